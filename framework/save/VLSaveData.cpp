/*
 * Stores each text as an encrypted file and reads it back with a status that says why there is no
 * text. New file contents go through WriteBytes, which fills a temporary file, renames it over the
 * target and syncs the folder; WriteData, RefreshBackup and the copying branch of KeepCorrupt all
 * rely on it. Init must come first, since it supplies the key and the folder prefix behind every
 * path.
 */
#include "framework/save/VLSaveData.h"

#include <cstring>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "framework/save/VLEncrypt.h"

namespace {
std::string ErrText(int code) { return std::strerror(code); }

bool EndsWith(const std::string& s, const std::string& suffix) {
    // The size test must come first: for a 3-character name and a 4-character suffix the unsigned
    // 3 - 4 would wrap around.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
} // namespace

void VLSaveData::Init(const std::string& persistentDataPath, const std::vector<uint8_t>& key) {
    m_Key = key;
    m_Folder = persistentDataPath;
    while (m_Folder.size() > 1 && m_Folder.back() == '/') m_Folder.pop_back();
    // "/data/save//" gives the folder "/data/save" and the prefix "/data/save/"; a lone "/" is
    // kept because the loop stops at one character.
    m_Prefix = m_Folder + "/";
    m_Initialised = true;
}

void VLSaveData::Init(const std::string& persistentDataPath, const std::string& key) {
    Init(persistentDataPath, VLEncrypt::ToBytes(key));
}

void VLSaveData::RequireInit() const {
    if (!m_Initialised) throw std::logic_error("VLSaveData used before Init");
}

bool VLSaveData::isExists(const std::string& name) const {
    RequireInit();
    return m_Fs->Exists(PathOf(name));
}

void VLSaveData::WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    RequireInit();
    const std::string path = PathOf(name);
    const std::string temp = path + TEMP_SUFFIX;
    if (int rc = m_Fs->WriteAndSync(temp, bytes)) {
        m_Fs->Remove(temp);
        throw VLSaveError(fmt::format("cannot write {}: {}", temp, ErrText(rc)), rc);
    }
    if (int rc = m_Fs->Rename(temp, path)) {
        m_Fs->Remove(temp);
        throw VLSaveError(fmt::format("cannot replace {}: {}", path, ErrText(rc)), rc);
    }
    // The new file is in place; if the folder sync fails the rename may not survive a power cut,
    // which the caller must hear about (it will write again on the next change).
    if (int rc = m_Fs->SyncDir(m_Folder)) {
        throw VLSaveError(fmt::format("cannot sync folder {} after writing {}: {}", m_Folder, name, ErrText(rc)), rc);
    }
}

void VLSaveData::WriteData(const std::string& name, const std::string& data) {
    // A text of 10 bytes becomes 4 * 3 + 4 = 16 bytes on disk; an empty text gives an empty file.
    WriteBytes(name, VLEncrypt::Encrypt(VLEncrypt::ToBytes(data), m_Key));
}

VLSaveData::ReadResult VLSaveData::Read(const std::string& name) const {
    RequireInit();
    ReadResult r;
    std::vector<uint8_t> bytes;
    int rc = m_Fs->ReadAll(PathOf(name), bytes);
    if (rc == ENOENT) return r;
    if (rc == EFBIG) {
        r.status = ReadStatus::Unreadable;
        r.reason = fmt::format("it is larger than any save ({} bytes at most)", VLFileSystem::MAX_READ_BYTES);
        return r;
    }
    if (rc != 0) {
        r.status = ReadStatus::Failed;
        if (rc == EISDIR)
            r.reason = "it is a folder, not a file";
        else if (rc == ELOOP)
            r.reason = "it is a symbolic link (saves are never read through links)";
        else if (rc == VLFileSystem::NOT_A_FILE)
            r.reason = "it is not a plain file (a device, FIFO or socket)";
        else
            r.reason = fmt::format("cannot read: {}", ErrText(rc));
        return r;
    }
    // Encrypted sizes are multiples of 4, so a 15-byte file must be damaged. A cut at a word
    // boundary passes here and is left to the length check in decryption.
    if (bytes.size() % 4 != 0) {
        r.status = ReadStatus::Unreadable;
        r.reason = fmt::format("size {} is not a whole number of words (cut short?)", bytes.size());
        return r;
    }
    auto text = VLEncrypt::DecryptToString(bytes, m_Key);
    if (!text) {
        r.status = ReadStatus::Unreadable;
        r.reason = "does not decrypt with the save key (length word out of range)";
        return r;
    }
    r.status = ReadStatus::Ok;
    r.text = std::move(*text);
    return r;
}

// A disk failure also gives the empty text, so a caller that must not overwrite a possibly good
// save needs Read and its status.
std::string VLSaveData::ReadData(const std::string& name) const { return Read(name).text; }

// Must not overlap a write, whose temporary file has the same suffix and could be removed before
// its rename.
int VLSaveData::CleanTemporaryFiles() {
    RequireInit();
    int removed = 0;
    for (const auto& name : m_Fs->List(m_Folder)) {
        if (!EndsWith(name, TEMP_SUFFIX)) continue;
        if (m_Fs->Remove(PathOf(name)) == 0) {
            eng::Log::Info("removed the unfinished save file {} left by an earlier run", PathOf(name));
            ++removed;
        }
    }
    return removed;
}

std::string VLSaveData::KeepCorrupt(const std::string& name) {
    RequireInit();
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
    std::string target = fmt::format("{}.corrupt-{}", name, stamp);
    // rename would silently replace an existing file, so a free name is sought: a second file
    // within the same second gets "-2", a third "-3".
    for (int i = 2; m_Fs->Exists(PathOf(target)); ++i) target = fmt::format("{}.corrupt-{}-{}", name, stamp, i);
    if (int rc = m_Fs->Rename(PathOf(name), PathOf(target))) {
        eng::ErrorLog("cannot move the unreadable save {} aside: {}", PathOf(name), ErrText(rc));
        // The fallback copies the raw bytes and leaves the original under its old name.
        std::vector<uint8_t> bytes;
        if (m_Fs->ReadAll(PathOf(name), bytes) != 0) return "";
        try {
            WriteBytes(target, bytes);
        } catch (const VLSaveError& e) {
            return eng::FailSoft("", "cannot copy the unreadable save {} aside either: {}", PathOf(name), e.what());
        }
        return target;
    }
    m_Fs->SyncDir(m_Folder);
    return target;
}

// The bytes are copied without being decrypted, so call this only when the file is known to read
// well; otherwise a damaged save would replace a good backup.
bool VLSaveData::RefreshBackup(const std::string& name) {
    RequireInit();
    std::vector<uint8_t> bytes;
    if (int rc = m_Fs->ReadAll(PathOf(name), bytes)) {
        eng::Log::Warn("cannot read {} to back it up: {}", PathOf(name), ErrText(rc));
        return false;
    }
    try {
        WriteBytes(name + BACKUP_SUFFIX, bytes);
        return true;
    } catch (const VLSaveError& e) {
        eng::Log::Warn("cannot refresh the backup of {}: {}", PathOf(name), e.what());
        return false;
    }
}
