// ---- an expression of x, compiled once into a function --------------------------------
// The program's grammar (src/vyraz.hpp), read the same way: what the program accepts is
// read here with the same operations in the same order. Numbers with a decimal point or
// a comma between digits, x, the constants, + - * / ^ (**), brackets, |x|, the functions
// with or without brackets (sin x, sin^2 x), products written side by side (2x(x+1),
// pi x), f(x) = in front, and what is pasted in UTF-8 (−, ·, ×, ÷, π, √, ², Unicode
// spaces). The names and the pasted characters are the program's (gramatika.js). e^y is
// exp(y); powers follow C's pow (1^NaN is 1). Needs nothing else of the page: the same
// text serves a user's own function.

import { VYRAZ_NAZVY, VYRAZ_KONSTANTY, VYRAZ_NEJDELSI, VYRAZ_NEJHLOUBEJI, VYRAZ_OPERATORY, VYRAZ_MINUS_CISLA, VYRAZ_HORNI, VYRAZ_MEZERY } from "./gramatika.js";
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

// A fault of the expression: what is wrong, and the character where it is.
function chyba_vyrazu(zprava, pozice) {
  var e = new Error(zprava);
  e.pozice = pozice;
  return e;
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
        throw chyba_vyrazu("exponent cisla se pise bez mezer a s cislici (" + m[1] + "e-1), soucin s konstantou e jako " + m[1] + "*e", konec);
      }
      var hodnota = Number(m[0].replace(",", ".").replace(VYRAZ_MINUS_CISLA, "-"));
      if (!isFinite(hodnota)) throw chyba_vyrazu("cislo \"" + m[0] + "\" je prilis velke", i);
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
      if (!/\d/.test(cislice)) throw chyba_vyrazu("chybi hodnota pred mocninou", j);
      tokeny.push({ druh: "index", hodnota: Number(cislice), text: text.slice(i, j), pozice: i, konec: j });
      i = j;
    } else if (druh_znaku(c) !== null) {
      tokeny.push({ druh: druh_znaku(c), text: c, pozice: i, konec: i + 1 });
      i++;
    } else if (VYRAZ_NAZVY.hasOwnProperty(c) || VYRAZ_KONSTANTY.hasOwnProperty(c)) {   // pi, the root sign
      tokeny.push({ druh: "jmeno", text: c, pozice: i, konec: i + 1 });
      i++;
    } else {
      throw chyba_vyrazu("nepovoleny znak \"" + String.fromCodePoint(text.codePointAt(i)) + "\"", i);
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

// The expression as a tree, or an Error with the place of the fault (pozice).
function rozbor_vyrazu(text) {
  if (delka_utf8(text) > VYRAZ_NEJDELSI) throw chyba_vyrazu("vyraz je delsi nez " + VYRAZ_NEJDELSI + " znaku", VYRAZ_NEJDELSI);
  var t = tokeny_vyrazu(text), i = 0, skupiny = [];
  if (t.length === 1) throw chyba_vyrazu("prazdny vyraz", 0);
  function dalsi() { return t[i]; }
  function kus(od, po) { return text.slice(od, po); }
  function je_funkce(k) { return k.druh === "jmeno" && VYRAZ_NAZVY.hasOwnProperty(k.text); }
  function otevira_svislice() {
    for (var k = skupiny.length - 1; k >= 0; k--) if (skupiny[k] !== "holy") return skupiny[k] !== "|";
    return true;
  }
  function zacina_cinitel(k) {
    return k.druh === "cislo" || k.druh === "jmeno" || k.druh === "(" || (k.druh === "|" && otevira_svislice());
  }
  function otevri(druh, pozice) {
    if (skupiny.length >= VYRAZ_NEJHLOUBEJI) throw chyba_vyrazu("vyraz je zanoren hloubeji nez " + VYRAZ_NEJHLOUBEJI + " zavorek", pozice);
    skupiny.push(druh);
  }
  function konec_skupiny(ocekavany) {
    var k = dalsi();
    if (k.druh === ocekavany) return;
    if (k.druh === ")") throw chyba_vyrazu("prebyva zaviraci zavorka", k.pozice);
    if (k.druh === ",") throw chyba_vyrazu("carka smi stat jen mezi cislicemi; funkce maji jen jeden argument", k.pozice);
    if (k.druh === "=") throw chyba_vyrazu("rovnitko smi stat jen na zacatku, za f(x) = nebo y =", k.pozice);
    throw chyba_vyrazu(ocekavany === "|" ? "chybi zaviraci svislice" : "chybi zaviraci zavorka", k.pozice);
  }
  function soucet() {
    var a = soucin(false);
    while (dalsi().druh === "+" || dalsi().druh === "-") {
      var op = t[i++].druh;
      a = uzel_vyrazu(op, a, soucin(false));
    }
    return a;
  }
  // A product; holy: the bare argument of a function, which ends before the next one.
  function soucin(holy) {
    var k = { exponentem: false };
    var a = znamenko(k), po_deleni = false;
    for (;;) {
      var d = dalsi();
      if (d.druh === "*" || d.druh === "/") {
        if (holy) throw chyba_vyrazu("nejasny argument funkce bez zavorek: napiste ho do zavorek", d.pozice);
        i++;
        a = uzel_vyrazu(d.druh, a, znamenko(k));
        po_deleni = d.druh === "/";
        continue;
      }
      if (!zacina_cinitel(d)) return a;
      if (holy && je_funkce(d)) return a;
      if (d.druh === "cislo") throw chyba_vyrazu("chybi operator pred cislem", d.pozice);
      if (holy && d.druh !== "jmeno") throw chyba_vyrazu("nejasny argument funkce bez zavorek: napiste ho do zavorek", d.pozice);
      if (po_deleni) throw chyba_vyrazu("soucin za delitelem je nejasny: napiste zavorky", d.pozice);
      if (k.exponentem) throw chyba_vyrazu("soucin za exponentem je nejasny: napiste zavorky", d.pozice);
      a = uzel_vyrazu("*", a, mocnina(k));
    }
  }
  function znamenko(k) {
    var d = dalsi();
    if (d.druh !== "+" && d.druh !== "-") return mocnina(k);
    i++;
    if (dalsi().druh === "+" || dalsi().druh === "-") throw chyba_vyrazu("dva operatory za sebou", dalsi().pozice);
    var a = mocnina(k);
    return d.druh === "-" ? uzel_vyrazu("zaporne", a) : a;
  }
  // A base with its chain of exponents, folded from the right; e^y is exp(y).
  function mocnina(k) {
    k.exponentem = false;
    var z = zaklad();
    if (dalsi().druh === "index") {
      var n = cislo_vyrazu(t[i++].hodnota);
      if (dalsi().druh === "^" || dalsi().druh === "index") throw chyba_vyrazu("za mocninou nesmi hned stat dalsi mocnina", dalsi().pozice);
      return z.e ? uzel_vyrazu("exp", n) : uzel_vyrazu("^", z.u, n);
    }
    if (dalsi().druh !== "^") return z.u;
    var retez = [z], v_zavorce = false;
    while (dalsi().druh === "^") {
      i++;
      var s = dalsi(), zaporny = false;
      if (s.druh === "+" || s.druh === "-") {
        i++;
        zaporny = s.druh === "-";
        if (dalsi().druh === "+" || dalsi().druh === "-") throw chyba_vyrazu("dva operatory za sebou", dalsi().pozice);
      } else if (s.druh === "^" || s.druh === "*" || s.druh === "/") {
        throw chyba_vyrazu("dva operatory za sebou", s.pozice);
      }
      v_zavorce = !zaporny && (dalsi().druh === "(" || (dalsi().druh === "|" && otevira_svislice()));
      var ez = zaklad();
      ez.zaporny = zaporny;
      retez.push(ez);
      if (dalsi().druh === "index") throw chyba_vyrazu("za mocninou nesmi hned stat dalsi mocnina", dalsi().pozice);
    }
    var v = retez[retez.length - 1].u;
    for (var c = retez.length - 1; c >= 1; c--) {
      if (retez[c].zaporny) v = uzel_vyrazu("zaporne", v);
      v = retez[c - 1].e ? uzel_vyrazu("exp", v) : uzel_vyrazu("^", retez[c - 1].u, v);
    }
    k.exponentem = !v_zavorce;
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
      throw chyba_vyrazu("neznamy nazev \"" + d.text + "\"", d.pozice);
    }
    if (d.druh === "(" || d.druh === "|") {
      i++;
      otevri(d.druh, d.pozice);
      if (d.druh === "(" && dalsi().druh === ")") throw chyba_vyrazu("prazdne zavorky", dalsi().pozice);
      var a = soucet();
      konec_skupiny(d.druh === "(" ? ")" : "|");
      i++;
      skupiny.pop();
      return { u: d.druh === "(" ? a : uzel_vyrazu("abs", a) };
    }
    if (d.druh === "konec") throw chyba_vyrazu("vyraz konci bez hodnoty", d.pozice);
    if (d.druh === ",") throw chyba_vyrazu("carka smi stat jen mezi cislicemi; funkce maji jen jeden argument", d.pozice);
    throw chyba_vyrazu("pred \"" + d.text + "\" chybi hodnota", d.pozice);
  }
  // A function: its name, a power of it (sin^2, sin²), its argument in brackets, in
  // bars or bare.
  function funkce() {
    var jmeno = t[i++], f = VYRAZ_NAZVY[jmeno.text], mocnitel = null, d = dalsi();
    if (d.druh === "^" || d.druh === "index") {
      var index = d.druh === "index", n = index ? i : i + 1;
      var cele = t[n].druh === (index ? "index" : "cislo") && t[n].hodnota >= 1 && Number.isInteger(t[n].hodnota) &&
                 !/[.,eE+]/.test(text.slice(t[n].pozice, t[n].konec));
      if (!cele) throw chyba_vyrazu("mocnina funkce se pise s kladnym celym exponentem, " + jmeno.text + "^2(x)", d.pozice);
      mocnitel = t[n].hodnota;
      i = n + 1;
      d = dalsi();
    }
    var a;
    if (d.druh === "(") {
      if (f === "log" && t[i + 1].druh === "cislo" && t[i + 1].carka && t[i + 2].druh === ")") {
        throw chyba_vyrazu("log s desetinnou carkou je nejasny: napiste desetinnou tecku", t[i + 1].pozice);
      }
      a = zaklad().u;
    } else if (d.druh === "|") {
      a = zaklad().u;
    } else if (d.druh === "cislo" || d.druh === "jmeno" || d.druh === "+" || d.druh === "-") {
      otevri("holy", d.pozice);
      a = soucin(true);
      skupiny.pop();
    } else {
      throw chyba_vyrazu("za funkci \"" + jmeno.text + "\" chybi argument", d.pozice);
    }
    var v = uzel_vyrazu(f, a);
    return mocnitel === null ? v : uzel_vyrazu("^", v, cislo_vyrazu(mocnitel));
  }
  var strom = soucet();
  konec_skupiny("konec");
  return strom;
}

// The expression as a function of x, compiled once, or an Error with the place of the
// fault (pozice).
function preloz_vyraz(text) {
  // Made only of the tree's nodes: numbers as read, x, Math's own names, operators.
  return new Function("P", "return function (x) { return " + kod_vyrazu(rozbor_vyrazu(text)) + "; };")(mocnina_vyrazu);
}

export { preloz_vyraz };
