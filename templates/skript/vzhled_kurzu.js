// ---- how the course's views look: their own styles, added to the page once -------------------
// The page's head may be the user's own template, so the views bring what they draw with.
var STYLY_KURZU = [
  ".dilek-kurzu { stroke: #1565c0; stroke-width: 1; stroke-opacity: 0.7; }",
  ".dilek-kurzu.kladny { fill: #1565c0; fill-opacity: 0.16; }",
  ".dilek-kurzu.zaporny { fill: #c62828; fill-opacity: 0.16; stroke: #c62828; }",
  ".dilky-kurzu { fill: #1565c0; fill-opacity: 0.16; stroke: none; }",
  ".vybrany-dilek { fill: #ef6c00; fill-opacity: 0.35; stroke: #e65100; stroke-width: 2; }",
  ".stopa { fill: none; stroke: #78909c; stroke-width: 1; }",
  ".stopa.tetiva, .stopa.secna, .stopa.tecna { stroke: #8e24aa; stroke-opacity: 0.45; }",
  ".vybrana-cara { fill: none; stroke: #6a1b9a; stroke-width: 2.5; }",
  ".prumet { stroke: #2e7d32; stroke-width: 1.2; stroke-dasharray: 3 3; }",
  ".opora { fill: #6a1b9a; }",
  ".rada-0 { fill: #1565c0; } .rada-1 { fill: #2e7d32; } .rada-2 { fill: #ef6c00; } .rada-3 { fill: #6a1b9a; }",
  ".cara-rady { fill: none; stroke-width: 1.5; }",
  ".cara-rady.rada-0 { stroke: #1565c0; } .cara-rady.rada-1 { stroke: #2e7d32; } .cara-rady.rada-2 { stroke: #ef6c00; }",
  ".cara-rady.rada-3 { stroke: #6a1b9a; }",
  "#grafy[data-metoda^=porovnani] ~ #tabulka td.chybi { color: inherit; }",
  "table.rady-kurzu td:first-child, table.rady-kurzu th:first-child { text-align: left; white-space: normal; }"
].join("\n");

export function styly_kurzu() {
  if (document.getElementById("styly-kurzu")) return;
  var s = document.createElement("style");
  s.id = "styly-kurzu";
  s.textContent = STYLY_KURZU;
  document.head.appendChild(s);
}
