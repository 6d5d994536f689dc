#include "engine/audio/QuietAlsa.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "engine/core/Log.h"

namespace eng {

namespace {

extern "C" void AlsaToLog(const char* file, int line, const char* function, int, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log::Debug("ALSA {}:{} ({}): {}", file ? file : "?", line, function ? function : "?", text);
}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetHandler = int (*)(ErrorHandler);

} // namespace

void QuietAlsaErrors() {
    static bool done = false;
    if (done) return;
    done = true;
    // The same library SDL loads: one handler for both. Kept loaded for the process's life, as
    // SDL may call the handler until it ends.
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return;
    auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"));
    if (set) set(&AlsaToLog);
}

} // namespace eng
