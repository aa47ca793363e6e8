// The page's texts from the catalogue and the run's record: what the page tells with a record and without one.
import test from "node:test";
import assert from "node:assert/strict";
import path from "node:path";
import { createRequire } from "node:module";

const moduly = process.env.NUMERIKA_MODULY;
if (!moduly) throw new Error("NUMERIKA_MODULY must name the script's modules (build/sablony/moduly)");
const modul = (jmeno) => import(path.join(moduly, jmeno + ".js"));
const { text, text_n, casti_textu } = await modul("text");
const { nacti_zaznam } = await modul("zaznam");
const { nacti_radky } = await modul("radky");
const { POHLEDY } = await modul("pohledy");
const { poznej } = await modul("souhrn");
const { integrace, puleni } = createRequire(import.meta.url)("./radky_programu.js");

test("plural forms: 1; 2 to 4; the rest", () => {
  const pripady = [[0, "0 dilku"], [1, "1 dilek"], [2, "2 dilky"], [4, "4 dilky"], [5, "5 dilku"], [100, "100 dilku"], [1.5, "1.5 dilku"]];
  for (const [n, ocekavano] of pripady) assert.equal(text_n("graf_dilku", n), ocekavano, `n = ${n}`);
});

test("a sentence's placeholders are filled, and one left without a value is a fault", () => {
  assert.equal(text("graf_interval", { a: "0", b: "2" }), "<0; 2>");
  assert.throws(() => text("graf_interval", { a: "0" }), /\{b\}/);
  assert.throws(() => text("graf_neni_takovy"), /graf_neni_takovy/);
  assert.deepEqual(casti_textu("graf_tip_stred", { x: "1.5" }), [{ text: "stred x = ", hodnota: false }, { text: "1.5", hodnota: true }]);
});

const f = (x) => x * Math.exp(-x);
const integral = { metoda: "simpson", druh: "integrace", volba: 8, funkce: "x*exp(-x)", jmeno: "f(x)=", vlastni: true, a: 0, b: 2,
                   panelu: 100, vysledek: 0.5939941501310175, vysledek_text: "0.593994", stav: "v_poradku", odhad_chyby: 1.2e-9, kroku: 100 };
const g = (x) => x * x - 2;
const rady_korene = puleni(g, 0, 2, 1e-6);
const koren = { metoda: "puleni", druh: "koren", volba: 9, funkce: "x^2-2", jmeno: "f(x)=", vlastni: true, a: 0, b: 2, presnost: 1e-6,
                vysledek: 1.4142135623746899, vysledek_text: "1.41421", stav: "koren", konec_a: 1.4142131805419922,
                konec_b: 1.4142136573791504, kroku: nacti_radky(rady_korene).n };

test("a record is used only when it is an object of as many steps as the rows", () => {
  const pripady = [
    ["null", "null", 100, false], ["the record", JSON.stringify(integral), 100, true], ["another file's", JSON.stringify(integral), 99, false],
    ["not JSON", "{metoda", 100, false], ["an unknown method", JSON.stringify({ ...integral, metoda: "nic" }), 100, false],
    ["a list", "[1]", 100, false],
  ];
  for (const [nazev, json, radku, pouzit] of pripady) assert.equal(nacti_zaznam(json, radku) !== null, pouzit, nazev);
  assert.equal(nacti_zaznam(JSON.stringify({ ...integral, vysledek: "-inf" }), 100).vysledek, -Infinity);
});

// What the page tells: the view chosen from the record's method, its reading of the rows
// and of the function.
function precti(radky, zaznam) {
  const d = nacti_radky(radky), z = nacti_zaznam(JSON.stringify(zaznam), d.n);
  const pohled = POHLEDY[z ? z.metoda : "simpson"], r = pohled.rozbor(d, z);
  poznej(d, pohled.druh, r);
  return { d, r, pohled };
}

test("an own function's integral: the function, the program's result and the exact value, from the record", () => {
  const { r, pohled } = precti(integrace(f, 0, 2, 100), integral);
  assert.equal(pohled.druh, "integrace");
  assert.equal(r.funkce.vzorec, "x*exp(-x)");
  assert.equal(r.funkce.vlastni, true);
  assert.equal(r.simpson, integral.vysledek);
  const presne = 1 - 3 * Math.exp(-2);
  assert.ok(Math.abs(r.presne - presne) <= 1e-15, String(r.presne));
  assert.ok(r.chyba_presne < 1e-12 && Math.abs(r.presne - presne) <= r.chyba_presne + 1e-16, "the bound holds the true error");
  assert.equal(r.zacatek(1), 0.02);
});

test("an own function's root search at 1e-6: the record's level and the true root", () => {
  const { r, pohled } = precti(rady_korene, koren);
  assert.equal(pohled.druh, "puleni");
  assert.equal(r.hranice, 1e-6);
  assert.equal(r.nalezen, true);
  assert.equal(r.jina_hranice, false);
  assert.equal(r.polosirky[0], 1);
  assert.equal(r.koreny.length, 1);
  assert.ok(Math.abs(r.koreny[0] - Math.SQRT2) < 1e-15);
});

test("without a record: the rows alone, the default level, the function not known", () => {
  const i = precti(integrace(f, 0, 2, 100), null);
  assert.equal(i.r.zaznam, undefined);
  assert.equal(i.r.funkce, null);
  const d = nacti_radky(rady_korene), r = POHLEDY.puleni.rozbor(d, null);
  assert.equal(r.hranice, 0.5);
  assert.equal(r.jina_hranice, true, "a level below 0.5 shows as another level than the page assumes");
});
