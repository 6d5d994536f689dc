// The save store: named files in the persistent data folder, each one text encrypted whole with
// the save cipher. Files are replaced atomically (temporary file, flush, rename, folder sync), so
// a crash leaves either the old or the new file, never a cut one. Init once on the main thread
// before any use; WriteData may then run on the writer thread while the main thread reads.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/save/VLFileSystem.h"
#include "framework/utility/VLSingleton.h"

// A write that did not reach the disk; the old file is untouched. code is the errno value.
class VLSaveError : public std::runtime_error {
public:
    VLSaveError(const std::string& what, int code) : std::runtime_error(what), m_Code(code) {}
    int Code() const { return m_Code; }

private:
    int m_Code;
};

class VLSaveData : public VLSingleton<VLSaveData> {
public:
    static constexpr const char* TEMP_SUFFIX = ".tmp";
    static constexpr const char* BACKUP_SUFFIX = ".bak";

    // SP() is the game's store; tools (the save commands) make their own.
    VLSaveData() = default;

    // Unreadable: the bytes are there but are not a save (cut, altered, another key).
    // Failed: the disk would not give the bytes (permissions, I/O error); the file may be fine.
    enum class ReadStatus { Missing, Ok, Unreadable, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::string text;
        std::string reason; // why an existing file gave no text
    };

    void Init(const std::string& persistentDataPath, const std::vector<uint8_t>& key);
    void Init(const std::string& persistentDataPath, const std::string& key);
    bool IsInitialised() const { return m_Initialised; }
    // Tests swap in a failing disk; the store does not own it.
    void SetFileSystem(VLFileSystem* fs) { m_Fs = fs ? fs : &VLFileSystem::Posix(); }

    bool isExists(const std::string& name) const;
    // Throws VLSaveError when the file could not be replaced; the old one is then kept.
    void WriteData(const std::string& name, const std::string& data);
    // The empty text for a missing file and for one that does not decrypt.
    std::string ReadData(const std::string& name) const;
    // Like ReadData, but tells a missing file from an unreadable one.
    ReadResult Read(const std::string& name) const;

    // Removes temporary files a killed process left behind; returns how many.
    int CleanTemporaryFiles();
    // Moves an unreadable save aside as "<name>.corrupt-<UTC time>" (copies it when it cannot be
    // moved); returns the new name, or "" when neither worked.
    std::string KeepCorrupt(const std::string& name);
    // Copies the file's bytes to "<name>.bak" (atomically); false when that failed.
    bool RefreshBackup(const std::string& name);
    // Replaces a file with raw bytes, atomically; throws VLSaveError.
    void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes);

    const std::string& Folder() const { return m_Folder; }
    std::string PathOf(const std::string& name) const { return m_Prefix + name; }
    const std::vector<uint8_t>& Key() const { return m_Key; }

private:
    void RequireInit() const;

    std::vector<uint8_t> m_Key;
    std::string m_Folder;
    std::string m_Prefix;
    VLFileSystem* m_Fs = &VLFileSystem::Posix();
    bool m_Initialised = false;
};
