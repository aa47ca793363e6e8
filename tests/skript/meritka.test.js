// Scales and ticks, number formats and the CSV: what the page writes as text.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const s = require("./skript.js");

const dilky = (osa) => osa.dilky.map((d) => d.text);
const pripady = [
  // name, lo, hi, ticks wanted, options, tick labels, axis title
  ["round numbers", 0, 10, 5, {}, ["0", "2", "4", "6", "8", "10"], "x"],
  ["tenths", -1, 1, 4, {}, ["-1.0", "-0.5", "0.0", "0.5", "1.0"], "x"],
  ["a shared power of ten", 0, 3e12, 3, {}, ["0", "1", "2", "3"], "x / 10\u00b9\u00b2"],
  ["a shared offset", 1e15, 1e15 + 1000, 2, {}, ["0", "1000"], "x - 1\u00b710\u00b9\u2075"],
  ["whole steps only", 0.5, 3.5, 10, { celociselna: true }, ["1", "2", "3"], "x"],
];
for (const [nazev, lo, hi, pocet, volby, texty, titulek] of pripady) {
  test("scale: " + nazev, () => {
    const osa = s.meritko(lo, hi, pocet, "x", volby);
    assert.deepEqual(dilky(osa), texty);
    assert.equal(osa.nazev, titulek);
    osa.dilky.forEach((d) => assert.ok(d.f >= -1e-12 && d.f <= 1 + 1e-12, `tick ${d.text} at ${d.f}`));
  });
}

test("logarithmic scale over whole decades", () => {
  assert.deepEqual(dilky(s.meritko_logaritmicke(0.01, 50, 10, "|f|")), ["0.01", "0.1", "1", "10", "100"]);
  assert.deepEqual(dilky(s.meritko_logaritmicke(1e-300, 1, 4, "|f|")).slice(0, 2), ["10\u207b\u00b3\u2070\u2070", "10\u207b\u00b2\u2070\u2070"]);
});

test("numbers as the console and the step file write them", () => {
  const konzole = [[0.0314159265, "0.0314159"], [1e12, "1e+12"], [-1e-9, "-1e-09"], [100, "100"], [123456789, "1.23457e+08"]];
  for (const [v, t] of konzole) assert.equal(s.jako_konzole(v), t);
  assert.equal(s.jako_soubor(-0.5), "-0.500000");
  assert.equal(s.jako_soubor(1e300).length, 301 + 1 + s.DESETINNA_MISTA);
  assert.equal(s.jako_soubor(NaN), "nan");
  assert.equal(s.desetinnych_mist(6), "6 desetinnych mist");
  assert.equal(s.desetinnych_mist(3), "3 desetinna mista");
  assert.equal(s.cast_rozliseni(0.5), "0.0000005");
});

test("CSV for a Czech spreadsheet: semicolons, decimal commas, CRLF", () => {
  const d = s.nacti_radky(",[0.500000 ,1.250000\n],[1.000000 ,-nan\n]");
  const model = s.tabulka_integrace(d, s.rozbor_integrace(d));
  assert.equal(s.csv_text(d.n, model),
               "dilek;zacatek dilku;konec dilku;f(zacatek dilku)\r\n1;0,000000;0,500000;1,250000\r\n2;0,500000;1,000000;-nan\r\n");
});
