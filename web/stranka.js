// The page around numerika.js: starts the console program, shows what it writes as a
// terminal would, hands it the lines the user sends, and shows the chart of the last
// computation and the files it wrote.
"use strict";
(function () {
  var prepis = document.getElementById("prepis");
  var formular = document.getElementById("formular");
  var radek = document.getElementById("radek");
  var odeslat = document.getElementById("odeslat");
  var stav = document.getElementById("stav");
  var znovu = document.getElementById("znovu");
  var graf = document.getElementById("graf");
  var bezGrafu = document.getElementById("bez-grafu");
  var seznamSouboru = document.getElementById("soubory");
  var poleVoleb = { panelu: document.getElementById("panelu"), presnost: document.getElementById("presnost") };
  var sablony = { "px1.html": document.getElementById("px1"), "px2.html": document.getElementById("px2") };
  var stavSablon = document.getElementById("sablony");

  // The files of the program's folder, kept from run to run as on a disk.
  var SOUBORY = ["pomoc.txt", "graf.html", "px1.html", "px2.html"];
  var KE_STAZENI = [
    { jmeno: "graf.html", popis: "stranka s grafem (volba 7)", typ: "text/html" },
    { jmeno: "pomoc.txt", popis: "kroky posledniho vypoctu", typ: "text/plain" }
  ];
  var slozka = {};
  var odkazy = {};

  var historie = [];
  var vHistorii = 0;
  var rozepsano = "";

  var beh = null;  // the running program

  // --- the transcript -------------------------------------------------------------

  // Text goes on in the last piece of its kind, as a terminal would show it.
  function pridej(text, druh) {
    if (!text) return;
    var posledni = prepis.lastElementChild;
    if (!posledni || posledni.className !== druh) {
      posledni = document.createElement("span");
      posledni.className = druh;
      prepis.appendChild(posledni);
    }
    posledni.appendChild(document.createTextNode(text));
    prepis.scrollTop = prepis.scrollHeight;
  }

  // --- files ------------------------------------------------------------------------

  function stejne(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  // Takes the folder's files from the program, and offers the ones it wrote.
  function prevezmiSoubory(b) {
    if (!b.modul.FS) return;
    SOUBORY.forEach(function (jmeno) {
      var obsah = null;
      try {
        obsah = b.modul.FS.readFile(jmeno);
      } catch (e) {
        obsah = null;
      }
      if (obsah) slozka[jmeno] = obsah;
      else delete slozka[jmeno];
    });
    ukazSoubory();
  }

  function ukazSoubory() {
    KE_STAZENI.forEach(function (soubor) {
      var obsah = slozka[soubor.jmeno];
      var odkaz = odkazy[soubor.jmeno];
      if (odkaz && stejne(odkaz.obsah, obsah)) return;
      if (odkaz) {
        URL.revokeObjectURL(odkaz.a.href);
        odkaz.li.remove();
        delete odkazy[soubor.jmeno];
      }
      if (!obsah) return;
      var li = document.createElement("li");
      var a = document.createElement("a");
      a.href = URL.createObjectURL(new Blob([obsah], { type: soubor.typ }));
      a.download = soubor.jmeno;
      a.textContent = "Stahnout " + soubor.jmeno;
      li.appendChild(a);
      li.appendChild(document.createTextNode(" \u2013 " + soubor.popis + ", " + obsah.length + " B"));
      seznamSouboru.appendChild(li);
      odkazy[soubor.jmeno] = { a: a, li: li, obsah: obsah };
    });
    var vlastni = ["px1.html", "px2.html"].filter(function (j) { return slozka[j]; });
    stavSablon.textContent = vlastni.length ? "Vlastni: " + vlastni.join(", ") : "Pouzivaji se vestavene sablony.";
  }

  function zapisDoSlozky(jmeno, obsah) {
    if (obsah) slozka[jmeno] = obsah;
    else delete slozka[jmeno];
    if (beh && !beh.skoncil && beh.modul.FS) {
      try {
        if (obsah) beh.modul.FS.writeFile(jmeno, obsah);
        else beh.modul.FS.unlink(jmeno);
      } catch (e) {
        // Not there to remove.
      }
    }
    ukazSoubory();
  }

  Object.keys(sablony).forEach(function (jmeno) {
    sablony[jmeno].addEventListener("change", function () {
      var soubor = sablony[jmeno].files[0];
      if (!soubor) return;
      soubor.arrayBuffer().then(function (data) { zapisDoSlozky(jmeno, new Uint8Array(data)); });
    });
  });
  document.getElementById("bez-sablon").addEventListener("click", function () {
    Object.keys(sablony).forEach(function (jmeno) {
      sablony[jmeno].value = "";
      zapisDoSlozky(jmeno, null);
    });
  });

  // --- the program ------------------------------------------------------------------

  // The command line: the fields, filled in from the page's address at first.
  function argumenty() {
    var vysledek = [];
    Object.keys(poleVoleb).forEach(function (volba) {
      var hodnota = poleVoleb[volba].value.trim();
      if (hodnota) vysledek.push("--" + volba, hodnota);
    });
    return vysledek;
  }

  function vezmi(b, nejvic) {
    if (!b.zbytek.length) b.zbytek = b.fronta.shift();
    var kus = b.zbytek.subarray(0, nejvic);
    b.zbytek = b.zbytek.subarray(kus.length);
    return kus;
  }

  function precti(b, nejvic) {
    prevezmiSoubory(b);
    if (b.zbytek.length || b.fronta.length) return Promise.resolve(vezmi(b, nejvic));
    return new Promise(function (hotovo) {
      b.ceka = function () {
        b.ceka = null;
        hotovo(vezmi(b, nejvic));
      };
    });
  }

  function ukazGraf(b, cesta) {
    var stranka;
    try {
      stranka = b.modul.FS.readFile(cesta, { encoding: "utf8" });
    } catch (e) {
      return;
    }
    graf.srcdoc = stranka;
    graf.hidden = false;
    bezGrafu.hidden = true;
  }

  function skoncil(b, kod) {
    if (b.skoncil) return;
    b.skoncil = true;
    [1, 2].forEach(function (kanal) { pridej(b.dekodery[kanal].decode(), kanal === 1 ? "vystup" : "chyby"); });
    prevezmiSoubory(b);
    if (b !== beh) return;
    radek.disabled = true;
    odeslat.disabled = true;
    stav.textContent = kod === 0 ? "Program skoncil." : "Program skoncil s navratovym kodem " + kod + ".";
    znovu.hidden = false;
    znovu.focus();
  }

  function spust() {
    var b = {
      fronta: [],
      zbytek: new Uint8Array(0),
      ceka: null,
      skoncil: false,
      dekodery: { 1: new TextDecoder(), 2: new TextDecoder() }
    };
    beh = b;
    prepis.textContent = "";
    znovu.hidden = true;
    stav.textContent = "Program bezi.";
    b.modul = {
      arguments: argumenty(),
      print: function (text) { pridej(text + "\n", "chyby"); },
      printErr: function (text) { pridej(text + "\n", "chyby"); },
      preRun: [function () {
        Object.keys(slozka).forEach(function (jmeno) { b.modul.FS.writeFile(jmeno, slozka[jmeno]); });
      }],
      onAbort: function () { skoncil(b, 1); },
      numerikaPrecti: function (nejvic) { return precti(b, nejvic); },
      numerikaZapis: function (kanal, bajty) {
        if (b === beh) pridej(b.dekodery[kanal].decode(bajty, { stream: true }), kanal === 1 ? "vystup" : "chyby");
      },
      numerikaGraf: function (cesta) { if (b === beh) ukazGraf(b, cesta); },
      numerikaKonec: function (kod) { skoncil(b, kod); }
    };
    radek.disabled = false;
    odeslat.disabled = false;
    Numerika(b.modul).catch(function (chyba) {
      pridej(String(chyba) + "\n", "chyby");
      skoncil(b, 1);
    });
  }

  // --- the input line ---------------------------------------------------------------

  formular.addEventListener("submit", function (udalost) {
    udalost.preventDefault();
    if (!beh || beh.skoncil) return;
    var text = radek.value;
    radek.value = "";
    if (text.trim() && historie[historie.length - 1] !== text) historie.push(text);
    vHistorii = historie.length;
    rozepsano = "";
    // As a terminal echoes what is typed, where the program's output stopped.
    pridej(text + "\n", "zadano");
    beh.fronta.push(new TextEncoder().encode(text + "\n"));
    if (beh.ceka) beh.ceka();
  });

  radek.addEventListener("keydown", function (udalost) {
    if (udalost.key !== "ArrowUp" && udalost.key !== "ArrowDown") return;
    if (vHistorii === historie.length) rozepsano = radek.value;
    vHistorii += udalost.key === "ArrowUp" ? -1 : 1;
    vHistorii = Math.max(0, Math.min(historie.length, vHistorii));
    radek.value = vHistorii < historie.length ? historie[vHistorii] : rozepsano;
    udalost.preventDefault();
  });

  znovu.addEventListener("click", function () {
    spust();
    radek.focus();
  });

  // A transcript that showed its end keeps showing it when the layout changes its size.
  var naKonci = true;
  prepis.addEventListener("scroll", function () {
    naKonci = prepis.scrollTop + prepis.clientHeight >= prepis.scrollHeight - 2;
  });
  new ResizeObserver(function () {
    if (naKonci) prepis.scrollTop = prepis.scrollHeight;
  }).observe(prepis);

  var adresa = new URLSearchParams(window.location.search);
  Object.keys(poleVoleb).forEach(function (volba) {
    if (adresa.has(volba)) poleVoleb[volba].value = adresa.get(volba);
  });
  ukazSoubory();
  spust();
  radek.focus();
})();
