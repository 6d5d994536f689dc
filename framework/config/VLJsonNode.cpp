/*
 * Reads typed values from an nlohmann JSON document through an untyped pointer that is cast back
 * in one place. Integer reads share one range-checked template, while Find and At hand out views
 * into the same document without copying it. A failed read leaves the target unchanged, so a
 * default set beforehand survives.
 */
#include "framework/config/VLJsonNode.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace {
const nlohmann::json& J(const void* p) { return *static_cast<const nlohmann::json*>(p); }

template <typename T> bool ReadInteger(const nlohmann::json& j, T& out) {
    if (j.is_number_integer()) {
        // The parser stores non-negative integers as unsigned; comparing them unsigned keeps
        // values above the int64 maximum from turning negative and passing.
        if (j.is_number_unsigned()) {
            auto v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
            out = static_cast<T>(v);
            return true;
        }
        auto v = j.get<int64_t>();
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(v);
        return true;
    }
    // Tables written by spreadsheet exports sometimes carry 10.0 for 10; a fraction is a data error.
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (!std::isfinite(d) || std::floor(d) != d) return false;
        // The negated minimum is an exact double (2^31 or 2^63), whereas the int64 maximum would
        // round up to 2^63 and admit a value the cast cannot hold. For int32, 2147483647.0 passes
        // and 2147483648.0 fails.
        if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
            d >= -static_cast<double>(std::numeric_limits<T>::min()))
            return false;
        out = static_cast<T>(d);
        return true;
    }
    return false;
}
} // namespace

bool VLJsonNode::IsObject() const { return m_Json && J(m_Json).is_object(); }
bool VLJsonNode::IsArray() const { return m_Json && J(m_Json).is_array(); }
size_t VLJsonNode::Size() const { return IsArray() ? J(m_Json).size() : 0; }
// The node must be an array and index below Size(), since the const operator[] does no range
// check.
VLJsonNode VLJsonNode::At(size_t index) const { return VLJsonNode(&J(m_Json)[index]); }

bool VLJsonNode::Find(const std::string& name, VLJsonNode& out) const {
    if (!IsObject()) return false;
    auto it = J(m_Json).find(name);
    // A null member is treated like a missing one: the field keeps its default.
    if (it == J(m_Json).end() || it->is_null()) return false;
    out = VLJsonNode(&*it);
    return true;
}

bool VLJsonNode::Read(int32_t& out) const { return m_Json && ReadInteger(J(m_Json), out); }
bool VLJsonNode::Read(int64_t& out) const { return m_Json && ReadInteger(J(m_Json), out); }

bool VLJsonNode::Read(double& out) const {
    // Integers count as numbers here, so 7 reads as 7.0.
    if (!m_Json || !J(m_Json).is_number()) return false;
    out = J(m_Json).get<double>();
    return true;
}

bool VLJsonNode::Read(bool& out) const {
    if (!m_Json || !J(m_Json).is_boolean()) return false;
    out = J(m_Json).get<bool>();
    return true;
}

bool VLJsonNode::Read(std::string& out) const {
    if (!m_Json || !J(m_Json).is_string()) return false;
    out = J(m_Json).get<std::string>();
    return true;
}

bool VLJsonNode::Read(std::vector<int32_t>& out) const {
    if (!IsArray()) return false;
    // Filled aside first, so a bad element, as in [1, "2"], leaves out as it was.
    std::vector<int32_t> values(Size());
    for (size_t i = 0; i < values.size(); ++i) {
        if (!At(i).Read(values[i])) return false;
    }
    out = std::move(values);
    return true;
}
