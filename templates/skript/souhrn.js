// ---- what was computed, when the function is known ----------------------------------
import { jako_konzole, meze, na_rozliseni } from "./cisla.js";
import { rozpoznej_funkci } from "./funkce.js";
import { html } from "./kresleni.js";
import { integral_presne, konce_integrace, konvergence, koreny, simpson_programu } from "./metoda.js";

// Everything the page can tell of a known function, added to the kind's reading r:
// for an integration the ends, Simpson's value as the program computed it, the exact
// value and the true error; for a search the starting interval, the true roots in it
// and the distance of the result to the nearest.
export function poznej(d, druh, r) {
  var k = rozpoznej_funkci(d, druh, r);
  r.funkce = k;
  if (!k) return r;
  var f = k.f;
  if (druh === "integrace") {
    r.konce = konce_integrace(f, d, r);
    var a = r.konce.a, b = r.konce.b;
    r.simpson = simpson_programu(f, a, b, d.n);
    r.presne = integral_presne(f, a, b);
    r.chyba = r.simpson - r.presne;
    r.velikost = integral_presne(function (x) { return Math.abs(f(x)); }, a, b);
    // Far off: more than a thousandth of what the function encloses.
    r.daleko = isFinite(r.presne) && !(Math.abs(r.chyba) <= 1e-3 * r.velikost);
  } else if (r.polosirky) {
    r.a0 = na_rozliseni(d.x[0] - r.polosirky[0]);
    r.b0 = na_rozliseni(d.x[0] + r.polosirky[0]);
    r.koreny = koreny(f, Math.min(r.a0, r.b0), Math.max(r.a0, r.b0));
    var xk = d.x[d.n - 1];
    r.nejblizsi = null;
    r.koreny.forEach(function (z) {
      if (isFinite(xk) && (r.nejblizsi === null || Math.abs(xk - z) < Math.abs(xk - r.nejblizsi))) r.nejblizsi = z;
    });
  }
  return r;
}

// The convergence of the rules, once, when first shown.
function konvergence_integralu(d, r) {
  if (!r.radky_konvergence) r.radky_konvergence = konvergence(r.funkce.f, r.konce.a, r.konce.b, d.n, r.presne);
  return r.radky_konvergence;
}

// A number that never breaks inside itself.
function cislo_html(text, rodic) { return html("span", text, rodic, "cislo"); }

function polozka_souhrnu(seznam, nazev, casti) {
  html("dt", nazev, seznam);
  var dd = html("dd", null, seznam);
  casti.forEach(function (c, i) {
    if (i % 2) cislo_html(c, dd); else if (c) dd.appendChild(document.createTextNode(c));
  });
}

// The block at the top of the page: what was computed, and how far from the truth.
export function souhrn(druh, d, r) {
  var obal = document.getElementById("souhrn"), nadpis = document.querySelector("h1");
  if (!obal || (druh !== "integrace" && druh !== "puleni")) return;
  obal.hidden = false;
  if (!r.funkce) {
    html("p", "Funkce neni znama: hodnoty v radcich neodpovidaji zadne funkci z menu programu (vlastni funkce, " +
              "nebo rucne upraveny soubor kroku). Zakresleny jsou jen vzorky ze souboru.", obal, "neznama");
    return;
  }
  var fx = "f(x) = " + r.funkce.vzorec;
  html("h2", "Co bylo spocteno", obal);
  var seznam = html("dl", null, obal);
  polozka_souhrnu(seznam, "Funkce", ["", fx, " (volba " + r.funkce.volba + " v menu)"]);
  if (druh === "integrace") {
    nadpis.textContent = "numerika: integral " + fx + " " + meze(r.konce.a, r.konce.b);
    var presne_konce = [];
    if (r.konce.a !== r.a) presne_konce.push("a = " + jako_konzole(r.konce.a, 16));
    if (r.konce.b !== r.b) presne_konce.push("b = " + jako_konzole(r.konce.b, 16));
    polozka_souhrnu(seznam, "Interval", ["od ", jako_konzole(r.konce.a), " do ", jako_konzole(r.konce.b),
      presne_konce.length ? " (nejspis " + presne_konce.join(", ") + ", nasobek pi: s nim daji kroky programu prave hodnoty v radcich)" : ""]);
    polozka_souhrnu(seznam, "Pocet dilku", ["", String(d.n)]);
    polozka_souhrnu(seznam, "Simpsonova metoda", ["", jako_konzole(r.simpson),
      " (spocteno strankou stejne jako programem; presneji ", jako_konzole(r.simpson, 12), ")"]);
    if (isFinite(r.presne)) {
      polozka_souhrnu(seznam, "Presna hodnota", ["", jako_konzole(r.presne, 12),
        " (spocteno strankou s presnosti na 12 platnych cifer)"]);
      polozka_souhrnu(seznam, "Skutecna chyba", ["Simpson minus presna hodnota = ", jako_konzole(r.chyba, 3)]);
    } else {
      polozka_souhrnu(seznam, "Presna hodnota", ["stranka ji nespocita: funkce na tak dlouhem intervalu prilis casto " +
                                                 "meni smer, nebo nema konecnou hodnotu", ""]);
    }
    if (r.daleko) {
      html("p", "Pozor: Simpsonova hodnota " + jako_konzole(r.simpson) + " je daleko od presne hodnoty " +
                jako_konzole(r.presne, 8) + ". Dilky jsou pro tuto funkci prilis siroke: vzorky v bodech dilku " +
                "funkci nevystihuji (graf ukazuje skutecnou krivku mezi nimi). Pomuze vic dilku (--panelu N).", obal, "pozor");
    }
  } else {
    nadpis.textContent = "numerika: koren " + fx + " pulenim intervalu";
    var xk = d.x[d.n - 1];
    if (r.polosirky) {
      polozka_souhrnu(seznam, "Pocatecni interval", ["od ", jako_konzole(Math.min(r.a0, r.b0), 10), " do ",
                      jako_konzole(Math.max(r.a0, r.b0), 10), " (dopocten z prvnich dvou stredu)"]);
    }
    polozka_souhrnu(seznam, r.nalezen ? "Vysledek" : "Posledni stred", ["x = ", d.xt(d.n - 1), ", |f(x)| = ", d.yt(d.n - 1)]);
    if (!r.polosirky) {
      polozka_souhrnu(seznam, "Skutecne koreny", ["z jedineho kroku nelze pocatecni interval urcit", ""]);
    } else if (!r.koreny.length) {
      polozka_souhrnu(seznam, "Skutecne koreny", ["v intervalu funkce nema koren, kde by menila znamenko", ""]);
    } else {
      var casti = [];
      r.koreny.forEach(function (z, i) { casti.push(i ? ", " : "", jako_konzole(z, 12)); });
      polozka_souhrnu(seznam, r.koreny.length === 1 ? "Skutecny koren v intervalu" : "Skutecne koreny v intervalu", casti);
      if (r.nejblizsi !== null && isFinite(xk)) {
        var koren = jako_konzole(Math.abs(r.nejblizsi), 12);
        polozka_souhrnu(seznam, "Vzdalenost k nejblizsimu", ["|x " + (r.nejblizsi < 0 ? "+ " : "- ") + koren + "| = ",
                        jako_konzole(Math.abs(xk - r.nejblizsi), 3)]);
      }
    }
  }
  document.title = nadpis.textContent;
}

// N, 2N, 4N ... panels: each rule's value, its true error and the ratio of successive
// errors, as two small tables that fit a phone side by side or one below the other.
export function tabulka_konvergence(rodic, d, r) {
  if (!isFinite(r.presne)) return;
  var radky = konvergence_integralu(d, r);
  if (radky.length < 2) return;
  var obal = html("section", null, rodic, "konvergence");
  obal.setAttribute("aria-labelledby", "konvergence-nadpis");
  html("h2", "Jak chyba klesa s poctem dilku", obal).id = "konvergence-nadpis";
  html("p", "Pri kazdem zdvojnasobeni poctu dilku klesne chyba Simpsonovy metody asi 16krat (chyba je umerna ctvrte " +
            "mocnine sirky dilku: metoda je radu 4) a chyba lichobeznikove metody asi 4krat (rad 2). Pomer daleko od 16 " +
            "znamena, ze dilky jsou pro funkci jeste prilis siroke, nebo ze chybu uz preryva zaokrouhlovani; kde je chyba " +
            "jen zaokrouhlovaci (u polynomu do 3. stupne je Simpsonova metoda presna), pomer se neuvadi.", obal);
  // Errors this small are rounding, whose ratios say nothing of the rule.
  var sum = 1e-12 * r.velikost;
  var vedle = html("div", null, obal, "vedle-sebe");
  [["Simpsonova metoda", "simpson", "chyba_s", "pomer_s"], ["Lichobeznikova metoda", "lichobezniky", "chyba_l", "pomer_l"]]
    .forEach(function (m) {
      var t = html("table", null, vedle);
      html("caption", m[0], t);
      var hlava = html("tr", null, html("thead", null, t)), telo = html("tbody", null, t);
      ["dilku", "hodnota", "chyba", "pomer chyb"].forEach(function (s) { html("th", s, hlava).setAttribute("scope", "col"); });
      radky.forEach(function (z) {
        var tr = html("tr", null, telo);
        [String(z.n), jako_konzole(z[m[1]], 10), jako_konzole(z[m[2]], 3),
         isFinite(z[m[3]]) && Math.abs(z[m[2]]) > sum && Math.abs(z[m[2]] * z[m[3]]) > sum ? z[m[3]].toFixed(1) : ""]
          .forEach(function (b) { html("td", b, tr); });
      });
    });
}
