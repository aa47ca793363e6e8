// ---- 3. scales and ticks ------------------------------------------------------------
import { pul_rozdilu } from "./druh.js";
import { HORNI_INDEX } from "./konstanty.js";
import { text } from "./text.js";

// The one linear scale: ticks on 1, 2 or 5 times a power of ten; large, small or offset
// numbers get a shared power of ten and an offset, named once in the axis title.
// volby: okraj (room around the data), od_nuly (an area's axis may start at zero),
// celociselna (whole numbers from 1 up, for step numbers).
export function meritko(lo, hi, pocet, nazev, volby) {
  if (lo === hi) {
    var o = lo === 0 ? 1 : Math.abs(lo) / 10;
    lo = Math.max(lo - o, -Number.MAX_VALUE);
    hi = Math.min(hi + o, Number.MAX_VALUE);
  }
  if (volby.okraj) {   // keep points off the frame, but let an area's axis start at zero
    var okraj = pul_rozdilu(lo, hi) / 25;
    if (lo !== 0 || !volby.od_nuly) lo = Math.max(lo - okraj, -Number.MAX_VALUE);
    if (hi !== 0 || !volby.od_nuly) hi = Math.min(hi + okraj, Number.MAX_VALUE);
  }
  var velikost = Math.max(Math.abs(lo), Math.abs(hi));
  if (pul_rozdilu(lo, hi) < velikost * 1e-12) {   // ticks must stay apart in doubles
    var stred = lo / 2 + hi / 2;
    lo = stred - velikost * 1e-12;
    hi = stred + velikost * 1e-12;
  }
  var hrube = pul_rozdilu(lo, hi) / pocet * 2;
  var p = Math.floor(Math.log10(hrube)), m = hrube / Math.pow(10, p);
  m = m <= 1.001 ? 1 : m <= 2.001 ? 2 : m <= 5.001 ? 5 : 10;
  if (m === 10) { m = 1; p += 1; }
  if (volby.celociselna && p < 0) { m = 1; p = 0; }
  var krok = m * Math.pow(10, p);
  var od = Math.ceil(lo / krok - 1e-9), po = Math.floor(hi / krok + 1e-9);
  var hodnoty = [];
  for (var i = od; i <= po && hodnoty.length <= 50; i++) {
    if (!volby.celociselna || i * krok >= 1) hodnoty.push(i * krok);
  }
  var osa = { min: lo, max: hi, podil: (krok / 2) / pul_rozdilu(lo, hi) };
  osa.poloha = function (v) { return pul_rozdilu(lo, v) / pul_rozdilu(lo, hi); };
  osa.hodnota = function (f) { return lo + 2 * f * pul_rozdilu(lo, hi); };

  // The shared offset: the round number nearest the middle, so labels stay within +-10^q.
  var posun = 0, q = 0;
  var cifer = Math.floor(Math.log10(Math.max(Math.abs(lo), Math.abs(hi)))) - p + 1;
  if ((lo > 0 || hi < 0) && cifer > 4) {
    q = Math.floor(Math.log10(pul_rozdilu(lo, hi) * 2)) + 1;
    posun = Math.round((lo / 2 + hi / 2) / Math.pow(10, q)) * Math.pow(10, q);
  }
  // The shared power of ten.
  var nejvetsi = hodnoty.reduce(function (m, v) { return Math.max(m, Math.abs(v - posun)); }, 0);
  var mocnitel = 0;
  if (nejvetsi >= 1e5 || (nejvetsi > 0 && nejvetsi < 1e-3)) mocnitel = Math.floor(Math.log10(nejvetsi));
  var mist = Math.max(0, mocnitel - p);
  osa.dilky = hodnoty.map(function (v) {
    var t = ((v - posun) / Math.pow(10, mocnitel)).toFixed(mist);
    return { v: v, f: osa.poloha(v), text: Number(t) === 0 ? (0).toFixed(mist) : t };
  });
  osa.nazev = nazev_s_meritkem(nazev, posun, q, mocnitel);
  osa.zkracena = posun !== 0 || mocnitel !== 0;
  osa.zkratka = { nazev: nazev, posun: posun, q: q, mocnitel: mocnitel };
  return osa;
}

// What a tick label of a shortened axis stands for: "1.5·10¹²", "1·10¹⁵ + 500",
// "1.00001·10¹⁵ + 2·10³", "3.5 - 1·10¹⁵".
function vyznam_znacky(z, znacka) {
  var s = z.mocnitel ? znacka + "\u00b7" + mocnina(z.mocnitel) : znacka;
  if (!z.posun) return s;
  var posun = cislo_s_mocninou(Math.abs(z.posun), z.q);
  if (z.posun < 0) return s + " - " + posun;
  return s[0] === "-" ? posun + " - " + s.slice(1) : posun + " + " + s;
}

// The note under the charts: how the shortened axes of the drawn charts read, one
// example for each form they use, on the first axis of that form and a tick of its own;
// "" when no axis is shortened.
export function poznamka_os(grafy) {
  var vety = [], videno = {};
  grafy.forEach(function (p) {
    [p.osa_x, p.osa_y].forEach(function (osa) {
      var z = osa.zkracena && osa.zkratka, forma = z && Math.sign(z.posun) + "," + (z.mocnitel !== 0);
      if (!z || videno[forma]) return;
      // A tick in the middle, not 0 and, where there is one, positive.
      var nenulove = osa.dilky.filter(function (d) { return Number(d.text) !== 0; });
      var kladne = nenulove.filter(function (d) { return Number(d.text) > 0; });
      var vyber = kladne.length ? kladne : nenulove;
      if (!vyber.length) return;
      videno[forma] = true;
      var znacka = vyber[Math.floor((vyber.length - 1) / 2)].text;
      vety.push(text("graf_zkracena_osa", { znacka: znacka, osa: osa.nazev, nazev: z.nazev, hodnota: vyznam_znacky(z, znacka) }));
    });
  });
  return vety.length ? [text("graf_zkracena_cisla")].concat(vety).join(" ") : "";
}

// "x", "x / 10^12", "(x - 1.00001*10^15) / 10^3": the tick label is the value of the title.
function nazev_s_meritkem(nazev, posun, q, mocnitel) {
  var s = nazev;
  if (posun !== 0) s = (mocnitel ? "(" : "") + s + (posun < 0 ? " + " : " - ") + cislo_s_mocninou(Math.abs(posun), q) + (mocnitel ? ")" : "");
  if (mocnitel !== 0) s += " / " + mocnina(mocnitel);
  return s;
}

// A multiple of 10^q written shortly: 20000, or 1.00000000001*10^15.
function cislo_s_mocninou(v, q) {
  var cifry = Math.round(v / Math.pow(10, q)).toFixed(0).replace(/0+$/, "");
  var nul = Math.round(v / Math.pow(10, q)).toFixed(0).length - cifry.length;
  var rad = q + nul + cifry.length - 1;
  if (rad >= -3 && rad <= 5) return String(Number(v.toPrecision(15)));
  return cifry[0] + (cifry.length > 1 ? "." + cifry.slice(1) : "") + "\u00b7" + mocnina(rad);
}

function mocnina(e) {
  return "10" + String(e).split("").map(function (c) { return HORNI_INDEX[c]; }).join("");
}

// A logarithmic scale over whole decades; when every tick reads short, in plain numbers.
export function meritko_logaritmicke(lo, hi, pocet, nazev) {
  var a = Math.floor(Math.log10(lo)), b = Math.ceil(Math.log10(hi));
  if (b === a) b += 1;
  var krok = [1, 2, 3, 5, 10, 20, 25, 50, 100, 200].filter(function (k) { return (b - a) / k <= pocet; })[0] || 200;
  var prosta = a >= -3 && b <= 4;
  var osa = { min: a, max: b, podil: krok / (b - a), nazev: nazev, zkracena: false, dilky: [] };
  for (var e = Math.ceil(a / krok) * krok; e <= b; e += krok) {
    osa.dilky.push({ v: Math.pow(10, e), f: (e - a) / (b - a),
                     text: prosta ? String(Number(Math.pow(10, e).toPrecision(1))) : mocnina(e) });
  }
  // Zero has no place on a logarithmic axis: it sits on the floor.
  osa.poloha = function (v) { return v > 0 ? (Math.log10(v) - a) / (b - a) : 0; };
  return osa;
}
