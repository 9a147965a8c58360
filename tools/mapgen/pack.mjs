// SPDX-License-Identifier: GPL-3.0-or-later
// Packs the committed pictures as gen.mjs and art.mjs now write them (see
// lib/png.mjs), without generating them again; each file is read back and
// compared pixel for pixel before it is replaced.
// node pack.mjs
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { checkedFewColours, decodeRgb } from './lib/png.mjs';

const ROOT = new URL('../../', import.meta.url).pathname;
const files = ['res/background.png', 'res/background@2x.png'];
for (const dir of ['res/maps', 'res/faces']) {
  for (const f of readdirSync(ROOT + dir).sort()) if (f.endsWith('.png')) files.push(`${dir}/${f}`);
}
for (const f of files) {
  const old = readFileSync(ROOT + f);
  const { width, height, rgb } = decodeRgb(old);
  const packed = checkedFewColours(width, height, rgb, { search: f.includes('@2x') });
  if (packed.length < old.length) writeFileSync(ROOT + f, packed);
  console.log(`${f}: ${old.length} -> ${Math.min(packed.length, old.length)} bytes`);
}
