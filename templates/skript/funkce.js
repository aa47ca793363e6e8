// ---- which catalogue function made the rows --------------------------------------------
import { ROZLISENI } from "./konstanty.js";
import { KATALOG } from "./sdilene.js";
import { preloz_vyraz } from "./vyraz.js";

// The user's own function, where the page that shows the chart hands it over in
// <meta name="numerika-funkce" content="EXPRESSION">: the rows are then its values.
function vlastni_funkce() {
  if (typeof document === "undefined") return null;
  var meta = document.querySelector('meta[name="numerika-funkce"]');
  return meta ? meta.getAttribute("content") : null;
}

// The catalogue's functions of the kind the rows show, each compiled once; only the
// user's own one where it is handed over (choices 8 and 9).
function funkce_druhu(druh) {
  var vlastni = vlastni_funkce();
  if (vlastni !== null) {
    try {
      return [{ volba: druh === "integrace" ? 8 : 9, vzorec: vlastni, f: preloz_vyraz(vlastni) }];
    } catch (e) {
      return [];
    }
  }
  var hledany = druh === "integrace" ? "integrace" : "koren";
  return KATALOG.filter(function (k) { return k.druh === hledany; }).map(function (k) {
    return { volba: k.volba, vzorec: k.vzorec, f: preloz_vyraz(k.vzorec) };
  });
}

// Does f give the row's value at x? The row holds x and the value rounded to the
// file's decimals, so f is also allowed what it changes by while x moves within its
// own rounding, and a few units in the last place of a large value.
// sklon: the slope the neighbouring rows suggest, which spares evaluating f twice more
// where the samples are dense.
function hodnota_souhlasi(f, x, y, absolutne, sklon) {
  if (!isFinite(x)) return true;                  // nothing to evaluate at
  var v = f(x);
  if (absolutne) v = Math.abs(v);
  if (isNaN(y)) return !isFinite(v);              // nan or inf in the file
  if (!isFinite(v)) return false;
  var mez = 0.5 * ROZLISENI * 1.001 + Math.abs(y) * 1e-12;
  var dx = 0.5 * ROZLISENI + Math.abs(x) * 4.5e-16;
  if (Math.abs(v - y) <= mez + (sklon > 0 ? sklon * dx : 0)) return true;
  var lo = f(x - dx), hi = f(x + dx);
  if (absolutne) { lo = Math.abs(lo); hi = Math.abs(hi); }
  var rozptyl = Math.max(Math.abs(lo - v), Math.abs(hi - v));
  return Math.abs(v - y) <= mez + 1.5 * rozptyl;
}

// The x at which row i's value was computed: an integration's at the panel's start,
// a search's at the midpoint.
function x_hodnoty(d, druh, rozbor, i) {
  return druh === "integrace" ? rozbor.zacatek(i) : d.x[i];
}

// The one catalogue function every row agrees with, or null: none, or more than one.
export function rozpoznej_funkci(d, druh, rozbor) {
  if (druh !== "integrace" && druh !== "puleni") return null;
  if (druh === "integrace" && rozbor.h === 0) return null;
  var shodne = funkce_druhu(druh).filter(function (k) {
    var porovnano = 0, y = d.y;
    for (var i = 0; i < d.n; i++) {
      var x = x_hodnoty(d, druh, rozbor, i), sklon = 0;
      if (druh === "integrace" && i > 0 && i + 1 < d.n) {
        sklon = 2 * Math.max(Math.abs(y[i] - y[i - 1]), Math.abs(y[i + 1] - y[i])) / Math.abs(rozbor.h);
      }
      if (!hodnota_souhlasi(k.f, x, y[i], druh === "puleni", sklon)) return false;
      if (isFinite(x) && isFinite(d.y[i])) porovnano++;
    }
    return porovnano > 0;
  });
  return shodne.length === 1 ? shodne[0] : null;
}
