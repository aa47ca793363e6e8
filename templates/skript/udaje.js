// ---- 6. exact values: tooltip, table and CSV ------------------------------------------
import { CISLO, NA_STRANCE, PRIBLIZ } from "./konstanty.js";
import { html, prvek } from "./kresleni.js";
import { text } from "./text.js";

// A point shows its row when pointed at or tapped; a chart, one stop of the Tab key,
// is stepped through with the arrow keys, and a screen reader hears each point once.
export function tooltipy(grafy, nakreslene) {
  var popis = document.getElementById("popis"), ohlas = document.getElementById("ohlas"), aktivni = null;
  function najdi(svg) { for (var i = 0; i < nakreslene.length; i++) if (nakreslene[i].svg === svg) return nakreslene[i]; return null; }
  function ukaz(p, j) {
    if (!p || !p.body || j < 0 || j >= p.body.n) return;
    aktivni = { p: p, j: j };
    var kurzor = p.svg.querySelector(".kurzor") ||
                 prvek("circle", { "class": "kurzor", r: p.polomer("vysledek") + 3, "aria-hidden": "true" }, p.svg);
    kurzor.setAttribute("cx", p.body.px[j]);
    kurzor.setAttribute("cy", p.body.py[j]);
    var radky = p.body.popis(p.body.indexy[j]);
    popis.textContent = radky.join("\n");
    popis.hidden = false;
    if (ohlas) ohlas.textContent = radky.join("; ");
    p.vybrany = j;
    if (p.pri_vyberu) p.pri_vyberu(j);
    var ram = p.svg.getBoundingClientRect(), meritko_svg = ram.width / p.sirka;
    var bx = ram.left + p.body.px[j] * meritko_svg, by = ram.top + p.body.py[j] * meritko_svg;
    var sirka = popis.offsetWidth, okno = document.documentElement.clientWidth;
    var x = bx + 14;
    if (x + sirka > okno) x = bx - 14 - sirka;
    if (x < 0) x = Math.max(0, Math.min(okno - sirka, bx - sirka / 2));
    var y = x + sirka > bx - 14 && x < bx + 14 ? by + 18 : by - 10;   // below the point when it would cover it
    popis.style.left = (x + window.scrollX) + "px";
    popis.style.top = (y + window.scrollY) + "px";
  }
  function skryj() {
    popis.hidden = true;
    [].forEach.call(grafy.querySelectorAll(".kurzor"), function (k) { k.parentNode.removeChild(k); });
    aktivni = null;
  }
  function nejblizsi(p, e) {
    var ram = p.svg.getBoundingClientRect(), m = p.sirka / ram.width;
    var x = (e.clientX - ram.left) * m, y = (e.clientY - ram.top) * m, nej = -1, vzd = PRIBLIZ * PRIBLIZ * m * m;
    for (var j = 0; j < p.body.n; j++) {
      var dx = p.body.px[j] - x, dy = p.body.py[j] - y, v = dx * dx + dy * dy;
      if (v < vzd) { vzd = v; nej = j; }
    }
    return nej;
  }
  var cekajici = null;
  function ukazatel(e) {
    var svg = e.target.closest ? e.target.closest("svg.graf") : null, p = svg && najdi(svg);
    if (!p || !p.body) { if (e.type === "pointerdown") skryj(); return; }
    if (cekajici) return;
    cekajici = e;
    window.requestAnimationFrame(function () {
      var j = nejblizsi(p, cekajici);
      cekajici = null;
      if (j >= 0) ukaz(p, j); else skryj();
    });
  }
  grafy.addEventListener("pointermove", ukazatel);
  grafy.addEventListener("pointerdown", ukazatel);
  grafy.addEventListener("pointerleave", skryj);
  grafy.addEventListener("focusin", function (e) {
    var svg = e.target.closest && e.target.closest("svg.graf"), p = svg && najdi(svg);
    if (p && e.target === svg) ukaz(p, p.vybrany || 0);
  });
  grafy.addEventListener("focusout", skryj);
  grafy.addEventListener("keydown", function (e) {
    if (!aktivni || e.target !== aktivni.p.svg) return;
    var n = aktivni.p.body.n;
    var krok = { ArrowRight: 1, ArrowLeft: -1, ArrowUp: 1, ArrowDown: -1, PageDown: 10, PageUp: -10, End: n, Home: -n }[e.key];
    if (!krok) return;
    e.preventDefault();
    ukaz(aktivni.p, Math.max(0, Math.min(n - 1, aktivni.j + krok)));
  });
}

// The table, a page of rows at a time, so that a million rows stay quick. Printed, it
// is shortened to its first and last rows, and says so; the CSV holds every row.
var TISK_PRVNICH = 10, TISK_POSLEDNICH = 5, TISK_CELA = 40;
export function tabulka(d, model) {
  var obal = document.getElementById("tabulka"), n = model.radku || d.n;
  if (!d.n) return;
  obal.hidden = false;
  obal.querySelector("summary").textContent = model.nadpis || text("graf_tabulka_souhrn", { n: n });
  csv_odkaz(obal, n, model);
  var stran = Math.ceil(n / NA_STRANCE), ovladani = null, popis_strany = null, strana = 0;
  // Numbers never break: a table wider than the page scrolls in its own box.
  var posuvnik = html("div", null, obal, "posuvnik");
  posuvnik.setAttribute("tabindex", "0");
  posuvnik.setAttribute("role", "region");
  posuvnik.setAttribute("aria-label", text("graf_tabulka_nazev"));
  var t = html("table", null, posuvnik), hlava = html("tr", null, html("thead", null, t)), telo = html("tbody", null, t);
  t.setAttribute("data-radku", n);
  t.setAttribute("data-na-strance", NA_STRANCE);
  model.sloupce.forEach(function (s) { html("th", s, hlava).setAttribute("scope", "col"); });
  if (model.poznamka) html("p", model.poznamka, obal, "poznamka-tabulky");
  var v_tisku = html("p", null, obal, "jen-tisk");
  if (stran > 1) {
    ovladani = html("p", null, null, "strankovani");
    obal.insertBefore(ovladani, posuvnik);
    var zpet = html("button", text("graf_tabulka_predchozi"), ovladani);
    popis_strany = html("span", null, ovladani);
    var dal = html("button", text("graf_tabulka_dalsi"), ovladani);
    zpet.type = dal.type = "button";
    zpet.addEventListener("click", function () { ukaz(strana - 1); });
    dal.addEventListener("click", function () { ukaz(strana + 1); });
  }
  var zkratit = n > TISK_CELA;
  function ukaz(s) {
    strana = Math.max(0, Math.min(stran - 1, s));
    var od = strana * NA_STRANCE, po = Math.min(n, od + NA_STRANCE), radky = document.createDocumentFragment(), tisteno = 0;
    for (var i = od; i < po; i++) {
      var tr = html("tr", null, radky), bunky = model.bunky(i), trida = [];
      if (model.pod_rozlisenim && model.pod_rozlisenim(i)) trida.push("pod-rozlisenim");
      if (zkratit && i - od >= TISK_PRVNICH && i < n - TISK_POSLEDNICH) trida.push("netisk"); else tisteno++;
      tr.className = trida.join(" ");
      bunky.forEach(function (b, j) { html("td", b, tr, b && !CISLO.test(b) && !(model.textove && model.textove[j]) ? "chybi" : ""); });
    }
    telo.textContent = "";
    telo.appendChild(radky);
    if (popis_strany) popis_strany.textContent = " " + text("graf_tabulka_strana", { od: od + 1, po: po, n: n }) + " ";
    v_tisku.textContent = zkratit ? text("graf_tabulka_tisk", { tisteno: tisteno, n: n }) : "";
  }
  ukaz(0);
}

// The table for a Czech spreadsheet: semicolons and decimal commas, made from the rows
// only when asked for.
function csv_text(n, model) {
  var radky = [model.sloupce.join(";")];
  for (var i = 0; i < n; i++) radky.push(model.bunky(i).map(function (b) { return b.replace(".", ","); }).join(";"));
  return radky.join("\r\n") + "\r\n";
}

function csv_odkaz(obal, n, model) {
  var odkaz = html("a", text("graf_csv_odkaz"), null, "csv");
  odkaz.setAttribute("download", "numerika_kroky.csv");
  odkaz.setAttribute("href", "#");
  obal.parentNode.insertBefore(html("p", null, null, "stazeni"), obal).appendChild(odkaz);
  var adresa = null;
  odkaz.addEventListener("click", function () {
    if (adresa) return;
    adresa = window.URL.createObjectURL(new Blob([csv_text(n, model)], { type: "text/csv;charset=utf-8" }));
    odkaz.setAttribute("href", adresa);
  });
}
