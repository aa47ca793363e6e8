// ---- the page -----------------------------------------------------------------------
import { rozpoznej } from "./druh.js";
import { ROZMERY } from "./konstanty.js";
import { html, uklid_meric } from "./kresleni.js";
import { POHLEDY } from "./pohledy.js";
import { nacti_radky } from "./radky.js";
import { poznej, souhrn, tabulka_konvergence } from "./souhrn.js";
import { tabulka, tooltipy } from "./udaje.js";

export function stranka() {
  var d = nacti_radky(document.getElementById("kroky").textContent);
  var zprava = document.getElementById("zprava"), grafy = document.getElementById("grafy");
  var druh = rozpoznej(d), pohled = POHLEDY[druh], rozbor = pohled.rozbor(d);
  grafy.setAttribute("data-druh", druh);
  if (d.konecne.length && (druh === "integrace" || druh === "puleni")) {
    var zacatek = Date.now();
    poznej(d, druh, rozbor);
    grafy.setAttribute("data-funkce", rozbor.funkce ? rozbor.funkce.volba : "");
    grafy.setAttribute("data-ms-poznani", Date.now() - zacatek);
    souhrn(druh, d, rozbor);
    if (druh === "integrace" && rozbor.funkce) {
      zacatek = Date.now();
      tabulka_konvergence(document.getElementById("konvergence"), d, rozbor);
      grafy.setAttribute("data-ms-konvergence", Date.now() - zacatek);
    }
  }
  if (d.n === 0) {
    zprava.textContent = "Soubor kroku neobsahuje zadna data, neni co kreslit.";
  } else if (!d.konecne.length) {
    zprava.textContent = "Zadny z " + d.n + " kroku nema konecne hodnoty, neni co kreslit.";
  } else {
    var konecnych = d.konecne.length;
    zprava.textContent = "Kroku: " + d.n + (konecnych < d.n
      ? ", z toho nekonecnych nebo neciselnych: " + (d.n - konecnych) + " (v grafu chybi, v tabulce jsou)." : ".");
    var nakreslene = [], sirka = 0;
    var vykresli = function () {
      var nova = Math.max(ROZMERY.nejuzsi, Math.min(ROZMERY.nejsirsi, Math.floor(grafy.clientWidth)));
      if (nova === sirka) return;
      sirka = nova;
      grafy.textContent = "";
      nakreslene.length = 0;
      [].push.apply(nakreslene, pohled.kresli(grafy, d, rozbor, sirka));
      if (nakreslene.some(function (p) { return p.osa_x.zkracena || p.osa_y.zkracena; })) {
        html("p", "Cisla u dilku jsou zkracena: dilek udava hodnotu vyrazu v nazvu osy. Napr. dilek 3.5 " +
                  "u osy \"x / 10\u00b9\u00b2\" znamena x = 3.5\u00b710\u00b9\u00b2, u osy \"x - 1\u00b710\u00b9\u2075\" " +
                  "znamena x = 1\u00b710\u00b9\u2075 + 3.5.", grafy);
      }
      uklid_meric();
    };
    vykresli();
    tooltipy(grafy, nakreslene);
    var cekani = null;
    window.addEventListener("resize", function () {
      if (cekani === null) cekani = window.requestAnimationFrame(function () { cekani = null; vykresli(); });
    });
  }
  tabulka(d, pohled.tabulka(d, rozbor));
  // Printed, the table is part of the page.
  var obal = document.getElementById("tabulka"), bylo_otevreno = false;
  window.addEventListener("beforeprint", function () { bylo_otevreno = obal.open; obal.open = true; });
  window.addEventListener("afterprint", function () { obal.open = bylo_otevreno; });
  uklid_meric();
}
