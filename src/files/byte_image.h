#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace korvane {

// Little-endian fields of the fixed-size file images, byte by byte so the
// files read the same on every host.

inline void PutInt32(std::span<std::uint8_t> image, std::size_t offset, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) {
    image[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
  }
}

inline std::int32_t GetInt32(std::span<const std::uint8_t> image, std::size_t offset) {
  std::uint32_t u = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    u |= static_cast<std::uint32_t>(image[offset + i]) << (8 * i);
  }
  return static_cast<std::int32_t>(u);
}

inline std::uint32_t GetUint32(std::span<const std::uint8_t> image, std::size_t offset) {
  return static_cast<std::uint32_t>(GetInt32(image, offset));
}

// A text field of `width` bytes: at most width - 1 bytes, cut at a
// character, then NUL padding, so a reader always finds a terminator inside
// the field.
inline void PutText(std::span<std::uint8_t> image, std::size_t offset, std::size_t width,
                    std::string_view text) {
  text = Utf8Prefix(text, width - 1);
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < width; ++i) {
    image[offset + i] = i < n ? static_cast<std::uint8_t>(text[i]) : 0;
  }
}

// The characters up to the first NUL, and never more than width - 1 of them,
// whatever the file holds.
inline std::string GetText(std::span<const std::uint8_t> image, std::size_t offset,
                           std::size_t width) {
  std::string text;
  for (std::size_t i = 0; i + 1 < width && image[offset + i] != 0; ++i) {
    text.push_back(static_cast<char>(image[offset + i]));
  }
  return text;
}

}  // namespace korvane
