// ---- 2. recognising the kind, and what its rows tell ----------------------------------
import { na_rozliseni } from "./cisla.js";
import { ROZLISENI } from "./konstanty.js";
import { VYCHOZI } from "./sdilene.js";

// Half of a difference: finite even across the whole range of doubles.
export function pul_rozdilu(lo, hi) { return hi / 2 - lo / 2; }

// What rounding to 6 decimals and a few additions in doubles can move a row's x by.
function tolerance(a, b) {
  return 2.5 * ROZLISENI + Math.max(Math.abs(a), Math.abs(b)) * 2e-15;
}

// An integration has N rows with x equally spaced; a root search has midpoints whose
// moves halve and values that are never negative. One or two rows with no negative
// value are taken for a search: a search of two steps is far more common than an
// integration of two panels.
export function rozpoznej(d) {
  var n = d.n, x = d.x, y = d.y, i;
  if (!d.konecne.length) return "zadny";
  var nezaporne = true;
  for (i = 0; i < n; i++) if (y[i] < 0) { nezaporne = false; break; }
  if (n >= 2 && !(n <= 2 && nezaporne) && rovnomerne(x)) return "integrace";
  if (!nezaporne) return "obecna";
  for (i = 2; i < n; i++) {
    var a = x[i - 2], b = x[i - 1], c = x[i];
    if (!isFinite(a) || !isFinite(b) || !isFinite(c)) continue;
    var d1 = Math.abs(pul_rozdilu(a, b)) * 2, d2 = Math.abs(pul_rozdilu(b, c)) * 2;
    if (!(Math.abs(d2 - d1 / 2) <= tolerance(a, c) * 2 || d2 === 0)) return "obecna";
  }
  return "puleni";
}

function rovnomerne(x) {
  var n = x.length, h = pul_rozdilu(x[0], x[n - 1]) / (n - 1) * 2;
  for (var i = 1; i < n; i++) {
    if (!(Math.abs(pul_rozdilu(x[i - 1], x[i]) * 2 - h) <= tolerance(x[i], x[i - 1]))) return false;
  }
  return true;
}

// An integration's panels: width h, start a, end b. When the file's 6 decimals cannot
// give h to 4 digits, h and the start come from a line fitted through all rows, and
// are said to be approximate.
export function rozbor_integrace(d) {
  var n = d.n, x = d.x, velke = Math.max(Math.abs(x[0]), Math.abs(x[n - 1])) >= 1e15;
  var h = pul_rozdilu(x[0], x[n - 1]) / (n - 1) * 2;
  var nejistota = velke ? 0 : ROZLISENI / (n - 1);   // of h; large x are written exactly
  var r = { h: h, a: na_rozliseni(x[0] - h), b: x[n - 1], nejistota: nejistota, priblizne: false };
  if (h !== 0 && Math.abs(h) < 1e4 * nejistota) {
    var sk = 0, sr = 0, skk = 0, skr = 0;
    for (var k = 0; k < n; k++) {
      var ri = x[k] - x[0];
      sk += k; sr += ri; skk += k * k; skr += k * ri;
    }
    var sklon = (n * skr - sk * sr) / (n * skk - sk * sk), prusecik = (sr - sklon * sk) / n;
    r.h = sklon;
    r.a = na_rozliseni(x[0] + prusecik - sklon);
    r.b = na_rozliseni(x[0] + prusecik + sklon * (n - 1));
    r.priblizne = true;
  }
  r.zacatek = function (i) { return r.priblizne ? r.a + r.h * i : x[i] - r.h; };
  r.strida = stridani(d);
  return r;
}

// How often consecutive differences of the samples change sign. A smooth function
// sampled densely turns a few times; one sampled too sparsely zigzags.
function stridani(d) {
  var y = d.y, predchozi = 0, zmen = 0, dvojic = 0;
  for (var i = 1; i < d.n; i++) {
    var r = y[i] - y[i - 1];
    if (!isFinite(r)) { predchozi = 0; continue; }
    if (Math.abs(r) <= 1.5 * ROZLISENI + Math.abs(y[i]) * 1e-15) continue;   // rounding, not a turn
    if (predchozi) { dvojic++; if ((r > 0) !== (predchozi > 0)) zmen++; }
    predchozi = r;
  }
  return { zmen: zmen, dvojic: dvojic, prilis_casto: dvojic >= 8 && zmen > dvojic / 2 };
}

// A search's brackets from its midpoints alone: the half-width halves every step, and
// the first is twice the distance between the first two midpoints. hranice: the level
// |f(x)| the search stops at, the record's or the default.
export function rozbor_puleni(d, hranice) {
  var n = d.n, x = d.x, y = d.y, r = { n: n, polosirky: null, nalezen: false, jina_hranice: false };
  if (hranice === undefined) hranice = VYCHOZI.presnost;
  r.hranice = hranice;
  for (var i = 0; i + 1 < n; i++) if (y[i] <= hranice) r.jina_hranice = true;
  r.nalezen = !r.jina_hranice && isFinite(x[n - 1]) && y[n - 1] <= hranice;
  if (n >= 2 && isFinite(x[0]) && isFinite(x[1])) {
    r.polosirky = new Float64Array(n);
    r.polosirky[0] = Math.abs(pul_rozdilu(x[0], x[1])) * 4;
    for (var k = 1; k < n; k++) r.polosirky[k] = r.polosirky[k - 1] / 2;
    r.velke = Math.abs(x[0]) + r.polosirky[0] >= 1e15;
    r.pod_rozlisenim = -1;   // first step whose bracket the file's decimals cannot show
    for (k = 0; k < n; k++) if (r.polosirky[k] < ROZLISENI) { r.pod_rozlisenim = k; break; }
  }
  return r;
}
