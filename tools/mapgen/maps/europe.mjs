// SPDX-License-Identifier: GPL-3.0-or-later
// Europe with its 46 regions.
import { geoConicConformalRaw } from 'd3-geo';

const rad = Math.PI / 180;
const S = 1080;
const raw = geoConicConformalRaw(40 * rad, 60 * rad);
const [x0, y0] = raw(0, 51 * rad);

const YUG = new Set(['Slovenia', 'Croatia', 'Bosnia and Herz.', 'Serbia', 'Montenegro', 'Kosovo', 'Macedonia', 'Albania']);
const RUS = new Set(['Russia', 'Belarus', 'Ukraine']);
const BAL = new Set(['Lithuania', 'Latvia', 'Estonia']);

export default {
  name: 'europe',
  symbol: 'Europe',
  cpp: 'europe_map.cpp',
  style: 'classic',
  large: [953, 631],
  small: [668, 451],
  noise: 7,
  seed: 5,
  roomRounds: 16,
  minExtra: 40,
  projection: {
    // A little wider than true, for the sea that the player list needs
    // between Spain and Italy.
    kind: 'conic', parallels: [40, 60], sx: S * 1.2, sy: S, origin: [510 - x0 * S * 1.2, 322 + y0 * S], rotate: [-12, 0],
    warps: [
      { at: [-2.3, 53.2], lens: 0.9, s: 38 },
      { at: [5, 51.2], lens: 0.45, s: 27 },
      { at: [11, 51.3], lens: 0.45, s: 52 },
      { at: [9.6, 55.9], lens: 0.5, s: 18 },
      // Southern Italy off the player list, its boot widened; Sicily large
      // enough for its label.
      { at: [14, 39.5], dx: 38, dy: -4, s: 55 },
      { at: [15, 41], lens: 0.45, s: 38 },
      { at: [13.6, 37.6], dx: 14, dy: 0, s: 26 },
      { at: [12.9, 37.7], lens: 1.1, s: 24 },
      { at: [-3, 40], dx: -45, dy: -5, s: 90 },
      { at: [3, 42], dx: -32, dy: -6, s: 30 },
      // The crowded west and middle drawn larger as a whole, so that each
      // region has room for its label on the small picture too.
      { at: [5, 51.5], lens: 0.32, s: 105 },
      // and the French south coast kept above the player list.
      { at: [4.5, 43.2], dx: 0, dy: -42, s: 46 },
      // The far north pushed down into the picture.
      { at: [21, 68], dx: 0, dy: 100, s: 130 },
    ],
  },
  listRects: { large: [[312, 466, 528, 594]], small: [[312, 466, 528, 594]] },
  // Where the lenses for labels pull Savoy off two of its neighbours: discs
  // in large-picture pixels of the finished sheet. The last three join the
  // Loire's piece by Savoy to the rest of it across the tip of Picardy, so
  // it is no island of one colour inside Bourgogne.
  pixelPatches: [[358, 437, 4, 'auv'], [384, 417, 7, 'loi'], [359, 388, 4, 'loi'], [365, 391, 4, 'loi'], [370, 390, 3, 'loi']],
  // Small bends in every border drawn between seeds.
  detailNoise: [3.5, 3],
  // The German regions as groups of real states, with the few changes the
  // neighbour list needs: sac is Lower Saxony, Bremen, Hamburg and
  // Schleswig-Holstein without the south of Lower Saxony, which goes with
  // Saxony-Anhalt to thu; mec is Mecklenburg with the Prignitz; nrw takes
  // the Rhineland-Palatinate and the Saarland; hes is Hesse and Thuringia;
  // bra is Brandenburg, Berlin and Saxony.
  regions: germany(),
  seeds: {
    sco: [[-4.2, 57]], lan: [[-2.8, 54.0]], yor: [[-0.9, 53.9]], wal: [[-3.8, 52.3, 1.25]],
    cor: [[-2.0, 51.7], [-4.6, 50.4]], ken: [[0.6, 51.4], [1.0, 52.5]],
    pic: [[2.4, 49.7]], bou: [[5.0, 47.7], [5.5, 49.0]], loi: [[1.2, 47.3], [4.3, 46.5, 0.7]], auv: [[2.4, 45.3]],
    bor: [[-0.5, 44.4]], bre: [[-3.0, 48.1], [-1.5, 46.8]], ldo: [[2.6, 43.6]], sav: [[6.4, 45.3]],
    cat: [[1.3, 41.8]], cas: [[-3.7, 40.3]], gal: [[-7.8, 42.8]],
    sac: [[9.3, 53.1]], mec: [[12.2, 53.8], [11.5, 52.4, 0.7]], nrw: [[7.2, 51.5], [7.0, 49.7]], thu: [[10.2, 51.3]],
    bra: [[13.3, 52.4], [13.3, 51.0], [11.2, 50.2, 0.7]], hes: [[8.8, 50.2]], wur: [[9.0, 48.4]], bay: [[11.8, 48.8], [12.0, 49.9]],
    lom: [[9.3, 45.2], [11.0, 43.6]], ven: [[12.2, 45.6, 1.25]], cam: [[14.8, 41.0], [12.8, 42.3]],
  },
  assign(name, lon, lat) {
    if (name === 'United Kingdom') {
      if (lon < -5.4 && lat < 55.5) return 'irl';
      return lat > 58.6 ? null : ['sco', 'yor', 'lan', 'wal', 'cor', 'ken'];
    }
    if (name === 'Ireland') return 'irl';
    if (name === 'Netherlands') return 'hol';
    if (name === 'Belgium' || name === 'Luxembourg') return 'bel';
    if (name === 'France') return lat > 42.5 && lon < 8 && lon > -6 ? ['pic', 'bou', 'loi', 'auv', 'bor', 'bre', 'ldo', 'sav'] : null;
    if (name === 'Monaco') return 'sav';
    if (name === 'Spain') return lat > 36 && lon < 4 ? (lon > 1 && lat < 40.5 ? null : ['cat', 'cas', 'gal']) : null;
    if (name === 'Andorra') return 'cat';
    if (name === 'Portugal') return lon > -10 ? 'por' : null;
    if (name === 'Germany') return ['sac', 'mec', 'nrw', 'thu', 'bra', 'hes', 'wur', 'bay'];
    if (name === 'Norway') return lat < 72 ? 'nor' : null;
    if (name === 'Sweden') return 'swe';
    if (name === 'Denmark') return lon < 14 ? 'den' : null;
    if (name === 'Finland' || name === 'Åland') return 'fin';
    if (name === 'Italy') {
      if (lat < 38.4 && lon > 12) return 'sic';
      if (lon < 10) return lat > 43 ? ['lom', 'ven', 'cam'] : null;
      return ['lom', 'ven', 'cam'];
    }
    if (name === 'Switzerland' || name === 'Liechtenstein') return 'lom';
    if (name === 'San Marino' || name === 'Vatican') return ['lom', 'ven', 'cam'];
    if (name === 'Austria' || name === 'Hungary') return 'hun';
    if (name === 'Greece') return 'gre';
    if (YUG.has(name)) return 'yug';
    if (name === 'Bulgaria') return 'bul';
    if (name === 'Turkey') return lon < 29.5 ? 'bul' : null;
    if (name === 'Romania' || name === 'Moldova') return 'rum';
    if (name === 'Czechia' || name === 'Slovakia') return 'cze';
    if (name === 'Poland') return 'pol';
    if (name === 'Russia' && lon < 23 && lat < 56) return 'bal';
    if (BAL.has(name)) return 'bal';
    if (RUS.has(name)) return 'rus';
    return null;
  },
};

function germany() {
  const N1 = [9.35, 52.0], N2 = [9.45, 51.65], N3 = [12.1, 51.05], N4 = [11.8, 50.4], N5 = [9.1, 49.57], N6 = [8.5, 49.55];
  const MT = [11.6, 53.02], HB = [12.05, 52.85]; // sac/mec/thu, mec/thu/bra
  const sacMec = [[11.6, 56], [11.35, 54.25], [10.95, 54.0], [10.75, 53.6], [10.6, 53.38], [11.3, 53.12], MT];
  const sacThu = [MT, [11.1, 52.85], [10.95, 52.5], [10.9, 52.2], [10.3, 52.15], [9.8, 52.05], N1];
  const sacNrw = [N1, [9.1, 52.3], [8.7, 52.5], [8.3, 52.45], [7.6, 52.45], [7.05, 52.25], [4.5, 52.25]];
  const mecBra = [HB, [12.3, 52.85], [12.8, 52.95], [13.4, 53.1], [14.0, 53.2], [14.4, 53.15], [16.5, 53.15]];
  const thuBra = [HB, [12.2, 52.6], [12.3, 52.3], [12.7, 52.05], [13.1, 51.85], [12.6, 51.6], [12.2, 51.45], [12.2, 51.25], N3];
  const thuHes = [N2, [9.6, 51.4], [10.0, 51.35], [10.4, 51.55], [10.6, 51.56], [10.9, 51.45], [11.4, 51.35], [11.7, 51.15], N3];
  const hesBra = [N3, [12.3, 50.85], [12.2, 50.6], N4];
  const braBay = [N4, [12.1, 50.3], [12.5, 50.25], [16.5, 50.0]];
  const hesBay = [N4, [11.4, 50.35], [10.7, 50.35], [10.3, 50.45], [10.05, 50.55], [9.75, 50.25], [9.5, 50.1], [9.05, 49.95], N5];
  const wurBay = [N5, [9.6, 49.5], [10.1, 49.3], [10.3, 48.95], [10.15, 48.5], [10.05, 48.0], [9.85, 47.55], [9.8, 46.5]];
  const hesWur = [N5, [8.9, 49.5], N6];
  const nrwWur = [N6, [8.4, 49.3], [8.2, 48.97], [7.0, 47.0], [7.0, 46.5]];
  const hesNrw = [N6, [8.45, 49.95], [8.2, 50.05], [8.05, 50.3], [7.95, 50.65], [8.15, 50.85], [8.6, 51.3], [8.9, 51.45], N2];
  const rev = (a) => [...a].reverse();
  const ring = (...parts) => parts.flatMap((p) => p.slice(0, -1));
  return {
    sac: ring([[4.5, 56], [11.6, 56]], sacMec, sacThu, sacNrw, [[4.5, 52.25], [4.5, 56]]),
    mec: ring([[11.6, 56], [16.5, 56], [16.5, 53.15]], rev(mecBra), [HB, MT], rev(sacMec)),
    thu: ring(rev(sacThu), [MT, HB], thuBra, rev(thuHes), [N2, N1]),
    bra: ring(mecBra, [[16.5, 53.15], [16.5, 50.0]], rev(braBay), rev(hesBra), rev(thuBra)),
    hes: ring(thuHes, hesBra, hesBay, hesWur, hesNrw),
    bay: ring(braBay, [[16.5, 50.0], [16.5, 46.5], [9.8, 46.5]], rev(wurBay), rev(hesBay)),
    wur: ring(rev(hesWur), wurBay, [[9.8, 46.5], [7.0, 46.5]], rev(nrwWur)),
    nrw: ring(rev(sacNrw), [N1, N2], rev(hesNrw), nrwWur, [[7.0, 46.5], [4.5, 46.5], [4.5, 52.25]]),
  };
}
