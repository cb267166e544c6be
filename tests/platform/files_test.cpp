// The data folder's small text files: reads that never fail loudly, writes that never leave a
// cut file, and the analytics backends.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/Analytics.h"
#include "platform/Files.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

// What the file layer asks of the system while a test listens: the test program's own fsync and
// rename stand in front of the C library's and pass every call on.
namespace {
// Checks the file layer, its folder lock and the local analytics log against real files in a
// scratch folder. FilesTest gives each test a folder of its own, and many tests count its entries
// at the end, so a forgotten temporary file shows up as a wrong number. The fsync and rename below
// add to `g_calls`, in order, while `g_listening` is on, which lets a test check the steps of a
// save. Work that needs a lowered limit, a killed lock holder or a possible hang is done in forked
// children, whose exit code or pipe reports back.
bool g_listening = false;
std::vector<std::string> g_calls;
}  // namespace

extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    // RTLD_NEXT searches the libraries after this program; an ordinary lookup could find this very
    // function and recurse without end. The static keeps the result, so the search is made once.
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    if (g_listening) {
        struct stat st {};
        ::fstat(fd, &st);
        // fsync gets no name, only a descriptor, so the file's mode is what tells a folder from a
        // file.
        g_calls.push_back(S_ISDIR(st.st_mode) ? "sync folder" : "sync file");
    }
    return real(fd);
}

// noexcept has to agree with the declaration in the C library's header, or this would not compile
// as the same function.
extern "C" int rename(const char* from, const char* to) noexcept {
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    // Only the last part of the new name is noted: the scratch folder's path and the temporary
    // name differ from run to run, and the expected list is fixed.
    if (g_listening) g_calls.push_back(std::string("rename to ") + fs::path(to).filename().string());
    return real(from, to);
}

namespace {

class FilesTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return scratch.file(name); }
    support::ScratchDir scratch;
    // Declared after `scratch` because members are initialised in order and this one reads its
    // path.
    fs::path dir = scratch.path;
};

TEST_F(FilesTest, WriteThenReadGivesTheSameLinesAndLeavesNoTemporaryFile) {
    // The empty line must not be dropped, and the text beyond ASCII must come back byte for byte.
    const std::vector<std::string> lines = {"first 1", "", "Привет, ¡señor!", "last"};
    ASSERT_TRUE(files::writeAllLines(path("a.art"), lines));
    EXPECT_EQ(files::readAllLines(path("a.art")), lines);
    ASSERT_TRUE(files::writeAllLines(path("a.art"), {"replaced"}));
    EXPECT_EQ(files::readAllLines(path("a.art")), std::vector<std::string>{"replaced"});
    // The distance between the iterators is the number of entries in the folder; 1 means a.art
    // alone.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

// A save survives a power cut: the new file's bytes are on the disk before it takes the old one's
// name, and the folder, which holds the name, is synced after the rename.
TEST_F(FilesTest, ASaveSyncsTheFileThenRenamesItThenSyncsTheFolder) {
    // The first round creates a.art, the second replaces it; both must take the same steps.
    for (bool replacing : {false, true}) {
        g_calls.clear();
        g_listening = true;
        const bool ok = files::writeAllLines(path("a.art"), {replacing ? "second" : "first"});
        // Switched off before the assertions, so that only the calls made by the write are in the
        // list.
        g_listening = false;
        ASSERT_TRUE(ok);
        EXPECT_EQ(g_calls, (std::vector<std::string>{"sync file", "rename to a.art", "sync folder"}))
            << (replacing ? "over an old file" : "a new file");
    }
}

TEST_F(FilesTest, AFailedWriteKeepsThePreviousFileWhole) {
    ASSERT_TRUE(files::writeAllLines(path("a.art"), {"old 1", "old 2"}));
    {
        // A full disk: files may hold 4 bytes (root too is bound by it).
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        // Only the soft limit is lowered. The hard limit stays, since an ordinary process that
        // lowered it could not raise it again.
        const rlimit small{4, old.rlim_max};
        // Growing a file past the limit raises SIGXFSZ, which by default ends the process; with it
        // ignored, the write fails with an error the code can report.
        auto* previous = ::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &small);
        EXPECT_FALSE(files::writeAllLines(path("a.art"), {"new and longer"}));
        ::setrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, previous);
    }
    // Root is not held back by permission bits, so this half would prove nothing there.
    if (::geteuid() != 0) {
        // Without write permission on the folder no temporary file can be created in it and no
        // name replaced. The permission comes back two lines on, so the folder can be listed and
        // removed later.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(files::writeAllLines(path("a.art"), {"new"}));
        fs::permissions(dir, fs::perms::owner_all);
    }
    EXPECT_EQ(files::readAllLines(path("a.art")), (std::vector<std::string>{"old 1", "old 2"}));
    // Nothing is left of the failed attempts.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

// Runs writeAllLines in a child process whose files may not grow past `limitBytes`; the child's
// exit code says what the write reported (0 failure, 1 success, 2 the limit could not be set).
int writeUnderSizeLimit(const std::string& target, const std::vector<std::string>& lines, rlim_t limitBytes) {
    // The limit is set in a child because its hard part is lowered as well, which would otherwise
    // bind the rest of the test program.
    const pid_t child = ::fork();
    if (child == 0) {
        // Beyond the limit a write fails with EFBIG instead of the process being stopped.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limitBytes, limitBytes};
        // _exit ends the child at once, without the exit handlers and stream flushing that belong
        // to the parent.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(2);
        ::_exit(files::writeAllLines(target, lines) ? 1 : 0);
    }
    int status = 0;
    // -1 stands for a failed fork or wait, or a child ended by a signal; it matches none of the
    // codes 0, 1 and 2, so no test takes it for a reported result.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST_F(FilesTest, AWriteThatCannotBeFlushedReportsFailureAndKeepsThePreviousFileWhole) {
    const std::vector<std::string> old = {"old 1", "old 2"};
    ASSERT_TRUE(files::writeAllLines(path("a.art"), old));
    // Small enough to sit in the stream's buffer until it is flushed, too big for the limit.
    const std::vector<std::string> big(8, std::string(40, 'x'));
    // Eight lines of 40 characters and a line end make 328 bytes against a limit of 64.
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
    { std::ofstream(path("crlf"), std::ios::binary) << "a 1\r\nb 2\r\nno end"; }
    // The carriage return goes with the line end, and a last line without a line end still counts.
    EXPECT_EQ(files::readAllLines(path("crlf")), (std::vector<std::string>{"a 1", "b 2", "no end"}));
    EXPECT_TRUE(files::exists(path("crlf")));
    // A write does not create the folders on the way to its file.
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
    // The quote in the event's name must be written as \" in the file, or the line would not be
    // valid JSON.
    EXPECT_NE(lines[1].find("Po\\\"wer"), std::string::npos);

    LocalAnalytics bad((dir / "no" / "folder").string());
    int badStatus = -1;
    bad.checkAndFixDependenciesAsync([&](int s) { badStatus = s; });
    for (int i = 0; i < 200 && badStatus < 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_NE(badStatus, 0);
}

TEST_F(FilesTest, AReadTellsMissingReadAndUnreadableWithoutBlockingOrFollowingLinks) {
    std::ofstream(path("small"), std::ios::binary) << "a 1\nb 2\n";
    // With its line end this file is exactly kMaxReadBytes long and must still be read; the next
    // one is a single byte longer and must not.
    std::ofstream(path("at the cap"), std::ios::binary) << std::string(files::kMaxReadBytes - 1, 'x') << "\n";
    std::ofstream(path("past the cap"), std::ios::binary) << std::string(files::kMaxReadBytes, 'x') << "\n";
    std::ofstream(path("empty"), std::ios::binary);
    fs::create_directory(path("folder"));
    // Opening a fifo for reading normally waits for a writer; there is none here, so a plain open
    // would hang the test.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0644), 0);
    fs::create_symlink(path("small"), path("link"));
    fs::create_symlink(path("nowhere"), path("dangling"));
    struct Case {
        const char* name;
        files::ReadStatus status;
        size_t lines;
    };
    using S = files::ReadStatus;
    // Missing covers a path that runs through a plain file as well as a name that is not there. A
    // link is Unreadable whether or not its target exists, and a refused file gives no lines, not
    // a part of them.
    for (const Case& c :
         {Case{"small", S::Read, 2}, Case{"at the cap", S::Read, 1}, Case{"empty", S::Read, 0},
          Case{"missing", S::Missing, 0}, Case{"small/under a file", S::Missing, 0},
          Case{"past the cap", S::Unreadable, 0}, Case{"folder", S::Unreadable, 0}, Case{"fifo", S::Unreadable, 0},
          Case{"link", S::Unreadable, 0}, Case{"dangling", S::Unreadable, 0}}) {
        const files::ReadResult r = files::readTextFile(path(c.name));
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.lines.size(), c.lines) << c.name;
        // `problem` carries a text exactly when the status is Unreadable; a missing file is no
        // problem to report.
        EXPECT_EQ(r.problem.empty(), c.status != S::Unreadable) << c.name << ": " << r.problem;
    }
    // The link itself counts, though it points nowhere: the name is taken.
    EXPECT_TRUE(files::exists(path("dangling")));
    if (::geteuid() != 0) {
        fs::permissions(path("small"), fs::perms::none);
        EXPECT_EQ(files::readTextFile(path("small")).status, S::Unreadable);
    }
}

TEST_F(FilesTest, EveryWriteHasATemporaryFileOfItsOwnAndLeftoversOfKilledWritersGo) {
    // What a writer killed mid-save leaves: a temporary file of a process that no longer runs.
    const pid_t gone = ::fork();
    // The child ends at once and is waited for, which leaves a process number that no longer runs.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // The names are built as target, process number, 16 hex digits and "tmp". The three files
    // differ in one respect each: `fresh` is as dead as `leftover` but new, `live` is as old but
    // its process, this test's parent, still runs.
    const std::string leftover = path("a.art." + std::to_string(gone) + ".0123456789abcdef.tmp");
    const std::string fresh = path("a.art." + std::to_string(gone) + ".fedcba9876543210.tmp");
    const std::string live = path("a.art." + std::to_string(::getppid()) + ".0123456789abcdef.tmp");
    for (const auto& p : {leftover, fresh, live}) std::ofstream(p) << "half a sa";
    // Ten minutes ago, for the access and the modification time. `fresh` is not given it and keeps
    // the time it was written.
    const timespec old[2] = {{::time(nullptr) - 600, 0}, {::time(nullptr) - 600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, leftover.c_str(), old, 0), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, live.c_str(), old, 0), 0);
    fs::create_directory(path("a.art.tmp"));  // the old fixed name, taken by a folder
    ASSERT_TRUE(files::writeAllLines(path("a.art"), {"whole"}));
    EXPECT_EQ(files::readAllLines(path("a.art")), std::vector<std::string>{"whole"});
    // Both conditions must hold for a removal: the writer is gone and the file is old.
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(fresh)) << "a recent one may still be renamed by a writer we cannot see";
    EXPECT_TRUE(fs::exists(live)) << "its writer runs";
    EXPECT_TRUE(fs::is_directory(path("a.art.tmp")));
    // a.art, `fresh`, `live` and the folder a.art.tmp.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 4);
}

TEST_F(FilesTest, TheFolderLockIsHeldByOneAtATimeAndADeadHolderBlocksNobody) {
    using R = files::FolderLock::Result;
    {
        files::FolderLock first, second;
        EXPECT_EQ(first.acquire(dir.string()), R::Taken);
        // Two locks exclude each other even within one process, so a second holder here is refused
        // just as another program would be.
        EXPECT_EQ(second.acquire(dir.string()), R::HeldByAnother);
        EXPECT_FALSE(second.held());
        first.release();
        // `second` still holds the lock when the block ends; its destruction has to free it, or
        // the child below could not take it.
        EXPECT_EQ(second.acquire(dir.string()), R::Taken);
    }
    // A holder killed without releasing: the kernel drops its lock, the file stays.
    int ready[2];
    // The pipe sets the order: the parent goes on only after the child has tried for the lock and
    // said how it went.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        files::FolderLock lock;
        const char ok = lock.acquire(dir.string()) == R::Taken ? 'y' : 'n';
        if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    files::FolderLock mine;
    EXPECT_EQ(mine.acquire(dir.string()), R::HeldByAnother);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(fs::exists(dir / files::FolderLock::kFileName));
    // The object that was refused a moment ago can try again. The file left by the dead holder
    // does not count as a lock.
    EXPECT_EQ(mine.acquire(dir.string()), R::Taken);
    // The lock file holds its holder's process number as its one line, so the killed child's
    // number must have been replaced.
    EXPECT_EQ(files::readAllLines(mine.path()), std::vector<std::string>{std::to_string(::getpid())});
    ::close(ready[0]);
    ::close(ready[1]);
    // A folder that is no folder cannot be locked, and says why.
    files::FolderLock none;
    EXPECT_EQ(none.acquire(path("no such folder")), R::Failed);
    EXPECT_FALSE(none.problem().empty());
}

// What can stand where the lock file goes; none of it is a lock, none is followed or opened.
enum class LockSpot { Folder, Fifo, LinkToFile, DanglingLink };

// The names become part of the test names, where GoogleTest allows only letters, digits and
// underscores.
std::string lockSpotName(LockSpot spot) {
    switch (spot) {
    case LockSpot::Folder: return "folder";
    case LockSpot::Fifo: return "fifo";
    case LockSpot::LinkToFile: return "linkToFile";
    case LockSpot::DanglingLink: return "danglingLink";
    }
    return "?";
}

class LockFileTest : public FilesTest, public ::testing::WithParamInterface<LockSpot> {};

// Puts one obstacle at the lock file's name, tries to take the lock, then looks at the obstacle
// and at whatever it points to. A refusal alone is not enough: opening a link for writing could
// empty its target or create a missing one.
TEST_P(LockFileTest, ALockFileThatIsNoPlainFileFailsWithoutTouchingWhatIsThere) {
    const std::string lock = path(files::FolderLock::kFileName);
    const std::string target = path("target");
    switch (GetParam()) {
    case LockSpot::Folder: fs::create_directory(lock); break;
    case LockSpot::Fifo: ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); break;
    case LockSpot::LinkToFile:
        std::ofstream(target) << "kept\n";
        fs::create_symlink(target, lock);
        break;
    case LockSpot::DanglingLink: fs::create_symlink(target, lock); break;
    }
    files::FolderLock l;
    EXPECT_EQ(l.acquire(dir.string()), files::FolderLock::Result::Failed);
    EXPECT_FALSE(l.held());
    EXPECT_FALSE(l.problem().empty());
    if (GetParam() == LockSpot::LinkToFile) {
        EXPECT_EQ(files::readAllLines(target), std::vector<std::string>{"kept"});
    }
    if (GetParam() == LockSpot::DanglingLink) {
        // An open that creates files would follow the link and make the target.
        EXPECT_FALSE(fs::exists(target));
    }
    if (GetParam() == LockSpot::Fifo) {
        EXPECT_TRUE(fs::is_fifo(lock));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LockFileTest,
                         ::testing::Values(LockSpot::Folder, LockSpot::Fifo, LockSpot::LinkToFile,
                                           LockSpot::DanglingLink),
                         [](const auto& info) { return lockSpotName(info.param); });

// A folder whose lock could not be taken is read, never written: no write, removal or rename.
TEST_F(FilesTest, RefusedWritesLeaveEveryFileAsItIs) {
    ASSERT_TRUE(files::writeAllLines(path("a"), {"one"}));
    // The refusal holds for the whole process, not for this folder, so it is lifted again at the
    // end, before other tests write.
    files::refuseWrites("no lock");
    std::string problem;
    EXPECT_FALSE(files::writeAllLines(path("a"), {"two"}, &problem));
    // The caller gets the very reason given to refuseWrites.
    EXPECT_EQ(problem, "no lock");
    EXPECT_FALSE(files::writeAllLines(path("b"), {"two"}));
    EXPECT_FALSE(files::removeFile(path("a")));
    EXPECT_FALSE(files::renameFile(path("a"), path("c")));
    EXPECT_EQ(files::readAllLines(path("a")), std::vector<std::string>{"one"});
    // Neither "b" nor "c" has appeared.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    files::refuseWrites("");
    EXPECT_TRUE(files::writeAllLines(path("a"), {"two"}));
}

TEST_F(FilesTest, ALeadingByteOrderMarkIsSkippedOnceAndOnlyAtTheStart) {
    // The literals are split because a hex escape takes in every hex digit that follows: "\xBFa"
    // would be read as one escape, with the "a" of the text in it.
    std::ofstream(path("bom"), std::ios::binary) << "\xEF\xBB\xBF"
                                                 << "a 1\n\xEF\xBB\xBF"
                                                 << "b 2\n";
    EXPECT_EQ(files::readAllLines(path("bom")), (std::vector<std::string>{"a 1",
                                                                          "\xEF\xBB\xBF"
                                                                          "b 2"}));
    std::ofstream(path("bom only"), std::ios::binary) << "\xEF\xBB\xBF";
    // Nothing follows the mark, so there is no line at all, not one empty line.
    EXPECT_TRUE(files::readAllLines(path("bom only")).empty());
}

TEST_F(FilesTest, TheEventLogIsRotatedAtOneMebibyteKeepingOnePreviousFile) {
    LocalAnalytics log(dir.string());
    const std::string old = path("analytics.1.jsonl");
    // 1048566 characters and a line end make 1048567 bytes, 9 short of the cap, which is less than
    // any event's line needs.
    std::ofstream(log.path(), std::ios::binary) << std::string((1 << 20) - 10, 'x') << "\n";
    log.logEvent("Merge");  // this line would carry the file past the cap: it becomes the previous one
    // The full file was moved as it was, without the new event, which starts the fresh log.
    EXPECT_EQ(fs::file_size(old), static_cast<uintmax_t>(1 << 20) - 9);
    ASSERT_EQ(files::readAllLines(log.path()).size(), 1u);
    EXPECT_NE(files::readAllLines(log.path())[0].find("Merge"), std::string::npos);
    // A long run: the two files together never pass twice the cap.
    for (int i = 0; i < 40000; ++i) log.logEvent("Hero_Summoned_With_A_Long_Name");
    EXPECT_LE(fs::file_size(log.path()), static_cast<uintmax_t>(1 << 20));
    EXPECT_LE(fs::file_size(old), static_cast<uintmax_t>(1 << 20));
    // The 30-letter name alone makes 1.2 million bytes over 40000 events, so the log must have
    // been rotated during the run. The previous file is more than half full because rotation waits
    // for the cap.
    EXPECT_GT(fs::file_size(old), static_cast<uintmax_t>(1 << 19));
    // Each rotation replaces the previous file; no third one builds up.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 2);
}

TEST_F(FilesTest, AFifoAtTheEventLogNeitherHangsTheCheckNorTheLog) {
    ASSERT_EQ(::mkfifo(path("analytics.jsonl").c_str(), 0644), 0);
    // A child with a ten-second alarm takes the risk: if the fifo blocks it, the signal ends it
    // and the test fails instead of hanging.
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(10);
        int status = -1;
        {
            // The inner block destroys the log before `status` is read, so an answer that comes as
            // late as that still counts.
            LocalAnalytics log(dir.string());
            log.checkAndFixDependenciesAsync([&](int s) { status = s; });
            log.logEvent("Merge");
        }
        ::_exit(status == 1 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the check or the log hung on the fifo";
    // A child ended by the alarm gives -1 here, apart from the 1 it returns when the check
    // reported something other than status 1.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << "the check must fail on a fifo";
    EXPECT_TRUE(fs::is_fifo(path("analytics.jsonl")));
}

}  // namespace
