// One native dialog from its show call to its answer: what it says and the callback that hears
// the answer once (true for the confirming button). Owned by VLDialogManager. Main thread only.
#pragma once

#include <functional>
#include <string>

class VLNativeDialog {
public:
    using Handler = std::function<void(bool)>;

    int ID = -1; // set once the platform has shown it
    std::string Title;
    std::string Msg;
    std::string Close;
    std::string Ok;
    Handler Handle;

    // Calls the handler once, then forgets it.
    void onClose(bool ok);
    // Takes the dialog off the screen if the platform showed it.
    void Destroy();
};
