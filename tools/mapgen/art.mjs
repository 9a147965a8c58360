// SPDX-License-Identifier: GPL-3.0-or-later
// Small pictures: the five faces, their circular mask, the grey ring for
// hidden territories, and the quiet sea texture behind the maps, each also
// at twice the size for screens of two device pixels a pixel.
// node art.mjs  (writes res/faces/*.png and res/background.png, and the
// same names with @2x)
import { writeFileSync, mkdirSync } from 'node:fs';
import { checkedFewColours } from './lib/png.mjs';

const ROOT = new URL('../../', import.meta.url).pathname;

// The 2x pictures are new: they may take the smaller packing (lib/png.mjs).
function write(path, w, h, px) {
  const rgb = new Uint8Array(w * h * 3);
  for (let y = 0; y < h; y++) for (let x = 0; x < w; x++) rgb.set(px(x, y), (y * w + x) * 3);
  writeFileSync(path, checkedFewColours(w, h, rgb, { search: path.includes('@2x') }));
}

const N = 15, C = 7;
const inCircle = (x, y) => (x - C) ** 2 + (y - C) ** 2 <= 7.3 ** 2;
const ring = (x, y) => { const d = Math.sqrt((x - C) ** 2 + (y - C) ** 2); return d > 5.9 && d <= 7.3; };
const dark = [0, 0, 0];
const faces = {
  // players 1 and 6: blue, astonished
  1: { fill: [70, 140, 255], feat: (x, y) => (x === 4 || x === 10) && (y === 4 || y === 5) || ((x - 7) ** 2 + (y - 10.5) ** 2 <= 3.2 && (x - 7) ** 2 + (y - 10.5) ** 2 >= 0.6) },
  // 2 and 7: red, angry
  2: { fill: [235, 50, 40], feat: (x, y) => (y === 3 && (x === 3 || x === 11)) || (y === 4 && (x === 4 || x === 10)) || (y === 5 && (x === 5 || x === 9 || x === 4 || x === 10)) || (y === 11 && x >= 4 && x <= 10) || (y === 10 && (x === 4 || x === 10)) },
  // 3 and 8: yellow, smiling
  3: { fill: [255, 220, 40], feat: (x, y) => ((x === 4 || x === 10) && (y === 4 || y === 5)) || (y === 10 && (x === 3 || x === 11)) || (y === 11 && (x === 4 || x === 10)) || (y === 12 && x >= 5 && x <= 9) },
  // 4 and 9: green, glasses
  4: { fill: [40, 180, 70], feat: (x, y) => (y === 5 && x >= 2 && x <= 12) || (y >= 4 && y <= 6 && (x === 2 || x === 6 || x === 8 || x === 12)) || (y === 4 && ((x >= 2 && x <= 6) || (x >= 8 && x <= 12))) || (y === 7 && ((x >= 3 && x <= 5) || (x >= 9 && x <= 11))) || (y === 11 && x >= 5 && x <= 9) },
  // 5 and 10: teal, grinning
  5: { fill: [30, 190, 190], feat: (x, y) => ((x === 4 || x === 10) && y === 5) || (y === 9 && x >= 3 && x <= 11) || (y === 12 && x >= 5 && x <= 9) || ((y === 10 || y === 11) && (x === 3 || x === 11 || x === 4 || x === 10)) },
};
const dir = ROOT + 'res/faces/';
mkdirSync(dir, { recursive: true });
// At scale 2 each pixel is read at its own centre in 1x units, so the
// circle, its outline and the shading come out finer; the features keep
// the 1x pixel they fall in, twice as large. Face, mask and ring share the
// one circle, as the drawing's mask and XOR steps need.
for (const scale of [1, 2]) {
  const at = scale === 2 ? '@2x' : '';
  const unit = (v) => (scale === 1 ? v : (v + 0.5) / 2 - 0.5);
  const pixel = (px) => (x, y) => px(unit(x), unit(y));
  const cell = (v) => (scale === 1 ? v : Math.floor(v / 2));
  for (const [k, f] of Object.entries(faces)) {
    write(`${dir}face${k}${at}.png`, N * scale, N * scale, (X, Y) => {
      const x = unit(X), y = unit(Y);
      if (!inCircle(x, y)) return [0, 0, 0];
      if (ring(x, y) && !inCircle(x + 0, y) === false && (x - C) ** 2 + (y - C) ** 2 > 6.6 ** 2) return dark;
      if (f.feat(cell(X), cell(Y))) return dark;
      const shade = 1 - 0.25 * (((x - 5) ** 2 + (y - 5) ** 2) / 100);
      return f.fill.map((c) => Math.max(0, Math.min(255, Math.round(c * shade + (x + y < 9 ? 25 : 0)))));
    });
  }
  write(`${dir}mask${at}.png`, N * scale, N * scale, pixel((x, y) => (inCircle(x, y) ? [0, 0, 0] : [255, 255, 255])));
  write(`${dir}ring${at}.png`, N * scale, N * scale, pixel((x, y) => (!inCircle(x, y) ? [0, 0, 0] : ring(x, y) ? [150, 150, 150] : [64, 64, 64])));
}

// Sea texture: deep blue-green with soft swells, quiet enough not to
// compete with the map.
let s = 12345;
const rnd = () => ((s = (s * 1103515245 + 12345) % 2147483648) / 2147483648);
const waves = Array.from({ length: 8 }, (_, i) => ({ fx: 0.004 + rnd() * 0.03, fy: 0.004 + rnd() * 0.03, p: rnd() * 6.3, a: 1 / (1 + i) }));
const swell = (x, y) => {
  let v = 0;
  for (const w of waves) v += w.a * Math.sin(x * w.fx + y * w.fy + w.p + Math.sin(y * w.fx * 0.7) * 2);
  return v;
};
write(ROOT + 'res/background.png', 964, 632, (x, y) => {
  const v = swell(x, y);
  const g = rnd() * 3;
  return [Math.round(8 + v * 2 + g), Math.round(52 + v * 6 + g), Math.round(78 + v * 8 + g)];
});
// At twice the size the swells are read between the 1x pixels and the
// grain is drawn afresh for every pixel, from a stream of its own so that
// the 1x sheet stays as it was.
s = 54321;
write(ROOT + 'res/background@2x.png', 2 * 964, 2 * 632, (x, y) => {
  const v = swell((x + 0.5) / 2 - 0.5, (y + 0.5) / 2 - 0.5);
  const g = rnd() * 3;
  return [Math.round(8 + v * 2 + g), Math.round(52 + v * 6 + g), Math.round(78 + v * 8 + g)];
});
