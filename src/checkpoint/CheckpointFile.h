#pragma once
// The checkpoint file: one line of JSON in the data folder with a format name, a version and a
// CRC-32 of the battle it holds, written through the atomic write of the file layer. Reading
// trusts nothing: a file that is cut, of another version, of a wrong checksum, larger than any
// battle can make it, or that holds one impossible value is refused whole, with the reason.
#include <optional>
#include <string>

#include "checkpoint/CheckpointData.h"

namespace checkpoint {

constexpr const char* kFileName = "Checkpoint.json";
constexpr const char* kFormat = "orvel-battle-checkpoint";
// Version 2 adds whether the battle is endless and its waves past the table; a version 1 file
// (written before endless battles) is still read, as a battle of the table.
constexpr int kVersion = 2;
constexpr int kOldestVersion = 1;
// A battle's checkpoint is a few kilobytes; a file past this is refused unread.
constexpr size_t kMaxBytes = size_t{64} * 1024;

// Both empty when there is no data folder.
std::string filePath();
// Where a refused file is moved, so that it is never read again but can still be looked at.
std::string asidePath();

std::string encode(const CheckpointData& data);
// The checksum a file carries for its battle: CRC-32 of the battle's compact JSON text, as 8 hex
// digits (the fuzzer signs its mutations with it, to reach the checks behind it).
std::string checksumOf(const std::string& battleText);

struct Decoded {
    std::optional<CheckpointData> data;
    std::string problem;  // why it was refused; empty when data is set
};
Decoded decode(const std::string& text);

enum class Status { Missing, Loaded, Refused };
struct ReadResult {
    Status status = Status::Missing;
    CheckpointData data;  // Loaded only
    std::string problem;  // Refused only
};
// The file of the data folder, decoded; a battle of a village the progress read from the data
// file has not reached is refused too.
ReadResult read();

// False when not written (no data folder, writes refused, the write failed: logged and noticed).
bool write(const CheckpointData& data);
// Removes the checkpoint: its battle is over, abandoned, or another battle began.
void discard();
// Moves a refused file aside (over an earlier one); false when it stays where it is.
bool moveAside();

// The wave a checkpoint's battle goes on with ("Village 2 — wave 7 of 22"): its village
// (sub-location + 1), the number of the wave after the pause and the battle's number of waves
// (0 for an endless battle).
struct WaveOfBattle {
    int village = 0;
    int wave = 0;
    int of = 0;
};
WaveOfBattle waveOf(const CheckpointData& data);

// The number of waves a battle of the sub-location has, its final-boss wave included.
int wavesOfSubLocation(int subLocation);

}  // namespace checkpoint
