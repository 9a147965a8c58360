// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/text.h"

namespace korvane {

namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

// Cuts at maxBytes, then steps back to the start of a character that the cut would split. With
// "aé" (bytes 61 C3 A9) and maxBytes 2, text[2] is a continuation byte, so end drops to 1 and "a"
// remains.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // A character has at most three continuation bytes; stepping back further
  // would only eat bytes that are no UTF-8 anyway.
  std::size_t end = maxBytes;
  for (int step = 0; step < 3 && end > 0 && IsContinuation(static_cast<unsigned char>(text[end]));
       ++step) {
    --end;
  }
  // Still on a continuation byte after the steps back, the text is not UTF-8 here, so the plain
  // byte cut stands.
  if (IsContinuation(static_cast<unsigned char>(text[end]))) end = maxBytes;
  return text.substr(0, end);
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1F;
      smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0F;
      smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07;
      smallest = 0x10000;
    } else {
      return false;
    }
    // i is below the size here, so the subtraction cannot wrap, and the check keeps text[i + k] in
    // bounds.
    if (text.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      if (!IsContinuation(byte)) return false;
      code = (code << 6) | (byte & 0x3F);
    }
    // smallest rejects overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and values past
    // 0x10FFFF are no characters either.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace korvane
