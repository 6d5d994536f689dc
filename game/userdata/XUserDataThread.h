// The save writer: one background thread named "XUserDataThread" that encrypts and writes the
// (file name, JSON text) items handed to it, in the order they were handed. The main thread
// appends to the waiting queue under one lock; the writer swaps it with its empty writing
// queue and writes without holding the lock. A failed write is logged and kept; it is tried
// again when the next item arrives or on Flush, unless a newer snapshot of the same file
// replaces it. SaveData, Flush and Stop are for the main thread; the write function runs on
// the writer thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "game/userdata/XUserData.h"

class VLSaveData;

class XUserDataThread {
public:
    static constexpr const char* THREAD_NAME = "XUserDataThread";
    // Writes one item; throws on failure (VLSaveError for disk errors).
    using WriteFn = std::function<void(const XUserData&)>;

    explicit XUserDataThread(VLSaveData* store);
    explicit XUserDataThread(WriteFn write);
    // Stops with the default bound (see Stop).
    ~XUserDataThread();
    XUserDataThread(const XUserDataThread&) = delete;
    XUserDataThread& operator=(const XUserDataThread&) = delete;

    void Start();
    bool Running() const;
    // Appends to the waiting queue and wakes the writer; never waits for file I/O.
    void SaveData(XUserData item);
    // Waits until everything handed so far has been written (failed items are tried once more).
    // False when the time ran out or some write still fails.
    bool Flush(std::chrono::milliseconds timeout);
    // Flush, then end the thread. A writer stuck in the kernel longer than the bound is left
    // behind (detached) so that quitting never hangs; returns false then.
    bool Stop(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));

    uint64_t WrittenCount() const;
    uint64_t FailedWriteCount() const;
    size_t PendingFailures() const;

private:
    struct Shared;
    static void Loop(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> m_Shared;
};
