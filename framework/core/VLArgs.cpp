/*
 * Gives access to positional arguments by index and expected type, reporting a missing one as
 * std::invalid_argument.
 */
#include "framework/core/VLArgs.h"

const VLArgs::Value& VLArgs::At(size_t index) const {
    if (index >= m_Values.size()) Fail(index, "missing");
    return m_Values[index];
}

VLArgs VLArgs::Slice(size_t from) const {
    VLArgs out;
    // A start at or past the end yields an empty list instead of failing.
    if (from < m_Values.size())
        out.m_Values.assign(m_Values.begin() + static_cast<std::ptrdiff_t>(from), m_Values.end());
    return out;
}

int32_t VLArgs::GetInt(size_t i) const { return Get<int32_t>(i, "32-bit integer"); }

int64_t VLArgs::GetLong(size_t i) const {
    // A stored 32-bit integer is widened, so callers may pass either width.
    if (IsInt(i)) return std::get<int32_t>(m_Values[i]);
    return Get<int64_t>(i, "64-bit integer");
}

bool VLArgs::GetBool(size_t i) const { return Get<bool>(i, "bool"); }
float VLArgs::GetFloat(size_t i) const { return Get<float>(i, "float"); }
const std::string& VLArgs::GetString(size_t i) const { return Get<std::string>(i, "string"); }

// Index 2 with "missing" gives the text "argument 2: missing".
void VLArgs::Fail(size_t i, const std::string& why) {
    throw std::invalid_argument("argument " + std::to_string(i) + ": " + why);
}
