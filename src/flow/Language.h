#pragma once
// The three texts of a getter, chosen by the current language: 0 English, 1 Russian, any other
// value Spanish (a value read from a file is brought into 0..2 first).
#include <string>

#include "battle/GameParams.h"

namespace flow {
inline std::string inLanguage(const char* english, const char* russian, const char* spanish) {
    switch (GameParams::language) {
    case 0: return english;
    case 1: return russian;
    default: return spanish;
    }
}
inline std::string inLanguage(const std::string& english, const std::string& russian, const std::string& spanish) {
    switch (GameParams::language) {
    case 0: return english;
    case 1: return russian;
    default: return spanish;
    }
}
}  // namespace flow
