// The player's program as a user starts it: its two options answer and exit, anything else is
// refused, and without a display it says so in one line and fails instead of running unseen.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/ScratchDir.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // Stays -1 too when the program could not be started or died of a signal.
    int status = -1;  // exit status; -1 when it had to be killed
    std::string out, err;
};

// Runs the real binary in a child process with its data and runtime folders under a scratch
// folder, so a test can look at what was written there apart from the player's own saves. SetUp
// makes both folders before each test.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "runtime");
    }

    // The environment of a shell with no display: no X, no Wayland, no SDL driver asked for.
    std::vector<std::string> noDisplayEnvironment() const {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            // "DISPLAY=:0" gives "DISPLAY"; an entry with no equals sign is taken whole.
            const std::string name = v.substr(0, v.find('='));
            if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "SDL_VIDEODRIVER" ||
                name == "XDG_DATA_HOME" || name == "XDG_RUNTIME_DIR")
                continue;
            env.push_back(v);
        }
        // The inherited values were dropped above, so neither name appears twice.
        env.push_back("XDG_DATA_HOME=" + (dir / "data").string());
        env.push_back("XDG_RUNTIME_DIR=" + (dir / "runtime").string());
        return env;
    }

    // Starts the program, polls until it ends or 30 seconds pass, then reads both streams back
    // from files. Files, unlike pipes, don't fill up and block a child whose output no one reads
    // while waiting.
    Outcome run(const std::vector<std::string>& args) {
        const std::string program = std::string(ORVEL_BINARY_DIR) + "/orvel";
        std::vector<std::string> argStore{program};
        argStore.insert(argStore.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // The pointers lead into argStore, so they are taken only once it is complete: a later
        // insertion could move the strings. The list must end in a null pointer.
        for (auto& a : argStore) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envStore = noDisplayEnvironment();
        std::vector<char*> envp;
        for (auto& e : envStore) envp.push_back(e.data());
        envp.push_back(nullptr);

        const std::string outPath = (dir / "out").string(), errPath = (dir / "err").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        // The result is an error number, not -1 with errno, so 0 is the one success.
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        Outcome o;
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << program;
            return o;
        }
        // A program that runs on with no one to see it is the fault looked for: stop it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int status = 0;
        // waitpid returns 0 while the child still runs; its pid or an error ends the loop.
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                // Unlike FAIL, this may stand in a function that returns a value, and the output
                // so far still goes back to the caller.
                ADD_FAILURE() << "orvel " << (args.empty() ? "" : args[0]) << " was still running after 30 s";
                o.out = support::readRaw(outPath);
                o.err = support::readRaw(errPath);
                return o;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        o.out = support::readRaw(outPath);
        o.err = support::readRaw(errPath);
        return o;
    }

    // Must stay declared before dir, which is initialised from it: members are built in this
    // order.
    support::ScratchDir scratch;
    fs::path dir = scratch.path;
};

TEST_F(ProgramTest, WithoutADisplayItSaysSoInOneLineAndFails) {
    const Outcome o = run({});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    // Stops the test on an empty text, where size() - 1 below would wrap around.
    ASSERT_FALSE(o.err.empty());
    // The first line break must also be the last character: in a text of three letters and a
    // break, both are at index 3.
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;  // one line
    EXPECT_NE(o.err.find("no display"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("orvel-lab"), std::string::npos) << o.err;  // how to run it headless
    // It never got as far as the game: nothing was written in the data folder.
    EXPECT_FALSE(fs::exists(dir / "data" / "Orvel" / "Orvel" / "SaveData.art"));
}

struct Answer {
    std::vector<std::string> args;
    int status;
    bool onStdout;  // where the answer goes
    std::string contains;
};

class ProgramOptions : public ProgramTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(ProgramOptions, AnswerWithoutOpeningAWindow) {
    const Answer& a = GetParam();
    const Outcome o = run(a.args);
    EXPECT_EQ(o.status, a.status);
    const std::string& text = a.onStdout ? o.out : o.err;
    EXPECT_NE(text.find(a.contains), std::string::npos) << "stdout: " << o.out << "\nstderr: " << o.err;
    // An answer on one stream must leave the other empty.
    EXPECT_EQ(a.onStdout ? o.err : o.out, "");
}

// Each row is its own run; --help has two rows because a row checks for one piece of text. Status
// 0 goes with an answer on stdout, 2 with a refusal on stderr.
INSTANTIATE_TEST_SUITE_P(Options, ProgramOptions,
                         ::testing::Values(Answer{{"--help"}, 0, true, "Usage: orvel [--help | --version]"},
                                           Answer{{"--help"}, 0, true, "F11 or Alt+Enter"},
                                           Answer{{"--version"}, 0, true, "orvel " ORVEL_VERSION "\n"},
                                           Answer{{"--fullscreen"}, 2, false, "unknown option '--fullscreen'"},
                                           Answer{{"-h"}, 2, false, "unknown option '-h'"},
                                           Answer{{"--version", "extra"}, 2, false, "unknown option 'extra'"},
                                           Answer{{"--help", "--version"}, 2, false, "one option at a time"}));

}  // namespace
