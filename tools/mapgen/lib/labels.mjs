// SPDX-License-Identifier: GPL-3.0-or-later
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
// The overlap of two rectangles.
const meet = (r, q) => [Math.max(r[0], q[0]), Math.max(r[1], q[1]), Math.min(r[2], q[2]), Math.min(r[3], q[3])];
const MAX_CLEAR = 4; // clearance levels around the text that are told apart
const LOOK = 60; // click points tried, best first, for one that leaves every neighbour one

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
    // A lens strong enough to squeeze a territory off the sheet leaves it
    // nothing to label: say so instead of failing later.
    if (x1 < 0) throw new Error(`territory ${t} has no land left on the ${L.name} layout`);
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
  block(b, later = false) {
    let [i0, j0, i1, j1] = this.touching(b);
    i0 = Math.max(0, i0); j0 = Math.max(0, j0); i1 = Math.min(this.gw - 1, i1); j1 = Math.min(this.gh - 1, j1);
    let changed = false;
    for (let j = j0; j <= j1; j++) for (let i = i0; i <= i1; i++) {
      if (this.level[j * this.gw + i] >= 0) { this.level[j * this.gw + i] = -1; changed = true; }
    }
    if (changed && !later) this.refresh();
  }

  // The anchors whose label box c's click box holds, as a grid rectangle.
  within(cx, cy) {
    const b = box(cx, cy), U = this.area;
    return [b[0] - U[0] - this.gx, b[1] - U[1] - this.gy, b[2] - U[2] - this.gx, b[3] - U[3] - this.gy];
  }

  // Keeps only the anchors in [x0, y0, x1, y1] (layout pixels), so that a
  // large territory costs no more than the part its click points reach.
  crop([x0, y0, x1, y1]) {
    const i0 = Math.max(0, x0 - this.gx), j0 = Math.max(0, y0 - this.gy);
    const i1 = Math.min(this.gw - 1, x1 - this.gx), j1 = Math.min(this.gh - 1, y1 - this.gy);
    if (i0 > i1 || j0 > j1) return;
    const gw = i1 - i0 + 1, gh = j1 - j0 + 1;
    const cut = (a) => { const o = new a.constructor(gw * gh); for (let j = 0; j < gh; j++) o.set(a.subarray((j0 + j) * this.gw + i0, (j0 + j) * this.gw + i1 + 1), j * gw); return o; };
    this.fitting = cut(this.fitting);
    if (this.cover) this.cover = cut(this.cover);
    this.level = cut(this.level);
    Object.assign(this, { gx: this.gx + i0, gy: this.gy + j0, gw, gh });
    this.refresh();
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
// that comes closest, in large-picture pixels. more: territory -> places,
// for labels that a single place among lower neighbours leaves no click box
// of their own; those short only of that many come after the rest.
export function lackingRoom(data, LL, LS, ink, fill, margin = 0, places = 1, more = new Map()) {
  const out = [], short = [];
  for (const L of [LL, LS]) L.clear = clearance(L, MAX_CLEAR + 1);
  for (let t = 1; t < data.length; t++) {
    const layouts = [[LL, 'large'], [LS, 'small']].map(([L, name]) => [L, new Anchors(L, t, inkOf(ink, name, t), fill)]);
    // The first layout with fewer than k places: the boxes of lower
    // territories take some.
    const lacking = (k) => {
      for (const [L, A] of layouts) {
        if (A.fits && A.level.reduce((n, q) => n + (q >= margin), 0) >= k) continue;
        let best = 0;
        if (A.cover) for (let i = 1; i < A.cover.length; i++) if (A.cover[i] > A.cover[best]) best = i;
        const U = A.area;
        const x = A.gx + (best % A.gw) + (U[0] + U[2]) / 2, y = A.gy + ((best / A.gw) | 0) + (U[1] + U[3]) / 2;
        return { t, at: A.cover ? [x / L.f, y / L.f] : A.ideal.map((v) => v / L.f) };
      }
      return null;
    };
    const w = lacking(places);
    if (w) out.push(w);
    else if (more.has(t)) { const v = lacking(more.get(t)); if (v) short.push(v); }
  }
  return [...out, ...short];
}

function inkOf(ink, layoutName, t) {
  const g = ink[layoutName];
  const code = g.codes[t - 1];
  return code ? [code, g.count] : [g.count];
}

const CANDIDATES = 1500; // click points kept per territory, the best first
const SEARCHES = 10; // searches, each with one more label that gave way going first
const WAY = 6; // neighbours a repair may move
const TRIES = 300; // choices a repair may try around one point of the label that gave way
const BUDGET = 6000; // choices a repair may try for one label

// ink: this map's entry of label-ink.json. fill: offset of the fill point.
// Every territory needs a click point whose box holds a free place for its
// label on both layouts (a place is free while no lower box touches it),
// and the click point itself must lie outside every lower box. These are
// constraints between nearby pairs, so the points are chosen in the order
// of need, not of number: the territory with the fewest click points left
// chooses next, the best point that leaves every neighbour one, and its
// choice strikes out what it rules out nearby. A territory left with none
// gives up its box on the small layout, then on both. Those go first in
// the next search, one more each time, while that helps. The best run is
// then mended: each label that gave way takes back the few neighbours in
// the way of one of its points, and they choose again together.
export function choosePoints(map, data, LL, LS, ink, fill) {
  const n = data.length - 1;
  for (const L of [LL, LS]) L.clear = clearance(L, MAX_CLEAR + 1);
  const A = [null], problems = [];
  for (let t = 1; t <= n; t++) {
    const a = [new Anchors(LL, t, inkOf(ink, 'large', t), fill), new Anchors(LS, t, inkOf(ink, 'small', t), fill)];
    a.forEach((g, k) => { if (!g.fits || !g.count) problems.push(`${data[t].code}(${t}) has no room for its label on ${k ? 'small' : 'large'} (${Math.round(100 * (g.bestCover || 0))}% at best)`); });
    A.push(a);
  }
  if (process.env.MAPGEN_ROOM) {
    // Only where the labels have no room, for shaping a map quickly.
    console.log(`  ${map.name}: ${problems.length ? problems.join('\n    ') : 'room for every label'}`);
    return null;
  }
  // Each territory's click points with its own places alone, and only the
  // places those reach; the area their boxes cover on either layout (in
  // large pixels) tells which territories are near each other.
  const cands = [null], reach = [null];
  for (let t = 1; t <= n; t++) {
    const c = candidates(A[t], [true, true]);
    cands.push(c);
    const xs = c.pts.map((p) => p[0]), ys = c.pts.map((p) => p[1]);
    const r = xs.length ? [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)] : A[t][0].ideal.map(Math.round).concat(A[t][0].ideal.map(Math.round));
    A[t].forEach((g, k) => {
      const [x0, y0, x1, y1] = k ? r.map(scale) : r, U = g.area;
      if (xs.length) g.crop([x0 - 10 - U[0], y0 - 20 - U[1], x1 + 22 - U[2], y1 + 22 - U[3]]);
    });
    reach.push([r[0] - 15, r[1] - 29, r[2] + 32, r[3] + 32, r]);
  }
  const nb = [null];
  for (let t = 1; t <= n; t++) {
    const r = reach[t];
    nb.push([]);
    for (let u = 1; u <= n; u++) {
      const q = reach[u];
      if (u !== t && r[0] <= q[2] && q[0] <= r[2] && r[1] <= q[3] && q[1] <= r[3]) nb[t].push(u);
    }
  }
  // A label that had to give way goes first next time, kept while that helps.
  let best = null;
  const tried = new Set();
  for (let first = [], round = 0; round < SEARCHES; round++) {
    const r = search(n, A, nb, cands, reach, first, false);
    r.first = first;
    r.cost = r.given.reduce((c, [, k]) => c + k, 0);
    console.log(`  ${map.name}: search ${round + 1}${first.length ? ` (first ${first.join(' ')})` : ''}: ${r.given.length} labels gave way`);
    if (!best || r.cost < best.cost) best = r;
    const next = best.given.filter(([t]) => !tried.has(t)).sort((p, q) => q[1] - p[1] || p[0] - q[0]);
    if (!next.length) break;
    tried.add(next[0][0]);
    first = [...best.first, next[0][0]];
  }
  // The best run again, then mended where labels gave way.
  if (best.given.length) {
    const r = search(n, A, nb, cands, reach, best.first, true);
    console.log(`  ${map.name}: mended: ${r.given.length} labels still give way`);
    r.cost = r.given.reduce((c, [, k]) => c + k, 0);
    if (r.cost < best.cost) best = r;
  }
  const { points: sol, given } = best;
  // The places each label keeps once every lower box is placed.
  for (let t = 1; t <= n; t++) for (const g of A[t]) { g.level = g.fitting.slice(); g.refresh(); }
  for (let t = 1; t <= n; t++) {
    const bL = box(...sol[t]), bS = box(scale(sol[t][0]), scale(sol[t][1]));
    for (const u of nb[t]) if (u > t) { A[u][0].block(bL); A[u][1].block(bS); }
  }
  const what = ['', 'on small', 'on either layout', 'and its box takes later labels\' places'];
  for (const [t, k] of given) problems.push(`${data[t].code}(${t}): no click box of its own ${what[k]}`);
  // Each label takes the best free place in its box; one that has none
  // stays on its own land.
  const labelLarge = [], labelSmall = [], click = [];
  for (let t = 1; t <= n; t++) {
    const [x, y] = sol[t], pts = [];
    A[t].forEach((g, k) => {
      const c = k ? [scale(x), scale(y)] : [x, y];
      let p = g.best(g.within(...c));
      if (!p) {
        g.level = g.fitting;
        p = g.best([0, 0, g.gw - 1, g.gh - 1]);
      } else if (process.env.MAPGEN_DEBUG && g.fits && g.level[(p.at[1] - g.gy) * g.gw + p.at[0] - g.gx] < 1) {
        problems.push(`${data[t].code}(${t}) label touches its border on ${k ? 'small' : 'large'}`);
      }
      pts.push(p ? p.at : g.ideal.map(Math.round));
    });
    labelLarge.push(pts[0]);
    labelSmall.push([unscale(pts[1][0]), unscale(pts[1][1])]);
    click.push([x, y]);
  }
  if (problems.length) console.log(`  ${map.name}: labels:\n    ${problems.join('\n    ')}`);
  return { labelLarge, labelSmall, click };
}

// The click points, the territories in first and then the most constrained
// one first; and the labels that had to give up a box, with how much.
function search(n, A, nb, cands, reach, first, repair) {
  for (let t = 1; t <= n; t++) for (const g of A[t]) { g.level = g.fitting.slice(); g.refresh(); }
  // How much of its due a territory has given up: 0 nothing, 1 its small
  // box, 2 both boxes, 3 also the places of the later labels nearby.
  const gave = new Uint8Array(n + 1);
  const on = (t) => [gave[t] < 2, gave[t] < 1];
  const asg = new Uint8Array(n + 1), cx = new Int32Array(n + 1), cy = new Int32Array(n + 1);
  const has = (g, x, y) => g.weightIn(g.within(x, y)) > 0;
  // Whether (x, y) can be u's click point given the choices made so far.
  const valid = (u, x, y) => {
    const sx = scale(x), sy = scale(y), [l, s] = on(u), [gL, gS] = A[u];
    if ((l && !has(gL, x, y)) || (s && !has(gS, sx, sy))) return false;
    const bL = box(x, y), bS = box(sx, sy);
    for (const w of nb[u]) {
      if (!asg[w]) continue;
      const wx = cx[w], wy = cy[w], wsx = scale(wx), wsy = scale(wy);
      if (w < u) {
        if (inBox(x, y, box(wx, wy)) || inBox(sx, sy, box(wsx, wsy))) return false;
        continue;
      }
      if (inBox(wx, wy, bL) || inBox(wsx, wsy, bS)) return false;
      // w must keep a free place in its own box.
      if (gave[u] === 3) continue;
      const [wl, ws] = on(w), [hL, hS] = A[w];
      if (wl) { const r = hL.within(wx, wy); if (hL.weightIn(r) <= hL.weightIn(meet(r, hL.touching(bL)))) return false; }
      if (ws) { const r = hS.within(wsx, wsy); if (hS.weightIn(r) <= hS.weightIn(meet(r, hS.touching(bS)))) return false; }
    }
    return true;
  };
  // Click points t could take, best first, as indices into cand[t].
  const cand = cands.slice();
  const dom = cand.map((c) => c && Int32Array.from(c.pts.keys()));
  // Room t's box would take from later labels nearby.
  const crowding = (t, x, y) => {
    const bL = box(x, y), bS = box(scale(x), scale(y));
    let p = 0;
    for (const u of nb[t]) {
      if (u < t || asg[u]) continue;
      const [gL, gS] = A[u];
      p += 40 * (gL.weightIn(gL.touching(bL)) / (gL.total || 1) + gS.weightIn(gS.touching(bS)) / (gS.total || 1));
    }
    return p;
  };
  // Chooses (x, y) for t: blocks the places its box takes and strikes out
  // what is no longer possible nearby. Returns the territories left with
  // nothing and a way to take the choice back.
  const choose = (t, x, y, enough) => {
    asg[t] = 1; cx[t] = x; cy[t] = y;
    const bL = box(x, y), bS = box(scale(x), scale(y)), saved = [], doms = [], wiped = [];
    for (const u of nb[t]) {
      if (u < t) continue;
      A[u].forEach((g, k) => {
        const b = k ? bS : bL;
        if (g.weightIn(g.touching(b)) > 0) { saved.push([g, g.level.slice(), g.sat, g.total]); g.block(b); }
      });
    }
    const near = new Set();
    for (const u of nb[t]) {
      if (!asg[u]) near.add(u);
      else if (u > t) for (const v of nb[u]) if (!asg[v]) near.add(v);
    }
    for (const u of near) {
      const du = dom[u], kept = [], up = cand[u].pts;
      for (const i of du) if (valid(u, up[i][0], up[i][1])) kept.push(i);
      if (kept.length === du.length) continue;
      doms.push([u, du]);
      dom[u] = Int32Array.from(kept);
      if (!kept.length && wiped.push(u) >= enough) break;
    }
    const undo = () => {
      for (const [u, du] of doms) dom[u] = du;
      for (let k = saved.length - 1; k >= 0; k--) {
        const [g, level, sat, total] = saved[k];
        Object.assign(g, { level, sat, total });
      }
      asg[t] = 0;
    };
    return { wiped, undo };
  };
  // A territory left with nothing gives up what it must, a step at a time,
  // and takes what is still possible without it.
  const given = [];
  const giveWay = (u) => {
    for (;;) {
      gave[u]++;
      const [x0, y0, x1, y1] = reach[u][4], m = gave[u] === 3 ? 20 : 0;
      const c = candidates(A[u], on(u), [x0 - m, y0 - m, x1 + m, y1 + m], gave[u] === 3);
      const kept = [];
      c.pts.forEach(([x, y], i) => { if (valid(u, x, y)) kept.push(i); });
      if (!kept.length && gave[u] < 3) continue;
      cand[u] = c;
      // With nothing left at all its click point may even select another.
      dom[u] = kept.length ? Int32Array.from(kept) : Int32Array.from(c.pts.keys());
      given.push([u, gave[u]]);
      return;
    }
  };
  for (;;) {
    let t = first.find((u) => !asg[u]) || 0;
    if (!t) for (let u = 1; u <= n; u++) if (!asg[u] && (!t || dom[u].length < dom[t].length)) t = u;
    if (!t) break;
    if (!dom[t].length) { giveWay(t); continue; }
    const { pts, score } = cand[t];
    const vals = [...dom[t]].map((i) => [score[i] - crowding(t, pts[i][0], pts[i][1]), i]);
    vals.sort((p, q) => q[0] - p[0] || p[1] - q[1]);
    // The best choice that leaves every neighbour something; failing that,
    // the one that leaves the fewest with nothing.
    let best = null;
    for (const [, i] of vals.slice(0, LOOK)) {
      const r = choose(t, ...pts[i], best ? best.lost : Infinity);
      const lost = r.wiped.length;
      r.undo();
      if (best === null || lost < best.lost) best = { i, lost };
      if (!lost) break;
    }
    const r = choose(t, ...pts[best.i], Infinity);
    for (const u of r.wiped) giveWay(u);
  }
  // Repair: a label that gave way tries its click points again, those
  // that the fewest neighbours stand in the way of first. It takes those
  // neighbours back and they choose again around it by a depth-first
  // search (fewest points left first, the best points first) while the
  // rest stays put. A bounded number of tries keeps it quick; whatever
  // fails stays as it was.
  const relevel = (u) => A[u].forEach((g, k) => {
    g.level = g.fitting.slice();
    for (const w of nb[u]) if (w < u && asg[w]) g.block(k ? box(scale(cx[w]), scale(cy[w])) : box(cx[w], cy[w]), true);
    g.refresh();
  });
  const meets = (p, q) => p[0] <= q[2] && q[0] <= p[2] && p[1] <= q[3] && q[1] <= p[3];
  // The neighbours that stand in the way of (x, y) as g's click point:
  // those whose box meets its box, the higher ones only on the layouts
  // where they keep a box of their own.
  const inWay = (g, x, y) => {
    const bL = box(x, y), bS = box(scale(x), scale(y)), out = [];
    for (const u of nb[g]) {
      if (!asg[u]) continue;
      const uL = box(cx[u], cy[u]), uS = box(scale(cx[u]), scale(cy[u]));
      const [l, s] = u < g ? [true, true] : on(u);
      if ((l && meets(bL, uL)) || (s && meets(bS, uS))) out.push(u);
    }
    return out;
  };
  let spent = 0;
  // What R's territories could take with R away is the same for each of
  // g's points while nothing else moves: kept for the points that follow.
  let doms = new Map();
  // Takes R back and places it again with g at its point i and its whole
  // due; on failure everything returns to where it was.
  const retry = (R, g, i) => {
    const old = R.map((u) => [u, cx[u], cy[u], gave[u], cand[u], dom[u]]);
    const near = new Set(R);
    for (const u of R) for (const w of nb[u]) near.add(w);
    const levels = [...near].flatMap((u) => A[u].map((a) => [a, a.level, a.sat, a.total]));
    for (const u of R) asg[u] = 0;
    gave[g] = 0; cand[g] = cands[g];
    for (const u of near) relevel(u);
    const key = R.join(' ');
    if (!doms.has(key)) {
      doms.set(key, R.slice(1).map((u) => {
        const up = cand[u].pts, kept = [];
        for (let k = 0; k < up.length; k++) if (valid(u, up[k][0], up[k][1])) kept.push(k);
        return Int32Array.from(kept);
      }));
    }
    R.slice(1).forEach((u, k) => { dom[u] = doms.get(key)[k]; });
    dom[g] = valid(g, ...cand[g].pts[i]) ? Int32Array.of(i) : new Int32Array(0);
    const ok = R.every((u) => dom[u].length);
    // The rest best first, with a budget for this point of g's.
    const order = (t) => {
      const { pts, score } = cand[t];
      const vals = [...dom[t]].map((k) => [score[k] - crowding(t, pts[k][0], pts[k][1]), k]);
      return vals.sort((p, q) => q[0] - p[0] || p[1] - q[1]).map(([, k]) => k);
    };
    const limit = Math.min(spent + TRIES, BUDGET);
    const dfs = () => {
      let t = 0;
      for (const u of R) if (!asg[u] && (!t || dom[u].length < dom[t].length)) t = u;
      if (!t) return true;
      for (const k of order(t)) {
        if (++spent > limit) return false;
        const r = choose(t, ...cand[t].pts[k], 1);
        if (!r.wiped.length && dfs()) return true;
        r.undo();
        if (spent > limit) return false;
      }
      return false;
    };
    if (ok) {
      spent++;
      const r = choose(g, ...cand[g].pts[i], 1);
      if (!r.wiped.length && dfs()) return true;
      r.undo();
    }
    for (const [u, x, y, v, c, d] of old) { asg[u] = 1; cx[u] = x; cy[u] = y; gave[u] = v; cand[u] = c; dom[u] = d; }
    for (const [a, level, sat, total] of levels) Object.assign(a, { level, sat, total });
    return false;
  };
  // One label that gave way: its points, those with the fewest neighbours
  // in the way first, the best first; wide, also with the neighbours in
  // the way of those.
  const mend = (g, wide) => {
    const { pts, score } = cands[g];
    const ways = pts.map(([x, y]) => inWay(g, x, y));
    const order = [...pts.keys()].filter((i) => ways[i].length <= WAY);
    order.sort((i, j) => ways[i].length - ways[j].length || score[j] - score[i] || i - j);
    spent = 0;
    doms = new Map();
    for (const i of order) {
      let R = ways[i];
      if (wide) {
        R = [...new Set([...R, ...R.flatMap((u) => inWay(u, cx[u], cy[u]))])].filter((u) => u !== g);
        if (R.length === ways[i].length || R.length > 2 * WAY) continue;
      }
      if (retry([g, ...R], g, i)) return true;
      if (spent >= BUDGET) break;
    }
    return false;
  };
  // First moving few neighbours, then more; a label that failed is tried
  // again only once something near it moved.
  const moved = new Uint32Array(n + 1), failed = new Uint32Array(n + 1);
  let stamp = 1;
  for (let pass = 0; repair && pass < 4; pass++) {
    const wide = pass % 2 === 1;
    const todo = [...new Set(given.map(([t]) => t))].filter((t) => gave[t] && (pass < 2 || !failed[t] || nb[t].some((u) => moved[u] > failed[t] || nb[u].some((v) => moved[v] > failed[t]))));
    for (const g of todo) {
      if (!gave[g]) continue;
      const bx = cx.slice(), by = cy.slice();
      const done = mend(g, wide);
      if (done) {
        stamp++;
        moved[g] = stamp;
        for (let u = 1; u <= n; u++) if (cx[u] !== bx[u] || cy[u] !== by[u]) moved[u] = stamp;
      } else failed[g] = stamp;
      if (process.env.MAPGEN_DEBUG) console.log(`    repair ${g}${wide ? ' wide' : ''}: ${done ? 'done' : 'failed'} after ${spent} tries`);
    }
  }
  const kept = [...new Set(given.map(([t]) => t))].filter((t) => gave[t]).map((t) => [t, gave[t]]);
  const out = [null];
  for (let t = 1; t <= n; t++) out.push([cx[t], cy[t]]);
  return { points: out, given: kept };
}

// The click points a territory's label could use with its own places
// alone, on the layouts where it needs a box ([large, small]), best first;
// within a rectangle of click points if given, and anywhere in it if asked.
function candidates(a, [l, s], within, anywhere) {
  const [gL, gS] = a;
  const [x0, y0, x1, y1] = within || [gL.gx + gL.area[2] - 22, gL.gy + gL.area[3] - 22, gL.gx + gL.gw + gL.area[0] + 10, gL.gy + gL.gh + gL.area[1] + 20];
  const has = (g, x, y) => g.weightIn(g.within(x, y)) > 0;
  const all = [];
  for (let y = y0; y <= y1; y++) for (let x = x0; x <= x1; x++) {
    const hl = has(gL, x, y), hs = has(gS, scale(x), scale(y));
    if ((!l || hl) && (!s || hs) && (hl || hs || anywhere || Math.abs(x - gL.ideal[0]) + Math.abs(y - gL.ideal[1]) < 30)) all.push([value(a, x, y), x, y]);
  }
  all.sort((p, q) => q[0] - p[0] || p[2] - q[2] || p[1] - q[1]);
  const top = all.slice(0, CANDIDATES);
  return { pts: top.map(([, x, y]) => [x, y]), score: top.map(([v]) => v) };
}

// How good click point (x, y) is for a territory: its best label places on
// both layouts.
function value([gL, gS], x, y) {
  const sx = scale(x), sy = scale(y);
  const pl = gL.best(gL.within(x, y)), ps = gS.best(gS.within(sx, sy));
  return (pl ? pl.score : -50) + (ps ? ps.score : -50);
}
