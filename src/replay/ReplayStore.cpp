/*
 * Keeps the replays as plain files with no index beside them: a file's name carries its order and
 * its star, so list() needs to open none of them. save() encodes a battle, finds a free name,
 * writes it and prunes, while read() decodes a file and reports a status with the reason for a
 * refusal. Starring and moving aside are renames, and the next list() sees their result. Each call
 * works from the folder as it stands, so nothing has to be refreshed between calls.
 */
#include "replay/ReplayStore.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/Files.h"
#include "replay/ReplayCodec.h"

namespace replay::store {

namespace {
// Sits before the extension, so a starred file still passes list()'s test for kExtension.
constexpr const char* kStarMark = ".star";

// The length is compared first, or the subtraction would wrap for a short name.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// "NAME.orvr" or "NAME.star.orvr".
std::string stem(const std::string& name) {
    // The name must end in kExtension, which the callers have checked. Both
    // "20270102-183005-00.orvr" and its ".star.orvr" form come out as "20270102-183005-00", so a
    // star does not change a replay's place in the order.
    std::string s = name.substr(0, name.size() - std::string(kExtension).size());
    if (endsWith(s, kStarMark)) s.resize(s.size() - std::string(kStarMark).size());
    return s;
}

// Learns the size by reading the whole file, so prune() reads each replay it keeps.
size_t sizeOf(const std::string& path) {
    const files::BytesResult r = files::readFileBytes(path, kMaxBytes);
    return r.data.size();
}
}  // namespace

std::string folder() {
    const std::string data = files::persistentDataPath();
    return data.empty() ? std::string() : files::join(data, kFolderName);
}

std::vector<Entry> list() {
    std::vector<Entry> out;
    const std::string dir = folder();
    if (dir.empty()) return out;
    for (const std::string& name : files::listFiles(dir)) {
        // Also leaves out files set aside, whose names end in ".bad".
        if (!endsWith(name, kExtension)) continue;
        out.push_back({files::join(dir, name), name, endsWith(name, std::string(kStarMark) + kExtension)});
    }
    // Names start with the time of the battle and a running number: newest last by name.
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return stem(a.name) > stem(b.name); });
    return out;
}

std::string save(const ReplayData& data, std::string* problem) {
    const std::string dir = folder();
    if (dir.empty() || !files::makeFolder(dir)) {
        if (problem) *problem = "no Replays folder";
        return {};
    }
    const std::string bytes = encode(data);
    if (bytes.size() > kMaxBytes) {
        if (problem) *problem = "the battle is too long to keep";
        return {};
    }
    // "20270102-183005-00.orvr": the battle's start (UTC) and a number for battles of one second.
    char when[32] = "00000000-000000";
    // A battle without a start time keeps the zeros, which sort as the oldest and so are pruned
    // first.
    if (data.startedAt > 0) {
        const time_t t = static_cast<time_t>(data.startedAt);
        std::tm tm{};
        gmtime_r(&t, &tm);
        std::strftime(when, sizeof when, "%Y%m%d-%H%M%S", &tm);
    }
    std::string path;
    for (int n = 0; n < 100; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "%s-%02d", when, n);
        const std::string plain = files::join(dir, std::string(name) + kExtension);
        const std::string starred = files::join(dir, std::string(name) + kStarMark + kExtension);
        // Both forms are checked: a starred replay may hold this number already, and taking its
        // star off later would rename it onto the new file.
        if (!files::exists(plain) && !files::exists(starred)) {
            path = plain;
            break;
        }
    }
    // The path is still empty when all hundred numbers of that second are taken.
    if (path.empty() || !files::writeBytes(path, bytes, problem)) return {};
    prune();
    return path;
}

ReadResult read(const std::string& path) {
    ReadResult r;
    const files::BytesResult raw = files::readFileBytes(path, kMaxBytes);
    // The result starts out as Missing, so a file that is not there is told apart from one that is
    // refused.
    if (raw.status == files::ReadStatus::Missing) return r;
    if (raw.status != files::ReadStatus::Read) {
        r.status = Status::Refused;
        r.problem = raw.problem;
        return r;
    }
    Decoded d = decode(raw.data);
    if (!d.data) {
        r.status = Status::Refused;
        r.problem = d.problem;
        return r;
    }
    r.status = Status::Loaded;
    r.data = std::move(*d.data);
    return r;
}

std::string setStarred(const std::string& path, bool starred) {
    const auto slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (!endsWith(name, kExtension) || !files::exists(path)) return {};
    const bool now = endsWith(name, std::string(kStarMark) + kExtension);
    // Already as asked: no rename, and no count against the limit.
    if (now == starred) return path;
    if (starred) {
        int count = 0;
        for (const Entry& e : list()) count += e.starred;
        // Counted before the rename, so 29 stars allow one more and 30 refuse it.
        if (count >= kMaxStarred) return {};
    }
    // Built from the bare stem, so a mark is never doubled: "X.orvr" becomes "X.star.orvr" and
    // back.
    const std::string target = files::join(dir, stem(name) + (starred ? kStarMark : "") + kExtension);
    return files::renameFile(path, target) ? target : std::string();
}

void prune() {
    int kept = 0;
    size_t total = 0;
    // Newest first, so the first kKeep unstarred entries met below are the ones to keep.
    std::vector<Entry> entries = list();
    std::vector<Entry> unstarredKept;
    for (const Entry& e : entries) {
        if (e.starred) {
            // Starred files count towards the bound but are not removed for it; the unstarred ones
            // make the room.
            total += sizeOf(e.path);
            continue;
        }
        if (kept >= kKeep) {
            files::removeFile(e.path);
            continue;
        }
        ++kept;
        unstarredKept.push_back(e);
    }
    for (const Entry& e : unstarredKept) total += sizeOf(e.path);
    // The oldest unstarred go first while the folder is past its bound.
    for (auto it = unstarredKept.rbegin(); it != unstarredKept.rend() && total > kMaxTotalBytes; ++it) {
        // The size is read again here, and the min keeps the unsigned total from wrapping if it
        // has grown since.
        total -= std::min(total, sizeOf(it->path));
        files::removeFile(it->path);
    }
}

bool moveAside(const std::string& path) { return files::renameFile(path, path + ".bad"); }

}  // namespace replay::store
