// ---- 1. reading the rows as text ----------------------------------------------------
import { CISLO } from "./konstanty.js";

// The header pair names the columns; every later [x ,y] pair is one step. A million
// rows are scanned by hand and keep only where their texts lie, cut out when shown.
export function nacti_radky(text) {
  var nejvic = 0, i = 0;
  while ((i = text.indexOf("[", i) + 1) > 0) nejvic++;
  var meze = new Int32Array(4 * nejvic), zvlastni = {}, ma_zvlastni = false, n = 0, nazvy = ["osa x", "hodnota"];
  for (i = 0;;) {
    var z = text.indexOf("[", i);
    if (z < 0) break;
    var k = text.indexOf("]", z + 1);
    if (k < 0) break;
    var dalsi = text.indexOf("[", z + 1);
    if (dalsi >= 0 && dalsi < k) { i = dalsi; continue; }
    i = k + 1;
    var c = text.indexOf(",", z + 1), druha = c < 0 ? -1 : text.indexOf(",", c + 1);
    if (c >= 0 && c < k && (druha < 0 || druha > k)) {
      var xa = bez_mezer_od(text, z + 1, c), xb = bez_mezer_do(text, xa, c);
      var ya = bez_mezer_od(text, c + 1, k), yb = bez_mezer_do(text, ya, k);
      if (n === 0 && v_uvozovkach(text, xa, xb) && v_uvozovkach(text, ya, yb)) {
        nazvy = [text.slice(xa + 1, xb - 1), text.slice(ya + 1, yb - 1)];
        continue;
      }
      meze[4 * n] = xa; meze[4 * n + 1] = xb; meze[4 * n + 2] = ya; meze[4 * n + 3] = yb;
    } else {
      zvlastni[n] = text.slice(z + 1, k).split(",").map(function (t) { return t.trim(); }).join(",");
      ma_zvlastni = true;
    }
    n++;
  }
  var x = new Float64Array(n), y = new Float64Array(n), konecne = new Int32Array(n), konecnych = 0;
  for (var r = 0; r < n; r++) {
    if (ma_zvlastni && r in zvlastni) { x[r] = cislo(zvlastni[r]); y[r] = NaN; continue; }
    x[r] = cislo_v(text, meze[4 * r], meze[4 * r + 1]);
    y[r] = cislo_v(text, meze[4 * r + 2], meze[4 * r + 3]);
    if (isFinite(x[r]) && isFinite(y[r])) konecne[konecnych++] = r;
  }
  return {
    n: n, x: x, y: y, konecne: konecne.subarray(0, konecnych), nazvy: nazvy,
    xt: function (r) { return ma_zvlastni && r in zvlastni ? zvlastni[r] : text.slice(meze[4 * r], meze[4 * r + 1]); },
    yt: function (r) { return ma_zvlastni && r in zvlastni ? "" : text.slice(meze[4 * r + 2], meze[4 * r + 3]); }
  };
}

function v_uvozovkach(text, od, po) { return po - od >= 2 && text.charAt(od) === "'" && text.charAt(po - 1) === "'"; }
function mezera(c) { return c === 32 || c === 10 || c === 13 || c === 9 || c === 12 || c === 11; }
function bez_mezer_od(text, od, po) { while (od < po && mezera(text.charCodeAt(od))) od++; return od; }
function bez_mezer_do(text, od, po) { while (po > od && mezera(text.charCodeAt(po - 1))) po--; return po; }

var MOCNINY = [1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15];

// The number in text[od, po). Up to 15 digits the digits make an exact integer, and
// one division by an exact power of ten rounds it as Number() would.
function cislo_v(text, od, po) {
  var i = od, zaporne = false, m = 0, cifer = 0, desetin = -1, c = text.charCodeAt(i);
  if (c === 45 || c === 43) { zaporne = c === 45; i++; }
  for (; i < po; i++) {
    c = text.charCodeAt(i);
    if (c >= 48 && c <= 57) { m = m * 10 + (c - 48); cifer++; if (desetin >= 0) desetin++; }
    else if (c === 46 && desetin < 0) desetin = 0;
    else return cislo(text.slice(od, po));
  }
  if (cifer === 0 || cifer > 15) return cislo(text.slice(od, po));
  var v = desetin > 0 ? m / MOCNINY[desetin] : m;
  return zaporne ? -v : v;
}

function cislo(text) { return CISLO.test(text) ? Number(text) : NaN; }
