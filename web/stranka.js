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
  var vysledek = document.getElementById("vysledek");
  var vysledekText = document.getElementById("vysledek-text");
  var nadpisVysledku = document.getElementById("nadpis-vysledku");
  var poleFunkce = document.getElementById("funkce");
  var chybaFunkce = document.getElementById("chyba-funkce");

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

  // What a line on standard error is, by its text: a note on a good result, a warning
  // that a result may be off, or an error (a refused value, a file, the expression).
  var POZNAMKY = [/^koren lezi v intervalu /, /^vysledek plati asi na /, /^graf ulozen do /,
                  /^meze dilku se zaokrouhluji/, /^integral je v mezich zaokrouhleni nula/,
                  /^integral muze byt zatizen zaokrouhlenim/, /^krajni bod x = /,
                  /^funkce ale meni znamenko v intervalu /];
  var VAROVANI = [/^integral muze byt daleko od presne hodnoty/, /^vysledku nelze verit/,
                  /^integral neni konecne cislo/, /nebyl nalezen koren/, /^presnosti /];
  var STITKY = { poznamka: "Poznamka", varovani: "Varovani", chyba: "Chyba" };
  function druhZpravy(text) {
    if (POZNAMKY.some(function (r) { return r.test(text); })) return "poznamka";
    if (VAROVANI.some(function (r) { return r.test(text); })) return "varovani";
    return "chyba";
  }

  // Where the chart is, as the page shows it: beside the program or below it.
  function kdeJeGraf() {
    var d = document.querySelector(".dialog").getBoundingClientRect();
    var g = document.querySelector(".graf").getBoundingClientRect();
    return g.left >= d.right ? "vpravo vedle programu" : "pod programem";
  }

  // One line of standard error, labelled by its kind in words and look. The line as
  // the program wrote it stays in data-text.
  function radekZpravy(text) {
    var druh = druhZpravy(text);
    var radek = document.createElement("span");
    radek.className = "chyby " + druh;
    radek.setAttribute("data-text", text);
    var stitek = document.createElement("strong");
    stitek.className = "stitek";
    stitek.textContent = STITKY[druh] + ": ";
    radek.appendChild(stitek);
    if (/^graf ulozen do /.test(text)) {
      // The path is in the page's own memory: say where the user sees the chart.
      radek.appendChild(document.createTextNode("graf je " + kdeJeGraf() + " v casti "));
      var a = document.createElement("a");
      a.href = "#nadpis-grafu";
      a.textContent = "Graf posledniho vypoctu";
      radek.appendChild(a);
      radek.appendChild(document.createTextNode(", soubor graf.html je ke stazeni pod nim.\n"));
    } else {
      radek.appendChild(document.createTextNode(text));
    }
    if (/--panelu /.test(text)) {
      radek.appendChild(document.createTextNode(
        "V teto strance: pole Pocet dilku integrace ve Volbach programu; plati od pristiho vypoctu.\n"));
    }
    return radek;
  }

  // Text goes on in the last piece of its kind, as a terminal would show it; standard
  // error line by line.
  function pridej(text, druh) {
    if (!text) return;
    if (druh === "chyby") {
      var b = beh;
      b.rozpsanaChyba += text;
      var konec;
      while ((konec = b.rozpsanaChyba.indexOf("\n")) >= 0) {
        var radek = b.rozpsanaChyba.slice(0, konec + 1);
        b.rozpsanaChyba = b.rozpsanaChyba.slice(konec + 1);
        prepis.appendChild(radekZpravy(radek));
        b.noveRadky.push(["chyby", radek]);
        b.chyby.push(radek);
      }
    } else {
      var posledni = prepis.lastElementChild;
      if (!posledni || posledni.className !== druh) {
        posledni = document.createElement("span");
        posledni.className = druh;
        prepis.appendChild(posledni);
      }
      posledni.appendChild(document.createTextNode(text));
      if (beh) beh.noveRadky.push([druh, text]);
    }
    prepis.scrollTop = prepis.scrollHeight;
  }

  function zbytekChyb(b) {
    if (b.rozpsanaChyba) pridej("\n", "chyby");
  }

  var ZACATEK_MENU = "***************************\nMENU :";
  var KONEC_MENU = "0-konec programu:\n\n\n";
  var VYZVY = /vloz (dolni mez a|horni b|x1|x2) ?: ?/g;

  // The latest result in sight above the input line, heard once by assistive
  // technology: what the program wrote since the last line sent, without the menu.
  function ukazVysledek(b) {
    var vystup = "", zpravy = [];
    b.noveRadky.forEach(function (kus) {
      if (kus[0] === "vystup") vystup += kus[1];
      else if (kus[0] === "chyby") zpravy.push(kus[1]);
    });
    var menu = vystup.indexOf(ZACATEK_MENU);
    var predMenu = menu >= 0 ? vystup.slice(0, menu) : "";
    var radky = predMenu.replace(VYZVY, "").split("\n").map(function (r) { return r.trim(); })
      .filter(function (r) { return r && !/^\*+$/.test(r); });
    if (!radky.length && !zpravy.length) return;
    b.noveRadky = [];
    vysledekText.textContent = "";
    nadpisVysledku.textContent = radky.length ? "Posledni vysledek" : "Posledni zprava programu";
    radky.forEach(function (r) {
      var p = document.createElement("span");
      p.className = "vystup";
      p.textContent = r + "\n";
      vysledekText.appendChild(p);
    });
    zpravy.forEach(function (z) { vysledekText.appendChild(radekZpravy(z)); });
    vysledek.hidden = false;
    formular.scrollIntoView({ block: "nearest" });
    vysledek.scrollIntoView({ block: "nearest" });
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

  // A file of the user's, writable by its owner only (0644).
  function zapisSoubor(FS, jmeno, obsah) {
    FS.writeFile(jmeno, obsah);
    FS.chmod(jmeno, 420);
  }

  function zapisDoSlozky(jmeno, obsah) {
    if (obsah) slozka[jmeno] = obsah;
    else delete slozka[jmeno];
    if (beh && !beh.skoncil && beh.modul.FS) {
      try {
        if (obsah) zapisSoubor(beh.modul.FS, jmeno, obsah);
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
    var funkce = poleFunkce.value.trim();
    if (funkce) vysledek.push("--funkce", funkce);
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
    if (b === beh && !b.zbytek.length && !b.fronta.length) ukazVysledek(b);
    if (b.zbytek.length || b.fronta.length) return Promise.resolve(vezmi(b, nejvic));
    return new Promise(function (hotovo) {
      b.ceka = function () {
        b.ceka = null;
        hotovo(vezmi(b, nejvic));
      };
    });
  }

  // The chart page gets the user's own expression when it shows choice 8 or 9, and
  // tells its height so that the frame needs no scroll of its own.
  // The height of what the page holds, not of its window: a page as tall as its window
  // would grow with every answer.
  var VYSKA = "<script>(function(){function v(){var b=document.body;if(!b)return;var h=0;" +
    "for(var i=0;i<b.children.length;i++)h=Math.max(h,b.children[i].getBoundingClientRect().bottom+scrollY);" +
    "parent.postMessage({numerikaVyska:h+parseFloat(getComputedStyle(b).marginBottom||0)},'*');}" +
    "addEventListener('load',function(){v();new ResizeObserver(v).observe(document.body);});})();</scr" + "ipt>";
  function escapuj(text) {
    return text.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
  }

  function ukazGraf(b, cesta) {
    var stranka;
    try {
      stranka = b.modul.FS.readFile(cesta, { encoding: "utf8" });
    } catch (e) {
      return;
    }
    var pridat = VYSKA;
    if (b.funkce && (b.volba === "8" || b.volba === "9")) {
      pridat = '<meta name="numerika-funkce" content="' + escapuj(b.funkce) + '">' + pridat;
    }
    var hlava = /<head[^>]*>/i.exec(stranka);
    stranka = hlava ? stranka.slice(0, hlava.index + hlava[0].length) + pridat + stranka.slice(hlava.index + hlava[0].length)
                    : pridat + stranka;
    graf.srcdoc = stranka;
    graf.hidden = false;
    bezGrafu.hidden = true;
  }

  window.addEventListener("message", function (udalost) {
    if (udalost.source !== graf.contentWindow || !udalost.data || !(udalost.data.numerikaVyska > 0)) return;
    var vyska = Math.ceil(udalost.data.numerikaVyska) + 4;
    if (Math.abs(vyska - graf.offsetHeight) > 2) graf.style.height = vyska + "px";
  });

  // An expression the program refused: its message, the expression and the caret
  // under the place, at the field.
  function ukazChybuFunkce(b) {
    chybaFunkce.textContent = "";
    if (!b || !b.funkce || b.kod !== 2 || !b.chyby.length) {
      poleFunkce.removeAttribute("aria-invalid");
      return false;
    }
    var zprava = document.createElement("p");
    zprava.textContent = b.chyby[0].replace(/\n$/, "");
    chybaFunkce.appendChild(zprava);
    if (b.chyby.length >= 3) {
      var misto = document.createElement("pre");
      misto.textContent = b.chyby[1] + b.chyby[2].replace(/\n$/, "");
      chybaFunkce.appendChild(misto);
    }
    poleFunkce.setAttribute("aria-invalid", "true");
    return true;
  }

  function skoncil(b, kod) {
    if (b.skoncil) return;
    b.skoncil = true;
    b.kod = kod;
    [1, 2].forEach(function (kanal) { pridej(b.dekodery[kanal].decode(), kanal === 1 ? "vystup" : "chyby"); });
    zbytekChyb(b);
    prevezmiSoubory(b);
    if (b !== beh) return;
    ukazVysledek(b);
    radek.disabled = true;
    odeslat.disabled = true;
    stav.textContent = kod === 0 ? "Program skoncil." : "Program skoncil s navratovym kodem " + kod + ".";
    znovu.hidden = false;
    if (ukazChybuFunkce(b)) {
      stav.textContent = "Vyraz funkce ma chybu: opravte ho a stisknete Pouzit.";
      poleFunkce.focus();
    } else {
      znovu.focus();
    }
  }

  // Starts the program; with ponechat, after the transcript of the run before, saying
  // that the program starts again and with what.
  function spust(ponechat) {
    if (beh && !beh.skoncil) {
      // The old run waits for a line that never comes; it is left behind.
      beh.skoncil = true;
    }
    var b = {
      fronta: [],
      zbytek: new Uint8Array(0),
      ceka: null,
      skoncil: false,
      dekodery: { 1: new TextDecoder(), 2: new TextDecoder() },
      rozpsanaChyba: "",
      noveRadky: [],
      chyby: [],
      funkce: poleFunkce.value.trim(),
      volba: null
    };
    beh = b;
    var args = argumenty();
    if (ponechat) {
      var oddel = document.createElement("span");
      oddel.className = "restart";
      oddel.textContent = "--- program spusten znovu" + (args.length ? " s volbami " + args.join(" ") : " bez voleb") + " ---\n";
      prepis.appendChild(oddel);
    } else {
      prepis.textContent = "";
    }
    chybaFunkce.textContent = "";
    poleFunkce.removeAttribute("aria-invalid");
    znovu.hidden = true;
    stav.textContent = ponechat ? "Program byl spusten znovu s novymi volbami." : "Program bezi.";
    b.modul = {
      arguments: args,
      print: function (text) { pridej(text + "\n", "chyby"); },
      printErr: function (text) { pridej(text + "\n", "chyby"); },
      preRun: [function () {
        // The page's memory is the user's alone: folders and files as only their owner
        // may change them, so that the program uses the user's own templates.
        var FS = b.modul.FS;
        ["/", "/home", FS.cwd()].forEach(function (s) {
          try { FS.chmod(s, 493); } catch (e) { /* not there */ }
        });
        Object.keys(slozka).forEach(function (jmeno) { zapisSoubor(FS, jmeno, slozka[jmeno]); });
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
      if (b !== beh) return;
      pridej(String(chyba) + "\n", "chyby");
      skoncil(b, 1);
    });
  }

  // The options of the page's fields in its address, so that a bookmark keeps them.
  function doAdresy() {
    var adresa = new URLSearchParams();
    Object.keys(poleVoleb).forEach(function (volba) {
      var hodnota = poleVoleb[volba].value.trim();
      if (hodnota) adresa.set(volba, hodnota);
    });
    if (poleFunkce.value.trim()) adresa.set("funkce", poleFunkce.value.trim());
    var text = adresa.toString();
    try {
      history.replaceState(null, "", window.location.pathname + (text ? "?" + text : ""));
    } catch (e) {
      // A page from disk may not change its address; the fields still hold the options.
    }
  }

  function pouzijVolby() {
    doAdresy();
    spust(true);
    radek.focus();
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
    // A line typed at the menu chooses: the chart needs to know an own function's.
    var posledni = prepis.lastElementChild;
    if (posledni && posledni.className === "vystup" && posledni.textContent.endsWith(KONEC_MENU)) {
      beh.volba = text.trim().split(/\s+/)[0];
    }
    beh.noveRadky = [];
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
    spust(false);
    radek.focus();
  });
  document.getElementById("pouzit-volby").addEventListener("click", pouzijVolby);
  document.getElementById("vlastni").addEventListener("submit", function (udalost) {
    udalost.preventDefault();
    pouzijVolby();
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
  if (adresa.has("funkce")) poleFunkce.value = adresa.get("funkce");
  ukazSoubory();
  spust(false);
  radek.focus();
})();
