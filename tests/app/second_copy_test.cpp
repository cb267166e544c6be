// The player's program (`orvel`) started twice on one data folder: the second copy says so and
// quits, the first plays on; a copy that died leaves nothing that blocks the next one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

// One run of the program with its own home (XDG_DATA_HOME), headless video and no sound.
class Copy {
public:
    Copy(const fs::path& home, const std::string& name) : _stderr(home / (name + ".stderr")) {
        const std::string binary = std::string(ORVEL_BINARY_DIR) + "/orvel";
        const std::string dataHome = "XDG_DATA_HOME=" + (home / "share").string();
        const std::string homeVar = "HOME=" + home.string();
        _pid = ::fork();
        if (_pid == 0) {
            std::FILE* err = std::fopen(_stderr.c_str(), "w");
            if (err) ::dup2(::fileno(err), 2);
            std::vector<std::string> env = {dataHome, homeVar, "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                            "PATH=/usr/bin:/bin"};
            std::vector<char*> envp;
            for (auto& e : env) envp.push_back(e.data());
            envp.push_back(nullptr);
            char* argv[] = {const_cast<char*>(binary.c_str()), nullptr};
            ::execve(binary.c_str(), argv, envp.data());
            ::_exit(127);
        }
    }
    ~Copy() { kill(SIGKILL); }
    // Waits up to `seconds` for the program to end; its exit status, -1 while it runs on.
    int waitFor(double seconds) {
        if (_status >= 0) return _status;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        do {
            int st = 0;
            if (::waitpid(_pid, &st, WNOHANG) == _pid) {
                _status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
                return _status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < end);
        return -1;
    }
    void kill(int signal) {
        if (_status >= 0 || _pid <= 0) return;
        ::kill(_pid, signal);
        if (signal == SIGKILL) waitFor(10);
    }
    std::string errors() const { return support::readRaw(_stderr); }

private:
    fs::path _stderr;
    pid_t _pid = -1;
    int _status = -1;
};

class SecondCopy : public ::testing::Test {
protected:
    // The program is up once its map scene has started the event log in its data folder.
    bool waitUntilUp(Copy& copy) {
        for (int i = 0; i < 1000 && copy.waitFor(0) < 0; ++i) {
            std::error_code ec;
            for (auto it = fs::recursive_directory_iterator(home / "share", ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (it->path().filename() == "analytics.jsonl") return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    support::ScratchDir scratch;
    fs::path home = scratch.path;
};

TEST_F(SecondCopy, SaysSoOnStderrAndQuitsWithAnErrorWhileTheFirstPlaysOn) {
    Copy first(home, "first");
    ASSERT_TRUE(waitUntilUp(first)) << first.errors();
    Copy second(home, "second");
    const int status = second.waitFor(20);
    EXPECT_GT(status, 0) << "the second copy did not quit with an error";
    const std::string err = second.errors();
    EXPECT_NE(err.find("already running"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(first.waitFor(0.5), -1) << "the first copy must play on";
    // The first copy quits as a player closes the window: cleanly, saving.
    first.kill(SIGTERM);
    EXPECT_EQ(first.waitFor(20), 0) << first.errors();
}

TEST_F(SecondCopy, ACopyKilledWithoutQuittingDoesNotBlockTheNextOne) {
    {
        Copy killed(home, "killed");
        ASSERT_TRUE(waitUntilUp(killed)) << killed.errors();
        killed.kill(SIGKILL);
    }
    Copy next(home, "next");
    EXPECT_EQ(next.waitFor(3), -1) << "the next copy quit: " << next.errors();
    next.kill(SIGTERM);
    EXPECT_EQ(next.waitFor(20), 0) << next.errors();
}

// Where the lock cannot be taken (here a folder stands at its name) the program cannot tell
// whether another copy plays: it plays on, says so once, and writes none of the player's files.
TEST_F(SecondCopy, ACopyThatCannotLockTheFolderPlaysWithoutSaving) {
    const fs::path folder = home / "share" / "Orvel" / "Orvel";
    fs::create_directories(folder / "orvel.lock");
    Copy copy(home, "unlocked");
    ASSERT_TRUE(waitUntilUp(copy)) << copy.errors();
    copy.kill(SIGTERM);
    EXPECT_EQ(copy.waitFor(20), 0) << copy.errors();
    const std::string err = copy.errors();
    EXPECT_NE(err.find("plays without saving"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    for (const char* name : {"SaveData.art", "PrefData.art", "Settings.art"})
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::is_directory(folder / "orvel.lock"));
}

}  // namespace
