// ALSA prints its own errors to the terminal when SDL probes for a sound card that is not there
// (eight lines at every start on a machine without one). This sends them to the debug log
// instead. ALSA is reached at run time, as SDL reaches it, so nothing links against it; without
// it this does nothing. Call before the audio subsystem starts; main thread.
#pragma once

namespace eng {
void QuietAlsaErrors();
}
