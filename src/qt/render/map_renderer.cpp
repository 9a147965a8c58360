#include "qt/render/map_renderer.h"

#include <QFont>
#include <QPainter>

#include "core/game.h"
#include "core/window_model/player_colours.h"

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

bool MapRenderer::IsHiddenFor(const Game& game, std::int32_t owner) {
  const GameState& s = game.state;
  if (!s.hiddenTerritories || !s.hidingApplied) return false;
  return owner > 2 || (owner == 2 && s.humanCount == 1);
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

  bool capital = false;
  if (s.capitalCities) {
    for (int p = 1; p <= s.playerCount && p <= kMaxPlayers; ++p) {
      if (s.players[p].capitalTerritory == t) {
        capital = true;
        break;
      }
    }
  }
  QRgb colour = marked ? colours.Marked(owner) : colours.Normal(owner);
  const bool hidden = IsHiddenFor(game, owner);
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

void MapRenderer::RedrawPlayerList(const Game& game) {
  if (image_.isNull()) return;
  const GameState& s = game.state;
  const MapId map = s.currentMap;
  const bool large = options.layout == ScreenLayout::Large;
  const bool world2 = map == MapId::World2;
  // World 2 has its own small picture; its list takes World's small place.
  int sx = 0, sy = 0, tx = 30, ty = 1;
  if (map == MapId::World && !large) sx = -90, sy = -155, tx = -63, ty = -155;
  if (map == MapId::Europe && large) sx = 60, sy = -40, tx = 90, ty = -40;
  if (map == MapId::Europe && !large) sx = -48, sy = -180, tx = -23, ty = -180;
  if (world2 && !large) sx = -90, sy = -155, tx = -63, ty = -155;
  const bool bigSquares = large;  // World 2 Small uses the small squares too
  const int step = bigSquares ? 20 : 15;

  // The list is drawn over the sea, where nothing else draws: the sea comes
  // back from the composed picture first, so a changed name or marked square
  // never lands on the one drawn before.
  for (int y = 0; y < image_.height() && y < base_.height() && y < mask_.height(); ++y) {
    const auto* msk = reinterpret_cast<const QRgb*>(mask_.constScanLine(y));
    const auto* from = reinterpret_cast<const QRgb*>(base_.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < image_.width() && x < base_.width() && x < mask_.width(); ++x) {
      if (msk[x] & 0xFFFFFFu) to[x] = from[x];
    }
  }

  QPainter p(&image_);
  p.setFont(ListFont(options.layout));
  const bool computersOnly = s.gameKind == GameKind::ComputersOnly;
  const bool faces = !world2 && large && options.smilies;
  auto square = [&](int l, int t, int r, int b, QRgb c) {
    p.fillRect(QRect(l, t, r - l, b - t), Qt::black);
    p.fillRect(QRect(l + 1, t + 1, r - l - 2, b - t - 2), QColor(c));
  };
  auto inner = [&](int l, int t, int r, int b, QRgb c) {
    p.fillRect(QRect(l, t, r - l, b - t), QColor(c));
  };
  auto name = [&](int x, int y, int clipRight, int clipTop, int clipBottom, int k, QRgb c) {
    p.save();
    if (clipRight > 0) p.setClipRect(QRect(x, clipTop, clipRight - x, clipBottom - clipTop));
    p.setPen(QColor(c));
    p.drawText(QRect(x, y, 400, 40), Qt::AlignLeft | Qt::AlignTop,
               QString::fromStdString(s.playerNames[k]));
    p.restore();
  };

  const int shownFirstColumn = world2 ? 5 : std::min(s.playerCount, 5);
  for (int k = 1; k <= shownFirstColumn; ++k) {
    const bool current = k == s.currentPlayer;
    if (!faces && !(computersOnly && k == 1)) {
      const int o = step * (k - 1);
      if (bigSquares) {
        square(sx + 265, sy + 515 + o, sx + 280, sy + 530 + o, colours.Normal(k));
        if (current) inner(sx + 268, sy + 518 + o, sx + 277, sy + 527 + o, colours.Marked(k));
      } else {
        square(sx + 267, sy + 517 + o, sx + 278, sy + 528 + o, colours.Normal(k));
        if (current) inner(sx + 270, sy + 520 + o, sx + 275, sy + 525 + o, colours.Marked(k));
      }
    }
    if (k > s.playerCount) continue;
    const QRgb c = current ? colours.Marked(k) : colours.Normal(k);
    const int ny = ty + 513 + step * (k - 1);
    if (k == 1)
      name(tx + 260, ny, tx + 390, ty + 510, ty + 530, k, c);
    else if (k == 2)
      name(tx + 260, ny, tx + 390, ty + 530, ty + 550, k, c);
    else
      name(tx + 260, ny, 0, 0, 0, k, c);
    if (faces && !(computersOnly && k == 1)) {
      p.end();
      DrawFace({tx + 240, ty + 515 + 20 * (k - 1)}, faces_[static_cast<std::size_t>((k - 1) % 5)],
               false);
      p.begin(&image_);
      p.setFont(ListFont(options.layout));
    }
  }
  if (!world2) return;
  // Second column, players 6 to 10. On the small picture it keeps its place
  // relative to the map, scaled like everything else.
  for (int k = 6; k <= 10; ++k) {
    const bool current = k == s.currentPlayer;
    if (large) {
      const int o = 20 * (k - 6);
      square(625, 515 + o, 640, 530 + o, colours.Normal(k));
      if (current) inner(628, 518 + o, 637, 527 + o, colours.Marked(k));
      if (k > s.playerCount) continue;
      if (k == 6)
        name(650, 514 + o, 780, 511, 531, k, colours.Normal(k));
      else if (k == 7)
        name(650, 514 + o, 780, 531, 551, k, colours.Normal(k));
      else
        name(650, 514 + o, 0, 0, 0, k, colours.Normal(k));
    } else {
      const int o = 15 * (k - 6);
      square(437, 362 + o, 448, 373 + o, colours.Normal(k));
      if (current) inner(440, 365 + o, 445, 370 + o, colours.Marked(k));
      if (k > s.playerCount) continue;
      if (k == 6)
        name(455, 358 + o, 546, 356, 371, k, colours.Normal(k));
      else if (k == 7)
        name(455, 358 + o, 546, 371, 386, k, colours.Normal(k));
      else
        name(455, 358 + o, 0, 0, 0, k, colours.Normal(k));
    }
  }
}

}  // namespace korvane
