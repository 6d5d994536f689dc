/*
 * Builds a scene object through the builder registered under the stored path.
 */
#include "framework/assets/VLPrefabAsset.h"

#include "engine/core/Prefabs.h"

eng::GameObject* VLPrefabAsset::Instantiate(eng::GameObject* parent) const {
    return eng::Prefabs::Instantiate(m_Path, parent);
}
