#include "game/userdata/XSaveRecovery.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "framework/save/VLSaveData.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XSaveValidator.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/XUserDataJson.h"
#include "game/userdata/XUserDataThread.h"

namespace {
// The text of an existing file as a record, or the reason it is not one.
template <typename T> std::shared_ptr<T> Parse(const VLSaveData::ReadResult& r, std::string& reason) {
    if (r.status != VLSaveData::ReadStatus::Ok) {
        reason = r.reason;
        return nullptr;
    }
    auto po = std::make_shared<T>();
    std::string error;
    if (!XUserDataJson::FromText(r.text, *po, error)) {
        reason = r.text.empty() ? "the file holds no text" : "the text is not a valid record: " + error;
        return nullptr;
    }
    if (!XSaveValidator::CheckText(r.text, *po, XUserDataHooks::Now(), error)) {
        reason = "the record fails its checks: " + error;
        return nullptr;
    }
    return po;
}

// The last good copy is refreshed from the text that just passed, on the writer thread when the
// game runs (its two syncs must not hold up the first frame), synchronously for tools.
void RefreshBackup(VLSaveData& store, const std::string& fileName, const std::string& text) {
    const std::string backup = fileName + VLSaveData::BACKUP_SUFFIX;
    if (XDataManager::Exists() && XDataManager::SP()->Writer() && &store == VLSaveData::SP()) {
        XDataManager::SP()->SaveData({backup, text});
        return;
    }
    try {
        store.WriteData(backup, text);
    } catch (const VLSaveError& e) {
        eng::Log::Warn("cannot refresh the backup of {}: {}", store.PathOf(fileName), e.what());
    }
}
} // namespace

template <typename T>
XSaveRecovery::Outcome XSaveRecovery::Load(VLSaveData& store, const std::string& fileName, std::shared_ptr<T>& out) {
    auto result = store.Read(fileName);
    const std::string backup = fileName + VLSaveData::BACKUP_SUFFIX;
    if (result.status == VLSaveData::ReadStatus::Missing) {
        // Saves are replaced by rename, so a missing file with a good copy beside it was removed
        // by hand or by another tool: the copy is the player's progress, not a first run.
        std::string reason;
        auto backupResult = store.Read(backup);
        if (backupResult.status == VLSaveData::ReadStatus::Missing) return Outcome::FirstRun;
        auto po = Parse<T>(backupResult, reason);
        if (!po) {
            // Kept aside, so the first-run record's own backup never replaces it.
            std::string kept = backupResult.status == VLSaveData::ReadStatus::Failed ? "" : store.KeepCorrupt(backup);
            eng::ErrorLog("save file {} is missing and its copy {} cannot be used ({}); {}", store.PathOf(fileName),
                          store.PathOf(backup), reason,
                          kept.empty() ? "starting anew" : "copy kept as " + store.PathOf(kept) + ", starting anew");
            return Outcome::FirstRun;
        }
        eng::ErrorLog("save file {} is missing; restored from its last good copy {}", store.PathOf(fileName),
                      store.PathOf(backup));
        out = po;
        if (XUserDataHooks::SaveProblem) XUserDataHooks::SaveProblem(fileName, true);
        return Outcome::RestoredFromBackup;
    }
    // A disk that will not hand out the bytes says nothing about the save itself: starting anew
    // here would bury a good save under a fresh one, so start-up stops with the reason.
    if (result.status == VLSaveData::ReadStatus::Failed)
        throw std::runtime_error(
            fmt::format("cannot read the save file {}: {}", store.PathOf(fileName), result.reason));
    std::string reason;
    if (auto po = Parse<T>(result, reason)) {
        out = po;
        RefreshBackup(store, fileName, result.text);
        return Outcome::Loaded;
    }
    std::string kept = store.KeepCorrupt(fileName);
    eng::ErrorLog("save file {} cannot be used: {}; {}", store.PathOf(fileName), reason,
                  kept.empty() ? "it could not be moved aside" : "kept as " + store.PathOf(kept));

    std::string backupReason;
    auto backupResult = store.Read(backup);
    if (backupResult.status != VLSaveData::ReadStatus::Missing) {
        if (auto po = Parse<T>(backupResult, backupReason)) {
            eng::ErrorLog("{} restored from its last good copy {}", fileName, store.PathOf(backup));
            out = po;
            if (XUserDataHooks::SaveProblem) XUserDataHooks::SaveProblem(fileName, true);
            return Outcome::RestoredFromBackup;
        }
        eng::ErrorLog("the backup {} cannot be used either: {}", store.PathOf(backup), backupReason);
        // The fresh record will be backed up at the next start; this copy (another key, another
        // version) may still be someone's progress, so it moves aside rather than being replaced.
        if (backupResult.status != VLSaveData::ReadStatus::Failed) {
            std::string keptBackup = store.KeepCorrupt(backup);
            if (!keptBackup.empty()) eng::ErrorLog("{} kept as {}", store.PathOf(backup), store.PathOf(keptBackup));
        }
    }
    eng::ErrorLog("{} starts anew", fileName);
    if (XUserDataHooks::SaveProblem) XUserDataHooks::SaveProblem(fileName, false);
    return Outcome::StartedAnew;
}

template XSaveRecovery::Outcome XSaveRecovery::Load<XMainPo>(VLSaveData&, const std::string&,
                                                             std::shared_ptr<XMainPo>&);
template XSaveRecovery::Outcome XSaveRecovery::Load<XRoomPo>(VLSaveData&, const std::string&,
                                                             std::shared_ptr<XRoomPo>&);
template XSaveRecovery::Outcome XSaveRecovery::Load<XTaskPo>(VLSaveData&, const std::string&,
                                                             std::shared_ptr<XTaskPo>&);
template XSaveRecovery::Outcome XSaveRecovery::Load<XRandomPo>(VLSaveData&, const std::string&,
                                                               std::shared_ptr<XRandomPo>&);
