/*
 * Finds the largest time stamp in a folder's save files without handing them to the game's data
 * managers. The folder overload opens its own store, parses the main, room and task records and
 * their backups into temporary objects, and folds each one's newest stamp into a single maximum.
 * The record overloads gather the stamps of one record. A file that cannot be read or parsed is
 * passed over and the others still count.
 */
#include "game/userdata/time/XSavedTimes.h"

#include <filesystem>
#include <memory>

#include "framework/save/VLSaveData.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XRoomUD.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/XUserDataJson.h"

namespace {

// Unset stamps are 0 or -1 in the records; only real times count.
void Take(std::optional<int64_t>& newest, int64_t t) {
    // The first positive time fills an empty result and later ones replace it only when larger: 0,
    // 500, 300 leaves 500.
    if (t > 0 && (!newest || t > *newest)) newest = t;
}

void Take(std::optional<int64_t>& newest, const std::optional<int64_t>& t) {
    if (t) Take(newest, *t);
}

// A real save is a few KiB; anything else here is not read (loading reports it).
constexpr uintmax_t MAX_PEEK_BYTES = 16u << 20;

template <typename T> void TakeFile(std::optional<int64_t>& newest, const VLSaveData& store, const std::string& name) {
    // Only regular files: a FIFO or a device in place of a save must not block the start.
    std::error_code ec;
    const std::filesystem::path path = store.PathOf(name);
    // The calls use the error code form, so a missing file does not throw. When file_size fails it
    // returns the largest uintmax_t, which the size test already rejects.
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > MAX_PEEK_BYTES || ec)
        return;
    auto r = store.Read(name);
    if (r.status != VLSaveData::ReadStatus::Ok) return;
    T record;
    std::string error;
    if (XUserDataJson::FromText(r.text, record, error)) Take(newest, XSavedTimes::Newest(record));
}

} // namespace

std::optional<int64_t> XSavedTimes::Newest(const XMainPo& main) {
    std::optional<int64_t> newest;
    Take(newest, main.Hour24());
    Take(newest, main.AdditionalTime());
    // Map and list entries can be null, so each loop here tests the pointer before reading its
    // stamp.
    for (const auto& [id, t] : main.Teachers())
        if (t) Take(newest, t->DevTiming());
    for (const auto& [desk, rd] : main.BookRD())
        if (rd) Take(newest, rd->RDTime());
    for (const auto& slot : main.MarketSlots())
        if (slot) Take(newest, slot->CoolingTime());
    return newest;
}

std::optional<int64_t> XSavedTimes::Newest(const XRoomPo& room) {
    std::optional<int64_t> newest;
    for (const auto& m : room.Monsters())
        if (m) Take(newest, m->Time());
    return newest;
}

std::optional<int64_t> XSavedTimes::Newest(const XTaskPo& task) {
    std::optional<int64_t> newest;
    for (const auto& w : task.TaskWorks())
        if (w) Take(newest, w->TaskTime());
    return newest;
}

std::optional<int64_t> XSavedTimes::Newest(const std::string& dataDir, const std::vector<uint8_t>& key) {
    std::error_code ec;
    // Tested before the store is set up, so a first run without a data folder ends here with no
    // time.
    if (dataDir.empty() || !std::filesystem::is_directory(dataDir, ec)) return std::nullopt;
    VLSaveData store;
    store.Init(dataDir, key);
    std::optional<int64_t> newest;
    // Reading the backup as well lets a record whose current file is damaged still contribute the
    // time of its last copy.
    for (const std::string suffix : {"", VLSaveData::BACKUP_SUFFIX}) {
        TakeFile<XMainPo>(newest, store, std::string(XMainUD::FILE_NAME) + suffix);
        TakeFile<XRoomPo>(newest, store, std::string(XRoomUD::FILE_NAME) + suffix);
        TakeFile<XTaskPo>(newest, store, std::string(XTaskDataMgr::FILE_NAME) + suffix);
    }
    return newest;
}
