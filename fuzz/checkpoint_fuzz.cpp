// libFuzzer target: the checkpoint reader on random bytes and on mutations of real checkpoints
// (fuzz/corpus/checkpoint). Each input is read twice: as the file it is, and, when it is JSON
// holding a battle, signed again with the right checksum, so that mutations reach the checks of
// every value behind the checksum. Besides not crashing, the reader keeps two promises: what it
// loads is a battle it would write again byte for byte, and that battle reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "checkpoint/CheckpointFile.h"

namespace {

void mustRoundTrip(const CheckpointData& data) {
    const std::string again = checkpoint::encode(data);
    const checkpoint::Decoded back = checkpoint::decode(again);
    if (!back.data || !(*back.data == data)) std::abort();
    if (checkpoint::encode(*back.data) != again) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const checkpoint::Decoded plain = checkpoint::decode(text);
    if (plain.data) mustRoundTrip(*plain.data);
    else if (plain.problem.empty()) std::abort();  // a refusal always says why

    nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_object() || !file.contains("battle")) return 0;
    file["checksum"] = checkpoint::checksumOf(file["battle"].dump());
    const checkpoint::Decoded signed_ = checkpoint::decode(file.dump());
    if (signed_.data) mustRoundTrip(*signed_.data);
    else if (signed_.problem.empty()) std::abort();
    return 0;
}
