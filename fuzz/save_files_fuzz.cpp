// libFuzzer target: the save component reads random bytes as its data and preference files.
// Input: the first byte says where the rest splits into the data file and the preference file.
// Besides not crashing, the reading must hold two promises: the scramble undoes itself on any
// text it produced, and whatever was read survives being written and read back unchanged.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "battle/GameParams.h"
#include "flow/SaveAndLoad.h"
#include "platform/Files.h"

namespace {

// A fresh folder for one input, removed with everything in it when the input is done, so a run
// leaves nothing behind however it ends between inputs. An interrupt or a crash in the middle of
// one leaves that folder: it carries the process id, and the next run removes it once that
// process is gone. RAM-backed when there is such a place: the game syncs every write it makes.
class Folder {
public:
    Folder() {
        static const std::string base = [] {
            std::string b = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
            removeLeftovers(b);
            return b;
        }();
        _path = base + "/" + kPrefix + std::to_string(::getpid()) + "-XXXXXX";
        if (!::mkdtemp(_path.data())) std::abort();
        files::setPersistentDataPath(_path);
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

private:
    static constexpr const char* kPrefix = "orvel-fuzz-";

    static void removeLeftovers(const std::string& base) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(kPrefix, 0) != 0) continue;
            char* end = nullptr;
            const long pid = std::strtol(name.c_str() + std::strlen(kPrefix), &end, 10);
            if (pid <= 0 || *end != '-' || pid == ::getpid()) continue;
            if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(entry.path(), ec);
        }
    }

    std::string _path;
};

void writeBytes(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

struct Values {
    int location, sub, language;
    bool done;
    bool operator==(const Values&) const = default;
};

Values current() {
    return {GameParams::achievedLocationStatic, GameParams::achievedSubLocationStatic, GameParams::language,
            GameParams::firstEverLoadIsDone};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Folder folder;
    SaveAndLoad::resetForNewRun();  // each input is a program run of its own
    SaveAndLoad save;
    const size_t split = size ? 1 + (static_cast<size_t>(data[0]) * (size - 1)) / 255 : 0;
    writeBytes(save.dataFilePath(), data + (size ? 1 : 0), size ? split - 1 : 0);
    writeBytes(save.prefFilePath(), data + split, size - split);

    // Values the game can hold (what loads is brought into range), none of them a default.
    GameParams::achievedLocationStatic = 0;
    GameParams::achievedSubLocationStatic = 2;
    GameParams::firstEverLoadIsDone = true;
    GameParams::language = 1;
    save.LoadSavedDataFromFile();
    save.LoadPrefsFromFile();
    const Values read = current();

    // Any bytes scramble into some text, and that text unscrambles and scrambles back to itself.
    const std::string raw(reinterpret_cast<const char*>(data), size);
    const std::string once = SaveAndLoad::Crypt(raw);
    if (SaveAndLoad::Crypt(SaveAndLoad::Crypt(once)) != once) std::abort();

    if (!save.saveGameData() || !save.savePlayerPrefs()) std::abort();
    GameParams::resetForNewRun();
    save.LoadSavedDataFromFile();
    save.LoadPrefsFromFile();
    if (!(current() == read)) std::abort();
    return 0;
}
