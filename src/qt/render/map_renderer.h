// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <optional>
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
  // The board's size on the screen (1, 1.5 or 2 times the map) and the
  // screen's device pixels per logical pixel: the image has their product
  // of device pixels per map pixel.
  double boardFactor = 1.0;
  double deviceRatio = 1.0;
  double Scale() const { return boardFactor * deviceRatio; }
  friend bool operator==(const DisplayOptions&, const DisplayOptions&) = default;
};

// The map's size in map pixels, and in device pixels for the options: the
// window shows the board at a whole number of logical pixels.
QSize MapPixelSize(ScreenLayout layout);
QSize BoardLogicalSize(const DisplayOptions& options);
QSize ImagePixelSize(const DisplayOptions& options);

inline constexpr QRgb kBorderColour = 0xFF0000FFu;     // (0, 0, 255)
inline constexpr QRgb kHiddenColour = 0xFF404040u;     // (64, 64, 64)
inline constexpr QRgb kLabelTextColour = 0xFF000040u;  // (0, 0, 64)

// A picture of few colours as runs of one colour along each row: the map's
// picture takes a small part of its 8-bit size this way.
class PictureRuns {
 public:
  PictureRuns() = default;
  explicit PictureRuns(const QImage& picture);

  QSize size() const { return size_; }
  int width() const { return size_.width(); }
  int height() const { return size_.height(); }
  // Row y in 32 bits, written to `out` (width() of them); returns `out`.
  const QRgb* Row(int y, QRgb* out) const;

 private:
  struct Run {
    QRgb colour;
    int length;
  };
  QSize size_;
  std::vector<std::uint32_t> rowStart_;  // height() + 1: the runs of row y end where y + 1's begin
  std::vector<Run> runs_;
};

// The off-screen picture of the map window: composed map, territory colours
// and labels, the player list. Reads the game; changes none of it.
class MapRenderer {
 public:
  MapRenderer();

  DisplayOptions options;
  PlayerColours colours = PlayerColours::Defaults();

  // In device pixels, its device pixel ratio that of the options.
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
  // What a label shows, kept so that a neighbour's redraw at a resampled
  // scale can put its texts back.
  struct Shown {
    std::int32_t armies = 0;
    std::int32_t owner = 0;
    bool drawn = false;
    QRect box;  // where its texts went on the image
  };

  LabelContext Context(const Game& game) const;
  // The artwork's scale (1 or 2) and whether the image is resampled from it.
  int ArtScale() const;
  // Image pixels a map pixel, for the label texts.
  double TextScale() const;
  // Where the fills and faces go: the image itself, or at a resampled scale
  // the picture at the artwork's scale that the image is resampled from.
  QImage& Canvas() { return resampled_ ? work_ : image_; }
  void LoadArt(MapId map);
  const QImage& Stencil(const QString& text, ScreenLayout layout, bool underline);
  void DrawText(QPoint at, const QString& text, ScreenLayout layout, QRgb colour, bool underline,
                int territory);
  // Whether all the canvas under image pixel (x, y) is the territory's.
  bool WhollyOver(int x, int y, int territory) const;
  // Code and count of territory t as shown_ has them.
  QRect DrawTexts(const Game& game, int t);
  void DrawFace(QPoint at, const QImage& face, bool onLand);
  // Whether (x, y) of the canvas is sea (or outside the mask).
  bool IsSea(int x, int y) const;
  // Row y of the composed picture, or only where the mask says land.
  void Compose(int y, bool landOnly);
  // The sea of the player list's area on the canvas as it was composed.
  void RestoreListSea();
  // The same on the image.
  void RestoreSea();
  // Resampling of the canvas into the image at a scale that is not the
  // artwork's: each image pixel is the area average of the canvas pixels
  // under it.
  void PrepareResampling();
  // Image row y from x0 to x1, where `take` (from x0) is set or for all.
  void ResampleRow(int y, int x0, int x1, const std::uint8_t* take);
  // Every image pixel with sea under it.
  void ResampleSea();
  // The image pixels over the canvas area `changed` (canvas pixels set in
  // `mask`, a map of changed.size()) again; returns the image area touched.
  QRect ResampleArea(const QRect& changed, const std::vector<std::uint8_t>& mask);

  QImage image_;
  QImage work_;  // the canvas at a resampled scale, else empty
  bool resampled_ = false;
  int artScale_ = 0;  // of the pictures loaded; 0 before the first
  struct Taps {
    int first = 0;
    int count = 0;
    std::array<std::uint16_t, 4> weight{};  // out of 256
  };
  std::vector<Taps> tapsX_, tapsY_;
  std::vector<int> nearestX_, nearestY_;  // the canvas pixel under an image pixel
  std::vector<Shown> shown_;
  // At a resampled scale, the territory of each canvas pixel (0: border,
  // sea or none), as the fills found it: a text pixel goes only where all
  // the canvas under it is its own territory's land.
  std::vector<std::uint8_t> territoryOf_;
  bool bulk_ = false;
  // Whether the player list is on the image, and the scale of the last
  // rebuild: a rebuild for another scale draws the list again.
  bool listShown_ = false;
  double builtScale_ = 0;  // a rebuild: labels are resampled all at once at its end
  // The map's picture, and the sea behind it as decoded (a palette picture
  // stays in 8 bits) while a rebuild composes it.
  PictureRuns picture_;
  QImage mask_;  // 0 on land: one bit a pixel, or 8-bit grey for a mask of greys
  QImage background_;
  std::array<std::vector<QRgb>, 2> row_;  // rows of picture_ and background_ in 32 bits
  // The canvas under the player list as composed, and where it lies: only
  // the list draws on the sea.
  QImage listSea_;
  QPoint listSeaAt_;
  // What the canvas's sea was composed from.
  struct ComposedFrom {
    MapId map;
    ScreenLayout layout;
    double scale;
    bool solidBackground;
    std::uint32_t backgroundColour;
    friend bool operator==(const ComposedFrom&, const ComposedFrom&) = default;
  };
  std::optional<ComposedFrom> composedFrom_;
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
// bits, at the artwork's scale 1 or 2.
QImage LoadMapPicture(MapId map, ScreenLayout layout, bool mask, int artScale = 1);
// The artwork's scale an image at `scale` device pixels a map pixel is
// drawn from.
int ArtScaleFor(double scale);
// A picture of the embedded resources as its file has it (a palette
// picture stays in 8 bits), read by the built-in PNG reader alone.
QImage ReadPicture(const QString& path);
// Starts reading the background and a map's pictures on a thread of their
// own, at the top of main: the decoding then runs while the application and
// the window are set up, and ReadPicture takes the results. The first
// rebuild drops what it did not take.
void ReadArtAhead(MapId map, int artScale = 1);
void DropArtReadAhead();
// Loads the font database and the fonts of the frame (`frame`), the labels
// and the player list on a thread of their own, once the application is up:
// whichever thread first draws a text would otherwise wait for them, and
// the window's frame is built meanwhile.
void LoadFontsAhead(const QFont& frame);

}  // namespace korvane
