// ---- numbers in words and digits: the console's format, the step file's, ends and counts ----
import { NEJDELSI_CISLO, ROZLISENI } from "./konstanty.js";
import { DESETINNA_MISTA } from "./sdilene.js";
import { text, text_n } from "./text.js";

// The console's number format, like %g: 6 significant digits unless told more.
export function jako_konzole(v, cifer) {
  cifer = cifer || 6;
  if (v === 0) return "0";
  var e = Math.floor(Math.log10(Math.abs(Number(v.toPrecision(cifer)))));
  if (e < -4 || e >= cifer) {
    var s = v.toExponential(cifer - 1).replace(/\.?0+e/, "e");
    return s.replace(/e([+-])(\d)$/, "e$10$2");
  }
  return String(Number(v.toPrecision(cifer)));
}

// The step file's own format, %f: its decimals, all the digits of a large number.
export function jako_soubor(v) {
  if (!isFinite(v)) return isNaN(v) ? "nan" : v > 0 ? "inf" : "-inf";
  if (Math.abs(v) < 1e21) return v.toFixed(DESETINNA_MISTA);
  return BigInt(v).toString() + (0).toFixed(DESETINNA_MISTA).slice(1);
}

// A computed x no finer than the file's own rows.
export function na_rozliseni(v) { return Math.abs(v) < 1e15 ? Number(v.toFixed(DESETINNA_MISTA)) : v; }

// A value rounded to the place of its first uncertain digit.
export function na_nejistotu(v, nejistota) {
  if (!nejistota) return v;
  var mist = Math.min(100, Math.max(0, Math.floor(-Math.log10(nejistota))));
  return Number(v.toFixed(mist));
}

// An interval as the console writes it, <a; b>, in as few digits as still tell the ends apart.
export function meze(a, b) {
  for (var cifer = 6; cifer < 17 && jako_konzole(a, cifer) === jako_konzole(b, cifer) && a !== b; cifer++);
  return text("graf_interval", { a: jako_konzole(a, cifer), b: jako_konzole(b, cifer) });
}

export function kroku(n) { return text_n("graf_kroku", n); }

// "6 desetinnych mist", "3 desetinna mista": the file's resolution in words.
export function desetinnych_mist(n) { return text_n("graf_desetinnych_mist", n); }

// A fraction of the resolution, written out: 0.0000005 for half of 0.000001.
export function cast_rozliseni(nasobek) { return (nasobek * ROZLISENI).toFixed(DESETINNA_MISTA + 1); }

// The shortest text that reads back as the same double: 0.1, 1e+300.
export function kratce(v) { return isFinite(v) ? String(v) : jako_soubor(v); }

// A number in the step file's own form while that stays short; beyond, the shortest
// text that reads back exactly, never a 300-digit expansion.
export function citelne(v) {
  var t = jako_soubor(v);
  return t.length <= NEJDELSI_CISLO ? t : kratce(v);
}

// A row's own text, or the same number shortly when the row's %f spells out too many digits.
export function citelny_text(t, v) { return t.length <= NEJDELSI_CISLO ? t : kratce(v); }
