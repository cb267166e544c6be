// libFuzzer target: the daily results reader on random bytes and on mutations of real files
// (fuzz/corpus/daily), read as they are and signed again with the right checksum, so that
// mutations reach the range checks behind it. What it loads must write back byte for byte, and
// counting one more battle into it must keep it a file the reader takes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "checkpoint/CheckpointFile.h"
#include "daily/DailyFile.h"

namespace {

void mustRoundTrip(const daily::Book& book) {
    const std::string again = daily::encode(book);
    const daily::Decoded back = daily::decode(again);
    if (!back.book || !(*back.book == book)) std::abort();
    if (daily::encode(*back.book) != again) std::abort();
}

void check(const std::string& text) {
    const daily::Decoded d = daily::decode(text);
    if (!d.book) {
        if (d.problem.empty()) std::abort();  // a refusal always says why
        return;
    }
    mustRoundTrip(*d.book);
    daily::Book more = *d.book;
    daily::apply(more, "2027-01-02", {true, 16, 16, 400000, 7});
    mustRoundTrip(more);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    check(text);
    nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_object() || !file.contains("days")) return 0;
    file["checksum"] = checkpoint::checksumOf(file["days"].dump());
    check(file.dump());
    return 0;
}
