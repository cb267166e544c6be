#pragma once
// The short code a share card prints for a replay: the CRC-32 the file carries at its end (of
// everything before it), in seven letters (daily::codeOf). Anyone holding the file can compute
// it, so a card and a file can be matched without a server.
#include <optional>
#include <string>

namespace replay {
// The code of a replay file's bytes; empty when they are no replay this game reads.
std::string shareCodeOf(const std::string& fileBytes);
}  // namespace replay
