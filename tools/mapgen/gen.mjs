// SPDX-License-Identifier: GPL-3.0-or-later
// Korvane map generator: node gen.mjs [world|europe|world2 ...]
// Writes res/maps/<map>_<layout>.png and _mask.png, the same at twice the
// size (<map>_<layout>@2x.png and _mask@2x.png), and the point tables as C++
// source in src/core/maps/<map>_points.cpp. See README.md.
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { feature } from 'topojson-client';
import { geoCentroid, geoPath } from 'd3-geo';
import pngjs from 'pngjs';
import { checkedFewColours } from './lib/png.mjs';
import { fillRings, components, distanceInside, line, growRings } from './lib/raster.mjs';
import { makeProjection } from './lib/project.mjs';
import { choosePoints, lackingRoom } from './lib/labels.mjs';

const { PNG } = pngjs;
const ROOT = new URL('../../', import.meta.url).pathname;
const DEBUG = process.env.MAPGEN_DEBUG || '';

const BLUE = 1, LINE = 2; // picture flags

function readMapData(file) {
  const src = readFileSync(ROOT + 'src/core/maps/' + file, 'utf8');
  const out = [null];
  for (const m of src.matchAll(/\{"([^"]+)",\s*(\d+),\s*\{([^}]*)\}\}/g)) {
    out.push({ code: m[1], continent: +m[2], nb: m[3].split(',').map((s) => +s.trim()).filter((n) => n > 0) });
  }
  return out;
}

function loadCountries(res) {
  const topo = JSON.parse(readFileSync(new URL(`node_modules/world-atlas/countries-${res}.json`, import.meta.url)));
  return feature(topo, topo.objects.countries).features;
}

// Noise that bends the straight Voronoi edges into natural-looking borders.
function makeNoise(seed, amp, freq = 1) {
  let s = seed;
  const rnd = () => ((s = (s * 1103515245 + 12345) % 2147483648) / 2147483648);
  const waves = [];
  for (let i = 0; i < 6; i++) waves.push({ fx: (0.01 + rnd() * 0.05) * freq, fy: (0.01 + rnd() * 0.05) * freq, p: rnd() * 6.28, q: rnd() * 6.28, a: amp / (1 + i * 0.6) });
  return (x, y) => {
    let nx = 0, ny = 0;
    for (const w of waves) {
      nx += w.a * Math.sin(x * w.fx + w.p) * Math.cos(y * w.fy + w.q);
      ny += w.a * Math.cos(x * w.fy + w.q) * Math.sin(y * w.fx + w.p);
    }
    return [nx, ny];
  };
}

// One layout's sheet; k is its pixels per pixel of the 1x picture (1 or 2).
class Layout {
  constructor(map, name, w, h, f, k = 1) {
    Object.assign(this, { map, name, w, h, f, k });
    this.ids = new Int16Array(w * h);
  }
}

function rasterize(map, L, countries, proj, terrIndex) {
  const { w, h, f, ids } = L;
  const noise = makeNoise(map.seed || 7, map.noise ?? 5);
  const seedPx = {};
  for (const [code, pts] of Object.entries(map.seeds || {})) {
    const t = terrIndex(code);
    seedPx[t] = pts.map(([lon, lat, wgt]) => { const p = proj.point(lon, lat); return [p[0] * f, p[1] * f, wgt || 1]; });
  }
  // Regions drawn as outlines (lon/lat, edges densified so they bend with
  // the warps) win over the seeds, so inner borders can follow real ones.
  const regionPx = Object.entries(map.regions || {}).map(([code, ring]) => {
    const pts = [];
    for (let i = 0; i < ring.length; i++) {
      const [a, b] = [ring[i], ring[(i + 1) % ring.length]];
      for (let k = 0; k < 8; k++) {
        const p = proj.point(a[0] + ((b[0] - a[0]) * k) / 8, a[1] + ((b[1] - a[1]) * k) / 8);
        pts.push([p[0] * f, p[1] * f]);
      }
    }
    return { t: terrIndex(code), pts };
  });
  const inRing = (pts, x, y) => {
    let inside = false;
    for (let i = 0, j = pts.length - 1; i < pts.length; j = i++) {
      const [xi, yi] = pts[i], [xj, yj] = pts[j];
      if ((yi > y) !== (yj > y) && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
  };
  const detail = map.detailNoise ? makeNoise((map.seed || 7) + 11, map.detailNoise[0], map.detailNoise[1]) : () => [0, 0];
  const unknown = new Set();
  for (const c of countries) {
    const g = c.geometry;
    if (!g) continue;
    const parts = g.type === 'Polygon' ? [g.coordinates] : g.coordinates;
    for (const poly of parts) {
      const part = { type: 'Polygon', coordinates: poly };
      const [lon, lat] = geoCentroid(part);
      let v = map.assign(c.properties.name, lon, lat);
      if (v === undefined) { unknown.add(c.properties.name); continue; }
      if (v === null) continue;
      const rings = [];
      let cur = null;
      const ctx = {
        moveTo(x, y) { cur = [[x * f, y * f]]; rings.push(cur); },
        lineTo(x, y) { cur.push([x * f, y * f]); },
        closePath() {}, arc() {}, rect() {},
      };
      geoPath(proj.proj, ctx)(part);
      if (!rings.length) continue;
      let value;
      if (Array.isArray(v)) {
        const cands = v.map((code) => terrIndex(code));
        value = (x, y) => {
          const [nx, ny] = noise(x / f, y / f);
          const [dx, dy] = detail(x / f, y / f);
          const px = x + (nx + dx) * f, py = y + (ny + dy) * f;
          for (const r of regionPx) if (cands.includes(r.t) && inRing(r.pts, px, py)) return r.t;
          let best = 0, bd = Infinity;
          for (const t of cands) for (const [sx, sy, wgt] of seedPx[t] || []) {
            const d = ((px - sx) ** 2 + (py - sy) ** 2) / (wgt * wgt);
            if (d < bd) { bd = d; best = t; }
          }
          return best;
        };
      } else value = terrIndex(v);
      fillRings(rings, w, h, ids, value);
    }
  }
  if (unknown.size && L.name === 'large' && L.k === 1) console.log(`  ${map.name}: not placed: ${[...unknown].join(', ')}`);
}

// Draws the borders; where territories the data does not join still touch,
// as the checks read them, opens a strait there and draws again. Pixels in
// keep stay land.
function closeBorders(map, data, L, opts = {}) {
  drawBorders(map, L, opts);
  for (let round = 0; round < 8; round++) {
    const bad = wrongBorderPixels(L, data);
    if (!bad.length) break;
    for (const i of bad) for (const j of [i, i - 1, i + 1, i - L.w, i + L.w]) if (j >= 0 && j < L.w * L.h && !opts.keep?.[j]) L.ids[j] = 0;
    drawBorders(map, L, opts);
  }
}

// Where territory t's label lies on the 2x sheet: its fill point and every
// pixel its code and widest count can blacken in the doubled font, as pixel
// indices. The label points are the 1x ones doubled, never chosen again.
function labelPixels2x(L2, t, pts, ink2, fill) {
  const large = L2.name === 'large';
  const scale = (v) => Math.trunc((v * 70) / 100);
  const p = large ? pts.labelLarge[t - 1] : pts.labelSmall[t - 1].map(scale);
  const ax = 2 * p[0], ay = 2 * p[1];
  const fillAt = (ay + 2 * fill[1]) * L2.w + ax + 2 * fill[0];
  const ink = [];
  const entry = ink2[L2.name];
  for (const line of [entry.codes[t - 1], entry.count]) {
    if (!line) continue;
    for (let k = 0; k < line.length; k += 2) {
      const x = ax + line[k], y = ay + line[k + 1];
      ink.push(x >= 0 && y >= 0 && x < L2.w && y < L2.h ? y * L2.w + x : -1);
    }
  }
  return { fillAt, ink };
}

// The sheet of one layout at twice the size, from the same projection and
// warps: finer coasts and borders, one pixel wide. Its main areas are those
// that hold the doubled 1x fill points; a label that does not fit the finer
// shapes gets the pixels it needs, with a border around them; neighbours
// that share a border at 1x but not at 2x get the 1x land around that
// border, doubled.
function doubled(map, data, L1, pts, ink2, fill, countries, proj, terrIndex, copies = new Map()) {
  const L = new Layout(map, L1.name, 2 * L1.w, 2 * L1.h, 2 * L1.f, 2);
  rasterize(map, L, countries, proj, terrIndex);
  cleanUp(map, L, data, proj, terrIndex);
  const n = data.length - 1;
  const labels = [null];
  const mainAt = new Map(), keep = new Uint8Array(L.w * L.h);
  for (let t = 1; t <= n; t++) {
    const lp = labelPixels2x(L, t, pts, ink2, fill);
    labels.push(lp);
    mainAt.set(t, lp.fillAt);
    for (const p of [lp.fillAt, ...lp.ink]) if (p >= 0) keep[p] = 1;
  }
  const nbs = neighbourSet(data);
  const contacts = new Map();
  touchingPairs(L1, (a, b, i) => { if (nbs.has(a * 1000 + b)) (contacts.get(a * 1000 + b) || contacts.set(a * 1000 + b, []).get(a * 1000 + b)).push(i); });
  const given = new Map(copies);
  let mended = 0, copied = copies.size ? 1 : 0;
  const whose = new Set();
  for (let round = 0; round < 6; round++) {
    for (const [p, t] of given) L.ids[p] = t;
    closeBorders(map, data, L, { mainAt, keep });
    let missing = 0;
    const touching = touchingPairs(L);
    for (const [k, at] of contacts) {
      if (touching.has(k)) continue;
      missing++;
      copied++;
      for (const i1 of at) {
        const x1 = i1 % L1.w, y1 = (i1 / L1.w) | 0;
        for (let dy = -1; dy <= 1; dy++) for (let dx = -1; dx <= 1; dx++) {
          const qx = x1 + dx, qy = y1 + dy;
          if (qx < 0 || qy < 0 || qx >= L1.w || qy >= L1.h) continue;
          const t = L1.ids[qy * L1.w + qx];
          for (let sy = 0; sy < 2; sy++) for (let sx = 0; sx < 2; sx++) given.set((2 * qy + sy) * L.w + 2 * qx + sx, t);
        }
      }
    }
    for (let t = 1; t <= n; t++) {
      for (const p of [labels[t].fillAt, ...labels[t].ink]) {
        if (p < 0 || L.filled[p] === t) continue;
        missing++;
        mended++;
        whose.add(`${data[t].code}(${t})`);
        // The pixel and its eight neighbours, so that the pixel itself is
        // not drawn as border.
        const x = p % L.w, y = (p / L.w) | 0;
        for (let dy = -1; dy <= 1; dy++) for (let dx = -1; dx <= 1; dx++) {
          const qx = x + dx, qy = y + dy;
          if (qx >= 0 && qy >= 0 && qx < L.w && qy < L.h && !L.listMask[qy * L.w + qx]) given.set(qy * L.w + qx, t);
        }
      }
    }
    if (!missing) break;
  }
  if (mended || copied) console.log(`  ${map.name} ${L.name}@2x: ${given.size} pixels mended (for ${mended} label pixels that did not fit${whose.size ? ` in ${[...whose].join(' ')}` : ''}, ${copied} borders or crossings the finer shapes lost)`);
  return L;
}

// Puts into copies (2x pixel -> territory or 0) the 1x sheet around where
// the filled land of a and b comes closest, doubled.
function copyClosest(L1, L2, a, b, copies, radius = 5) {
  const { w, h, filled } = L1;
  const pa = [], pb = [];
  for (let i = 0; i < w * h; i++) { if (filled[i] === a) pa.push(i); else if (filled[i] === b) pb.push(i); }
  let bd = Infinity, mx = 0, my = 0;
  for (const p of pa) for (const q of pb) {
    const d = (p % w - q % w) ** 2 + (((p / w) | 0) - ((q / w) | 0)) ** 2;
    if (d < bd) { bd = d; mx = Math.round((p % w + q % w) / 2); my = Math.round((((p / w) | 0) + ((q / w) | 0)) / 2); }
  }
  const r = Math.ceil(Math.sqrt(bd) / 2) + radius;
  for (let y = Math.max(0, my - r); y <= Math.min(h - 1, my + r); y++) for (let x = Math.max(0, mx - r); x <= Math.min(w - 1, mx + r); x++) {
    for (let sy = 0; sy < 2; sy++) for (let sx = 0; sx < 2; sx++) copies.set((2 * y + sy) * L2.w + 2 * x + sx, L1.ids[y * w + x]);
  }
}

// Reports labels whose ink at 2x is not all on their own filled land.
function checkLabels2x(map, data, L, pts, ink2, fill) {
  const off = [];
  for (let t = 1; t < data.length; t++) {
    const { fillAt, ink } = labelPixels2x(L, t, pts, ink2, fill);
    const lost = ink.filter((p) => p < 0 || L.filled[p] !== t).length;
    if (lost || L.filled[fillAt] !== t) off.push(`${data[t].code}(${t}) ${lost} of ${ink.length}${L.filled[fillAt] !== t ? ', fill point' : ''}`);
  }
  if (off.length) console.log(`  ${map.name} ${L.name}@2x: labels off their land: ${off.join(', ')}`);
}

function neighbourSet(data) {
  const s = new Set();
  for (let t = 1; t < data.length; t++) for (const n of data[t].nb) { s.add(t * 1000 + n); s.add(n * 1000 + t); }
  return s;
}

function cleanUp(map, L, data, proj, terrIndex) {
  const { w, h, ids } = L;
  const nbs = neighbourSet(data);
  // The player list is drawn on open sea; crossing lines keep off it too.
  L.listMask = new Uint8Array(w * h);
  for (const [x0, y0, x1, y1] of map.listRects[L.name].map((r) => r.map((v) => v * L.k))) {
    for (let y = Math.max(0, y0); y < Math.min(h, y1); y++) for (let x = Math.max(0, x0); x < Math.min(w, x1); x++) { ids[y * w + x] = 0; L.listMask[y * w + x] = 1; }
  }
  for (const [lon, lat, r, code] of map.patches || []) {
    const [cx, cy] = proj.point(lon, lat).map((v) => v * L.f);
    const rr = r * L.f, t = terrIndex(code);
    for (let y = Math.floor(cy - rr); y <= Math.ceil(cy + rr); y++) for (let x = Math.floor(cx - rr); x <= Math.ceil(cx + rr); x++) {
      if (x >= 0 && y >= 0 && x < w && y < h && ids[y * w + x] && (x - cx) ** 2 + (y - cy) ** 2 <= rr * rr) ids[y * w + x] = t;
    }
  }
  // The same in large-picture pixels, for spots too small to name.
  for (const [px, py, r, code] of map.pixelPatches || []) {
    const cx = px * L.f, cy = py * L.f, rr = r * L.f, t = terrIndex(code);
    for (let y = Math.floor(cy - rr); y <= Math.ceil(cy + rr); y++) for (let x = Math.floor(cx - rr); x <= Math.ceil(cx + rr); x++) {
      if (x >= 0 && y >= 0 && x < w && y < h && ids[y * w + x] && (x - cx) ** 2 + (y - cy) ** 2 <= rr * rr) ids[y * w + x] = t;
    }
  }
  for (const [lon, lat, r] of map.lakes || []) {
    const [cx, cy] = proj.point(lon, lat).map((v) => v * L.f);
    const rr = r * L.f;
    for (let y = Math.floor(cy - rr); y <= Math.ceil(cy + rr); y++) for (let x = Math.floor(cx - rr); x <= Math.ceil(cx + rr); x++) {
      if (x >= 0 && y >= 0 && x < w && y < h && (x - cx) ** 2 + (y - cy) ** 2 <= rr * rr) ids[y * w + x] = 0;
    }
  }
  // Territories that the data does not join must not touch: open a strait.
  const carve = new Uint8Array(w * h);
  const straits = new Map();
  for (let y = 0; y < h; y++) for (let x = 0; x < w; x++) {
    const i = y * w + x, a = ids[i];
    if (!a) continue;
    for (const j of [x < w - 1 ? i + 1 : -1, y < h - 1 ? i + w : -1]) {
      if (j < 0) continue;
      const b = ids[j];
      if (b && b !== a && !nbs.has(a * 1000 + b)) {
        carve[i] = 1; carve[j] = 1;
        const k = Math.min(a, b) * 1000 + Math.max(a, b);
        straits.set(k, (straits.get(k) || 0) + 1);
      }
    }
  }
  for (let i = 0; i < w * h; i++) if (carve[i]) ids[i] = 0;
  if (DEBUG && straits.size) console.log(`  ${map.name} ${L.name}: straits opened ${[...straits].map(([k, n]) => `${(k / 1000) | 0}-${k % 1000}:${n}`).join(' ')}`);
  // Specks of land too small to show become sea.
  const { list } = components(w, h, (i) => ids[i] > 0, (p, q) => ids[p] === ids[q]);
  for (const pix of list) if (pix.length < (map.minSpeck ?? 8) * L.f * L.k) for (const p of pix) ids[p] = 0;
}

// opts, for the 2x sheets: mainAt, territory -> the pixel whose area is the
// main one (where the 1x fill point lands); keep, pixels whose area is
// filled however small, since a label is drawn there.
function drawBorders(map, L, opts = {}) {
  const { w, h, ids } = L;
  const pic = new Uint8Array(w * h);
  for (let y = 0; y < h; y++) for (let x = 0; x < w; x++) {
    const i = y * w + x, a = ids[i];
    if (!a) continue;
    const nb = [x > 0 ? ids[i - 1] : 0, x < w - 1 ? ids[i + 1] : 0, y > 0 ? ids[i - w] : 0, y < h - 1 ? ids[i + w] : 0];
    if (nb.some((b) => b === 0 || b < a)) pic[i] = BLUE;
  }
  L.pic = pic;
  // Areas of each territory between the lines; small ones are inked over.
  const { comp, list } = components(w, h, (i) => ids[i] > 0 && pic[i] === 0, (p, q) => ids[p] === ids[q]);
  L.comp = comp;
  const byT = new Map();
  list.forEach((pix, k) => {
    const t = ids[pix[0]];
    if (!byT.has(t)) byT.set(t, []);
    byT.get(t).push({ id: k + 1, pix });
  });
  const minExtra = (map.minExtra ?? 30) * L.f * L.f;
  L.main = new Map();
  L.extras = [];
  const dist = distanceInside(w, h, (i) => ids[i] > 0 && pic[i] === 0);
  for (const [t, comps] of byT) {
    comps.sort((a, b) => b.pix.length - a.pix.length);
    const at = opts.mainAt?.get(t);
    const first = at !== undefined && ids[at] === t && comp[at] ? comps.findIndex((c) => c.id === comp[at]) : 0;
    if (first > 0) comps.unshift(...comps.splice(first, 1));
    L.main.set(t, comps[0].id);
    for (const c of comps.slice(1)) {
      if (c.pix.length >= minExtra || (opts.keep && c.pix.some((p) => opts.keep[p]))) {
        let best = c.pix[0];
        for (const p of c.pix) if (dist[p] > dist[best]) best = p;
        L.extras.push([t, best % w, (best / w) | 0]);
      } else for (const p of c.pix) pic[p] = BLUE;
    }
  }
  L.extras.sort((a, b) => a[0] - b[0] || a[2] - b[2] || a[1] - b[1]);
  L.dist = dist;
  // What the colour fills reach: each main area and each extra area.
  const filledComp = new Set(L.main.values());
  for (const [, x, y] of L.extras) filledComp.add(L.comp[y * w + x]);
  L.filled = new Int16Array(w * h);
  for (let i = 0; i < w * h; i++) if (L.comp[i] && filledComp.has(L.comp[i])) L.filled[i] = ids[i];
}

// Pairs of territories whose filled areas meet at a border pixel: a blue
// pixel with both among its four neighbours. The render checks read the
// picture the same way.
function touchingPairs(L, onWrong) {
  const { w, h, pic, filled } = L;
  const pairs = new Set();
  for (let y = 0; y < h; y++) for (let x = 0; x < w; x++) {
    const i = y * w + x;
    if (pic[i] !== BLUE) continue;
    const seen = [];
    for (const j of [x > 0 ? i - 1 : -1, x < w - 1 ? i + 1 : -1, y > 0 ? i - w : -1, y < h - 1 ? i + w : -1]) {
      if (j >= 0 && filled[j] && !seen.includes(filled[j])) seen.push(filled[j]);
    }
    for (const a of seen) for (const b of seen) if (a < b) { pairs.add(a * 1000 + b); if (onWrong) onWrong(a, b, i); }
  }
  return pairs;
}

function wrongBorderPixels(L, data) {
  const nbs = neighbourSet(data);
  const bad = [];
  touchingPairs(L, (a, b, i) => { if (!nbs.has(a * 1000 + b)) bad.push(i); });
  return bad;
}

// For each sea pixel, the nearest filled territory (8-connected steps) and
// its distance, up to a limit.
function nearLand(L, limit) {
  const { w, h, filled } = L;
  const owner = new Int16Array(w * h), dist = new Uint8Array(w * h).fill(255);
  let front = [];
  for (let i = 0; i < w * h; i++) if (filled[i]) { owner[i] = filled[i]; dist[i] = 0; front.push(i); }
  growRings(w, h, front, 1, limit, (q, p, d) => {
    if (dist[q] !== 255) return false;
    dist[q] = d; owner[q] = owner[p];
    return true;
  });
  return { owner, dist };
}

// Cheapest way over open sea from territory a's shore to a goal, as pixels.
function seaRoute(L, near, a, isGoal, avoid) {
  const { w, h, ids, listMask } = L;
  const open = (i) => !ids[i] && !listMask[i];
  const cost = new Int32Array(w * h).fill(-1), prev = new Int32Array(w * h).fill(-1);
  const buckets = [];
  const push = (i, c) => { (buckets[c] ||= []).push(i); };
  for (let i = 0; i < w * h; i++) if (open(i) && near.dist[i] <= 2 && near.owner[i] === a) { cost[i] = 0; push(i, 0); }
  for (let c = 0; c < buckets.length; c++) {
    const list = buckets[c];
    if (!list) continue;
    for (let k = 0; k < list.length; k++) {
      const p = list[k];
      if (cost[p] !== c) continue;
      if (isGoal(p)) {
        const path = [];
        for (let q = p; q >= 0; q = prev[q]) path.push(q);
        return path.reverse();
      }
      const x = p % w, y = (p / w) | 0;
      for (let dy = -1; dy <= 1; dy++) for (let dx = -1; dx <= 1; dx++) {
        if (!dx && !dy) continue;
        const qx = x + dx, qy = y + dy;
        if (qx < 0 || qy < 0 || qx >= w || qy >= h) continue;
        const q = qy * w + qx;
        if (!open(q)) continue;
        // Keep clear of other shores, so a line does not seem to join them.
        const pen = near.dist[q] <= 5 && avoid(near.owner[q]) ? 40 : 0;
        const nc = c + (dx && dy ? 14 : 10) + pen;
        if (cost[q] < 0 || nc < cost[q]) { cost[q] = nc; prev[q] = p; push(q, nc); }
      }
    }
    buckets[c] = null;
  }
  return null;
}

// Straightens a route into the fewest segments that stay on open sea.
function drawRoute(L, path, near, allowed) {
  const { w, ids, pic, listMask } = L;
  const clear = (p, q) => {
    let ok = true;
    line(p % w, (p / w) | 0, q % w, (q / w) | 0, (x, y) => {
      const i = y * w + x;
      if (ids[i] || listMask[i] || (near.dist[i] <= 3 && !allowed(near.owner[i]))) ok = false;
    });
    return ok;
  };
  const first = path[0];
  if (!ids[first]) pic[first] = LINE;
  let i = 0;
  while (i < path.length - 1) {
    let j = path.length - 1;
    while (j > i + 1 && !clear(path[i], path[j])) j--;
    line(path[i] % w, (path[i] / w) | 0, path[j] % w, (path[j] / w) | 0, (x, y) => { const k = y * w + x; if (!ids[k]) pic[k] = LINE; });
    i = j;
  }
}

// Returns the pairs it could not join; quiet: without a word.
function drawCrossings(map, data, L, terrIndex, quiet = false) {
  const { w, h } = L;
  const touching = touchingPairs(L);
  const wrap = new Set((map.wrap || []).map(([a, b]) => { const x = terrIndex(a), y = terrIndex(b); return Math.min(x, y) * 1000 + Math.max(x, y); }));
  const near = nearLand(L, 6);
  const centreX = (t) => { let s = 0, n = 0; for (let i = 0; i < w * h; i++) if (L.filled[i] === t) { s += i % w; n++; } return n ? s / n : 0; };
  const missing = [], unjoined = [];
  for (let a = 1; a < data.length; a++) for (const b of data[a].nb) {
    if (b <= a || touching.has(a * 1000 + b)) continue;
    const ends = (t) => t === a || t === b;
    if (wrap.has(a * 1000 + b)) {
      // Across the edge of the sheet: one line from each to its edge.
      const [west, east] = centreX(a) < centreX(b) ? [a, b] : [b, a];
      for (const [t, edge] of [[west, 0], [east, w - 1]]) {
        const path = seaRoute(L, near, t, (p) => p % w === edge, (o) => o !== t);
        if (path) drawRoute(L, path, near, (o) => o === t); else missing.push(`${t}-edge`);
      }
      continue;
    }
    const path = seaRoute(L, near, a, (p) => near.dist[p] <= 2 && near.owner[p] === b, (o) => !ends(o));
    // Where the two come closest, for placing a patch.
    const closest = () => {
      let bd = Infinity, at = null;
      const pa = [], pb = [];
      for (let i = 0; i < w * h; i++) { if (L.filled[i] === a) pa.push(i); else if (L.filled[i] === b) pb.push(i); }
      for (const p of pa) for (const q of pb) {
        const d = (p % w - q % w) ** 2 + (((p / w) | 0) - ((q / w) | 0)) ** 2;
        if (d < bd) { bd = d; at = [((p % w + q % w) / 2 / L.f) | 0, ((((p / w) | 0) + ((q / w) | 0)) / 2 / L.f) | 0]; }
      }
      return `closest at ${at} (${Math.sqrt(bd).toFixed(1)}px)`;
    };
    if (!path) { unjoined.push([a, b]); if (!quiet) missing.push(`${a}-${b} (${closest()})`); continue; }
    drawRoute(L, path, near, ends);
    if (path.length > 90 * L.f && !quiet) console.log(`  ${map.name} ${L.name}: long crossing ${data[a].code}-${data[b].code} ${path.length}px; ${closest()}`);
  }
  if (missing.length) console.log(`  ${map.name} ${L.name}: cannot join ${missing.join(' ')}`);
  return unjoined;
}

// Reads the finished picture as the render checks do and reports what they
// would reject.
function verify(map, data, L) {
  const { w, h, pic, filled } = L;
  const nbs = neighbourSet(data);
  const joined = touchingPairs(L);
  const wrong = [...joined].filter((k) => !nbs.has(k)).map((k) => `${(k / 1000) | 0}-${k % 1000}`);
  const seen = new Uint8Array(w * h);
  const left = new Set(), right = new Set();
  for (let s = 0; s < w * h; s++) {
    if (pic[s] !== LINE || seen[s]) continue;
    const ends = new Set();
    let l = false, r = false;
    const stack = [s];
    seen[s] = 1;
    while (stack.length) {
      const p = stack.pop();
      const x = p % w, y = (p / w) | 0;
      l ||= x === 0; r ||= x === w - 1;
      for (let dy = -4; dy <= 4; dy++) for (let dx = -4; dx <= 4; dx++) {
        const qx = x + dx, qy = y + dy;
        if (qx >= 0 && qy >= 0 && qx < w && qy < h && filled[qy * w + qx]) ends.add(filled[qy * w + qx]);
      }
      for (let dy = -1; dy <= 1; dy++) for (let dx = -1; dx <= 1; dx++) {
        const qx = x + dx, qy = y + dy;
        if (qx < 0 || qy < 0 || qx >= w || qy >= h) continue;
        const q = qy * w + qx;
        if (!seen[q] && pic[q] === LINE) { seen[q] = 1; stack.push(q); }
      }
    }
    for (const a of ends) { if (l) left.add(a); if (r) right.add(a); for (const b of ends) if (a < b) joined.add(a * 1000 + b); }
  }
  if (DEBUG) console.log(`  ${map.name} ${L.name}: edge lines reach ${[...left]} / ${[...right]}`);
  for (const a of left) for (const b of right) joined.add(Math.min(a, b) * 1000 + Math.max(a, b));
  const missing = [];
  for (let a = 1; a < data.length; a++) for (const b of data[a].nb) if (b > a && !joined.has(a * 1000 + b)) missing.push(`${a}-${b}`);
  if (wrong.length) console.log(`  ${map.name} ${L.name}: borders of non-neighbours ${wrong.join(' ')}`);
  if (missing.length) console.log(`  ${map.name} ${L.name}: neighbours not joined ${missing.join(' ')}`);
}

function writePng(path, w, h, rgbAt, colorType) {
  const png = new PNG({ width: w, height: h });
  for (let i = 0; i < w * h; i++) {
    const [r, g, b] = rgbAt(i);
    png.data[i * 4] = r; png.data[i * 4 + 1] = g; png.data[i * 4 + 2] = b; png.data[i * 4 + 3] = 255;
  }
  writeFileSync(path, PNG.sync.write(png, { colorType }));
}

// The game's own pictures: few colours, packed (lib/png.mjs); the 2x ones,
// being new, the smallest way it knows.
function writePacked(path, w, h, rgbAt) {
  const rgb = new Uint8Array(w * h * 3);
  for (let i = 0; i < w * h; i++) rgb.set(rgbAt(i), i * 3);
  writeFileSync(path, checkedFewColours(w, h, rgb, { search: path.includes('@2x') }));
}

function writePictures(map, L, previewOnly = false) {
  const dir = ROOT + 'res/maps/';
  mkdirSync(dir, { recursive: true });
  const base = `${dir}${map.name}_${L.name}`, at = L.k === 2 ? '@2x' : '';
  if (!previewOnly) writePacked(`${base}${at}.png`, L.w, L.h, (i) => (L.pic[i] === BLUE ? [0, 0, 255] : L.pic[i] === LINE || L.ids[i] ? [255, 255, 255] : [0, 0, 0]));
  if (!previewOnly) writePacked(`${base}_mask${at}.png`, L.w, L.h, (i) => (L.ids[i] ? [0, 0, 0] : [255, 255, 255]));
  if (DEBUG) {
    const hue = (t) => [(t * 97) % 200 + 40, (t * 57) % 200 + 40, (t * 151) % 200 + 40];
    writePng(`${DEBUG}/${map.name}_${L.name}${at}_debug.png`, L.w, L.h, (i) => (L.pic[i] === BLUE ? [0, 0, 255] : L.pic[i] === LINE ? [255, 255, 255] : L.ids[i] ? hue(L.ids[i]) : [0, 0, 40]), 2);
  }
}

function writeTables(map, pts, LL, LS, LL2, LS2) {
  const arr = (name, rows) => `constexpr std::array<MapPoint, ${rows.length}> ${name} = {{\n${rows.map((p, i) => `    {${p[0]}, ${p[1]}},  // ${i + 1}`).join('\n')}\n}};\n`;
  const ext = (name, rows) => `constexpr std::array<ExtraFillPoint, ${rows.length}> ${name} = {{\n${rows.map((r) => `    {${r[0]}, {${r[1]}, ${r[2]}}},`).join('\n')}\n}};\n`;
  const src = `// SPDX-License-Identifier: GPL-3.0-or-later
// Generated by tools/mapgen from the map pictures in res/maps; run the
// generator again instead of editing by hand.
#include <array>

#include "core/maps/label_layout.h"

namespace korvane {

namespace {

// clang-format off
${arr('kLabelLarge', pts.labelLarge)}
${arr('kLabelSmall', pts.labelSmall)}
${arr('kClick', pts.click)}
${ext('kExtraLarge', LL.extras)}
${ext('kExtraSmall', LS.extras)}
${ext('kExtraLarge2x', LL2.extras)}
${ext('kExtraSmall2x', LS2.extras)}// clang-format on

}  // namespace

const MapPointTables& ${map.symbol}PointTables() {
  static const MapPointTables tables{kLabelLarge, kLabelSmall, kClick, kExtraLarge, kExtraSmall, kExtraLarge2x, kExtraSmall2x};
  return tables;
}

}  // namespace korvane
`;
  const file = `${ROOT}src/core/maps/${map.name}_points.cpp`;
  writeFileSync(file, src);
  // The line of tables is wrapped as the house style has it.
  try { execFileSync('clang-format', ['-i', file]); } catch { console.log(`  ${map.name}: clang-format not found: run it on ${file}`); }
}

async function generate(name) {
  const map = (await import(`./maps/${name}.mjs`)).default;
  console.log(`${map.name}:`);
  const data = readMapData(map.cpp);
  const byCode = new Map();
  for (let t = 1; t < data.length; t++) byCode.set(data[t].code, byCode.has(data[t].code) ? -1 : t);
  const terrIndex = (c) => {
    if (typeof c === 'number') return c;
    const t = byCode.get(c);
    if (!t || t < 0) throw new Error(`${map.name}: code ${c} is unknown or not unique; use the number`);
    return t;
  };
  const countries = loadCountries(map.atlas || '50m');
  const ink = JSON.parse(readFileSync(new URL('label-ink.json', import.meta.url)))[map.name];
  const fill = map.style === 'counts' ? [0, 1] : [0, -12];
  const sheets = (warps) => {
    const proj = makeProjection({ ...map.projection, warps: [...(map.projection.warps || []), ...warps] });
    const LL = new Layout(map, 'large', ...map.large, 1);
    const LS = new Layout(map, 'small', ...map.small, map.smallScale ?? 0.7);
    for (const L of [LL, LS]) {
      rasterize(map, L, countries, proj, terrIndex);
      cleanUp(map, L, data, proj, terrIndex);
      closeBorders(map, data, L);
    }
    return { LL, LS, proj };
  };
  // Room for every label: where one fits nowhere, the sheet is enlarged
  // around the place that comes closest, a little more each round.
  const room = [];
  const placesFor = new Map(Object.entries(map.roomPlacesFor || {}).map(([code, k]) => [terrIndex(/^\d+$/.test(code) ? +code : code), k]));
  let { LL, LS, proj } = sheets(room);
  for (let round = 0; round < (map.roomRounds ?? 0) && !process.env.MAPGEN_QUICK; round++) {
    const lacking = lackingRoom(data, LL, LS, ink, fill, map.roomMargin ?? 0, map.roomPlaces ?? 1, placesFor);
    if (!lacking.length) break;
    for (const { t, at } of lacking) {
      const lens = room.find((w) => w.t === t);
      // Strong narrow lenses blow lands up into balloons: past a moderate
      // strength a lens grows wider instead.
      const cap = map.roomLens ?? 1.2, sigma = map.roomSigma ?? 12;
      if (lens && lens.lens < cap) lens.lens = Math.min(cap, lens.lens + 0.25);
      else if (lens) lens.s = Math.min(3 * sigma, lens.s + 3);
      else room.push({ t, px: at, lens: 0.3, s: sigma });
    }
    ({ LL, LS, proj } = sheets(room));
  }
  if (room.length) console.log(`  ${map.name}: enlarged for labels: ${room.map((w) => `${data[w.t].code}(${w.t}) ${w.lens.toFixed(1)}/${w.s}`).join(', ')}`);
  if (process.env.MAPGEN_QUICK) {
    // A look at the shapes only: no points, no crossings, nothing written
    // but the previews; with MAPGEN_ROOM also which labels lack room before
    // any lens makes some.
    if (process.env.MAPGEN_ROOM) choosePoints(map, data, LL, LS, ink, fill);
    for (const L of [LL, LS]) writePictures(map, L, true);
    return;
  }
  const pts = choosePoints(map, data, LL, LS, ink, fill);
  if (!pts) { for (const L of [LL, LS]) writePictures(map, L, true); return; }
  for (const L of [LL, LS]) { drawCrossings(map, data, L, terrIndex); verify(map, data, L); writePictures(map, L); }
  const started2x = Date.now();
  const ink2 = JSON.parse(readFileSync(new URL('label-ink@2x.json', import.meta.url)))[map.name];
  const [LL2, LS2] = [LL, LS].map((L) => {
    let L2 = doubled(map, data, L, pts, ink2, fill, countries, proj, terrIndex);
    // Neighbours the finer shapes leave no way over the sea (a strait
    // closed at both ends): the 1x land and sea where they come closest,
    // doubled, and the sheet drawn again.
    const unjoined = drawCrossings(map, data, L2, terrIndex, true);
    if (unjoined.length) {
      const copies = new Map();
      for (const [a, b] of unjoined) copyClosest(L, L2, a, b, copies);
      L2 = doubled(map, data, L, pts, ink2, fill, countries, proj, terrIndex, copies);
      drawCrossings(map, data, L2, terrIndex);
    }
    verify(map, data, L2);
    checkLabels2x(map, data, L2, pts, ink2, fill);
    writePictures(map, L2);
    return L2;
  });
  console.log(`  ${map.name}: pictures at 2x in ${((Date.now() - started2x) / 1000).toFixed(1)} s`);
  writeTables(map, pts, LL, LS, LL2, LS2);
}

const names = process.argv.slice(2);
for (const n of names.length ? names : ['world', 'europe', 'world2']) await generate(n);
