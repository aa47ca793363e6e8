// Packs numerika.js: the wasm, which Emscripten puts in as base64 of its raw bytes,
// goes in deflated instead (pred.js unpacks it), a third of the size that travels.
// node zabal_program.js numerika.js-from-the-linker numerika.js-to-write
"use strict";
const fs = require("fs");
const zlib = require("zlib");

const [vstup, vystup] = process.argv.slice(2);
const js = fs.readFileSync(vstup, "latin1");
const predpona = "data:application/octet-stream;base64,";
const data = new RegExp('"' + predpona + '([A-Za-z0-9+/=]+)"', "g");
const misto = "@ZABALENY_PROGRAM@";
const nalezy = [...js.matchAll(data)];
if (nalezy.length !== 1 || js.split(misto).length !== 2) {
  console.error(vstup + ": expected the wasm as one data URI and pred.js's " + misto + " once");
  process.exit(1);
}
const wasm = Buffer.from(nalezy[0][1], "base64");
const zabaleny = zlib.deflateSync(wasm, { level: 9, memLevel: 9 }).toString("base64");
// The data URI stays, empty: the program never loads it, as pred.js instantiates the wasm.
const novy = js.replace(data, '"' + predpona + '"').replace(misto, zabaleny);
fs.writeFileSync(vystup + ".novy", novy, "latin1");
fs.renameSync(vystup + ".novy", vystup);
