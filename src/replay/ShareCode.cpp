#include "replay/ShareCode.h"

#include <cstdint>

#include "daily/DailyBattle.h"
#include "replay/ReplayCodec.h"

namespace replay {

std::string shareCodeOf(const std::string& bytes) {
    // Only a file that decodes whole has a checksum worth naming.
    if (!decode(bytes).data) return {};
    uint32_t crc = 0;
    for (int i = 0; i < 4; ++i)
        crc |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[bytes.size() - 4 + static_cast<size_t>(i)]))
               << (8 * i);
    return daily::codeOf(crc);
}

}  // namespace replay
