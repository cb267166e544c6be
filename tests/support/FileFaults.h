#pragma once
// Files that exist and cannot be read, what lies at a path, and a body run in a child process
// (as an unprivileged user when asked, since root reads any file) that may hang.
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace support {

// Ways a file that exists can be unreadable.
enum class Damage { TooLarge, Folder, Fifo, NoPermission, DanglingLink };

// Damages the file at `path` (a dangling link points at `gone` beside it); false when it could not.
inline bool damage(const std::string& path, Damage d, const std::string& gone) {
    namespace fs = std::filesystem;
    std::error_code ec;
    switch (d) {
    case Damage::TooLarge: {
        std::ofstream(path, std::ios::binary | std::ios::app) << std::string(2 << 20, 'q');
        return true;
    }
    case Damage::Folder: fs::remove(path, ec); return fs::create_directory(path, ec);
    case Damage::Fifo: fs::remove(path, ec); return ::mkfifo(path.c_str(), 0644) == 0;
    case Damage::NoPermission: fs::permissions(path, fs::perms::none, ec); return !ec;
    case Damage::DanglingLink:
        fs::remove(path, ec);
        fs::create_symlink(gone, path, ec);
        return !ec;
    }
    return false;
}

// What lies at a path, to tell whether anything replaced or changed it.
inline std::string whatIsAt(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "nothing";
    if (S_ISLNK(st.st_mode)) return "link to " + std::filesystem::read_symlink(path).string();
    if (S_ISDIR(st.st_mode)) return "folder";
    if (S_ISFIFO(st.st_mode)) return "fifo";
    std::ifstream in(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    return "file of " + std::to_string(bytes.size()) + " bytes, mode " + std::to_string(st.st_mode & 07777) + ": " +
           bytes.substr(0, 200);
}

// Runs `body` in a child process and gives back what it returned, or "hung" when it did not end
// within the time. `unprivileged`: the child drops root first (root reads any file).
inline std::string inChild(const std::function<std::string()>& body, bool unprivileged = false, unsigned seconds = 30) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (unprivileged && ::geteuid() == 0) {
            const gid_t nobody = 65534;
            if (::setgroups(1, &nobody) != 0 || ::setgid(nobody) != 0 || ::setuid(65534) != 0) ::_exit(3);
        }
        ::alarm(seconds);
        const std::string out = body();
        size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "hung" : "killed by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0) return "exit " + std::to_string(WEXITSTATUS(status));
    return out;
}

}  // namespace support
