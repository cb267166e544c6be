#pragma once
// The envelope of the game's own small JSON files (the records, the daily results): a format
// name, a version and a CRC-32 of what they hold, under one key. Opening trusts nothing: a file
// too large, not JSON, of another format or version, or whose checksum does not match is refused
// with the reason; what it holds is left to its own reader.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>

namespace sealed {

struct Kind {
    const char* format;
    int version;
    const char* key;   // where what it holds stands
    const char* noun;  // the file, as a refusal names it
    std::size_t maxBytes;
};

std::string seal(const Kind& kind, const nlohmann::json& payload);

struct Opened {
    std::optional<nlohmann::json> payload;
    std::string problem;  // why it was refused; empty when payload is set
};
Opened open(const Kind& kind, const std::string& text);

}  // namespace sealed
