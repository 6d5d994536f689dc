// Base of every screen controller: the plain object that holds a screen's logic, registered once
// under its ui id with VLUIMananger (which owns it) and living for the whole program. It owns its
// view's scene object. Screens are driven through the tag bus, never by calling a controller.
// Main thread only.
#pragma once

#include <memory>

#include "framework/core/VLArgs.h"

namespace eng {
class GameObject;
}
class VLUIBaseView;

class VLUIBaseCtrl {
public:
    VLUIBaseCtrl() = default;
    virtual ~VLUIBaseCtrl() = default;
    VLUIBaseCtrl(const VLUIBaseCtrl&) = delete;
    VLUIBaseCtrl& operator=(const VLUIBaseCtrl&) = delete;

    virtual void CreateUI() {}
    virtual void DestoryUI() {}
    // False when the view is not loaded (the caller then loads it, and the load ends by showing).
    virtual bool Show() { return false; }
    virtual void Hide() {}
    virtual void Link(eng::GameObject* /*sceneObject*/) {}
    virtual bool CompareView(const VLUIBaseView* /*view*/) const { return false; }
    virtual VLUIBaseView* View() const { return nullptr; }

    bool IsShow() const { return m_isShow; }
    bool IsLogicShow() const { return m_isLogicShow; }
    bool IsUIRelationShip() const { return m_isUIRelationShip; }

protected:
    // The arguments that followed the ui id in the last routed tag, or null when there were none.
    // Valid until the next tag routed to this controller.
    const VLArgs* UserData() const { return m_userData.get(); }

    bool m_isShow = false;
    bool m_isLogicShow = false;
    bool m_isUIRelationShip = false;
    std::shared_ptr<const VLArgs> m_userData;

private:
    friend class VLUIMananger;
    void SetUserData(std::shared_ptr<const VLArgs> userData) { m_userData = std::move(userData); }
};
