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
    throw new Error('unknown projection ' + c.kind);
  }
}
