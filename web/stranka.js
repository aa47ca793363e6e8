// The page around numerika.js: starts the console program in a worker, so that no
// computation holds the page up, shows what it writes as a terminal would, hands it
// the lines the user sends, shows a long computation's progress with a button that
// stops it, and shows the chart of the last computation and the files it wrote.
"use strict";
(function () {
  // The page's own sentences from the message catalogue, whole, with {named} values
  // and Czech plural forms: the build puts them here.
  var TEXTY = {/* TEXTY */};
  // A chart of more steps than this is drawn only when asked: the chart page draws in
  // the page's own thread, and a million steps hold it for seconds.
  var NAHLED_NEJVIC_KROKU = 100000;
  // What the page's address may set: a link followed by a student must not start work
  // of minutes. Typed into the fields, the program's own limits hold.
  var ADRESA_NEJVIC_PANELU = 10000;
  var ADRESA_NEJDELSI_FUNKCE = 100;
  // A computation that has run this long shows its progress bar and the stop button.
  var POCITANI_UKAZAT_PO_MS = 300;

  // The sentence of id: for plural forms (1; 2 to 4; others) the one of hodnoty.n.
  function veta(id, hodnoty) {
    var v = TEXTY[id];
    if (Array.isArray(v)) {
      var n = hodnoty.n;
      v = v[n === 1 ? 0 : n >= 2 && n <= 4 && n % 1 === 0 ? 1 : 2];
    }
    if (typeof v !== "string") throw new Error("no sentence " + id + " in the catalogue");
    return v;
  }
  function hodnotaMista(id, hodnoty, jmeno) {
    if (!hodnoty || !Object.prototype.hasOwnProperty.call(hodnoty, jmeno)) throw new Error(id + " needs {" + jmeno + "}");
    return hodnoty[jmeno];
  }
  // The sentence, its {placeholders} filled.
  function text(id, hodnoty) {
    return veta(id, hodnoty).replace(/\{([a-z0-9_]+)\}/g, function (cele, jmeno) {
      return String(hodnotaMista(id, hodnoty, jmeno));
    });
  }
  // The sentence into an element: a placeholder whose value is an element (a link)
  // becomes that element, every other one its text.
  function vlozText(kam, id, hodnoty) {
    veta(id, hodnoty).split(/\{([a-z0-9_]+)\}/).forEach(function (kus, i) {
      var h = i % 2 ? hodnotaMista(id, hodnoty, kus) : kus;
      if (h instanceof Node) kam.appendChild(h);
      else if (h !== "") kam.appendChild(document.createTextNode(String(h)));
    });
  }

  var prepis = document.getElementById("prepis");
  var formular = document.getElementById("formular");
  var radek = document.getElementById("radek");
  var odeslat = document.getElementById("odeslat");
  var stav = document.getElementById("stav");
  var znovu = document.getElementById("znovu");
  var graf = document.getElementById("graf");
  var bezGrafu = document.getElementById("bez-grafu");
  var velkyGraf = document.getElementById("velky-graf");
  var popisVelkehoGrafu = document.getElementById("popis-velkeho-grafu");
  var ukazatVelkyGraf = document.getElementById("ukazat-graf");
  var seznamSouboru = document.getElementById("soubory");
  var poleVoleb = { panelu: document.getElementById("panelu"), presnost: document.getElementById("presnost") };
  var sablony = { "px1.html": document.getElementById("px1"), "px2.html": document.getElementById("px2") };
  var stavSablon = document.getElementById("sablony");
  var vysledek = document.getElementById("vysledek");
  var vysledekText = document.getElementById("vysledek-text");
  var nadpisVysledku = document.getElementById("nadpis-vysledku");
  var poleFunkce = document.getElementById("funkce");
  var chybaFunkce = document.getElementById("chyba-funkce");
  var pocitani = document.getElementById("pocitani");
  var popisPrubehu = document.getElementById("popis-prubehu");
  var ukazatel = document.getElementById("prubeh");
  var zastavit = document.getElementById("zastavit");
  var zpravaAdresy = document.getElementById("zprava-adresy");

  // The files of the program's folder, kept from run to run as on a disk.
  var SOUBORY = ["pomoc.txt", "graf.html", "px1.html", "px2.html"];
  var KE_STAZENI = [
    { jmeno: "graf.html", popis: "web_popis_grafu", typ: "text/html" },
    { jmeno: "pomoc.txt", popis: "web_popis_kroku", typ: "text/plain" }
  ];
  var slozka = {};
  var odkazy = {};
  // The files to download as the worker made them, so that the page's thread does
  // not copy a step file of megabytes.
  var bloby = {};

  var historie = [];
  var vHistorii = 0;
  var rozepsano = "";

  var beh = null;  // the running program

  // --- the transcript -------------------------------------------------------------

  // What a line on standard error is, by its text: a note on a good result, a warning
  // that a result may be off, or an error (a refused value, a file, the expression).
  var POZNAMKY = [/^koren lezi v intervalu /, /^vysledek plati asi na /, /^graf ulozen do /,
                  /^meze dilku se zaokrouhluji/, /^integral je v mezich zaokrouhleni nula/,
                  /^integral je nula/, /^integral muze byt zatizen zaokrouhlenim/, /^krajni bod x = /,
                  /^funkce ale meni znamenko v intervalu /, /^vypocet (potrva|muze trvat) /,
                  /^x = \S+ je presny koren/, /^vypoctena f meni znamenko /, /^v x = \S+ je f\(x\) = 0 a f kolem/,
                  /^na sirku /, /^puleni zastavil[ay] (sirka|presnost)/, /^zastaveno po /,
                  /^pocatecni bod x = \S+ je presny koren/, /^\d+ rad(ek|ky|ku) kroku /, /^numerika: poznamka/];
  var VAROVANI = [/^integral muze byt daleko od presne hodnoty/, /^vysledku nelze verit/,
                  /^integral neni konecne cislo/, /nebyl nalezen koren/, /^presnosti /,
                  /^puleni zastavilo jen pravidlo /, /^f\(x\) roste nade vsechny meze/,
                  /^hledani nevidelo zmenu znamenka/, /^f ma v obou krajnich bodech stejne znamenko/,
                  /^v intervalu <[^>]*> meni funkce znamenko/, /^v x = \S+ je f\(x\) = 0 jen v aritmetice/,
                  /^sirky \S+ nelze dosahnout/, /^x = \S+ neni overeny koren/, /^iterace /, /^regula falsi uvazla/,
                  /^(tecna|secna) nema prusecik/];
  function druhZpravy(text) {
    if (POZNAMKY.some(function (r) { return r.test(text); })) return "poznamka";
    if (VAROVANI.some(function (r) { return r.test(text); })) return "varovani";
    return "chyba";
  }

  // Where the chart is, as the page shows it: the sentence for beside the program or below it.
  function kdeJeGraf() {
    var d = document.querySelector(".dialog").getBoundingClientRect();
    var g = document.querySelector(".graf").getBoundingClientRect();
    return g.left >= d.right ? "web_graf_vpravo" : "web_graf_pod";
  }

  // One line of standard error, labelled by its kind in words and look. The line as
  // the program wrote it stays in data-text.
  function radekZpravy(zprava) {
    var druh = druhZpravy(zprava);
    var radek = document.createElement("span");
    radek.className = "chyby " + druh;
    radek.setAttribute("data-text", zprava);
    var stitek = document.createElement("strong");
    stitek.className = "stitek";
    stitek.textContent = text("web_stitek_" + druh);
    radek.appendChild(stitek);
    if (/^graf ulozen do /.test(zprava)) {
      // The path is in the page's own memory: say where the user sees the chart.
      var a = document.createElement("a");
      a.href = "#nadpis-grafu";
      a.textContent = text("web_odkaz_na_graf");
      var kde = document.createElement("span");
      kde.className = "kde-graf";
      vlozText(kde, kdeJeGraf(), { odkaz: a });
      radek.appendChild(kde);
      radek.appendChild(document.createTextNode("\n"));
    } else {
      radek.appendChild(document.createTextNode(zprava));
    }
    if (/--panelu /.test(zprava)) {
      radek.appendChild(document.createTextNode(text("web_rada_panelu") + "\n"));
    }
    if (/Ctrl\+C/.test(zprava)) radek.appendChild(document.createTextNode(text("web_rada_zastavit") + "\n"));
    return radek;
  }

  // Text goes on in the last piece of its kind, as a terminal would show it; standard
  // error line by line. A line that ends with a carriage return is rewritten in place
  // at a terminal: the progress of a computation, which the progress bar shows.
  function pridej(text, druh) {
    if (!text) return;
    if (druh === "chyby") {
      var b = beh;
      b.rozpsanaChyba += text;
      var konec;
      while ((konec = b.rozpsanaChyba.search(/[\r\n]/)) >= 0) {
        var radek = b.rozpsanaChyba.slice(0, konec + 1);
        b.rozpsanaChyba = b.rozpsanaChyba.slice(konec + 1);
        if (radek.charAt(konec) === "\r") {
          ukazPrubeh(radek.slice(0, konec).trim());
          continue;
        }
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
    nadpisVysledku.textContent = text(radky.length ? "web_posledni_vysledek" : "web_posledni_zprava");
    radky.forEach(function (r) {
      var p = document.createElement("span");
      p.className = "vystup";
      p.textContent = r + "\n";
      vysledekText.appendChild(p);
    });
    zpravy.forEach(function (z) { vysledekText.appendChild(radekZpravy(z)); });
    vysledek.hidden = false;
    ukazPosledni();
  }

  // The latest result and the input line below it in sight, the result first when
  // both do not fit.
  function ukazPosledni() {
    formular.scrollIntoView({ block: "nearest" });
    if (!vysledek.hidden) vysledek.scrollIntoView({ block: "nearest" });
  }

  // --- files ------------------------------------------------------------------------

  function stejne(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  // Takes the files of the folder that the program changed, and offers the ones it wrote.
  function prevezmiSoubory(zmeny) {
    if (!zmeny) return;
    Object.keys(zmeny.obsahy).forEach(function (jmeno) {
      if (zmeny.obsahy[jmeno]) slozka[jmeno] = zmeny.obsahy[jmeno];
      else delete slozka[jmeno];
      if (zmeny.bloby[jmeno]) bloby[jmeno] = zmeny.bloby[jmeno];
      else delete bloby[jmeno];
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
      a.href = URL.createObjectURL(bloby[soubor.jmeno] || new Blob([obsah], { type: soubor.typ }));
      a.download = soubor.jmeno;
      a.textContent = text("web_stahnout", { soubor: soubor.jmeno });
      li.appendChild(a);
      li.appendChild(document.createTextNode(" " + text(soubor.popis, { bajtu: obsah.length })));
      seznamSouboru.appendChild(li);
      odkazy[soubor.jmeno] = { a: a, li: li, obsah: obsah };
    });
    var vlastni = ["px1.html", "px2.html"].filter(function (j) { return slozka[j]; });
    stavSablon.textContent = vlastni.length ? text("web_vlastni_sablony", { sablony: vlastni.join(", ") })
                                            : text("web_vestavene_sablony");
  }

  function zapisDoSlozky(jmeno, obsah) {
    if (obsah) slozka[jmeno] = obsah;
    else delete slozka[jmeno];
    if (beh && !beh.skoncil) beh.pracovnik.postMessage({ co: "soubor", jmeno: jmeno, obsah: obsah });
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

  // --- the program in a worker ---------------------------------------------------

  // Runs in a worker made of this function's own text and numerika.js's factory, so
  // that the page answers while the program computes. It hands the program the lines
  // the page sends, and the page what the program writes, the files of its folder
  // that changed, and the chart; a stop ends the worker with all it holds.
  function vPracovniku() {
    var SOUBORY = ["pomoc.txt", "graf.html", "px1.html", "px2.html"];
    var KE_STAZENI = { "pomoc.txt": "text/plain", "graf.html": "text/html" };
    var fronta = [], zbytek = new Uint8Array(0), ceka = null, FS = null, videne = {};

    function zapis(jmeno, obsah) {
      // A file of the user's, writable by its owner only (0644).
      FS.writeFile(jmeno, obsah);
      FS.chmod(jmeno, 420);
    }
    // The files of the folder that are new, changed or gone since they were last told:
    // their bytes, and those the page offers for download also as a blob made here.
    function zmeny() {
      var vysledek = null;
      SOUBORY.forEach(function (jmeno) {
        var st = null;
        try { st = FS.stat(jmeno); } catch (e) { st = null; }
        var otisk = st ? [st.ino, st.size, st.mtime.getTime()].join(":") : "";
        if (otisk === (videne[jmeno] || "")) return;
        videne[jmeno] = otisk;
        vysledek = vysledek || { obsahy: {}, bloby: {} };
        vysledek.obsahy[jmeno] = st ? FS.readFile(jmeno) : null;
        if (st && KE_STAZENI[jmeno]) vysledek.bloby[jmeno] = new Blob([vysledek.obsahy[jmeno]], { type: KE_STAZENI[jmeno] });
      });
      return vysledek;
    }
    function posliSoubory(zprava) {
      var soubory = FS ? zmeny() : null;
      zprava.soubory = soubory;
      postMessage(zprava, soubory ? Object.keys(soubory.obsahy).filter(function (j) { return soubory.obsahy[j]; })
        .map(function (j) { return soubory.obsahy[j].buffer; }) : []);
    }
    function vezmi(nejvic) {
      if (!zbytek.length) zbytek = fronta.shift();
      var kus = zbytek.subarray(0, nejvic);
      zbytek = zbytek.subarray(kus.length);
      return kus;
    }
    function precti(nejvic) {
      var pripraveno = zbytek.length || fronta.length;
      posliSoubory({ co: pripraveno ? "soubory" : "ceka" });
      if (pripraveno) return Promise.resolve(vezmi(nejvic));
      return new Promise(function (hotovo) {
        ceka = function () {
          ceka = null;
          hotovo(vezmi(nejvic));
        };
      });
    }
    function spust(argumenty, soubory) {
      var modul = {
        arguments: argumenty,
        print: function (text) { postMessage({ co: "text", text: text + "\n" }); },
        printErr: function (text) { postMessage({ co: "text", text: text + "\n" }); },
        preRun: [function () {
          // The page's memory is the user's alone: folders and files as only their
          // owner may change them, so that the program uses the user's own templates.
          FS = modul.FS;
          ["/", "/home", FS.cwd()].forEach(function (s) {
            try { FS.chmod(s, 493); } catch (e) { /* not there */ }
          });
          Object.keys(soubory).forEach(function (jmeno) { zapis(jmeno, soubory[jmeno]); });
          zmeny();
        }],
        onAbort: function () { posliSoubory({ co: "konec", kod: 1 }); },
        numerikaPrecti: precti,
        numerikaZapis: function (kanal, bajty) { postMessage({ co: "zapis", kanal: kanal, bajty: bajty }, [bajty.buffer]); },
        numerikaGraf: function (cesta) {
          // The page as bytes, handed over without a copy, and its steps: the line
          // ends of the step file beside it.
          try {
            var stranka = FS.readFile(cesta);
            var kroky = FS.readFile(cesta.replace(/[^/]*$/, "pomoc.txt")), kroku = 0;
            for (var i = 0; i < kroky.length; ++i) if (kroky[i] === 10) ++kroku;
            postMessage({ co: "graf", stranka: stranka, kroku: kroku }, [stranka.buffer]);
          } catch (e) {
            // No chart made.
          }
        },
        numerikaKonec: function (kod) { posliSoubory({ co: "konec", kod: kod }); }
      };
      Numerika(modul).catch(function (chyba) { postMessage({ co: "pad", text: String(chyba) }); });
    }
    onmessage = function (udalost) {
      var z = udalost.data;
      if (z.co === "spust") {
        spust(z.argumenty, z.soubory);
      } else if (z.co === "radek") {
        fronta.push(z.bajty);
        if (ceka) ceka();
      } else if (z.co === "soubor" && FS) {
        try {
          if (z.obsah) zapis(z.jmeno, z.obsah);
          else FS.unlink(z.jmeno);
        } catch (e) {
          // Not there to remove.
        }
      }
    };
  }

  // The worker's script: numerika.js's factory, as the page loaded it, and the code
  // above. Made once, from the page's memory, so that a page opened from disk needs no
  // request for it.
  var skriptPracovnika = null;
  function novyPracovnik() {
    if (!skriptPracovnika) {
      var kod = "var _scriptDir;\nvar Numerika = (" + Numerika.toString() + ");\n(" + vPracovniku.toString() + ")();\n";
      skriptPracovnika = URL.createObjectURL(new Blob([kod], { type: "text/javascript" }));
    }
    return new Worker(skriptPracovnika);
  }

  // --- the progress of a computation ------------------------------------------------

  // The program computes from the line it was sent until it asks for the next one:
  // past a moment, the page shows a progress bar (without a share until the program
  // tells one) and the button that stops it.
  function zacniPocitat(b) {
    if (b.pocita) return;
    b.pocita = true;
    b.ukazatPocitani = setTimeout(function () {
      if (b !== beh || !b.pocita) return;
      popisPrubehu.textContent = text("web_pocita");
      ukazatel.removeAttribute("value");
      pocitani.hidden = false;
    }, POCITANI_UKAZAT_PO_MS);
  }

  function dopocital(b) {
    b.pocita = false;
    clearTimeout(b.ukazatPocitani);
    if (b !== beh) return;
    pocitani.hidden = true;
  }

  // A progress line of the program: its text beside the bar, its share in it.
  function ukazPrubeh(text) {
    var b = beh;
    if (!b || !b.pocita) return;
    if (!text) return;
    var podil = /(\d+(?:[.,]\d+)?) ?%/.exec(text);
    popisPrubehu.textContent = text;
    if (podil) ukazatel.value = Math.min(100, parseFloat(podil[1].replace(",", ".")));
    pocitani.hidden = false;
  }

  function zastavVypocet() {
    var b = beh;
    if (!b || b.skoncil) return;
    b.pracovnik.terminate();
    var oddel = document.createElement("span");
    oddel.className = "restart";
    oddel.textContent = text("web_zastaveno_v_prepisu") + "\n";
    prepis.appendChild(oddel);
    prepis.scrollTop = prepis.scrollHeight;
    skoncil(b, null);
  }

  // The chart page tells its height so that the frame needs no scroll of its own; what
  // was computed, the own function too, it has from the run's record the program put in.
  // The height of what the page holds, not of its window: a page as tall as its window
  // would grow with every answer.
  var VYSKA = "<script>(function(){function v(){var b=document.body;if(!b)return;var h=0;" +
    "for(var i=0;i<b.children.length;i++)h=Math.max(h,b.children[i].getBoundingClientRect().bottom+scrollY);" +
    "parent.postMessage({numerikaVyska:h+parseFloat(getComputedStyle(b).marginBottom||0)},'*');}" +
    "addEventListener('load',function(){v();new ResizeObserver(v).observe(document.body);});})();</scr" + "ipt>";

  // A chart of many steps waits for the button; the chart before it goes. The page
  // comes as bytes, made text only when it is shown.
  function nabidniGraf(bajty, kroku) {
    var stranka = function () { return new TextDecoder().decode(bajty); };
    if (kroku <= NAHLED_NEJVIC_KROKU) {
      ukazGraf(stranka());
      return;
    }
    graf.hidden = true;
    graf.removeAttribute("srcdoc");
    bezGrafu.hidden = true;
    popisVelkehoGrafu.textContent = text("web_velky_graf", { n: kroku });
    velkyGraf.hidden = false;
    ukazatVelkyGraf.onclick = function () { ukazGraf(stranka()); };
  }

  function ukazGraf(stranka) {
    velkyGraf.hidden = true;
    ukazatVelkyGraf.onclick = null;
    var hlava = /<head[^>]*>/i.exec(stranka);
    stranka = hlava ? stranka.slice(0, hlava.index + hlava[0].length) + VYSKA + stranka.slice(hlava.index + hlava[0].length)
                    : VYSKA + stranka;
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

  // The run is over: kod is its exit status, or null when the user stopped it.
  function skoncil(b, kod) {
    if (b.skoncil) return;
    b.skoncil = true;
    b.kod = kod;
    dopocital(b);
    b.pracovnik.terminate();
    if (b !== beh) return;
    [1, 2].forEach(function (kanal) { pridej(b.dekodery[kanal].decode(), kanal === 1 ? "vystup" : "chyby"); });
    zbytekChyb(b);
    ukazVysledek(b);
    radek.disabled = true;
    odeslat.disabled = true;
    stav.textContent = kod === null ? text("web_zastaveno")
                     : kod === 0 ? text("web_stav_skoncil") : text("web_stav_skoncil_s_kodem", { kod: kod });
    znovu.hidden = false;
    if (ukazChybuFunkce(b)) {
      stav.textContent = text("web_stav_chyba_funkce");
      poleFunkce.focus();
    } else {
      znovu.focus();
    }
  }

  // What the worker says, for the run it belongs to; a run left behind hears nothing.
  function zpravaPracovnika(b, z) {
    if (b !== beh || b.skoncil) return;
    if (z.co === "zapis") {
      pridej(b.dekodery[z.kanal].decode(z.bajty, { stream: true }), z.kanal === 1 ? "vystup" : "chyby");
    } else if (z.co === "text") {
      pridej(z.text, "chyby");
    } else if (z.co === "soubory") {
      prevezmiSoubory(z.soubory);
    } else if (z.co === "ceka") {
      // The program waits for a line: what it wrote since the last one is the result.
      prevezmiSoubory(z.soubory);
      dopocital(b);
      b.ceka = true;
      ukazVysledek(b);
    } else if (z.co === "graf") {
      nabidniGraf(z.stranka, z.kroku);
    } else if (z.co === "konec") {
      prevezmiSoubory(z.soubory);
      skoncil(b, z.kod);
    } else if (z.co === "pad") {
      pridej(z.text + "\n", "chyby");
      skoncil(b, 1);
    }
  }

  // Starts the program; with ponechat, after the transcript of the run before, saying
  // that the program starts again and with what.
  function spust(ponechat) {
    if (beh && !beh.skoncil) {
      // The old run ends with its worker, whatever it was doing.
      beh.skoncil = true;
      dopocital(beh);
      beh.pracovnik.terminate();
    }
    var b = {
      skoncil: false,
      ceka: false,
      pocita: false,
      dekodery: { 1: new TextDecoder(), 2: new TextDecoder() },
      rozpsanaChyba: "",
      noveRadky: [],
      chyby: [],
      funkce: poleFunkce.value.trim()
    };
    beh = b;
    var args = argumenty();
    if (ponechat) {
      var oddel = document.createElement("span");
      oddel.className = "restart";
      oddel.textContent = (args.length ? text("web_spusten_znovu_s_volbami", { volby: args.join(" ") })
                                       : text("web_spusten_znovu_bez_voleb")) + "\n";
      prepis.appendChild(oddel);
    } else {
      prepis.textContent = "";
    }
    // Nothing of the run before stays in the result box: not a function's error either.
    vysledek.hidden = true;
    vysledekText.textContent = "";
    chybaFunkce.textContent = "";
    poleFunkce.removeAttribute("aria-invalid");
    znovu.hidden = true;
    stav.textContent = text(ponechat ? "web_stav_znovu" : "web_stav_bezi");
    try {
      b.pracovnik = novyPracovnik();
    } catch (chyba) {
      b.pracovnik = { postMessage: function () {}, terminate: function () {} };
      pridej(text("web_bez_pracovnika", { chyba: String(chyba) }) + "\n", "chyby");
      skoncil(b, 1);
      return;
    }
    b.pracovnik.onmessage = function (udalost) { zpravaPracovnika(b, udalost.data); };
    b.pracovnik.onerror = function (udalost) {
      udalost.preventDefault();
      zpravaPracovnika(b, { co: "pad", text: String(udalost.message) });
    };
    var soubory = {};
    Object.keys(slozka).forEach(function (jmeno) { soubory[jmeno] = slozka[jmeno]; });
    b.pracovnik.postMessage({ co: "spust", argumenty: args, soubory: soubory });
    radek.disabled = false;
    odeslat.disabled = false;
  }

  // The options of the page's fields in its address, so that a bookmark keeps them.
  // A "+" stays a plus in the address, as the page reads it back.
  function doAdresy() {
    var casti = [];
    var pridejVolbu = function (jmeno, hodnota) {
      if (hodnota) casti.push(jmeno + "=" + encodeURIComponent(hodnota).replace(/%(2B|5E|2F|2C)/g, decodeURIComponent));
    };
    Object.keys(poleVoleb).forEach(function (volba) { pridejVolbu(volba, poleVoleb[volba].value.trim()); });
    pridejVolbu("funkce", poleFunkce.value.trim());
    var text = casti.join("&");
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
    var zadany = radek.value;
    radek.value = "";
    if (zadany.trim() && historie[historie.length - 1] !== zadany) historie.push(zadany);
    vHistorii = historie.length;
    rozepsano = "";
    beh.noveRadky = [];
    // As a terminal echoes what is typed, where the program's output stopped.
    pridej(zadany + "\n", "zadano");
    beh.pracovnik.postMessage({ co: "radek", bajty: new TextEncoder().encode(zadany + "\n") });
    if (beh.ceka) {
      beh.ceka = false;
      zacniPocitat(beh);
    }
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

  // A window made narrower or wider, or a phone turned, lays the page out anew, and
  // the place it was scrolled to shows something else: the latest result and the input
  // line stay in sight when the input line was in sight before.
  var radekVidet = true;
  new IntersectionObserver(function (zmeny) {
    radekVidet = zmeny[zmeny.length - 1].isIntersecting;
  }).observe(formular);
  var sirkaRozlozeni = window.innerWidth;
  window.addEventListener("resize", function () {
    if (window.innerWidth === sirkaRozlozeni) return;
    sirkaRozlozeni = window.innerWidth;
    // "Beside the program" or "below it" follows the layout.
    var veta = kdeJeGraf();
    document.querySelectorAll(".kde-graf").forEach(function (kde) {
      var odkaz = kde.querySelector("a");
      kde.textContent = "";
      vlozText(kde, veta, { odkaz: odkaz });
    });
    if (radekVidet) ukazPosledni();
  });

  zastavit.addEventListener("click", function () {
    zastavVypocet();
    znovu.focus();
  });

  // The options in the page's address, read as written: a "+" is a plus, as in every
  // function a teacher links to; a space is %20. A value above what an address may
  // set is refused, with a message.
  function hodnotyAdresy(hledani) {
    var hodnoty = {};
    hledani.replace(/^\?/, "").split("&").forEach(function (par) {
      if (!par) return;
      var rovna = par.indexOf("=");
      try {
        hodnoty[decodeURIComponent(rovna < 0 ? par : par.slice(0, rovna))] =
          rovna < 0 ? "" : decodeURIComponent(par.slice(rovna + 1));
      } catch (e) {
        // A broken %-escape: the option is left out.
      }
    });
    return hodnoty;
  }
  var adresa = hodnotyAdresy(window.location.search);
  var odmitnuto = [];
  if ("panelu" in adresa && /^\s*\d+\s*$/.test(adresa.panelu) && Number(adresa.panelu) > ADRESA_NEJVIC_PANELU) {
    odmitnuto.push(text("web_adresa_panelu", { hodnota: adresa.panelu.trim(), nejvic: ADRESA_NEJVIC_PANELU }));
    delete adresa.panelu;
  }
  if ("funkce" in adresa && adresa.funkce.length > ADRESA_NEJDELSI_FUNKCE) {
    odmitnuto.push(text("web_adresa_funkce", { n: adresa.funkce.length, nejvic: ADRESA_NEJDELSI_FUNKCE }));
    delete adresa.funkce;
  }
  Object.keys(poleVoleb).forEach(function (volba) {
    if (volba in adresa) poleVoleb[volba].value = adresa[volba];
  });
  if ("funkce" in adresa) poleFunkce.value = adresa.funkce;
  if (odmitnuto.length) {
    zpravaAdresy.textContent = odmitnuto.join(" ");
    zpravaAdresy.hidden = false;
  }
  ukazSoubory();
  spust(false);
  radek.focus();
})();
