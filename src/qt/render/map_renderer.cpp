// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/render/map_renderer.h"

#include <QFile>
#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <mutex>

#include "core/game.h"
#include "core/turns/new_game.h"
#include "core/window_model/player_colours.h"
#include "qt/render/player_list_layout.h"

// Resources of a static library must be registered by name once.
static void InitRenderArtResources() {
  Q_INIT_RESOURCE(render_art);
}

namespace korvane {

namespace {

void InitArt() {
  static const bool once = [] {
    InitRenderArtResources();
    return true;
  }();
  (void)once;
}

const char* MapName(MapId map) {
  switch (map) {
    case MapId::World:
      return "world";
    case MapId::Europe:
      return "europe";
    case MapId::World2:
      return "world2";
  }
  return "world";
}

QImage Rgb32(const QString& path) {
  return ReadPicture(path).convertToFormat(QImage::Format_RGB32);
}

QString MapPicturePath(MapId map, ScreenLayout layout, bool mask) {
  return QStringLiteral(":/maps/%1_%2%3.png")
      .arg(QLatin1String(MapName(map)),
           QLatin1String(layout == ScreenLayout::Large ? "large" : "small"),
           QLatin1String(mask ? "_mask" : ""));
}

// A palette picture as it reads (a quarter of the memory), any other in 32
// bits.
QImage Compact(const QImage& image) {
  if (image.format() == QImage::Format_Indexed8) return image;
  return image.convertToFormat(QImage::Format_RGB32);
}

// A mask of black and white in one bit a pixel (1 for the sea), any other
// in 8-bit grey.
QImage PackedMask(const QImage& read) {
  // A 1-bit file reads as such: at most its bits are turned round.
  if (read.format() == QImage::Format_Mono && read.colorCount() == 2) {
    const QRgb zero = read.color(0) & 0xFFFFFFu, one = read.color(1) & 0xFFFFFFu;
    if (zero == 0 && one == 0xFFFFFFu) return read;
    if (zero == 0xFFFFFFu && one == 0) {
      QImage bits = read;
      for (int y = 0; y < bits.height(); ++y) {
        uchar* row = bits.scanLine(y);
        for (qsizetype i = 0; i < bits.bytesPerLine(); ++i) row[i] = static_cast<uchar>(~row[i]);
      }
      return bits;
    }
  }
  const QImage grey = read.convertToFormat(QImage::Format_Grayscale8);
  QImage bits(grey.size(), QImage::Format_Mono);
  bits.fill(0);
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* in = grey.constScanLine(y);
    uchar* out = bits.scanLine(y);
    for (int x = 0; x < grey.width(); ++x) {
      if (in[x] != 0 && in[x] != 255) return grey;
      if (in[x]) out[x >> 3] |= static_cast<uchar>(0x80u >> (x & 7));
    }
  }
  return bits;
}

// The grey of a mask row that PackedMask made, at x.
inline unsigned MaskAt(const uchar* row, int x, bool mono) {
  return mono ? ((row[x >> 3] >> (7 - (x & 7))) & 1u) * 255u : row[x];
}

// Row y of a picture that Compact made, in 32 bits.
const QRgb* RowOf(const QImage& image, int y, std::vector<QRgb>& scratch) {
  if (image.format() != QImage::Format_Indexed8) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
  }
  std::array<QRgb, 256> table;
  table.fill(0xFF000000u);
  const QList<QRgb> colours = image.colorTable();
  std::copy_n(colours.begin(), std::min<qsizetype>(colours.size(), 256), table.begin());
  scratch.resize(static_cast<std::size_t>(image.width()));
  const uchar* in = image.constScanLine(y);
  for (std::size_t x = 0; x < scratch.size(); ++x) scratch[x] = table[in[x]];
  return scratch.data();
}

QFont ListFont(ScreenLayout layout) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(layout == ScreenLayout::Large ? 12 : 10);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

}  // namespace

// Label fonts: DejaVu Sans at pixel sizes that fit the 12-pixel code line.
QFont LabelFont(ScreenLayout layout, bool underline, double scale) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(static_cast<int>(std::lround((layout == ScreenLayout::Large ? 10 : 9) * scale)));
  f.setUnderline(underline);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

QImage LabelStencil(const QString& text, const QFont& font) {
  const QFontMetrics fm(font);
  const QSize size(fm.horizontalAdvance(text) + 2, fm.height() + 1);
  QImage stencil(size, QImage::Format_RGB32);
  stencil.fill(Qt::white);
  QPainter p(&stencil);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignTop, text);
  return stencil;
}

PlayerColours PlayerColours::Defaults() {
  return {DefaultPlayerColours()};
}

QRgb ToQRgb(std::uint32_t colour) {
  const RgbParts parts = PartsOf(colour);
  return qRgb(parts.red, parts.green, parts.blue);
}

QRgb PlayerColours::Normal(int player) const {
  if (player < 1 || player > kMaxPlayers) return qRgb(255, 255, 255);
  return ToQRgb(values[static_cast<std::size_t>(NormalColourSlot(player))]);
}

QRgb PlayerColours::Marked(int player) const {
  if (player < 1 || player > kMaxPlayers) return qRgb(255, 255, 255);
  return ToQRgb(values[static_cast<std::size_t>(MarkedColourSlot(player))]);
}

namespace {

QImage ReadPictureNow(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Named and not detected, the format goes straight to Qt's own PNG
  // reader; otherwise the first read loads every image-format plugin to ask
  // each whether it reads PNG.
  QImageReader reader(&file, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// Pictures that ReadArtAhead is reading, each handed out once.
struct ReadAhead {
  std::mutex mutex;
  std::map<QString, std::shared_future<QImage>> pending;
  std::future<void> reader;  // the program waits for it before it ends
};

ReadAhead& Ahead() {
  static ReadAhead ahead;
  return ahead;
}

}  // namespace

QImage ReadPicture(const QString& path) {
  InitArt();
  std::shared_future<QImage> ahead;
  {
    ReadAhead& a = Ahead();
    const std::lock_guard lock(a.mutex);
    const auto it = a.pending.find(path);
    if (it != a.pending.end()) {
      ahead = it->second;
      a.pending.erase(it);
    }
  }
  return ahead.valid() ? ahead.get() : ReadPictureNow(path);
}

void ReadArtAhead(MapId map) {
  InitArt();
  // Qt takes the first thread that asks for its own for the main thread:
  // this one asks before the reader does.
  (void)QThread::currentThread();
  std::vector<QString> paths{QStringLiteral(":/background.png")};
  for (const ScreenLayout layout : {ScreenLayout::Large, ScreenLayout::Small}) {
    for (const bool mask : {false, true}) paths.push_back(MapPicturePath(map, layout, mask));
  }
  std::vector<std::promise<QImage>> promises(paths.size());
  ReadAhead& a = Ahead();
  const std::lock_guard lock(a.mutex);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    a.pending[paths[i]] = promises[i].get_future().share();
  }
  a.reader = std::async(std::launch::async, [paths, promises = std::move(promises)]() mutable {
    for (std::size_t i = 0; i < paths.size(); ++i) {
      promises[i].set_value(ReadPictureNow(paths[i]));
      // A picture nobody takes is freed as soon as it is dropped.
      promises[i] = {};
    }
  });
}

void DropArtReadAhead() {
  ReadAhead& a = Ahead();
  const std::lock_guard lock(a.mutex);
  a.pending.clear();
}

QImage LoadMapPicture(MapId map, ScreenLayout layout, bool mask) {
  return Rgb32(MapPicturePath(map, layout, mask));
}

MapRenderer::MapRenderer() {
  background_ = Compact(ReadPicture(QStringLiteral(":/background.png")));
  for (int i = 0; i < 5; ++i) {
    faces_[static_cast<std::size_t>(i)] = Rgb32(QStringLiteral(":/faces/face%1.png").arg(i + 1));
  }
  faceMask_ = Rgb32(QStringLiteral(":/faces/mask.png"));
  ring_ = Rgb32(QStringLiteral(":/faces/ring.png"));
}

LabelContext MapRenderer::Context(const Game& game) const {
  return {game.state.currentMap, options.layout, options.largeMetrics};
}

bool MapRenderer::PaintMap(const Game& game) {
  if (!stale_) return false;
  Rebuild(game);
  return true;
}

void MapRenderer::Rebuild(const Game& game) {
  const MapId map = game.state.currentMap;
  // The pictures are read again only for another map or layout.
  if (picture_.isNull() || map != pictureMap_ || options.layout != pictureLayout_) {
    picture_ = Compact(ReadPicture(MapPicturePath(map, options.layout, false)));
    mask_ = PackedMask(ReadPicture(MapPicturePath(map, options.layout, true)));
    pictureMap_ = map;
    pictureLayout_ = options.layout;
  }
  // The image of the last rebuild is drawn over again when it fits.
  if (image_.size() != picture_.size()) image_ = QImage(picture_.size(), QImage::Format_RGB32);
  for (int y = 0; y < image_.height(); ++y) Compose(y, false);
  RedrawAllLabels(game);
  stale_ = false;
  // What the first image did not take is not needed.
  DropArtReadAhead();
}

// Background with the mask by AND, then the picture by XOR.
void MapRenderer::Compose(int y, bool seaOnly) {
  auto* out = reinterpret_cast<QRgb*>(image_.scanLine(y));
  const QRgb* pic = RowOf(picture_, y, row_[0]);
  const uchar* msk = mask_.constScanLine(y);
  const bool mono = mask_.format() == QImage::Format_Mono;
  const QRgb solid = ToQRgb(options.backgroundColour);
  const bool behind = !options.solidBackground && y < background_.height();
  const QRgb* bg = behind ? RowOf(background_, y, row_[1]) : nullptr;
  const int bgWidth = behind ? background_.width() : 0;
  for (int x = 0; x < image_.width(); ++x) {
    const QRgb grey = MaskAt(msk, x, mono);
    if (seaOnly && !grey) continue;
    const QRgb b = x < bgWidth ? bg[x] : solid;
    out[x] = 0xFF000000u | (((b & (0x010101u * grey)) ^ pic[x]) & 0xFFFFFFu);
  }
}

bool MapRenderer::IsSea(int x, int y) const {
  return x < mask_.width() && y < mask_.height() &&
         MaskAt(mask_.constScanLine(y), x, mask_.format() == QImage::Format_Mono);
}

// Drawing a text is most of a label's cost, and a game shows few different
// ones: each is drawn once, kept as its ink (0) on white (255).
const QImage& MapRenderer::Stencil(const QString& text, ScreenLayout layout, bool underline) {
  const QString key = QString(QChar(layout == ScreenLayout::Large ? u'L' : u'S')) +
                      QChar(underline ? u'U' : u'-') + text;
  const auto found = stencils_.constFind(key);
  if (found != stencils_.constEnd()) return *found;
  // A bound for the odd long game; a few hundred bytes each.
  if (stencils_.size() >= 2048) stencils_.clear();
  const QImage drawn = LabelStencil(text, LabelFont(layout, underline));
  QImage ink(drawn.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < drawn.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    uchar* to = ink.scanLine(y);
    for (int x = 0; x < drawn.width(); ++x) to[x] = (from[x] & 0xFFFFFFu) == 0xFFFFFFu ? 255 : 0;
  }
  return *stencils_.insert(key, ink);
}

void MapRenderer::DrawText(QPoint at, const QString& text, ScreenLayout layout, QRgb colour,
                           bool underline) {
  // The text goes through a stencil so that it never paints over a border
  // pixel: a broken border would let the next fill leak.
  const QImage& stencil = Stencil(text, layout, underline);
  const QSize size = stencil.size();
  const int width = image_.width();
  for (int y = 0; y < size.height(); ++y) {
    const int ty = at.y() + y;
    if (ty < 0 || ty >= image_.height()) continue;
    const uchar* src = stencil.constScanLine(y);
    auto* dst = reinterpret_cast<QRgb*>(image_.scanLine(ty));
    const uchar* sea = ty < mask_.height() ? mask_.constScanLine(ty) : nullptr;
    const int seaWidth = sea ? mask_.width() : 0;
    const bool mono = mask_.format() == QImage::Format_Mono;
    for (int x = 0; x < size.width(); ++x) {
      const int tx = at.x() + x;
      if (tx < 0 || tx >= width) continue;
      if (src[x] == 255) continue;
      if ((dst[tx] & 0xFFFFFFu) == (kBorderColour & 0xFFFFFFu)) continue;
      // Labels stay on land: the sea and the player list are not theirs.
      if (tx < seaWidth && MaskAt(sea, tx, mono)) continue;
      dst[tx] = colour;
    }
  }
}

void MapRenderer::DrawFace(QPoint at, const QImage& face, bool onLand) {
  for (int y = 0; y < face.height(); ++y) {
    const int ty = at.y() + y;
    if (ty < 0 || ty >= image_.height()) continue;
    const auto* f = reinterpret_cast<const QRgb*>(face.constScanLine(y));
    const auto* m = reinterpret_cast<const QRgb*>(faceMask_.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(image_.scanLine(ty));
    for (int x = 0; x < face.width(); ++x) {
      const int tx = at.x() + x;
      if (tx < 0 || tx >= image_.width()) continue;
      // A face on a territory keeps its borders and the sea, as label text
      // does: a border pixel painted over opens the territory to the next
      // flood fill, which would then run out over the whole sea.
      if (onLand && ((dst[tx] & 0xFFFFFFu) == (kBorderColour & 0xFFFFFFu) || IsSea(tx, ty))) {
        continue;
      }
      dst[tx] = 0xFF000000u | (((dst[tx] & m[x]) ^ f[x]) & 0xFFFFFFu);
    }
  }
}

void MapRenderer::DrawLabel(const Game& game, int t, std::int32_t armies, std::int32_t owner,
                            bool marked) {
  if (image_.isNull()) return;
  const GameState& s = game.state;
  const LabelContext ctx = Context(game);
  const LabelPositions pos = LabelPlacement(ctx, t);
  const QString count = QString::fromStdString(LabelCountText(ctx, armies));
  const QString code = QString::fromStdString(LabelCodeText(ctx, game.map.territoryCode[t]));

  const bool capital = IsCapital(s, t);
  QRgb colour = marked ? colours.Marked(owner) : colours.Normal(owner);
  const bool hidden = IsHiddenHere(s, owner);
  if (hidden) colour = kHiddenColour;

  filler_.Fill(image_, pos.fill.x, pos.fill.y, kBorderColour, colour);
  for (const ExtraFillPoint& e : ExtraFillPointsFor(ctx)) {
    if (e.territory == t) filler_.Fill(image_, e.point.x, e.point.y, kBorderColour, colour);
  }

  const bool faces = options.smilies && pos.drawFace;
  if (pos.drawCode && !faces) {
    DrawText({pos.code.x, pos.code.y}, code, ctx.layout, kLabelTextColour, capital);
  }
  DrawText({pos.count.x, pos.count.y}, count, ctx.layout, hidden ? kHiddenColour : kLabelTextColour,
           capital);
  if (faces) {
    const QImage& face =
        hidden ? ring_ : faces_[static_cast<std::size_t>((std::max(owner, 1) - 1) % 5)];
    DrawFace({pos.face.x, pos.face.y}, face, true);
  }
}

void MapRenderer::RedrawAllLabels(const Game& game) {
  const GameState& s = game.state;
  for (int t = 1; t <= s.territoryCount; ++t) {
    DrawLabel(game, t, s.displayTable[t].armies, s.displayTable[t].owner,
              s.territoryMark[t] == YesNo::Yes);
  }
}

void MapRenderer::RestoreSea() {
  for (int y = 0; y < image_.height(); ++y) Compose(y, true);
}

void MapRenderer::RedrawPlayerList(const Game& game) {
  if (image_.isNull()) return;
  const GameState& s = game.state;
  // The list is drawn over the sea, where nothing else draws: the sea comes
  // back from the composed picture first, so a changed name or marked square
  // never lands on the one drawn before.
  RestoreSea();
  // Before any game the sea stays empty, as at the start of the program.
  if (!GameInProgress(s)) return;

  const PlayerListLayout list = PlayerListLayoutOf(s.currentMap, options.layout);
  const bool computersOnly = s.gameKind == GameKind::ComputersOnly;
  QPainter p(&image_);
  p.setFont(ListFont(options.layout));
  for (int c = 0; c < list.columnCount; ++c) {
    const PlayerListColumn& column = list.columns[static_cast<std::size_t>(c)];
    const bool faces = column.face && options.smilies;
    for (int k = column.firstPlayer; k <= column.lastPlayer; ++k) {
      const bool inGame = k <= s.playerCount;
      if (!inGame && !list.everySquare) break;
      const int row = k - column.firstPlayer;
      const QPoint down(0, row * column.rowStep);
      const bool current = k == s.currentPlayer;
      // Player 1 of a computers-only game is nobody: no square, no face.
      const bool nobody = computersOnly && k == 1;
      if (!faces && !nobody) {
        const QRect square = column.square.translated(down);
        p.fillRect(square, Qt::black);
        p.fillRect(square.adjusted(1, 1, -1, -1), QColor(colours.Normal(k)));
        if (current) p.fillRect(column.currentMark.translated(down), QColor(colours.Marked(k)));
      }
      if (!inGame) continue;
      p.save();
      if (row < 2) p.setClipRect(column.nameClip.translated(0, row * column.nameClip.height()));
      const bool marked = current && column.nameMarksCurrent;
      p.setPen(QColor(marked ? colours.Marked(k) : colours.Normal(k)));
      p.drawText(QRect(column.name + down, QSize(400, 40)), Qt::AlignLeft | Qt::AlignTop,
                 QString::fromStdString(s.playerNames[k]));
      p.restore();
      if (faces && !nobody) {
        p.end();
        DrawFace(*column.face + down, faces_[static_cast<std::size_t>((k - 1) % 5)], false);
        p.begin(&image_);
        p.setFont(ListFont(options.layout));
      }
    }
  }
}

}  // namespace korvane
