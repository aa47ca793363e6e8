// The expression compiler: the grammar's values and its faults with their places.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const s = require("./skript.js");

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
  // expression, start of the message, place
  ["", "prazdny vyraz", 0],
  ["   ", "prazdny vyraz", 0],
  ["y", "neznamy nazev 'y'", 0],
  ["sinx", "neznamy nazev 'sinx'", 0],
  ["sin x", "za sin chybi zavorka (", 4],
  ["(x+1", "chybi zavorka )", 4],
  ["x+1)", "prebyva zavorka )", 3],
  ["2*/x", "pred '/' chybi cislo", 2],
  ["2++x", "dva operatory za sebou", 2],
  ["x-", "vyraz konci", 2],
  ["x 2", "za 'x' chybi operator", 2],
  ["(x)(x)", "za ')' chybi operator", 3],
  ["x#2", "neznamy znak '#'", 1],
  ["x".padEnd(1001, "+"), "vyraz je delsi nez 1000 znaku", 1000],
  ["(".repeat(101) + "x" + ")".repeat(101), "vyraz je vnoren hloubeji nez 100", 100],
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
