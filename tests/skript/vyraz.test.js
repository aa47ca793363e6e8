// The expression compiler: the grammar's values and its faults with their places.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const s = require("./skript.js");
const tabulka = process.env.NUMERIKA_TABULKA_VYRAZU;

const hodnoty = [
  // expression, x, value
  ["sin (x)*(2+x)", 1, Math.sin(1) * 3],
  ["3*x^2+2*x-2", 2, 14],
  ["2*x^3-2*x", -2, -12],
  ["x*7+3", 1, 10],
  ["x^2-(4*x)+3", 3, 0],
  ["x^3-(2*x^2)+3", -1, 0],
  ["-x^2", 3, -9],
  ["2^3^2", 0, 512],
  ["2^-1", 0, 0.5],
  ["2x", 4, 8],
  ["3(x+1)", 1, 6],
  ["2sin(x)", Math.PI / 2, 2],
  ["2x^2", 3, 18],
  ["1,5x", 2, 3],
  ["1.5e3 + 2E-1", 0, 1500.2],
  ["2e", 0, 2 * Math.E],
  ["ln(e) + log(1000)", 0, 4],
  ["sqrt(abs(x))", -16, 4],
  ["  x /  2 - pi ", 2, 1 - Math.PI],
  ["exp(0)+cos(0)+tan(0)+asin(0)+acos(1)+atan(0)+sinh(0)+cosh(0)+tanh(0)", 0, 3],
  ["10 - 2 - 3", 0, 5],
  ["12 / 3 / 2", 0, 2],
  ["-(-x)", 5, 5],
  ["1/x", 0, Infinity],
  ["ln(x)", -1, NaN],
];
for (const [vyraz, x, hodnota] of hodnoty) {
  test(`${vyraz} at ${x}`, () => {
    const v = s.preloz_vyraz(vyraz)(x);
    assert.ok(Object.is(v, hodnota) || Math.abs(v - hodnota) <= 1e-12 * Math.abs(hodnota), `${v}, expected ${hodnota}`);
  });
}

const chyby = [
  // expression, start of the message (the catalogue's sentence, texty/cs/vyraz.json), place
  ["", "prazdny vyraz", 0],
  ["   ", "prazdny vyraz", 0],
  ["f(x) = ", "prazdny vyraz", 7],
  ["y", "neznamy nazev \"y\"; zname nazvy: x pi e sin", 0],
  ["sinx", "neznamy nazev \"sinx\", myslite sin x? Zname nazvy: x pi e sin", 0],
  ["(x+1", "chybi zaviraci zavorka", 4],
  ["x+1)", "prebyva zaviraci zavorka", 3],
  ["2*/x", "dva operatory za sebou \"*/\"", 2],
  ["2+++x", "dva operatory za sebou \"++\"", 3],
  ["x-", "chybi hodnota za operatorem \"-\"", 2],
  ["x 2", "chybi operator pred cislem 2: napiste x*2, nebo mocninu x^2", 2],
  ["1/2x", "1/2x je nejasne: napiste 1/(2x), nebo (1/2)*x", 3],
  ["e^2x", "e^2x je nejasne: napiste e^(2x), nebo e^2*x", 3],
  ["sin x/2", "sin x/2 je nejasne: napiste sin(x)/2, nebo sin(x/2)", 5],
  ["2e -1", "2e -1 je nejasne: exponent cisla se pise bez mezer a s cislici (2e-1), soucin s konstantou e jako 2*e", 1],
  ["1e999", "cislo \"1e999\" je prilis velke", 0],
  ["log(2,x)", "funkce log ma jen jeden argument; logaritmus o zakladu 2 je ln(x)/ln(2)", 5],
  ["log(2,5)", "log(2,5) je nejasne: napiste log(2.5), nebo ln(5)/ln(2) pro logaritmus 5 o zakladu 2", 4],
  ["sin^-1(x)", "sin^-1 je nejasne: napiste arcsin(x) pro inverzni funkci, nebo 1/sin(x)", 3],
  ["x#2", "nepovoleny znak \"#\"", 1],
  ["x\u20ac", "nepovoleny znak \"\u20ac\" (U+20AC)", 1],
  ["x\u200b", "nepovoleny znak U+200B", 1],
  ["x".padEnd(1001, "+"), "vyraz je delsi nez 1000 znaku", 1000],
  ["x" + "\u00b7x".repeat(334), "vyraz je delsi nez 1000 znaku", 1000],
  ["(".repeat(101) + "x" + ")".repeat(101), "vyraz je zanoren hloubeji nez 100 zavorek", 100],
];
for (const [vyraz, zprava, pozice] of chyby) {
  test(`fault: ${JSON.stringify(vyraz.slice(0, 20))}`, () => {
    assert.throws(() => s.preloz_vyraz(vyraz), (e) => {
      assert.ok(e.message.startsWith(zprava), e.message);
      assert.equal(e.pozice, pozice);
      return true;
    });
  });
}

test("a hundred brackets deep is still an expression", () => {
  assert.equal(s.preloz_vyraz("(".repeat(100) + "x" + ")".repeat(100))(7), 7);
});

test("a chain of 499 powers, as long as the program takes", () => {
  assert.equal(s.preloz_vyraz("x" + "^x".repeat(499))(1), 1);
});

// The grammar's names come from the program's data (gramatika.js): each function has its
// code here, each name reads as its function, and no code is left without a name.
test("every function of the grammar has its code in the page", () => {
  const funkce = [...new Set(Object.values(s.VYRAZ_NAZVY))];
  assert.deepEqual(Object.keys(s.VYRAZ_KOD).sort(), [...funkce].sort());
  for (const [nazev, prvni] of Object.entries(s.VYRAZ_NAZVY)) {
    assert.equal(s.zapis_vyrazu(s.rozbor_vyrazu(nazev + "(x)")), prvni + "(x)", nazev);
    assert.equal(typeof s.preloz_vyraz(nazev + "(x)")(0.5), "number", nazev);
  }
  for (const [nazev, k] of Object.entries(s.VYRAZ_KONSTANTY)) assert.equal(s.preloz_vyraz(nazev)(0), k.v, nazev);
});

// Every refusal of the program's tables (tests/tabulka_vyrazu.cpp --odmitnute): the page
// refuses it with the same sentence of the catalogue, at the same character.
test("the page refuses as the program does, in the same words", { skip: !tabulka && "NUMERIKA_TABULKA_VYRAZU is not set" }, () => {
  const vystup = require("node:child_process").execFileSync(tabulka, ["--odmitnute"], { encoding: "utf8", timeout: 60000 });
  const radky = vystup.split("\n").filter((r) => r !== "");
  assert.ok(radky.length > 300, `${radky.length} rows`);
  const rozdily = [];
  for (const radek of radky) {
    const [text, zprava, bajt] = radek.split("\t");
    try {
      s.rozbor_vyrazu(text);
      rozdily.push(`${text}: accepted here`);
    } catch (e) {
      const pozice = Buffer.byteLength(text.slice(0, e.pozice), "utf8");
      if (e.message !== zprava || pozice !== Number(bajt)) rozdily.push(`${text}: program ${zprava} at ${bajt}, page ${e.message} at ${pozice}`);
    }
  }
  assert.deepEqual(rozdily, []);
});

// pow as C has it, where JavaScript's Math.pow gives NaN.
test("1^y is 1 and (-1)^inf is 1, as in the program", () => {
  for (const [vyraz, hodnota] of [["1^(0/0)", 1], ["1^(1/0)", 1], ["1^(-1/0)", 1], ["(-1)^(1/0)", 1],
                                  ["(-1)^(-1/0)", 1], ["(0/0)^0", 1], ["(-8)^(1/3)", NaN], ["0^(-1)", Infinity]]) {
    assert.ok(Object.is(s.preloz_vyraz(vyraz)(0), hodnota), `${vyraz}: ${s.preloz_vyraz(vyraz)(0)}`);
  }
});

// The program's own table of expressions (tests/tabulka_vyrazu.cpp --vypis): every one
// it accepts is read here as the same bracketed program, with the same values up to
// the last bits of Math's functions; every one it refuses is refused here.
test("the page reads every expression as the program does", { skip: !tabulka && "NUMERIKA_TABULKA_VYRAZU is not set" }, () => {
  const vystup = require("node:child_process").execFileSync(tabulka, ["--vypis"], { encoding: "utf8", timeout: 60000 });
  const radky = vystup.split("\n").filter((r) => r !== "");
  assert.ok(radky.length > 1000, `${radky.length} rows`);
  const xs = [-1.25, 0.5, 2];
  const rozdily = [];
  for (const radek of radky) {
    const [text, zapis, ...hodnoty] = radek.split("\t");
    if (zapis === "!") {
      assert.throws(() => s.rozbor_vyrazu(text), undefined, `accepted here, refused by the program: ${text}`);
      continue;
    }
    assert.equal(s.zapis_vyrazu(s.rozbor_vyrazu(text)), zapis, text);
    const f = s.preloz_vyraz(text);
    hodnoty.forEach((bity, k) => {
      const d = new DataView(new ArrayBuffer(8));
      d.setBigUint64(0, BigInt("0x" + bity));
      const c = d.getFloat64(0), j = f(xs[k]);
      // Where the expression itself is ill-conditioned (cos of a huge argument), the last
      // bits of Math's functions are amplified: the tolerance grows with what a change of
      // x in its last bits does to the page's own value.
      const vedle = f(xs[k] * (1 + 4 * Number.EPSILON));
      const citlivost = Number.isFinite(vedle) ? Math.abs(vedle - j) : 0;
      const stejne = Object.is(c, j) || (Number.isNaN(c) && Number.isNaN(j)) ||
                     Math.abs(c - j) <= 1e-9 * Math.max(Math.abs(c), Math.abs(j)) + 100 * citlivost;
      if (!stejne) rozdily.push(`${text} at ${xs[k]}: program ${c}, page ${j}`);
    });
  }
  assert.deepEqual(rozdily, []);
});
