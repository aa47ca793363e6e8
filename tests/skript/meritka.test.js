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

test("the note under the charts reads each form of shortened axis the page shows, on its own axis and tick", () => {
  const osa = (lo, hi, pocet, nazev) => s.meritko(lo, hi, pocet, nazev, {});
  const uvod = "Cisla u os jsou zkracena: cislo u znacky udava hodnotu vyrazu v nazvu osy.";
  const pripady = [
    // name, charts as [x axis, y axis], the examples after the lead sentence
    ["none shortened", [[osa(0, 10, 5, "x"), osa(0, 1, 5, "f(x)")]], null],
    ["a power of ten, once for two axes of it", [[osa(1e12, 2e12, 5, "x"), osa(-2e12, 2e12, 5, "f(x)")]],
     "Znacka 1.4 u osy \"x / 10\u00b9\u00b2\" znamena x = 1.4\u00b710\u00b9\u00b2."],
    ["an offset", [[osa(1e15, 1e15 + 1000, 2, "x"), osa(0, 1, 5, "f(x)")]],
     "Znacka 1000 u osy \"x - 1\u00b710\u00b9\u2075\" znamena x = 1\u00b710\u00b9\u2075 + 1000."],
    ["an offset below its ticks", [[osa(1e15 - 1000, 1e15 - 500, 2, "x"), osa(0, 1, 5, "f(x)")]],
     "Znacka -1000 u osy \"x - 1\u00b710\u00b9\u2075\" znamena x = 1\u00b710\u00b9\u2075 - 1000."],
    ["a negative offset", [[osa(-1e15 - 1000, -1e15, 2, "x"), osa(0, 1, 5, "f(x)")]],
     "Znacka -1000 u osy \"x + 1\u00b710\u00b9\u2075\" znamena x = -1000 - 1\u00b710\u00b9\u2075."],
    ["an offset and a power", [[osa(1.00001e15, 1.00001e15 + 3e6, 3, "x"), osa(0, 1, 5, "f(x)")]],
     "Znacka 2 u osy \"(x - 1.00001\u00b710\u00b9\u2075) / 10\u2076\" znamena x = 1.00001\u00b710\u00b9\u2075 + 2\u00b710\u2076."],
    ["two forms on two charts", [[osa(1e15, 1e15 + 1000, 2, "x"), osa(0, 1, 5, "f(x)")], [osa(0, 1, 5, "x"), osa(0, 3e12, 3, "f(x)")]],
     "Znacka 1000 u osy \"x - 1\u00b710\u00b9\u2075\" znamena x = 1\u00b710\u00b9\u2075 + 1000. " +
     "Znacka 2 u osy \"f(x) / 10\u00b9\u00b2\" znamena f(x) = 2\u00b710\u00b9\u00b2."],
  ];
  for (const [nazev, grafy, priklady] of pripady) {
    const poznamka = s.poznamka_os(grafy.map(([x, y]) => ({ osa_x: x, osa_y: y })));
    assert.equal(poznamka, priklady ? uvod + " " + priklady : "", nazev);
  }
});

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
