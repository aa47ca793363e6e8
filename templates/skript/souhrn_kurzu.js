// ---- the summary at the top of a course method's page: what was computed, as the program told it ----
import { html } from "./kresleni.js";
import { text } from "./text.js";

// Fills the page's summary once (a view is drawn again at every width) and names the
// page in its heading and title. polozky: [name, sentence] pairs.
export function souhrn_kurzu(nadpis, polozky, varovani) {
  var obal = document.getElementById("souhrn"), h1 = document.querySelector("h1");
  if (!obal || obal.getAttribute("data-kurz")) return;
  obal.setAttribute("data-kurz", "1");
  obal.hidden = false;
  html("h2", text("kurz_souhrn_nadpis"), obal);
  var seznam = html("dl", null, obal);
  polozky.forEach(function (p) {
    html("dt", p[0], seznam);
    html("dd", p[1], seznam);
  });
  if (varovani) html("p", varovani, obal, "pozor");
  if (h1) h1.textContent = nadpis;
  document.title = nadpis;
}

export function funkce_kurzu(z) {
  return text(z.vlastni ? "kurz_funkce_vlastni" : "kurz_funkce_volba", { vzorec: z.vzorec, volba: z.volba });
}
