// ---- 1. reading the rows as text ----------------------------------------------------
import { cislo, cislo_v, cti_cislo, kody_textu, precteno } from "./cisla.js";

// The header pair names the columns; every later [x ,y] pair is one step. A million
// rows are scanned by hand and keep only where their texts lie, cut out when shown. A
// row as the program writes it, [x ,y] with nothing but blanks around the two numbers,
// is read in one pass; any other row is taken apart by the general rules below.
export function nacti_radky(text) {
  var kody = kody_textu(text), delka = text.length, mist = Math.max(16, Math.ceil(delka / 20)), n = 0;
  var meze = new Int32Array(4 * mist), x = new Float64Array(mist), y = new Float64Array(mist);
  var zvlastni = {}, ma_zvlastni = false, nazvy = ["osa x", "hodnota"];
  for (var i = 0;;) {
    var z = kody[i] === 44 && kody[i + 1] === 91 ? i + 1 : text.indexOf("[", i);   // rows are joined by ","
    if (z < 0) break;
    if (n === mist) {
      mist *= 2;
      meze = vetsi(meze, new Int32Array(4 * mist)); x = vetsi(x, new Float64Array(mist)); y = vetsi(y, new Float64Array(mist));
    }
    var xa = bez_mezer_od(kody, z + 1, delka), xv = cti_cislo(kody, xa, delka, text), xb = precteno.konec;
    var c = bez_mezer_od(kody, xb, delka);
    if (n > 0 && xb > xa && kody[c] === 44) {
      var ya = bez_mezer_od(kody, c + 1, delka), yv = cti_cislo(kody, ya, delka, text), yb = precteno.konec;
      var k = bez_mezer_od(kody, yb, delka);
      if (yb > ya && kody[k] === 93) {
        meze[4 * n] = xa; meze[4 * n + 1] = xb; meze[4 * n + 2] = ya; meze[4 * n + 3] = yb;
        x[n] = xv; y[n] = yv;
        n++; i = k + 1;
        continue;
      }
    }
    // Any other row: from its bracket to the first closing one, started again at a
    // bracket inside; one comma makes a pair, the first pair of quoted texts the header.
    k = text.indexOf("]", z + 1);
    if (k < 0) break;
    var dalsi = text.indexOf("[", z + 1);
    if (dalsi >= 0 && dalsi < k) { i = dalsi; continue; }
    i = k + 1;
    c = text.indexOf(",", z + 1);
    var druha = c < 0 ? -1 : text.indexOf(",", c + 1);
    if (c >= 0 && c < k && (druha < 0 || druha > k)) {
      xa = bez_mezer_od(kody, z + 1, c); xb = bez_mezer_do(kody, xa, c);
      ya = bez_mezer_od(kody, c + 1, k); yb = bez_mezer_do(kody, ya, k);
      if (n === 0 && v_uvozovkach(text, xa, xb) && v_uvozovkach(text, ya, yb)) {
        nazvy = [text.slice(xa + 1, xb - 1), text.slice(ya + 1, yb - 1)];
        continue;
      }
      meze[4 * n] = xa; meze[4 * n + 1] = xb; meze[4 * n + 2] = ya; meze[4 * n + 3] = yb;
      x[n] = cislo_v(kody, xa, xb, text); y[n] = cislo_v(kody, ya, yb, text);
    } else {
      zvlastni[n] = text.slice(z + 1, k).split(",").map(function (t) { return t.trim(); }).join(",");
      ma_zvlastni = true;
      x[n] = cislo(zvlastni[n]); y[n] = NaN;
    }
    n++;
  }
  x = x.slice(0, n); y = y.slice(0, n);
  var konecne = new Int32Array(n), konecnych = 0;
  for (var r = 0; r < n; r++) if (isFinite(x[r]) && isFinite(y[r])) konecne[konecnych++] = r;
  return {
    n: n, x: x, y: y, konecne: konecne.subarray(0, konecnych), nazvy: nazvy,
    xt: function (r) { return ma_zvlastni && r in zvlastni ? zvlastni[r] : text.slice(meze[4 * r], meze[4 * r + 1]); },
    yt: function (r) { return ma_zvlastni && r in zvlastni ? "" : text.slice(meze[4 * r + 2], meze[4 * r + 3]); }
  };
}

function vetsi(stare, nove) { nove.set(stare); return nove; }
function v_uvozovkach(text, od, po) { return po - od >= 2 && text.charAt(od) === "'" && text.charAt(po - 1) === "'"; }
function mezera(c) { return c === 32 || (c <= 13 && c >= 9); }
function bez_mezer_od(kody, od, po) { while (od < po && mezera(kody[od])) od++; return od; }
function bez_mezer_do(kody, od, po) { while (po > od && mezera(kody[po - 1])) po--; return po; }
