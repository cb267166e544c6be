#pragma once
// A folder of a test's own under the system's temporary folder, emptied when made and removed
// with the object (its permissions given back first: some tests take them away).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace support {

class ScratchDir {
public:
    // Named after the running test, so that tests run side by side never share one.
    ScratchDir() : ScratchDir(testName(), "test") {}
    // A second folder of one test (or one of a whole program, outside any test).
    explicit ScratchDir(const std::string& name, const std::string& kind = "scratch")
        : path(std::filesystem::temp_directory_path() /
               ("orvel_" + kind + "_" + std::to_string(::getpid()) + "_" + name)) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string file(const std::string& name) const { return (path / name).string(); }

    std::filesystem::path path;

private:
    static std::string testName() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "_" + info->name() : "program";
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    }
};

// A file's bytes as they are, and a file made of exactly these bytes.
inline void writeRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace support
