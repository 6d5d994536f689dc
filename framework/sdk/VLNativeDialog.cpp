/*
 * Delivers a dialog's answer to its handler, and sends dismissal by code through the manager.
 */
#include "framework/sdk/VLNativeDialog.h"

#include "framework/sdk/VLDialogManager.h"

void VLNativeDialog::onClose(bool ok) {
    // Emptied before the call, so a handler that closes this dialog again isn't re-entered.
    Handler handler = std::move(Handle);
    Handle = nullptr;
    if (handler) handler(ok);
}

void VLNativeDialog::Destroy() {
    if (ID >= 0) VLDialogManager::SP()->DissmissDialog(ID);
}
