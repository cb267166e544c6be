// libFuzzer target: the replay reader on random bytes and on mutations of real replays
// (fuzz/corpus/replay). Each input is read twice: as the file it is, and signed again with the
// right CRC, so that mutations reach the checks of every value behind the checksum. Besides not
// crashing, the reader keeps two promises: a refusal says why, and what it loads is written
// again as a file that reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "replay/ReplayCodec.h"

namespace {

void check(const std::string& bytes) {
    const replay::Decoded d = replay::decode(bytes);
    if (!d.data) {
        if (d.problem.empty()) std::abort();
        return;
    }
    const std::string again = replay::encode(*d.data);
    const replay::Decoded back = replay::decode(again);
    if (!back.data || replay::encode(*back.data) != again) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    if (bytes.size() < 8) return 0;
    const uint32_t crc = replay::crc32(bytes.substr(0, bytes.size() - 4));
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + static_cast<size_t>(i)] = static_cast<char>(crc >> (8 * i));
    check(bytes);
    return 0;
}
