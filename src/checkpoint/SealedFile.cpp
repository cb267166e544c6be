/*
 * Wraps a JSON payload in an envelope and unwraps it only when every part of that envelope fits
 * the same Kind. Both directions take the checksum over payload.dump(), not over the file's own
 * bytes, so spacing in the file does not matter but a changed value does. Size, shape, version and
 * checksum are tested in that order, and the first test that fails gives the reason.
 */
#include "checkpoint/SealedFile.h"

#include "checkpoint/CheckpointFile.h"

namespace sealed {

using nlohmann::json;

std::string seal(const Kind& kind, const json& payload) {
    json file;
    file["format"] = kind.format;
    file["version"] = kind.version;
    file["checksum"] = checkpoint::checksumOf(payload.dump());
    file[kind.key] = payload;
    return file.dump();
}

Opened open(const Kind& kind, const std::string& text) {
    Opened out;
    // Clears the payload as it sets the problem, so a caller never gets both.
    auto refuse = [&](std::string why) {
        out.payload.reset();
        out.problem = std::move(why);
        return out;
    };
    if (text.size() > kind.maxBytes) return refuse(std::string("larger than any ") + kind.noun);
    try {
        const json file = json::parse(text, nullptr, false);
        if (file.is_discarded()) return refuse("not JSON (cut short?)");
        if (!file.is_object() || file.value("format", json()) != kind.format)
            return refuse(std::string("not a ") + kind.noun);
        // A missing version becomes null, fails the integer test and appears as null in the
        // refusal.
        const json version = file.value("version", json());
        if (!version.is_number_integer() || version != kind.version)
            return refuse("of another version (" + version.dump() + ", this game reads " +
                          std::to_string(kind.version) + ")");
        auto checksum = file.find("checksum");
        auto payload = file.find(kind.key);
        if (checksum == file.end() || payload == file.end())
            return refuse(std::string("missing its checksum or its ") + kind.key);
        if (!checksum->is_string() || checksum->get<std::string>() != checkpoint::checksumOf(payload->dump()))
            return refuse("wrong checksum");
        out.payload = *payload;
    } catch (const json::exception& e) {
        // Every value is type-checked before it is read; this only keeps a slip from escaping.
        return refuse(e.what());
    }
    return out;
}

}  // namespace sealed
