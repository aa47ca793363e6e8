// ---- the page -----------------------------------------------------------------------
import { rozpoznej } from "./druh.js";
import { ROZMERY } from "./konstanty.js";
import { html, uklid_meric } from "./kresleni.js";
import { poznamka_os } from "./meritka.js";
import { METODA_TVARU, POHLEDY } from "./pohledy.js";
import { nacti_radky } from "./radky.js";
import { poznej, souhrn, tabulka_konvergence } from "./souhrn.js";
import { text } from "./text.js";
import { tabulka, tooltipy } from "./udaje.js";
import { nacti_zaznam } from "./zaznam.js";

export function stranka() {
  var d = nacti_radky(document.getElementById("kroky").textContent);
  var zaznam_prvek = document.getElementById("zaznam");
  var zaznam = zaznam_prvek ? nacti_zaznam(zaznam_prvek.textContent, d.n) : null;
  var zprava = document.getElementById("zprava"), grafy = document.getElementById("grafy");
  // The record names the method; rows without one show theirs by their shape.
  var metoda = zaznam ? zaznam.metoda : METODA_TVARU[rozpoznej(d)];
  var pohled = POHLEDY[metoda] || POHLEDY.obecna, druh = pohled.druh, rozbor = pohled.rozbor(d, zaznam);
  grafy.setAttribute("data-druh", druh);
  grafy.setAttribute("data-metoda", metoda);
  grafy.setAttribute("data-zaznam", zaznam ? "1" : "0");
  if (d.konecne.length && (druh === "integrace" || druh === "puleni")) {
    var zacatek = Date.now();
    poznej(d, druh, rozbor);
    grafy.setAttribute("data-funkce", rozbor.funkce ? rozbor.funkce.volba : "");
    grafy.setAttribute("data-ms-poznani", Date.now() - zacatek);
    souhrn(druh, d, rozbor);
    if (druh === "integrace" && rozbor.funkce && d.n) {
      zacatek = Date.now();
      tabulka_konvergence(document.getElementById("konvergence"), d, rozbor);
      grafy.setAttribute("data-ms-konvergence", Date.now() - zacatek);
    }
  }
  if (d.n === 0) {
    // A run that wrote no rows: what its record says happened, where it says it.
    zprava.textContent = !zaznam ? text("graf_zadna_data")
                       : pohled.bez_kroku ? pohled.bez_kroku(zaznam)
                       : text("graf_zadna_data_zaznam", { metoda: text(zaznam.metoda + "_nazev"), duvod: zaznam.vysledek_text });
  } else if (!d.konecne.length || !pohled.kresli) {
    zprava.textContent = text("graf_zadne_konecne", { n: d.n });
  } else {
    var konecnych = d.konecne.length;
    zprava.textContent = konecnych < d.n ? text("graf_pocet_kroku_nekonecne", { n: d.n, nekonecnych: d.n - konecnych })
                                         : text("graf_pocet_kroku", { n: d.n });
    var nakreslene = [], sirka = 0, o_osach = null;
    // How the shortened axes read, again whenever a chart is drawn anew (the magnified view's axes follow its panels).
    var popis_os = function () {
      if (!o_osach) return;
      o_osach.textContent = poznamka_os(nakreslene);
      o_osach.hidden = !o_osach.textContent;
    };
    var vykresli = function () {
      var nova = Math.max(ROZMERY.nejuzsi, Math.min(ROZMERY.nejsirsi, Math.floor(grafy.clientWidth)));
      if (nova === sirka) return;
      sirka = nova;
      // Drawn anew at a new width (a phone turned), each chart keeps the step chosen in it.
      var vybrane = nakreslene.map(function (p) { return p.vybrany; });
      grafy.textContent = "";
      nakreslene.length = 0;
      o_osach = null;
      [].push.apply(nakreslene, pohled.kresli(grafy, d, rozbor, sirka));
      nakreslene.forEach(function (p, i) {
        var j = vybrane[i];
        if (j === undefined || !p.body || j >= p.body.n) return;
        p.vybrany = j;
        if (p.pri_vyberu) p.pri_vyberu(j);
      });
      o_osach = html("p", null, grafy);
      popis_os();
      uklid_meric();
    };
    grafy.addEventListener("prekresleno", popis_os);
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
