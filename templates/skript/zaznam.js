// The run's record the program hands to the page: what was computed, read once and checked against the rows.
import { METODY, KATALOG } from "./sdilene.js";
import { jako_konzole } from "./cisla.js";
import { ma_text, text } from "./text.js";
import { preloz_vyraz } from "./vyraz.js";

// A number of the record: JSON's numbers, and "inf", "-inf", "nan" for what JSON has not.
export function cislo_zaznamu(v) {
  if (typeof v === "number") return v;
  return v === "inf" ? Infinity : v === "-inf" ? -Infinity : NaN;
}

// The record as the page uses it, or null: no record (null, the user's own templates,
// an older file), one the page cannot read, or one of another file than the rows
// (its number of steps differs).
export function nacti_zaznam(text, radku) {
  var z;
  try {
    z = JSON.parse(text);
  } catch (e) {
    return null;
  }
  if (!z || typeof z !== "object" || Array.isArray(z) || z.kroku !== radku) return null;
  var metoda = METODY.filter(function (m) { return m.id === z.metoda; })[0];
  if (!metoda || typeof z.funkce !== "string") return null;
  var r = { metoda: metoda.id, druh: metoda.druh, volba: z.volba, vlastni: z.vlastni === true, vzorec: z.funkce,
            jmeno: typeof z.jmeno === "string" ? z.jmeno : "", a: cislo_zaznamu(z.a), b: cislo_zaznamu(z.b),
            vysledek: cislo_zaznamu(z.vysledek), vysledek_text: String(z.vysledek_text || ""), stav: String(z.stav || ""),
            kroku: z.kroku };
  if (metoda.druh === "integrace") {
    r.panelu = z.panelu;
    if (z.odhad_chyby !== undefined) r.odhad_chyby = cislo_zaznamu(z.odhad_chyby);
  } else {
    r.presnost = cislo_zaznamu(z.presnost);
    if (z.konec_a !== undefined) r.konec_a = cislo_zaznamu(z.konec_a);
    if (z.konec_b !== undefined) r.konec_b = cislo_zaznamu(z.konec_b);
  }
  return r;
}

// The record's function, compiled once: { volba, vzorec, vlastni, f }, or null when the
// page's reader cannot read it.
export function funkce_zaznamu(z) {
  var vzorec = z.vzorec;
  if (!vzorec && !z.vlastni) {
    var radek = KATALOG.filter(function (k) { return k.volba === z.volba; })[0];
    if (radek) vzorec = radek.vzorec;
  }
  try {
    return { volba: z.volba, vzorec: vzorec, vlastni: z.vlastni, f: preloz_vyraz(vzorec) };
  } catch (e) {
    return null;
  }
}

// The program's verdict on the run in words.
export function stav_slovy(z) {
  var id = "graf_stav_" + z.stav;
  var hodnoty = { presnost: z.presnost === undefined ? "" : jako_konzole(z.presnost), stav: z.stav };
  return ma_text(id) ? text(id, hodnoty) : text("graf_stav_jiny", hodnoty);
}
