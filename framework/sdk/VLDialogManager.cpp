/*
 * Keeps open dialogs in a map keyed by the id the platform returned, so that a later answer can
 * find its callback. The three public show calls differ only in which button texts they fill in,
 * and all end in Show, which registers the dialog. An entry leaves the map through a platform
 * answer or through DissmissDialog, and either way its handler runs after the entry is gone.
 */
#include "framework/sdk/VLDialogManager.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "framework/sdk/IVLDialogPlatform.h"

VLDialogManager* VLDialogManager::SP() {
    if (!s_Instance) {
        auto* go = eng::GameObject::Create(OBJECT_NAME);
        eng::SceneManager::DontDestroyOnLoad(go);
        s_Instance = go->AddComponent<VLDialogManager>();
    }
    return s_Instance;
}

int VLDialogManager::ShowDialog(const std::string& title, const std::string& msg, VLNativeDialog::Handler handle) {
    auto d = std::make_shared<VLNativeDialog>();
    d->Title = title;
    d->Msg = msg;
    d->Handle = std::move(handle);
    return Show(std::move(d));
}

int VLDialogManager::ShowDialogClose(const std::string& title, const std::string& msg, const std::string& close,
                                     VLNativeDialog::Handler handle) {
    auto d = std::make_shared<VLNativeDialog>();
    d->Title = title;
    d->Msg = msg;
    d->Close = close;
    d->Handle = std::move(handle);
    return Show(std::move(d));
}

int VLDialogManager::ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                                  const std::string& close, VLNativeDialog::Handler handle) {
    auto d = std::make_shared<VLNativeDialog>();
    d->Title = title;
    d->Msg = msg;
    d->Ok = ok;
    d->Close = close;
    d->Handle = std::move(handle);
    return Show(std::move(d));
}

int VLDialogManager::Show(std::shared_ptr<VLNativeDialog> dialog) {
    if (!s_Platform) return -1;
    int id = s_Platform->ShowDialog(dialog->Title, dialog->Msg, dialog->Ok, dialog->Close);
    // The dialog carries its own id so that VLNativeDialog::Destroy can find its way back to this
    // map.
    dialog->ID = id;
    // A dialog the platform could not show can never be answered; keeping it would only leak it.
    if (id >= 0) _delegates[id] = std::move(dialog);
    return id;
}

void VLDialogManager::DissmissDialog(int id) {
    // The platform is asked even for an id the map doesn't know; only the callback depends on the
    // lookup.
    if (s_Platform) s_Platform->DissmissDialog(id);
    auto it = _delegates.find(id);
    if (it == _delegates.end()) {
        eng::Log::Debug("{}{}", UNDEFINED_ID, id);
        return;
    }
    // This copy keeps the dialog alive once its entry is erased. The handler then hears false,
    // just as it does for a cancel.
    auto dialog = it->second;
    _delegates.erase(it);
    dialog->onClose(false);
}

void VLDialogManager::OnSubmit(const std::string& idStr) { Answer(idStr, true); }

void VLDialogManager::OnCancel(const std::string& idStr) { Answer(idStr, false); }

void VLDialogManager::Answer(const std::string& idStr, bool ok) {
    int id = 0;
    // The whole text must be a number: "12" finds dialog 12, while "12x" stops before the end and
    // empty text fails to parse, so both are logged as undefined.
    auto [end, ec] = std::from_chars(idStr.data(), idStr.data() + idStr.size(), id);
    auto it = ec == std::errc() && end == idStr.data() + idStr.size() ? _delegates.find(id) : _delegates.end();
    if (it == _delegates.end()) {
        eng::Log::Debug("{}{}", UNDEFINED_ID, idStr);
        return;
    }
    // Out of the map before the callback runs: the callback may show the next dialog.
    auto dialog = it->second;
    _delegates.erase(it);
    dialog->onClose(ok);
}

void VLDialogManager::OnDestroy() {
    // Handlers still waiting are dropped without being called. Clearing the instance lets the next
    // SP() build a new manager.
    _delegates.clear();
    if (s_Instance == this) s_Instance = nullptr;
}
