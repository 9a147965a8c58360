// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

#include "core/files/settings.h"
#include "core/maps/label_layout.h"
#include "qt/render/flood_fill.h"

namespace korvane {

struct Game;

// The 20 player colours as the settings keep them (PlayerColourSet), read
// as the map draws them.
struct PlayerColours {
  PlayerColourSet values;

  static PlayerColours Defaults();
  // White for a player who does not exist.
  QRgb Normal(int player) const;
  QRgb Marked(int player) const;
};

// A colour as the core keeps it, as Qt draws it.
QRgb ToQRgb(std::uint32_t colour);

struct DisplayOptions {
  bool solidBackground = false;
  std::uint32_t backgroundColour = kDefaultBackgroundColour;
  bool smilies = false;
  ScreenLayout layout = ScreenLayout::Large;
  bool largeMetrics = false;
};

inline constexpr QRgb kBorderColour = 0xFF0000FFu;     // (0, 0, 255)
inline constexpr QRgb kHiddenColour = 0xFF404040u;     // (64, 64, 64)
inline constexpr QRgb kLabelTextColour = 0xFF000040u;  // (0, 0, 64)

// The off-screen picture of the map window: composed map, territory colours
// and labels, the player list. Reads the game; changes none of it.
class MapRenderer {
 public:
  MapRenderer();

  DisplayOptions options;
  PlayerColours colours = PlayerColours::Defaults();

  const QImage& image() const { return image_; }
  bool imageStale() const { return stale_; }

  void MarkImageStale() { stale_ = true; }
  // Rebuilds the image from the pictures when stale; returns whether it did.
  bool PaintMap(const Game& game);
  // The rebuild itself: background, mask with AND, picture with XOR, labels.
  void Rebuild(const Game& game);

  void DrawLabel(const Game& game, int territory, std::int32_t armies, std::int32_t owner,
                 bool marked);
  void RedrawAllLabels(const Game& game);
  void RedrawPlayerList(const Game& game);

 private:
  LabelContext Context(const Game& game) const;
  const QImage& Stencil(const QString& text, ScreenLayout layout, bool underline);
  void DrawText(QPoint at, const QString& text, ScreenLayout layout, QRgb colour, bool underline);
  void DrawFace(QPoint at, const QImage& face, bool onLand);
  // Whether (x, y) of the image is sea (or outside the mask).
  bool IsSea(int x, int y) const;
  // Row y of the composed picture, where the mask says sea only (seaOnly)
  // or everywhere.
  void Compose(int y, bool seaOnly);
  // The sea of the image as the composed picture has it.
  void RestoreSea();

  QImage image_;
  // The map's picture and the sea behind it, as decoded: palette pictures
  // stay in 8 bits, and the composed picture is made again from them where
  // it is needed instead of being kept in 32 bits beside the image.
  QImage picture_;
  QImage mask_;  // 0 on land: one bit a pixel, or 8-bit grey for a mask of greys
  QImage background_;
  std::array<std::vector<QRgb>, 2> row_;  // rows of picture_ and background_ in 32 bits
  MapId pictureMap_ = MapId::World;
  ScreenLayout pictureLayout_ = ScreenLayout::Large;
  std::array<QImage, 5> faces_;
  QImage faceMask_;
  QImage ring_;
  FloodFiller filler_;
  QHash<QString, QImage> stencils_;
  bool stale_ = true;
};

// The font of the territory labels, and one label text as DrawLabel lays it
// down: black on white, the text's origin at the stencil's top left. At a
// `scale` above 1 the font's pixel size grows with it, for an image drawn at
// that many device pixels a map pixel.
QFont LabelFont(ScreenLayout layout, bool underline, double scale = 1.0);
QImage LabelStencil(const QString& text, const QFont& font);

// The picture pair of a map and layout, from the embedded resources, in 32
// bits.
QImage LoadMapPicture(MapId map, ScreenLayout layout, bool mask);
// A picture of the embedded resources as its file has it (a palette
// picture stays in 8 bits), read by the built-in PNG reader alone.
QImage ReadPicture(const QString& path);
// Starts reading the background and a map's pictures on a thread of their
// own, at the top of main: the decoding then runs while the application and
// the window are set up, and ReadPicture takes the results. The first
// rebuild drops what it did not take.
void ReadArtAhead(MapId map);
void DropArtReadAhead();

}  // namespace korvane
