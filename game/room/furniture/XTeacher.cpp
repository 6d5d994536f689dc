/*
 * Pairs one asset load with one release: the constructor takes the load and builds the figure from
 * it, and Destroy gives the load back and removes the figure. The destructor does neither, so an
 * owner calls Destroy before letting go. The figure is held through Refs that are tested before
 * use, so SetTransform and Destroy still work after the scene object is gone.
 */
#include "game/room/furniture/XTeacher.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/assets/VLPrefabAsset.h"
#include "game/config/XTeacherVo.h"
#include "game/room/furniture/XTeacherBehaviour.h"

XTeacher::XTeacher(const XTeacherVo& vo) : m_Vo(&vo), m_AssetID(vo.AssetID()) {
    auto* assets = VLAssetsMananger::SP();
    assets->LoadAsset(vo.AssetID());
    auto prefab = assets->GetAsset<VLPrefabAsset>(vo.AssetID());
    if (!prefab) {
        // The load above is given back by hand, because no destructor runs for an object whose
        // constructor throws.
        assets->ReleaseAsset(vo.AssetID());
        throw std::runtime_error("teacher " + std::to_string(vo.ID()) + ": asset " + std::to_string(vo.AssetID()) +
                                 " is not a template");
    }
    eng::GameObject* go = prefab->Instantiate();
    go->GetTransform()->SetPosition({0, 0, 0});
    go->GetTransform()->SetRotation(0.0f);
    m_GameObject = go;
    m_TeacherBehaviour = go->GetComponent<XTeacherBehaviour>();
}

XTeacher::~XTeacher() = default;

void XTeacher::SetTransform(eng::Vec3 position) {
    m_Position = position;
    if (eng::GameObject* go = m_GameObject.Get()) go->GetTransform()->SetPosition(position);
}

void XTeacher::Destroy() {
    if (m_Destroyed) return;
    m_Destroyed = true;
    if (VLAssetsMananger::Exists()) VLAssetsMananger::SP()->ReleaseAsset(m_AssetID);
    if (eng::GameObject* go = m_GameObject.Get()) eng::Destroy(go);
    m_GameObject = nullptr;
    m_TeacherBehaviour = nullptr;
}
