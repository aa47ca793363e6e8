// Reading the step rows as text: what the program writes, what a hand may have changed.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const s = require("./skript.js");

const HLAVICKA = "['x' ,'f(x)'\n]";
const pripady = [
  // name, text, expected [x, y] per row (null: NaN), column names
  ["the program's rows", HLAVICKA + ",[0.031416 ,0.063808\n],[-2.500000 ,-0.000000\n]",
   [[0.031416, 0.063808], [-2.5, -0]], ["x", "f(x)"]],
  ["carriage returns of Windows", HLAVICKA.replace("\n", "\r\n") + ",[1.000000 ,2.000000\r\n]",
   [[1, 2]], ["x", "f(x)"]],
  ["inf and nan stay rows, with no value", ",[inf ,1.000000\n],[0.500000 ,-nan\n],[-inf ,inf\n]",
   [[null, 1], [0.5, null], [null, null]], ["osa x", "hodnota"]],
  ["all digits of a large number", ",[1000000000001000.000000 ,123456789012345678.000000\n]",
   [[1000000000001000, 123456789012345678]], ["osa x", "hodnota"]],
  ["more than 15 digits rounded as Number() does", ",[0.12345678901234567 ,1.000000\n]",
   [[0.12345678901234567, 1]], ["osa x", "hodnota"]],
  ["text that is no number", ",[abc ,1.000000\n],[1.0.0 ,2\n],[0x10 ,3\n]",
   [[null, 1], [null, 2], [null, 3]], ["osa x", "hodnota"]],
  ["a row of three values is a row without a value", ",[1 ,2 ,3\n],[4 ,5\n]",
   [[null, null], [4, 5]], ["osa x", "hodnota"]],
  ["an unclosed row is left out", ",[1 ,2\n],[3 ,4", [[1, 2]], ["osa x", "hodnota"]],
  ["a bracket inside a row starts it again", ",[1 ,[2 ,3\n]", [[2, 3]], ["osa x", "hodnota"]],
  ["empty", "", [], ["osa x", "hodnota"]],
];

for (const [nazev, text, ocekavano, nazvy] of pripady) {
  test(nazev, () => {
    const d = s.nacti_radky(text);
    assert.equal(d.n, ocekavano.length);
    assert.deepEqual(d.nazvy, nazvy);
    ocekavano.forEach(([x, y], r) => {
      assert.ok(Object.is(d.x[r], x === null ? NaN : x), `row ${r + 1}: x ${d.x[r]}, expected ${x}`);
      assert.ok(Object.is(d.y[r], y === null ? NaN : y), `row ${r + 1}: y ${d.y[r]}, expected ${y}`);
    });
    const konecne = ocekavano.flatMap(([x, y], r) => (Number.isFinite(x) && Number.isFinite(y) ? [r] : []));
    assert.deepEqual([...d.konecne], konecne);
  });
}

test("the row's texts are kept as written", () => {
  const d = s.nacti_radky(",[ -0.000000 , 12.500000\n]");
  assert.equal(d.xt(0), "-0.000000");
  assert.equal(d.yt(0), "12.500000");
});

test("many short rows: more rows than the text's length first suggests", () => {
  const d = s.nacti_radky(Array.from({ length: 1000 }, (_, i) => `[${i},${i % 7}]`).join(","));
  assert.equal(d.n, 1000);
  assert.deepEqual([...d.x], Array.from({ length: 1000 }, (_, i) => i));
  assert.deepEqual([...d.y], Array.from({ length: 1000 }, (_, i) => i % 7));
  assert.equal(d.xt(999), "999");
});
