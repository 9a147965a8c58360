// Label and click points. A label is the code and the widest count as the
// game draws them (pixels in label-ink.json, from korvane-render --label-ink).
// Each label must lie on its own territory's land on both layouts, inside its
// own click box and outside the click box of every lower territory, because
// the lowest box that holds a click wins.

import { growRings } from './raster.mjs';

const scale = (v) => Math.trunc((v * 70) / 100);
export function unscale(v) {
  let u = Math.ceil((v * 100) / 70);
  while (scale(u) > v) u--;
  while (scale(u) < v) u++;
  return u;
}
// A click box as the hit test draws it, inclusive, in the layout's pixels.
const box = (cx, cy) => [cx - 10, cy - 20, cx + 22, cy + 22];
const inBox = (x, y, b) => x >= b[0] && x <= b[2] && y >= b[1] && y <= b[3];
const MAX_CLEAR = 4; // clearance levels around the text that are told apart
const LOOK = 400; // candidate click points weighed for what they leave later territories

// For every land pixel, how far (in steps of eight neighbours) the nearest
// pixel that is not the same territory's filled land lies, up to a limit.
export function clearance(L, limit) {
  const { w, h, filled } = L;
  const d = new Uint8Array(w * h);
  let front = [];
  for (let i = 0; i < w * h; i++) {
    if (!filled[i]) continue;
    const x = i % w, y = (i / w) | 0;
    let edge = x === 0 || y === 0 || x === w - 1 || y === h - 1;
    for (let dy = -1; dy <= 1 && !edge; dy++) for (let dx = -1; dx <= 1; dx++) if (filled[i + dy * w + dx] !== filled[i]) edge = true;
    if (edge) { d[i] = 1; front.push(i); }
  }
  growRings(w, h, front, 2, limit, (q, p, k) => {
    if (!filled[q] || d[q]) return false;
    d[q] = k;
    return true;
  });
  for (let i = 0; i < w * h; i++) if (filled[i] && !d[i]) d[i] = limit + 1;
  return d;
}

// Where one territory's label may go on one layout: a grid of anchors with
// the clearance (in pixels of own land around the text) each one gives.
// Where the text fits nowhere, the anchors that cover most of it stand in,
// and the generator says so.
export class Anchors {
  constructor(L, t, ink, fill) {
    const { w, h, filled } = L;
    const px = [];
    for (const line of ink) for (let k = 0; k < line.length; k += 2) px.push([line[k], line[k + 1]]);
    this.area = px.reduce((a, [x, y]) => [Math.min(a[0], x), Math.min(a[1], y), Math.max(a[2], x), Math.max(a[3], y)], [Infinity, Infinity, -Infinity, -Infinity]);
    let x0 = w, y0 = h, x1 = -1, y1 = -1, sx = 0, sy = 0, n = 0;
    const main = L.main.get(t);
    for (let i = 0; i < w * h; i++) {
      if (filled[i] !== t) continue;
      const x = i % w, y = (i / w) | 0;
      x0 = Math.min(x0, x); x1 = Math.max(x1, x); y0 = Math.min(y0, y); y1 = Math.max(y1, y);
      if (L.comp[i] === main) { sx += x; sy += y; n++; }
    }
    const U = this.area;
    // Anchors whose label meets the territory's bounding box.
    this.gx = x0 - U[2]; this.gy = y0 - U[3];
    this.gw = Math.max(0, x1 - U[0] - this.gx + 1); this.gh = Math.max(0, y1 - U[1] - this.gy + 1);
    this.level = new Int8Array(this.gw * this.gh).fill(-1);
    this.ideal = n ? [sx / n, sy / n] : [0, 0];
    this.count = 0;
    this.fits = true;
    if (x1 < 0 || !this.gw || !this.gh) return;
    const D = L.clear;
    const cover = new Float32Array(this.gw * this.gh);
    let bestCover = 0;
    for (let j = 0; j < this.gh; j++) for (let i = 0; i < this.gw; i++) {
      const ax = this.gx + i, ay = this.gy + j;
      const fx = ax + fill[0], fy = ay + fill[1];
      if (fx < 0 || fy < 0 || fx >= w || fy >= h || L.comp[fy * w + fx] !== main || filled[fy * w + fx] !== t) continue;
      let own = 0, q = MAX_CLEAR + 1;
      for (const [dx, dy] of px) {
        const x = ax + dx, y = ay + dy;
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        const p = y * w + x;
        if (filled[p] === t) { own++; q = Math.min(q, D[p]); }
      }
      cover[j * this.gw + i] = own / px.length;
      bestCover = Math.max(bestCover, own / px.length);
      if (own === px.length) { this.level[j * this.gw + i] = Math.min(q - 1, MAX_CLEAR); this.count++; }
    }
    if (!this.count && bestCover > 0) {
      // Nowhere whole: the best covered places, all told apart by cover.
      this.fits = false;
      this.bestCover = bestCover;
      this.cover = cover;
      for (let k = 0; k < cover.length; k++) if (cover[k] >= bestCover - 0.05) { this.level[k] = 0; this.count++; }
    }
    this.fitting = this.level.slice(); // before lower boxes take any
    this.refresh();
  }

  // How good a place is: clearance first, then nearness to the middle.
  score(i, j) {
    const q = this.level[j * this.gw + i];
    if (q < 0) return -Infinity;
    const d = Math.hypot(this.gx + i - this.ideal[0], this.gy + j - this.ideal[1]);
    if (!this.fits) return 200 * this.cover[j * this.gw + i] - 0.08 * d;
    return 10 * Math.min(q, 3) + (q > 3 ? 2 : 0) - 0.08 * d;
  }

  // Weighted counts of the free anchors, for asking how much a box takes.
  refresh() {
    const { gw, gh } = this;
    this.sat = new Float64Array((gw + 1) * (gh + 1));
    this.total = 0;
    for (let j = 0; j < gh; j++) for (let i = 0; i < gw; i++) {
      const q = this.level[j * gw + i], v = q < 0 ? 0 : 1 + q;
      this.total += v;
      this.sat[(j + 1) * (gw + 1) + i + 1] = v + this.sat[j * (gw + 1) + i + 1] + this.sat[(j + 1) * (gw + 1) + i] - this.sat[j * (gw + 1) + i];
    }
  }

  // The anchors whose label would meet box b, as a grid rectangle.
  touching(b) {
    const U = this.area;
    return [b[0] - U[2] - this.gx, b[1] - U[3] - this.gy, b[2] - U[0] - this.gx, b[3] - U[1] - this.gy];
  }

  weightIn([i0, j0, i1, j1]) {
    i0 = Math.max(0, i0); j0 = Math.max(0, j0); i1 = Math.min(this.gw - 1, i1); j1 = Math.min(this.gh - 1, j1);
    if (i0 > i1 || j0 > j1) return 0;
    const W = this.gw + 1, s = this.sat;
    return s[(j1 + 1) * W + i1 + 1] - s[j0 * W + i1 + 1] - s[(j1 + 1) * W + i0] + s[j0 * W + i0];
  }

  // A lower territory's box: its anchors there are no longer free.
  block(b) {
    let [i0, j0, i1, j1] = this.touching(b);
    i0 = Math.max(0, i0); j0 = Math.max(0, j0); i1 = Math.min(this.gw - 1, i1); j1 = Math.min(this.gh - 1, j1);
    let changed = false;
    for (let j = j0; j <= j1; j++) for (let i = i0; i <= i1; i++) {
      if (this.level[j * this.gw + i] >= 0) { this.level[j * this.gw + i] = -1; changed = true; }
    }
    if (changed) this.refresh();
  }

  // The anchors whose label box c's click box holds, as a grid rectangle.
  within(cx, cy) {
    const b = box(cx, cy), U = this.area;
    return [b[0] - U[0] - this.gx, b[1] - U[1] - this.gy, b[2] - U[2] - this.gx, b[3] - U[3] - this.gy];
  }

  // The best free anchor in a grid rectangle, or null.
  best([i0, j0, i1, j1]) {
    i0 = Math.max(0, i0); j0 = Math.max(0, j0); i1 = Math.min(this.gw - 1, i1); j1 = Math.min(this.gh - 1, j1);
    let best = null, bs = -Infinity;
    for (let j = j0; j <= j1; j++) for (let i = i0; i <= i1; i++) {
      const s = this.score(i, j);
      if (s > bs) { bs = s; best = [this.gx + i, this.gy + j]; }
    }
    return best ? { at: best, score: bs } : null;
  }
}

// Territories whose label fits nowhere on a layout, each with the place
// that comes closest, in large-picture pixels.
export function lackingRoom(data, LL, LS, ink, fill, margin = 0, places = 1) {
  const out = [];
  for (const L of [LL, LS]) L.clear = clearance(L, MAX_CLEAR + 1);
  for (let t = 1; t < data.length; t++) {
    for (const [L, name] of [[LL, 'large'], [LS, 'small']]) {
      const A = new Anchors(L, t, inkOf(ink, name, t), fill);
      // A few places are not enough: the boxes of lower territories take some.
      if (A.fits && A.level.reduce((k, q) => k + (q >= margin), 0) >= places) continue;
      let best = 0;
      if (A.cover) for (let k = 1; k < A.cover.length; k++) if (A.cover[k] > A.cover[best]) best = k;
      const U = A.area;
      const x = A.gx + (best % A.gw) + (U[0] + U[2]) / 2, y = A.gy + ((best / A.gw) | 0) + (U[1] + U[3]) / 2;
      out.push({ t, at: A.cover ? [x / L.f, y / L.f] : A.ideal.map((v) => v / L.f) });
      break;
    }
  }
  return out;
}

function inkOf(ink, layoutName, t) {
  const g = ink[layoutName];
  const code = g.codes[t - 1];
  return code ? [code, g.count] : [g.count];
}

// ink: this map's entry of label-ink.json. fill: offset of the fill point.
// Where a label is left without a click box of its own, the boxes of the
// lower territories are chosen again, keeping clearer of it.
export function choosePoints(map, data, LL, LS, ink, fill) {
  const n = data.length - 1;
  for (const L of [LL, LS]) L.clear = clearance(L, MAX_CLEAR + 1);
  const weight = new Float64Array(n + 1).fill(1);
  let best = null;
  for (let attempt = 0; attempt < 2; attempt++) {
    const r = attemptPoints(map, data, LL, LS, ink, fill, weight);
    if (!best || r.failed.length < best.failed.length) best = r;
    if (!r.failed.length || process.env.MAPGEN_ROOM) break;
    for (const t of r.failed) weight[t] *= 6;
  }
  if (best.problems.length) console.log(`  ${map.name}: labels:\n    ${best.problems.join('\n    ')}`);
  return best.points;
}

function attemptPoints(map, data, LL, LS, ink, fill, weight) {
  const n = data.length - 1;
  const anchors = [null];
  const problems = [], failed = [];
  for (let t = 1; t <= n; t++) {
    const a = { L: new Anchors(LL, t, inkOf(ink, 'large', t), fill), S: new Anchors(LS, t, inkOf(ink, 'small', t), fill) };
    for (const [k, name] of [['L', 'large'], ['S', 'small']]) if (!a[k].fits || !a[k].count) problems.push(`${data[t].code}(${t}) has no room for its label on ${name} (${Math.round(100 * (a[k].bestCover || 0))}% at best)`);
    anchors.push(a);
  }
  if (process.env.MAPGEN_ROOM) {
    // Only where the labels have no room, for shaping a map quickly.
    console.log(`  ${map.name}: ${problems.length ? problems.join('\n    ') : 'room for every label'}`);
    return { points: null, problems: [], failed: [] };
  }
  // The click points a territory could still take: its label fits in the
  // box on both layouts, and the point is outside every lower box. Kept up
  // to date as lower territories choose, so that a choice can look ahead.
  const range = (A) => [A.gx + A.area[2] - 22, A.gy + A.area[3] - 22, A.gx + A.gw + A.area[0] + 10, A.gy + A.gh + A.area[1] + 20];
  const clicks = [null];
  for (let u = 1; u <= n; u++) {
    const { L: uL, S: uS } = anchors[u];
    const [x0, y0, x1, y1] = range(uL), pts = [];
    for (let cy = y0; cy <= y1; cy++) for (let cx = x0; cx <= x1; cx++) {
      if (uL.weightIn(uL.within(cx, cy)) > 0 && uS.weightIn(uS.within(scale(cx), scale(cy))) > 0) pts.push(cx, cy);
    }
    clicks.push(pts);
  }
  const meet = (r, q) => [Math.max(r[0], q[0]), Math.max(r[1], q[1]), Math.min(r[2], q[2]), Math.min(r[3], q[3])];
  // Whether click point (cx, cy) of u still works once boxes bL and bS are
  // taken by a lower territory.
  const survives = (u, cx, cy, bL, bS) => {
    const { L: uL, S: uS } = anchors[u];
    const sx = scale(cx), sy = scale(cy);
    if (inBox(cx, cy, bL) || inBox(sx, sy, bS)) return false;
    const wL = uL.within(cx, cy), wS = uS.within(sx, sy);
    return uL.weightIn(wL) > uL.weightIn(meet(wL, uL.touching(bL))) && uS.weightIn(wS) > uS.weightIn(meet(wS, uS.touching(bS)));
  };
  // Whether boxes bL and bS leave u no click point; the last point found
  // to survive is tried first next time.
  const witness = new Int32Array(n + 1);
  const kills = (u, bL, bS) => {
    const pts = clicks[u], m = pts.length;
    for (let k = 0; k < m; k += 2) {
      const at = (witness[u] + k) % m;
      if (survives(u, pts[at], pts[at + 1], bL, bS)) { witness[u] = at; return false; }
    }
    return true;
  };
  const labelLarge = [], labelSmall = [], click = [];
  const inside = (L, t, x, y) => x >= 0 && y >= 0 && x < L.w && y < L.h && L.filled[y * L.w + x] === t;
  for (let t = 1; t <= n; t++) {
    const { L: aL, S: aS } = anchors[t];
    // Later territories whose labels a box of t could take room from.
    const near = [];
    for (let u = t + 1; u <= n; u++) {
      const b = anchors[u];
      const far = (A, B, slack) => A.gx + A.gw + slack < B.gx - slack || B.gx + B.gw + slack < A.gx - slack || A.gy + A.gh + slack < B.gy - slack || B.gy + B.gh + slack < A.gy - slack;
      if (!far(aL, b.L, 80)) near.push(u);
    }
    const cands = [];
    const own = clicks[t];
    for (let k = 0; k < own.length; k += 2) {
      const cx = own[k], cy = own[k + 1];
      const pl = aL.best(aL.within(cx, cy));
      const sx = scale(cx), sy = scale(cy);
      const ps = aS.best(aS.within(sx, sy));
      if (!pl || !ps) continue;
      let sc = pl.score + ps.score + (inside(LL, t, cx, cy) && inside(LS, t, sx, sy) ? 3 : 0);
      const bL = box(cx, cy), bS = box(sx, sy);
      for (const u of near) {
        const { L: uL, S: uS } = anchors[u];
        const tl = uL.weightIn(uL.touching(bL)), ts = uS.weightIn(uS.touching(bS));
        if (!tl && !ts) continue;
        sc -= 40 * weight[u] * (tl / (uL.total || 1) + ts / (uS.total || 1));
      }
      cands.push({ sc, c: [cx, cy], l: pl.at, s: ps.at });
    }
    cands.sort((p, q) => q.sc - p.sc);
    // The best box that leaves every later territory a click point of its
    // own; failing that, the one that leaves the fewest without.
    let best = null, fewest = Infinity;
    const alive = near.filter((u) => clicks[u].length);
    // Only the best few hundred are weighed: the rest score too low to matter.
    for (const cand of cands.slice(0, LOOK)) {
      const bL = box(...cand.c), bS = box(scale(cand.c[0]), scale(cand.c[1]));
      let lost = 0;
      for (const u of alive) {
        if (!kills(u, bL, bS)) continue;
        lost += weight[u];
        if (lost >= fewest) break;
      }
      if (lost < fewest) { fewest = lost; best = cand; }
      if (!lost) break;
    }
    if (!best) {
      problems.push(`${data[t].code}(${t}): no click point whose box holds its label on both layouts (free places ${aL.count}/${aS.count}, left ${aL.level.filter((q) => q >= 0).length}/${aS.level.filter((q) => q >= 0).length})`);
      failed.push(t);
      // Still on its own land, even where a lower box covers it.
      for (const A of [aL, aS]) A.level = A.fitting;
      const l = aL.best([0, 0, aL.gw - 1, aL.gh - 1])?.at || aL.ideal.map(Math.round);
      const s = aS.best([0, 0, aS.gw - 1, aS.gh - 1])?.at || aS.ideal.map(Math.round);
      // Its click point must still select it: the nearest one outside
      // every lower box.
      const free = ([x, y]) => !click.some(([u, v]) => inBox(x, y, box(u, v)) || inBox(scale(x), scale(y), box(scale(u), scale(v))));
      let c = l;
      for (let r = 1; !free(c) && r < 200; r++) {
        const ring = [];
        for (let d = -r; d <= r; d++) ring.push([l[0] + d, l[1] - r], [l[0] + d, l[1] + r], [l[0] - r, l[1] + d], [l[0] + r, l[1] + d]);
        c = ring.find(free) || c;
      }
      best = { c, l, s };
    } else if (fewest) {
      const bL = box(...best.c), bS = box(scale(best.c[0]), scale(best.c[1]));
      for (const u of alive) {
        if (!kills(u, bL, bS)) continue;
        failed.push(u);
        problems.push(`${data[t].code}(${t}): its click box takes the last click point of ${data[u].code}(${u})`);
      }
    }
    labelLarge.push(best.l);
    labelSmall.push([unscale(best.s[0]), unscale(best.s[1])]);
    click.push(best.c);
    const bL = box(...best.c), bS = box(scale(best.c[0]), scale(best.c[1]));
    for (let u = t + 1; u <= n; u++) {
      const pts = clicks[u], kept = [];
      for (let k = 0; k < pts.length; k += 2) if (survives(u, pts[k], pts[k + 1], bL, bS)) kept.push(pts[k], pts[k + 1]);
      clicks[u] = kept;
      witness[u] = 0;
    }
    for (let u = t + 1; u <= n; u++) { anchors[u].L.block(bL); anchors[u].S.block(bS); }
    const qL = aL.level[(best.l[1] - aL.gy) * aL.gw + best.l[0] - aL.gx], qS = aS.level[(best.s[1] - aS.gy) * aS.gw + best.s[0] - aS.gx];
    if (process.env.MAPGEN_DEBUG && aL.fits && aS.fits && (qL < 1 || qS < 1)) problems.push(`${data[t].code}(${t}) label touches its border (clearance ${qL}/${qS})`);
  }
  return { points: { labelLarge, labelSmall, click }, problems, failed };
}
