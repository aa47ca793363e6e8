// ---- 5. the views: each tells and draws one kind, and says what its table holds --------
import { cast_rozliseni, citelne, citelny_text, desetinnych_mist, jako_konzole, jako_soubor, kratce, kroku, meze, na_nejistotu } from "./cisla.js";
import { pul_rozdilu, rozbor_integrace, rozbor_puleni } from "./druh.js";
import { CISLOVANYCH, NEJUZSI_PANEL, ROZLISENI } from "./konstanty.js";
import { bod, body, cara, graf, html, krivka, legenda, orez, parabolky, popisek, prvek, ram_textu, rozsah, rozsah_funkce, rozsah_parabol, uklid_meric } from "./kresleni.js";
import { kroky_puleni, uzly_simpsonu } from "./metoda.js";
import { meritko, meritko_logaritmicke } from "./meritka.js";
import { POHLEDY_KURZU } from "./pohledy_kurzu.js";
import { DESETINNA_MISTA } from "./sdilene.js";
import { text, text_n } from "./text.js";
import { stav_slovy } from "./zaznam.js";

// Each row pairs a panel's end with the integrand at the panel's start: the value is
// drawn where it was computed, one panel to the left.
function pohled_integrace(rodic, d, r, sirka) {
  var n = d.n, h = r.h;
  var uvod, sirka_dilku = jako_konzole(Math.abs(na_nejistotu(h, r.nejistota)));
  if (h === 0) {
    uvod = text("graf_int_jeden_bod", { n: n, x: citelny_text(d.xt(0), d.x[0]), mist: desetinnych_mist(DESETINNA_MISTA) });
  } else if (r.priblizne) {
    uvod = text("graf_int_priblizne", { interval: meze(r.a, r.b), dilku: text_n("graf_dilku", n), h: sirka_dilku,
                                        mist: desetinnych_mist(DESETINNA_MISTA), rozliseni: jako_soubor(ROZLISENI) });
  } else {
    uvod = text("graf_int_uvod", { interval: meze(r.a, r.b), dilku: text_n("graf_dilku", n), h: sirka_dilku, n2: 2 * n });
  }
  html("p", uvod + " " + text("graf_int_radek"), rodic);
  if (r.strida.prilis_casto && h !== 0) {
    html("p", text("graf_int_zubata", { zmen: r.strida.zmen, dvojic: r.strida.dvojic }), rodic, "pozor");
  }

  var indexy = d.konecne, f = r.funkce && r.funkce.f;
  var ry = rozsah(indexy, function (i) { return d.y[i]; });
  var rx = rozsah(indexy, r.zacatek);
  if (f) {   // the whole interval, and room for the curve between the samples
    rx = [Math.min(r.konce.a, r.konce.b), Math.max(r.konce.a, r.konce.b)];
    ry = rozsah_funkce(f, rx[0], rx[1], ry);
    // Room for the parabolas where panels may be wide enough to get them.
    if (n * NEJUZSI_PANEL <= sirka && isFinite(r.konce.a) && isFinite(r.konce.b)) ry = rozsah_parabol(f, r.konce.a, r.konce.b, n, ry);
  }
  if (ry[0] > 0 && pul_rozdilu(ry[0], ry[1]) >= ry[1] / 8) ry[0] = 0;      // the area down to zero fits
  if (ry[1] < 0 && pul_rozdilu(ry[0], ry[1]) >= -ry[0] / 8) ry[1] = 0;
  var p = graf(rodic, sirka, f ? text("graf_int_popis_f", { vzorec: r.funkce.vzorec, dilku: text_n("graf_dilku", n) })
                               : text("graf_int_popis", { dilku: text_n("graf_dilku", n) }),
               function (k) { return meritko(rx[0], rx[1], k, "x", { okraj: true }); },
               function (k) { return meritko(ry[0], ry[1], k, "f(x)", { okraj: true, od_nuly: true }); });
  var stinovat = p.osa_y.min <= 0 && p.osa_y.max >= 0 && h !== 0;
  var lomena = prvek("g", {}, p.data), stinovano = null, paraboly = false;
  if (f) {
    var kusy = krivka(p, f, "funkce", rx[0], rx[1]);
    if (stinovat) kusy.forEach(function (k) { stinovano = plochy(p, k, lomena, stinovano); });
    paraboly = parabolky(p, f, r.konce.a, r.konce.b, n);
  }
  body(p, indexy, r.zacatek, function (i) { return d.y[i]; }, function (i) {
    return [text("graf_int_tip_dilek", { i: i + 1 }), text("graf_int_tip_zacatek", { x: zacatek_text(d, r, i), fx: citelny_text(d.yt(i), d.y[i]) }),
            text("graf_int_tip_konec", { x: citelny_text(d.xt(i), d.x[i]) })];
  }, { bez_tecek: true });
  p.data.insertBefore(lomena, p.data.firstChild);
  var body_cary = !f || p.body.redukovano ? cara(p, f ? "vzorky" : "cara") : null;
  if (!f && stinovat) stinovano = plochy(p, body_cary, lomena);
  var polozky = f ? [["funkce", text("graf_leg_funkce_sloupce")]] : [["cara", text("graf_leg_cara_zacatky")]];
  if (f) polozky.push(p.body.redukovano ? ["vzorky", text("graf_leg_vzorky")] : ["bod", text("graf_leg_vzorek")]);
  if (f) polozky.push(paraboly ? ["parabola", text("graf_leg_parabola")] : ["", text("graf_leg_bez_parabol", { px: NEJUZSI_PANEL })]);
  if (stinovano && stinovano.kladna) polozky.push(["plocha-kladna", text("graf_leg_plocha_kladna")]);
  if (stinovano && stinovano.zaporna) polozky.push(["plocha-zaporna", text("graf_leg_plocha_zaporna")]);
  if (!stinovat && h !== 0) polozky.push(["", text("graf_leg_bez_plochy")]);
  if (body_cary && p.reducovat(indexy.length)) polozky.push(["", text("graf_leg_redukce", { body: text_n("graf_bodu", indexy.length) })]);
  var s_lupou = f && h !== 0 && isFinite(r.konce.a) && isFinite(r.konce.b);
  if (s_lupou && n > DILKU_V_LUPE) polozky.push(["okno-lupy", text("graf_leg_okno_lupy")]);
  legenda(p.obrazek, polozky);
  if (!s_lupou) return [p];
  // The chosen panel (arrow keys or pointer in this chart) brings its neighbours into the magnified view.
  var lupa = graf_lupy(rodic, d, r, sirka, p);
  p.pri_vyberu = function (j) { lupa.ukaz(indexy[j] - 1); };
  return [p, lupa];
}

// A few panels magnified: each panel's three nodes, the parabola through them and the
// area under the parabola, which is what Simpson's rule integrates, beside f itself.
// The window starts at the first panels and follows the panel chosen in the whole view.
var DILKU_V_LUPE = 3;
function graf_lupy(rodic, d, r, sirka, cely) {
  var f = r.funkce.f, n = d.n, m = Math.min(n, DILKU_V_LUPE);
  var uzly = r.uzly || (r.uzly = uzly_simpsonu(r.konce.a, r.konce.b, n));
  var misto = html("div", null, rodic), lupa = { ukaz: null }, od = -1;
  // Where the window lies in the whole view, unless it is the whole.
  var okno = n > m ? prvek("rect", { "class": "okno-lupy", y: cely.nahore, height: cely.dole - cely.nahore }, cely.data) : null;
  lupa.ukaz = function (prvni) {
    prvni = Math.max(0, Math.min(n - m, prvni));
    if (prvni === od) return;
    od = r.lupa_od = prvni;
    var x0 = uzly[2 * od], x1 = uzly[2 * (od + m)], lo = Math.min(x0, x1), hi = Math.max(x0, x1);
    var a = cely.x(lo), b = cely.x(hi);
    if (okno) {
      okno.setAttribute("x", a.toFixed(1));
      okno.setAttribute("width", Math.max(2, b - a).toFixed(1));
    }
    var indexy = [];
    for (var i = 2 * od; i <= 2 * (od + m); i++) indexy.push(i);
    var ry = rozsah(indexy, function (i) { return f(uzly[i]); });
    ry = rozsah_funkce(f, lo, hi, ry);
    for (var k = od; k < od + m; k++) ry = rozsah_parabol(f, uzly[2 * k], uzly[2 * k + 2], 1, ry);
    if (ry[0] > 0 && pul_rozdilu(ry[0], ry[1]) >= ry[1] / 4) ry[0] = 0;
    if (ry[1] < 0 && pul_rozdilu(ry[0], ry[1]) >= -ry[0] / 4) ry[1] = 0;
    var novy = document.createDocumentFragment();
    var q = graf(novy, sirka, text("graf_lupa_popis", { od: od + 1, po: od + m, n: n }),
                 function (k) { return meritko(lo, hi, k, "x", { okraj: true }); },
                 function (k) { return meritko(ry[0], ry[1], k, "f(x)", { okraj: true, od_nuly: true }); });
    var vrstva = orez(q), nula = q.y(0), stinovano = null, hranice = "";
    var oblouky = [];
    for (k = od; k < od + m; k++) {
      var u0 = uzly[2 * k], um = uzly[2 * k + 1], u1 = uzly[2 * k + 2], y0 = f(u0), ym = f(um), y1 = f(u1);
      hranice += "M" + q.x(u0).toFixed(1) + "," + q.nahore + "V" + q.dole;
      if (!isFinite(y0) || !isFinite(ym) || !isFinite(y1)) continue;
      var oblouk = [];
      for (var t = 0; t <= 32; t++) {   // the parabola through the three nodes, by Lagrange
        var x = u0 + (u1 - u0) * t / 32;
        var y = y0 * (x - um) * (x - u1) / ((u0 - um) * (u0 - u1)) + ym * (x - u0) * (x - u1) / ((um - u0) * (um - u1)) +
                y1 * (x - u0) * (x - um) / ((u1 - u0) * (u1 - um));
        oblouk.push([q.x(x), Math.max(q.nahore - 1000, Math.min(q.dole + 1000, q.y(y)))]);
      }
      oblouky.push(oblouk);
    }
    hranice += "M" + q.x(uzly[2 * (od + m)]).toFixed(1) + "," + q.nahore + "V" + q.dole;
    var stinovat = nula >= q.nahore && nula <= q.dole;
    if (stinovat) oblouky.forEach(function (o) { stinovano = plochy(q, o, vrstva, stinovano); });
    prvek("path", { "class": "hranice-dilku", d: hranice }, vrstva);
    if (stinovat) prvek("line", { "class": "nula", x1: q.vlevo, x2: q.vpravo, y1: nula, y2: nula }, vrstva);
    // The parabolas and nodes over f: where f is a dense band they would vanish under it.
    krivka(q, f, "funkce", lo, hi);
    prvek("path", { "class": "parabola", d: oblouky.map(function (o) {
      return "M" + o.map(function (b) { return b[0].toFixed(1) + "," + b[1].toFixed(1); }).join("L");
    }).join("") }, orez(q));
    body(q, indexy, function (i) { return uzly[i]; }, function (i) { return f(uzly[i]); }, function (i) {
      return [popis_uzlu(i, n), text("graf_lupa_tip_x", { x: kratce(uzly[i]) }), text("graf_tip_f", { fx: cislo10(f(uzly[i])) }),
              text("graf_lupa_tip_vaha", { i: i, vaha: vaha(i, n) })];
    }, { druh: function (i) { return i % 2 ? "stred" : "bod"; } });
    [].forEach.call(q.data.querySelectorAll(".bod"), function (e) { e.setAttribute("data-uzel", indexy[e.getAttribute("data-j")]); });
    q.svg.setAttribute("data-dilky", (od + 1) + "-" + (od + m));
    for (k = od; k < od + m; k++) {
      var s = text("graf_lupa_dilek", { k: k + 1 }), w = ram_textu(s, "cislo-kroku").width, xs = q.x(uzly[2 * k + 1]);
      popisek(q, s, "cislo-kroku", [{ x: xs - w / 2, y: q.nahore + 14 }, { x: xs - w / 2, y: q.dole - 6 }]);
    }
    var polozky = [["bod", text("graf_leg_uzel_kraj")], ["stred", text("graf_leg_uzel_stred")], ["parabola", text("graf_leg_parabola_lupa")],
                   ["funkce", text("graf_leg_f")]];
    if (stinovano && stinovano.kladna) polozky.push(["plocha-kladna", text("graf_leg_plocha_paraboly")]);
    if (stinovano && stinovano.zaporna) polozky.push(["plocha-zaporna", text("graf_leg_plocha_paraboly_zaporna")]);
    if (!stinovat) polozky.push(["", text("graf_leg_bez_plochy")]);
    polozky.push(["hranice-dilku", text("graf_leg_hranice_dilku")]);
    legenda(q.obrazek, polozky);
    html("p", text("graf_lupa_vyber"), q.obrazek, "poznamka-lupy");
    misto.textContent = "";
    misto.appendChild(novy);
    uklid_meric();
    for (var klic in q) lupa[klic] = q[klic];
    lupa.vybrany = 0;
    misto.dispatchEvent(new Event("prekresleno", { bubbles: true }));
  };
  lupa.ukaz(r.lupa_od || 0);
  return lupa;
}

function popis_uzlu(i, n) {
  var k = Math.ceil(i / 2);
  if (i === 0) return text("graf_uzel_zacatek", { i: i, k: 1 });
  if (i % 2) return text("graf_uzel_stred", { i: i, k: k });
  return i === 2 * n ? text("graf_uzel_konec", { i: i, k: k }) : text("graf_uzel_spolecny", { i: i, k: k, dalsi: k + 1 });
}

// Simpson's weight of node i of 2n + 1: 1 at the ends, 4 at the panels' middles, 2 where two panels meet.
function vaha(i, n) { return i === 0 || i === 2 * n ? 1 : i % 2 ? 4 : 2; }

function zacatek_text(d, r, i) { return i > 0 ? citelny_text(d.xt(i - 1), d.x[i - 1]) : citelne(r.a); }

// The area between the curve and y = 0, split where the curve crosses zero; in px.
// A point within the drawing's rounding (0.005 px) of y = 0 lies on it: a sliver of no height
// (f rounded to just below zero) is no area, and the legend must not name it.
function plochy(p, body_cary, rodic, uz) {
  var nula = p.y(0), kladna = [], zaporna = [];
  function lichobeznik(x1, y1, x2, y2) {
    return "M" + x1.toFixed(2) + "," + nula.toFixed(2) + "L" + x1.toFixed(2) + "," + y1.toFixed(2) +
           "L" + x2.toFixed(2) + "," + y2.toFixed(2) + "L" + x2.toFixed(2) + "," + nula.toFixed(2) + "Z";
  }
  function strana(y) { return Math.abs(y - nula) < 0.005 ? 0 : y < nula ? 1 : -1; }
  for (var i = 0; i + 1 < body_cary.length; i++) {
    var x1 = body_cary[i][0], y1 = body_cary[i][1], x2 = body_cary[i + 1][0], y2 = body_cary[i + 1][1];
    var s1 = strana(y1), s2 = strana(y2), nad1 = s1 + s2 > 0;
    if (s1 === 0 && s2 === 0) continue;
    if (s1 * s2 >= 0) {
      (nad1 ? kladna : zaporna).push(lichobeznik(x1, y1, x2, y2));
    } else {
      nad1 = s1 > 0;
      var xc = x1 + (y1 - nula) / (y1 - y2) * (x2 - x1);
      (nad1 ? kladna : zaporna).push(lichobeznik(x1, y1, xc, nula));
      (nad1 ? zaporna : kladna).push(lichobeznik(xc, nula, x2, y2));
    }
  }
  if (kladna.length) prvek("path", { "class": "plocha-kladna", d: kladna.join("") }, rodic);
  if (zaporna.length) prvek("path", { "class": "plocha-zaporna", d: zaporna.join("") }, rodic);
  return { kladna: kladna.length > 0 || !!(uz && uz.kladna), zaporna: zaporna.length > 0 || !!(uz && uz.zaporna) };
}

// How the search closed in: the bracket and midpoint of every step, and |f(midpoint)|
// on a logarithmic axis. Only what the rows show: the reason a search ended without
// a root is on the console, not in the file.
function pohled_puleni(rodic, d, r, sirka) {
  var n = d.n, posledni = n - 1, xk = d.xt(posledni), fk = d.yt(posledni);
  var hranice = jako_konzole(r.hranice), xt = citelny_text(xk, d.x[posledni]), ft = citelny_text(fk, d.y[posledni]);
  html("p", text(r.zaznam ? "graf_pul_uvod" : "graf_pul_uvod_predpoklad", { kroku: kroku(n), hranice: hranice }), rodic);
  var zaver;
  if (r.zaznam) zaver = text("graf_pul_zaver_zaznamu", { vysledek: r.zaznam.vysledek_text, stav: stav_slovy(r.zaznam) });
  else if (!isFinite(d.x[posledni])) zaver = text("graf_pul_nekonecny", { x: xt });
  else if (r.jina_hranice) zaver = text("graf_pul_jina_hranice", { hranice: hranice, x: xt, fx: ft });
  else if (r.nalezen) zaver = text("graf_pul_nalezen", { x: xt, fx: ft });
  else if (isNaN(d.y[posledni])) zaver = text("graf_pul_nan", { x: xt, fx: ft });
  // A stopping level above the default (--presnost) would make this last row a result:
  // without the record only the console knows which.
  else zaver = text("graf_pul_nad_hranici", { hranice: hranice, x: xt, fx: ft });
  html("p", zaver, rodic, "zaver");
  if (r.polosirky && r.zaznam) {
    html("p", text("graf_pul_meze_zaznamu"), rodic);
  } else if (r.polosirky) {
    var o_mezich = text(r.velke ? "graf_pul_meze_velke" : "graf_pul_meze", { mist: desetinnych_mist(DESETINNA_MISTA), presnost: cast_rozliseni(2.5) });
    if (r.pod_rozlisenim >= 0) o_mezich += " " + text("graf_pul_pod_rozlisenim", { k: r.pod_rozlisenim + 1, rozliseni: jako_soubor(ROZLISENI) });
    html("p", o_mezich, rodic);
  } else {
    html("p", text("graf_pul_jeden_krok"), rodic);
  }

  var funkce = r.funkce && r.polosirky ? [graf_funkce_puleni(rodic, d, r, sirka)] : [];

  var indexy = d.konecne;
  var rozsah_kroku = function (k) {
    var okraj = n <= 10 ? 0.5 : n * 0.03;
    return meritko(1 - okraj, n + okraj, k, "krok", { celociselna: true });
  };
  var rx = rozsah(indexy, function (i) { return d.x[i]; });
  if (r.polosirky) {
    var ra = rozsah(indexy, function (i) { return d.x[i] - r.polosirky[i]; });
    var rb = rozsah(indexy, function (i) { return d.x[i] + r.polosirky[i]; });
    rx = [Math.max(Math.min(rx[0], ra[0]), -Number.MAX_VALUE), Math.min(Math.max(rx[1], rb[1]), Number.MAX_VALUE)];
  }
  var nazev = text(r.polosirky ? "graf_pul_popis_intervaly" : "graf_pul_popis_stredy");
  var p = graf(rodic, sirka, nazev, rozsah_kroku,
               function (k) { return meritko(rx[0], rx[1], k, "x", { okraj: true }); });
  var konec = d.konecne.length && d.konecne[d.konecne.length - 1] === posledni;
  if (konec) prvek("line", { "class": "cil", x1: p.vlevo, x2: p.vpravo, y1: p.y(d.x[posledni]), y2: p.y(d.x[posledni]) }, p.data);
  if (r.polosirky) {
    var usecky = "";
    indexy.forEach(function (i) {
      var x = p.x(i + 1).toFixed(2);
      usecky += "M" + x + "," + p.y(Math.max(d.x[i] - r.polosirky[i], -Number.MAX_VALUE)).toFixed(2) +
                "V" + p.y(Math.min(d.x[i] + r.polosirky[i], Number.MAX_VALUE)).toFixed(2);
    });
    prvek("path", { "class": "interval", d: usecky }, p.data);
  }
  var druh = function (i) { return i === posledni ? "vysledek" : "bod"; };
  body(p, indexy, function (i) { return i + 1; }, function (i) { return d.x[i]; }, function (i) { return popis_kroku(d, r, i); }, { druh: druh });
  cara(p, "spojnice");
  if (p.body.redukovano && konec) bod(p, indexy.length - 1, "vysledek");
  var polozky = [["bod", text("graf_leg_stred")]];
  if (r.polosirky) polozky.push(["interval", text("graf_leg_interval")]);
  if (indexy.length > 1) polozky.push(["spojnice", text("graf_leg_poradi")]);
  if (konec) {
    polozky.push(["vysledek", text(r.nalezen ? "graf_leg_vysledek" : "graf_leg_posledni_stred", { x: xt })]);
    polozky.push(["cil", text("graf_leg_cil")]);
  }
  legenda(p.obrazek, polozky);

  var kladne = indexy.filter(function (i) { return d.y[i] > 0; });
  var nuly = indexy.length - kladne.length;
  var ry = rozsah(kladne, function (i) { return d.y[i]; });
  ry = [Math.min(ry[0], r.hranice), Math.max(ry[1], r.hranice)];
  if (nuly) ry[0] /= 10;
  var q = graf(rodic, sirka, text("graf_pul_popis_hodnoty"), rozsah_kroku,
               function (k) { return meritko_logaritmicke(ry[0], ry[1], k, "|f(x)|"); });
  var yh = q.y(r.hranice);
  prvek("line", { "class": "hranice", x1: q.vlevo, x2: q.vpravo, y1: yh, y2: yh }, q.data);
  body(q, indexy, function (i) { return i + 1; }, function (i) { return d.y[i]; }, function (i) { return popis_kroku(d, r, i); },
       { druh: function (i) { return d.y[i] > 0 ? "bod" : "nula"; } });
  cara(q, "spojnice");
  popisek(q, text("graf_popisek_hranice", { hranice: hranice }), "poznamka", [
    { x: q.vpravo - 6, y: yh - 6, kotva: "end" }, { x: q.vpravo - 6, y: yh + 16, kotva: "end" },
    { x: q.vlevo + 6, y: yh - 6 }, { x: q.vlevo + 6, y: yh + 16 },
    { x: (q.vlevo + q.vpravo) / 2, y: yh - 6, kotva: "middle" }, { x: (q.vlevo + q.vpravo) / 2, y: yh + 16, kotva: "middle" }]);
  polozky = [["bod", text("graf_leg_hodnota")],
             ["hranice", text(r.zaznam ? "graf_leg_hranice" : "graf_leg_hranice_predpokladana", { hranice: hranice })]];
  if (nuly) polozky.push(["nula", text("graf_leg_nula", { nula: jako_soubor(0), pul: cast_rozliseni(0.5) })]);
  legenda(q.obrazek, polozky);
  var sirky = graf_sirek(rodic, d, r, sirka, rozsah_kroku);
  return funkce.concat([p, q], sirky ? [sirky] : []);
}

// The bracket's width b_k - a_k of every step on a logarithmic axis, once the widths
// span more than two decades: on the linear axis above they flatten within a few steps.
function graf_sirek(rodic, d, r, sirka, rozsah_kroku) {
  if (!r.polosirky) return null;
  var indexy = [].filter.call(d.konecne, function (i) { return r.polosirky[i] > 0 && isFinite(r.polosirky[i]); });
  var rs = rozsah(indexy, function (i) { return 2 * r.polosirky[i]; });
  if (indexy.length < 2 || !(rs[1] > 100 * rs[0])) return null;
  var p = graf(rodic, sirka, text("graf_pul_popis_sirky"), rozsah_kroku,
               function (k) { return meritko_logaritmicke(rs[0], rs[1], k, "b_k - a_k"); });
  body(p, indexy, function (i) { return i + 1; }, function (i) { return 2 * r.polosirky[i]; }, function (i) { return popis_kroku(d, r, i); });
  cara(p, "spojnice");
  legenda(p.obrazek, [["bod", text("graf_leg_sirka")], ["spojnice", text("graf_leg_poradi")]]);
  return p;
}

// The function over the starting interval, with the band where the search stops, each
// step's midpoint on the curve and the bracket of the step chosen with the arrow keys
// or the pointer (the last step's until then).
function graf_funkce_puleni(rodic, d, r, sirka) {
  var f = r.funkce.f, lo = Math.min(r.a0, r.b0), hi = Math.max(r.a0, r.b0), indexy = d.konecne;
  var ry = rozsah_funkce(f, lo, hi, [-r.hranice, r.hranice]);
  var p = graf(rodic, sirka, text("graf_pul_popis_funkce", { vzorec: r.funkce.vzorec }),
               function (k) { return meritko(lo, hi, k, "x", { okraj: true }); },
               function (k) { return meritko(ry[0], ry[1], k, "f(x)", { okraj: true }); });
  var horni = p.y(r.hranice), dolni = p.y(-r.hranice);
  prvek("rect", { "class": "pasmo", x: p.vlevo, y: Math.min(horni, dolni), width: p.vpravo - p.vlevo,
                  height: Math.max(1, Math.abs(dolni - horni)) }, orez(p));
  var nula = p.y(0);
  if (nula >= p.nahore && nula <= p.dole) prvek("line", { "class": "nula", x1: p.vlevo, x2: p.vpravo, y1: nula, y2: nula }, p.data);
  krivka(p, f, "funkce", lo, hi);
  var vyber = orez(p);
  var posledni = indexy.length - 1;
  body(p, indexy, function (i) { return d.x[i]; }, function (i) { return f(d.x[i]); }, function (i) {
    return popis_kroku(d, r, i).concat([text("graf_tip_f", { fx: jako_konzole(f(d.x[i])) })]);
  }, { druh: function (i) { return i === indexy[posledni] ? "vysledek" : "bod"; } });
  if (p.body.redukovano) {
    cara(p, "spojnice");
    bod(p, posledni, "vysledek");
  }
  // The chosen step's bracket on the x axis (or the plot's floor), and its midpoint.
  p.pri_vyberu = function (j) {
    var i = indexy[j], a = p.x(d.x[i] - r.polosirky[i]), b = p.x(d.x[i] + r.polosirky[i]), m = p.body.px[j];
    var y = Math.max(p.nahore, Math.min(p.dole, nula));
    vyber.textContent = "";
    prvek("line", { "class": "stred-kroku", x1: m, x2: m, y1: p.body.py[j], y2: y }, vyber);
    prvek("path", { "class": "zavorka", d: "M" + a.toFixed(1) + "," + (y - 7) + "V" + (y + 7) + "M" + a.toFixed(1) + "," + y +
                    "H" + b.toFixed(1) + "M" + b.toFixed(1) + "," + (y - 7) + "V" + (y + 7) }, vyber);
  };
  p.pri_vyberu(posledni);
  legenda(p.obrazek, [["funkce", text("graf_leg_f")], ["pasmo", text("graf_leg_pasmo", { hranice: jako_konzole(r.hranice) })],
                      ["bod", text("graf_leg_stred_na_krivce")], ["vysledek", text("graf_leg_posledni")],
                      ["zavorka", text("graf_leg_zavorka")]]);
  return p;
}

function popis_kroku(d, r, i) {
  var s = [text("graf_tip_krok", { k: i + 1 }), text("graf_tip_stred", { x: citelny_text(d.xt(i), d.x[i]) }),
           text("graf_tip_hodnota", { fx: citelny_text(d.yt(i), d.y[i]) })];
  if (r.polosirky) {
    s.push(text("graf_tip_interval", { interval: meze(d.x[i] - r.polosirky[i], d.x[i] + r.polosirky[i]) }));
    s.push(text("graf_tip_sirka", { sirka: jako_konzole(2 * r.polosirky[i]) }));
  }
  return s;
}

// Rows of no known kind: points without a line, numbered where the number fits.
function pohled_obecny(rodic, d, r, sirka) {
  var nazvy = d.nazvy, indexy = d.konecne;
  if (r.zaznam) html("p", text("graf_obecny_uvod_metody", { metoda: r.zaznam.metoda }), rodic);
  else html("p", indexy.length > CISLOVANYCH ? text("graf_obecny_uvod_mnoho", { n: CISLOVANYCH }) : text("graf_obecny_uvod"), rodic);
  var rx = rozsah(indexy, function (i) { return d.x[i]; }), ry = rozsah(indexy, function (i) { return d.y[i]; });
  var p = graf(rodic, sirka, text("graf_obecny_popis"),
               function (k) { return meritko(rx[0], rx[1], k, nazvy[0], { okraj: true }); },
               function (k) { return meritko(ry[0], ry[1], k, nazvy[1], { okraj: true }); });
  body(p, indexy, function (i) { return d.x[i]; }, function (i) { return d.y[i]; }, function (i) {
    return [text("graf_tip_krok", { k: i + 1 }), text("graf_tip_obecny", { nazev: nazvy[0], hodnota: citelny_text(d.xt(i), d.x[i]) }),
            text("graf_tip_obecny", { nazev: nazvy[1], hodnota: citelny_text(d.yt(i), d.y[i]) })];
  });
  var cislovane = indexy.length > CISLOVANYCH ? [0, indexy.length - 1] : indexy.map(function (i, j) { return j; });
  cislovane.forEach(function (j) {
    var x = p.body.px[j], y = p.body.py[j], s = String(indexy[j] + 1), w = ram_textu(s, "cislo-kroku").width;
    var o = p.polomer("bod") + 4;
    popisek(p, s, "cislo-kroku", [{ x: x + o, y: y + 4 }, { x: x - o - w, y: y + 4 }, { x: x - w / 2, y: y - o },
                                  { x: x - w / 2, y: y + o + 9 }]);
  });
  legenda(p.obrazek, [["bod", text("graf_leg_radek")]]);
  return [p];
}

// ---- the tables of each kind: column names and the cells of row i, as text ----------

// Known f: every node of the rule, x_0 to x_2N, with f, the weight and the weighted
// value, and the weighted sum below; else what the rows hold, and why not more.
function tabulka_integrace(d, r) {
  var f = r.funkce && r.funkce.f, n = d.n;
  if (!f || r.h === 0 || !r.konce || !isFinite(r.konce.a) || !isFinite(r.konce.b)) {
    return {
      sloupce: [text("graf_sl_dilek"), text("graf_sl_zacatek"), text("graf_sl_konec"), text("graf_sl_f_zacatek")],
      bunky: function (i) { return [String(i + 1), zacatek_text(d, r, i), citelny_text(d.xt(i), d.x[i]), citelny_text(d.yt(i), d.y[i])]; },
      poznamka: text(r.priblizne ? "graf_tab_int_poznamka_priblizne" : "graf_tab_int_poznamka") + " " + text("graf_tab_int_bez_funkce")
    };
  }
  var x = r.uzly || (r.uzly = uzly_simpsonu(r.konce.a, r.konce.b, n)), y = new Float64Array(2 * n + 1), soucet = 0;
  for (var i = 0; i <= 2 * n; i++) { y[i] = f(x[i]); soucet += vaha(i, n) * y[i]; }
  // As many digits of x as tell neighbouring nodes apart, at least 10.
  for (var cifer = 10; cifer < 17 && (jako_konzole(x[0], cifer) === jako_konzole(x[1], cifer) ||
       jako_konzole(x[2 * n - 1], cifer) === jako_konzole(x[2 * n], cifer)); cifer++);
  var h = (r.konce.b - r.konce.a) / (2 * n);
  return {
    radku: 2 * n + 1,
    nadpis: text("graf_tabulka_uzlu", { n: 2 * n + 1 }),
    sloupce: [text("graf_sl_i"), text("graf_sl_xi"), text("graf_sl_fxi"), text("graf_sl_vaha"), text("graf_sl_vazene")],
    bunky: function (i) { return [String(i), cislo10(x[i], cifer), cislo10(y[i]), String(vaha(i, n)), cislo10(vaha(i, n) * y[i])]; },
    poznamka: text("graf_tab_uzly", { dilku: text_n("graf_dilku", n), n2: 2 * n, h: cislo10(h) }) + " " +
              text("graf_tab_soucet", { soucet: cislo10(soucet), vysledek: cislo10(h / 3 * soucet), simpson: cislo10(r.simpson) })
  };
}

// %g with 10 significant digits (or as told); inf and nan as the step file writes them.
function cislo10(v, cifer) { return isFinite(v) ? jako_konzole(v, cifer || 10) : jako_soubor(v); }
function se_znamenkem(v) { return v > 0 ? "+" + cislo10(v) : cislo10(v); }

// Known f: the search replayed from its starting interval, each step's ends and
// midpoint with f's signed value at each and the half kept; else what the rows hold.
function tabulka_puleni(d, r) {
  var ps = r.polosirky, f = r.funkce && r.funkce.f;
  function polosirka(k) { return ps[k] >= ROZLISENI ? citelne(ps[k]) : jako_konzole(ps[k]); }
  if (f && ps && isFinite(r.a0) && isFinite(r.b0)) {
    var kroky = kroky_puleni(f, r.a0, r.b0, d.n), shoda = 0;
    // A replay that leaves the rows' midpoints (f rounded otherwise here, or ends the rows only round) stops there.
    while (shoda < d.n && Math.abs(kroky[shoda].x - d.x[shoda]) <= 0.5 * ROZLISENI * 1.001 + Math.abs(d.x[shoda]) * 1e-15) shoda++;
    var poznamka = text("graf_tab_pul_znamenka");
    if (shoda < d.n) poznamka += " " + text("graf_tab_pul_rozchod", { k: shoda + 1 });
    return {
      sloupce: [text("graf_sl_krok"), text("graf_sl_a"), text("graf_sl_b"), text("graf_sl_x"), text("graf_sl_fa"), text("graf_sl_fb"),
                text("graf_sl_fx_znamenko"), text("graf_sl_pulka")],
      bunky: function (i) {
        if (i >= shoda) return [String(i + 1), "", "", citelny_text(d.xt(i), d.x[i]), "", "", "", ""];
        // The ends and the midpoint in as many digits as tell them apart, at least 10.
        var k = kroky[i], c = 10;
        while (c < 17 && (cislo10(k.a, c) === cislo10(k.x, c) || cislo10(k.x, c) === cislo10(k.b, c))) c++;
        return [String(i + 1), cislo10(k.a, c), cislo10(k.b, c), cislo10(k.x, c), se_znamenkem(k.fa), se_znamenkem(k.fb), se_znamenkem(k.fx),
                text("graf_pulka_" + k.pulka)];
      },
      textove: { 7: true },
      poznamka: poznamka
    };
  }
  return {
    sloupce: [text("graf_sl_krok"), text("graf_sl_a"), text("graf_sl_b"), text("graf_sl_x"), text("graf_sl_fx"), text("graf_sl_polosirka")],
    bunky: function (i) {
      var x = citelny_text(d.xt(i), d.x[i]), fx = citelny_text(d.yt(i), d.y[i]);
      if (!ps || !isFinite(d.x[i])) return [String(i + 1), "", "", x, fx, ""];
      return [String(i + 1), citelne(d.x[i] - ps[i]), citelne(d.x[i] + ps[i]), x, fx, polosirka(i)];
    },
    pod_rozlisenim: function (i) { return ps && r.pod_rozlisenim >= 0 && i >= r.pod_rozlisenim; },
    poznamka: (ps ? text("graf_tab_pul_poznamka") + (r.pod_rozlisenim >= 0 ? " " + text("graf_tab_pul_sede", { rozliseni: jako_soubor(ROZLISENI) }) : "")
                  : text("graf_tab_pul_jeden")) + " " + text("graf_tab_pul_bez_funkce")
  };
}

function tabulka_obecna(d) {
  return {
    sloupce: [text("graf_sl_krok"), d.nazvy[0], d.nazvy[1]],
    bunky: function (i) { return [String(i + 1), citelny_text(d.xt(i), d.x[i]), citelny_text(d.yt(i), d.y[i])]; }
  };
}

// ---- what the rows tell, with the run's record where there is one --------------------

// An integration's panels: the record's ends and panels, stepped as the program steps,
// or what the rows show.
function rozbor_simpsonu(d, z) {
  var r = rozbor_integrace(d);
  if (!z || !isFinite(z.a) || !isFinite(z.b) || !(z.panelu > 0)) return r;
  var h = (z.b - z.a) / z.panelu, zacatky = new Float64Array(d.n), x = z.a;
  for (var i = 0; i < d.n; i++) { zacatky[i] = x; x = x + h; }
  r.a = z.a; r.b = z.b; r.h = h; r.nejistota = 0; r.priblizne = false;
  r.zacatek = function (i) { return zacatky[i]; };
  r.zaznam = z;
  return r;
}

// A search's brackets: from the record's ends, halved every step, or from the midpoints.
function rozbor_s_puleni(d, z) {
  var r = rozbor_puleni(d, z ? z.presnost : undefined);
  if (!z) return r;
  r.zaznam = z;
  r.jina_hranice = false;
  r.nalezen = z.stav === "koren";
  if (!isFinite(z.a) || !isFinite(z.b) || !d.n) return r;
  r.polosirky = new Float64Array(d.n);
  r.polosirky[0] = Math.abs(pul_rozdilu(z.a, z.b));
  for (var k = 1; k < d.n; k++) r.polosirky[k] = r.polosirky[k - 1] / 2;
  r.velke = Math.max(Math.abs(z.a), Math.abs(z.b)) >= 1e15;
  r.pod_rozlisenim = -1;
  for (k = 0; k < d.n; k++) if (r.polosirky[k] < ROZLISENI) { r.pod_rozlisenim = k; break; }
  r.a0 = z.a; r.b0 = z.b;
  return r;
}

function bez_rozboru() { return {}; }

// A method whose rows have no view of their own yet: the rows as points, said to be its.
function rozbor_bez_pohledu(d, z) { return { zaznam: z }; }
var BEZ_POHLEDU = { druh: "obecna", rozbor: rozbor_bez_pohledu, kresli: pohled_obecny, tabulka: tabulka_obecna };

// Which view tells, draws and tabulates which method; a new method needs a line here.
// druh: the kind of chart, as the page names it to its tests.
export var POHLEDY = {
  simpson: { druh: "integrace", rozbor: rozbor_simpsonu, kresli: pohled_integrace, tabulka: tabulka_integrace },
  puleni: { druh: "puleni", rozbor: rozbor_s_puleni, kresli: pohled_puleni, tabulka: tabulka_puleni },
  lichobezniky: POHLEDY_KURZU.lichobezniky, obdelniky: POHLEDY_KURZU.obdelniky, regula_falsi: POHLEDY_KURZU.regula_falsi,
  secny: POHLEDY_KURZU.secny, newton: POHLEDY_KURZU.newton,
  porovnani_integrace: POHLEDY_KURZU.porovnani_integrace, porovnani_korene: POHLEDY_KURZU.porovnani_korene,
  obecna: { druh: "obecna", rozbor: bez_rozboru, kresli: pohled_obecny, tabulka: tabulka_obecna },
  zadny: { druh: "zadny", rozbor: bez_rozboru, kresli: null, tabulka: tabulka_obecna }
};

// Rows without a record: the method their shape shows, where it shows one.
export var METODA_TVARU = { integrace: "simpson", puleni: "puleni", obecna: "obecna", zadny: "zadny" };
