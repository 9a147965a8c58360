// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "core/platform/text.h"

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
  std::span<std::uint8_t> field = image.subspan(offset, width);
  if (!text.empty()) std::memcpy(field.data(), text.data(), text.size());
  std::memset(field.data() + text.size(), 0, width - text.size());
}

// The characters up to the first NUL, and never more than width - 1 of them,
// whatever the file holds; the view points into the image.
inline std::string_view TextAt(std::span<const std::uint8_t> image, std::size_t offset,
                               std::size_t width) {
  const auto* field = reinterpret_cast<const char*>(image.subspan(offset, width).data());
  const void* nul = std::memchr(field, 0, width - 1);
  return {field, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : width - 1};
}

inline std::string GetText(std::span<const std::uint8_t> image, std::size_t offset,
                           std::size_t width) {
  return std::string(TextAt(image, offset, width));
}

}  // namespace korvane
