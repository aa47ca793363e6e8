// Step rows made as the program makes them: an integration's panel ends with f at the
// panel's start, a search's midpoints with |f| there, in the file's decimals.
"use strict";
const s = require("./skript.js");

const f6 = (v) => v.toFixed(s.DESETINNA_MISTA);

function integrace(f, a, b, n) {
  let text = "", h = (b - a) / n, x = a;
  for (let i = 0; i < n; i++) { const fa = f(x); x = x + h; text += `,[${f6(x)} ,${f6(fa)}\n]`; }
  return text;
}

function puleni(f, a, b, mez = 0.5) {
  let text = "", fa = f(a), fb = f(b), m, r;
  do {
    m = (b + a) / 2;
    const fm = f(m);
    if (fm > 0 && fb > 0) b = m, fb = fm;
    if (fm < 0 && fa < 0) a = m, fa = fm;
    if (fm < 0 && fb < 0) b = m, fb = fm;
    if (fm > 0 && fa > 0) a = m, fa = fm;
    r = Math.abs(fm);
    text += `,[${f6(m)} ,${f6(r)}\n]`;
  } while (r > mez && (b + a) / 2 !== m);
  return text;
}

module.exports = { integrace, puleni };
