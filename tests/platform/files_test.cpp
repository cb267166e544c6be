// The data folder's small text files: reads that never fail loudly, writes that never leave a
// cut file, and the analytics backends.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/Analytics.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("orvel_files_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    fs::path dir;
};

TEST_F(FilesTest, WriteThenReadGivesTheSameLinesAndLeavesNoTemporaryFile) {
    const std::vector<std::string> lines = {"first 1", "", "Привет, ¡señor!", "last"};
    ASSERT_TRUE(files::writeAllLines(path("a.art"), lines));
    EXPECT_EQ(files::readAllLines(path("a.art")), lines);
    ASSERT_TRUE(files::writeAllLines(path("a.art"), {"replaced"}));
    EXPECT_EQ(files::readAllLines(path("a.art")), std::vector<std::string>{"replaced"});
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(FilesTest, AFailedWriteKeepsThePreviousFileWhole) {
    ASSERT_TRUE(files::writeAllLines(path("a.art"), {"old 1", "old 2"}));
    if (::geteuid() == 0) {
        // Root ignores permissions: make the temporary name a folder so the write must fail.
        fs::create_directory(path("a.art.tmp"));
    } else {
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    }
    EXPECT_FALSE(files::writeAllLines(path("a.art"), {"new"}));
    EXPECT_EQ(files::readAllLines(path("a.art")), (std::vector<std::string>{"old 1", "old 2"}));
}

TEST_F(FilesTest, ReadingMissingOrOddFilesGivesWhatIsThere) {
    EXPECT_TRUE(files::readAllLines(path("missing")).empty());
    EXPECT_FALSE(files::exists(path("missing")));
    {
        std::ofstream(path("crlf"), std::ios::binary) << "a 1\r\nb 2\r\nno end";
    }
    EXPECT_EQ(files::readAllLines(path("crlf")), (std::vector<std::string>{"a 1", "b 2", "no end"}));
    EXPECT_TRUE(files::exists(path("crlf")));
    EXPECT_FALSE(files::writeAllLines(path("no/such/folder/x"), {"x"}));
}

TEST_F(FilesTest, LocalAnalyticsAppendsJsonLinesAndFailsItsCheckOnAnUnusableFolder) {
    LocalAnalytics ok(dir.string());
    int status = -1;
    ok.checkAndFixDependenciesAsync([&](int s) { status = s; });
    for (int i = 0; i < 200 && status < 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(status, 0);
    ok.logEvent("Merge");
    ok.logEvent("Po\"wer");
    const auto lines = files::readAllLines(ok.path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"event\":\"Merge\""), std::string::npos);
    EXPECT_NE(lines[1].find("Po\\\"wer"), std::string::npos);

    LocalAnalytics bad((dir / "no" / "folder").string());
    int badStatus = -1;
    bad.checkAndFixDependenciesAsync([&](int s) { badStatus = s; });
    for (int i = 0; i < 200 && badStatus < 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_NE(badStatus, 0);
}

}  // namespace
