// ---- 5. the views: each tells and draws one kind, and says what its table holds --------
import { cast_rozliseni, desetinnych_mist, jako_konzole, jako_soubor, kroku, meze, na_nejistotu } from "./cisla.js";
import { pul_rozdilu, rozbor_integrace, rozbor_puleni } from "./druh.js";
import { CISLOVANYCH, HRANICE, NEJUZSI_PANEL, ROZLISENI } from "./konstanty.js";
import { bod, body, cara, graf, html, krivka, legenda, orez, parabolky, popisek, prvek, ram_textu, rozsah, rozsah_funkce } from "./kresleni.js";
import { meritko, meritko_logaritmicke } from "./meritka.js";
import { DESETINNA_MISTA } from "./sdilene.js";

// Each row pairs a panel's end with the integrand at the panel's start: the value is
// drawn where it was computed, one panel to the left.
function pohled_integrace(rodic, d, r, sirka) {
  var n = d.n, h = r.h;
  var uvod;
  if (h === 0) {
    uvod = "Integrace Simpsonovou metodou: vsech " + n + " radku lezi v jednom bode x = " + d.xt(0) +
           ". Meze byly stejne, nebo je interval uzsi, nez soubor kroku rozlisi (" + desetinnych_mist(DESETINNA_MISTA) + ").";
  } else if (r.priblizne) {
    uvod = "Integrace Simpsonovou metodou na intervalu priblizne " + meze(r.a, r.b) + ": " + n +
           " dilku sirky priblizne " + jako_konzole(Math.abs(na_nejistotu(h, r.nejistota))) +
           ". Interval je tak uzky, ze ho soubor kroku, ktery zapisuje x na " + desetinnych_mist(DESETINNA_MISTA) + ", urcuje jen " +
           "priblizne (meze na +-" + jako_soubor(ROZLISENI) + "); presneji meze ani sirku dilku z radku zjistit nelze.";
  } else {
    uvod = "Integrace Simpsonovou metodou na intervalu " + meze(r.a, r.b) + ": " + n + " dilku sirky " +
           jako_konzole(Math.abs(na_nejistotu(h, r.nejistota))) + ".";
  }
  html("p", uvod + " Radek souboru uvadi konec dilku a hodnotu funkce na jeho zacatku; graf kresli " +
            "kazdou hodnotu tam, kde byla spocitana, na zacatku dilku. Hodnota na konci posledniho dilku, f(b), " +
            "v souboru neni, proto krivka konci o jeden dilek driv. Integral sam v souboru neni.", rodic);
  if (r.strida.prilis_casto && h !== 0) {
    html("p", "Pozor: dilky jsou pro tuto funkci prilis siroke. Hodnoty stridave stoupaji a klesaji " +
              "(smer se meni v " + r.strida.zmen + " z " + r.strida.dvojic + " dvojic sousednich rozdilu), coz hladka " +
              "funkce vzorkovana takto huste nedela. Nakreslena krivka proto neni tvar funkce, jen spojuje vzorky, " +
              "a vysledek integrace muze byt hodne nepresny.", rodic, "pozor");
  }

  var indexy = d.konecne, f = r.funkce && r.funkce.f;
  var ry = rozsah(indexy, function (i) { return d.y[i]; });
  var rx = rozsah(indexy, r.zacatek);
  if (f) {   // the whole interval, and room for the curve between the samples
    rx = [Math.min(r.konce.a, r.konce.b), Math.max(r.konce.a, r.konce.b)];
    ry = rozsah_funkce(f, rx[0], rx[1], ry);
  }
  if (ry[0] > 0 && pul_rozdilu(ry[0], ry[1]) >= ry[1] / 8) ry[0] = 0;      // the area down to zero fits
  if (ry[1] < 0 && pul_rozdilu(ry[0], ry[1]) >= -ry[0] / 8) ry[1] = 0;
  var p = graf(rodic, sirka, f ? "Funkce f(x) = " + r.funkce.vzorec + ", jeji hodnoty na zacatku kazdeho dilku (" + n +
                                 " dilku) a Simpsonovy paraboly"
                               : "Hodnota funkce na zacatku kazdeho dilku (" + n + " dilku)",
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
    return ["dilek " + (i + 1), "zacatek dilku x = " + zacatek_text(d, r, i) + ", f = " + d.yt(i),
            "konec dilku x = " + d.xt(i)];
  }, { bez_tecek: true });
  p.data.insertBefore(lomena, p.data.firstChild);
  var body_cary = !f || p.body.redukovano ? cara(p, f ? "vzorky" : "cara") : null;
  if (!f && stinovat) stinovano = plochy(p, body_cary, lomena);
  var polozky = f ? [["funkce", "f(x), nakreslena v kazdem sloupci pixelu"]] : [["cara", "f(x) na zacatku dilku"]];
  if (f) polozky.push(p.body.redukovano ? ["vzorky", "hodnoty v souboru (na zacatku dilku)"] : ["bod", "hodnota v souboru (na zacatku dilku)"]);
  if (f) polozky.push(paraboly ? ["parabola", "parabola dilku: prochazi f na zacatku, ve stredu a na konci dilku; " +
                                               "Simpsonova metoda integruje ji misto f"]
                               : ["", "(paraboly dilku nejsou nakresleny: dilky jsou uzsi nez " + NEJUZSI_PANEL + " pixelu)"]);
  if (stinovano && stinovano.kladna) polozky.push(["plocha-kladna", "plocha nad osou x"]);
  if (stinovano && stinovano.zaporna) polozky.push(["plocha-zaporna", "plocha pod osou x"]);
  if (!stinovat && h !== 0) polozky.push(["", "(nula lezi mimo osu y, plocha neni vybarvena)"]);
  if (body_cary && p.reducovat(indexy.length)) polozky.push(["", "(" + indexy.length + " bodu: cara ukazuje v kazdem sloupci pixelu nejnizsi i nejvyssi hodnotu)"]);
  legenda(p.obrazek, polozky);
  return [p];
}

function zacatek_text(d, r, i) { return i > 0 ? d.xt(i - 1) : jako_soubor(r.a); }

// The area between the curve and y = 0, split where the curve crosses zero; in px.
function plochy(p, body_cary, rodic, uz) {
  var nula = p.y(0), kladna = [], zaporna = [];
  function lichobeznik(x1, y1, x2, y2) {
    return "M" + x1.toFixed(2) + "," + nula.toFixed(2) + "L" + x1.toFixed(2) + "," + y1.toFixed(2) +
           "L" + x2.toFixed(2) + "," + y2.toFixed(2) + "L" + x2.toFixed(2) + "," + nula.toFixed(2) + "Z";
  }
  for (var i = 0; i + 1 < body_cary.length; i++) {
    var x1 = body_cary[i][0], y1 = body_cary[i][1], x2 = body_cary[i + 1][0], y2 = body_cary[i + 1][1];
    var nad1 = y1 <= nula, nad2 = y2 <= nula;
    if (nad1 === nad2) {
      (nad1 ? kladna : zaporna).push(lichobeznik(x1, y1, x2, y2));
    } else {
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
  html("p", "Hledani korene pulenim intervalu: " + kroku(n) + ". V kazdem kroku se vezme stred intervalu x " +
            "a spocita se |f(x)|, absolutni hodnota funkce ve stredu. Stranka predpoklada, ze program konci, " +
            "jakmile |f(x)| <= " + HRANICE + " (hranice zastaveni).", rodic);
  var zaver;
  if (!isFinite(d.x[posledni])) zaver = "Posledni stred neni konecne cislo (" + xk + "): vysledek nelze zakreslit.";
  else if (r.jina_hranice) zaver = "Uz drivejsi krok ma |f(x)| <= " + HRANICE + ", a hledani presto pokracovalo: program " +
                                   "tedy zastavoval pri jine hranici, nez stranka predpoklada. Posledni stred: x = " + xk +
                                   ", |f(x)| = " + fk + "; zda je vysledkem, stranka z radku neurci.";
  else if (r.nalezen) zaver = "Vysledek (posledni stred): x = " + xk + ", |f(x)| = " + fk + ".";
  else if (isNaN(d.y[posledni])) zaver = "Hledani skoncilo bez korene: koren nebyl nalezen. Posledni stred x = " + xk +
               " ma |f(x)| = " + fk + ", coz neni cislo. Proc hledani skoncilo, rika radek programu v konzoli; v souboru " +
               "kroku duvod neni. Radky ukazuji jen stredy, ve kterych program pocital, a |f(x)| v nich.";
  // A stopping level above 0.5 (--presnost) would make this last row a result: only
  // the console knows which.
  else zaver = "Hledani skoncilo bez korene, pokud program zastavoval pri hranici " + HRANICE + ": koren nebyl nalezen. " +
               "Posledni stred x = " + xk + " ma |f(x)| = " + fk + ", coz je nad touto hranici. Proc hledani skoncilo " +
               "(a zda byla zadana jina hranice), rika radek programu v konzoli; v souboru kroku to neni. Radky ukazuji " +
               "jen stredy, ve kterych program pocital, a |f(x)| v nich.";
  html("p", zaver, rodic, "zaver");
  if (r.polosirky) {
    var o_mezich = "Interval [a_k, b_k] kazdeho kroku je dopocten ze stredu: polosirka se v kazdem kroku pul a prvni je " +
                   "dvojnasobek vzdalenosti prvnich dvou stredu. ";
    o_mezich += "Stredy maji v souboru jen " + desetinnych_mist(DESETINNA_MISTA) + ", proto jsou meze presne jen asi na +-" + cast_rozliseni(2.5) +
                (r.velke ? " (u tak velkych cisel jen na 16 platnych cifer, jako v double)" : "") +
                (r.pod_rozlisenim >= 0 ? "; od kroku " + (r.pod_rozlisenim + 1) + " je polosirka mensi nez " + jako_soubor(ROZLISENI) + " " +
                 "a soubor uz interval nerozlisi (meze tam jen opakuji zaokrouhleny stred)." : ".");
    html("p", o_mezich, rodic);
  } else {
    html("p", "Z jedineho kroku nelze urcit interval: stred x je (a + b) / 2 puvodnich mezi, ale ani meze, ani sirka " +
              "intervalu v souboru nejsou.", rodic);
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
  var nazev = r.polosirky ? "1. Interval [a_k, b_k] (svisla usecka) a jeho stred x v kazdem kroku; interval se zuzuje kolem korene."
                          : "1. Stred intervalu x v kazdem kroku.";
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
  var polozky = [["bod", "stred x v kroku"]];
  if (r.polosirky) polozky.push(["interval", "interval [a_k, b_k]"]);
  if (indexy.length > 1) polozky.push(["spojnice", "poradi kroku"]);
  if (konec) {
    polozky.push(["vysledek", (r.nalezen ? "vysledek: " : "") + "posledni stred x = " + xk]);
    polozky.push(["cil", "uroven posledniho stredu"]);
  }
  legenda(p.obrazek, polozky);

  var kladne = indexy.filter(function (i) { return d.y[i] > 0; });
  var nuly = indexy.length - kladne.length;
  var ry = rozsah(kladne, function (i) { return d.y[i]; });
  ry = [Math.min(ry[0], HRANICE), Math.max(ry[1], HRANICE)];
  if (nuly) ry[0] /= 10;
  var q = graf(rodic, sirka, "2. |f(x)| ve stredu intervalu v kazdem kroku, na logaritmicke ose.", rozsah_kroku,
               function (k) { return meritko_logaritmicke(ry[0], ry[1], k, "|f(x)|"); });
  var yh = q.y(HRANICE);
  prvek("line", { "class": "hranice", x1: q.vlevo, x2: q.vpravo, y1: yh, y2: yh }, q.data);
  body(q, indexy, function (i) { return i + 1; }, function (i) { return d.y[i]; }, function (i) { return popis_kroku(d, r, i); },
       { druh: function (i) { return d.y[i] > 0 ? "bod" : "nula"; } });
  cara(q, "spojnice");
  popisek(q, "hranice zastaveni " + HRANICE, "poznamka", [
    { x: q.vpravo - 6, y: yh - 6, kotva: "end" }, { x: q.vpravo - 6, y: yh + 16, kotva: "end" },
    { x: q.vlevo + 6, y: yh - 6 }, { x: q.vlevo + 6, y: yh + 16 },
    { x: (q.vlevo + q.vpravo) / 2, y: yh - 6, kotva: "middle" }, { x: (q.vlevo + q.vpravo) / 2, y: yh + 16, kotva: "middle" }]);
  polozky = [["bod", "|f(x)| v kroku"], ["hranice", "hranice zastaveni |f(x)| = " + HRANICE + " (predpokladana)"]];
  if (nuly) polozky.push(["nula", "|f(x)| = " + jako_soubor(0) + " (nula, nebo mene nez " + cast_rozliseni(0.5) + "): nema misto na logaritmicke ose, " +
                                  "je na jeji spodni hrane"]);
  legenda(q.obrazek, polozky);
  return funkce.concat([p, q]);
}

// The function over the starting interval, with the band where the search stops, each
// step's midpoint on the curve and the bracket of the step chosen with the arrow keys
// or the pointer (the last step's until then).
function graf_funkce_puleni(rodic, d, r, sirka) {
  var f = r.funkce.f, lo = Math.min(r.a0, r.b0), hi = Math.max(r.a0, r.b0), indexy = d.konecne;
  var ry = rozsah_funkce(f, lo, hi, [-HRANICE, HRANICE]);
  var p = graf(rodic, sirka, "Funkce f(x) = " + r.funkce.vzorec + " na pocatecnim intervalu, stred a interval " +
                             "kazdeho kroku (vybira se sipkami nebo ukazatelem)",
               function (k) { return meritko(lo, hi, k, "x", { okraj: true }); },
               function (k) { return meritko(ry[0], ry[1], k, "f(x)", { okraj: true }); });
  var horni = p.y(HRANICE), dolni = p.y(-HRANICE);
  prvek("rect", { "class": "pasmo", x: p.vlevo, y: Math.min(horni, dolni), width: p.vpravo - p.vlevo,
                  height: Math.max(1, Math.abs(dolni - horni)) }, orez(p));
  var nula = p.y(0);
  if (nula >= p.nahore && nula <= p.dole) prvek("line", { "class": "nula", x1: p.vlevo, x2: p.vpravo, y1: nula, y2: nula }, p.data);
  krivka(p, f, "funkce", lo, hi);
  var vyber = orez(p);
  var posledni = indexy.length - 1;
  body(p, indexy, function (i) { return d.x[i]; }, function (i) { return f(d.x[i]); }, function (i) {
    return popis_kroku(d, r, i).concat(["f(x) = " + jako_konzole(f(d.x[i]))]);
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
  legenda(p.obrazek, [["funkce", "f(x)"], ["pasmo", "pasmo |f(x)| <= " + HRANICE + ": tam hledani konci"],
                      ["bod", "stred kroku na krivce"], ["vysledek", "posledni stred"],
                      ["zavorka", "interval [a_k, b_k] vybraneho kroku"]]);
  return p;
}

function popis_kroku(d, r, i) {
  var s = ["krok " + (i + 1), "stred x = " + d.xt(i), "|f(x)| = " + d.yt(i)];
  if (r.polosirky) s.push("interval od " + jako_soubor(d.x[i] - r.polosirky[i]) + " do " + jako_soubor(d.x[i] + r.polosirky[i]));
  return s;
}

// Rows of no known kind: points without a line, numbered where the number fits.
function pohled_obecny(rodic, d, r, sirka) {
  var nazvy = d.nazvy, indexy = d.konecne;
  html("p", "Radky nemaji tvar integrace (rovnomerne rozlozena x) ani puleni intervalu " +
            "(pulici se kroky, nezaporne hodnoty), treba proto, ze byl soubor kroku upraven rucne. " +
            "Body jsou zakresleny bez spojnic; cislo u bodu je poradi radku, tam kde se vejde" +
            (indexy.length > CISLOVANYCH ? " (pri vice nez " + CISLOVANYCH + " bodech jen u prvniho a posledniho)." : "."), rodic);
  var rx = rozsah(indexy, function (i) { return d.x[i]; }), ry = rozsah(indexy, function (i) { return d.y[i]; });
  var p = graf(rodic, sirka, "Body v poradi radku souboru",
               function (k) { return meritko(rx[0], rx[1], k, nazvy[0], { okraj: true }); },
               function (k) { return meritko(ry[0], ry[1], k, nazvy[1], { okraj: true }); });
  body(p, indexy, function (i) { return d.x[i]; }, function (i) { return d.y[i]; }, function (i) {
    return ["krok " + (i + 1), nazvy[0] + " = " + d.xt(i), nazvy[1] + " = " + d.yt(i)];
  });
  var cislovane = indexy.length > CISLOVANYCH ? [0, indexy.length - 1] : indexy.map(function (i, j) { return j; });
  cislovane.forEach(function (j) {
    var x = p.body.px[j], y = p.body.py[j], s = String(indexy[j] + 1), w = ram_textu(s, "cislo-kroku").width;
    var o = p.polomer("bod") + 4;
    popisek(p, s, "cislo-kroku", [{ x: x + o, y: y + 4 }, { x: x - o - w, y: y + 4 }, { x: x - w / 2, y: y - o },
                                  { x: x - w / 2, y: y + o + 9 }]);
  });
  legenda(p.obrazek, [["bod", "radek souboru (cislo u bodu: jeho poradi)"]]);
  return [p];
}

// ---- the tables of each kind: column names and the cells of row i, as text ----------

function tabulka_integrace(d, r) {
  return {
    sloupce: ["dilek", "zacatek dilku", "konec dilku", "f(zacatek dilku)"],
    bunky: function (i) { return [String(i + 1), zacatek_text(d, r, i), d.xt(i), d.yt(i)]; },
    poznamka: "Zacatek prvniho dilku v souboru neni: je dopocten jako konec minus sirka dilku" +
              (r.priblizne ? " (priblizne)" : "") + ". Hodnota f(b) na konci posledniho dilku v souboru neni."
  };
}

function tabulka_puleni(d, r) {
  var ps = r.polosirky;
  function polosirka(k) { return ps[k] >= ROZLISENI ? jako_soubor(ps[k]) : jako_konzole(ps[k]); }
  return {
    sloupce: ["krok", "a_k", "b_k", "x_k", "|f(x_k)|", "polosirka"],
    bunky: function (i) {
      if (!ps || !isFinite(d.x[i])) return [String(i + 1), "", "", d.xt(i), d.yt(i), ""];
      return [String(i + 1), jako_soubor(d.x[i] - ps[i]), jako_soubor(d.x[i] + ps[i]), d.xt(i), d.yt(i), polosirka(i)];
    },
    pod_rozlisenim: function (i) { return ps && r.pod_rozlisenim >= 0 && i >= r.pod_rozlisenim; },
    poznamka: ps ? "a_k a b_k jsou dopocteny ze stredu x_k (polosirka se kazdy krok pul)." +
                   (r.pod_rozlisenim >= 0 ? " Sede radky: polosirka pod rozlisenim souboru (" + jako_soubor(ROZLISENI) + ")." : "")
                 : "Z jedineho kroku nelze meze urcit."
  };
}

function tabulka_obecna(d) {
  return {
    sloupce: ["krok", d.nazvy[0], d.nazvy[1]],
    bunky: function (i) { return [String(i + 1), d.xt(i), d.yt(i)]; }
  };
}

// Which view tells, draws and tabulates which kind; a new kind needs a line here and
// its recognition.
export var POHLEDY = {
  integrace: { rozbor: rozbor_integrace, kresli: pohled_integrace, tabulka: tabulka_integrace },
  puleni: { rozbor: rozbor_puleni, kresli: pohled_puleni, tabulka: tabulka_puleni },
  obecna: { rozbor: function () { return {}; }, kresli: pohled_obecny, tabulka: tabulka_obecna },
  zadny: { rozbor: function () { return {}; }, kresli: null, tabulka: tabulka_obecna }
};
