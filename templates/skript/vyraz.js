// ---- an expression of x, compiled once into a function --------------------------------
// Numbers with a decimal point or comma and an exponent, x, + - * /, ^ (right
// associative, -x^2 is -(x^2)), parentheses, the functions below, pi and e, a number
// directly before x, a function or "(" as a product (2x, 3(x+1), 2sin(x)), spaces
// anywhere. Needs nothing else of the page: the same text serves a user's own function.

// Each name's function, and the constants, as the compiled code calls them.
var VYRAZ_FUNKCE = {
  sin: "Math.sin", cos: "Math.cos", tan: "Math.tan", asin: "Math.asin", acos: "Math.acos", atan: "Math.atan",
  sinh: "Math.sinh", cosh: "Math.cosh", tanh: "Math.tanh", exp: "Math.exp",
  ln: "Math.log", log: "Math.log10", sqrt: "Math.sqrt", abs: "Math.abs"
};
var VYRAZ_KONSTANTY = { pi: "Math.PI", e: "Math.E" };
var VYRAZ_NEJDELSI = 1000;   // characters
var VYRAZ_NEJHLOUBEJI = 100; // nested brackets, signs and powers

// One operation as code: every operation in brackets, so that the code computes in
// the order the expression's grammar gives, operation by operation in doubles.
function uzel_vyrazu(op, l, p) {
  switch (op) {
    case "+": case "-": case "*": case "/": return "(" + l + op + p + ")";
    case "^": return "Math.pow(" + l + "," + p + ")";
    case "zaporne": return "(-" + l + ")";
    default: return op + "(" + l + ")";   // a function of the list
  }
}

function konstanta_vyrazu(v) { return "(" + String(v) + ")"; }

// A fault of the expression: what is wrong, and the character where it is.
function chyba_vyrazu(zprava, pozice) {
  var e = new Error(zprava);
  e.pozice = pozice;
  return e;
}

function tokeny_vyrazu(text) {
  var tokeny = [], i = 0, m;
  var CISLO_VYRAZU = /(\d+(?:[.,]\d*)?|[.,]\d+)(?:[eE][+-]?\d+)?/y, JMENO = /[a-z]+/y;
  while (i < text.length) {
    var c = text.charAt(i);
    if (c === " " || c === "\t") { i++; continue; }
    CISLO_VYRAZU.lastIndex = JMENO.lastIndex = i;
    if ((m = CISLO_VYRAZU.exec(text))) {
      tokeny.push({ druh: "cislo", hodnota: Number(m[0].replace(",", ".")), pozice: i, text: m[0] });
    } else if ((m = JMENO.exec(text))) {
      tokeny.push({ druh: "jmeno", text: m[0], pozice: i });
    } else if ("+-*/^()".indexOf(c) >= 0) {
      tokeny.push({ druh: c, text: c, pozice: i });
      i++;
      continue;
    } else {
      throw chyba_vyrazu("neznamy znak '" + c + "'", i);
    }
    i += m[0].length;
  }
  tokeny.push({ druh: "konec", text: "", pozice: text.length });
  return tokeny;
}

// The expression as a function of x, compiled once, or an Error with the place of the
// fault (pozice).
function preloz_vyraz(text) {
  if (text.length > VYRAZ_NEJDELSI) throw chyba_vyrazu("vyraz je delsi nez " + VYRAZ_NEJDELSI + " znaku", VYRAZ_NEJDELSI);
  var t = tokeny_vyrazu(text), i = 0, hloubka = 0;
  if (t.length === 1) throw chyba_vyrazu("prazdny vyraz", 0);
  function dalsi() { return t[i]; }
  function hloub() {   // at the token just taken
    if (++hloubka > VYRAZ_NEJHLOUBEJI) throw chyba_vyrazu("vyraz je vnoren hloubeji nez " + VYRAZ_NEJHLOUBEJI + "krat", t[i - 1].pozice);
  }
  function soucet() {
    var a = soucin();
    while (dalsi().druh === "+" || dalsi().druh === "-") {
      var op = t[i++].druh;
      if (dalsi().druh === "+" || dalsi().druh === "-") throw chyba_vyrazu("dva operatory za sebou", dalsi().pozice);
      a = uzel_vyrazu(op, a, soucin());
    }
    return a;
  }
  function soucin() {
    var a = znamenko();
    for (;;) {
      var d = dalsi();
      if (d.druh === "*" || d.druh === "/") { i++; a = uzel_vyrazu(d.druh, a, znamenko()); }
      else if (t[i - 1].druh === "cislo" && (d.druh === "jmeno" || d.druh === "(")) a = uzel_vyrazu("*", a, mocnina());   // 2x, 3(x+1)
      else return a;
    }
  }
  function znamenko() {
    var d = dalsi();
    if (d.druh !== "-" && d.druh !== "+") return mocnina();
    i++;
    hloub();
    var a = znamenko();
    hloubka--;
    return d.druh === "-" ? uzel_vyrazu("zaporne", a) : a;
  }
  function mocnina() {
    var z = zaklad();
    if (dalsi().druh !== "^") return z;
    i++;
    hloub();
    var e = znamenko();
    hloubka--;
    return uzel_vyrazu("^", z, e);
  }
  function zaklad() {
    var d = t[i++];
    if (d.druh === "cislo") return konstanta_vyrazu(d.hodnota);
    if (d.druh === "(") {
      hloub();
      var a = soucet();
      hloubka--;
      if (dalsi().druh !== ")") throw chyba_vyrazu("chybi zavorka )", dalsi().pozice);
      i++;
      return a;
    }
    if (d.druh === "jmeno") {
      if (d.text === "x") return "x";
      if (VYRAZ_KONSTANTY.hasOwnProperty(d.text)) return VYRAZ_KONSTANTY[d.text];
      if (!VYRAZ_FUNKCE.hasOwnProperty(d.text)) throw chyba_vyrazu("neznamy nazev '" + d.text + "'", d.pozice);
      if (dalsi().druh !== "(") throw chyba_vyrazu("za " + d.text + " chybi zavorka (", dalsi().pozice);
      return uzel_vyrazu(VYRAZ_FUNKCE[d.text], zaklad());
    }
    if (d.druh === ")") throw chyba_vyrazu("prebyva zavorka )", d.pozice);
    if (d.druh === "konec") throw chyba_vyrazu("vyraz konci bez cisla, x nebo zavorky", d.pozice);
    throw chyba_vyrazu("pred '" + d.text + "' chybi cislo, x nebo zavorka", d.pozice);
  }
  var kod = soucet();
  if (dalsi().druh === ")") throw chyba_vyrazu("prebyva zavorka )", dalsi().pozice);
  if (dalsi().druh !== "konec") throw chyba_vyrazu("za '" + t[i - 1].text + "' chybi operator", dalsi().pozice);
  // Made only of the tokens above: numbers as read, x, Math's own names, operators.
  return new Function("x", "return " + kod + ";");
}

export { preloz_vyraz };
