#pragma once
// The program as a player starts it: a data folder that outlives one program run, the save files
// in their scrambled form, and lab sessions that open on the map, with what the map shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameParams.h"
#include "flow/Loader.h"
#include "flow/MapController.h"
#include "flow/MapLayout.h"
#include "flow/SaveAndLoad.h"
#include "flow/SceneIndex.h"
#include "lab/Lab.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "support/ScratchDir.h"

namespace support {

namespace fs = std::filesystem;

// A test's data folder, kept across the program runs of that test.
class DataDir : public ScratchDir {
public:
    DataDir() = default;
    explicit DataDir(const std::string& name) : ScratchDir(name) {}
    std::string data() const { return file("SaveData.art"); }
    std::string pref() const { return file("PrefData.art"); }
};

// Every character of a plain record XOR-ed with a mask (ASCII records only).
inline std::string scramble(const std::string& plain, unsigned mask = SaveAndLoad::kCryptMask) {
    std::string out = plain;
    for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ mask);
    return out;
}

// A data file as the game writes it.
inline void writeData(const DataDir& dir, int location, int sub, bool firstRunDone) {
    writeRaw(dir.data(), scramble("achievedLocationStatic " + std::to_string(location)) + "\n" +
                             scramble("achievedSubLocationStatic " + std::to_string(sub)) + "\n" +
                             scramble(std::string("firstEverLoadIsDone ") + (firstRunDone ? "True" : "False")) + "\n");
}

inline void writePref(const DataDir& dir, int language) {
    writeRaw(dir.pref(), scramble("language " + std::to_string(language)) + "\n");
}

// The unscrambled lines of a file.
inline std::vector<std::string> records(const std::string& path) {
    std::vector<std::string> out;
    for (const std::string& line : SaveAndLoad::readLines(path))
        if (!line.empty()) out.push_back(SaveAndLoad::Crypt(line));
    return out;
}

// A program start: the map scene, with the data folder as its persistent folder. The difficulty
// is taken as chosen unless `difficulty` is empty: then the settings file is read as the game does.
inline std::unique_ptr<lab::Session> startProgram(const DataDir& dir, uint64_t seed = 3,
                                                  const std::string& difficulty = "classic") {
    // Nothing of an earlier run is pending in a new program.
    Loader::onLoaderCallback = nullptr;
    lab::Options o;
    o.scene = "map";
    o.seed = seed;
    o.dataDir = dir.path.string();
    o.difficulty = difficulty;
    auto s = std::make_unique<lab::Session>(o);
    s->run(1);
    return s;
}

inline MapController& map() { return *MapController::instance; }

inline int sceneIndex(lab::Session& s) { return s.app().scenes().activeSceneIndex(); }

// Runs until the scene with `index` is active, noting every scene passed through.
inline bool runUntilScene(lab::Session& s, int index, std::vector<int>* passed = nullptr, int maxFrames = 120) {
    for (int i = 0; i < maxFrames; ++i) {
        const int now = sceneIndex(s);
        if (passed && (passed->empty() || passed->back() != now)) passed->push_back(now);
        if (now == index) return true;
        s.run(1);
    }
    return sceneIndex(s) == index;
}

// A tap on a world point of the map (the village icons, the story pictures).
inline void tapWorld(lab::Session& s, Vec2 world) {
    s.tap(world, true);
    s.run(2);
}

inline Vec2 villageAt(int sub) { return scenes::map::kVillages[static_cast<size_t>(sub)]; }

// The notice the map shows about the save files; "" while none is shown.
inline std::string noticeOnMap(lab::Session& s) {
    Scene* scene = s.scene();
    GameObject* plate = scene ? scene->findObject("saveNoticeCanvas/saveNotice") : nullptr;
    if (!plate || !plate->activeInHierarchy()) return "";
    GameObject* text = plate->find("saveNoticeText");
    const auto* label = text ? text->getComponent<TextLabel>() : nullptr;
    return label ? label->text : "";
}

}  // namespace support
