// The data folder's small text files: reads that never fail loudly, writes that never leave a
// cut file, and the analytics backends.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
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

// Runs writeAllLines in a child process whose files may not grow past `limitBytes`; the child's
// exit code says what the write reported (0 failure, 1 success, 2 the limit could not be set).
int writeUnderSizeLimit(const std::string& target, const std::vector<std::string>& lines, rlim_t limitBytes) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Beyond the limit a write fails with EFBIG instead of the process being stopped.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limitBytes, limitBytes};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
        ::_exit(files::writeAllLines(target, lines) ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_F(FilesTest, AWriteThatCannotBeFlushedReportsFailureAndKeepsThePreviousFileWhole) {
    const std::vector<std::string> old = {"old 1", "old 2"};
    ASSERT_TRUE(files::writeAllLines(path("a.art"), old));
    // Small enough to sit in the stream's buffer until it is flushed, too big for the limit.
    const std::vector<std::string> big(8, std::string(40, 'x'));
    EXPECT_EQ(writeUnderSizeLimit(path("a.art"), big, 64), 0);
    EXPECT_EQ(files::readAllLines(path("a.art")), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1) << "no temporary file is left";
    // Under the same limit, a write that fits goes through.
    EXPECT_EQ(writeUnderSizeLimit(path("a.art"), {"new"}, 64), 1);
    EXPECT_EQ(files::readAllLines(path("a.art")), std::vector<std::string>{"new"});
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
