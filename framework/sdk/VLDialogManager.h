// The game's side of native dialogs: shows them through the platform and routes the platform's
// answers (OnSubmit/OnCancel with the dialog id as text) to each dialog's callback, once. A
// component on the hidden object "VLDialogManager" that survives scene loads, created on first
// use. Main thread only; a platform that answers from another thread posts to the main thread first.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/sdk/VLNativeDialog.h"

class IVLDialogPlatform;

class VLDialogManager : public eng::Component {
public:
    static constexpr const char* OBJECT_NAME = "VLDialogManager";
    static constexpr const char* UNDEFINED_ID = "undefined id:";

    // Creates the object and component on first use.
    static VLDialogManager* SP();
    static bool Exists() { return s_Instance != nullptr; }
    // The platform the dialogs are shown on (not owned; may be null: then nothing shows and no
    // callback is ever called).
    static void SetPlatform(IVLDialogPlatform* platform) { s_Platform = platform; }
    static IVLDialogPlatform* Platform() { return s_Platform; }

    int ShowDialog(const std::string& title, const std::string& msg, VLNativeDialog::Handler handle);
    int ShowDialogClose(const std::string& title, const std::string& msg, const std::string& close,
                        VLNativeDialog::Handler handle);
    int ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok, const std::string& close,
                     VLNativeDialog::Handler handle);
    void DissmissDialog(int id);

    // The platform's answers.
    void OnSubmit(const std::string& idStr);
    void OnCancel(const std::string& idStr);

    bool IsRegistered(int id) const { return _delegates.count(id) != 0; }
    size_t Open() const { return _delegates.size(); }

protected:
    void OnDestroy() override;

private:
    int Show(std::shared_ptr<VLNativeDialog> dialog);
    void Answer(const std::string& idStr, bool ok);

    std::map<int, std::shared_ptr<VLNativeDialog>> _delegates;
    static inline VLDialogManager* s_Instance = nullptr;
    static inline IVLDialogPlatform* s_Platform = nullptr;
};
