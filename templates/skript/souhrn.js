// ---- what was computed, when the function is known ----------------------------------
import { citelny_text, jako_konzole, kratce, meze, na_rozliseni } from "./cisla.js";
import { rozpoznej_funkci } from "./funkce.js";
import { html } from "./kresleni.js";
import { integral_presne, integral_s_chybou, konce_integrace, konvergence, koreny, simpson_programu } from "./metoda.js";
import { casti_textu, text, text_n } from "./text.js";
import { funkce_zaznamu, stav_slovy } from "./zaznam.js";

// Everything the page can tell of a known function, added to the method's reading r:
// for an integration the ends, Simpson's value (the program's, from the record, or
// computed as the program computes it), the exact value with its bound and the true
// error; for a search the starting interval, the true roots in it and the distance of
// the result to the nearest. The record's function is taken as it is; without a
// record, the one catalogue function the rows fit.
export function poznej(d, druh, r) {
  var z = r.zaznam;
  var k = z ? funkce_zaznamu(z) : rozpoznej_funkci(d, druh, r);
  r.funkce = k;
  if (!k) return r;
  var f = k.f;
  if (druh === "integrace") {
    r.konce = z ? { a: z.a, b: z.b, pi: false } : konce_integrace(f, d, r);
    var a = r.konce.a, b = r.konce.b, presne = integral_s_chybou(f, a, b);
    r.simpson = z ? z.vysledek : simpson_programu(f, a, b, d.n);
    r.presne = presne.hodnota;
    r.chyba_presne = presne.chyba;
    r.chyba = r.simpson - r.presne;
    r.velikost = integral_presne(function (x) { return Math.abs(f(x)); }, a, b);
    // Far off: more than a thousandth of what the function encloses.
    r.daleko = isFinite(r.presne) && !(Math.abs(r.chyba) <= 1e-3 * r.velikost);
  } else if (r.polosirky) {
    if (!z) {
      r.a0 = na_rozliseni(d.x[0] - r.polosirky[0]);
      r.b0 = na_rozliseni(d.x[0] + r.polosirky[0]);
    }
    r.koreny = koreny(f, Math.min(r.a0, r.b0), Math.max(r.a0, r.b0));
    var xk = z ? z.vysledek : d.x[d.n - 1];
    r.nejblizsi = null;
    r.koreny.forEach(function (koren) {
      if (isFinite(xk) && (r.nejblizsi === null || Math.abs(xk - koren) < Math.abs(xk - r.nejblizsi))) r.nejblizsi = koren;
    });
  }
  return r;
}

// The convergence of the rules, once, when first shown.
function konvergence_integralu(d, r) {
  if (!r.radky_konvergence) r.radky_konvergence = konvergence(r.funkce.f, r.konce.a, r.konce.b, d.n, r.presne);
  return r.radky_konvergence;
}

// One line of the summary: its name, and a whole sentence whose numbers never break.
function polozka_souhrnu(seznam, nazev, id, hodnoty) {
  html("dt", nazev, seznam);
  var dd = html("dd", null, seznam);
  casti_textu(id, hodnoty).forEach(function (c) {
    if (c.hodnota && !/\s/.test(c.text)) html("span", c.text, dd, "cislo"); else dd.appendChild(document.createTextNode(c.text));
  });
}

function funkce_slovy(r) {
  var k = r.funkce;
  return k.vlastni ? { id: "graf_funkce_vlastni", hodnoty: { vzorec: k.vzorec, volba: k.volba } }
                   : { id: "graf_funkce_volba", hodnoty: { vzorec: k.vzorec, volba: k.volba } };
}

// The block at the top of the page: what was computed, and how far from the truth.
export function souhrn(druh, d, r) {
  var obal = document.getElementById("souhrn"), nadpis = document.querySelector("h1"), z = r.zaznam;
  if (!obal || (druh !== "integrace" && druh !== "puleni")) return;
  obal.hidden = false;
  if (!z) html("p", text("graf_bez_zaznamu"), obal, "bez-zaznamu");
  if (!r.funkce) {
    if (z) html("p", text("graf_funkce_neprelozena", { vzorec: z.vzorec }), obal, "neznama");
    else html("p", text("graf_funkce_neznama"), obal, "neznama");
    if (!z) return;
  }
  html("h2", text("graf_souhrn_nadpis"), obal);
  var seznam = html("dl", null, obal);
  polozka_souhrnu(seznam, text("graf_pol_metoda"), z ? "graf_metoda_" + z.metoda : druh === "integrace" ? "graf_metoda_simpson" : "graf_metoda_puleni");
  var vzorec = r.funkce ? r.funkce.vzorec : z.vzorec;
  if (r.funkce) {
    var fs = funkce_slovy(r);
    polozka_souhrnu(seznam, text("graf_pol_funkce"), fs.id, fs.hodnoty);
  }
  if (druh === "integrace") souhrn_integrace(seznam, obal, nadpis, d, r, vzorec);
  else souhrn_puleni(seznam, nadpis, d, r, vzorec);
  document.title = nadpis.textContent;
}

function souhrn_integrace(seznam, obal, nadpis, d, r, vzorec) {
  var z = r.zaznam, a = r.konce ? r.konce.a : z.a, b = r.konce ? r.konce.b : z.b;
  nadpis.textContent = text("graf_nadpis_integrace", { vzorec: vzorec, interval: meze(a, b) });
  var interval = text("graf_interval", { a: jako_konzole(a), b: jako_konzole(b) });
  if (r.konce && r.konce.pi) {
    var presne_konce = [];
    if (r.konce.a !== r.a) presne_konce.push("a = " + jako_konzole(r.konce.a, 16));
    if (r.konce.b !== r.b) presne_konce.push("b = " + jako_konzole(r.konce.b, 16));
    polozka_souhrnu(seznam, text("graf_pol_interval"), "graf_interval_pi", { interval: interval, konce: presne_konce.join(", ") });
  } else {
    polozka_souhrnu(seznam, text("graf_pol_interval"), "graf_interval", { a: jako_konzole(a), b: jako_konzole(b) });
  }
  polozka_souhrnu(seznam, text("graf_pol_dilku"), "graf_dilku_ucebnice", { n: z ? z.panelu : d.n, n2: 2 * (z ? z.panelu : d.n) });
  if (z) {
    polozka_souhrnu(seznam, text("graf_pol_vysledek_programu"), "graf_vysledek_jak_vypsal", { vysledek: z.vysledek_text });
    polozka_souhrnu(seznam, text("graf_pol_stav"), "graf_stav_veta", { stav: stav_slovy(z) });
    if (z.odhad_chyby !== undefined) polozka_souhrnu(seznam, text("graf_pol_odhad"), "graf_hodnota", { hodnota: jako_konzole(z.odhad_chyby, 3) });
  } else if (r.funkce) {
    polozka_souhrnu(seznam, text("graf_pol_simpson"), "graf_simpson_strankou", { hodnota: jako_konzole(r.simpson), presneji: jako_konzole(r.simpson, 12) });
  }
  if (!r.funkce) return;
  if (isFinite(r.presne)) {
    polozka_souhrnu(seznam, text("graf_pol_presna"), "graf_presna_hodnota", { hodnota: jako_konzole(r.presne, 13), chyba: jako_konzole(r.chyba_presne, 2) });
    polozka_souhrnu(seznam, text("graf_pol_chyba"), "graf_skutecna_chyba", { chyba: jako_konzole(r.chyba, 3) });
  } else {
    polozka_souhrnu(seznam, text("graf_pol_presna"), "graf_presna_nelze");
  }
  // The run's own method and result where the record names them; else the Simpson value the page computed.
  if (r.daleko) {
    html("p", z ? text("graf_daleko", { metoda: text(z.metoda + "_nazev"), vysledek: z.vysledek_text, presne: jako_konzole(r.presne, 8) })
                : text("graf_daleko_strankou", { simpson: jako_konzole(r.simpson), presne: jako_konzole(r.presne, 8) }), obal, "pozor");
  }
}

function souhrn_puleni(seznam, nadpis, d, r, vzorec) {
  var z = r.zaznam;
  nadpis.textContent = text("graf_nadpis_koren", { vzorec: vzorec });
  if (z) {
    polozka_souhrnu(seznam, text("graf_pol_pocatecni"), "graf_interval", { a: jako_konzole(z.a), b: jako_konzole(z.b) });
    polozka_souhrnu(seznam, text("graf_pol_presnost"), "graf_presnost_pravidlo", { presnost: jako_konzole(z.presnost) });
    polozka_souhrnu(seznam, text("graf_pol_vysledek"), "graf_vysledek_x", { vysledek: z.vysledek_text });
    polozka_souhrnu(seznam, text("graf_pol_stav"), "graf_stav_veta", { stav: stav_slovy(z) });
    if (z.konec_a !== undefined && z.konec_b !== undefined) {
      polozka_souhrnu(seznam, text("graf_pol_konecny"), "graf_interval", { a: kratce(z.konec_a), b: kratce(z.konec_b) });
    }
  } else if (r.polosirky) {
    polozka_souhrnu(seznam, text("graf_pol_pocatecni"), "graf_pocatecni_dopocten",
                    { interval: text("graf_interval", { a: jako_konzole(Math.min(r.a0, r.b0), 10), b: jako_konzole(Math.max(r.a0, r.b0), 10) }) });
  }
  if (!z && d.n) {
    polozka_souhrnu(seznam, text(r.nalezen ? "graf_pol_vysledek" : "graf_pol_posledni_stred"), "graf_stred_a_hodnota",
                    { x: citelny_text(d.xt(d.n - 1), d.x[d.n - 1]), fx: citelny_text(d.yt(d.n - 1), d.y[d.n - 1]) });
  }
  if (!r.funkce) return;
  var xk = z ? z.vysledek : d.x[d.n - 1];
  if (!r.polosirky) {
    polozka_souhrnu(seznam, text("graf_pol_koreny_zadne"), "graf_koreny_jeden_krok");
  } else if (!r.koreny.length) {
    polozka_souhrnu(seznam, text("graf_pol_koreny_zadne"), "graf_koreny_zadne");
  } else {
    polozka_souhrnu(seznam, text_n("graf_pol_koreny", r.koreny.length), "graf_hodnota",
                    { hodnota: r.koreny.map(function (k) { return jako_konzole(k, 12); }).join(", ") });
    if (r.nejblizsi !== null && isFinite(xk)) {
      polozka_souhrnu(seznam, text("graf_pol_vzdalenost"), r.nejblizsi < 0 ? "graf_vzdalenost_plus" : "graf_vzdalenost_minus",
                      { koren: jako_konzole(Math.abs(r.nejblizsi), 12), vzdalenost: jako_konzole(Math.abs(xk - r.nejblizsi), 3) });
    }
  }
}

// N, 2N, 4N ... panels: each rule's value, its true error and the ratio of successive
// errors, as two small tables that fit a phone side by side or one below the other.
export function tabulka_konvergence(rodic, d, r) {
  if (!isFinite(r.presne)) return;
  var radky = konvergence_integralu(d, r);
  if (radky.length < 2) return;
  var obal = html("section", null, rodic, "konvergence");
  obal.setAttribute("aria-labelledby", "konvergence-nadpis");
  html("h2", text("graf_konv_nadpis"), obal).id = "konvergence-nadpis";
  html("p", text("graf_konv_uvod"), obal);
  // Errors this small are rounding, whose ratios say nothing of the rule.
  var sum = 1e-12 * r.velikost;
  var vedle = html("div", null, obal, "vedle-sebe");
  // Both rules at N, 2N, 4N ... as the console's comparison: a Simpson panel is two
  // subintervals, a trapezoid one.
  [[text("graf_konv_simpson"), "simpson", "chyba_s", "pomer_s", [text("graf_konv_dilku"), text("graf_konv_podintervalu")]],
   [text("graf_konv_lichobezniky"), "lichobezniky", "chyba_l", "pomer_l", [text("graf_konv_lichobezniku")]]]
    .forEach(function (m) {
      var t = html("table", null, vedle);
      html("caption", m[0], t);
      var hlava = html("tr", null, html("thead", null, t)), telo = html("tbody", null, t);
      m[4].concat([text("graf_konv_hodnota"), text("graf_konv_chyba"), text("graf_konv_pomer")]).forEach(function (s) { html("th", s, hlava).setAttribute("scope", "col"); });
      radky.forEach(function (z) {
        var tr = html("tr", null, telo);
        (m[4].length > 1 ? [String(z.n), String(2 * z.n)] : [String(z.n)]).concat([jako_konzole(z[m[1]], 10), jako_konzole(z[m[2]], 3),
         isFinite(z[m[3]]) && Math.abs(z[m[2]]) > sum && Math.abs(z[m[2]] * z[m[3]]) > sum ? z[m[3]].toFixed(1) : ""])
          .forEach(function (b) { html("td", b, tr); });
      });
    });
}
