// The argument array carried by both event buses: a sequence of dynamically typed values read
// by position. Receivers get it by const reference for the duration of the call; a receiver that
// wants to keep a value copies it (object references are shared pointers or pointers to
// configuration records, which live for the whole process).
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

class VLArgs {
public:
    // An enumeration value: kept apart from plain integers, with the enumeration's type.
    struct EnumValue {
        std::type_index type;
        int32_t value;
    };
    // A reference to an object: shared (records, lists) or a pointer to a configuration record.
    struct ObjectRef {
        std::type_index type;
        std::shared_ptr<const void> shared;
        const void* raw = nullptr;
    };
    using Value = std::variant<int32_t, int64_t, bool, float, std::string, EnumValue, ObjectRef>;

    VLArgs() = default;

    template <typename... T> static VLArgs Of(T&&... values) {
        VLArgs a;
        (a.Add(std::forward<T>(values)), ...);
        return a;
    }

    VLArgs& Add(int32_t v) { return Push(v); }
    VLArgs& Add(int64_t v) { return Push(v); }
    VLArgs& Add(bool v) { return Push(v); }
    VLArgs& Add(float v) { return Push(v); }
    VLArgs& Add(std::string v) { return Push(std::move(v)); }
    VLArgs& Add(const char* v) { return Push(std::string(v)); }
    template <typename E, std::enable_if_t<std::is_enum_v<E>, int> = 0> VLArgs& Add(E v) {
        return Push(EnumValue{std::type_index(typeid(E)), static_cast<int32_t>(v)});
    }
    template <typename T> VLArgs& Add(std::shared_ptr<T> v) {
        return Push(ObjectRef{std::type_index(typeid(std::remove_const_t<T>)), std::shared_ptr<const void>(v, v.get()),
                              v.get()});
    }
    template <typename T> VLArgs& Add(const T* v) { return Push(ObjectRef{std::type_index(typeid(T)), nullptr, v}); }
    template <typename T> VLArgs& Add(T* v) { return Add(static_cast<const T*>(v)); }

    // The elements from position `from` on, as a new array (empty when `from` is past the end).
    VLArgs Slice(size_t from) const;

    size_t Size() const { return m_Values.size(); }
    bool Empty() const { return m_Values.empty(); }
    const Value& At(size_t index) const;

    bool IsInt(size_t i) const { return Is<int32_t>(i); }
    bool IsLong(size_t i) const { return Is<int64_t>(i); }
    bool IsBool(size_t i) const { return Is<bool>(i); }
    bool IsEnum(size_t i) const { return Is<EnumValue>(i); }
    bool IsObject(size_t i) const { return Is<ObjectRef>(i); }

    // Typed readers; a wrong type or a missing position throws std::invalid_argument (a sender
    // and receiver disagreeing is a programming error, not bad data).
    int32_t GetInt(size_t i) const;
    // Accepts a 32-bit integer as well.
    int64_t GetLong(size_t i) const;
    bool GetBool(size_t i) const;
    float GetFloat(size_t i) const;
    const std::string& GetString(size_t i) const;
    template <typename E> E GetEnum(size_t i) const {
        const auto& e = Get<EnumValue>(i, "enumeration");
        if (e.type != std::type_index(typeid(E))) Fail(i, "enumeration of another type");
        return static_cast<E>(e.value);
    }
    // A shared object; null when the position holds another type of object.
    template <typename T> std::shared_ptr<T> GetShared(size_t i) const {
        const auto& o = Get<ObjectRef>(i, "object");
        if (o.type != std::type_index(typeid(std::remove_const_t<T>)) || !o.shared) return nullptr;
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(o.shared));
    }
    // Any object reference (shared or not) as a plain pointer, valid while the array lives.
    template <typename T> const T* GetPtr(size_t i) const {
        const auto& o = Get<ObjectRef>(i, "object");
        if (o.type != std::type_index(typeid(std::remove_const_t<T>))) return nullptr;
        return static_cast<const T*>(o.raw);
    }

private:
    template <typename T> VLArgs& Push(T v) {
        m_Values.emplace_back(std::move(v));
        return *this;
    }
    template <typename T> bool Is(size_t i) const {
        return i < m_Values.size() && std::holds_alternative<T>(m_Values[i]);
    }
    template <typename T> const T& Get(size_t i, const char* what) const {
        if (i >= m_Values.size()) Fail(i, "missing");
        if (auto* p = std::get_if<T>(&m_Values[i])) return *p;
        Fail(i, std::string("not a ") + what);
    }
    [[noreturn]] static void Fail(size_t i, const std::string& why);

    std::vector<Value> m_Values;
};
