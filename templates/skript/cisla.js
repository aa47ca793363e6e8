// ---- numbers in words and digits: the console's format, the step file's, ends and counts ----
import { CISLO, NEJDELSI_CISLO, ROZLISENI } from "./konstanty.js";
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

// ---- a row's number read back, the same double as Number() gives --------------------
// The step file writes plain decimals, sign, digits, a point and the file's decimals, and
// a million of them are read on opening. Cutting each out and handing it to Number() is
// the slow way; here the digits are read in place. Up to 15 significant digits make an
// exact integer, and one division by an exact power of ten rounds it as Number() would.
// Longer numbers are carried in two doubles to about 2^-95 of their value (the first 30
// digits; the rest can move the value by less than 1e-29 of it), and the result is taken
// only when that whole band rounds to the same double; otherwise, or for anything that is
// not such a decimal, Number() decides.
var DESET = [1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22];   // exact doubles
var DESET_HORNI = null, DESET_DOLNI = null;   // 10^e as a double and the rest, made when first needed
var ROZPUL = 134217729;                        // 2^27 + 1 splits a double into two halves of 26 bits
var SIRKA_PASMA = Math.pow(2, -90), POSUN = Math.pow(2, -200), ZPET = Math.pow(2, 200);
var soucin_chyba = 0;                          // what the last soucin() left out of a*b

// Where the number cti_cislo read last ended.
export var precteno = { konec: 0 };

// The number that starts at od, read as far as its sign, digits and point go (not past
// po); kody holds the text's character codes. NaN where no digit was read.
export function cti_cislo(kody, od, po, text) {
  var i = od, c = kody[i], zaporne = c === 45, h = 0, tecka = -1;
  if (zaporne || c === 43) i++;
  var zacatek = i;
  for (; i < po; i++) {
    c = kody[i] - 48;
    if (c >= 0 && c <= 9) {
      if (h >= 1e14) return cti_dlouhe(kody, od, i, po, h, tecka, text);   // a 16th significant digit
      h = h * 10 + c;
    } else if (c === -2 && tecka < 0) tecka = i;
    else break;
  }
  precteno.konec = i;
  var desetin = tecka < 0 ? 0 : i - tecka - 1;
  if (i - zacatek === (tecka < 0 ? 0 : 1)) return NaN;          // no digit
  var v = desetin === 0 ? h : desetin <= 22 ? h / DESET[desetin] : Number(text.slice(od, i));
  return zaporne ? -v : v;
}

// The rest of a number from its 16th significant digit at i on, h holding the first 15.
function cti_dlouhe(kody, od, i, po, h, tecka, text) {
  var c, od_16 = i, l = 0, v_l = 0, tecka_predtim = tecka;
  for (; i < po; i++) {
    c = kody[i] - 48;
    if (c >= 0 && c <= 9) { if (v_l < 15) { l = l * 10 + c; v_l++; } }
    else if (c === -2 && tecka < 0) tecka = i;
    else break;
  }
  precteno.konec = i;
  var platnych = 15 + (i - od_16) - (tecka === tecka_predtim ? 0 : 1), desetin = tecka < 0 ? 0 : i - tecka - 1;
  var v = dlouhe_cislo(h, l, platnych, desetin);
  if (v !== v) return Number(text.slice(od, i));
  return kody[od] === 45 ? -v : v;
}

// The number in text[od, po): no value unless all of it has the form of one.
export function cislo_v(kody, od, po, text) {
  var v = cti_cislo(kody, od, po, text);
  return precteno.konec === po ? v : cislo(text.slice(od, po));
}

// The character codes of a text: its bytes when it is all ASCII, as a step file is.
// Reading a typed array is several times faster than charCodeAt, and the copy is cheap.
export function kody_textu(text) {
  var bajty = new Uint8Array(text.length), hotovo = new TextEncoder().encodeInto(text, bajty);
  if (hotovo.read === text.length && hotovo.written === text.length) return bajty;
  var kody = new Uint16Array(text.length);
  for (var i = 0; i < text.length; i++) kody[i] = text.charCodeAt(i);
  return kody;
}

// The text as a number where it has the form of one, otherwise no value.
export function cislo(text) { return CISLO.test(text) ? Number(text) : NaN; }

// h, the first 15 significant digits, and l, up to 15 more, with platnych digits in all and
// desetin of them after the point: the nearest double, or NaN when it is not certain.
function dlouhe_cislo(h, l, platnych, desetin) {
  var v_l = Math.min(platnych, 30) - 15, mocnina = platnych - 15 - v_l - desetin;
  // D = h 10^v_l + l exactly as hd + ld but for the last rounding of ld (2^-104 of D).
  var p = soucin(h, DESET[v_l]), pe = soucin_chyba;
  var hd = p + l, bv = hd - p, ld = ((p - (hd - bv)) + (l - bv)) + pe;
  var vh, vl, zpet = 1;
  if (mocnina < 0) {
    if (mocnina < -22) return NaN;
    var q = DESET[-mocnina], qh = hd / q, m = soucin(qh, q), zbytek = ((hd - m) - soucin_chyba) + ld;
    vh = qh; vl = zbytek / q;                     // hd - m is exact: m is within a factor 2 of hd
  } else if (mocnina > 0) {
    if (mocnina > 308) return NaN;
    if (DESET_HORNI === null) mocniny_deseti();
    var ph = DESET_HORNI[mocnina], pl = DESET_DOLNI[mocnina];
    if (mocnina >= 250) { ph *= POSUN; pl *= POSUN; zpet = ZPET; }   // so that nothing overflows on the way
    vh = soucin(hd, ph); vl = soucin_chyba + (hd * pl + ld * ph);
  } else { vh = hd; vl = ld; }
  var s = vh + vl, e = vl - (s - vh), pasmo = Math.abs(s) * SIRKA_PASMA;
  // Rounding is monotonic: if both ends of the band round to s, so does every value inside.
  if (s + (e + pasmo) !== s || s + (e - pasmo) !== s || !(Math.abs(s) < Infinity)) return NaN;
  return s * zpet;
}

// a*b rounded, and in soucin_chyba the exact rest (Dekker: both halves have 26 bits).
function soucin(a, b) {
  var t = ROZPUL * a, ah = t - (t - a), al = a - ah;
  t = ROZPUL * b;
  var bh = t - (t - b), bl = b - bh, p = a * b;
  soucin_chyba = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
  return p;
}

// 10^e for e up to 308 as the nearest double and the nearest double to what is left.
function mocniny_deseti() {
  DESET_HORNI = new Float64Array(309); DESET_DOLNI = new Float64Array(309);
  var deset = BigInt(10), p = BigInt(1);
  for (var e = 0; e <= 308; e++, p *= deset) {
    var horni = Number(p);
    DESET_HORNI[e] = horni;
    DESET_DOLNI[e] = Number(p - BigInt(horni));
  }
}
