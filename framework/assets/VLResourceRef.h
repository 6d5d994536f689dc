// A loaded resource of any kind (text, template object, atlas, sound clip...) with its type, as
// the asset items hold it. Shared: the item keeps it while users hold the asset; whoever took a
// copy keeps the object alive as long as the copy. Main thread.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

// Types are told apart by typeid(T*), which also works for kinds that are only declared here
// (the renderer's atlas and sprite).
template <typename T> std::type_index VLTypeKey() { return typeid(T*); }

class VLResourceRef {
public:
    VLResourceRef() = default;
    template <typename T> explicit VLResourceRef(std::shared_ptr<T> resource) {
        if (resource) {
            m_Type = VLTypeKey<T>();
            m_Resource = std::move(resource);
        }
    }

    explicit operator bool() const { return m_Resource != nullptr; }
    std::type_index Type() const { return m_Type; }
    template <typename T> bool Is() const { return m_Resource && m_Type == VLTypeKey<T>(); }

    // The resource as T, or null when it is of another type; As<void>() gives it untyped.
    template <typename T> std::shared_ptr<T> As() const {
        if constexpr (std::is_void_v<T>) {
            return m_Resource;
        } else {
            return Is<T>() ? std::static_pointer_cast<T>(m_Resource) : nullptr;
        }
    }

private:
    std::shared_ptr<void> m_Resource;
    std::type_index m_Type = VLTypeKey<void>();
};
