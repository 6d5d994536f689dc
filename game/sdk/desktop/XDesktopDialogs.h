// The desktop platform's native dialogs: in-game modal dialogs in the house style (title, message,
// one or two buttons) on the top layer, above ads and screens. A press answers through
// VLDialogManager's OnSubmit (the confirming button) or OnCancel (the other one, or the back
// button) with the dialog's id as text, as the phone's plug-in does. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/sdk/IVLDialogPlatform.h"

namespace eng {
class GameObject;
}

class XDesktopDialogs : public IVLDialogPlatform {
public:
    static constexpr const char* DEFAULT_OK = "确定";
    static constexpr float WIDTH = 480.0f;

    ~XDesktopDialogs() override;

    int ShowDialog(const std::string& title, const std::string& msg, const std::string& ok,
                   const std::string& close) override;
    void DissmissDialog(int id) override;

    // The dialog on top, or -1.
    int TopID() const { return m_Open.empty() ? -1 : m_Open.back().id; }
    eng::GameObject* View(int id) const;
    size_t OpenCount() const { return m_Open.size(); }
    // The back button on the top dialog: its cancel answer. False when no dialog is open.
    bool CancelTop();

private:
    struct Open {
        int id;
        eng::Ref<eng::GameObject> view;
    };
    void Answer(int id, bool ok);
    void Remove(int id);

    std::vector<Open> m_Open;
    int m_NextID = 1;
};
