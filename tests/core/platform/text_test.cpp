// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/text.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

// Checks cutting text to a number of bytes and recognising well-formed UTF-8. The limit counts
// bytes, not characters, and a character that would cross it is dropped whole. Stray continuation
// bytes belong to no character, so they are cut exactly at the limit.
TEST(Text, CutsNeverEndInsideACharacter) {
  const std::string x18(18, 'x');
  struct Case {
    std::string text;
    std::size_t limit;
    std::string expected;
  };
  const Case cases[] = {
      {"Anna", 19, "Anna"},
      {x18 + "\xC3\xA9", 19, x18},                  // é would be split
      {x18 + "\xC3\xA9", 20, x18 + "\xC3\xA9"},     // fits exactly
      {"x" + x18 + "\xE2\x82\xAC", 20, "x" + x18},  // € after 19 bytes
      {x18 + "\xF0\x9F\x98\x80", 21, x18},          // a four-byte character
      {"ab" + std::string(30, '\x80'), 20, "ab" + std::string(18, '\x80')},  // no UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8Prefix(c.text, c.limit), c.expected) << c.text << " " << c.limit;
  }
}

TEST(Text, WellFormedUtf8) {
  for (const char* good : {"", "plain", "Caf\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}) {
    EXPECT_TRUE(IsValidUtf8(good)) << good;
  }
  // In order: a lead byte alone, a continuation byte alone, an overlong form, a surrogate, a value
  // above U+10FFFF, a byte UTF-8 never uses, and a character cut short.
  for (const char* bad :
       {"\xC3", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "a\xE2\x82"}) {
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
  }
}

}  // namespace
}  // namespace korvane
