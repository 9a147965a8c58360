// Europe with its 46 regions.
import { geoConicConformalRaw } from 'd3-geo';

const rad = Math.PI / 180;
const S = 1240;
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
  minExtra: 40,
  projection: {
    kind: 'conic', parallels: [40, 60], sx: S, sy: S, origin: [450 - x0 * S, 275 + y0 * S], rotate: [-12, 0],
    warps: [
      { at: [-2.3, 53.2], lens: 0.9, s: 42 },
      { at: [5, 51.2], lens: 0.45, s: 30 },
      { at: [10, 51], lens: 0.35, s: 55 },
      { at: [14, 39.5], dx: 62, dy: -4, s: 62 },
      { at: [-1, 39], dx: -14, dy: -8, s: 45 },
    ],
  },
  listRects: { large: [[312, 466, 528, 594]], small: [[312, 466, 528, 594]] },
  seeds: {
    sco: [[-4.2, 57]], lan: [[-2.8, 54.0]], yor: [[-0.9, 53.9]], wal: [[-3.8, 52.3]],
    cor: [[-2.0, 51.7], [-4.6, 50.4]], ken: [[0.6, 51.4], [1.0, 52.5]],
    pic: [[2.4, 49.7]], bou: [[5.0, 47.7], [5.5, 49.0]], loi: [[1.2, 47.3], [4.3, 46.5, 0.7]], auv: [[3.0, 45.4]],
    bor: [[-0.5, 44.4]], bre: [[-3.0, 48.1], [-1.5, 46.8]], ldo: [[2.6, 43.6]], sav: [[6.4, 45.3]],
    cat: [[1.3, 41.8]], cas: [[-3.7, 40.3]], gal: [[-7.8, 42.8]],
    sac: [[9.3, 53.1]], mec: [[12.2, 53.8], [11.5, 52.4, 0.7]], nrw: [[7.2, 51.5], [7.0, 49.7]], thu: [[10.2, 51.3]],
    bra: [[13.3, 52.4], [13.3, 51.0], [11.2, 50.2, 0.7]], hes: [[8.8, 50.2]], wur: [[9.0, 48.4]], bay: [[11.8, 48.8], [12.0, 49.9]],
    lom: [[9.3, 45.2], [11.0, 43.6]], ven: [[12.0, 45.8]], cam: [[14.8, 41.0], [12.8, 42.3]],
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
