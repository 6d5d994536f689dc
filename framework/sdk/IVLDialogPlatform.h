// The platform's native dialogs: each show returns the dialog's id (-1 when none could be shown);
// a button press later comes back to VLDialogManager as OnSubmit or OnCancel with that id as text.
// Main thread only.
#pragma once

#include <string>

class IVLDialogPlatform {
public:
    virtual ~IVLDialogPlatform() = default;
    // Empty button texts are buttons the dialog does not have; with none at all the platform
    // gives it one confirming button of its own.
    virtual int ShowDialog(const std::string& title, const std::string& msg, const std::string& ok,
                           const std::string& close) = 0;
    virtual void DissmissDialog(int id) = 0;
};
