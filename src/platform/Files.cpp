#include "platform/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>

#ifdef __EMSCRIPTEN__
#include "platform/web/Page.h"
#endif

namespace {
std::string g_dataPath;
std::function<bool(const std::string&)> g_urlHandler;
// Save and preference files are a few lines; anything far larger is read only this far.
constexpr std::streamsize kMaxReadBytes = 1 << 20;

bool syncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
}  // namespace

namespace files {

std::string persistentDataPath() {
    if (g_dataPath.empty()) {
        if (char* p = SDL_GetPrefPath("Orvel", "Orvel")) {
            g_dataPath = p;
            SDL_free(p);
            while (g_dataPath.size() > 1 && g_dataPath.back() == '/') g_dataPath.pop_back();
        } else {
            g_dataPath.assign(1, '.');  // not = ".": GCC 12 -O3 reports a false -Wrestrict there
        }
    }
    return g_dataPath;
}

void setPersistentDataPath(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    g_dataPath = std::move(dir);
}

std::string join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::vector<std::string> readAllLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    if (!in) return lines;
    std::string data(static_cast<size_t>(kMaxReadBytes), '\0');
    in.read(data.data(), kMaxReadBytes);
    data.resize(static_cast<size_t>(in.gcount()));
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find('\n', start);
        if (end == std::string::npos) end = data.size();
        std::string line = data.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool writeAllLines(const std::string& path, const std::vector<std::string>& lines) {
    const std::string tmp = path + ".tmp";
    {
        std::FILE* f = std::fopen(tmp.c_str(), "wb");
        if (!f) return false;
        bool ok = true;
        for (const auto& l : lines) {
            ok = ok && std::fwrite(l.data(), 1, l.size(), f) == l.size();
            ok = ok && std::fputc('\n', f) != EOF;
        }
        ok = ok && std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
        ok = (std::fclose(f) == 0) && ok;
        if (!ok) {
            std::remove(tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    const auto slash = path.find_last_of('/');
    syncPath(slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash), O_RDONLY | O_DIRECTORY);
#ifdef __EMSCRIPTEN__
    page::persist();  // in a browser the folder above lives in memory until stored
#endif
    return true;
}

}  // namespace files

namespace browser {
bool openURL(const std::string& url) {
    if (g_urlHandler) return g_urlHandler(url);
    return SDL_OpenURL(url.c_str()) == 0;
}
void setHandler(std::function<bool(const std::string&)> handler) { g_urlHandler = std::move(handler); }
}  // namespace browser
