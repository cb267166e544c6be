/*
 * Turns UTF-8 into code points, finds those the font has no glyph for, and prints code points as
 * text. missingGlyphs works on the output of decodeUtf8, so malformed bytes reach it as kInvalid
 * and are reported like a character the font lacks; describe can then format its result. Nothing
 * is kept between calls: the font is opened and closed each time.
 */
#include "platform/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "platform/Graphics.h"

namespace fonts {

std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) cp = b;
        else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07;
        } else {
            out.push_back(kInvalid);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + static_cast<size_t>(k) >= s.size()) {
                ok = false;
                break;
            }
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kLeast[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) ok = false;
        if (!ok) {
            out.push_back(kInvalid);
            // Only one byte is skipped, so a good character after a broken sequence survives: E2
            // 82 41 gives kInvalid for E2, kInvalid for the stray 82, then A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::u32string missingGlyphs(const std::string& utf8, bool bold) {
    const std::u32string text = decodeUtf8(utf8);
    std::u32string missing;
    auto note = [&missing](char32_t c) {
        if (std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
    };
    // SDL_ttf is shut down at the end only if this call started it; otherwise fonts the caller
    // holds open would lose their library.
    const bool ttfWasUp = TTF_WasInit() > 0;
    if (!ttfWasUp && TTF_Init() != 0) {
        for (char32_t c : text) note(c);
        return missing;
    }
    const std::string path = bold ? Assets::boldFontPath() : Assets::fontPath();
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), 16);
    for (char32_t c : text) {
        if (c == U'\n' || c == U'\r' || c == U'\t') continue;
        // The null test comes first because the glyph query needs an open font.
        if (!font || c == kInvalid || !TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) note(c);
    }
    if (font) TTF_CloseFont(font);
    if (!ttfWasUp) TTF_Quit();
    return missing;
}

std::string describe(const std::u32string& codePoints) {
    std::string out;
    for (char32_t c : codePoints) {
        // The longest output, a space, "U+" and eight hex digits, takes 12 bytes with its
        // terminator.
        char buf[16];
        std::snprintf(buf, sizeof buf, "%sU+%04X", out.empty() ? "" : " ", static_cast<unsigned>(c));
        out += buf;
    }
    return out;
}

}  // namespace fonts
