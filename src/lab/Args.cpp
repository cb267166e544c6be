/*
 * Parses numbers strictly from text and wraps those checks as CLI11 validators. A validator
 * returns an empty string to accept a value and a message to refuse it; the parsed number is
 * dropped, as only the text is being judged. The range text is built once and serves both the
 * message and the validator's description.
 */
#include "lab/Args.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace lab::args {

namespace {

std::string shown(double v) {
    // %g keeps six significant digits: 0.25 stays as it is, while 1000000 is shown as 1e+06.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

std::string inQuotes(const std::string& s) {
    constexpr size_t kMax = 40;  // a message stays one short line
    return "'" + (s.size() > kMax ? s.substr(0, kMax) + "..." : s) + "'";
}

bool readWhole(const std::string& s, long long lo, long long hi, long long& out) {
    if (s.empty() || s.front() == '+') return false;
    long long v = 0;
    // from_chars stops at the first character that doesn't fit, so "12abc" leaves end at the "a"
    // and is refused. A number too big for long long sets ec. On a refusal out keeps its old
    // value.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool readReal(const std::string& s, double lo, double hi, bool aboveLo, double& out) {
    if (s.empty() || s.front() == '+') return false;
    double v = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
    if (v < lo || v > hi || (aboveLo && v <= lo)) return false;
    out = v;
    return true;
}

CLI::Validator whole(long long lo, long long hi) {
    const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
    return CLI::Validator(
        [lo, hi, range](std::string& s) {
            long long v = 0;
            return readWhole(s, lo, hi, v) ? std::string()
                                           : "wants a whole number from " + range + ", got " + inQuotes(s);
        },
        range);
}

CLI::Validator real(double lo, double hi, bool aboveLo) {
    const std::string range = (aboveLo ? "above " : "from ") + shown(lo) + (aboveLo ? " up to " : " to ") + shown(hi);
    return CLI::Validator(
        [lo, hi, aboveLo, range](std::string& s) {
            double v = 0.0;
            return readReal(s, lo, hi, aboveLo, v) ? std::string() : "wants a number " + range + ", got " + inQuotes(s);
        },
        range);
}

// Parses by itself because seeds above the long long maximum would not fit readWhole.
CLI::Validator seed() {
    return CLI::Validator(
        [](std::string& s) {
            uint64_t v = 0;
            const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            const bool ok =
                !s.empty() && s.front() != '-' && s.front() != '+' && ec == std::errc() && end == s.data() + s.size();
            return ok ? std::string() : "wants a whole number from 0 to 18446744073709551615, got " + inQuotes(s);
        },
        "0 to 2^64-1");
}

CLI::Validator notEmpty(const std::string& what) {
    return CLI::Validator(
        [what](std::string& s) { return s.empty() ? "wants " + what + ", got nothing" : std::string(); }, what);
}

}  // namespace lab::args
