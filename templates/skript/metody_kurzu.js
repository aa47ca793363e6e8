// ---- the course's methods again, step for step as the program takes them, for their views --------
// Each replay takes the program's operations in the program's order, so that on the
// page's own evaluator of the function it meets the rows again; the rows decide what
// is shown, the replays give what rows of 6 decimals cannot: the brackets, the lines
// and the errors below the file's resolution.
import { ROZLISENI } from "./konstanty.js";

// The end of a panel that starts at a: one width further, never past b, b itself for the last.
export function konec_dilku(a, h, b, posledni) {
  var x = a + h;
  if (posledni || (h > 0 && x > b) || (h < 0 && x < b)) return b;
  return x;
}

// The n + 1 ends of n panels, reached by adding the width again and again.
export function konce_dilku(a, b, n) {
  var h = (b - a) / n, x = new Float64Array(n + 1);
  x[0] = a;
  for (var i = 0; i < n; i++) x[i + 1] = konec_dilku(x[i], h, b, i + 1 === n);
  return x;
}

// The trapezoid rule: its value, the sum of its terms' magnitudes and its evaluations.
export function lichobezniky_kurzu(f, a, b, n) {
  var h = (b - a) / n, soucet = 0, velikost = 0, fa = f(a);
  for (var i = 0; i < n; i++) {
    var x1 = konec_dilku(a, h, b, i + 1 === n), f1 = f(x1), k = (x1 - a) / 2;
    soucet = soucet + (fa + f1) * k;
    velikost += Math.abs(k) * (Math.abs(fa) + Math.abs(f1));
    a = x1; fa = f1;
  }
  return { hodnota: soucet, velikost: velikost, vycisleni: n + 1 };
}

export function obdelniky_kurzu(f, a, b, n) {
  var h = (b - a) / n, soucet = 0, velikost = 0;
  for (var i = 0; i < n; i++) {
    var x1 = konec_dilku(a, h, b, i + 1 === n), fm = f((a + x1) / 2);
    soucet = soucet + fm * (x1 - a);
    velikost += Math.abs(fm * (x1 - a));
    a = x1;
  }
  return { hodnota: soucet, velikost: velikost, vycisleni: n };
}

export function simpson_kurzu(f, a, b, n) {
  var h = (b - a) / n, soucet = 0, velikost = 0;
  for (var i = 0; i < n; i++) {
    var x1 = konec_dilku(a, h, b, i + 1 === n), k = (x1 - a) / 6;
    var fa = f(a), fm = f((a + x1) / 2), f1 = f(x1);
    soucet = soucet + (f1 + (fa + fm * 4)) * k;
    velikost += Math.abs(k) * (Math.abs(fa) + 4 * Math.abs(fm) + Math.abs(f1));
    a = x1;
  }
  return { hodnota: soucet, velikost: velikost, vycisleni: 2 * n + 1 };
}

// log2(|I_N - I_2N| / |I_2N - I_4N|); NaN when a difference is within the rounding.
export function pozorovany_rad(i1, i2, i3, zaokrouhleni) {
  var d1 = Math.abs(i1 - i2), d2 = Math.abs(i2 - i3);
  if (!(d2 > 4 * zaokrouhleni) || !(d1 > 4 * zaokrouhleni)) return NaN;
  return Math.log2(d1 / d2);
}

// The comparison of the integration rules on N, 2N, 4N and 8N panels, in the rows' order.
export function porovnani_integrace(f, a, b, n) {
  return [["lichobezniky", 2, lichobezniky_kurzu], ["obdelniky", 2, obdelniky_kurzu], ["simpson", 4, simpson_kurzu]]
    .map(function (m) {
      var r = { metoda: m[0], rad: m[1], dilku: [], hodnoty: [], vycisleni: [], rady: [] }, velikost = [];
      for (var i = 0; i < 4; i++) {
        var v = m[2](f, a, b, n * Math.pow(2, i));
        r.dilku.push(n * Math.pow(2, i)); r.hodnoty.push(v.hodnota); r.vycisleni.push(v.vycisleni); velikost.push(v.velikost);
      }
      for (i = 0; i < 2; i++) {
        r.rady.push(pozorovany_rad(r.hodnoty[i], r.hodnoty[i + 1], r.hodnoty[i + 2], velikost[i + 2] * Number.EPSILON * r.dilku[i + 2]));
      }
      return r;
    });
}

// f' at x from five values around it: exact for polynomials up to degree 4, and off
// by far less than the file's resolution elsewhere, which is all the page needs of it.
export function derivace(f, x) {
  for (var h = 1e-3 * Math.max(1, Math.abs(x)), pokus = 0; pokus < 4; pokus++, h /= 1000) {
    var d = (f(x - 2 * h) - 8 * f(x - h) + 8 * f(x + h) - f(x + 2 * h)) / (12 * h);
    if (isFinite(d)) return d;
  }
  return NaN;
}

// Regula falsi from <a; b>: each step's bracket and the chord's zero x, up to n steps.
export function regula_falsi_kroky(f, a, b, n) {
  var fa = f(a), fb = f(b), kroky = [];
  if (!((fa < 0 && fb > 0) || (fa > 0 && fb < 0))) return kroky;
  for (var k = 0; k < n; k++) {
    var x = b - fb * (b - a) / (fb - fa), fx = f(x);
    if (!isFinite(x)) break;
    kroky.push({ x: x, fx: fx, a: a, fa: fa, b: b, fb: fb });
    if ((fx < 0) === (fa < 0)) { a = x; fa = fx; } else { b = x; fb = fx; }
  }
  return kroky;
}

// Secants from x0 and x1: the two points each line goes through and its zero x.
export function secny_kroky(f, x0, x1, n) {
  var f0 = f(x0), f1 = f(x1), kroky = [];
  if (f0 === 0 || f1 === 0) return kroky;
  for (var k = 0; k < n && f1 !== f0; k++) {
    var x2 = x1 - f1 * (x1 - x0) / (f1 - f0), f2 = f(x2);
    if (!isFinite(x2)) break;
    kroky.push({ x: x2, fx: f2, x0: x0, f0: f0, x1: x1, f1: f1 });
    x0 = x1; f0 = f1; x1 = x2; f1 = f2;
  }
  return kroky;
}

// Newton's tangents from x0: each from (od, f(od)) with slope df to its zero x.
export function newton_kroky(f, x0, n) {
  var x = x0, fx = f(x0), kroky = [];
  if (fx === 0) return kroky;
  for (var k = 0; k < n; k++) {
    var df = derivace(f, x);
    if (df === 0 || !isFinite(df) || !isFinite(fx)) break;
    var xn = x - fx / df, fn = f(xn);
    if (!isFinite(xn)) break;
    kroky.push({ x: xn, fx: fn, od: x, fod: fx, df: df });
    x = xn; fx = fn;
  }
  return kroky;
}

// Halving as the comparison runs it: the midpoints, until a midpoint can no longer move.
export function puleni_kroky(f, a, b, n) {
  var fa = f(a), fb = f(b), kroky = [];
  for (var k = 0; k < n; k++) {
    var m = stred(a, b), fm = f(m);
    kroky.push({ x: m, fx: fm, a: a, b: b });
    if (fm > 0 && fb > 0) { b = m; fb = fm; }
    if (fm < 0 && fa < 0) { a = m; fa = fm; }
    if (fm < 0 && fb < 0) { b = m; fb = fm; }
    if (fm > 0 && fa > 0) { a = m; fa = fm; }
    if (stred(a, b) === m || !isFinite(m)) break;
  }
  return kroky;
}

function stred(a, b) {
  var m = (b + a) / 2;
  return !isFinite(m) && isFinite(a) && isFinite(b) ? a / 2 + b / 2 : m;
}

// Does a replayed x give row i's x? The row holds it to the file's decimals; a replay
// on the page's evaluator may differ in the last bits (relativne: how far, relative to
// x; Newton's derivative from values of f is off by more than the rest).
export function souhlasi_x(d, i, x, relativne) {
  var v = d.x[i];
  if (!isFinite(v) || !isFinite(x)) return v === x;
  return Math.abs(v - x) <= 0.5 * ROZLISENI * 1.001 + Math.max(1, Math.abs(x)) * (relativne || 1e-9);
}
export var ODCHYLKA_NEWTONA = 1e-6;

// How many rows from od the replayed steps meet, one after another.
export function shodnych(d, od, kroky, relativne) {
  var j = 0;
  while (j < kroky.length && od + j < d.n && souhlasi_x(d, od + j, kroky[j].x, relativne)) j++;
  return j;
}

// The comparison's rows split by method: halving (at least one step), regula falsi and
// secants from the bracket's ends, Newton from its midpoint, in that order. Each block
// is the longest its replay meets for which the following blocks still meet the rest;
// null when no split meets all rows.
export function rozdel_porovnani_korene(d, f, a, b) {
  var bloky = [puleni_kroky(f, a, b, 2200), regula_falsi_kroky(f, a, b, 100), secny_kroky(f, a, b, 100),
               newton_kroky(f, a + (b - a) / 2, 100)];
  var nelze = {}, operaci = 0;
  function res(blok, od) {
    if (blok === bloky.length - 1) {
      var zbyva = d.n - od;
      return zbyva <= bloky[blok].length && shodnych(d, od, bloky[blok].slice(0, zbyva), ODCHYLKA_NEWTONA) === zbyva ? [zbyva] : null;
    }
    var klic = blok + ":" + od;
    if (nelze[klic] || ++operaci > 20000) return null;
    for (var delka = shodnych(d, od, bloky[blok]); delka >= (blok === 0 ? 1 : 0); delka--) {
      var dal = res(blok + 1, od + delka);
      if (dal) return [delka].concat(dal);
    }
    nelze[klic] = true;
    return null;
  }
  var delky = d.n ? res(0, 0) : null;
  if (!delky) return null;
  var od = 0;
  return ["puleni", "regula_falsi", "secny", "newton"].map(function (id, i) {
    var blok = { metoda: id, od: od, kroku: delky[i], kroky: bloky[i].slice(0, delky[i]) };
    od += delky[i];
    return blok;
  });
}

// The observed order of convergence from the last three steps above the rounding of x,
// as the program reckons it; NaN where the steps do not show one.
export function rad_konvergence(x) {
  var kroky = [];
  for (var i = 1; i < x.length; i++) {
    var krok = Math.abs(x[i] - x[i - 1]);
    if (!isFinite(krok)) return NaN;
    if (krok > 16 * Number.EPSILON * Math.abs(x[i])) kroky.push(krok); else break;
  }
  if (kroky.length < 3) return NaN;
  var d1 = kroky[kroky.length - 3], d2 = kroky[kroky.length - 2], d3 = kroky[kroky.length - 1], dolni = Math.log(d2 / d1);
  if (!(dolni < -0.05)) return NaN;
  return Math.log(d3 / d2) / dolni;
}

// Function evaluations after step k (from 1) of a method: the two starting values and
// one per step; Newton evaluates f and f' at its start and at every iterate.
export function vycisleni_po_kroku(metoda, k) { return metoda === "newton" ? 2 * (k + 1) : 2 + k; }
