// SPDX-License-Identifier: GPL-3.0-or-later
// The classic 42-territory world board.
const k = 0.8;
const my = (lat) => Math.log(Math.tan(Math.PI / 4 + (k * lat * Math.PI) / 360)) / k;
const top = 83.7, bottom = -56.5;
const sy = 622 / (my(top) - my(bottom));

export const AFRICA = new Set(['Algeria', 'Angola', 'Benin', 'Botswana', 'Burkina Faso', 'Burundi', 'Cameroon', 'Central African Rep.', 'Chad', 'Congo', 'Dem. Rep. Congo', 'Djibouti', 'Egypt', 'Eq. Guinea', 'Eritrea', 'eSwatini', 'Ethiopia', 'Gabon', 'Gambia', 'Ghana', 'Guinea', 'Guinea-Bissau', "Côte d'Ivoire", 'Kenya', 'Lesotho', 'Liberia', 'Libya', 'Malawi', 'Mali', 'Mauritania', 'Morocco', 'Mozambique', 'Namibia', 'Niger', 'Nigeria', 'Rwanda', 'Senegal', 'Sierra Leone', 'Somalia', 'Somaliland', 'South Africa', 'S. Sudan', 'Sudan', 'Tanzania', 'Togo', 'Tunisia', 'Uganda', 'W. Sahara', 'Zambia', 'Zimbabwe']);
const MIDEAST = new Set(['Syria', 'Iraq', 'Iran', 'Saudi Arabia', 'Yemen', 'Oman', 'United Arab Emirates', 'Qatar', 'Kuwait', 'Bahrain', 'Jordan', 'Israel', 'Palestine', 'Lebanon', 'Cyprus', 'N. Cyprus', 'Georgia', 'Armenia', 'Azerbaijan']);
const CAM = new Set(['Mexico', 'Guatemala', 'Belize', 'Honduras', 'El Salvador', 'Nicaragua', 'Costa Rica', 'Panama', 'Cuba', 'Haiti', 'Dominican Rep.', 'Jamaica', 'Puerto Rico', 'Bahamas']);
const VEN = new Set(['Venezuela', 'Colombia', 'Guyana', 'Suriname', 'Trinidad and Tobago']);
const PER = new Set(['Peru', 'Ecuador', 'Bolivia']);
const ARG = new Set(['Argentina', 'Chile', 'Uruguay', 'Paraguay', 'Falkland Is.']);
const WEU = new Set(['France', 'Spain', 'Portugal', 'Andorra', 'Monaco']);
const NEU = new Set(['Germany', 'Poland', 'Czechia', 'Netherlands', 'Belgium', 'Luxembourg', 'Slovakia']);
const SEU = new Set(['Italy', 'Switzerland', 'Austria', 'Liechtenstein', 'Slovenia', 'Croatia', 'Bosnia and Herz.', 'Serbia', 'Montenegro', 'Kosovo', 'Albania', 'Macedonia', 'Greece', 'Bulgaria', 'Romania', 'Hungary', 'San Marino', 'Vatican', 'Malta']);
const RUS = new Set(['Ukraine', 'Belarus', 'Lithuania', 'Latvia', 'Estonia', 'Moldova']);
const SCA = new Set(['Norway', 'Sweden', 'Finland', 'Denmark', 'Åland', 'Faeroe Is.']);
const GRB = new Set(['United Kingdom', 'Ireland', 'Isle of Man']);
const ASIA = new Set(['Russia', 'China', 'Mongolia', 'Kazakhstan', 'Uzbekistan', 'Turkmenistan', 'Kyrgyzstan', 'Tajikistan', 'Afghanistan', 'North Korea', 'South Korea', 'Taiwan']);
const IND = new Set(['India', 'Pakistan', 'Nepal', 'Bhutan', 'Bangladesh', 'Sri Lanka', 'Siachen Glacier']);
const SIA = new Set(['Myanmar', 'Thailand', 'Laos', 'Cambodia', 'Vietnam', 'Singapore']);
const INO = new Set(['Indonesia', 'Brunei', 'Timor-Leste']);

export default {
  name: 'world',
  symbol: 'World',
  cpp: 'world_map.cpp',
  style: 'classic',
  large: [954, 632],
  small: [668, 451],
  noise: 5,
  seed: 11,
  roomRounds: 8,
  roomMargin: 1,
  projection: {
    kind: 'miller', k, sx: 954 / (2 * Math.PI), sy, origin: [477, 5 + my(top) * sy], rotate: [-11, 0],
    warps: [
      { at: [-62, -25], dx: -95, dy: 0, s: 85 },
      { at: [-95, 40], dx: 20, dy: 0, s: 90 },
      { at: [12, 50], lens: 1.1, s: 55 },
      { at: [-19, 65], lens: 1.2, s: 14 },
      { at: [138, 37], lens: 0.9, s: 22 },
      { at: [118, -3], lens: 0.5, s: 45 },
      { at: [135, -22], dx: 25, dy: 15, s: 90 },
      { at: [-40, 72], dx: 10, dy: 6, s: 60 },
      { at: [120, -5], dx: 0, dy: 10, s: 70 },
      // Room for every label on the small picture too: islands and narrow
      // lands drawn larger over the sea around them.
      { at: [46.8, -19.5], lens: 2.0, s: 14 },
      { at: [-18.5, 64.9], lens: 1.7, s: 16 },
      { at: [137, 36.5], lens: 2.1, s: 21 },
      { at: [-2, 53.8], lens: 2.0, s: 14 },
      { at: [143, -5.5], lens: 1.6, s: 20 },
      { at: [-66, 7], lens: 1.2, s: 18 },
      { at: [-103, 25], lens: 0.8, s: 18 },
      { at: [-87, 14.5], lens: 1.4, s: 14 },
      { at: [-75, -9], lens: 0.8, s: 22 },
      { at: [16, 63], lens: 0.4, s: 22 },
      { at: [101, 16], lens: 0.5, s: 15 },
      { at: [113, -1], lens: 0.4, s: 22 },
    ],
  },
  listRects: { large: [[245, 503, 475, 626]], small: [[245, 503, 475, 626]] },
  wrap: [['ala', 'kam']],
  seeds: {
    nwt: [[-120, 66], [-100, 68]], alb: [[-116, 55]], ont: [[-92, 52]], que: [[-72, 53]],
    wus: [[-112, 40]], eus: [[-85, 37]],
    naf: [[-5, 25], [5, 18], [12, 24], [18, 15]], egy: [[29, 26], [31, 18]], caf: [[20, 0], [22, -7]],
    eaf: [[38, 6], [33, -2], [44, 4], [29, 9]], saf: [[25, -25], [29, -16]],
    rus: [[38, 56], [46, 62], [47, 48]], ura: [[62, 61], [68, 53], [76, 50]], sib: [[86, 65], [90, 56]],
    yak: [[125, 66], [135, 71]], tsj: [[108, 57]], kam: [[155, 63], [138, 56], [170, 66]],
    mon: [[103, 47], [121, 46]], chi: [[102, 32], [113, 29], [88, 43], [125, 40]], kaz: [[65, 41], [70, 44]],
    wau: [[122, -25]], eau: [[146, -26]],
  },
  assign(name, lon, lat) {
    if (name === 'United States of America') {
      if (lon < -140 && lat > 50) return 'ala';
      if (lat < 25 && lon < -140) return null;
      return ['wus', 'eus'];
    }
    if (name === 'Canada') return lat > 66 && lon > -100 ? 'nwt' : ['nwt', 'alb', 'ont', 'que'];
    if (name === 'Greenland') return 'gre';
    if (name === 'Iceland') return 'ice';
    if (CAM.has(name)) return 'cam';
    if (VEN.has(name)) return 'ven';
    if (name === 'France' && lat < 10 && lon < -40) return 'ven';
    if (PER.has(name)) return 'per';
    if (name === 'Brazil') return 'bra';
    if (ARG.has(name)) return 'arg';
    if (name === 'Madagascar') return 'mad';
    if (AFRICA.has(name)) return ['naf', 'egy', 'caf', 'eaf', 'saf'];
    if (name === 'Turkey') return lon < 29.5 ? 'seu' : 'mie';
    if (MIDEAST.has(name)) return 'mie';
    if (name === 'Norway' && lat > 72) return null;
    if (SCA.has(name)) return 'sca';
    if (GRB.has(name)) return 'grb';
    if (WEU.has(name)) return lat > 35 ? 'weu' : null;
    if (NEU.has(name)) return 'neu';
    if (SEU.has(name)) return 'seu';
    if (RUS.has(name)) return 'rus';
    if (name === 'Russia' && lon < 23 && lat < 56) return 'neu';
    if (name === 'Japan') return 'jap';
    if (ASIA.has(name)) return ['rus', 'ura', 'sib', 'yak', 'tsj', 'kam', 'mon', 'chi', 'kaz'];
    if (IND.has(name)) return 'ind';
    if (SIA.has(name)) return 'sia';
    if (name === 'Malaysia') return lon < 105 ? 'sia' : 'ino';
    if (name === 'Indonesia' && lon > 134) return 'nwg';
    if (INO.has(name)) return 'ino';
    if (name === 'Papua New Guinea') return 'nwg';
    if (name === 'Australia') return lat < -39 ? 'eau' : ['wau', 'eau'];
    return null;
  },
};
