// The step-row corpus the C++ grammar test reads too (tests/kroky/radky.txt): every row
// the program may write is read by the page as the numbers written; a row it never
// writes never becomes more than one row, and the page goes on reading.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const s = require("./skript.js");

const radky = fs.readFileSync(path.join(__dirname, "..", "kroky", "radky.txt"), "utf8").split("\n")
  .filter((r) => r.startsWith("+ ") || r.startsWith("- "));

// What the page makes of a number as the program writes it: the words inf and nan are
// no value.
function hodnota(text) {
  return /^-?(inf|nan)$/.test(text) ? NaN : Number(text);
}

for (const radek of radky) {
  const zapsany = radek.startsWith("+ ");
  const text = radek.slice(2) + "\n]";
  test((zapsany ? "written: " : "never written: ") + radek.slice(2, 60), () => {
    const d = s.nacti_radky(text + ",[1.000000 ,2.000000\n]");
    assert.ok(d.n <= 2, `${d.n} rows`);
    // The row after it is always read.
    assert.equal(d.x[d.n - 1], 1);
    assert.equal(d.y[d.n - 1], 2);
    if (zapsany) {
      const [x, y] = radek.slice(4).split(" ,");
      assert.equal(d.n, 2);
      assert.ok(Object.is(d.x[0], hodnota(x)), `x ${d.x[0]}, written ${x}`);
      assert.ok(Object.is(d.y[0], hodnota(y)), `y ${d.y[0]}, written ${y}`);
    }
  });
}
