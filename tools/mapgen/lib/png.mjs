// SPDX-License-Identifier: GPL-3.0-or-later
// Smallest lossless PNG for pictures of few colours: black-and-white as
// 1-bit grey, anything else of up to 256 colours as a palette of 1, 2, 4 or
// 8 bits a pixel. The game decodes these in about half the time of 8-bit RGB
// and grey, and the pixels read back are the same.
import { deflateSync } from 'node:zlib';
import pngjs from 'pngjs';

const { PNG } = pngjs;

const CRC_TABLE = (() => {
  const t = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    t[n] = c >>> 0;
  }
  return t;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'latin1');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

// rgb: w*h*3 bytes, row by row. Throws when there are more than 256 colours.
// search: also each of the other four row filters, and the palette in
// colour order, keeping the smallest file; a grainy sheet of many shades
// packs a fifth smaller so. Off, the bytes are the ones the 1x pictures
// have always had, which stay as they are.
export function encodeFewColours(w, h, rgb, { search = false } = {}) {
  const index = new Map();
  const palette = [];
  const pixels = new Uint8Array(w * h);
  for (let i = 0; i < w * h; i++) {
    const key = (rgb[i * 3] << 16) | (rgb[i * 3 + 1] << 8) | rgb[i * 3 + 2];
    let k = index.get(key);
    if (k === undefined) {
      k = palette.length;
      if (k === 256) throw new Error('more than 256 colours');
      index.set(key, k);
      palette.push(key);
    }
    pixels[i] = k;
  }
  // Black and white only: 1-bit grey, black 0 and white 1.
  const mono = palette.every((c) => c === 0 || c === 0xffffff);
  if (mono) for (let i = 0; i < pixels.length; i++) pixels[i] = palette[pixels[i]] ? 1 : 0;
  let best = encodeIndexed(w, h, palette, pixels, mono, [0]);
  if (!search) return best;
  const tries = [[palette, pixels, [1, 2, 3, 4]]];
  if (!mono) {
    const blue = (c) => c & 0xff, green = (c) => (c >> 8) & 0xff, red = (c) => c >> 16;
    const order = palette.map((c, k) => k).sort((p, q) => blue(palette[p]) - blue(palette[q]) || green(palette[p]) - green(palette[q]) || red(palette[p]) - red(palette[q]));
    const to = new Uint8Array(palette.length);
    order.forEach((k, n) => { to[k] = n; });
    tries.push([order.map((k) => palette[k]), pixels.map((k) => to[k]), [0, 1, 2, 3, 4]]);
  }
  for (const [pal, px, filters] of tries) {
    const bytes = encodeIndexed(w, h, pal, px, mono, filters);
    if (bytes.length < best.length) best = bytes;
  }
  return best;
}

// The PNG of palette indices (or 1-bit grey), the smallest of the row
// filters given.
function encodeIndexed(w, h, palette, pixels, mono, filters) {
  const depth = mono ? 1 : palette.length <= 2 ? 1 : palette.length <= 4 ? 2 : palette.length <= 16 ? 4 : 8;
  const colourType = mono ? 0 : 3;
  const perByte = 8 / depth;
  const stride = Math.ceil(w / perByte);
  const raw = Buffer.alloc((stride + 1) * h);
  for (let y = 0; y < h; y++) {
    const row = y * (stride + 1);
    raw[row] = 0;  // filter: none, as is best for most palette pictures
    for (let x = 0; x < w; x++) {
      const shift = 8 - depth * (1 + (x % perByte));
      raw[row + 1 + Math.floor(x / perByte)] |= pixels[y * w + x] << shift;
    }
  }
  let idat = null;
  for (const filter of filters) {
    const packed = deflateSync(filter ? filtered(raw, stride, h, filter) : raw, { level: 9 });
    if (!idat || packed.length < idat.length) idat = packed;
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(w, 0);
  header.writeUInt32BE(h, 4);
  header[8] = depth;
  header[9] = colourType;
  const parts = [Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header)];
  if (!mono) {
    const plte = Buffer.alloc(palette.length * 3);
    palette.forEach((c, k) => {
      plte[k * 3] = c >> 16;
      plte[k * 3 + 1] = (c >> 8) & 0xff;
      plte[k * 3 + 2] = c & 0xff;
    });
    parts.push(chunk('PLTE', plte));
  }
  parts.push(chunk('IDAT', idat), chunk('IEND', Buffer.alloc(0)));
  return Buffer.concat(parts);
}

// Unfiltered rows (each led by its filter byte) under one PNG row filter,
// one byte a pixel as the format counts for palettes.
function filtered(raw, stride, h, filter) {
  const out = Buffer.alloc(raw.length);
  for (let y = 0; y < h; y++) {
    const row = y * (stride + 1), up = row - stride - 1;
    out[row] = filter;
    for (let x = 1; x <= stride; x++) {
      const v = raw[row + x], a = x > 1 ? raw[row + x - 1] : 0, b = y ? raw[up + x] : 0, c = y && x > 1 ? raw[up + x - 1] : 0;
      let pred = 0;
      if (filter === 1) pred = a;
      else if (filter === 2) pred = b;
      else if (filter === 3) pred = (a + b) >> 1;
      else {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        pred = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[row + x] = (v - pred) & 0xff;
    }
  }
  return out;
}

// The pixels of any PNG as w*h*3 RGB bytes.
export function decodeRgb(bytes) {
  const png = PNG.sync.read(bytes);
  const rgb = Buffer.alloc(png.width * png.height * 3);
  for (let i = 0; i < png.width * png.height; i++) {
    rgb[i * 3] = png.data[i * 4];
    rgb[i * 3 + 1] = png.data[i * 4 + 1];
    rgb[i * 3 + 2] = png.data[i * 4 + 2];
  }
  return { width: png.width, height: png.height, rgb };
}

// Encodes, then reads the file back: a picture whose pixels would change is
// never written.
export function checkedFewColours(w, h, rgb, opts) {
  const bytes = encodeFewColours(w, h, rgb, opts);
  const back = decodeRgb(bytes);
  if (back.width !== w || back.height !== h || Buffer.compare(back.rgb, Buffer.from(rgb)) !== 0) {
    throw new Error('the packed picture reads back different pixels');
  }
  return bytes;
}
