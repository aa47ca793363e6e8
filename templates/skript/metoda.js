// ---- the methods again, on a known function: values, exact values, roots ---------------
import { ROZLISENI } from "./konstanty.js";

// The 2n + 1 nodes of Simpson's rule on n panels, as the program steps: each panel
// starts where the last one ended (a + h again and again), never past b, the last one
// ends at b, and its middle node halves the two. Node 2k starts panel k + 1.
export function uzly_simpsonu(a, b, n) {
  var h = (b - a) / n, x = new Float64Array(2 * n + 1), vzestupne = b >= a;
  x[0] = a;
  for (var i = 0; i < n; i++) {
    var dalsi = a + h, x1 = i + 1 === n || (vzestupne ? dalsi > b : dalsi < b) ? b : dalsi;
    x[2 * i + 1] = (a + x1) / 2;
    x[2 * i + 2] = x1;
    a = x1;
  }
  return x;
}

// Simpson's rule as the program computes it, step for step, so that the page's value
// is the value the console printed.
export function simpson_programu(f, a, b, n) {
  var x = uzly_simpsonu(a, b, n), soucet = 0;
  for (var i = 0; i < n; i++) {
    var x0 = x[2 * i], x1 = x[2 * i + 2];
    soucet = soucet + (f(x1) + (f(x0) + f(x[2 * i + 1]) * 4)) * ((x1 - x0) / 6);
  }
  return soucet;
}

// Interval halving replayed for n steps from <a; b>, with the program's four rules in
// their order: per step the ends and the midpoint, f at each, and the half kept
// ("leva" <a; x>, "prava" <x; b>, "nula" where f(x) = 0, "zadna" when the rules moved
// no end or both).
export function kroky_puleni(f, a, b, n) {
  var fa = f(a), fb = f(b), kroky = [];
  for (var k = 0; k < n; k++) {
    var m = (a + b) / 2;
    if (!isFinite(m) && isFinite(a) && isFinite(b)) m = a / 2 + b / 2;
    var fm = f(m), krok = { a: a, b: b, x: m, fa: fa, fb: fb, fx: fm }, a1 = a, b1 = b;
    if (fm > 0 && fb > 0) { b = m; fb = fm; }
    if (fm < 0 && fa < 0) { a = m; fa = fm; }
    if (fm < 0 && fb < 0) { b = m; fb = fm; }
    if (fm > 0 && fa > 0) { a = m; fa = fm; }
    krok.pulka = fm === 0 ? "nula" : a === a1 && b !== b1 ? "leva" : b === b1 && a !== a1 ? "prava" : "zadna";
    kroky.push(krok);
  }
  return kroky;
}

// The trapezoid rule on n panels (one trapezoid each), stepping as the program steps.
function lichobezniky(f, a, b, n) {
  var h = (b - a) / n, soucet = 0, fa = f(a);
  for (var i = 0; i < n; i++) {
    var x1 = a + h;
    if (i + 1 === n || (h > 0 && x1 > b) || (h < 0 && x1 < b)) x1 = b;
    var f1 = f(x1);
    soucet = soucet + (fa + f1) * ((x1 - a) / 2);
    a = x1; fa = f1;
  }
  return soucet;
}

// Gauss-Legendre nodes and weights on [-1, 1], by Newton's method on P_n.
function gaussovy_uzly(n) {
  var uzly = [], vahy = [];
  for (var i = 1; i <= n; i++) {
    var x = Math.cos(Math.PI * (i - 0.25) / (n + 0.5)), dp = 0;
    for (var iterace = 0; iterace < 100; iterace++) {
      var p0 = 1, p1 = x;
      for (var k = 2; k <= n; k++) { var p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k; p0 = p1; p1 = p2; }
      dp = n * (x * p1 - p0) / (x * x - 1);
      var dx = p1 / dp;
      x -= dx;
      if (Math.abs(dx) < 1e-16) break;
    }
    uzly.push(x);
    vahy.push(2 / ((1 - x * x) * dp * dp));
  }
  return { uzly: uzly, vahy: vahy };
}
var GAUSS = null;

// The integral to about 13 significant digits: Gauss-Legendre of order 20 on pieces,
// each halved until halving no longer changes it. Stands for the exact value; NaN when
// the function turns too often for a bounded number of pieces (sin on 0 to 1e12).
export function integral_presne(f, a, b) { return integral_s_chybou(f, a, b).hodnota; }

// The same with its own error bound: what halving each final piece still changed,
// summed, and the rounding of the sum.
export function integral_s_chybou(f, a, b) {
  if (a === b) return { hodnota: 0, chyba: 0 };
  GAUSS = GAUSS || gaussovy_uzly(20);
  function kus(u, v) {
    var s = 0, c = (u + v) / 2, r = (v - u) / 2;
    for (var i = 0; i < GAUSS.uzly.length; i++) s += GAUSS.vahy[i] * f(c + r * GAUSS.uzly[i]);
    return s * r;
  }
  var kusu = 256, h = (b - a) / kusu, zbyva = [], velikost = 0, soucet = 0, chyba = 0, vyhodnoceni = 0;
  for (var i = 0; i < kusu; i++) {
    var u = a + h * i, v = i + 1 === kusu ? b : a + h * (i + 1), q = kus(u, v);
    zbyva.push([u, v, q, 0]);
    velikost += Math.abs(q);
  }
  while (zbyva.length) {
    var k = zbyva.pop(), m = (k[0] + k[1]) / 2, l = kus(k[0], m), p = kus(m, k[1]);
    if (++vyhodnoceni > NEJVIC_KUSU) return { hodnota: NaN, chyba: NaN };
    if (k[3] >= 40 || Math.abs(l + p - k[2]) <= 1e-15 * velikost) {
      soucet += l + p;
      chyba += Math.abs(l + p - k[2]);
    } else {
      zbyva.push([k[0], m, l, k[3] + 1], [m, k[1], p, k[3] + 1]);
    }
  }
  if (!isFinite(soucet)) return { hodnota: NaN, chyba: NaN };
  return { hodnota: soucet, chyba: chyba + 4 * vyhodnoceni * Number.EPSILON * velikost };
}
var NEJVIC_KUSU = 20000;   // halvings: 800 000 evaluations of f at most

// Simpson's value, its error and the trapezoid rule's for N, 2N, 4N ... panels: up to
// eight rows, of at most a million panels together, so that the page stays quick.
export function konvergence(f, a, b, n, presne) {
  var radky = [], celkem = 0;
  if (3 * n > 1e6) return radky;   // not even two rows: no ratio to show
  for (var k = 0; k < 8 && (celkem += n) <= 1e6; k++, n *= 2) {
    var s = simpson_programu(f, a, b, n), l = lichobezniky(f, a, b, n);
    var r = { n: n, simpson: s, chyba_s: s - presne, lichobezniky: l, chyba_l: l - presne, pomer_s: NaN, pomer_l: NaN };
    if (radky.length) {
      var p = radky[radky.length - 1];
      r.pomer_s = p.chyba_s / r.chyba_s;
      r.pomer_l = p.chyba_l / r.chyba_l;
    }
    radky.push(r);
  }
  return radky;
}

// The roots of f in [a, b]: where a fine grid changes sign, or hits zero, closed in
// by halving down to neighbouring doubles. A root where f only touches zero is missed.
export function koreny(f, a, b, deleni) {
  deleni = deleni || 4000;
  var vysledek = [], h = (b - a) / deleni, x0 = a, f0 = f(a);
  function pridej(x) {
    if (!vysledek.length || Math.abs(x - vysledek[vysledek.length - 1]) > Math.abs(h) * 1e-6) vysledek.push(x);
  }
  for (var i = 1; i <= deleni; i++) {
    var x1 = i === deleni ? b : a + h * i, f1 = f(x1);
    if (f0 === 0) pridej(x0);
    else if (f1 !== 0 && (f0 < 0) !== (f1 < 0) && isFinite(f0) && isFinite(f1)) {
      var lo = x0, hi = x1, flo = f0;
      for (var k = 0; k < 2200; k++) {   // halving a double interval ends within about 2100 steps
        var m = lo / 2 + hi / 2;
        if (m === lo || m === hi) break;
        var fm = f(m);
        if (fm === 0) { lo = hi = m; break; }
        if ((fm < 0) === (flo < 0)) { lo = m; flo = fm; } else hi = m;
      }
      pridej(Math.abs(f(lo)) <= Math.abs(f(hi)) ? lo : hi);
    }
    x0 = x1; f0 = f1;
  }
  if (f0 === 0) pridej(x0);
  return vysledek;
}

// The ends an integration most likely had: the rows give them to the file's decimals;
// a multiple of pi/12 within that rounding is taken when the program's own steps from
// it reproduce the rows better.
export function konce_integrace(f, d, r) {
  function nasobek_pi(v) {
    for (var jmenovatel = 1; jmenovatel <= 12; jmenovatel++) {
      if (12 % jmenovatel) continue;
      var k = Math.round(v * jmenovatel / Math.PI), p = k * Math.PI / jmenovatel;
      if (k !== 0 && Math.abs(p - v) <= 0.5 * ROZLISENI * 1.001) return p;
    }
    return null;
  }
  function odchylka(a, b) {
    var h = (b - a) / d.n, x = a, nejvic = 0;
    for (var i = 0; i < d.n; i++) {
      if (isFinite(d.y[i])) nejvic = Math.max(nejvic, Math.abs(f(x) - d.y[i]));
      x = x + h;
    }
    return nejvic;
  }
  var moznosti = [[r.a, r.b]], pa = nasobek_pi(r.a), pb = nasobek_pi(r.b);
  if (pb !== null) moznosti.push([r.a, pb]);
  if (pa !== null) moznosti.push([pa, r.b]);
  if (pa !== null && pb !== null) moznosti.push([pa, pb]);
  if (moznosti.length === 1) return { a: r.a, b: r.b, pi: false };
  var nej = moznosti.map(function (m) { return { a: m[0], b: m[1], o: odchylka(m[0], m[1]) }; })
                    .sort(function (p, q) { return p.o - q.o; })[0];
  return { a: nej.a, b: nej.b, pi: nej.a !== r.a || nej.b !== r.b };
}
