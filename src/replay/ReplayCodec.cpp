/*
 * Turns a battle's replay into one string of bytes and back again. encode runs through the header,
 * inputs, events and digests with a Writer and closes with a checksum; decode checks size, magic
 * and checksum first, then reads the same fields in the same order with a Reader. Both sides carry
 * the last place of each finger from input to input and store frames as steps from the entry
 * before, so the lists can only be read from front to back. A change to the order or width of a
 * field on one side must be made on the other too.
 */
#include "replay/ReplayCodec.h"

#include <array>
#include <cmath>
#include <cstring>
#include <map>

#include "checkpoint/CheckpointFile.h"

namespace replay {

namespace {

constexpr char kMagic[4] = {'O', 'R', 'V', 'R'};
// Limits that decode enforces: at most 10 touches and 4 * 10 = 40 presses in one input, 6 keys, 64
// bytes for a button's name and 32 for the game version.
constexpr size_t kMaxFingers = 10;
constexpr size_t kMaxKeys = 6;
constexpr size_t kMaxName = 64;
constexpr size_t kMaxVersion = 32;
// Touch flags: the phase in the low three bits, then how the numbers are held.
constexpr uint8_t kOnGrid = 1 << 3;        // position on the quarter-pixel grid, as a step from the last
constexpr uint8_t kDerivedDelta = 1 << 4;  // delta is the step from the finger's last position
// Frame flags.
constexpr uint8_t kFocusLost = 1 << 0;
constexpr uint8_t kHasKeys = 1 << 1;
constexpr uint8_t kDerivedPresses = 1 << 2;  // presses are the touches that began or ended
constexpr float kGrid = 4.0f;
// In quarter pixels, so 262144 pixels either way. A float holds whole numbers exactly up to 2^24,
// so positions below this limit and the steps between them lose nothing.
constexpr float kGridLimit = 1 << 20;

// Appends to out with no padding or field marks; the reader has to know which call comes next.
// Fixed-width numbers go lowest byte first whatever the machine's own order.
class Writer {
public:
    std::string out;
    void byte(uint8_t b) { out.push_back(static_cast<char>(b)); }
    // Seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
    // 0x02. Values below 128 take one byte, a full 64-bit value ten.
    void varint(uint64_t v) {
        while (v >= 0x80) {
            byte(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        byte(static_cast<uint8_t>(v));
    }
    // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
    // become 0, 1, 2, 3.
    void signedVarint(int64_t v) { varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    void u64(uint64_t v) {
        for (int i = 0; i < 8; ++i) byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    // Copies the bits of the float, so the value comes back exactly rather than rounded.
    void f32(float f) {
        uint32_t bits = 0;
        std::memcpy(&bits, &f, 4);
        u32(bits);
    }
    void text(const std::string& s) {
        varint(s.size());
        out += s;
    }
};

// Reads what Writer wrote, up to end. Failure is sticky: problem keeps the first reason, and reads
// go on returning filler values, so callers must look at ok() before they trust a value or loop on
// a count. It holds a reference, so the string must outlive the reader.
class Reader {
public:
    explicit Reader(const std::string& s, size_t end) : _s(s), _end(end) {}
    std::string problem;
    bool ok() const { return problem.empty(); }
    bool atEnd() const { return _at == _end; }
    size_t left() const { return _end - _at; }
    void fail(const std::string& why) {
        if (problem.empty()) problem = why;
    }
    uint8_t byte() {
        if (_at >= _end) {
            fail("it is cut short");
            return 0;
        }
        return static_cast<uint8_t>(_s[_at++]);
    }
    // At most ten bytes, with shifts 0 to 63. When the bytes run out, byte() gives 0, which ends
    // the number early with problem set, so the partial value returned then means nothing.
    uint64_t varint() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64 && ok(); shift += 7) {
            const uint8_t b = byte();
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        fail("a number is too long");
        return 0;
    }
    // Undoes the folding: z = 3 gives 1 xor all ones, which is -2.
    int64_t signedVarint() {
        const uint64_t z = varint();
        return static_cast<int64_t>((z >> 1) ^ (~(z & 1) + 1));
    }
    // A whole number in [low, high].
    int64_t ranged(int64_t low, int64_t high, const char* what) {
        // The upper bound is compared unsigned and first, so a huge value is caught before the
        // cast could make it negative. This needs high to be zero or more; a failure returns low,
        // which is a valid value for the field.
        const uint64_t v = varint();
        if (!ok()) return low;
        if (v > static_cast<uint64_t>(high) || static_cast<int64_t>(v) < low) {
            fail(std::string(what) + " is out of range");
            return low;
        }
        return static_cast<int64_t>(v);
    }
    uint32_t u32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(byte()) << (8 * i);
        return v;
    }
    uint64_t u64() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(byte()) << (8 * i);
        return v;
    }
    // Infinities and NaN are refused here, so no touch position or delta in an accepted replay can
    // hold one.
    float f32(const char* what) {
        const uint32_t bits = u32();
        float f = 0.0f;
        std::memcpy(&f, &bits, 4);
        if (!std::isfinite(f)) fail(std::string(what) + " is not a number");
        return f;
    }
    std::string text(size_t maxSize, const char* what) {
        const uint64_t n = varint();
        if (!ok()) return {};
        // The length is checked against the bytes left as well as the field's own limit, before
        // anything is copied.
        if (n > maxSize || n > left()) {
            fail(std::string(what) + " is too long");
            return {};
        }
        std::string s = _s.substr(_at, n);
        _at += n;
        return s;
    }

private:
    const std::string& _s;
    size_t _end;
    size_t _at = 0;
};

// True when both coordinates are whole quarters within the limit: 10.25 * 4 = 41 passes, 10.3 does
// not. NaN fails the comparisons and so counts as off the grid.
bool onGrid(Vec2 p) {
    const float x = p.x * kGrid, y = p.y * kGrid;
    return std::fabs(x) < kGridLimit && std::fabs(y) < kGridLimit && std::nearbyint(x) == x && std::nearbyint(y) == y;
}

// The last position of each finger, for positions held as steps and derived deltas.
using Positions = std::map<long, Vec2>;

// Writes flags, finger, position and, where it can't be worked out, the delta. On the grid a move
// from (100, 50) to (100.5, 49.75) is the steps 2 and -1, two bytes in all. A finger not seen
// before steps from (0, 0).
void writeTouch(Writer& w, const Touch& t, Positions& last) {
    const auto it = last.find(t.fingerId);
    const Vec2 before = it != last.end() ? it->second : Vec2{};
    // readTouch repeats this same subtraction on the same floats. The delta is left out only when
    // it equals this result; otherwise it is written in full.
    const Vec2 derived = t.phase == TouchPhase::Began || it == last.end() ? Vec2{} : t.position - before;
    uint8_t flags = static_cast<uint8_t>(t.phase);
    const bool grid = onGrid(t.position) && onGrid(before);
    if (grid) flags |= kOnGrid;
    if (t.deltaPosition == derived) flags |= kDerivedDelta;
    w.byte(flags);
    w.signedVarint(t.fingerId);
    if (grid) {
        w.signedVarint(static_cast<int64_t>(std::nearbyint((t.position.x - before.x) * kGrid)));
        w.signedVarint(static_cast<int64_t>(std::nearbyint((t.position.y - before.y) * kGrid)));
    } else {
        w.f32(t.position.x);
        w.f32(t.position.y);
    }
    if (!(flags & kDerivedDelta)) {
        w.f32(t.deltaPosition.x);
        w.f32(t.deltaPosition.y);
    }
    // Updated for each phase, even when the finger lifts, so a later touch with the same id steps
    // from where the earlier one ended.
    last[t.fingerId] = t.position;
}

// The mirror of writeTouch. It must look up and update last in the same way, or each later step of
// that finger would land in the wrong place.
Touch readTouch(Reader& r, Positions& last) {
    Touch t;
    const uint8_t flags = r.byte();
    const int phase = flags & 7;
    // Unknown flag bits are refused along with unknown phases, before the phase is cast to its
    // enum.
    if (phase > static_cast<int>(TouchPhase::Canceled) || (flags & ~(7 | kOnGrid | kDerivedDelta))) {
        r.fail("a touch is malformed");
        return t;
    }
    t.phase = static_cast<TouchPhase>(phase);
    const int64_t id = r.signedVarint();
    t.fingerId = static_cast<long>(id);
    const auto it = last.find(t.fingerId);
    const Vec2 before = it != last.end() ? it->second : Vec2{};
    if (flags & kOnGrid) {
        const int64_t dx = r.signedVarint(), dy = r.signedVarint();
        // Two positions on the grid each lie within kGridLimit of zero, so no step between them
        // can be longer than twice that.
        if (std::llabs(dx) > 2 * kGridLimit || std::llabs(dy) > 2 * kGridLimit) r.fail("a touch is out of range");
        t.position = {before.x + static_cast<float>(dx) / kGrid, before.y + static_cast<float>(dy) / kGrid};
    } else {
        t.position.x = r.f32("a touch");
        t.position.y = r.f32("a touch");
    }
    if (flags & kDerivedDelta) {
        t.deltaPosition = t.phase == TouchPhase::Began || it == last.end() ? Vec2{} : t.position - before;
    } else {
        t.deltaPosition.x = r.f32("a touch");
        t.deltaPosition.y = r.f32("a touch");
    }
    last[t.fingerId] = t.position;
    return t;
}

// Keeps the order of the touches. Canceled touches are not presses here, so a frame whose presses
// hold one is written with its list in full.
std::vector<Touch> derivedPresses(const std::vector<Touch>& touches) {
    std::vector<Touch> presses;
    for (const Touch& t : touches)
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended) presses.push_back(t);
    return presses;
}

// Wraps both lists in otherwise equal input frames to borrow InputFrame's own comparison.
bool sameTouches(const std::vector<Touch>& a, const std::vector<Touch>& b) {
    InputFrame x, y;
    x.touches = a;
    y.touches = b;
    return x == y;
}

}  // namespace

// The common reflected CRC-32, one byte at a time. The table holds the result of eight single-bit
// steps for each byte value and is built once, on the first call.
uint32_t crc32(const std::string& bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Expects inputs, events and digests in rising order of frame: the steps are cast to unsigned, so
// a frame before its predecessor would become a huge number. Input frames 3, 10 and 25 are stored
// as 3, 7 and 15.
std::string encode(const ReplayData& d) {
    Writer w;
    w.out.append(kMagic, 4);
    w.varint(kFormatVersion);
    w.text(d.gameVersion);
    w.varint(static_cast<uint64_t>(d.location));
    w.varint(static_cast<uint64_t>(d.subLocation));
    w.varint(static_cast<uint64_t>(d.difficulty));
    w.varint((d.endless ? 1 : 0) | (d.megaHintShown ? 2 : 0));  // flags of the battle
    w.u64(d.randomState);
    w.signedVarint(d.startedAt);
    w.text(d.daily);
    w.text(d.checkpoint);
    w.varint(static_cast<uint64_t>(d.frames));
    w.varint(static_cast<uint64_t>(d.outcome));
    w.varint(static_cast<uint64_t>(d.waveReached));
    w.varint(static_cast<uint64_t>(d.wavesInBattle));
    w.varint(static_cast<uint64_t>(d.fireLives));
    w.varint(static_cast<uint64_t>(d.timePlayedMs));

    w.varint(d.inputs.size());
    int frame = 0;
    Positions last;
    for (const FrameInput& f : d.inputs) {
        w.varint(static_cast<uint64_t>(f.frame - frame));
        frame = f.frame;
        const InputFrame& in = f.input;
        uint8_t flags = 0;
        if (in.focusLost) flags |= kFocusLost;
        if (!in.keys.empty()) flags |= kHasKeys;
        // Two empty lists match as well, so a frame without touches sets the flag and spends no
        // byte on a count of presses.
        if (sameTouches(in.presses, derivedPresses(in.touches))) flags |= kDerivedPresses;
        w.byte(flags);
        if (flags & kHasKeys) {
            w.varint(in.keys.size());
            for (Key k : in.keys) w.byte(static_cast<uint8_t>(k));
        }
        // The number of touches comes before the presses, though the touches themselves follow
        // them; decode reads in this order.
        w.varint(in.touches.size());
        // Presses are copies of touches at their moment: written first, so the touches' steps
        // run from the last place the finger was seen.
        Positions forPresses = last;
        if (!(flags & kDerivedPresses)) {
            w.varint(in.presses.size());
            for (const Touch& t : in.presses) writeTouch(w, t, forPresses);
        }
        for (const Touch& t : in.touches) writeTouch(w, t, last);
    }

    w.varint(d.events.size());
    frame = 0;
    for (const Event& e : d.events) {
        w.varint(static_cast<uint64_t>(e.frame - frame));
        frame = e.frame;
        w.byte(static_cast<uint8_t>(e.kind));
        // What follows the kind depends on it, and pausing and resuming carry nothing. A new kind
        // needs its case here and in decode, and a higher kEventKinds.
        switch (e.kind) {
        case EventKind::Press: w.text(e.name); break;
        case EventKind::RandomState: w.u64(static_cast<uint64_t>(e.value)); break;
        case EventKind::ExtraEnergy:
        case EventKind::Speed: w.varint(static_cast<uint64_t>(e.value)); break;
        case EventKind::Pause:
        case EventKind::Resume: break;
        }
    }

    w.varint(d.digests.size());
    frame = 0;
    for (const Digest& g : d.digests) {
        w.varint(static_cast<uint64_t>(g.frame - frame));
        frame = g.frame;
        w.u32(g.hash);
        w.signedVarint(g.energy);
        w.varint(static_cast<uint64_t>(g.wave));
    }
    // The checksum is taken before its own four bytes are added, so it covers all that precedes
    // it, magic included.
    w.u32(crc32(w.out));
    return w.out;
}

// Either data is set or problem and refusal say why not. Nothing half read gets out: d is moved
// into the result only after the last check.
Decoded decode(const std::string& bytes) {
    Decoded out;
    auto refuse = [&](std::string why, Refusal kind = Refusal::Damaged) {
        out.data.reset();
        out.problem = std::move(why);
        out.refusal = kind;
        return out;
    };
    if (bytes.size() > kMaxBytes)
        return refuse("it is larger than any battle makes (" + std::to_string(bytes.size()) + " bytes)",
                      Refusal::TooLarge);
    // Eight bytes are the magic and the checksum. The size test comes first so that memcmp has its
    // four bytes and body cannot go below zero.
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kMagic, 4) != 0)
        return refuse("it is not a replay file", Refusal::NotAReplay);
    const size_t body = bytes.size() - 4;
    Reader tail(bytes, bytes.size());
    {
        Reader crc(bytes, bytes.size());
        for (size_t i = 0; i < body; ++i) crc.byte();
        if (crc.u32() != crc32(bytes.substr(0, body))) {
            // A version we cannot read says so before its checksum does.
            Reader v(bytes, body);
            // This reader stops at body, so a missing version number is not read out of the
            // checksum's bytes.
            for (int i = 0; i < 4; ++i) v.byte();
            const uint64_t version = v.varint();
            if (v.ok() && version != static_cast<uint64_t>(kFormatVersion))
                return refuse("it is of another format version (" + std::to_string(version) + ")",
                              Refusal::OtherVersion);
            return refuse("it is damaged: its checksum does not match (cut or edited)");
        }
    }
    // Bounded by body as well, which lets atEnd() at the bottom mean that the fields used up all
    // the bytes before the checksum.
    Reader r(bytes, body);
    for (int i = 0; i < 4; ++i) r.byte();
    const uint64_t version = r.varint();
    if (version != static_cast<uint64_t>(kFormatVersion))
        return refuse("it is of another format version (" + std::to_string(version) + ")", Refusal::OtherVersion);

    ReplayData d;
    d.gameVersion = r.text(kMaxVersion, "the game version");
    d.location = static_cast<int>(r.ranged(0, 0, "the location"));
    d.subLocation = static_cast<int>(r.ranged(0, 2, "the village"));
    d.difficulty = static_cast<Difficulty>(r.ranged(0, 1, "the difficulty"));
    const int64_t flags = r.ranged(0, 3, "the battle's flags");
    d.endless = flags & 1;
    d.megaHintShown = flags & 2;
    d.randomState = r.u64();
    d.startedAt = r.signedVarint();
    d.daily = r.text(10, "the date");
    d.checkpoint = r.text(checkpoint::kMaxBytes, "the checkpoint");
    // Fits an int; the time played is allowed 1000 ms for each frame, up to 10^11, which needs 64
    // bits.
    constexpr int64_t kMaxFrames = 100'000'000;
    d.frames = static_cast<int>(r.ranged(0, kMaxFrames, "the length"));
    d.outcome = static_cast<Outcome>(r.ranged(0, 2, "the outcome"));
    d.waveReached = static_cast<int>(r.ranged(0, 1000, "the wave"));
    d.wavesInBattle = static_cast<int>(r.ranged(0, 1000, "the waves"));
    d.fireLives = static_cast<int>(r.ranged(0, 1000, "the fire tiles' lives"));
    d.timePlayedMs = r.ranged(0, kMaxFrames * 1000, "the time played");
    // The header has to hold before going on: the checkpoint is decoded from it, and d.frames
    // bounds each later entry.
    if (!r.ok()) return refuse(r.problem);
    if (!d.daily.empty() && d.daily.size() != 10) return refuse("the date is malformed");
    if (!d.checkpoint.empty()) {
        const checkpoint::Decoded cp = checkpoint::decode(d.checkpoint);
        if (!cp.data) return refuse("its checkpoint is refused: " + cp.problem);
        // A checkpoint can be sound in itself and still not belong to this header, so the village
        // and difficulty must agree.
        if (cp.data->subLocation != d.subLocation || cp.data->difficulty != d.difficulty)
            return refuse("its checkpoint is of another battle");
    }

    // Every entry takes a byte at least: a count past the bytes left is a lie.
    auto count = [&](const char* what) -> size_t {
        const uint64_t n = r.varint();
        if (r.ok() && n > r.left()) r.fail(std::string("the number of ") + what + " is larger than the file");
        // Zero after a failure, so the loop over the entries does not start.
        return r.ok() ? static_cast<size_t>(n) : 0;
    };
    auto nextFrame = [&](int& frame, const char* what) {
        const uint64_t step = r.varint();
        // frame never passes d.frames, so the difference is not negative. With 100 frames and
        // frame at 90, a step of 10 is taken and 11 refused: an entry may stand right at the end.
        if (r.ok() && step > static_cast<uint64_t>(d.frames - frame)) r.fail(std::string(what) + " lies past the end");
        frame += r.ok() ? static_cast<int>(step) : 0;
        return frame;
    };

    const size_t inputs = count("inputs");
    int frame = 0;
    Positions last;
    for (size_t i = 0; i < inputs && r.ok(); ++i) {
        FrameInput f;
        const int before = frame;
        f.frame = nextFrame(frame, "an input");
        // One input describes a whole frame, so a step of 0 is allowed only for the first. Events
        // and digests may share a frame.
        if (i > 0 && f.frame == before) r.fail("two inputs for one frame");
        const uint8_t flags = r.byte();
        if (flags & ~(kFocusLost | kHasKeys | kDerivedPresses)) r.fail("an input is malformed");
        f.input.focusLost = flags & kFocusLost;
        if (flags & kHasKeys) {
            const uint64_t n = r.varint();
            // encode sets the keys flag only when there are keys, so a count of zero is refused
            // too.
            if (n == 0 || n > kMaxKeys) r.fail("an input has too many keys");
            for (uint64_t k = 0; k < n && r.ok(); ++k) {
                const uint8_t key = r.byte();
                if (key > static_cast<uint8_t>(Key::Digit3)) r.fail("an input has an unknown key");
                f.input.keys.push_back(static_cast<Key>(key));
            }
        }
        const uint64_t touches = r.varint();
        if (touches > kMaxFingers) r.fail("an input has too many fingers");
        // Presses step from the same places as the touches, on a copy, just as encode wrote them;
        // reading them into last would shift the touches that follow.
        Positions forPresses = last;
        if (!(flags & kDerivedPresses) && r.ok()) {
            const uint64_t presses = r.varint();
            if (presses > 4 * kMaxFingers) r.fail("an input has too many presses");
            for (uint64_t k = 0; k < presses && r.ok(); ++k) f.input.presses.push_back(readTouch(r, forPresses));
        }
        for (uint64_t k = 0; k < touches && r.ok(); ++k) f.input.touches.push_back(readTouch(r, last));
        // Has to wait until the touches are read, since the presses are picked out of them.
        if (flags & kDerivedPresses) f.input.presses = derivedPresses(f.input.touches);
        d.inputs.push_back(std::move(f));
    }

    const size_t events = count("events");
    frame = 0;
    for (size_t i = 0; i < events && r.ok(); ++i) {
        Event e;
        e.frame = nextFrame(frame, "an event");
        const uint8_t kind = r.byte();
        if (kind >= kEventKinds) {
            r.fail("an event is of an unknown kind");
            break;
        }
        e.kind = static_cast<EventKind>(kind);
        switch (e.kind) {
        case EventKind::Press: e.name = r.text(kMaxName, "a button's name"); break;
        case EventKind::RandomState: e.value = static_cast<int64_t>(r.u64()); break;
        case EventKind::ExtraEnergy: e.value = r.ranged(0, 10'000'000, "added energy"); break;
        case EventKind::Speed: e.value = r.ranged(1, 8, "a speed"); break;
        case EventKind::Pause:
        case EventKind::Resume: break;
        }
        d.events.push_back(std::move(e));
    }

    const size_t digests = count("digests");
    frame = 0;
    for (size_t i = 0; i < digests && r.ok(); ++i) {
        Digest g;
        g.frame = nextFrame(frame, "a digest");
        g.hash = r.u32();
        g.energy = static_cast<int>(r.signedVarint());
        g.wave = static_cast<int>(r.ranged(0, 1000, "a digest's wave"));
        d.digests.push_back(g);
    }
    // One test answers for all three loops. It precedes the test for leftover bytes, as a failed
    // read can stop anywhere and its own reason says more.
    if (!r.ok()) return refuse(r.problem);
    if (!r.atEnd()) return refuse("it holds bytes after its end");
    out.data = std::move(d);
    return out;
}

}  // namespace replay
