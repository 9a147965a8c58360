// SPDX-License-Identifier: GPL-3.0-or-later
// Raster helpers: polygon scan conversion, components, distance maps.

// Fills the even-odd interior of rings (arrays of [x, y]) into ids with
// value v, or with v(x, y) when v is a function. Pixel centres are sampled.
export function fillRings(rings, w, h, ids, v) {
  let minY = Infinity, maxY = -Infinity;
  for (const r of rings) for (const p of r) { minY = Math.min(minY, p[1]); maxY = Math.max(maxY, p[1]); }
  const y0 = Math.max(0, Math.floor(minY)), y1 = Math.min(h - 1, Math.ceil(maxY));
  const xs = [];
  for (let y = y0; y <= y1; y++) {
    const sy = y + 0.5;
    xs.length = 0;
    for (const r of rings) {
      for (let i = 0, n = r.length; i < n; i++) {
        const a = r[i], b = r[(i + 1) % n];
        if ((a[1] <= sy && b[1] > sy) || (b[1] <= sy && a[1] > sy)) {
          xs.push(a[0] + ((sy - a[1]) / (b[1] - a[1])) * (b[0] - a[0]));
        }
      }
    }
    xs.sort((p, q) => p - q);
    for (let k = 0; k + 1 < xs.length; k += 2) {
      const xa = Math.max(0, Math.ceil(xs[k] - 0.5)), xb = Math.min(w - 1, Math.floor(xs[k + 1] - 0.5));
      for (let x = xa; x <= xb; x++) ids[y * w + x] = typeof v === 'function' ? v(x, y) : v;
    }
  }
}

// 4-connected components of pixels where pred(i) holds. Returns an Int32Array
// of component numbers (0 = not in any) and the list of components.
export function components(w, h, pred, sameGroup = () => true) {
  const comp = new Int32Array(w * h);
  const list = [];
  const stack = [];
  for (let i = 0; i < w * h; i++) {
    if (comp[i] || !pred(i)) continue;
    const id = list.length + 1;
    const pix = [];
    comp[i] = id;
    stack.push(i);
    while (stack.length) {
      const p = stack.pop();
      pix.push(p);
      const x = p % w, y = (p / w) | 0;
      const nb = [x > 0 ? p - 1 : -1, x < w - 1 ? p + 1 : -1, y > 0 ? p - w : -1, y < h - 1 ? p + w : -1];
      for (const q of nb) if (q >= 0 && !comp[q] && pred(q) && sameGroup(p, q)) { comp[q] = id; stack.push(q); }
    }
    list.push(pix);
  }
  return { comp, list };
}

// City-block distance from each pixel to the nearest pixel where inside(i) is false.
export function distanceInside(w, h, inside) {
  const d = new Int32Array(w * h);
  const big = 1 << 20;
  for (let i = 0; i < w * h; i++) d[i] = inside(i) ? big : 0;
  for (let y = 0; y < h; y++) for (let x = 0; x < w; x++) {
    const i = y * w + x;
    if (!d[i]) continue;
    let v = d[i];
    v = Math.min(v, x > 0 ? d[i - 1] + 1 : 1, y > 0 ? d[i - w] + 1 : 1);
    d[i] = v;
  }
  for (let y = h - 1; y >= 0; y--) for (let x = w - 1; x >= 0; x--) {
    const i = y * w + x;
    if (!d[i]) continue;
    d[i] = Math.min(d[i], x < w - 1 ? d[i + 1] + 1 : 1, y < h - 1 ? d[i + w] + 1 : 1);
  }
  return d;
}

export function line(x0, y0, x1, y1, plot) {
  const dx = Math.abs(x1 - x0), dy = -Math.abs(y1 - y0);
  const sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  let err = dx + dy;
  for (;;) {
    plot(x0, y0);
    if (x0 === x1 && y0 === y1) break;
    const e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

// Breadth-first rings of eight neighbours around the pixels in front, rings
// first..limit; take(q, p, k) claims pixel q, reached from p in ring k.
export function growRings(w, h, front, first, limit, take) {
  for (let k = first; k <= limit && front.length; k++) {
    const next = [];
    for (const p of front) {
      const x = p % w, y = (p / w) | 0;
      for (let dy = -1; dy <= 1; dy++) for (let dx = -1; dx <= 1; dx++) {
        const qx = x + dx, qy = y + dy;
        if (qx < 0 || qy < 0 || qx >= w || qy >= h) continue;
        const q = qy * w + qx;
        if (take(q, p, k)) next.push(q);
      }
    }
    front = next;
  }
}
