// The chart page's script as the build joined it (NUMERIKA_SKRIPT names the file), with
// every top-level function and constant handed out for the tests. Nothing runs: the
// page's entry is called by the page around the script, not by the script.
"use strict";
const fs = require("node:fs");

const soubor = process.env.NUMERIKA_SKRIPT;
if (!soubor) throw new Error("NUMERIKA_SKRIPT must name the joined script (build/sablony/skript.js)");
const kod = fs.readFileSync(soubor, "utf8");
const jmena = [...kod.matchAll(/^(?:function|var|const|let) ([A-Za-z_0-9]+)/gm)].map((m) => m[1]);
module.exports = new Function('"use strict";\n' + kod + "\nreturn {" + jmena.join(", ") + "};")();
