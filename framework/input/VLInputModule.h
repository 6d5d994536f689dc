// The game's input module: turns touches, mouse buttons and navigation keys into pointer and
// navigation events, and can be switched off as a whole with Ban (tutorial moments, camera
// pans). Lives on the director's host object; the event system calls it once per frame. Main
// thread only.
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/BaseInputModule.h"

class VLInputModule : public eng::PointerInputModule {
public:
    enum class InputMode { Mouse = 0, Buttons = 1 };
    InputMode inputMode() const { return InputMode::Mouse; }

    bool allowActivationOnMobileDevice() const { return m_ForceModuleActive; }
    void setAllowActivationOnMobileDevice(bool v) { m_ForceModuleActive = v; }
    bool forceModuleActive() const { return m_ForceModuleActive; }
    void setForceModuleActive(bool v) { m_ForceModuleActive = v; }
    float inputActionsPerSecond() const { return m_InputActionsPerSecond; }
    void setInputActionsPerSecond(float v) { m_InputActionsPerSecond = v; }
    float repeatDelay() const { return m_RepeatDelay; }
    void setRepeatDelay(float v) { m_RepeatDelay = v; }
    const std::string& horizontalAxis() const { return m_HorizontalAxis; }
    void setHorizontalAxis(const std::string& v) { m_HorizontalAxis = v; }
    const std::string& verticalAxis() const { return m_VerticalAxis; }
    void setVerticalAxis(const std::string& v) { m_VerticalAxis = v; }
    const std::string& submitButton() const { return m_SubmitButton; }
    void setSubmitButton(const std::string& v) { m_SubmitButton = v; }
    const std::string& cancelButton() const { return m_CancelButton; }
    void setCancelButton(const std::string& v) { m_CancelButton = v; }
    bool Ban() const { return m_Ban; }
    void SetBan(bool ban) { m_Ban = ban; }

    // The pointer record of that finger id (or mouse pointer id), or null.
    eng::PointerEventData* GetCurPointerData(int fingerId) const { return FindPointerData(fingerId); }
    eng::GameObject* CurrentFocusedObject() const { return m_CurrentFocusedObject.Get(); }

    void UpdateModule() override;
    bool ShouldActivateModule() const override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void Process() override;

private:
    static bool IsDesktop() { return true; }
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    void ProcessTouchEvents();
    void ProcessMouseEvent();
    void ProcessPress(eng::PointerEventData& data, bool pressed, bool released, bool isTouch);

    float m_PrevActionTime = 0.0f;
    eng::Vec2 m_LastMoveVector;
    int32_t m_ConsecutiveMoveCount = 0;
    eng::Vec2 m_LastMousePosition;
    eng::Vec2 m_MousePosition;
    eng::Ref<eng::GameObject> m_CurrentFocusedObject;
    bool m_Ban = false;
    std::string m_HorizontalAxis = "Horizontal";
    std::string m_VerticalAxis = "Vertical";
    std::string m_SubmitButton = "Submit";
    std::string m_CancelButton = "Cancel";
    float m_InputActionsPerSecond = 10.0f;
    float m_RepeatDelay = 0.5f;
    bool m_ForceModuleActive = false;
};
