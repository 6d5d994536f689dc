// What starts a waiting tutorial group. XGameTrigger ("GameStart") starts it on Room_Start, which
// the room-start pop-up sends; XUITrigger ("UITrigger") one frame after the screen of the group's
// starting row is added to the canvas. Owned by the XGuideItem it starts; main thread only.
#pragma once

#include <string>

#include "framework/core/VLArgs.h"

class XGuideItem;

class XGuideTrigger {
public:
    explicit XGuideTrigger(XGuideItem* item) : m_GuideItem(item) {}
    virtual ~XGuideTrigger() = default;
    XGuideTrigger(const XGuideTrigger&) = delete;
    XGuideTrigger& operator=(const XGuideTrigger&) = delete;
    // Drops the trigger's registrations; the item forgets the trigger right after.
    virtual void Destroy() {}

protected:
    XGuideItem* m_GuideItem = nullptr;
};

class XGameTrigger : public XGuideTrigger {
public:
    explicit XGameTrigger(XGuideItem* item);
    ~XGameTrigger() override;
    void Destroy() override;

private:
    void OnRoomStart(const VLArgs& args);
    bool m_Registered = false;
};

class XUITrigger : public XGuideTrigger {
public:
    explicit XUITrigger(XGuideItem* item);
    ~XUITrigger() override;
    void Destroy() override;

private:
    void OnAddCanvas(const std::string& tag, const VLArgs& args);
    bool m_Pending = false;
};
