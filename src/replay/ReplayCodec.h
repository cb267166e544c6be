#pragma once
// The replay file: our own binary format. "ORVR", the format's version, the battle's header,
// its inputs, events and digests as variable-length numbers, and a CRC-32 of all of it at the
// end. Reading trusts nothing: a file cut short, edited, of another format version, larger than
// kMaxBytes or holding one impossible value is refused whole, with the reason.
#include <optional>
#include <string>

#include "replay/ReplayData.h"

namespace replay {

constexpr int kFormatVersion = 1;
// A long battle weighs tens of kilobytes; past this a file is refused unread and a recording
// stops being kept.
constexpr size_t kMaxBytes = 1 << 20;

std::string encode(const ReplayData& data);

// Why a file was refused, in kinds a player can be told apart.
enum class Refusal { None, TooLarge, NotAReplay, OtherVersion, Damaged };

struct Decoded {
    std::optional<ReplayData> data;
    std::string problem;  // why it was refused; empty when data is set
    Refusal refusal = Refusal::None;
};
Decoded decode(const std::string& bytes);

uint32_t crc32(const std::string& bytes);

// The version of the game this program is, as a replay names it.
const char* thisGameVersion();

}  // namespace replay
