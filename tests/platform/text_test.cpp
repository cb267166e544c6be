// The engine's glyph check: which characters the one font lacks, and text that is not UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "platform/Text.h"

namespace {

// Runs each text through the decoder and the glyph check. Missing characters come in order of
// first appearance without repeats, so Ж中あ中 reports 中あ.
TEST(TextTest, TheGlyphCheckNamesWhatTheFontLacksAndMalformedText) {
    struct Case {
        const char* name;
        std::string text;
        // Each bad byte decodes to its own kInvalid: the two-byte overlong slash gives two code
        // points but only one missing entry.
        std::u32string codePoints, missing;
    };
    const Case cases[] = {
        {"Latin, Spanish, Cyrillic", "aé¡ñЖС", U"aé¡ñЖС", U""},
        {"line breaks are layout", "a\r\nb", U"a\r\nb", U""},
        {"Chinese and Japanese", "Ж中あ中", U"Ж中あ中", U"中あ"},
        {"a cut sequence", "a\xD0", {U'a', fonts::kInvalid}, {fonts::kInvalid}},
        {"an overlong slash", "\xC0\xAF", {fonts::kInvalid, fonts::kInvalid}, {fonts::kInvalid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fonts::decodeUtf8(c.text), c.codePoints);
        EXPECT_EQ(fonts::missingGlyphs(c.text), c.missing);
    }
    EXPECT_EQ(fonts::describe(U"Сあ"), "U+0421 U+3042");
}

}  // namespace
