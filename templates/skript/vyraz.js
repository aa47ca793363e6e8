// ---- an expression of x, compiled once into a function --------------------------------
// The program's grammar (src/vyraz.hpp), read the same way: what the program accepts is
// read here with the same operations in the same order. Numbers with a decimal point or
// a comma between digits, x, the constants, + - * / ^ (**), brackets, |x|, the functions
// with or without brackets (sin x, sin^2 x), products written side by side (2x(x+1),
// pi x), f(x) = in front, and what is pasted in UTF-8 (−, ·, ×, ÷, π, √, ², Unicode
// spaces). The names and the pasted characters are the program's (gramatika.js). e^y is
// exp(y); powers follow C's pow (1^NaN is 1). A refusal is the program's, in the words
// of the catalogue (text.js). Needs nothing else of the page: the same text serves a
// user's own function.

import { VYRAZ_NAZVY, VYRAZ_KONSTANTY, VYRAZ_NEJDELSI, VYRAZ_NEJHLOUBEJI, VYRAZ_OPERATORY, VYRAZ_MINUS_CISLA, VYRAZ_HORNI, VYRAZ_MEZERY, VYRAZ_NEVIDITELNE, VYRAZ_INVERZNI } from "./gramatika.js";
import { text } from "./text.js";
// The code of each function of its argument a, by its first name (gramatika.js).
var VYRAZ_KOD = {
  sin: "Math.sin(a)", cos: "Math.cos(a)", tan: "Math.tan(a)", cot: "(1/Math.tan(a))",
  asin: "Math.asin(a)", acos: "Math.acos(a)", atan: "Math.atan(a)", acot: "(1.5707963267948966-Math.atan(a))",
  sinh: "Math.sinh(a)", cosh: "Math.cosh(a)", tanh: "Math.tanh(a)", exp: "Math.exp(a)",
  ln: "Math.log(a)", log: "Math.log10(a)", sqrt: "Math.sqrt(a)", cbrt: "Math.cbrt(a)", abs: "Math.abs(a)"
};

// C's pow where JavaScript's differs: 1^y is 1 for every y, (-1)^±inf is 1.
function mocnina_vyrazu(x, n) {
  if (x === 1 || n === 0) return 1;
  if (x === -1 && (n === Infinity || n === -Infinity)) return 1;
  return Math.pow(x, n);
}

// A fault of the expression: the catalogue's sentence id with its values, and the
// character where it is. The readings a message shows are cut from the text: a tab
// there is a space, as the program has it.
function chyba_vyrazu(id, hodnoty, pozice) {
  var e = new Error(text(id, hodnoty).replace(/\t/g, " "));
  e.pozice = pozice;
  return e;
}

// A character a terminal would not show as itself, by its code point.
function je_neviditelny(kod) {
  return VYRAZ_NEVIDITELNE.some(function (r) { return kod >= r[0] && kod <= r[1]; });
}

function kod_znaku(kod) {
  var h = kod.toString(16).toUpperCase();
  return "U+" + ("0000" + h).slice(-Math.max(4, h.length));
}

// What a message shows of a name or a number: its first 20 bytes, what is no printable
// ASCII as ?, and ... where it goes on.
function ukaz_vyrazu(s) {
  var u = "", bajtu = 0;
  for (var i = 0; i < s.length && bajtu < 20; i++) {
    var c = s.charCodeAt(i), n = delka_utf8(s.charAt(i) + (c >= 0xd800 && c < 0xdc00 ? s.charAt(i + 1) : ""));
    if (n === 4) i++;
    for (var k = 0; k < n && bajtu < 20; k++, bajtu++) u += c >= 0x20 && c < 0x7f ? s.charAt(i) : "?";
  }
  return delka_utf8(s) > 20 ? u + "..." : u;
}

function delka_utf8(text) {
  var n = 0;
  for (var i = 0; i < text.length; i++) {
    var c = text.charCodeAt(i);
    n += c < 0x80 ? 1 : c < 0x800 ? 2 : c >= 0xd800 && c < 0xdc00 ? (i++, 4) : 3;
  }
  return n;
}

// The grammar's own characters; those beyond ASCII that read as them are the program's (gramatika.js).
var VYRAZ_ZNAKY = { "+": "+", "-": "-", "*": "*", "/": "/", "^": "^", "(": "(", ")": ")", "|": "|", ",": ",", "=": "=" };

function druh_znaku(c) {
  if (VYRAZ_ZNAKY.hasOwnProperty(c)) return VYRAZ_ZNAKY[c];
  return VYRAZ_OPERATORY.hasOwnProperty(c) ? VYRAZ_OPERATORY[c] : null;
}

function je_mezera_vyrazu(c) {
  return c === " " || c === "\t" || VYRAZ_MEZERY.hasOwnProperty(c);
}

// The minus a number's exponent takes besides - and +, for a character class.
var VYRAZ_MINUS_TRIDA = "\\u" + ("000" + VYRAZ_MINUS_CISLA.charCodeAt(0).toString(16)).slice(-4);

// The length of a sign of a number's exponent at i, or 0.
function znamenko_cisla(text, i) {
  var c = text.charAt(i);
  return c === "+" || c === "-" || c === VYRAZ_MINUS_CISLA ? 1 : 0;
}

// Where the expression starts after "f(x) =" or "y =" in front.
function za_prirazenim(text) {
  var m = /^[ \t]*(?:y|f[ \t]*\([ \t]*x[ \t]*\))[ \t]*=/.exec(text);
  return m ? m[0].length : 0;
}

function tokeny_vyrazu(text) {
  var tokeny = [], i = za_prirazenim(text), m;
  var CISLO = new RegExp("(\\d+(?:\\.\\d*|,\\d+)?|\\.\\d+)(?:[eE][+\\-" + VYRAZ_MINUS_TRIDA + "]?\\d+)?", "y");
  var JMENO = /[A-Za-z][A-Za-z0-9_]*/y;
  // 2e-x, 2e -1, 2e 5: an exponent written apart, or a product with e?
  var E_NEJASNE = new RegExp("[eE](?:[+\\-" + VYRAZ_MINUS_TRIDA + "]|[ \\t]*(?:[+\\-" + VYRAZ_MINUS_TRIDA + "]?\\d))", "y");
  var E_SAMO = /[eE](?![A-Za-z0-9_])/y;
  while (i < text.length) {
    var c = text.charAt(i);
    CISLO.lastIndex = JMENO.lastIndex = i;
    if ((m = CISLO.exec(text))) {
      var konec = i + m[0].length;
      E_SAMO.lastIndex = E_NEJASNE.lastIndex = konec;
      if (!/[eE]/.test(m[0].slice(m[1].length)) && E_SAMO.test(text) && E_NEJASNE.test(text)) {
        // What is shown: the number, the e, its sign or what stands apart, and the
        // digits and letters after it.
        var za = konec + 1, zn = znamenko_cisla(text, za);
        if (!zn) {
          while (za < text.length && (text.charAt(za) === " " || text.charAt(za) === "\t")) za++;
          zn = znamenko_cisla(text, za);
        }
        for (za += zn; za < text.length && /[0-9A-Za-z]/.test(text.charAt(za)); za++);
        throw chyba_vyrazu("vyraz_exponent_cisla", { zapis: text.slice(i, za), cislo: m[1] }, konec);
      }
      var hodnota = Number(m[0].replace(",", ".").replace(VYRAZ_MINUS_CISLA, "-"));
      if (!isFinite(hodnota)) throw chyba_vyrazu("vyraz_velke_cislo", { cislo: ukaz_vyrazu(m[0]) }, i);
      tokeny.push({ druh: "cislo", hodnota: hodnota, carka: m[1].indexOf(",") >= 0, pozice: i, konec: konec });
      i = konec;
    } else if ((m = JMENO.exec(text))) {
      tokeny.push({ druh: "jmeno", text: m[0], pozice: i, konec: i + m[0].length });
      i += m[0].length;
    } else if (c === "*" && text.charAt(i + 1) === "*") {
      tokeny.push({ druh: "^", text: "**", pozice: i, konec: i + 2 });
      i += 2;
    } else if (je_mezera_vyrazu(c)) {
      i++;
    } else if (VYRAZ_HORNI.hasOwnProperty(c)) {
      var j = i, cislice = VYRAZ_HORNI[c];
      for (j = i + 1; j < text.length && VYRAZ_HORNI.hasOwnProperty(text.charAt(j)) && /\d/.test(VYRAZ_HORNI[text.charAt(j)]); j++) {
        cislice += VYRAZ_HORNI[text.charAt(j)];
      }
      if (!/\d/.test(cislice)) throw chyba_vyrazu("vyraz_pred_mocninou", { mocnina: text.slice(i, j) }, j);
      if (!isFinite(Number(cislice))) throw chyba_vyrazu("vyraz_velke_cislo", { cislo: ukaz_vyrazu(cislice) }, i);
      tokeny.push({ druh: "index", hodnota: Number(cislice), text: text.slice(i, j), pozice: i, konec: j });
      i = j;
    } else if (druh_znaku(c) !== null) {
      tokeny.push({ druh: druh_znaku(c), text: c, pozice: i, konec: i + 1 });
      i++;
    } else if (VYRAZ_NAZVY.hasOwnProperty(c) || VYRAZ_KONSTANTY.hasOwnProperty(c)) {   // pi, the root sign
      tokeny.push({ druh: "jmeno", text: c, pozice: i, konec: i + 1 });
      i++;
    } else {
      var kod = text.codePointAt(i), znak = String.fromCodePoint(kod);
      if (je_neviditelny(kod) || (kod >= 0xd800 && kod <= 0xdfff)) throw chyba_vyrazu("vyraz_neviditelny_znak", { kod: kod_znaku(kod) }, i);
      if (kod < 0x80) throw chyba_vyrazu("vyraz_znak", { znak: znak }, i);
      throw chyba_vyrazu("vyraz_znak_kod", { znak: znak, kod: kod_znaku(kod) }, i);
    }
  }
  tokeny.push({ druh: "konec", text: "", pozice: text.length, konec: text.length });
  return tokeny;
}

// The tree's nodes: a number, x, an operation or a function. A sign of a number is
// folded into it, as the program folds it.
function cislo_vyrazu(v) { return { op: "cislo", v: v }; }
function uzel_vyrazu(op, a, b) {
  if (op === "zaporne" && a.op === "cislo") return cislo_vyrazu(-a.v);
  return { op: op, a: a, b: b };
}

// The tree fully bracketed, every number as the bits of its double: the program's zapis.
function zapis_vyrazu(u) {
  switch (u.op) {
    case "cislo": {
      var d = new DataView(new ArrayBuffer(8));
      d.setFloat64(0, u.v);
      return "#" + ("00000000" + d.getUint32(0).toString(16)).slice(-8) + ("00000000" + d.getUint32(4).toString(16)).slice(-8);
    }
    case "x": return "x";
    case "zaporne": return "(-" + zapis_vyrazu(u.a) + ")";
    case "+": case "-": case "*": case "/": case "^": return "(" + zapis_vyrazu(u.a) + u.op + zapis_vyrazu(u.b) + ")";
    default: return u.op + "(" + zapis_vyrazu(u.a) + ")";
  }
}

// The tree as code: every operation in brackets, in doubles, in the grammar's order.
function kod_vyrazu(u) {
  switch (u.op) {
    case "cislo": return "(" + (Object.is(u.v, -0) ? "-0" : String(u.v)) + ")";
    case "x": return "x";
    case "zaporne": return "(-" + kod_vyrazu(u.a) + ")";
    case "+": case "-": case "*": case "/": return "(" + kod_vyrazu(u.a) + u.op + kod_vyrazu(u.b) + ")";
    case "^": return "P(" + kod_vyrazu(u.a) + "," + kod_vyrazu(u.b) + ")";
    default: return "((a)=>" + VYRAZ_KOD[u.op] + ")(" + kod_vyrazu(u.a) + ")";
  }
}

// The expression as a tree, or an Error with the place of the fault (pozice). The
// faults are the program's, found in the same order, with the same sentences.
function rozbor_vyrazu(text) {
  if (delka_utf8(text) > VYRAZ_NEJDELSI) throw chyba_vyrazu("vyraz_dlouhy", {}, VYRAZ_NEJDELSI);
  var t = tokeny_vyrazu(text), i = 0, skupiny = [];   // a group: { druh: "(", "|" or "holy", funkce: its token or -1 }
  if (t.length === 1) throw chyba_vyrazu("vyraz_prazdny", {}, za_prirazenim(text) > 0 ? text.length : 0);
  function dalsi() { return t[i]; }
  function kus(od, po) { return text.slice(od, po); }
  function text_tokenu(k) { return text.slice(k.pozice, k.konec); }
  function konec_predchoziho() { return i > 0 ? t[i - 1].konec : 0; }
  function je_funkce(k) { return k.druh === "jmeno" && VYRAZ_NAZVY.hasOwnProperty(k.text); }
  function je_op(k) { return k.druh === "+" || k.druh === "-" || k.druh === "*" || k.druh === "/" || k.druh === "^"; }
  function otevira_svislice() {
    for (var k = skupiny.length - 1; k >= 0; k--) if (skupiny[k].druh !== "holy") return skupiny[k].druh !== "|";
    return true;
  }
  function zacina_cinitel(k) {
    return k.druh === "cislo" || k.druh === "jmeno" || k.druh === "(" || (k.druh === "|" && otevira_svislice());
  }
  function otevri(druh, funkce, pozice) {
    if (skupiny.length >= VYRAZ_NEJHLOUBEJI) throw chyba_vyrazu("vyraz_hluboky", {}, pozice);
    skupiny.push({ druh: druh, funkce: funkce });
  }
  // The token that closes the bracket at k, or the end.
  function zavreni(k) {
    for (var m = k, hloubka = 0; t[m].druh !== "konec"; m++) {
      if (t[m].druh === "(") hloubka++;
      if (t[m].druh === ")" && --hloubka === 0) return m;
    }
    return t.length - 1;
  }
  // The end of the factor starting at token j, for a message that shows it.
  function konec_cinitele_od(j) {
    var k = j;
    if (je_funkce(t[k])) {
      k++;
      if (t[k].druh === "index") k++;
      if (t[k].druh === "^" && t[k + 1].druh === "cislo") k += 2;
    }
    if (t[k].druh === "(") {
      k = Math.min(zavreni(k) + 1, t.length - 1);
    } else if (t[k].druh === "|") {
      var m = k + 1;
      while (t[m].druh !== "konec" && t[m].druh !== "|") m++;
      k = t[m].druh === "|" ? m + 1 : t.length - 1;
    } else if (t[k].druh !== "konec") {
      k++;
    }
    while (t[k].druh === "index") k++;
    return t[Math.max(k, j + 1) - 1].konec;
  }
  // What may follow a sum: its group's end. Anything else is said here.
  function konec_skupiny(ocekavany) {
    var k = dalsi();
    if (k.druh === ocekavany) return;
    if (k.druh === ")") throw chyba_vyrazu("vyraz_prebyva_zavorka", {}, k.pozice);
    if (k.druh === "konec") throw chyba_vyrazu(ocekavany === "|" ? "vyraz_chybi_svislice" : "vyraz_chybi_zavorka", {}, k.pozice);
    if (k.druh === ",") chyba_carky();
    if (k.druh === "=") throw chyba_vyrazu("vyraz_rovnitko", {}, k.pozice);
    if (k.druh === "index" || k.druh === "^") throw chyba_vyrazu("vyraz_mocnina_po_mocnine", { mocnina: text_tokenu(t[i - 1]) }, k.pozice);
    throw chyba_vyrazu("vyraz_chybi_zavorka", {}, k.pozice);   // a bar that cannot close here
  }
  // A comma that is no decimal comma: in a function's brackets, a second argument.
  function chyba_carky() {
    var k = dalsi(), s = skupiny[skupiny.length - 1];
    if (!s || s.funkce < 0) throw chyba_vyrazu("vyraz_carka", {}, k.pozice);
    var f = t[s.funkce].text;
    if (VYRAZ_NAZVY[f] === "log" && s.druh === "(") {
      var zavorka = s.funkce + 1;
      while (t[zavorka].druh !== "(") zavorka++;
      var zavira = zavreni(zavorka);
      var b_do = t[zavira].druh === ")" ? t[zavira].pozice : t[zavira - 1].konec, b_od = t[i + 1].pozice;
      throw chyba_vyrazu("vyraz_log_o_zakladu", { zaklad: kus(t[zavorka + 1].pozice, konec_predchoziho()),
                                                  cislo: kus(b_od, Math.max(b_od, b_do)) }, k.pozice);
    }
    throw chyba_vyrazu("vyraz_jeden_argument", { funkce: f }, k.pozice);
  }
  function soucet() {
    var a = soucin(-1);
    while (dalsi().druh === "+" || dalsi().druh === "-") {
      var op = t[i++].druh;
      a = uzel_vyrazu(op, a, soucin(-1));
    }
    return a;
  }
  // A product. With funkce (its token) set, the bare argument of that function: it ends
  // before the next function, and refuses what would make its end unclear.
  function soucin(funkce) {
    var zacatek = dalsi().pozice, cinitel = zacatek, delitel = 0, po_deleni = false;
    var k = { exponentem: false, exponent: 0, mocnina: 0 };
    var a = znamenko(k);
    for (;;) {
      var d = dalsi();
      if (d.druh === "*" || d.druh === "/") {
        if (funkce >= 0) nejasny_argument(funkce, zacatek, true);
        i++;
        delitel = cinitel = dalsi().pozice;
        a = uzel_vyrazu(d.druh, a, znamenko(k));
        po_deleni = d.druh === "/";
        continue;
      }
      if (!zacina_cinitel(d)) return a;
      if (funkce >= 0 && je_funkce(d)) return a;
      if (d.druh === "cislo") {
        throw chyba_vyrazu("vyraz_cislo_za_hodnotou", { cislo: text_tokenu(d), hodnota: kus(cinitel, konec_predchoziho()) }, d.pozice);
      }
      if (funkce >= 0 && d.druh !== "jmeno") nejasny_argument(funkce, zacatek, false);
      var konec_dalsiho = konec_cinitele_od(i);
      if (po_deleni) {
        throw chyba_vyrazu("vyraz_nejasne", { zapis: kus(zacatek, konec_dalsiho),
          prvni: kus(zacatek, delitel) + "(" + kus(delitel, konec_dalsiho) + ")",
          druhe: "(" + kus(zacatek, konec_predchoziho()) + ")*" + kus(d.pozice, konec_dalsiho) }, d.pozice);
      }
      if (k.exponentem) {
        throw chyba_vyrazu("vyraz_nejasne", { zapis: kus(k.mocnina, konec_dalsiho),
          prvni: kus(k.mocnina, k.exponent) + "(" + kus(k.exponent, konec_dalsiho) + ")",
          druhe: kus(k.mocnina, konec_predchoziho()) + "*" + kus(d.pozice, konec_dalsiho) }, d.pozice);
      }
      cinitel = d.pozice;
      a = uzel_vyrazu("*", a, mocnina(k));
    }
  }
  // sin x/2, sin x(x+1): which is the argument? Both readings are shown.
  function nejasny_argument(funkce, argument, operator_) {
    var d = dalsi(), zbytek = operator_ ? i + 1 : i;
    var konec = t[zbytek].druh === "konec" ? d.konec : konec_cinitele_od(zbytek);
    var f = kus(t[funkce].pozice, argument).replace(/[ \t]+$/, ""), a = kus(argument, konec_predchoziho());
    var op = operator_ ? text_tokenu(d) : "*", r = kus(t[zbytek].pozice, konec);
    throw chyba_vyrazu("vyraz_nejasne", { zapis: kus(t[funkce].pozice, konec), prvni: f + "(" + a + ")" + op + r,
                                          druhe: f + "(" + a + (operator_ ? op : "") + r + ")" }, d.pozice);
  }
  // One sign, then a power; a second sign is refused.
  function znamenko(k) {
    var d = dalsi();
    if (d.druh !== "+" && d.druh !== "-") return mocnina(k);
    i++;
    var z = dalsi();
    if (z.druh === "+" || z.druh === "-") throw chyba_vyrazu("vyraz_dva_operatory", { dvojice: kus(d.pozice, z.konec) }, z.pozice);
    var a = mocnina(k);
    return d.druh === "-" ? uzel_vyrazu("zaporne", a) : a;
  }
  // A base with its chain of exponents, folded from the right; e^y is exp(y).
  function mocnina(k) {
    var zaklad_od = dalsi().pozice;
    k.exponentem = false;
    var z = zaklad();
    if (dalsi().druh === "index") {
      var index = t[i++], n = cislo_vyrazu(index.hodnota);
      if (dalsi().druh === "^" || dalsi().druh === "index") {
        throw chyba_vyrazu("vyraz_mocnina_po_mocnine", { mocnina: text_tokenu(index) }, dalsi().pozice);
      }
      return z.e ? uzel_vyrazu("exp", n) : uzel_vyrazu("^", z.u, n);
    }
    if (dalsi().druh !== "^") return z.u;
    // Where the last power's base and its exponent start, for a message that shows them.
    var retez = [z], v_zavorce = false, exponent_od = zaklad_od;
    while (dalsi().druh === "^") {
      var op = t[i++], s = dalsi(), zaporny = false;
      zaklad_od = exponent_od;
      exponent_od = s.pozice;
      if (s.druh === "+" || s.druh === "-") {
        i++;
        zaporny = s.druh === "-";
        if (dalsi().druh === "+" || dalsi().druh === "-") {
          throw chyba_vyrazu("vyraz_dva_operatory", { dvojice: kus(s.pozice, dalsi().konec) }, dalsi().pozice);
        }
      } else if (s.druh === "^" || s.druh === "*" || s.druh === "/") {
        throw chyba_vyrazu("vyraz_dva_operatory", { dvojice: kus(op.pozice, s.konec) }, s.pozice);
      }
      v_zavorce = !zaporny && (dalsi().druh === "(" || (dalsi().druh === "|" && otevira_svislice()));
      var ez = zaklad();
      ez.zaporny = zaporny;
      retez.push(ez);
      if (dalsi().druh === "index") {
        throw chyba_vyrazu("vyraz_mocnina_po_mocnine", { mocnina: kus(op.pozice, konec_predchoziho()) }, dalsi().pozice);
      }
    }
    var v = retez[retez.length - 1].u;
    for (var c = retez.length - 1; c >= 1; c--) {
      if (retez[c].zaporny) v = uzel_vyrazu("zaporne", v);
      v = retez[c - 1].e ? uzel_vyrazu("exp", v) : uzel_vyrazu("^", retez[c - 1].u, v);
    }
    k.exponentem = !v_zavorce;
    k.exponent = exponent_od;
    k.mocnina = zaklad_od;
    return v;
  }
  // A number, x, a constant, a function with its argument or a group; e says the
  // base was the constant e, for e^y.
  function zaklad() {
    var d = dalsi();
    if (d.druh === "cislo") { i++; return { u: cislo_vyrazu(d.hodnota) }; }
    if (d.druh === "jmeno") {
      if (d.text === "x") { i++; return { u: { op: "x" } }; }
      if (VYRAZ_KONSTANTY.hasOwnProperty(d.text)) {
        var k = VYRAZ_KONSTANTY[d.text];
        i++;
        return { u: cislo_vyrazu(k.v), e: k.exp === true };
      }
      if (VYRAZ_NAZVY.hasOwnProperty(d.text)) return { u: funkce() };
      var navrh = navrh_nazvu(d.text), nazvy = vsechny_nazvy();
      if (navrh === "") throw chyba_vyrazu("vyraz_neznamy_nazev", { nazev: ukaz_vyrazu(d.text), nazvy: nazvy }, d.pozice);
      throw chyba_vyrazu("vyraz_neznamy_nazev_navrh", { nazev: ukaz_vyrazu(d.text), navrh: navrh, nazvy: nazvy }, d.pozice);
    }
    if (d.druh === "(" || d.druh === "|") {
      i++;
      otevri(d.druh, -1, d.pozice);
      if (d.druh === "(" && dalsi().druh === ")") throw chyba_vyrazu("vyraz_prazdne_zavorky", {}, dalsi().pozice);
      var a = soucet();
      konec_skupiny(d.druh === "(" ? ")" : "|");
      i++;
      skupiny.pop();
      return { u: d.druh === "(" ? a : uzel_vyrazu("abs", a) };
    }
    return chybi_hodnota();
  }
  // Where a value should start, something else stands.
  function chybi_hodnota() {
    var d = dalsi(), p = i > 0 ? t[i - 1] : null, po_operatoru = p !== null && je_op(p);
    if (je_op(d)) {
      if (po_operatoru) throw chyba_vyrazu("vyraz_dva_operatory", { dvojice: kus(p.pozice, d.konec) }, d.pozice);
      throw chyba_vyrazu("vyraz_pred_operatorem", { operator: text_tokenu(d) }, d.pozice);
    }
    if (d.druh === ")") {
      if (p && p.druh === "(") throw chyba_vyrazu("vyraz_prazdne_zavorky", {}, d.pozice);
      if (po_operatoru) throw chyba_vyrazu("vyraz_za_operatorem", { operator: text_tokenu(p) }, d.pozice);
      throw chyba_vyrazu("vyraz_prebyva_zavorka", {}, d.pozice);
    }
    if (d.druh === "konec") {
      if (po_operatoru) throw chyba_vyrazu("vyraz_za_operatorem", { operator: text_tokenu(p) }, d.pozice);
      if (!p) throw chyba_vyrazu("vyraz_prazdny", {}, 0);
      var s = skupiny[skupiny.length - 1];
      throw chyba_vyrazu(s && s.druh === "|" ? "vyraz_chybi_svislice" : "vyraz_chybi_zavorka", {}, d.pozice);
    }
    if (d.druh === "index") throw chyba_vyrazu("vyraz_pred_mocninou", { mocnina: text_tokenu(d) }, d.pozice);
    if (d.druh === ",") chyba_carky();
    if (d.druh === "=") throw chyba_vyrazu("vyraz_rovnitko", {}, d.pozice);
    throw chyba_vyrazu("vyraz_prazdny", {}, d.pozice);
  }
  // A function: its name, a power of it (sin^2, sin²), its argument in brackets, in
  // bars or bare.
  function funkce() {
    var jmeno = i++, nazev = t[jmeno].text, f = VYRAZ_NAZVY[nazev], mocnitel = null, d = dalsi();
    if (d.druh === "^" || d.druh === "index") {
      var index = d.druh === "index", n = index ? i : i + 1;
      var minus_jedna = index ? d.hodnota === -1 : t[n].druh === "-" && t[n + 1].druh === "cislo" && t[n + 1].hodnota === 1;
      if (minus_jedna && VYRAZ_INVERZNI.hasOwnProperty(f)) {
        throw chyba_vyrazu("vyraz_inverzni", { funkce: nazev, inverzni: VYRAZ_INVERZNI[f] }, d.pozice);
      }
      var cele = !minus_jedna && t[n].druh === (index ? "index" : "cislo") && t[n].hodnota >= 1 &&
                 Number.isInteger(t[n].hodnota) && !/[.,eE+]/.test(text_tokenu(t[n]));
      if (!cele) throw chyba_vyrazu("vyraz_mocnina_funkce", { funkce: nazev }, d.pozice);
      mocnitel = t[n].hodnota;
      i = n + 1;
      d = dalsi();
    }
    var a;
    if (d.druh === "(") {
      // log(2,5): a decimal comma, or the base and the number?
      if (f === "log" && t[i + 1].druh === "cislo" && t[i + 1].carka && t[i + 2].druh === ")") {
        var c = text_tokenu(t[i + 1]), carka = c.indexOf(",");
        throw chyba_vyrazu("vyraz_log_s_carkou", { cislo: c, s_teckou: c.replace(",", "."), a: c.slice(0, carka),
                                                   b: c.slice(carka + 1) }, t[i + 1].pozice);
      }
      i++;
      otevri("(", jmeno, d.pozice);
      if (dalsi().druh === ")") throw chyba_vyrazu("vyraz_prazdne_zavorky", {}, dalsi().pozice);
      a = soucet();
      konec_skupiny(")");
      i++;
      skupiny.pop();
    } else if (d.druh === "|") {
      a = zaklad().u;
    } else if (d.druh === "cislo" || d.druh === "jmeno" || d.druh === "+" || d.druh === "-") {
      otevri("holy", jmeno, d.pozice);
      a = soucin(jmeno);
      skupiny.pop();
    } else {
      throw chyba_vyrazu("vyraz_chybi_argument", { funkce: nazev }, d.pozice);
    }
    var v = uzel_vyrazu(f, a);
    return mocnitel === null ? v : uzel_vyrazu("^", v, cislo_vyrazu(mocnitel));
  }
  var strom = soucet();
  konec_skupiny("konec");
  return strom;
}

// The names a value may be, as typed on a keyboard: x and the constants.
function atomy_vyrazu() {
  return ["x"].concat(Object.keys(VYRAZ_KONSTANTY).filter(je_ascii_vyrazu));
}

function je_ascii_vyrazu(s) { return /^[\x00-\x7f]*$/.test(s); }

// Every name as the program lists it in a message.
function vsechny_nazvy() {
  return atomy_vyrazu().concat(Object.keys(VYRAZ_NAZVY).filter(je_ascii_vyrazu)).join(" ");
}

// The name meant: sinx is sin x, Sin is sin, sinus is sin, sqr is sqrt, x2 is x^2; or "".
function navrh_nazvu(n) {
  var mala = n.replace(/[A-Z]/g, function (c) { return c.toLowerCase(); }), atomy = atomy_vyrazu();
  var nazvy = Object.keys(VYRAZ_NAZVY).filter(je_ascii_vyrazu), k;
  for (k = 0; k < atomy.length; k++) if (mala === atomy[k]) return atomy[k];
  for (k = 0; k < atomy.length; k++) {
    var a = atomy[k], zbytek = mala.slice(a.length);
    if (mala.length > a.length && mala.slice(0, a.length) === a && /^[0-9]*$/.test(zbytek)) return a + "^" + zbytek + " nebo " + zbytek + a;
  }
  if (VYRAZ_NAZVY.hasOwnProperty(mala)) return mala;
  // The longest function name in front: sinx, sin2x, lnx.
  var nejdelsi = "";
  nazvy.forEach(function (f) {
    if (mala.length > f.length && mala.slice(0, f.length) === f && f.length > nejdelsi.length) nejdelsi = f;
  });
  if (nejdelsi !== "") {
    var za = mala.slice(nejdelsi.length), atom = za.replace(/^[0-9]*/, "");
    return atom !== "" && atomy.indexOf(atom) >= 0 ? nejdelsi + " " + za : nejdelsi;
  }
  // The nearest by edits: one in a short name, two in a longer one.
  var nejlepsi = mala.length <= 3 ? 2 : 3, nazev = "";
  nazvy.forEach(function (f) {
    var d = vzdalenost_nazvu(mala, f);
    if (d < nejlepsi) { nejlepsi = d; nazev = f; }
  });
  return nazev;
}

function vzdalenost_nazvu(a, b) {
  if (a.length > 40) return 99;
  var radek = [], j;
  for (j = 0; j <= b.length; j++) radek[j] = j;
  for (var k = 1; k <= a.length; k++) {
    var diag = radek[0];
    radek[0] = k;
    for (j = 1; j <= b.length; j++) {
      var nad = radek[j];
      radek[j] = Math.min(radek[j] + 1, radek[j - 1] + 1, diag + (a.charAt(k - 1) === b.charAt(j - 1) ? 0 : 1));
      diag = nad;
    }
  }
  return radek[b.length];
}

// The expression as a function of x, compiled once, or an Error with the place of the
// fault (pozice).
function preloz_vyraz(text) {
  // Made only of the tree's nodes: numbers as read, x, Math's own names, operators.
  return new Function("P", "return function (x) { return " + kod_vyrazu(rozbor_vyrazu(text)) + "; };")(mocnina_vyrazu);
}

export { preloz_vyraz };
