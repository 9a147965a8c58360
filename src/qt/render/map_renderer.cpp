#include "qt/render/map_renderer.h"

#include <QFont>
#include <QPainter>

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
  return QImage(path).convertToFormat(QImage::Format_RGB32);
}

QFont ListFont(ScreenLayout layout) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(layout == ScreenLayout::Large ? 12 : 10);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

}  // namespace

// Label fonts: DejaVu Sans at pixel sizes that fit the 12-pixel code line.
QFont LabelFont(ScreenLayout layout, bool underline) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(layout == ScreenLayout::Large ? 10 : 9);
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

QImage LoadMapPicture(MapId map, ScreenLayout layout, bool mask) {
  InitArt();
  return Rgb32(QStringLiteral(":/maps/%1_%2%3.png")
                   .arg(QLatin1String(MapName(map)),
                        QLatin1String(layout == ScreenLayout::Large ? "large" : "small"),
                        QLatin1String(mask ? "_mask" : "")));
}

MapRenderer::MapRenderer() {
  InitArt();
  background_ = Rgb32(QStringLiteral(":/background.png"));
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
  const QImage picture = LoadMapPicture(game.state.currentMap, options.layout, false);
  const QImage mask = LoadMapPicture(game.state.currentMap, options.layout, true);
  QImage composed(picture.size(), QImage::Format_RGB32);
  const QRgb solid = ToQRgb(options.backgroundColour);
  for (int y = 0; y < composed.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(composed.scanLine(y));
    const auto* pic = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const auto* msk = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
    const QRgb* bg = y < background_.height()
                         ? reinterpret_cast<const QRgb*>(background_.constScanLine(y))
                         : nullptr;
    for (int x = 0; x < composed.width(); ++x) {
      QRgb b = options.solidBackground || !bg || x >= background_.width() ? solid : bg[x];
      out[x] = 0xFF000000u | (((b & msk[x]) ^ pic[x]) & 0xFFFFFFu);
    }
  }
  image_ = composed;
  base_ = std::move(composed);
  mask_ = mask;
  RedrawAllLabels(game);
  stale_ = false;
}

void MapRenderer::DrawText(QPoint at, const QString& text, const QFont& font, QRgb colour,
                           bool underline) {
  // The text goes through a stencil so that it never paints over a border
  // pixel: a broken border would let the next fill leak.
  (void)underline;
  const QImage stencil = LabelStencil(text, font);
  const QSize size = stencil.size();
  for (int y = 0; y < size.height(); ++y) {
    const int ty = at.y() + y;
    if (ty < 0 || ty >= image_.height()) continue;
    const auto* src = reinterpret_cast<const QRgb*>(stencil.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(image_.scanLine(ty));
    for (int x = 0; x < size.width(); ++x) {
      const int tx = at.x() + x;
      if (tx < 0 || tx >= image_.width()) continue;
      if ((src[x] & 0xFFFFFFu) == 0xFFFFFFu) continue;
      if ((dst[tx] & 0xFFFFFFu) == (kBorderColour & 0xFFFFFFu)) continue;
      // Labels stay on land: the sea and the player list are not theirs.
      if (tx < mask_.width() && ty < mask_.height() && (mask_.pixel(tx, ty) & 0xFFFFFFu)) continue;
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
      if (onLand &&
          ((dst[tx] & 0xFFFFFFu) == (kBorderColour & 0xFFFFFFu) ||
           (tx < mask_.width() && ty < mask_.height() && (mask_.pixel(tx, ty) & 0xFFFFFFu)))) {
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

  const QFont font = LabelFont(ctx.layout, capital);
  const bool faces = options.smilies && pos.drawFace;
  if (pos.drawCode && !faces) {
    DrawText({pos.code.x, pos.code.y}, code, font, kLabelTextColour, capital);
  }
  DrawText({pos.count.x, pos.count.y}, count, font, hidden ? kHiddenColour : kLabelTextColour,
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
  for (int y = 0; y < image_.height() && y < base_.height() && y < mask_.height(); ++y) {
    const auto* msk = reinterpret_cast<const QRgb*>(mask_.constScanLine(y));
    const auto* from = reinterpret_cast<const QRgb*>(base_.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < image_.width() && x < base_.width() && x < mask_.width(); ++x) {
      if (msk[x] & 0xFFFFFFu) to[x] = from[x];
    }
  }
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
