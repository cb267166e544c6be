#pragma once
// Checks of the lab's command-line values. Every value is read whole or refused with a short
// message that says what was wanted; nothing is wrapped, clamped or cast out of its range.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

namespace lab::args {

// A decimal whole number, optionally negative, from lo to hi.
bool readWhole(const std::string& s, long long lo, long long hi, long long& out);
// A decimal number (no nan, no infinity) from lo to hi; above lo only when aboveLo.
bool readReal(const std::string& s, double lo, double hi, bool aboveLo, double& out);

// A value as a message shows it: in quotes, long ones by their start only.
std::string inQuotes(const std::string& s);

CLI::Validator whole(long long lo, long long hi);
CLI::Validator real(double lo, double hi, bool aboveLo);
CLI::Validator seed();  // 0 to 2^64 - 1
CLI::Validator notEmpty(const std::string& what);

}  // namespace lab::args
