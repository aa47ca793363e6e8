// ---- the views of the comparisons: every method's error against its function evaluations ----------
import { citelny_text, jako_konzole, meze } from "./cisla.js";
import { body, graf, html, legenda, prvek } from "./kresleni.js";
import { meritko_logaritmicke } from "./meritka.js";
import { ODCHYLKA_NEWTONA, newton_kroky, porovnani_integrace, puleni_kroky, rad_konvergence, regula_falsi_kroky, rozdel_porovnani_korene, secny_kroky, shodnych, vycisleni_po_kroku } from "./metody_kurzu.js";
import { ROZLISENI } from "./konstanty.js";
import { text, text_n } from "./text.js";
import { TEXTY } from "./texty.js";
import { styly_kurzu } from "./vzhled_kurzu.js";
import { funkce_kurzu, souhrn_kurzu } from "./souhrn_kurzu.js";
import { funkce_zaznamu } from "./zaznam.js";

function souhrn_porovnani(z, polozky) {
  var metoda = text(z.metoda + "_nazev");
  souhrn_kurzu(text("kurz_nadpis_porovnani", { vzorec: z.vzorec, metoda: metoda }),
               [[text("kurz_pol_metoda"), metoda], [text("kurz_pol_funkce"), funkce_kurzu(z)],
                [text("kurz_pol_interval"), text("graf_interval", { a: jako_konzole(z.a), b: jako_konzole(z.b) })]].concat(polozky));
}

// Each series: its method, and its points { vycisleni, chyba, popis, radek }.
// A point of error 0 has no place on the axis: it is counted, not drawn.
function graf_chyb(rodic, sirka, popis, nazev_x, nazev_y, rady) {
  var body_vse = [], ex = [], ey = [], nul = 0;
  rady.forEach(function (rada, r) {
    rada.body.forEach(function (b) {
      if (!(b.chyba > 0) || !(b.vycisleni > 0)) { nul++; return; }
      body_vse.push({ rada: r, b: b });
      ex.push(b.vycisleni); ey.push(b.chyba);
    });
  });
  if (!body_vse.length) return { p: null, nul: nul };
  var xl = Math.min.apply(null, ex), xh = Math.max.apply(null, ex), yl = Math.min.apply(null, ey), yh = Math.max.apply(null, ey);
  var p = graf(rodic, sirka, popis, function (k) { return meritko_logaritmicke(xl, xh, k, nazev_x); },
               function (k) { return meritko_logaritmicke(yl, yh, k, nazev_y); });
  rady.forEach(function (rada, r) {
    var body_rady = body_vse.filter(function (q) { return q.rada === r; });
    if (body_rady.length < 2) return;
    prvek("polyline", { "class": "cara-rady rada-" + r, "data-metoda": rada.metoda, "data-bodu": body_rady.length,
                        points: body_rady.map(function (q) { return p.x(q.b.vycisleni).toFixed(2) + "," + p.y(q.b.chyba).toFixed(2); }).join(" ") },
          p.data);
  });
  var indexy = body_vse.map(function (q, j) { return j; });
  body(p, indexy, function (j) { return body_vse[j].b.vycisleni; }, function (j) { return body_vse[j].b.chyba; },
       function (j) { return body_vse[j].b.popis; });
  [].forEach.call(p.data.querySelectorAll("[data-j]"), function (e) {
    var q = body_vse[indexy[Number(e.getAttribute("data-j"))]];
    e.setAttribute("class", e.getAttribute("class") + " rada-" + q.rada);
    e.setAttribute("data-metoda", rady[q.rada].metoda);
  });
  p.svg.setAttribute("data-rad", rady.length);
  legenda(p.obrazek, rady.map(function (rada, r) { return ["rada-" + r, rada.nazev]; }));
  return { p: p, nul: nul };
}

// A table that scrolls in its own box where the page is narrower.
function tabulka_html(rodic, popisek, sloupce, radky) {
  var posuvnik = html("div", null, rodic, "posuvnik");
  posuvnik.setAttribute("tabindex", "0");
  posuvnik.setAttribute("role", "region");
  posuvnik.setAttribute("aria-label", popisek);
  var t = html("table", null, posuvnik, "rady-kurzu");
  html("caption", popisek, t);
  var hlava = html("tr", null, html("thead", null, t)), telo = html("tbody", null, t);
  sloupce.forEach(function (s) { html("th", s, hlava).setAttribute("scope", "col"); });
  radky.forEach(function (r) {
    var tr = html("tr", null, telo);
    r.forEach(function (b, i) { var e = html(i ? "td" : "th", b, tr); if (!i) e.setAttribute("scope", "row"); });
  });
  return t;
}

function rad_textem(p) { return isFinite(p) ? p.toFixed(2) : text("kurz_rad_neurcity"); }

// ---- the integration rules -------------------------------------------------------------

export function rozbor_porovnani_integrace(d, z) {
  var r = { zaznam: z, funkce: z ? funkce_zaznamu(z) : null, metody: null };
  if (!r.funkce || !(z.panelu > 0) || !isFinite(z.a) || !isFinite(z.b)) return r;
  r.metody = porovnani_integrace(r.funkce.f, z.a, z.b, z.panelu);
  r.reference = z.vysledek;
  // Rows and values must tell the same run: 4 rows per rule, evaluations and values.
  r.shoda = d.n === 12 && r.metody.every(function (m, i) {
    return m.vycisleni.every(function (v, j) {
      var k = 4 * i + j;
      return d.x[k] === v && (Math.abs(d.y[k] - m.hodnoty[j]) <= 0.5 * ROZLISENI * 1.001 + Math.abs(m.hodnoty[j]) * 1e-12 ||
                              (isNaN(d.y[k]) && !isFinite(m.hodnoty[j])));
    });
  });
  return r;
}

export function pohled_porovnani_integrace(rodic, d, r, sirka) {
  styly_kurzu();
  var z = r.zaznam;
  souhrn_porovnani(z, [[text("kurz_pol_dilku"), String(z.panelu)],
                       [text("kurz_pol_nejlepsi_integral"), text("kurz_nejlepsi_integral", { hodnota: jako_konzole(z.vysledek, 17), n: 8 * z.panelu })]]);
  html("p", text("kurz_por_int_uvod", { vzorec: z.vzorec, interval: meze(z.a, z.b), n: z.panelu, n8: 8 * z.panelu,
                                        reference: jako_konzole(r.reference, 16) }), rodic);
  if (!r.metody) { html("p", text("kurz_por_bez_funkce", { vzorec: z.vzorec }), rodic, "pozor"); return []; }
  if (!r.shoda) html("p", text("kurz_por_int_neshoda"), rodic, "pozor");
  var rady = r.metody.map(function (m, i) {
    return {
      metoda: m.metoda, nazev: text("kurz_leg_rada_integrace", { metoda: text(m.metoda + "_nazev"), rad: m.rad }),
      body: m.hodnoty.map(function (h, j) {
        var reference = i === 2 && j === 3, chyba = reference ? 0 : Math.abs(h - r.reference);
        return { vycisleni: m.vycisleni[j], chyba: chyba, popis: [text(m.metoda + "_nazev"), text_n("kurz_tip_dilku", m.dilku[j], { v: m.vycisleni[j] }),
                 text("kurz_tip_hodnota", { hodnota: jako_konzole(h, 16) }), text("kurz_tip_chyba", { chyba: jako_konzole(chyba, 3) })] };
      })
    };
  });
  var g = graf_chyb(rodic, sirka, text("kurz_por_int_popis"), text("kurz_osa_vycisleni"), text("kurz_osa_chyba_integralu"), rady);
  if (g.nul) html("p", text("kurz_por_int_nuly"), rodic);
  var obal = html("div", null, rodic);
  tabulka_html(obal, text("kurz_por_int_rady"), [text("kurz_sl_metoda"), text("kurz_sl_ocekavany"), text("kurz_sl_rad_1"), text("kurz_sl_rad_2")],
               r.metody.map(function (m) {
                 return [text(m.metoda + "_nazev"), String(m.rad), rad_textem(m.rady[0]), rad_textem(m.rady[1])];
               }));
  html("p", text("kurz_por_int_rady_poznamka", { n1: z.panelu, n2: 2 * z.panelu, n3: 4 * z.panelu, n4: 8 * z.panelu }), obal);
  return g.p ? [g.p] : [];
}

export function tabulka_porovnani_integrace(d, r) {
  return {
    sloupce: [text("kurz_sl_metoda"), text("kurz_sl_dilku"), text("kurz_sl_vycisleni"), text("kurz_sl_hodnota"), text("kurz_sl_chyba")],
    bunky: function (i) {
      var m = r.metody && r.metody[Math.floor(i / 4)], j = i % 4;
      if (!m) return ["", "", citelny_text(d.xt(i), d.x[i]), citelny_text(d.yt(i), d.y[i]), ""];
      return [text(m.metoda + "_nazev"), String(m.dilku[j]), citelny_text(d.xt(i), d.x[i]), jako_konzole(m.hodnoty[j], 16),
              i === 11 ? text("kurz_reference") : jako_konzole(Math.abs(m.hodnoty[j] - r.reference), 3)];
    },
    poznamka: text("kurz_tab_por_int")
  };
}

// ---- the root methods ------------------------------------------------------------------

var OCEKAVANY_RAD = { puleni: "porovnani_rad_puleni", regula_falsi: "porovnani_rad_regula_falsi", secny: "porovnani_rad_secny",
                      newton: "porovnani_rad_newton" };

var METODY_KORENE = ["puleni", "regula_falsi", "secny", "newton"];

// A sentence of the catalogue as a pattern that reads its placeholders back.
function vzor_vety(veta) {
  var jmena = [], casti = veta.split(/\{([a-z0-9_]+)\}/), vzor = "";
  casti.forEach(function (c, i) {
    if (i % 2) { jmena.push(c); vzor += c === "n" ? "(\\d+)" : "(.*?)"; }
    else vzor += c.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  });
  return { jmena: jmena, vzor: new RegExp("^" + vzor + "$") };
}

// The comparison's table as the program printed it, read back with the catalogue's own
// sentences: per method its steps, evaluations, final |f| and order, or only why it has
// none.
export function vypis_porovnani(z) {
  var vzory = [].concat(TEXTY.porovnani_kor_radek).map(vzor_vety), bez = vzor_vety(TEXTY.porovnani_kor_bez_vysledku), vysledek = {};
  var podle_nazvu = {};
  METODY_KORENE.forEach(function (id) { podle_nazvu[text(id + "_nazev")] = id; });
  String(z.vysledek_text).split("\n").forEach(function (radek) {
    for (var i = 0; i <= vzory.length; i++) {
      var v = i < vzory.length ? vzory[i] : bez, m = v.vzor.exec(radek);
      if (!m) continue;
      var h = {};
      v.jmena.forEach(function (j, k) { h[j] = m[k + 1]; });
      if (!podle_nazvu.hasOwnProperty(h.metoda)) continue;
      vysledek[podle_nazvu[h.metoda]] = i < vzory.length ? { kroku: Number(h.n), f: h.f, df: h.df, r: h.r, p: h.p, ocekavany: h.ocekavany }
                                                          : { bez: h.stav };
      break;
    }
  });
  return vysledek;
}

// The split by the printed steps where retracing cannot tell it (a run that wanders, on
// which the page's last bits soon part from the program's): halving without a printed
// count has the rows the others leave. Steps the replay no longer meets are the rows'.
function bloky_z_vypisu(d, f, z, vypis) {
  var delky = METODY_KORENE.map(function (id) { var v = vypis[id]; return v && v.kroku !== undefined ? v.kroku : v ? (id === "puleni" ? null : 0) : undefined; });
  if (delky.some(function (n) { return n === undefined; })) return null;
  var znamych = delky.reduce(function (s, n) { return s + (n || 0); }, 0);
  if (delky[0] === null) delky[0] = d.n - znamych;
  if (delky[0] < 0 || delky.reduce(function (s, n) { return s + n; }, 0) !== d.n) return null;
  var prehrane = [puleni_kroky(f, z.a, z.b, 2200), regula_falsi_kroky(f, z.a, z.b, 100), secny_kroky(f, z.a, z.b, 100),
                  newton_kroky(f, z.a + (z.b - z.a) / 2, 100)], od = 0;
  return METODY_KORENE.map(function (id, i) {
    var blok = { metoda: id, od: od, kroku: delky[i], kroky: [] };
    var shoda = shodnych(d, od, prehrane[i].slice(0, delky[i]), id === "newton" ? ODCHYLKA_NEWTONA : undefined);
    for (var k = 0; k < delky[i]; k++) blok.kroky.push(k < shoda ? prehrane[i][k] : { x: d.x[od + k], fx: d.y[od + k], z_radku: true });
    blok.z_radku = delky[i] - shoda;
    od += delky[i];
    return blok;
  });
}

export function rozbor_porovnani_korene(d, z) {
  var r = { zaznam: z, funkce: z ? funkce_zaznamu(z) : null, bloky: null, vypis: z ? vypis_porovnani(z) : {} };
  if (!r.funkce || !isFinite(z.a) || !isFinite(z.b)) return r;
  r.bloky = rozdel_porovnani_korene(d, r.funkce.f, z.a, z.b) || bloky_z_vypisu(d, r.funkce.f, z, r.vypis);
  r.koren = isFinite(z.vysledek) ? z.vysledek : null;
  return r;
}

export function pohled_porovnani_korene(rodic, d, r, sirka) {
  styly_kurzu();
  var z = r.zaznam;
  souhrn_porovnani(z, [[text("kurz_pol_presnost"), text("kurz_presnost_pravidlo", { presnost: jako_konzole(z.presnost) })],
                       [text("kurz_pol_nejlepsi_koren"), isFinite(z.vysledek) ? "x = " + jako_konzole(z.vysledek, 17) : text("kurz_zadny_koren")]]);
  html("p", text("kurz_por_kor_uvod", { vzorec: z.vzorec, interval: meze(z.a, z.b), x0: jako_konzole(z.a + (z.b - z.a) / 2) }), rodic);
  if (!r.funkce) { html("p", text("kurz_por_bez_funkce", { vzorec: z.vzorec }), rodic, "pozor"); return []; }
  if (!r.bloky) { html("p", text("kurz_por_kor_nerozdeleno"), rodic, "pozor"); return []; }
  var koren = r.koren;
  html("p", koren !== null ? text("kurz_por_kor_koren", { x: jako_konzole(koren, 17) }) : text("kurz_por_kor_bez_korene"), rodic);
  var rady = r.bloky.map(function (b) {
    return {
      metoda: b.metoda, nazev: text(b.metoda + "_nazev"),
      body: b.kroky.map(function (k, i) {
        var chyba = koren !== null ? Math.abs(k.x - koren) : Math.abs(k.fx);
        // Within a few doubles of x* the retraced step is x* itself.
        if (koren !== null && chyba <= 4 * Number.EPSILON * Math.abs(koren)) chyba = 0;
        var v = vycisleni_po_kroku(b.metoda, i + 1);
        return { vycisleni: v, chyba: chyba, popis: [text(b.metoda + "_nazev"), text("kurz_tip_krok", { k: i + 1 }),
                 text("kurz_tip_x", { x: jako_konzole(k.x, 16) }), text(b.metoda === "newton" ? "kurz_tip_vycisleni_df" : "kurz_tip_vycisleni", { v: v }),
                 text(koren !== null ? "kurz_tip_chyba_x" : "kurz_tip_absf", { chyba: jako_konzole(chyba, 3), fx: jako_konzole(chyba, 3) })] };
      })
    };
  });
  var g = graf_chyb(rodic, sirka, text(koren !== null ? "kurz_por_kor_popis" : "kurz_por_kor_popis_f"), text("kurz_osa_vycisleni_kor"),
                    koren !== null ? "|x_k - x*|" : "|f(x_k)|", rady);
  if (g.nul) html("p", text_n("kurz_por_kor_nuly", g.nul), rodic);
  var obal = html("div", null, rodic);
  tabulka_html(obal, text("kurz_por_kor_rady"),
               [text("kurz_sl_metoda"), text("kurz_sl_kroku"), text("kurz_sl_vycisleni_kor"), text("kurz_sl_posledni_f"), text("kurz_sl_rad"), text("kurz_sl_ocekavany")],
               r.bloky.map(function (b) {
                 var v = r.vypis[b.metoda];
                 if (v && v.bez) return [text(b.metoda + "_nazev"), String(b.kroku), "", "", v.bez, text(OCEKAVANY_RAD[b.metoda])];
                 if (v) return [text(b.metoda + "_nazev"), String(v.kroku), b.metoda === "newton" ? text("kurz_f_a_df", { f: v.f, df: v.df }) : v.f, v.r, v.p, v.ocekavany];
                 var posledni = b.kroky[b.kroky.length - 1];
                 return [text(b.metoda + "_nazev"), String(b.kroku), b.kroku ? String(vycisleni_po_kroku(b.metoda, b.kroku)) : "",
                         posledni ? jako_konzole(Math.abs(posledni.fx), 2) : "",
                         rad_textem(rad_konvergence(b.kroky.map(function (k) { return k.x; }))), text(OCEKAVANY_RAD[b.metoda])];
               }));
  html("p", text("kurz_por_kor_rady_poznamka"), obal);
  var z_radku = r.bloky.filter(function (b) { return b.z_radku; });
  if (z_radku.length) html("p", text("kurz_por_kor_z_radku", { metody: z_radku.map(function (b) { return text(b.metoda + "_nazev"); }).join(", ") }), rodic);
  return g.p ? [g.p] : [];
}

export function tabulka_porovnani_korene(d, r) {
  var metoda = new Array(d.n), krok = new Array(d.n);
  (r.bloky || []).forEach(function (b) { for (var i = 0; i < b.kroku; i++) { metoda[b.od + i] = b.metoda; krok[b.od + i] = i + 1; } });
  return {
    sloupce: [text("kurz_sl_metoda"), text("kurz_sl_krok"), text("kurz_sl_x"), text("kurz_sl_absf")],
    bunky: function (i) {
      return [metoda[i] ? text(metoda[i] + "_nazev") : "", krok[i] ? String(krok[i]) : "", citelny_text(d.xt(i), d.x[i]), citelny_text(d.yt(i), d.y[i])];
    },
    poznamka: text("kurz_tab_por_kor")
  };
}
