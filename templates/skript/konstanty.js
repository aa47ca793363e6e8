// ---- constants ----------------------------------------------------------------------
import { DESETINNA_MISTA } from "./sdilene.js";

export var SVG = "http://www.w3.org/2000/svg";
export var ROZMERY = {                        // one chart, in CSS pixels
  nejsirsi: 820, nejuzsi: 280,         // drawn for the width it has, within these
  vyska: 340, vyska_uzka: 280,         // narrow below UZKY
  nahore: 14, vpravo: 24, dole: 58,    // margins; the left one is fitted to the widest label
  pruh_nazvu_y: 30,                    // room for the rotated title of the y axis
  mezera_x: 16, mezera_y: 26           // least room between neighbouring tick labels
};
export var UZKY = 560;                        // below this width: a phone, larger points
export var POCTY_DILKU = [10, 8, 6, 5, 4, 3, 2];
export var CISLOVANYCH = 50;                  // more points than this: only the first and last numbered
export var BODU_NA_PIXEL = 1 / 3;             // more points than this per pixel of plot: drawn reduced
export var NA_STRANCE = 1000;                 // table rows on one page
export var NEJDELSI_CISLO = 22;               // characters: a longer number is shown shortly
export var ROZLISENI = Number("1e-" + DESETINNA_MISTA);  // the least step of a row's numbers
export var NEJUZSI_PANEL = 5;                 // px: narrower panels get no parabola of their own
export var PRIBLIZ = 30;                      // px: a pointer this near a point shows it
export var TVARY = {                          // how each kind of point is drawn; radius in px
  bod: { kruh: 3.5, kruh_uzky: 5 },
  stred: { kruh: 3.5, kruh_uzky: 5 },
  vysledek: { kruh: 6, kruh_uzky: 7 },
  nula: { cesta: function (x, y) { return "M" + (x - 5) + "," + (y - 8) + "h10l-5,8z"; } }
};
export var CISLO = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/;
export var HORNI_INDEX = { "0": "\u2070", "1": "\u00b9", "2": "\u00b2", "3": "\u00b3", "4": "\u2074",
                    "5": "\u2075", "6": "\u2076", "7": "\u2077", "8": "\u2078", "9": "\u2079", "-": "\u207b" };
