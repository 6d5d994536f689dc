// Loading one save record without ever losing a player's progress silently: a file that exists
// but does not decrypt or parse is moved aside as "<name>.corrupt-<time>", the last good copy
// ("<name>.bak", refreshed after every successful load) is used when there is one (also when
// the file itself is gone), and the log names the file and the reason. Main thread only,
// during player-data start-up.
#pragma once

#include <memory>
#include <string>

class VLSaveData;

class XSaveRecovery {
public:
    enum class Outcome { Loaded, FirstRun, RestoredFromBackup, StartedAnew };

    // out is set for Loaded and RestoredFromBackup; the caller creates a new record otherwise.
    // Throws std::runtime_error when the disk refuses to read an existing file.
    template <typename T> static Outcome Load(VLSaveData& store, const std::string& fileName, std::shared_ptr<T>& out);
};
