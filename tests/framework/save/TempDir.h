// Test helper: a fresh folder under the build tree, removed again at the end of the test.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Each instance owns one folder and deletes it on destruction, so it has to outlive whatever still
// uses its paths.
class TempDir {
public:
    TempDir() {
        // The process id separates test programs running at once, and the counter separates
        // instances within one, as in d4711-0 and d4711-1.
        static std::atomic<int> counter{0};
        m_Path = std::filesystem::path(MS_BINARY_DIR) / "test-tmp" /
                 ("d" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids get reused, so a run that crashed may have left a folder of this name.
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~TempDir() {
        // The overload with an error code doesn't throw on a failed removal, which would end the
        // program from inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    std::string Str() const { return m_Path.string(); }
    std::string File(const std::string& name) const { return (m_Path / name).string(); }

    // A missing file gives an empty vector, just like an empty one.
    std::vector<uint8_t> ReadBytes(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(m_Path)) names.push_back(e.path().filename().string());
        // Directory order is unspecified; sorting lets tests compare with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path m_Path;
};
