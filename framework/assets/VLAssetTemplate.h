// The asset item of one resource type T (void: whatever the path holds): keeps the loaded
// resource and the reference count. Main thread only.
#pragma once

#include <memory>
#include <type_traits>

#include "framework/assets/VLAssetItem.h"
#include "framework/assets/VLResourceLoader.h"

template <typename T> class VLAssetTemplate : public VLAssetItem {
public:
    using VLAssetItem::VLAssetItem;

    VLResourceRef Go() const override { return m_Go; }
    std::shared_ptr<T> Resource() const { return m_Go.As<T>(); }
    int32_t RefCount() const override { return m_RefCount; }

    void Load() override {
        ++m_RefCount;
        if (m_Go) return;
        m_Go = LoadResource();
        if (m_Go) loadComplete();
    }

    void Dispose() override {
        int32_t before = m_RefCount--;
        if (before <= 1) {
            m_RefCount = 0;
            dispose();
            m_Go = VLResourceRef();
        }
    }

protected:
    virtual VLResourceRef LoadResource() {
        if constexpr (std::is_void_v<T>)
            return VLResourceLoader::LoadAny(Path());
        else
            return VLResourceLoader::Load(Path(), VLTypeKey<T>());
    }

    VLResourceRef m_Go;
    int32_t m_RefCount = 0;
};
