// Reading a row's number in place: the same double as Number(), bit for bit, on what the
// program writes and on decimals made to sit at or next to a rounding boundary.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const s = require("./skript.js");

// A seeded generator, so that a failure can be repeated.
function generator(semeno) {
  let a = semeno >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const bity = new Float64Array(1), slova = new BigUint64Array(bity.buffer);
function dalsi(v) { bity[0] = v; slova[0] += 1n; return bity[0]; }   // the next double up, v > 0

// Reads each text as the page does and counts how often Number() had to decide (once the
// table of large powers of ten, which Number() makes, is there).
function precti_vse(texty) {
  const velke = "1" + "0".repeat(40);
  s.cislo_v(s.kody_textu(velke), 0, velke.length, velke);
  const puvodni = globalThis.Number;
  let volani = 0;
  globalThis.Number = new Proxy(puvodni, { apply: (f, ten, argumenty) => { volani++; return Reflect.apply(f, ten, argumenty); } });
  try {
    return { hodnoty: texty.map((t) => s.cislo_v(s.kody_textu(t), 0, t.length, t)), volani };
  } finally {
    globalThis.Number = puvodni;
  }
}

function stejne(texty) {
  const { hodnoty, volani } = precti_vse(texty);
  texty.forEach((t, i) => assert.ok(Object.is(hodnoty[i], Number(t)), `${t}: read ${hodnoty[i]}, Number() gives ${Number(t)}`));
  return volani;
}

const nahoda = generator(38);
// Doubles of every size the program may write, from below the file's resolution to the largest.
function nahodny_double() {
  const v = Math.pow(10, nahoda() * 316 - 8) * (1 + nahoda());
  return Math.min(v, Number.MAX_VALUE) * (nahoda() < 0.5 ? -1 : 1);
}

test("the program's numbers are read without Number()", () => {
  const texty = [s.jako_soubor(Number.MAX_VALUE), s.jako_soubor(-Number.MAX_VALUE), s.jako_soubor(2 ** 1023),
                 s.jako_soubor(5e-324), "-0.000000", "0.000000", s.jako_soubor(2 ** 53 + 2), s.jako_soubor(1e22)];
  for (let i = 0; i < 200000; i++) texty.push(s.jako_soubor(nahodny_double()));
  // Every double around the sizes where 15 digits stop being enough: 1e9 to 1e16.
  for (let v = 999999999.999; v < 1e16; v *= 1.0001) texty.push(s.jako_soubor(v), s.jako_soubor(dalsi(v)));
  assert.equal(stejne(texty), 0);
});

test("any plain decimal reads as Number() reads it", () => {
  const texty = [];
  for (let i = 0; i < 200000; i++) {
    let t = nahoda() < 0.3 ? "-" : nahoda() < 0.1 ? "+" : "";
    const cifer = 1 + Math.floor(nahoda() * 45), tecka = Math.floor(nahoda() * (cifer + 1));
    for (let j = 0; j < cifer; j++) {
      if (j === tecka && nahoda() < 0.8) t += ".";
      t += nahoda() < 0.15 ? "0" : nahoda() < 0.1 ? "9" : String(Math.floor(nahoda() * 10));
    }
    texty.push(t);
  }
  stejne(texty);
});

test("decimals at and beside the midpoint of two doubles round as Number() rounds them", () => {
  const texty = [];
  const pridej = (cele, desetinne) => {   // the midpoint's digits, cut and nudged in its last kept place
    for (const mist of [0, 1, 6, 15, 22, desetinne.length]) {
      const d = desetinne.slice(0, mist).padEnd(mist, "0");
      const n = BigInt(cele + d);
      for (const posun of [-1n, 0n, 1n]) {
        const t = (n + posun).toString().padStart(mist + 1, "0");
        texty.push(mist ? t.slice(0, t.length - mist) + "." + t.slice(t.length - mist) : t);
      }
    }
  };
  for (let i = 0; i < 20000; i++) {
    const v = Math.abs(nahodny_double());
    if (v < 1 || !(dalsi(v) < Infinity)) continue;
    // v and the next double are m 2^e and (m + 1) 2^e; the midpoint is (2m + 1) 2^(e - 1).
    const w = dalsi(v), e = Math.floor(Math.log2(w - v)), m = BigInt(v / 2 ** e);
    if (e > 0) pridej(((2n * m + 1n) << BigInt(e - 1)).toString(), "");
    else {
      const mist = 1 - e, citatel = (2n * m + 1n) * 5n ** BigInt(mist), deset = 10n ** BigInt(mist);
      pridej((citatel / deset).toString(), (citatel % deset).toString().padStart(mist, "0"));
    }
  }
  // Where the largest double overflows: 2^1024 - 2^970 rounds to infinity, one less does not.
  const preteceni = 2n ** 1024n - 2n ** 970n;
  for (const posun of [-1n, 0n, 1n]) texty.push((preteceni + posun).toString(), (preteceni + posun).toString() + ".000000");
  stejne(texty);
});

test("text that is no plain decimal", () => {
  const texty = ["", "-", "+", ".", "-.", "5.", ".5", "-.5", "+0", "1e5", "1E-5", "1.2.3", "1-2", "--1", "0x10",
                 "inf", "-nan", "1 2", "Infinity", " 1", "1,5"];
  const hodnoty = precti_vse(texty).hodnoty;
  texty.forEach((t, i) => assert.ok(Object.is(hodnoty[i], s.cislo(t)), `${t}: ${hodnoty[i]}`));
});

test("rows of long numbers read as their texts say", () => {
  const radky = [];
  for (let i = 0; i < 20000; i++) radky.push([s.jako_soubor(nahodny_double()), s.jako_soubor(nahodny_double())]);
  const d = s.nacti_radky("['x' ,'f(x)'\n]" + radky.map(([x, y]) => `,[${x} ,${y}\n]`).join(""));
  assert.equal(d.n, radky.length);
  radky.forEach(([x, y], r) => {
    assert.ok(Object.is(d.x[r], Number(x)) && Object.is(d.y[r], Number(y)), `row ${r + 1}: [${x} ,${y}]`);
    assert.equal(d.xt(r), x);
    assert.equal(d.yt(r), y);
  });
});
