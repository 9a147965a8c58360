// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/render/map_renderer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <QResource>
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

// A picture's resource at the artwork's scale: name.png, or name@2x.png.
QString AtScale(const char* name, int artScale) {
  return QStringLiteral(":/%1%2.png")
      .arg(QLatin1String(name), QLatin1String(artScale == 2 ? "@2x" : ""));
}

// The player list's five faces, their mask and the ring, in that order.
std::array<QString, 7> FacePicturePaths(int artScale) {
  std::array<QString, 7> paths;
  for (int i = 0; i < 5; ++i) {
    paths[static_cast<std::size_t>(i)] =
        AtScale(QStringLiteral("faces/face%1").arg(i + 1).toLatin1().constData(), artScale);
  }
  paths[5] = AtScale("faces/mask", artScale);
  paths[6] = AtScale("faces/ring", artScale);
  return paths;
}

QString MapPicturePath(MapId map, ScreenLayout layout, bool mask, int artScale) {
  return QStringLiteral(":/maps/%1_%2%3%4.png")
      .arg(QLatin1String(MapName(map)),
           QLatin1String(layout == ScreenLayout::Large ? "large" : "small"),
           QLatin1String(mask ? "_mask" : ""), QLatin1String(artScale == 2 ? "@2x" : ""));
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

// Every index of a palette picture in 32 bits, black past its colours.
std::array<QRgb, 256> PaletteOf(const QImage& image) {
  std::array<QRgb, 256> table;
  table.fill(0xFF000000u);
  const QList<QRgb> colours = image.colorTable();
  std::copy_n(colours.begin(), std::min<qsizetype>(colours.size(), 256), table.begin());
  return table;
}

// Row y of a picture that Compact made, in 32 bits.
const QRgb* RowOf(const QImage& image, int y, std::vector<QRgb>& scratch) {
  if (image.format() != QImage::Format_Indexed8) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
  }
  const std::array<QRgb, 256> table = PaletteOf(image);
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

// A compiled-in picture is read from the program's own pages, which would
// then stay in its memory (the sea's picture alone is close to half a
// megabyte) though it is decoded once: they are handed back, and read from
// the file again should the picture be wanted again.
void ReleasePages(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = reinterpret_cast<std::uintptr_t>(resource.data());
  const std::uintptr_t from = (begin + page - 1) / page * page;
  const std::uintptr_t to = (begin + static_cast<std::uintptr_t>(resource.size())) / page * page;
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

QImage ReadPictureNow(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Named and not detected, the format goes straight to Qt's own PNG
  // reader; otherwise the first read loads every image-format plugin to ask
  // each whether it reads PNG.
  QImageReader reader(&file, "png");
  reader.setAutoDetectImageFormat(false);
  QImage picture = reader.read();
  ReleasePages(path);
  return picture;
}

// Pictures that ReadArtAhead is reading, each handed out once.
struct ReadAhead {
  std::mutex mutex;
  std::map<QString, std::shared_future<QImage>> pending;
  // One a call; the program waits for them before it ends.
  std::vector<std::future<void>> readers;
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

void ReadArtAhead(MapId map, int artScale) {
  InitArt();
  // Qt takes the first thread that asks for its own for the main thread:
  // this one asks before the reader does.
  (void)QThread::currentThread();
  // The large layout's first: a newcomer's screen takes it. The faces are
  // wanted on either.
  std::vector<QString> paths{AtScale("background", artScale)};
  for (const ScreenLayout layout : {ScreenLayout::Large, ScreenLayout::Small}) {
    for (const bool mask : {false, true}) {
      paths.push_back(MapPicturePath(map, layout, mask, artScale));
    }
    if (layout == ScreenLayout::Large) {
      for (const QString& face : FacePicturePaths(artScale)) paths.push_back(face);
    }
  }
  std::vector<std::promise<QImage>> promises(paths.size());
  ReadAhead& a = Ahead();
  const std::lock_guard lock(a.mutex);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    a.pending[paths[i]] = promises[i].get_future().share();
  }
  a.readers.push_back(
      std::async(std::launch::async, [paths, promises = std::move(promises)]() mutable {
        for (std::size_t i = 0; i < paths.size(); ++i) {
          promises[i].set_value(ReadPictureNow(paths[i]));
          // A picture nobody takes is freed as soon as it is dropped.
          promises[i] = {};
        }
      }));
}

void LoadFontsAhead(const QFont& frame) {
  ReadAhead& a = Ahead();
  const std::lock_guard lock(a.mutex);
  a.readers.push_back(std::async(std::launch::async, [frame] {
    for (const QFont& font :
         {frame, LabelFont(ScreenLayout::Large, false, 1.0), ListFont(ScreenLayout::Large)}) {
      (void)QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
    }
  }));
}

void DropArtReadAhead() {
  ReadAhead& a = Ahead();
  const std::lock_guard lock(a.mutex);
  a.pending.clear();
}

PictureRuns::PictureRuns(const QImage& picture) : size_(picture.size()) {
  const bool indexed = picture.format() == QImage::Format_Indexed8;
  const std::array<QRgb, 256> table = PaletteOf(picture);
  rowStart_.reserve(static_cast<std::size_t>(size_.height()) + 1);
  const int width = size_.width();
  for (int y = 0; y < size_.height(); ++y) {
    rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
    const uchar* bytes = picture.constScanLine(y);
    const auto* pixels = reinterpret_cast<const QRgb*>(bytes);
    // A run ends where the next pixel differs: the indices of a palette
    // picture are compared, not its colours.
    const auto same = [&](int a, int b) {
      return indexed ? bytes[a] == bytes[b] : pixels[a] == pixels[b];
    };
    for (int x = 0; x < width;) {
      int end = x + 1;
      while (end < width && same(end, x)) ++end;
      runs_.push_back({indexed ? table[bytes[x]] : pixels[x], end - x});
      x = end;
    }
  }
  rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
  runs_.shrink_to_fit();
}

const QRgb* PictureRuns::Row(int y, QRgb* out) const {
  QRgb* to = out;
  const auto row = static_cast<std::size_t>(y);
  for (std::uint32_t i = rowStart_[row]; i < rowStart_[row + 1]; ++i) {
    to = std::fill_n(to, runs_[i].length, runs_[i].colour);
  }
  return out;
}

QImage LoadMapPicture(MapId map, ScreenLayout layout, bool mask, int artScale) {
  return Rgb32(MapPicturePath(map, layout, mask, artScale));
}

int ArtScaleFor(double scale) {
  return scale > 1.0 + 1e-9 ? 2 : 1;
}

QSize MapPixelSize(ScreenLayout layout) {
  const MapSize map = MapSizeOf(layout);
  return {map.width, map.height};
}

QSize BoardLogicalSize(const DisplayOptions& options) {
  const QSize map = MapPixelSize(options.layout);
  return {static_cast<int>(std::lround(map.width() * options.boardFactor)),
          static_cast<int>(std::lround(map.height() * options.boardFactor))};
}

QSize ImagePixelSize(const DisplayOptions& options) {
  const QSize board = BoardLogicalSize(options);
  // Up, so that the image covers the window's last device pixel too.
  return {static_cast<int>(std::ceil(board.width() * options.deviceRatio - 1e-6)),
          static_cast<int>(std::ceil(board.height() * options.deviceRatio - 1e-6))};
}

MapRenderer::MapRenderer() = default;

LabelContext MapRenderer::Context(const Game& game) const {
  return {game.state.currentMap, options.layout, options.largeMetrics};
}

int MapRenderer::ArtScale() const {
  return ArtScaleFor(options.Scale());
}

// Only the pictures of this map, layout and scale are read: the others
// would be memory held for nothing.
void MapRenderer::LoadArt(MapId map) {
  const int art = ArtScale();
  background_ = Compact(ReadPicture(AtScale("background", art)));
  if (art != artScale_) {
    const std::array<QString, 7> faces = FacePicturePaths(art);
    for (std::size_t i = 0; i < faces_.size(); ++i) faces_[i] = Rgb32(faces[i]);
    faceMask_ = Rgb32(faces[5]);
    ring_ = Rgb32(faces[6]);
  }
  picture_ = PictureRuns(Compact(ReadPicture(MapPicturePath(map, options.layout, false, art))));
  mask_ = PackedMask(ReadPicture(MapPicturePath(map, options.layout, true, art)));
  artScale_ = art;
}

bool MapRenderer::PaintMap(const Game& game) {
  if (!stale_) return false;
  Rebuild(game);
  return true;
}

void MapRenderer::Rebuild(const Game& game) {
  const MapId map = game.state.currentMap;
  // The sea is composed once for a picture, a scale and a background: a
  // rebuild for the same ones keeps it and lays the picture's land again.
  const ComposedFrom from{map, options.layout, options.Scale(), options.solidBackground,
                          options.backgroundColour};
  const bool seaKept = composedFrom_ == from;
  if (!seaKept) LoadArt(map);
  // The image of the last rebuild is drawn over again when it fits.
  // At the artwork's own scale the image is as large as its pictures (a map
  // may be a pixel short of the layout's size); at any other, as large as
  // they would be at that scale.
  const double scale = options.Scale();
  resampled_ = std::abs(scale - artScale_) > 1e-9;
  const auto at = [&](int n) { return static_cast<int>(std::ceil(n * scale / artScale_ - 1e-6)); };
  const QSize size =
      resampled_ ? QSize(at(picture_.width()), at(picture_.height())) : picture_.size();
  if (image_.size() != size) image_ = QImage(size, QImage::Format_RGB32);
  image_.setDevicePixelRatio(options.deviceRatio);
  if (resampled_) {
    if (work_.size() != picture_.size()) work_ = QImage(picture_.size(), QImage::Format_RGB32);
    PrepareResampling();
    // The fills below say again which territory each canvas pixel is.
    territoryOf_.assign(static_cast<std::size_t>(work_.width()) * work_.height(), 0);
  } else {
    work_ = QImage();
    territoryOf_ = {};
  }
  if (seaKept) {
    RestoreListSea();
    for (int y = 0; y < Canvas().height(); ++y) Compose(y, true);
  } else {
    for (int y = 0; y < Canvas().height(); ++y) Compose(y, false);
    // Only the player list draws on the sea: its area as composed is all
    // of the background still wanted, until it or the map changes.
    const QRect area = PlayerListArea(map, options.layout);
    const QRect list = QRect(area.topLeft() * artScale_, area.size() * artScale_) & Canvas().rect();
    listSea_ = Canvas().copy(list);
    listSeaAt_ = list.topLeft();
    background_ = QImage();
    row_ = {};
    composedFrom_ = from;
  }
  shown_.assign(static_cast<std::size_t>(game.state.territoryCount) + 1, Shown{});
  // At a resampled scale the fills and faces go into the canvas first, and
  // the image is resampled once from all of them.
  bulk_ = resampled_;
  RedrawAllLabels(game);
  bulk_ = false;
  if (resampled_) {
    for (int y = 0; y < image_.height(); ++y) ResampleRow(y, 0, image_.width() - 1, nullptr);
    for (int t = 1; t <= game.state.territoryCount; ++t) DrawTexts(game, t);
  }
  stale_ = false;
  // Only the window's size changed: the list the game drew stays on it.
  const bool relist = listShown_ && builtScale_ != 0 && builtScale_ != options.Scale();
  builtScale_ = options.Scale();
  listShown_ = false;
  if (relist) RedrawPlayerList(game);
  // What the first image did not take is not needed.
  DropArtReadAhead();
}

// Background with the mask by AND, then the picture by XOR; land only (the
// picture itself there) keeps the rest of the row.
void MapRenderer::Compose(int y, bool landOnly) {
  QImage& canvas = Canvas();
  auto* out = reinterpret_cast<QRgb*>(canvas.scanLine(y));
  row_[0].resize(static_cast<std::size_t>(picture_.width()));
  const QRgb* pic = picture_.Row(y, row_[0].data());
  const uchar* msk = mask_.constScanLine(y);
  const bool mono = mask_.format() == QImage::Format_Mono;
  const QRgb solid = ToQRgb(options.backgroundColour);
  const bool behind = !landOnly && !options.solidBackground && y < background_.height();
  const QRgb* bg = behind ? RowOf(background_, y, row_[1]) : nullptr;
  const int bgWidth = behind ? background_.width() : 0;
  for (int x = 0; x < canvas.width(); ++x) {
    const QRgb grey = MaskAt(msk, x, mono);
    if (landOnly && grey) continue;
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
  const double scale = TextScale();
  const QString key = QString(QChar(layout == ScreenLayout::Large ? u'L' : u'S')) +
                      QChar(underline ? u'U' : u'-') + QString::number(scale) + QChar(u':') + text;
  const auto found = stencils_.constFind(key);
  if (found != stencils_.constEnd()) return *found;
  // A bound for the odd long game; a few hundred bytes each.
  if (stencils_.size() >= 2048) stencils_.clear();
  const QImage drawn = LabelStencil(text, LabelFont(layout, underline, scale));
  QImage ink(drawn.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < drawn.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    uchar* to = ink.scanLine(y);
    for (int x = 0; x < drawn.width(); ++x) to[x] = (from[x] & 0xFFFFFFu) == 0xFFFFFFu ? 255 : 0;
  }
  return *stencils_.insert(key, ink);
}

void MapRenderer::DrawText(QPoint at, const QString& text, ScreenLayout layout, QRgb colour,
                           bool underline, int territory) {
  // The text goes through a stencil so that it never paints over a border
  // pixel: a broken border would let the next fill leak.
  const QImage& stencil = Stencil(text, layout, underline);
  const QSize size = stencil.size();
  const int width = image_.width();
  const bool mono = mask_.format() == QImage::Format_Mono;
  for (int y = 0; y < size.height(); ++y) {
    const int ty = at.y() + y;
    if (ty < 0 || ty >= image_.height()) continue;
    const uchar* src = stencil.constScanLine(y);
    auto* dst = reinterpret_cast<QRgb*>(image_.scanLine(ty));
    const uchar* sea = !resampled_ && ty < mask_.height() ? mask_.constScanLine(ty) : nullptr;
    const int seaWidth = sea ? mask_.width() : 0;
    for (int x = 0; x < size.width(); ++x) {
      const int tx = at.x() + x;
      if (tx < 0 || tx >= width) continue;
      if (src[x] == 255) continue;
      if (resampled_) {
        // Between two canvas pixels a border may fall through the image's
        // grid: the text keeps off any image pixel not wholly over its land.
        if (!WhollyOver(tx, ty, territory)) continue;
        dst[tx] = colour;
        continue;
      }
      if ((dst[tx] & 0xFFFFFFu) == (kBorderColour & 0xFFFFFFu)) continue;
      // Labels stay on land: the sea and the player list are not theirs.
      if (tx < seaWidth && MaskAt(sea, tx, mono)) continue;
      dst[tx] = colour;
    }
  }
}

QRect MapRenderer::DrawTexts(const Game& game, int t) {
  const Shown& shown = shown_[static_cast<std::size_t>(t)];
  if (!shown.drawn) return {};
  const GameState& s = game.state;
  const LabelContext ctx = Context(game);
  const LabelPositions pos = LabelPlacement(ctx, t);
  const double scale = TextScale();
  const auto at = [scale](MapPoint p) {
    return QPoint(static_cast<int>(std::lround(p.x * scale)),
                  static_cast<int>(std::lround(p.y * scale)));
  };
  const bool capital = IsCapital(s, t);
  const bool hidden = IsHiddenHere(s, shown.owner);
  const bool faces = options.smilies && pos.drawFace;
  QRect box;
  if (pos.drawCode && !faces) {
    const QString code = QString::fromStdString(LabelCodeText(ctx, game.map.territoryCode[t]));
    DrawText(at(pos.code), code, ctx.layout, kLabelTextColour, capital, t);
    box |= QRect(at(pos.code), Stencil(code, ctx.layout, capital).size());
  }
  const QString count = QString::fromStdString(LabelCountText(ctx, shown.armies));
  DrawText(at(pos.count), count, ctx.layout, hidden ? kHiddenColour : kLabelTextColour, capital, t);
  box |= QRect(at(pos.count), Stencil(count, ctx.layout, capital).size());
  shown_[static_cast<std::size_t>(t)].box = box;
  return box;
}

void MapRenderer::DrawFace(QPoint at, const QImage& face, bool onLand) {
  QImage& canvas = Canvas();
  for (int y = 0; y < face.height(); ++y) {
    const int ty = at.y() + y;
    if (ty < 0 || ty >= canvas.height()) continue;
    const auto* f = reinterpret_cast<const QRgb*>(face.constScanLine(y));
    const auto* m = reinterpret_cast<const QRgb*>(faceMask_.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(canvas.scanLine(ty));
    for (int x = 0; x < face.width(); ++x) {
      const int tx = at.x() + x;
      if (tx < 0 || tx >= canvas.width()) continue;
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
  if (shown_.size() <= static_cast<std::size_t>(t)) shown_.resize(static_cast<std::size_t>(t) + 1);
  shown_[static_cast<std::size_t>(t)] = {armies, owner, true, {}};

  QRgb colour = marked ? colours.Marked(owner) : colours.Normal(owner);
  const bool hidden = IsHiddenHere(s, owner);
  if (hidden) colour = kHiddenColour;

  // The fill points are in map pixels, the extra ones of the larger
  // pictures their own.
  const int k = artScale_;
  QImage& canvas = Canvas();
  std::vector<FloodFiller::Span> filled;
  // At a resampled scale the fill's area is kept: it tells which image
  // pixels to resample, and which canvas pixels are this territory's.
  const auto fill = [&](int x, int y) {
    filler_.Fill(canvas, x, y, kBorderColour, colour);
    if (!resampled_) return;
    const auto& spans = filler_.FilledSpans();
    const std::size_t width = static_cast<std::size_t>(work_.width());
    for (const FloodFiller::Span& f : spans) {
      std::fill_n(territoryOf_.begin() + static_cast<std::ptrdiff_t>(f.y * width + f.x0),
                  f.x1 - f.x0 + 1, static_cast<std::uint8_t>(t));
    }
    if (!bulk_) filled.insert(filled.end(), spans.begin(), spans.end());
  };
  fill(pos.fill.x * k, pos.fill.y * k);
  for (const ExtraFillPoint& e : ExtraFillPointsFor(ctx, k)) {
    if (e.territory == t) fill(e.point.x, e.point.y);
  }

  const bool faces = options.smilies && pos.drawFace;
  const QImage* face = !faces   ? nullptr
                       : hidden ? &ring_
                                : &faces_[static_cast<std::size_t>((std::max(owner, 1) - 1) % 5)];
  const QPoint faceAt(pos.face.x * k, pos.face.y * k);
  if (!resampled_) {
    DrawTexts(game, t);
    if (face) DrawFace(faceAt, *face, true);
    return;
  }
  if (face) DrawFace(faceAt, *face, true);
  if (bulk_) return;
  // The image pixels over the territory's canvas pixels are resampled
  // again, then every label text the area reaches is put back on top.
  QRect changed;
  for (const FloodFiller::Span& f : filled) changed |= QRect(f.x0, f.y, f.x1 - f.x0 + 1, 1);
  if (face) changed |= QRect(faceAt, face->size()) & work_.rect();
  if (changed.isEmpty()) return;
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(changed.width()) * changed.height(), 0);
  const auto markRow = [&](int y, int x0, int x1) {
    std::fill_n(mask.begin() + static_cast<std::ptrdiff_t>(y - changed.top()) * changed.width() +
                    (x0 - changed.left()),
                x1 - x0 + 1, std::uint8_t{1});
  };
  for (const FloodFiller::Span& f : filled) markRow(f.y, f.x0, f.x1);
  if (face) {
    const QRect r = QRect(faceAt, face->size()) & work_.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) markRow(y, r.left(), r.right());
  }
  const QRect touched = ResampleArea(changed, mask);
  DrawTexts(game, t);
  for (int u = 1; u < static_cast<int>(shown_.size()); ++u) {
    const Shown& other = shown_[static_cast<std::size_t>(u)];
    if (u != t && other.drawn && other.box.intersects(touched)) DrawTexts(game, u);
  }
}

double MapRenderer::TextScale() const {
  return resampled_ ? options.Scale() : artScale_;
}

bool MapRenderer::WhollyOver(int x, int y, int territory) const {
  const Taps& across = tapsX_[static_cast<std::size_t>(x)];
  const Taps& down = tapsY_[static_cast<std::size_t>(y)];
  const std::size_t width = static_cast<std::size_t>(work_.width());
  for (int j = 0; j < down.count; ++j) {
    const std::uint8_t* row = territoryOf_.data() + (down.first + j) * width;
    for (int i = 0; i < across.count; ++i) {
      if (row[across.first + i] != territory) return false;
    }
  }
  return true;
}

void MapRenderer::PrepareResampling() {
  const double step = artScale_ / options.Scale();  // canvas pixels an image pixel
  const auto taps = [step](int out, int in, std::vector<Taps>& table, std::vector<int>& nearest) {
    table.assign(static_cast<std::size_t>(out), Taps{});
    nearest.assign(static_cast<std::size_t>(out), 0);
    for (int o = 0; o < out; ++o) {
      double a = o * step;
      double b = std::min((o + 1) * step, static_cast<double>(in));
      if (a >= in - 1e-9) {
        a = in - 1;
        b = in;
      }
      Taps& tap = table[static_cast<std::size_t>(o)];
      tap.first = static_cast<int>(std::floor(a));
      const int last = std::min(static_cast<int>(std::ceil(b - 1e-9)) - 1, in - 1);
      tap.count = std::min(last - tap.first + 1, static_cast<int>(tap.weight.size()));
      int sum = 0, largest = 0;
      for (int i = 0; i < tap.count; ++i) {
        const double lo = std::max(a, static_cast<double>(tap.first + i));
        const double hi = std::min(b, static_cast<double>(tap.first + i + 1));
        const auto w = static_cast<std::uint16_t>(std::lround(256.0 * (hi - lo) / (b - a)));
        tap.weight[static_cast<std::size_t>(i)] = w;
        sum += w;
        if (w > tap.weight[static_cast<std::size_t>(largest)]) largest = i;
      }
      tap.weight[static_cast<std::size_t>(largest)] =
          static_cast<std::uint16_t>(tap.weight[static_cast<std::size_t>(largest)] + 256 - sum);
      nearest[static_cast<std::size_t>(o)] = std::min(static_cast<int>((o + 0.5) * step), in - 1);
    }
  };
  taps(image_.width(), work_.width(), tapsX_, nearestX_);
  taps(image_.height(), work_.height(), tapsY_, nearestY_);
}

void MapRenderer::ResampleRow(int y, int x0, int x1, const std::uint8_t* take) {
  const Taps& down = tapsY_[static_cast<std::size_t>(y)];
  std::array<const QRgb*, 4> rows{};
  for (int j = 0; j < down.count; ++j) {
    rows[static_cast<std::size_t>(j)] =
        reinterpret_cast<const QRgb*>(work_.constScanLine(down.first + j));
  }
  auto* out = reinterpret_cast<QRgb*>(image_.scanLine(y));
  for (int x = x0; x <= x1; ++x) {
    if (take && !take[x - x0]) continue;
    const Taps& across = tapsX_[static_cast<std::size_t>(x)];
    std::uint32_t r = 0, g = 0, b = 0;
    for (int j = 0; j < down.count; ++j) {
      const QRgb* row = rows[static_cast<std::size_t>(j)] + across.first;
      const std::uint32_t wy = down.weight[static_cast<std::size_t>(j)];
      for (int i = 0; i < across.count; ++i) {
        const QRgb p = row[i];
        const std::uint32_t w = wy * across.weight[static_cast<std::size_t>(i)];
        r += w * ((p >> 16) & 0xFFu);
        g += w * ((p >> 8) & 0xFFu);
        b += w * (p & 0xFFu);
      }
    }
    out[x] = 0xFF000000u | (((r + 32768) >> 16) << 16) | (((g + 32768) >> 16) << 8) |
             ((b + 32768) >> 16);
  }
}

void MapRenderer::ResampleSea() {
  const bool mono = mask_.format() == QImage::Format_Mono;
  std::vector<std::uint8_t> take(static_cast<std::size_t>(image_.width()));
  for (int y = 0; y < image_.height(); ++y) {
    const uchar* sea = mask_.constScanLine(nearestY_[static_cast<std::size_t>(y)]);
    for (int x = 0; x < image_.width(); ++x) {
      take[static_cast<std::size_t>(x)] =
          MaskAt(sea, nearestX_[static_cast<std::size_t>(x)], mono) != 0;
    }
    ResampleRow(y, 0, image_.width() - 1, take.data());
  }
}

QRect MapRenderer::ResampleArea(const QRect& changed, const std::vector<std::uint8_t>& mask) {
  const double step = artScale_ / options.Scale();
  const int x0 = std::max(0, static_cast<int>(std::floor(changed.left() / step)) - 1);
  const int x1 =
      std::min(image_.width() - 1, static_cast<int>(std::ceil((changed.right() + 1) / step)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(changed.top() / step)) - 1);
  const int y1 =
      std::min(image_.height() - 1, static_cast<int>(std::ceil((changed.bottom() + 1) / step)) + 1);
  int left = x1 + 1, right = x0 - 1, top = y1 + 1, bottom = y0 - 1;
  std::vector<std::uint8_t> take(static_cast<std::size_t>(std::max(0, x1 - x0 + 1)));
  for (int y = y0; y <= y1; ++y) {
    const Taps& down = tapsY_[static_cast<std::size_t>(y)];
    bool any = false;
    for (int x = x0; x <= x1; ++x) {
      take[static_cast<std::size_t>(x - x0)] = 0;
      const Taps& across = tapsX_[static_cast<std::size_t>(x)];
      // Only an image pixel that has a changed canvas pixel under it.
      bool under = false;
      for (int j = 0; j < down.count && !under; ++j) {
        const int cy = down.first + j - changed.top();
        if (cy < 0 || cy >= changed.height()) continue;
        for (int i = 0; i < across.count && !under; ++i) {
          const int cx = across.first + i - changed.left();
          under = cx >= 0 && cx < changed.width() &&
                  mask[static_cast<std::size_t>(cy) * changed.width() + cx];
        }
      }
      if (!under) continue;
      take[static_cast<std::size_t>(x - x0)] = 1;
      any = true;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
    if (any) ResampleRow(y, x0, x1, take.data());
  }
  return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void MapRenderer::RedrawAllLabels(const Game& game) {
  const GameState& s = game.state;
  for (int t = 1; t <= s.territoryCount; ++t) {
    DrawLabel(game, t, s.displayTable[t].armies, s.displayTable[t].owner,
              s.territoryMark[t] == YesNo::Yes);
  }
}

void MapRenderer::RestoreListSea() {
  QImage& canvas = Canvas();
  const bool mono = mask_.format() == QImage::Format_Mono;
  const int width = std::min(listSea_.width(), mask_.width() - listSeaAt_.x());
  for (int y = 0; y < listSea_.height() && listSeaAt_.y() + y < mask_.height(); ++y) {
    const int cy = listSeaAt_.y() + y;
    const auto* from = reinterpret_cast<const QRgb*>(listSea_.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(canvas.scanLine(cy)) + listSeaAt_.x();
    const uchar* msk = mask_.constScanLine(cy);
    for (int x = 0; x < width; ++x) {
      if (MaskAt(msk, listSeaAt_.x() + x, mono)) out[x] = from[x];
    }
  }
}

void MapRenderer::RestoreSea() {
  RestoreListSea();
  if (!resampled_) return;
  // The image pixels of the sea come again from the canvas; no label text
  // lies on them.
  ResampleSea();
}

void MapRenderer::RedrawPlayerList(const Game& game) {
  if (image_.isNull()) return;
  const GameState& s = game.state;
  // The list is drawn over the sea, where nothing else draws: the sea comes
  // back from the composed picture first, so a changed name or marked square
  // never lands on the one drawn before.
  // Before any game the sea stays empty, as at the start of the program.
  listShown_ = GameInProgress(s);
  if (!listShown_) {
    RestoreSea();
    return;
  }

  const PlayerListLayout list = PlayerListLayoutOf(s.currentMap, options.layout);
  const bool computersOnly = s.gameKind == GameKind::ComputersOnly;
  const int art = artScale_;
  // At a resampled scale the faces go into the canvas with the sea, before
  // it is resampled; the squares and names are drawn on the image after.
  if (resampled_) {
    RestoreListSea();
    for (int c = 0; c < list.columnCount; ++c) {
      const PlayerListColumn& column = list.columns[static_cast<std::size_t>(c)];
      if (!column.face || !options.smilies) continue;
      for (int pl = column.firstPlayer; pl <= std::min(column.lastPlayer, s.playerCount); ++pl) {
        if (computersOnly && pl == 1) continue;
        const QPoint down(0, (pl - column.firstPlayer) * column.rowStep);
        DrawFace((*column.face + down) * art, faces_[static_cast<std::size_t>((pl - 1) % 5)],
                 false);
      }
    }
    ResampleSea();
  } else {
    RestoreSea();
  }
  QPainter p(&image_);
  // The image's device pixel ratio is the screen's; the board's size on top.
  if (options.boardFactor != 1.0) p.scale(options.boardFactor, options.boardFactor);
  p.setFont(ListFont(options.layout));
  for (int c = 0; c < list.columnCount; ++c) {
    const PlayerListColumn& column = list.columns[static_cast<std::size_t>(c)];
    const bool faces = column.face && options.smilies;
    for (int player = column.firstPlayer; player <= column.lastPlayer; ++player) {
      const bool inGame = player <= s.playerCount;
      if (!inGame && !list.everySquare) break;
      const int row = player - column.firstPlayer;
      const QPoint down(0, row * column.rowStep);
      const bool current = player == s.currentPlayer;
      // Player 1 of a computers-only game is nobody: no square, no face.
      const bool nobody = computersOnly && player == 1;
      if (!faces && !nobody) {
        const QRect square = column.square.translated(down);
        p.fillRect(square, Qt::black);
        p.fillRect(square.adjusted(1, 1, -1, -1), QColor(colours.Normal(player)));
        if (current)
          p.fillRect(column.currentMark.translated(down), QColor(colours.Marked(player)));
      }
      if (!inGame) continue;
      p.save();
      if (row < 2) p.setClipRect(column.nameClip.translated(0, row * column.nameClip.height()));
      const bool marked = current && column.nameMarksCurrent;
      p.setPen(QColor(marked ? colours.Marked(player) : colours.Normal(player)));
      p.drawText(QRect(column.name + down, kListNameBox), Qt::AlignLeft | Qt::AlignTop,
                 QString::fromStdString(s.playerNames[player]));
      p.restore();
      if (faces && !nobody && !resampled_) {
        p.end();
        DrawFace((*column.face + down) * art, faces_[static_cast<std::size_t>((player - 1) % 5)],
                 false);
        p.begin(&image_);
        if (options.boardFactor != 1.0) p.scale(options.boardFactor, options.boardFactor);
        p.setFont(ListFont(options.layout));
      }
    }
  }
}

}  // namespace korvane
