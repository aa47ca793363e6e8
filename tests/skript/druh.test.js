// Recognising the kind of computation from its rows, and what the rows tell of it.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const s = require("./skript.js");

const { integrace, puleni } = require("./radky_programu.js");

const pripady = [
  ["integration of sin", integrace((x) => Math.sin(x) * (2 + x), 0, Math.PI, 100), "integrace"],
  ["integration on huge x", integrace((x) => 7 * x, 1e15, 1.00000000001e15, 100), "integrace"],
  ["two panels with a negative value", ",[1.000000 ,-2.000000\n],[2.000000 ,-1.000000\n]", "integrace"],
  ["search of 12 steps", puleni((x) => x ** 3 - 2 * x ** 2 + 3, -1000, 999), "puleni"],
  ["search of two steps", puleni((x) => 7 * x + 3, -1, 1), "puleni"],
  ["one step", ",[1.000000 ,0.000000\n]", "puleni"],
  ["hand-edited rows", ",[3.000000 ,-1.500000\n],[-2.000000 ,4.000000\n],[12.000000 ,-3.500000\n]", "obecna"],
  ["moves that do not halve", ",[0.000000 ,1.000000\n],[1.000000 ,1.000000\n],[1.900000 ,1.000000\n]", "obecna"],
  ["no finite row", ",[inf ,1.000000\n]", "zadny"],
];
for (const [nazev, text, druh] of pripady) {
  test(nazev, () => assert.equal(s.rozpoznej(s.nacti_radky(text)), druh));
}

test("an integration's ends and panel width", () => {
  const r = s.rozbor_integrace(s.nacti_radky(integrace((x) => x, -2, 2, 100)));
  assert.equal(r.a, -2);
  assert.equal(r.b, 2);
  assert.ok(Math.abs(r.h - 0.04) < 1e-9);
  assert.equal(r.priblizne, false);
});

test("an interval below the resolution is fitted and said to be approximate", () => {
  const r = s.rozbor_integrace(s.nacti_radky(integrace((x) => x, 0, 0.00005, 100)));
  assert.equal(r.priblizne, true);
  assert.ok(Math.abs(r.h - 5e-7) < 5e-8, String(r.h));
});

test("a search's brackets halve from twice the first move", () => {
  const d = s.nacti_radky(puleni((x) => x * x - 4 * x + 3, 2, 5));
  const r = s.rozbor_puleni(d);
  assert.deepEqual([...r.polosirky], [1.5, 0.75]);
  assert.equal(r.nalezen, true);
});

test("sparse samples of a wild function are said to zigzag", () => {
  const d = s.nacti_radky(integrace((x) => Math.sin(x) * (2 + x), 0, 1000, 100));
  assert.equal(s.rozbor_integrace(d).strida.prilis_casto, true);
  const hladka = s.nacti_radky(integrace((x) => Math.sin(x) * (2 + x), 0, Math.PI, 100));
  assert.equal(s.rozbor_integrace(hladka).strida.prilis_casto, false);
});
