#pragma once
// What the game's one font can draw. SDL2_ttf has no font fallback: a character that DejaVu Sans
// lacks shows as an empty box, so every text the game shows is checked against the font.
#include <string>
#include <vector>

namespace fonts {
// A code point that stands for a malformed UTF-8 sequence; no font provides it.
inline constexpr char32_t kInvalid = 0x110000;
// The code points of a UTF-8 text; malformed sequences become kInvalid.
std::u32string decodeUtf8(const std::string& utf8);
// The characters of `utf8` that DejaVu Sans (or DejaVu Sans Bold) cannot draw, in text order,
// each once. Line breaks and tabs are layout, not glyphs, and never count. When the font file
// cannot be opened every character is missing.
std::u32string missingGlyphs(const std::string& utf8, bool bold = false);
// "U+0421 U+1F600": for failure messages.
std::string describe(const std::u32string& codePoints);
}  // namespace fonts
