// libFuzzer target: the records reader on random bytes and on mutations of real records files
// (fuzz/corpus/records), read as they are and signed again with the right checksum, so that
// mutations reach the range checks behind it. What it loads must write back byte for byte.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "checkpoint/CheckpointFile.h"
#include "records/RecordsFile.h"

namespace {

void mustRoundTrip(const records::Book& book) {
    const std::string again = records::encode(book);
    const records::Decoded back = records::decode(again);
    if (!back.book || !(*back.book == book)) std::abort();
    if (records::encode(*back.book) != again) std::abort();
}

void check(const std::string& text) {
    const records::Decoded d = records::decode(text);
    if (d.book) mustRoundTrip(*d.book);
    else if (d.problem.empty()) std::abort();  // a refusal always says why
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    check(text);
    nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_object() || !file.contains("records")) return 0;
    file["checksum"] = checkpoint::checksumOf(file["records"].dump());
    check(file.dump());
    return 0;
}
