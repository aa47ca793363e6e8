// ---- the views of the course's methods: trapezoids, midpoint rectangles, chords, secants, tangents ----
import { citelny_text, jako_konzole, kroku, meze } from "./cisla.js";
import { body, graf, krivka, legenda, orez, prvek, html, rozsah_funkce } from "./kresleni.js";
import { meritko, meritko_logaritmicke } from "./meritka.js";
import { integral_s_chybou } from "./metoda.js";
import { ODCHYLKA_NEWTONA, konce_dilku, newton_kroky, regula_falsi_kroky, secny_kroky, shodnych } from "./metody_kurzu.js";
import { funkce_kurzu, souhrn_kurzu } from "./souhrn_kurzu.js";
import { text, text_n } from "./text.js";
import { styly_kurzu } from "./vzhled_kurzu.js";
import { funkce_zaznamu, stav_slovy } from "./zaznam.js";

// Panels drawn one by one up to this many; more are drawn as one area.
var NEJVIC_DILKU_ZVLAST = 2000;

// ---- the rules of order 2 --------------------------------------------------------------

// The panels as the program stepped them, and the sample each panel's area stands on.
export function rozbor_pravidla(d, z) {
  var r = { zaznam: z, funkce: z ? funkce_zaznamu(z) : null };
  if (!z || !isFinite(z.a) || !isFinite(z.b) || !(z.panelu > 0) || z.panelu !== d.n) return r;
  r.konce_dilku = konce_dilku(z.a, z.b, z.panelu);
  r.stredy = z.metoda === "obdelniky";
  r.a = z.a; r.b = z.b;
  if (r.funkce) r.presne = integral_s_chybou(r.funkce.f, z.a, z.b);
  return r;
}

function souhrn_pravidla(r) {
  var z = r.zaznam, metoda = text(z.metoda + "_nazev"), polozky = [
    [text("kurz_pol_metoda"), metoda], [text("kurz_pol_funkce"), funkce_kurzu(z)],
    [text("kurz_pol_interval"), text("graf_interval", { a: jako_konzole(z.a), b: jako_konzole(z.b) })],
    [text("kurz_pol_dilku"), String(z.panelu)],
    [text("kurz_pol_vysledek_programu"), text("kurz_vysledek_jak_vypsal", { vysledek: z.vysledek_text })],
    [text("kurz_pol_posudek"), stav_slovy(z)]];
  if (z.odhad_chyby !== undefined) polozky.push([text("kurz_pol_odhad"), jako_konzole(z.odhad_chyby, 3)]);
  var varovani = null, p = r.presne;
  if (p && isFinite(p.hodnota)) {
    var chyba = z.vysledek - p.hodnota;
    polozky.push([text("kurz_pol_presna"), text("kurz_presna_hodnota", { hodnota: jako_konzole(p.hodnota, 13), chyba: jako_konzole(p.chyba, 2) })]);
    polozky.push([text("kurz_pol_chyba"), text("kurz_skutecna_chyba", { chyba: jako_konzole(chyba, 3) })]);
    if (!(Math.abs(chyba) <= 1e-3 * Math.abs(p.hodnota))) varovani = text("kurz_daleko", { vysledek: z.vysledek_text, presne: jako_konzole(p.hodnota, 8) });
  } else if (p) {
    polozky.push([text("kurz_pol_presna"), text("kurz_presna_nelze")]);
  }
  souhrn_kurzu(text("kurz_nadpis_integrace", { vzorec: z.vzorec, interval: meze(z.a, z.b), metoda: metoda }), polozky, varovani);
}

function vzorek_dilku(r, i) { return r.stredy ? (r.konce_dilku[i] + r.konce_dilku[i + 1]) / 2 : r.konce_dilku[i]; }

export function pohled_pravidla(rodic, d, r, sirka) {
  styly_kurzu();
  var z = r.zaznam, n = d.n, f = r.funkce && r.funkce.f, konce = r.konce_dilku;
  if (z) souhrn_pravidla(r);
  if (!konce || !f) {
    html("p", text("kurz_bez_geometrie", { metoda: z ? text(z.metoda + "_nazev") : "" }), rodic);
    return [graf_radku(rodic, d, sirka)];
  }
  var h = (r.b - r.a) / n;
  html("p", text(r.stredy ? "kurz_obd_uvod" : "kurz_lich_uvod", { interval: meze(r.a, r.b), dilku: text_n("kurz_dilku", n),
                                                                  h: jako_konzole(Math.abs(h)) }), rodic);
  var lo = Math.min(r.a, r.b), hi = Math.max(r.a, r.b);
  var hodnoty = new Float64Array(n + 1);
  for (var i = 0; i < n; i++) hodnoty[i] = f(vzorek_dilku(r, i));
  hodnoty[n] = f(konce[n]);
  var ry = rozsah_funkce(f, lo, hi, [0, 0]);
  var p = graf(rodic, sirka, text(r.stredy ? "kurz_obd_popis" : "kurz_lich_popis", { vzorec: r.funkce.vzorec, dilku: text_n("kurz_dilku", n) }),
               function (k) { return meritko(lo, hi, k, "x", { okraj: true }); },
               function (k) { return meritko(ry[0], ry[1], k, "f(x)", { okraj: true, od_nuly: true }); });
  var nula = Math.max(p.nahore, Math.min(p.dole, p.y(0))), vrstva = orez(p);
  function tvar(i) {
    var x1 = p.x(konce[i]).toFixed(2), x2 = p.x(konce[i + 1]).toFixed(2);
    var y1 = p.y(hodnoty[i]), y2 = r.stredy ? y1 : p.y(hodnoty[i + 1]);
    if (!isFinite(y1) || !isFinite(y2)) return "";
    y1 = Math.max(p.nahore - 1000, Math.min(p.dole + 1000, y1)); y2 = Math.max(p.nahore - 1000, Math.min(p.dole + 1000, y2));
    return "M" + x1 + "," + nula.toFixed(2) + "L" + x1 + "," + y1.toFixed(2) + "L" + x2 + "," + y2.toFixed(2) +
           "L" + x2 + "," + nula.toFixed(2) + "Z";
  }
  var zvlast = n <= NEJVIC_DILKU_ZVLAST;
  if (zvlast) {
    for (i = 0; i < n; i++) {
      var plocha = r.stredy ? hodnoty[i] * (konce[i + 1] - konce[i]) : (hodnoty[i] + hodnoty[i + 1]) / 2 * (konce[i + 1] - konce[i]);
      prvek("path", { "class": "dilek-kurzu " + (plocha < 0 ? "zaporny" : "kladny"), d: tvar(i), "data-dilek": i }, vrstva);
    }
  } else {
    // Panels narrower than a pixel: their shapes together are the area under f itself,
    // drawn per pixel column.
    var vse = "M" + p.x(lo).toFixed(1) + "," + nula.toFixed(1);
    for (var c = Math.max(p.vlevo, p.x(lo)); c <= Math.min(p.vpravo, p.x(hi)) + 1e-9; c += 1) {
      var y = p.y(f(p.hodnota_x(c)));
      vse += "L" + c.toFixed(1) + "," + (isFinite(y) ? Math.max(p.nahore - 1000, Math.min(p.dole + 1000, y)) : nula).toFixed(1);
    }
    prvek("path", { "class": "dilky-kurzu", d: vse + "L" + p.x(hi).toFixed(1) + "," + nula.toFixed(1) + "Z" }, vrstva);
  }
  if (p.y(0) >= p.nahore && p.y(0) <= p.dole) prvek("line", { "class": "nula", x1: p.vlevo, x2: p.vpravo, y1: p.y(0), y2: p.y(0) }, p.data);
  krivka(p, f, "funkce", lo, hi);
  var vyber = orez(p), indexy = [];
  for (i = 0; i < n; i++) if (isFinite(hodnoty[i])) indexy.push(i);
  body(p, indexy, function (i) { return vzorek_dilku(r, i); }, function (i) { return hodnoty[i]; }, function (i) {
    return popis_dilku(d, r, i, hodnoty);
  });
  p.svg.setAttribute("data-dilku", zvlast ? n : 0);
  p.pri_vyberu = function (j) {
    vyber.textContent = "";
    prvek("path", { "class": "vybrany-dilek", d: tvar(indexy[j]) }, vyber);
  };
  legenda(p.obrazek, [["funkce", text("kurz_leg_f")],
                      ["dilek-kurzu kladny", text(r.stredy ? "kurz_leg_obdelnik" : "kurz_leg_lichobeznik")],
                      ["bod", text(r.stredy ? "kurz_leg_vzorek_stred" : "kurz_leg_vzorek_kraj")],
                      ["vybrany-dilek", text("kurz_leg_vybrany_dilek")]]);
  return [p];
}

function popis_dilku(d, r, i, hodnoty) {
  var k = r.konce_dilku, w = k[i + 1] - k[i];
  var plocha = r.stredy ? hodnoty[i] * w : (hodnoty[i] + hodnoty[i + 1]) / 2 * w;
  var s = [text("kurz_tip_dilek", { i: i + 1, interval: meze(k[i], k[i + 1]) })];
  if (r.stredy) s.push(text("kurz_tip_stred", { x: jako_konzole((k[i] + k[i + 1]) / 2, 10), fx: jako_konzole(hodnoty[i], 10) }));
  else s.push(text("kurz_tip_kraje", { fa: jako_konzole(hodnoty[i], 10), fb: jako_konzole(hodnoty[i + 1], 10) }));
  s.push(text("kurz_tip_plocha", { plocha: jako_konzole(plocha, 10) }));
  return s;
}

export function tabulka_pravidla(d, r) {
  var k = r.konce_dilku, f = r.funkce && r.funkce.f;
  return {
    sloupce: [text("kurz_sl_dilek"), text("kurz_sl_zacatek"), text("kurz_sl_konec"),
              text(r.stredy ? "kurz_sl_f_stred" : "kurz_sl_f_zacatek"), text("kurz_sl_plocha")],
    bunky: function (i) {
      var radek = [String(i + 1), k ? jako_konzole(k[i], 10) : "", citelny_text(d.xt(i), d.x[i]), citelny_text(d.yt(i), d.y[i]), ""];
      if (k && f) {
        var w = k[i + 1] - k[i];
        radek[4] = jako_konzole(r.stredy ? f((k[i] + k[i + 1]) / 2) * w : (f(k[i]) + f(k[i + 1])) / 2 * w, 10);
      }
      return radek;
    },
    poznamka: text(r.stredy ? "kurz_tab_obd" : "kurz_tab_lich")
  };
}

// ---- the root methods that draw a line to the axis --------------------------------------

// Each method's replay, its line through two points with its zero at the next x, and words.
var ITERACE = {
  regula_falsi: {
    prehraj: function (f, z, n) { return regula_falsi_kroky(f, z.a, z.b, n); },
    starty: function (z) { return [z.a, z.b]; },
    cara: function (k) { return [k.a, k.fa, k.b, k.fb]; },
    trida: "tetiva"
  },
  secny: {
    prehraj: function (f, z, n) { return secny_kroky(f, z.a, z.b, n); },
    starty: function (z) { return [z.a, z.b]; },
    cara: function (k) { return [k.x0, k.f0, k.x1, k.f1]; },
    trida: "secna"
  },
  newton: {
    prehraj: function (f, z, n) { return newton_kroky(f, z.a, n); },
    starty: function (z) { return [z.a]; },
    cara: function (k) { return [k.od, k.fod, k.x, 0]; },
    trida: "tecna"
  }
};

export function rozbor_iterace(d, z) {
  var r = { zaznam: z, funkce: z ? funkce_zaznamu(z) : null, kroky: [], shodnych: 0 };
  var m = z && ITERACE[z.metoda];
  if (!m || !r.funkce || !d.n) return r;
  r.metoda = m;
  r.kroky = m.prehraj(r.funkce.f, z, d.n);
  r.shodnych = shodnych(d, 0, r.kroky, z.metoda === "newton" ? ODCHYLKA_NEWTONA : undefined);
  r.kroky = r.kroky.slice(0, r.shodnych);
  return r;
}

// The x the chart shows: the starting points and the steps after them while the view
// grows at most 50 times what the first step needed; a divergence runs off it.
function okno_iterace(starty, kroky) {
  var lo = Math.min.apply(null, starty), hi = Math.max.apply(null, starty);
  if (kroky.length) { lo = Math.min(lo, kroky[0].x); hi = Math.max(hi, kroky[0].x); }
  var zaklad = hi - lo || Math.max(1, Math.abs(lo)), vidno = kroky.length ? 1 : 0;
  for (var i = 1; i < kroky.length; i++) {
    var x = kroky[i].x, nlo = Math.min(lo, x), nhi = Math.max(hi, x);
    if (!isFinite(x) || nhi - nlo > 50 * zaklad) break;
    lo = nlo; hi = nhi; vidno = i + 1;
  }
  if (hi === lo) { lo -= 1; hi += 1; }
  return { lo: lo, hi: hi, vidno: vidno };
}

function souhrn_iterace(z) {
  var metoda = text(z.metoda + "_nazev"), a = jako_konzole(z.a), b = jako_konzole(z.b);
  var start = z.metoda === "regula_falsi" ? [text("kurz_pol_start_interval"), text("graf_interval", { a: a, b: b })]
            : z.metoda === "secny" ? [text("kurz_pol_start_body"), text("kurz_start_secny", { a: a, b: b })]
            : [text("kurz_pol_start_bod"), text("kurz_start_newton", { a: a })];
  var polozky = [[text("kurz_pol_metoda"), metoda], [text("kurz_pol_funkce"), funkce_kurzu(z)], start,
                 [text("kurz_pol_presnost"), text("kurz_presnost_pravidlo", { presnost: jako_konzole(z.presnost) })]];
  if (z.stav === "koren") polozky.push([text("kurz_pol_vysledek"), text("kurz_vysledek_koren", { x: z.vysledek_text, presnost: jako_konzole(z.presnost) })]);
  else polozky.push([text("kurz_pol_duvod"), z.vysledek_text]);
  if (z.konec_a !== undefined && z.konec_b !== undefined && z.konec_a !== z.konec_b && isFinite(z.konec_a) && isFinite(z.konec_b)) {
    polozky.push([text("kurz_pol_interval_korene"), meze(z.konec_a, z.konec_b)]);
  }
  souhrn_kurzu(text("kurz_nadpis_koren", { vzorec: z.vzorec, metoda: metoda }), polozky);
}

// A run that stopped before its first step wrote no rows: the summary, and in the page's
// message the method, where it started and the console's reason.
export function bez_kroku_iterace(z) {
  souhrn_iterace(z);
  return text("kurz_" + z.metoda + "_bez_kroku", { a: jako_konzole(z.a), b: jako_konzole(z.b), duvod: z.vysledek_text });
}

export function pohled_iterace(rodic, d, r, sirka) {
  styly_kurzu();
  var z = r.zaznam, n = d.n, nazev = text(z.metoda + "_nazev");
  souhrn_iterace(z);
  html("p", text("kurz_" + z.metoda + "_uvod", { kroku: kroku(n), a: jako_konzole(z.a), b: jako_konzole(z.b) }), rodic);
  var grafy = [];
  if (r.kroky.length) grafy.push(graf_car(rodic, d, r, sirka));
  else html("p", text("kurz_bez_geometrie", { metoda: nazev }), rodic);
  if (r.kroky.length && r.shodnych < n) html("p", text("kurz_nezopakovano", { k: r.shodnych + 1 }), rodic, "pozor");
  grafy.push(graf_hodnot(rodic, d, r, sirka));
  return grafy;
}

// The function, every step's line faintly, and the chosen step's line, points and bracket.
function graf_car(rodic, d, r, sirka) {
  var z = r.zaznam, m = r.metoda, f = r.funkce.f, kroky = r.kroky;
  var o = okno_iterace(m.starty(z), kroky), ry = rozsah_funkce(f, o.lo, o.hi, [0, 0]);
  var p = graf(rodic, sirka, text("kurz_popis_" + m.trida, { vzorec: r.funkce.vzorec }),
               function (k) { return meritko(o.lo, o.hi, k, "x", { okraj: true }); },
               function (k) { return meritko(ry[0], ry[1], k, "f(x)", { okraj: true }); });
  var y0 = p.y(0);
  prvek("line", { "class": "nula", x1: p.vlevo, x2: p.vpravo, y1: y0, y2: y0 }, p.data);
  krivka(p, f, "funkce", o.lo, o.hi);
  var stopy = orez(p), vyber = orez(p);
  // The line of a step over the x of its two points and its zero, a little beyond.
  function usecka(k) {
    var c = m.cara(k), x1 = c[0], y1 = c[1], x2 = c[2], y2 = c[3], sklon = (y2 - y1) / (x2 - x1);
    var od = Math.min(x1, x2, k.x), po = Math.max(x1, x2, k.x), navic = (po - od) * 0.08;
    od -= navic; po += navic;
    if (!isFinite(sklon)) return "";
    var a = p.x(od), b = p.x(po), ya = p.y(y1 + sklon * (od - x1)), yb = p.y(y1 + sklon * (po - x1));
    if (![a, b, ya, yb].every(isFinite)) return "";
    ya = Math.max(-1e5, Math.min(1e5, ya)); yb = Math.max(-1e5, Math.min(1e5, yb));
    return "M" + a.toFixed(2) + "," + ya.toFixed(2) + "L" + b.toFixed(2) + "," + yb.toFixed(2);
  }
  kroky.forEach(function (k, i) {
    prvek("path", { "class": "stopa " + m.trida, d: usecka(k), "data-krok": i + 1 }, stopy);
  });
  var indexy = [];
  for (var i = 0; i < o.vidno; i++) indexy.push(i);
  body(p, indexy, function (i) { return kroky[i].x; }, function () { return 0; }, function (i) { return popis_kroku_iterace(d, r, i); },
       { druh: function (i) { return i === kroky.length - 1 ? "vysledek" : "bod"; } });
  p.svg.setAttribute("data-car", kroky.length);
  p.svg.setAttribute("data-car-v-grafu", o.vidno);
  p.pri_vyberu = function (j) {
    var k = kroky[indexy[j]], c = m.cara(k);
    vyber.textContent = "";
    prvek("path", { "class": "vybrana-cara", d: usecka(k) }, vyber);
    prvek("line", { "class": "prumet", x1: p.x(k.x), x2: p.x(k.x), y1: y0, y2: p.y(k.fx) }, vyber);
    [[c[0], c[1]], [c[2], c[3]]].forEach(function (q) {
      if (m.trida !== "tecna" || q[1] !== 0) prvek("circle", { "class": "opora", cx: p.x(q[0]), cy: p.y(q[1]), r: 4 }, vyber);
    });
    if (m.trida === "tetiva") {
      var a = p.x(k.a).toFixed(1), b = p.x(k.b).toFixed(1);
      prvek("path", { "class": "zavorka", d: "M" + a + "," + (y0 - 7) + "V" + (y0 + 7) + "M" + a + "," + y0 + "H" + b +
                      "M" + b + "," + (y0 - 7) + "V" + (y0 + 7) }, vyber);
    }
  };
  p.pri_vyberu(indexy.length - 1);
  var polozky = [["funkce", text("kurz_leg_f")], ["stopa " + m.trida, text("kurz_leg_stopa_" + m.trida), "cara"],
                 ["vybrana-cara", text("kurz_leg_vybrana_" + m.trida), "cara"], ["opora", text("kurz_leg_opora_" + m.trida), "kruh"],
                 ["prumet", text("kurz_leg_prumet"), "svisla"], ["bod", text("kurz_leg_bod")]];
  if (m.trida === "tetiva") polozky.push(["zavorka", text("kurz_leg_zavorka")]);
  legenda(p.obrazek, polozky);
  if (o.vidno < kroky.length) {
    html("p", text_n("kurz_mimo_graf", kroky.length - o.vidno, { od: o.vidno + 1, x: jako_konzole(kroky[kroky.length - 1].x) }), p.obrazek);
  }
  return p;
}

function popis_kroku_iterace(d, r, i) {
  var k = r.kroky[i], s = [text("kurz_tip_krok", { k: i + 1 }), text("kurz_tip_x", { x: jako_konzole(k.x, 12) }),
                           text("kurz_tip_fx", { fx: jako_konzole(k.fx, 6) })];
  if (r.metoda.trida === "tetiva") s.push(text("kurz_tip_tetiva", { interval: meze(k.a, k.b) }));
  if (r.metoda.trida === "secna") s.push(text("kurz_tip_secna", { x0: jako_konzole(k.x0, 10), x1: jako_konzole(k.x1, 10) }));
  if (r.metoda.trida === "tecna") s.push(text("kurz_tip_tecna", { x: jako_konzole(k.od, 10), df: jako_konzole(k.df, 6) }));
  return s;
}

// |f(x_k)| step by step on a logarithmic axis, with the tolerance the run stopped at:
// the retraced value where the page retraced the step, below the file's decimals too.
function graf_hodnot(rodic, d, r, sirka) {
  var z = r.zaznam, n = d.n, indexy = [], kladne = [], hodnota = new Float64Array(n);
  for (var i = 0; i < n; i++) {
    hodnota[i] = r.kroky[i] ? Math.abs(r.kroky[i].fx) : d.y[i];
    if (isFinite(d.x[i]) && isFinite(hodnota[i])) { indexy.push(i); if (hodnota[i] > 0) kladne.push(hodnota[i]); }
  }
  var lo = Math.min.apply(null, kladne.concat([z.presnost])), hi = Math.max.apply(null, kladne.concat([z.presnost]));
  if (kladne.length < indexy.length) lo /= 10;
  var okraj = n <= 10 ? 0.5 : n * 0.03;
  var q = graf(rodic, sirka, text("kurz_popis_hodnoty"),
               function (k) { return meritko(1 - okraj, n + okraj, k, text("kurz_osa_krok"), { celociselna: true }); },
               function (k) { return meritko_logaritmicke(lo, hi, k, "|f(x)|"); });
  var yh = q.y(z.presnost);
  prvek("line", { "class": "hranice", x1: q.vlevo, x2: q.vpravo, y1: yh, y2: yh }, q.data);
  body(q, indexy, function (i) { return i + 1; }, function (i) { return hodnota[i]; }, function (i) {
    return [text("kurz_tip_krok", { k: i + 1 }), text("kurz_tip_x", { x: r.kroky[i] ? jako_konzole(r.kroky[i].x, 12) : citelny_text(d.xt(i), d.x[i]) }),
            text("kurz_tip_absf", { fx: r.kroky[i] ? jako_konzole(hodnota[i], 3) : citelny_text(d.yt(i), d.y[i]) })];
  }, { druh: function (i) { return hodnota[i] > 0 ? "bod" : "nula"; } });
  legenda(q.obrazek, [["bod", text("kurz_leg_hodnota")], ["hranice", text("kurz_leg_presnost", { presnost: jako_konzole(z.presnost) })]]
    .concat(kladne.length < indexy.length ? [["nula", text("kurz_leg_nula")]] : []));
  return q;
}

export function tabulka_iterace(d, r) {
  var t = r.metoda ? r.metoda.trida : "";
  var navic = t === "tetiva" ? [text("kurz_sl_a"), text("kurz_sl_b")] : t === "secna" ? [text("kurz_sl_x0"), text("kurz_sl_x1")]
            : t === "tecna" ? [text("kurz_sl_od"), text("kurz_sl_sklon")] : [];
  return {
    sloupce: [text("kurz_sl_krok"), text("kurz_sl_x"), text("kurz_sl_absf")].concat(navic),
    bunky: function (i) {
      var radek = [String(i + 1), citelny_text(d.xt(i), d.x[i]), citelny_text(d.yt(i), d.y[i])], k = r.kroky[i];
      if (!navic.length) return radek;
      if (!k) return radek.concat(["", ""]);
      var c = r.metoda.cara(k);
      return radek.concat(t === "tecna" ? [jako_konzole(k.od, 12), jako_konzole(k.df, 10)] : [jako_konzole(c[0], 12), jako_konzole(c[2], 12)]);
    },
    poznamka: text(t === "tecna" ? "kurz_tab_newton" : "kurz_tab_iterace")
  };
}

// Rows the page cannot retrace, as points joined in order.
function graf_radku(rodic, d, sirka) {
  var ix = Array.prototype.slice.call(d.konecne);
  var lo = Math.min.apply(null, ix.map(function (i) { return d.x[i]; })), hi = Math.max.apply(null, ix.map(function (i) { return d.x[i]; }));
  var ylo = Math.min.apply(null, ix.map(function (i) { return d.y[i]; })), yhi = Math.max.apply(null, ix.map(function (i) { return d.y[i]; }));
  var p = graf(rodic, sirka, text("kurz_popis_radky"),
               function (k) { return meritko(lo, hi, k, d.nazvy[0], { okraj: true }); },
               function (k) { return meritko(ylo, yhi, k, d.nazvy[1], { okraj: true }); });
  body(p, ix, function (i) { return d.x[i]; }, function (i) { return d.y[i]; }, function (i) {
    return [text("kurz_tip_radek", { k: i + 1, x: citelny_text(d.xt(i), d.x[i]), y: citelny_text(d.yt(i), d.y[i]) })];
  });
  return p;
}

