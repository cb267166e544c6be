// The replay file: what is written reads back whole, and a file that cannot be trusted (cut,
// flipped, of another format version, far too large, not a replay at all) is refused with its
// reason and left as it was. The folder keeps its bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/MapSession.h"
#include "platform/Files.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayStore.h"

namespace {

using support::DataDir;
using support::readRaw;
using support::writeRaw;

// Every kind of entry the format holds, the awkward ones included: touches off the quarter-pixel
// grid, a delta that is not the step, presses in another order than the touches, keys, a lost
// focus, events of every kind and a negative energy in a digest.
replay::ReplayData sample() {
    replay::ReplayData d;
    d.gameVersion = "9.9";
    d.subLocation = 2;
    d.difficulty = Difficulty::Relaxed;
    d.endless = true;
    d.megaHintShown = true;
    d.randomState = 0xDEADBEEFCAFEF00Dull;
    d.startedAt = 1798848000;
    d.daily = "2027-01-02";
    d.frames = 5000;
    d.outcome = replay::Outcome::Lost;
    d.waveReached = 7;
    d.wavesInBattle = 22;
    d.fireLives = 3;
    d.timePlayedMs = 83333;
    InputFrame a;
    a.touches = {{1, {540.25f, 1170.5f}, {}, TouchPhase::Began}};
    a.presses = a.touches;
    InputFrame b;
    b.touches = {{1, {541.0f, 1171.0f}, {0.75f, 0.5f}, TouchPhase::Moved},
                 {7, {100.123f, 2000.987f}, {}, TouchPhase::Began}};
    b.presses = {b.touches[1]};
    b.keys = {Key::Space, Key::Digit3};
    b.focusLost = true;
    InputFrame c;
    c.touches = {{7, {100.123f, 2000.987f}, {3.0f, -2.0f}, TouchPhase::Ended},
                 {1, {600.0f, 900.0f}, {59.0f, -271.0f}, TouchPhase::Ended}};
    c.presses = {c.touches[1], c.touches[0]};
    d.inputs = {{0, a}, {1, b}, {4999, c}};
    d.events = {{10, replay::EventKind::Press, 0, "addUnitButton"},
                {10, replay::EventKind::RandomState, static_cast<int64_t>(0x8000000000000001ull), {}},
                {20, replay::EventKind::ExtraEnergy, 30000, {}},
                {30, replay::EventKind::Pause, 0, {}},
                {30, replay::EventKind::Resume, 0, {}},
                {31, replay::EventKind::Speed, 8, {}}};
    d.digests = {{300, 0x12345678u, -5, 1}, {5000, 0xFFFFFFFFu, 123456, 7}};
    return d;
}

void expectSame(const replay::ReplayData& a, const replay::ReplayData& b) {
    EXPECT_EQ(a.gameVersion, b.gameVersion);
    EXPECT_EQ(a.subLocation, b.subLocation);
    EXPECT_EQ(a.difficulty, b.difficulty);
    EXPECT_EQ(a.endless, b.endless);
    EXPECT_EQ(a.megaHintShown, b.megaHintShown);
    EXPECT_EQ(a.randomState, b.randomState);
    EXPECT_EQ(a.startedAt, b.startedAt);
    EXPECT_EQ(a.daily, b.daily);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.outcome, b.outcome);
    EXPECT_EQ(a.waveReached, b.waveReached);
    EXPECT_EQ(a.fireLives, b.fireLives);
    EXPECT_EQ(a.timePlayedMs, b.timePlayedMs);
    ASSERT_EQ(a.inputs.size(), b.inputs.size());
    for (size_t i = 0; i < a.inputs.size(); ++i) {
        EXPECT_EQ(a.inputs[i].frame, b.inputs[i].frame);
        EXPECT_TRUE(a.inputs[i].input == b.inputs[i].input) << "input " << i;
    }
    EXPECT_EQ(a.events, b.events);
    EXPECT_EQ(a.digests, b.digests);
}

TEST(ReplayFile, WhatIsWrittenReadsBackWhole) {
    const replay::ReplayData d = sample();
    const std::string bytes = replay::encode(d);
    const replay::Decoded back = replay::decode(bytes);
    ASSERT_TRUE(back.data) << back.problem;
    expectSame(d, *back.data);
    EXPECT_EQ(replay::encode(*back.data), bytes);
}

struct BadFile {
    const char* name;
    std::function<std::string(std::string)> damage;
    const char* reason;  // a part of the message
};

class ReplayRefused : public ::testing::TestWithParam<BadFile> {};

TEST_P(ReplayRefused, AndTheFileIsLeftAsItWas) {
    DataDir dir;
    const std::string path = dir.file("bad.orvr");
    const std::string bytes = GetParam().damage(replay::encode(sample()));
    writeRaw(path, bytes);
    const replay::store::ReadResult r = replay::store::read(path);
    EXPECT_EQ(r.status, replay::store::Status::Refused);
    EXPECT_NE(r.problem.find(GetParam().reason), std::string::npos) << r.problem;
    EXPECT_EQ(readRaw(path), bytes);
}

// The format version sits right after the magic; a file of another one, signed, is still refused.
std::string otherVersion(std::string s) {
    s[4] = static_cast<char>(replay::kFormatVersion + 1);
    const std::string body = s.substr(0, s.size() - 4);
    const uint32_t crc = replay::crc32(body);
    for (int i = 0; i < 4; ++i) s[s.size() - 4 + static_cast<size_t>(i)] = static_cast<char>(crc >> (8 * i));
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, ReplayRefused,
    ::testing::Values(BadFile{"Cut", [](std::string s) { return s.substr(0, s.size() / 2); }, "checksum"},
                      BadFile{"FlippedByte",
                              [](std::string s) {
                                  s[s.size() / 3] = static_cast<char>(s[s.size() / 3] ^ 0x10);
                                  return s;
                              },
                              "checksum"},
                      BadFile{"OtherVersion", otherVersion, "another format version"},
                      BadFile{"OtherVersionUnsigned",
                              [](std::string s) {
                                  s[4] = 9;
                                  return s;
                              },
                              "another format version"},
                      BadFile{"TenMebibytes", [](std::string s) { return s + std::string(10u << 20, 'x'); }, "larger"},
                      BadFile{"Garbage", [](std::string) { return std::string("{\"not\": \"a replay\"}\n"); },
                              "not a replay"},
                      BadFile{"Empty", [](std::string) { return std::string(); }, "not a replay"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file signed correctly can still lie: a count past its end, a village that does not exist,
// an input after the battle's last frame.
TEST(ReplayFile, ASignedFileWithAnImpossibleValueIsRefused) {
    replay::ReplayData d = sample();
    d.inputs.back().frame = d.frames + 1;
    EXPECT_FALSE(replay::decode(replay::encode(d)).data);
    d = sample();
    d.subLocation = 3;
    EXPECT_NE(replay::decode(replay::encode(d)).problem.find("village"), std::string::npos);
    d = sample();
    d.checkpoint = "{\"format\":\"orvel-battle-checkpoint\"}";
    EXPECT_NE(replay::decode(replay::encode(d)).problem.find("checkpoint"), std::string::npos);
}

TEST(ReplayFolder, KeepsTheLastTwentyAndEveryStarredOne) {
    DataDir dir;
    files::setPersistentDataPath(dir.path.string());
    replay::ReplayData d = sample();
    std::vector<std::string> saved;
    for (int i = 0; i < 26; ++i) {
        d.startedAt = 1798848000 + i * 60;
        saved.push_back(replay::store::save(d));
        ASSERT_FALSE(saved.back().empty());
        if (i == 1 || i == 3) saved.back() = replay::store::setStarred(saved.back(), true);
    }
    const auto list = replay::store::list();
    ASSERT_EQ(list.size(), 22u);
    int starred = 0;
    for (const auto& e : list) starred += e.starred;
    EXPECT_EQ(starred, 2);
    EXPECT_EQ(list.front().path, saved.back()) << "newest first";
    EXPECT_TRUE(std::filesystem::exists(saved[1]));
    EXPECT_TRUE(std::filesystem::exists(saved[3]));
    EXPECT_FALSE(std::filesystem::exists(saved[5])) << "the oldest unstarred went";
    EXPECT_TRUE(std::filesystem::exists(saved[6]));
    // Unstarred, an old replay is one of the many again and goes at the next save.
    ASSERT_FALSE(replay::store::setStarred(saved[1], false).empty());
    replay::store::save(d);
    EXPECT_EQ(replay::store::list().size(), 21u);
    files::setPersistentDataPath("");
}

TEST(ReplayFolder, StarsStopAtTheirBound) {
    DataDir dir;
    files::setPersistentDataPath(dir.path.string());
    replay::ReplayData d = sample();
    std::string last;
    for (int i = 0; i <= replay::store::kMaxStarred; ++i) {
        d.startedAt = 1798848000 + i;
        last = replay::store::setStarred(replay::store::save(d), true);
        if (i < replay::store::kMaxStarred) {
            ASSERT_FALSE(last.empty()) << i;
        }
    }
    EXPECT_TRUE(last.empty()) << "one star too many";
    files::setPersistentDataPath("");
}

}  // namespace
