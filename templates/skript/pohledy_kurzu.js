// ---- which view of the course's methods draws which method: the lines pohledy.js takes over ----
import { bez_kroku_iterace, pohled_iterace, pohled_pravidla, rozbor_iterace, rozbor_pravidla, tabulka_iterace, tabulka_pravidla } from "./pohled_kurzu.js";
import { pohled_porovnani_integrace, pohled_porovnani_korene, rozbor_porovnani_integrace, rozbor_porovnani_korene, tabulka_porovnani_integrace, tabulka_porovnani_korene } from "./pohled_porovnani.js";

var PRAVIDLO = { druh: "pravidlo", rozbor: rozbor_pravidla, kresli: pohled_pravidla, tabulka: tabulka_pravidla };
var ITERACE_KURZU = { druh: "iterace", rozbor: rozbor_iterace, kresli: pohled_iterace, tabulka: tabulka_iterace, bez_kroku: bez_kroku_iterace };

export var POHLEDY_KURZU = {
  lichobezniky: PRAVIDLO, obdelniky: PRAVIDLO, regula_falsi: ITERACE_KURZU, secny: ITERACE_KURZU, newton: ITERACE_KURZU,
  porovnani_integrace: { druh: "porovnani", rozbor: rozbor_porovnani_integrace, kresli: pohled_porovnani_integrace, tabulka: tabulka_porovnani_integrace },
  porovnani_korene: { druh: "porovnani", rozbor: rozbor_porovnani_korene, kresli: pohled_porovnani_korene, tabulka: tabulka_porovnani_korene }
};
