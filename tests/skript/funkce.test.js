// Recognising the catalogue function from the rows, and the methods again on it.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const s = require("./skript.js");
const { integrace, puleni } = require("./radky_programu.js");

const f = (volba) => s.preloz_vyraz(s.KATALOG.find((k) => k.volba === volba).vzorec);
function rozpoznano(text) {
  const d = s.nacti_radky(text), druh = s.rozpoznej(d);
  const r = druh === "integrace" ? s.rozbor_integrace(d) : druh === "puleni" ? s.rozbor_puleni(d) : {};
  const k = s.rozpoznej_funkci(d, druh, r);
  return k ? k.volba : null;
}

const pripady = [
  // name, rows, choice recognised (null: not known)
  ["choice 1", () => integrace(f(1), 0, Math.PI, 100), 1],
  ["choice 1 on 100 periods", () => integrace(f(1), 0, 200 * Math.PI, 100), 1],
  ["choice 1 far out", () => integrace(f(1), 1000, 1010, 100), 1],
  ["choice 2", () => integrace(f(2), 0, 2, 100), 2],
  ["choice 3", () => integrace(f(3), -2, 2, 100), 3],
  ["choice 3 on large x", () => integrace(f(3), 1e6, 2e6, 1000), 3],
  ["choice 4", () => puleni(f(4), -1, 1), 4],
  ["choice 5", () => puleni(f(5), 2, 5), 5],
  ["choice 6", () => puleni(f(6), -1000, 999), 6],
  ["an own integrand", () => integrace((x) => x * x, 0, 2, 100), null],
  ["an own search", () => puleni((x) => x - 0.3, -1, 1), null],
  ["one row changed by hand", () => integrace(f(2), 0, 2, 100).replace(",[1.000000 ,2.841200", ",[1.000000 ,2.841300"), null],
  ["a row every search function fits: which one is not known", () => ",[0.000000 ,3.000000\n]", null],
  ["hand-made rows", () => ",[3.000000 ,-1.500000\n],[-2.000000 ,4.000000\n],[12.000000 ,-3.500000\n]", null],
];
for (const [nazev, radky, volba] of pripady) test("recognised: " + nazev, () => assert.equal(rozpoznano(radky()), volba));

// The exact integrals from the antiderivatives.
const primitivni = {
  1: (x) => Math.sin(x) - (2 + x) * Math.cos(x),
  2: (x) => x ** 3 + x ** 2 - 2 * x,
  3: (x) => x ** 4 / 2 - x ** 2,
};
const intervaly = [[1, 0, Math.PI], [1, 0, 200 * Math.PI], [1, -3, 17.5], [2, 0, 2], [2, -5, 1e3], [3, -2, 2], [3, 0.5, 7]];
for (const [volba, a, b] of intervaly) {
  test(`exact integral of ${volba} on ${a}..${b}`, () => {
    const presne = primitivni[volba](b) - primitivni[volba](a);
    const v = s.integral_presne(f(volba), a, b);
    assert.ok(Math.abs(v - presne) <= 1e-12 * Math.max(1, Math.abs(presne)), `${v}, expected ${presne}`);
  });
}

test("Simpson as the program computes it", () => {
  // The console printed 7.14159 for choice 1 on 0..3.14159265358979, and 2.5726e-08 on
  // 0..200 pi, where the repeated sum would end the last panel past b.
  assert.equal(s.jako_konzole(s.simpson_programu(f(1), 0, 3.14159265358979, 100)), "7.14159");
  assert.equal(s.jako_konzole(s.simpson_programu(f(1), 0, 628.3185307179586, 100)), "2.5726e-08");
});

test("Simpson's nodes as the program steps: 2N + 1, the last exactly b, none past it", () => {
  for (const [a, b, n] of [[0, 1, 50], [0, 1, 100], [-1, 1, 500], [0, 2, 1], [2, 0, 7], [0, 628.3185307179586, 100]]) {
    const x = s.uzly_simpsonu(a, b, n);
    assert.equal(x.length, 2 * n + 1);
    assert.equal(x[0], a);
    assert.equal(x[2 * n], b);
    for (let i = 1; i <= 2 * n; i++) assert.ok(b > a ? x[i] > x[i - 1] && x[i] <= b : x[i] < x[i - 1] && x[i] >= b, `${a}..${b}/${n}: node ${i}`);
    for (let i = 1; i < 2 * n; i += 2) assert.equal(x[i], (x[i - 1] + x[i + 1]) / 2);
  }
});

test("the halving replayed: the ends it keeps, f signed at each, and the half kept", () => {
  const k = s.kroky_puleni((x) => x * x - 2, 0, 2, 3);
  assert.deepEqual(k.map((q) => [q.a, q.b, q.x, q.fa, q.fb, q.fx, q.pulka]),
                   [[0, 2, 1, -2, 2, -1, "prava"], [1, 2, 1.5, -1, 2, 0.25, "leva"], [1, 1.5, 1.25, -1, 0.25, -0.4375, "prava"]]);
  // No change of sign: the rules move both ends, or none at a zero; the midpoint of <-1e308; 1e308> stays finite.
  assert.deepEqual(s.kroky_puleni((x) => x * x + 1, -1, 3, 1).map((q) => q.pulka), ["zadna"]);
  assert.deepEqual(s.kroky_puleni((x) => x, -1, 1, 1).map((q) => [q.x, q.pulka]), [[0, "nula"]]);
  assert.deepEqual(s.kroky_puleni(() => NaN, -1, 1, 1).map((q) => q.pulka), ["zadna"]);
  assert.equal(s.kroky_puleni((x) => x - 1, -1e308, 1.5e308, 1)[0].x, 2.5e307);
});

test("convergence: Simpson's error falls 16 times per halving, the trapezoid rule's 4 times", () => {
  const presne = primitivni[1](3) - primitivni[1](0);
  const radky = s.konvergence(f(1), 0, 3, 10, presne);
  assert.equal(radky.length, 8);
  assert.deepEqual(radky.map((r) => r.n), [10, 20, 40, 80, 160, 320, 640, 1280]);
  for (const r of radky.slice(1, 5)) {
    assert.ok(Math.abs(r.pomer_s - 16) < 0.5, `Simpson ratio ${r.pomer_s} at ${r.n}`);
    assert.ok(Math.abs(r.pomer_l - 4) < 0.05, `trapezoid ratio ${r.pomer_l} at ${r.n}`);
  }
  // No more than a million panels in all.
  assert.deepEqual(s.konvergence(f(1), 0, 3, 100000, presne).map((r) => r.n), [100000, 200000, 400000]);
});

test("roots inside the interval", () => {
  const blizko = (a, b) => a.length === b.length && a.every((v, i) => Math.abs(v - b[i]) < 1e-12);
  assert.ok(blizko(s.koreny(f(4), -1, 1), [-3 / 7]));
  assert.ok(blizko(s.koreny(f(5), 0, 4), [1, 3]));
  assert.ok(blizko(s.koreny(f(5), 1, 4), [1, 3]));
  assert.ok(blizko(s.koreny(f(6), -1000, 999), [-1]));
  assert.deepEqual(s.koreny(f(5), 10, 20), []);
  assert.ok(blizko(s.koreny(f(4), -1e300, 1e300), [-3 / 7]), "closed in down to neighbouring doubles");
});

test("the ends of 100 periods are found as a multiple of pi", () => {
  const d = s.nacti_radky(integrace(f(1), 0, 200 * Math.PI, 100));
  const k = s.konce_integrace(f(1), d, s.rozbor_integrace(d));
  assert.equal(k.b, 200 * Math.PI);
  assert.equal(k.pi, true);
  const obycejne = s.nacti_radky(integrace(f(2), 0, 2, 100));
  assert.deepEqual(s.konce_integrace(f(2), obycejne, s.rozbor_integrace(obycejne)), { a: 0, b: 2, pi: false });
});
