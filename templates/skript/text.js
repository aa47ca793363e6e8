// The page's sentences from the message catalogue: a whole sentence by its id, its {placeholders} filled.
import { TEXTY } from "./texty.js";

// The ids the page puts together as it runs, * for the part that comes from the data:
// the build keeps their texts in the page, besides those of every id a module names,
// and stops when a module puts one together that this list does not cover.
const SKLADANE_IDY = ["*_nazev", "graf_stav_*", "graf_pulka_*", "graf_metoda_*", "kurz_*_uvod", "kurz_*_bez_kroku", "kurz_popis_*",
                      "kurz_leg_stopa_*", "kurz_leg_vybrana_*", "kurz_leg_opora_*"];

// Czech plural forms: 1; 2 to 4; everything else (0, 5 and more, fractions).
export function forma_pluralu(n) { return n === 1 ? 0 : n >= 2 && n <= 4 && n % 1 === 0 ? 1 : 2; }

export function ma_text(id) { return Object.prototype.hasOwnProperty.call(TEXTY, id); }

export function text(id, hodnoty) {
  var veta = TEXTY[id];
  if (typeof veta !== "string") throw new Error("no sentence " + id + " in the catalogue");
  return dosad(veta, hodnoty, id);
}

// The form for n of a sentence with plural forms; {n} is n.
export function text_n(id, n, hodnoty) {
  var formy = TEXTY[id];
  if (!Array.isArray(formy)) throw new Error("no plural forms " + id + " in the catalogue");
  var h = { n: n };
  for (var k in hodnoty) h[k] = hodnoty[k];
  return dosad(formy[forma_pluralu(n)], h, id);
}

// The sentence in pieces, each placeholder's value apart, so that a page can keep a
// number from breaking: [{ text, hodnota: true|false }].
export function casti_textu(id, hodnoty) {
  var veta = TEXTY[id], casti = [], od = 0, m, vzor = /\{([a-z0-9_]+)\}/g;
  if (typeof veta !== "string") throw new Error("no sentence " + id + " in the catalogue");
  while ((m = vzor.exec(veta))) {
    if (m.index > od) casti.push({ text: veta.slice(od, m.index), hodnota: false });
    casti.push({ text: hodnota_mista(hodnoty, m[1], id), hodnota: true });
    od = m.index + m[0].length;
  }
  if (od < veta.length) casti.push({ text: veta.slice(od), hodnota: false });
  return casti;
}

function hodnota_mista(hodnoty, jmeno, id) {
  if (!hodnoty || !Object.prototype.hasOwnProperty.call(hodnoty, jmeno)) throw new Error(id + " needs {" + jmeno + "}");
  return String(hodnoty[jmeno]);
}

function dosad(veta, hodnoty, id) {
  return veta.replace(/\{([a-z0-9_]+)\}/g, function (cele, jmeno) { return hodnota_mista(hodnoty, jmeno, id); });
}
