// libFuzzer target: the save component reads random bytes as its data and preference files.
// Input: the first byte says where the rest splits into the data file and the preference file.
// Besides not crashing, the reading must hold two promises: the scramble undoes itself on any
// text it produced, and whatever was read survives being written and read back unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "battle/GameParams.h"
#include "flow/SaveAndLoad.h"
#include "platform/Files.h"

namespace {

const std::string& folder() {
    static const std::string dir = [] {
        // A RAM-backed folder when there is one: the game syncs every write it makes.
        std::string tmpl = (::access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
                           "/orvel-fuzz-XXXXXX";
        if (!::mkdtemp(tmpl.data())) std::abort();
        files::setPersistentDataPath(tmpl);
        return tmpl;
    }();
    return dir;
}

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
    const std::string& dir = folder();
    SaveAndLoad save;
    const size_t split = size ? 1 + (static_cast<size_t>(data[0]) * (size - 1)) / 255 : 0;
    writeBytes(save.dataFilePath(), data + (size ? 1 : 0), size ? split - 1 : 0);
    writeBytes(save.prefFilePath(), data + split, size - split);

    GameParams::achievedLocationStatic = 7;
    GameParams::achievedSubLocationStatic = 8;
    GameParams::firstEverLoadIsDone = true;
    GameParams::language = 5;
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
    (void)dir;
    return 0;
}
