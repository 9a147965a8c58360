// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace korvane {

// Texts are kept as UTF-8 bytes and their limits are byte counts.

// The longest start of `text` of at most `maxBytes` bytes that does not end
// inside a character: a cut name must come back whole, never as a broken
// character.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing beyond U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace korvane
