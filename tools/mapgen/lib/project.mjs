// SPDX-License-Identifier: GPL-3.0-or-later
// Map projections: a base projection in large-picture pixels followed by a
// smooth planar warp (shifts and lenses with Gaussian fall-off), so dense
// areas can be enlarged while the map stays one continuous sheet.
import { geoProjection, geoConicConformalRaw } from 'd3-geo';

const rad = Math.PI / 180;

export function makeProjection(cfg) {
  const base = baseRaw(cfg);
  const warps = [];
  const warp = (p) => {
    let [x, y] = p;
    for (const w of warps) {
      const dx = x - w.cx, dy = y - w.cy;
      const g = Math.exp(-(dx * dx + dy * dy) / (2 * w.s * w.s));
      if (w.lens !== undefined) {
        x += dx * w.lens * g;
        y += dy * w.lens * g;
      } else {
        x += w.dx * g;
        y += w.dy * g;
      }
    }
    return [x, y];
  };
  // Warps are defined on the already-warped sheet, in order.
  for (const w of cfg.warps || []) {
    // A warp may also sit at a pixel of the sheet as warped so far.
    if (w.px) { warps.push({ ...w, cx: w.px[0], cy: w.px[1] }); continue; }
    const lon = ((w.at[0] + (cfg.rotate ? cfg.rotate[0] : 0) + 540) % 360) - 180;
    const [cx, cy] = warp(base(lon * rad, w.at[1] * rad));
    warps.push({ ...w, cx, cy });
  }
  const full = (lam, phi) => warp(base(lam, phi));
  const raw = (lam, phi) => {
    const [x, y] = full(lam, phi);
    return [x, -y];
  };
  const r0 = raw(0, 0);
  const proj = geoProjection(raw).scale(1).translate([r0[0], -r0[1]]).precision(0.2);
  if (cfg.rotate) proj.rotate(cfg.rotate);
  return { proj, point: (lon, lat) => proj([lon, lat]) };

  function baseRaw(c) {
    if (c.kind === 'miller') {
      // Miller-like cylinder with an adjustable northern stretch k.
      const k = c.k ?? 0.8;
      return (lam, phi) => {
        const y = Math.log(Math.tan(Math.PI / 4 + (k * phi) / 2)) / k;
        return [c.origin[0] + lam * c.sx, c.origin[1] - y * c.sy];
      };
    }
    if (c.kind === 'conic') {
      const r = geoConicConformalRaw(c.parallels[0] * rad, c.parallels[1] * rad);
      return (lam, phi) => {
        const [x, y] = r(lam, phi);
        return [c.origin[0] + x * c.sx, c.origin[1] - y * c.sy];
      };
    }
    if (c.kind === 'tps') {
      // A thin-plate spline through hand-placed control points: each
      // [lon, lat, x, y] pins a place to a pixel; everything between bends
      // smoothly, so dense areas can be drawn as large as they need.
      const rot = c.rotate ? c.rotate[0] : 0;
      const pts = c.points.map(([lon, lat, x, y]) => [(((lon + rot + 540) % 360) - 180), lat, x, y]);
      const fx = thinPlate(pts.map((p) => [p[0], p[1], p[2]]), c.smooth ?? 0);
      const fy = thinPlate(pts.map((p) => [p[0], p[1], p[3]]), c.smooth ?? 0);
      return (lam, phi) => {
        const lon = lam / rad, lat = phi / rad;
        return [fx(lon, lat), fy(lon, lat)];
      };
    }
    throw new Error('unknown projection ' + c.kind);
  }
}

// Thin-plate spline f(x, y) through samples [x, y, v]; smooth > 0 relaxes it.
function thinPlate(samples, smooth) {
  const n = samples.length, m = n + 3;
  const U = (r2) => (r2 > 0 ? r2 * Math.log(r2) * 0.5 : 0);
  const A = Array.from({ length: m }, () => new Float64Array(m + 1));
  for (let i = 0; i < n; i++) {
    const [xi, yi, vi] = samples[i];
    for (let j = 0; j < n; j++) {
      const [xj, yj] = samples[j];
      A[i][j] = U((xi - xj) ** 2 + (yi - yj) ** 2) + (i === j ? smooth : 0);
    }
    A[i][n] = 1; A[i][n + 1] = xi; A[i][n + 2] = yi;
    A[n][i] = 1; A[n + 1][i] = xi; A[n + 2][i] = yi;
    A[i][m] = vi;
  }
  for (let c = 0; c < m; c++) {
    let piv = c;
    for (let r = c + 1; r < m; r++) if (Math.abs(A[r][c]) > Math.abs(A[piv][c])) piv = r;
    [A[c], A[piv]] = [A[piv], A[c]];
    for (let r = 0; r < m; r++) {
      if (r === c || !A[r][c]) continue;
      const k = A[r][c] / A[c][c];
      for (let q = c; q <= m; q++) A[r][q] -= k * A[c][q];
    }
  }
  const w = A.map((row, i) => row[m] / row[i]);
  return (x, y) => {
    let v = w[n] + w[n + 1] * x + w[n + 2] * y;
    for (let i = 0; i < n; i++) v += w[i] * U((x - samples[i][0]) ** 2 + (y - samples[i][1]) ** 2);
    return v;
  };
}
