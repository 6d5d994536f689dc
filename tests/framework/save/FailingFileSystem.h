// Test double: the real disk, except that chosen steps fail with a chosen errno (ENOSPC, EIO...)
// the way a full or failing disk would. Thread-safe, since the save writer thread uses it.
#pragma once

#include <atomic>
#include <cerrno>

#include "framework/save/VLFileSystem.h"

class FailingFileSystem : public VLFileSystem {
public:
    enum class Step { None, Read, Write, Rename, SyncDir };

    void FailAt(Step step, int err) {
        m_Err.store(err);
        m_Step.store(step);
    }
    void Heal() { m_Step.store(Step::None); }
    int Failures() const { return m_Failures.load(); }

    int ReadAll(const std::string& p, std::vector<uint8_t>& out) override {
        if (m_Step.load() == Step::Read) {
            ++m_Failures;
            return m_Err.load();
        }
        return Real().ReadAll(p, out);
    }
    int WriteAndSync(const std::string& p, const std::vector<uint8_t>& bytes) override {
        if (m_Step.load() == Step::Write) {
            // A full disk takes part of the data first: leave a cut temporary file behind.
            std::vector<uint8_t> half(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
            Real().WriteAndSync(p, half);
            ++m_Failures;
            return m_Err.load();
        }
        return Real().WriteAndSync(p, bytes);
    }
    int Rename(const std::string& a, const std::string& b) override {
        if (m_Step.load() == Step::Rename) {
            ++m_Failures;
            return m_Err.load();
        }
        return Real().Rename(a, b);
    }
    int SyncDir(const std::string& d) override {
        if (m_Step.load() == Step::SyncDir) {
            ++m_Failures;
            return m_Err.load();
        }
        return Real().SyncDir(d);
    }
    int Remove(const std::string& p) override { return Real().Remove(p); }
    bool Exists(const std::string& p) override { return Real().Exists(p); }
    std::vector<std::string> List(const std::string& d) override { return Real().List(d); }

private:
    static VLFileSystem& Real() { return VLFileSystem::Posix(); }
    std::atomic<Step> m_Step{Step::None};
    std::atomic<int> m_Err{0};
    std::atomic<int> m_Failures{0};
};
