// The course methods retraced by the page: the rules' values and errors, and the root methods' steps
// against the recorded sessions of the program, which printed what the page must meet.
import test from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const moduly = process.env.NUMERIKA_MODULY;
if (!moduly) throw new Error("NUMERIKA_MODULY must name the script's modules (build/sablony/moduly)");
const modul = (jmeno) => import(path.join(moduly, jmeno + ".js"));
const K = await modul("metody_kurzu");
const { nacti_radky } = await modul("radky");
const { preloz_vyraz } = await modul("vyraz");
const e2e = path.join(path.dirname(fileURLToPath(import.meta.url)), "..", "e2e");
const relace = (jmeno, pripona) => fs.readFileSync(path.join(e2e, `${jmeno}.${pripona}`), "utf8");
const radky = (jmeno) => nacti_radky(relace(jmeno, "pomoc"));
const blizko = (a, b, ulp = 8) => Math.abs(a - b) <= ulp * Number.EPSILON * Math.max(Math.abs(a), Math.abs(b));

test("the rules of order 2 and Simpson's have the error their terms give on polynomials", () => {
  // [rule, f, a, b, n, exact integral, error in closed form]
  const pripady = [
    [K.lichobezniky_kurzu, (x) => x * x, 0, 1, 10, 1 / 3, 1 / 600],            // (b-a) h^2 f'' / 12
    [K.obdelniky_kurzu, (x) => x * x, 0, 1, 10, 1 / 3, -1 / 1200],             // -(b-a) h^2 f'' / 24
    [K.lichobezniky_kurzu, (x) => x * x * x, -1, 2, 6, 15 / 4, 0.25 / 12 * 9],      // h^2 (f'(b) - f'(a)) / 12
    [K.obdelniky_kurzu, (x) => 3 * x + 1, 2, 5, 7, 34.5, 0],                   // exact on lines
    [K.lichobezniky_kurzu, (x) => 3 * x + 1, 5, 2, 3, -34.5, 0],               // b < a
    [K.simpson_kurzu, (x) => x ** 4, 0, 1, 4, 0.2, 24 / 2880 / 4 ** 4],        // (b-a) H^4 f'''' / 2880
    [K.simpson_kurzu, (x) => x ** 3 - x, 0, 2, 1, 2, 0]                        // exact on cubics
  ];
  for (const [pravidlo, f, a, b, n, presne, chyba] of pripady) {
    const v = pravidlo(f, a, b, n);
    assert.ok(Math.abs(v.hodnota - presne - chyba) <= 1e-13, `${pravidlo.name} on <${a}; ${b}>, ${n}: ${v.hodnota - presne} != ${chyba}`);
  }
  assert.deepEqual([K.lichobezniky_kurzu, K.obdelniky_kurzu, K.simpson_kurzu].map((p) => p(Math.sin, 0, 1, 50).vycisleni), [51, 50, 101]);
});

test("a panel's end never passes b, and the last one is b", () => {
  const k = K.konce_dilku(-1, 1, 50);
  assert.equal(k[50], 1);
  for (let i = 0; i < 50; i++) assert.ok(k[i] < k[i + 1] && k[i + 1] <= 1, `panel ${i}`);
  assert.deepEqual(Array.from(K.konce_dilku(0, 1, 4)), [0, 0.25, 0.5, 0.75, 1]);
});

test("the comparison of the rules meets the program's printed values and orders 2, 2, 4", () => {
  const vystup = relace("kurz_porovnani_integrace", "vystup");
  const vytistene = [...vystup.matchAll(/^ {2}\d+ dilku: (\S+) \(f vycislena (\d+)x\)$/gm)].map((m) => [Number(m[1]), Number(m[2])]);
  const rady = [...vystup.matchAll(/pozorovany rad p = (\S+) .*p = (\S+) /g)].map((m) => [m[1], m[2]]);
  const metody = K.porovnani_integrace(preloz_vyraz("x*exp(-x)"), 0, 2, 100);
  assert.deepEqual(metody.map((m) => m.metoda), ["lichobezniky", "obdelniky", "simpson"]);
  metody.forEach((m, i) => {
    for (let j = 0; j < 4; j++) {
      assert.equal(m.vycisleni[j], vytistene[4 * i + j][1]);
      assert.ok(blizko(m.hodnoty[j], vytistene[4 * i + j][0]), `${m.metoda} ${m.dilku[j]}: ${m.hodnoty[j]} != ${vytistene[4 * i + j][0]}`);
    }
    assert.deepEqual(m.rady.map((p) => p.toFixed(2)), rady[i]);
  });
  // A polynomial the rule is exact on: the differences are rounding, the order none.
  const kubika = K.porovnani_integrace((x) => x * x * x, 0, 1, 10)[2];
  assert.ok(kubika.rady.every(Number.isNaN), String(kubika.rady));
});

test("regula falsi, secants and Newton retraced meet every row of the recorded sessions", () => {
  // [session, replay, what the page knows of the run]
  const pripady = [
    ["kurz_regula_falsi", (f) => K.regula_falsi_kroky(f, 2, 3, 100), "x^3-2*x-5"],
    ["kurz_regula_falsi_uvazla", (f) => K.regula_falsi_kroky(f, 0, 1.3, 100), "x^10-1"],
    ["kurz_secny", (f) => K.secny_kroky(f, 2, 3, 100), "x^3-2*x-5"],
    ["kurz_newton", (f) => K.newton_kroky(f, 1, 100), "x^2-2"],
    ["kurz_newton_cyklus", (f) => K.newton_kroky(f, 0, 100), "x^3-2*x+2"],
    ["kurz_newton_diverguje", (f) => K.newton_kroky(f, 1.5, 100), "atan(x)"]
  ];
  for (const [jmeno, prehraj, vzorec] of pripady) {
    const d = radky(jmeno), kroky = prehraj(preloz_vyraz(vzorec));
    const odchylka = jmeno.startsWith("kurz_newton") ? K.ODCHYLKA_NEWTONA : undefined;
    assert.equal(K.shodnych(d, 0, kroky.slice(0, d.n), odchylka), d.n, jmeno);
  }
  // The stall: the end 1.3 is kept in every step, so every chord starts there.
  const uvazla = K.regula_falsi_kroky(preloz_vyraz("x^10-1"), 0, 1.3, 10);
  assert.ok(uvazla.every((k) => k.b === 1.3 && k.a < k.x && k.x < k.b));
  // The cycle returns to the start, and each tangent's zero is the next iterate.
  const cyklus = K.newton_kroky(preloz_vyraz("x^3-2*x+2"), 0, 2);
  assert.ok(Math.abs(cyklus[1].x) < 1e-9 && Math.abs(cyklus[0].x - 1) < 1e-9);
  for (const k of K.newton_kroky(preloz_vyraz("x^2-2"), 1, 5)) assert.ok(Math.abs(k.od - k.fod / k.df - k.x) <= 1e-15 * Math.abs(k.x));
  // Nothing to retrace without a change of sign, at a root, or on a flat secant.
  assert.equal(K.regula_falsi_kroky((x) => x * x + 1, -1, 1, 100).length, 0);
  assert.equal(K.secny_kroky((x) => x * x - 1, 1, 3, 100).length, 0);
  assert.equal(K.secny_kroky((x) => x * x + 1, -1, 1, 100).length, 0);
});

test("the comparison's rows are split by method as the program printed them, with the orders it printed", () => {
  const vystup = relace("kurz_porovnani_korene", "vystup");
  const vytistene = [...vystup.matchAll(/, (\d+) kroku, .*rad (\S+) \(/g)].map((m) => [Number(m[1]), m[2]]);
  const d = radky("kurz_porovnani_korene"), f = preloz_vyraz("x^3-2*x-5");
  const bloky = K.rozdel_porovnani_korene(d, f, 2, 3);
  assert.deepEqual(bloky.map((b) => b.metoda), ["puleni", "regula_falsi", "secny", "newton"]);
  assert.deepEqual(bloky.map((b) => [b.kroku, K.rad_konvergence(b.kroky.map((k) => k.x)).toFixed(2)]), vytistene);
  assert.deepEqual(bloky.map((b) => K.vycisleni_po_kroku(b.metoda, b.kroku)), [44, 30, 8, 12]);
  // Rows of another function, or a row changed by hand, split no way.
  assert.equal(K.rozdel_porovnani_korene(d, preloz_vyraz("x^3-2*x-4"), 2, 3), null);
  const zmenene = nacti_radky(relace("kurz_porovnani_korene", "pomoc").replace("[2.058824 ,", "[2.058825 ,"));
  assert.equal(K.rozdel_porovnani_korene(zmenene, f, 2, 3), null);
});

test("the observed order is the program's reckoning: three steps above rounding, shrinking", () => {
  const pripady = [
    [[1, 0.5, 0.25, 0.125], 1], [[1.1, 1.01, 1.0001, 1.00000001, 1.0000000000000002], 2], [[0, 1, 2, 3], NaN], [[1, 2], NaN], [[1, 1.5, Infinity, 2], NaN]
  ];
  for (const [x, p] of pripady) {
    const v = K.rad_konvergence(x);
    if (Number.isNaN(p)) assert.ok(Number.isNaN(v), `${x}: ${v}`); else assert.ok(Math.abs(v - p) < 0.1, `${x}: ${v}`);
  }
});

test("the comparison's table is read back from the program's own words, also where a method printed no result", async () => {
  const { vypis_porovnani } = await modul("pohled_porovnani");
  const tabulka = relace("kurz_porovnani_korene", "vystup").split("\n").filter((r) => r.startsWith("  ")).join("\n");
  const v = vypis_porovnani({ vysledek_text: "porovnani ...:\n" + tabulka });
  assert.deepEqual(Object.keys(v), ["puleni", "regula_falsi", "secny", "newton"]);
  assert.deepEqual(Object.values(v).map((m) => [m.kroku, m.p]), [[42, "1.00"], [28, "1.00"], [6, "1.79"], [5, "2.00"]]);
  assert.deepEqual(v.newton.f + "/" + v.newton.df, "6/6");
  const bez = vypis_porovnani({ vysledek_text: "  metoda regula falsi: funkce ma v krajnich bodech stejne znamenko\n  nekdo jiny: 3" });
  assert.deepEqual(bez, { regula_falsi: { bez: "funkce ma v krajnich bodech stejne znamenko" } });
});
