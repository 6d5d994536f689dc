// The per-record table of JSON member names and the fields they set, which the table parser uses
// to map a table row onto a record. Each record type declares one static table (Fields()); member
// names are matched exactly, members without a field are ignored. Built once; read on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/VLJsonNode.h"
#include "framework/config/VLObscuredInt.h"

template <typename R> class VLFieldTable;

// Nested records (upgrade steps) are read with their own field table.
template <typename R>
concept VLHasFieldTable = requires {
    R::Fields();
};

template <typename T> bool VLJsonRead(const VLJsonNode& node, T& out) { return node.Read(out); }

template <typename T> bool VLJsonRead(const VLJsonNode& node, VLObscuredInt<T>& out) {
    T plain{};
    if (!node.Read(plain)) return false;
    out = plain;
    return true;
}

template <VLHasFieldTable R> bool VLJsonRead(const VLJsonNode& node, std::vector<R>& out) {
    if (!node.IsArray()) return false;
    std::vector<R> items(node.Size());
    for (size_t i = 0; i < items.size(); ++i) {
        std::string bad;
        if (!R::Fields().Read(node.At(i), items[i], bad)) return false;
    }
    out = std::move(items);
    return true;
}

template <typename R> class VLFieldTable {
public:
    template <typename F> VLFieldTable& Add(const char* name, F R::*member) {
        m_Entries.push_back(
            {name, [member](R& record, const VLJsonNode& node) { return VLJsonRead(node, record.*member); }});
        return *this;
    }

    // Sets every field whose member is present. On a member of the wrong type it stops, names the
    // member in badMember and returns false; the caller drops the whole record.
    bool Read(const VLJsonNode& object, R& record, std::string& badMember) const {
        if (!object.IsObject()) {
            badMember.clear();
            return false;
        }
        for (const auto& entry : m_Entries) {
            VLJsonNode value(nullptr);
            if (!object.Find(entry.name, value)) continue;
            if (!entry.read(record, value)) {
                badMember = entry.name;
                return false;
            }
        }
        return true;
    }

    size_t Count() const { return m_Entries.size(); }
    const std::string& Name(size_t index) const { return m_Entries[index].name; }

private:
    struct Entry {
        std::string name;
        std::function<bool(R&, const VLJsonNode&)> read;
    };
    std::vector<Entry> m_Entries;
};
