// ---- 4. drawing: axes fitted to their labels, points, curves, labels and legends ----------
import { BODU_NA_PIXEL, CISLOVANYCH, NEJUZSI_PANEL, POCTY_DILKU, ROZMERY, SVG, TVARY, UZKY } from "./konstanty.js";
import { text, text_n } from "./text.js";

// The most ticks that still leave room between their labels.
function vyber_osu(tvorba, delka, vodorovna) {
  var osa;
  for (var i = 0; i < POCTY_DILKU.length; i++) {
    osa = tvorba(POCTY_DILKU[i]);
    var potreba = vodorovna ? nejsirsi(osa.dilky) + ROZMERY.mezera_x : ROZMERY.mezera_y;
    if (osa.podil * delka >= potreba) return osa;
  }
  return osa;
}

// Text is measured in a hidden drawing, so margins and tick counts fit the labels.
var meric = null;
export function ram_textu(obsah, trida) {
  if (!meric) {
    meric = prvek("svg", { "class": "meric", width: 10, height: 10, "aria-hidden": "true" });
    document.body.appendChild(meric);
  }
  var t = text_svg(obsah, trida ? { "class": trida } : {}, meric);
  var r = t.getBBox();
  meric.removeChild(t);
  return r;
}

// The hidden drawing goes once a page is drawn.
export function uklid_meric() {
  if (meric) { meric.parentNode.removeChild(meric); meric = null; }
}

function nejsirsi(dilky) {
  return dilky.reduce(function (m, d) { return Math.max(m, ram_textu(d.text).width); }, 0);
}


export function prvek(jmeno, vlastnosti, rodic) {
  var e = document.createElementNS(SVG, jmeno);
  for (var k in vlastnosti) e.setAttribute(k, vlastnosti[k]);
  if (rodic) rodic.appendChild(e);
  return e;
}

function text_svg(obsah, vlastnosti, rodic) {
  var e = prvek("text", vlastnosti, rodic);
  e.textContent = obsah;
  return e;
}

export function html(jmeno, obsah, rodic, trida) {
  var e = document.createElement(jmeno);
  if (obsah) e.textContent = obsah;
  if (trida) e.className = trida;
  if (rodic) rodic.appendChild(e);
  return e;
}

// Where everything of one chart lies: the plot's edges, fitted to the labels, and the
// mapping of values to positions. The only place that knows the chart's geometry.
function geometrie(sirka, tvorba_x, tvorba_y, volby) {
  var R = ROZMERY, uzky = sirka < UZKY;
  var vyska = volby.vyska || (uzky ? R.vyska_uzka : R.vyska);
  var dole = vyska - R.dole;
  var oy = vyber_osu(tvorba_y, dole - R.nahore, false);
  var vlevo = Math.ceil(R.pruh_nazvu_y + nejsirsi(oy.dilky) + 12);
  var ox = vyber_osu(tvorba_x, sirka - vlevo - R.vpravo - 40, true);
  var krajni = ox.dilky.length ? ram_textu(ox.dilky[ox.dilky.length - 1].text).width : 0;
  var p = { sirka: sirka, vyska: vyska, uzky: uzky, vlevo: vlevo, nahore: R.nahore, dole: dole,
            vpravo: sirka - Math.max(R.vpravo, Math.ceil(krajni / 2) + 6), osa_x: ox, osa_y: oy };
  // The y axis may run downwards (steps from the top).
  p.fx = function (f) { return p.vlevo + f * (p.vpravo - p.vlevo); };
  p.fy = volby.dolu ? function (f) { return p.nahore + f * (p.dole - p.nahore); }
                    : function (f) { return p.dole - f * (p.dole - p.nahore); };
  p.x = function (v) { return p.fx(ox.poloha(v)); };
  p.hodnota_x = function (px) { return ox.hodnota((px - p.vlevo) / (p.vpravo - p.vlevo)); };
  p.y = function (v) { return p.fy(oy.poloha(v)); };
  p.polomer = function (druh) { return uzky ? TVARY[druh].kruh_uzky : TVARY[druh].kruh; };
  p.popisek_x = { y: p.dole + 21, nazev_y: vyska - 10 };
  p.popisek_y = { x: p.vlevo - 8, nazev_x: 18 };
  p.reducovat = function (n) { return n > Math.max(CISLOVANYCH * 2, (p.vpravo - p.vlevo) * BODU_NA_PIXEL); };
  return p;
}

// A figure with its caption, axes, grid and titles; returns where the data go.
export function graf(rodic, sirka, popis, tvorba_x, tvorba_y, volby) {
  var obrazek = html("figure", null, rodic);
  html("figcaption", popis, obrazek);
  var p = geometrie(sirka, tvorba_x, tvorba_y, volby || {});
  var svg = prvek("svg", { "class": "graf", viewBox: "0 0 " + p.sirka + " " + p.vyska, width: p.sirka, height: p.vyska,
                           role: "group", "aria-label": popis });
  obrazek.appendChild(svg);
  osy(svg, p);
  p.svg = svg;
  p.obrazek = obrazek;
  p.data = prvek("g", {}, svg);
  p.popisky = [];   // boxes of labels put inside the plot, which points must not be under
  return p;
}

function osy(svg, p) {
  p.osa_x.dilky.forEach(function (d) {
    var x = p.fx(d.f);
    prvek("line", { "class": "mrizka", x1: x, x2: x, y1: p.nahore, y2: p.dole }, svg);
    prvek("line", { "class": "osa", x1: x, x2: x, y1: p.dole, y2: p.dole + 5 }, svg);
    text_svg(d.text, { x: x, y: p.popisek_x.y, "text-anchor": "middle" }, svg);
  });
  p.osa_y.dilky.forEach(function (d) {
    var y = p.fy(d.f);
    prvek("line", { "class": "mrizka", x1: p.vlevo, x2: p.vpravo, y1: y, y2: y }, svg);
    prvek("line", { "class": "osa", x1: p.vlevo - 5, x2: p.vlevo, y1: y, y2: y }, svg);
    text_svg(d.text, { x: p.popisek_y.x, y: y + 4, "text-anchor": "end" }, svg);
  });
  prvek("line", { "class": "osa", x1: p.vlevo, x2: p.vpravo, y1: p.dole, y2: p.dole }, svg);
  prvek("line", { "class": "osa", x1: p.vlevo, x2: p.vlevo, y1: p.nahore, y2: p.dole }, svg);
  text_svg(p.osa_x.nazev, { "class": "nazev-osy", x: (p.vlevo + p.vpravo) / 2, y: p.popisek_x.nazev_y, "text-anchor": "middle" }, svg);
  var stred = (p.nahore + p.dole) / 2, nx = p.popisek_y.nazev_x;
  text_svg(p.osa_y.nazev, { "class": "nazev-osy", x: nx, y: stred, "text-anchor": "middle",
                        transform: "rotate(-90 " + nx + " " + stred + ")" }, svg);
}

export function rozsah(indexy, hodnota) {
  var lo = Infinity, hi = -Infinity;
  for (var j = 0; j < indexy.length; j++) {
    var v = hodnota(indexy[j]);
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
  return [lo, hi];
}

// The chart's points: positions in px for every row drawn, the text each shows, and
// the points themselves, one by one while they fit apart, or else as one light mark per
// pixel. The chart is one stop of the Tab key; the arrow keys step through its points.
// volby: druh (of each point, "bod" if not told), bez_tecek (a line alone shows them).
export function body(p, indexy, xv, yv, popis, volby) {
  var druh = volby && volby.druh;
  var n = indexy.length, px = new Float64Array(n), py = new Float64Array(n);
  for (var j = 0; j < n; j++) { px[j] = p.x(xv(indexy[j])); py[j] = p.y(yv(indexy[j])); }
  p.body = { n: n, px: px, py: py, indexy: indexy, popis: popis };
  p.svg.setAttribute("data-bodu", n);
  p.svg.setAttribute("tabindex", "0");
  p.svg.setAttribute("aria-label", text("graf_body_ovladani", { popis: p.svg.getAttribute("aria-label"), body: text_n("graf_bodu", n) }));
  p.body.redukovano = p.reducovat(n) || splyvaji(p, px, py);
  if (!p.body.redukovano) {
    for (j = 0; j < n; j++) bod(p, j, druh ? druh(indexy[j]) : "bod");
  } else {
    p.svg.setAttribute("data-redukce", "1");
    if (volby && volby.bez_tecek) return;
    var videno = {}, d = "";
    for (j = 0; j < n; j++) {
      var k = Math.round(px[j]) + "," + Math.round(py[j]);
      if (!videno[k]) { videno[k] = true; d += "M" + k + "h0"; }
    }
    prvek("path", { "class": "tecky", d: d }, p.data);
  }
}

// Points that would merge: neighbours closer than a point is wide, for most of them.
function splyvaji(p, px, py) {
  var prumer = 2 * p.polomer("bod"), blizko = 0;
  for (var j = 1; j < px.length; j++) {
    if (Math.abs(px[j] - px[j - 1]) < prumer && Math.abs(py[j] - py[j - 1]) < prumer) blizko++;
  }
  return px.length > 2 && blizko > (px.length - 1) / 2;
}

// One point that shows its row on hover, tap and keyboard focus of its chart; its look
// comes from TVARY.
export function bod(p, j, druh) {
  var tvar = TVARY[druh], x = p.body.px[j], y = p.body.py[j];
  // A point the scale cannot place (an interval as wide as the doubles reach) is not drawn.
  if (!isFinite(x) || !isFinite(y)) return null;
  var e = tvar.cesta ? prvek("path", { d: tvar.cesta(x, y) }, p.data)
                     : prvek("circle", { cx: x, cy: y, r: p.polomer(druh) }, p.data);
  e.setAttribute("class", druh === "bod" ? "bod" : "bod " + druh);
  e.setAttribute("data-j", j);
  return e;
}

// A layer clipped to the plot's area, for drawings that may leave it: an inner drawing
// of the plot's size that shows the same coordinates.
export function orez(p, rodic) {
  var w = p.vpravo - p.vlevo, h = p.dole - p.nahore;
  return prvek("svg", { x: p.vlevo, y: p.nahore, width: w, height: h, viewBox: p.vlevo + " " + p.nahore + " " + w + " " + h,
                        overflow: "hidden" }, rodic || p.data);
}

// f drawn at every half pixel column of [od, po], clipped to the plot; broken where f
// has no finite value. Returns its pieces as lists of [x, y] in px. The ends are f at
// od and po themselves: a column's x read back from px may fall just outside, where f
// is not defined (sqrt(1-x^2) past 1) or has the other sign (x*exp(-x) below 0).
export function krivka(p, f, trida, od, po) {
  var lo = Math.min(od, po), hi = Math.max(od, po);
  var zacatek = Math.max(p.vlevo, p.x(lo)), konec = Math.min(p.vpravo, p.x(hi));
  var kusy = [], kus = null, d = "";
  for (var c = zacatek; c < konec + 0.5 - 1e-9; c += 0.5) {   // the last column at konec itself
    var sloupec = Math.min(c, konec);
    var x = sloupec === p.x(lo) ? lo : sloupec === p.x(hi) ? hi : Math.max(lo, Math.min(hi, p.hodnota_x(sloupec)));
    var y = p.y(f(x));
    if (!isFinite(y)) { kus = null; continue; }
    y = Math.max(p.nahore - 1000, Math.min(p.dole + 1000, y));
    if (!kus) { kus = []; kusy.push(kus); }
    kus.push([sloupec, y]);
  }
  kusy.forEach(function (k) {
    d += "M" + k.map(function (q) { return q[0].toFixed(1) + "," + q[1].toFixed(1); }).join("L");
  });
  prvek("path", { "class": trida, d: d }, orez(p));
  return kusy;
}

// The lowest and highest value of f on [a, b], from a fine grid: the room its curve needs.
export function rozsah_funkce(f, a, b, rozsah_y) {
  var lo = rozsah_y[0], hi = rozsah_y[1];
  for (var i = 0; i <= 2000; i++) {
    var v = f(a + (b - a) * i / 2000);
    if (!isFinite(v)) continue;   // no room for what has no place on the axis
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
  return [lo, hi];
}

// The room the parabolas of [a, b]'s n panels need beside rozsah_y: each one's vertex,
// where it lies inside its panel (a parabola through three values passes them by at
// most an eighth of their spread).
export function rozsah_parabol(f, a, b, n, rozsah_y) {
  var lo = rozsah_y[0], hi = rozsah_y[1], h = (b - a) / n, x = a;
  for (var i = 0; i < n; i++) {
    var x1 = x + h, y0 = f(x), ym = f((x + x1) / 2), y1 = f(x1), c = y0 - 2 * ym + y1, t = c ? (y0 - y1) / (2 * c) : 2;
    x = x1;
    if (!(Math.abs(t) < 1)) continue;
    var v = ym - (y1 - y0) * (y1 - y0) / (8 * c);
    if (!isFinite(v)) continue;
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
  return [lo, hi];
}

// Each panel's parabola through f at its start, middle and end, stepped as the program
// steps: a parabola is exactly a quadratic Bezier curve whose control point lies at
// twice its middle point less the mean of its ends. Only where panels are wide enough
// to see; returns whether drawn.
export function parabolky(p, f, a, b, n) {
  var h = (b - a) / n;
  if (Math.abs(p.x(a + h) - p.x(a)) < NEJUZSI_PANEL) return false;
  var d = "", x = a;
  for (var i = 0; i < n; i++) {
    var x1 = x + h, m = (x + x1) / 2;
    var x0p = p.x(x), y0 = p.y(f(x)), xmp = p.x(m), ym = p.y(f(m)), x1p = p.x(x1), y1 = p.y(f(x1));
    if (isFinite(y0) && isFinite(ym) && isFinite(y1)) {
      d += "M" + x0p.toFixed(1) + "," + y0.toFixed(1) + "Q" + (2 * xmp - (x0p + x1p) / 2).toFixed(1) + "," +
           (2 * ym - (y0 + y1) / 2).toFixed(1) + " " + x1p.toFixed(1) + "," + y1.toFixed(1);
    }
    x = x1;
  }
  prvek("path", { "class": "parabola", d: d }, orez(p));
  return true;
}

// A line through the points in order. Many points along x: per pixel column only the
// first, lowest, highest and last, which draws the same picture.
export function cara(p, trida) {
  var b = p.body;
  if (!b || b.n < 2) return [];
  var vyber = p.reducovat(b.n) ? redukce(b.px, b.py) : null, body_cary = [];
  var pocet = vyber ? vyber.length : b.n;
  for (var j = 0; j < pocet; j++) {
    var i = vyber ? vyber[j] : j;
    body_cary.push([b.px[i], b.py[i]]);
  }
  prvek("polyline", { "class": trida, points: body_cary.map(function (q) { return q[0].toFixed(2) + "," + q[1].toFixed(2); }).join(" ") }, p.data);
  return body_cary;
}

function redukce(px, py) {
  var vyber = [], sloupec = null, prvni, nejnizsi, nejvyssi, posledni;
  function uzavri() {
    [prvni, nejnizsi, nejvyssi, posledni].sort(function (a, b) { return a - b; })
      .forEach(function (i) { if (vyber[vyber.length - 1] !== i) vyber.push(i); });
  }
  for (var i = 0; i < px.length; i++) {
    var s = Math.floor(px[i]);
    if (s !== sloupec) {
      if (sloupec !== null) uzavri();
      sloupec = s; prvni = nejnizsi = nejvyssi = posledni = i;
    } else {
      if (py[i] < py[nejnizsi]) nejnizsi = i;
      if (py[i] > py[nejvyssi]) nejvyssi = i;
      posledni = i;
    }
  }
  if (sloupec !== null) uzavri();
  return vyber;
}

// A label inside the plot goes to the first of its places where it covers no point;
// where none is free it is left out (the legend says the same).
export function popisek(p, obsah, trida, mista) {
  var r = ram_textu(obsah, trida), b = p.body;
  for (var i = 0; i < mista.length; i++) {
    var m = mista[i], x0 = m.kotva === "end" ? m.x - r.width : m.x;
    var box = { x: x0 - 2, y: m.y + r.y - 2, w: r.width + 4, h: r.height + 4 };
    if (box.x < p.vlevo || box.x + box.w > p.vpravo || box.y < p.nahore || box.y + box.h > p.dole) continue;
    if (p.popisky.some(function (o) { return prekryva(o, box); })) continue;
    var volno = true, okraj = p.polomer("bod") + 1;
    for (var j = 0; b && j < b.n && volno; j++) {
      volno = !prekryva(box, { x: b.px[j] - okraj, y: b.py[j] - okraj, w: 2 * okraj, h: 2 * okraj });
    }
    if (!volno) continue;
    p.popisky.push(box);
    return text_svg(obsah, { "class": trida, x: m.x, y: m.y, "text-anchor": m.kotva || "start", "aria-hidden": "true" }, p.data);
  }
  return null;
}

function prekryva(a, b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

// Each item's marker is a small drawing of the chart's own mark, with its classes, so
// that it looks as the chart does and prints as it does (a background would not); the
// class "znacka" tells it from the chart's marks. An item is [classes, text], or
// [classes, text, shape] where the classes alone do not say the mark's shape (a key of
// TVARY_ZNACEK or "kruh"); no classes, no marker.
var TVARY_ZNACEK = { cara: "M1,6H23", svisla: "M12,0V12", zavorka: "M3,2V10H21V2" };
var ZNACKY_LEGENDY = {
  cara: "cara", spojnice: "cara", funkce: "cara", parabola: "cara", vzorky: "cara", hranice: "cara", cil: "cara",
  "hranice-dilku": "svisla", interval: "svisla", zavorka: "zavorka"
};
export function legenda(rodic, polozky) {
  var seznam = html("ul", null, rodic, "legenda");
  polozky.forEach(function (p) {
    var li = html("li", null, seznam), druh = p[0], tvar = p[2] || ZNACKY_LEGENDY[druh], e;
    if (druh) {
      var svg = prvek("svg", { "class": "vzorek", width: 24, height: 12, viewBox: "0 0 24 12", "aria-hidden": "true", focusable: "false" }, li);
      if (TVARY_ZNACEK[tvar]) e = prvek("path", { d: TVARY_ZNACEK[tvar] }, svg);
      else if (tvar === "kruh") e = prvek("circle", { cx: 12, cy: 6, r: 4 }, svg);
      else if (TVARY[druh]) {
        e = TVARY[druh].cesta ? prvek("path", { d: TVARY[druh].cesta(12, 10) }, svg) : prvek("circle", { cx: 12, cy: 6, r: Math.min(5, TVARY[druh].kruh) }, svg);
        if (druh !== "bod") druh = "bod " + druh;
      } else e = prvek("rect", { x: 1, y: 1, width: 22, height: 10 }, svg);
      e.setAttribute("class", druh + " znacka");
    }
    li.appendChild(document.createTextNode(p[1]));
  });
}
