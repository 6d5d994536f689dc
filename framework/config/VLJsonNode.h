// A read-only view of one value inside a parsed JSON document, so that record field tables can be
// declared without pulling the JSON library into every header. A node is valid only while the
// document it came from is alive (the table parser keeps it for the length of one Init). Main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class VLJsonNode {
public:
    // json points at a const nlohmann::json; only VLTableParser makes nodes.
    explicit VLJsonNode(const void* json) : m_Json(json) {}

    bool IsObject() const;
    bool IsArray() const;
    size_t Size() const;
    VLJsonNode At(size_t index) const;
    // The member of exactly this name (letter case counts); false when absent or not an object.
    bool Find(const std::string& name, VLJsonNode& out) const;

    // Each read fails (returns false, leaves the target alone) when the value has another JSON
    // type or does not fit the target: 3.5 or 1e12 is no int32, "7" is no number.
    bool Read(int32_t& out) const;
    bool Read(int64_t& out) const;
    bool Read(double& out) const;
    bool Read(bool& out) const;
    bool Read(std::string& out) const;
    bool Read(std::vector<int32_t>& out) const;

private:
    const void* m_Json;
};
