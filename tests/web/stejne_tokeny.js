// The chart script as the browser version embeds it, without comment lines and
// indentation, against the script as installed: the same tokens, each with a line
// break before it where the original has one (so that semicolon insertion is the same).
// node stejne_tokeny.js skript_cely.js skript.js   (acorn from NODE_PATH)
"use strict";
const fs = require("fs");
const acorn = require("acorn");

function tokeny(soubor) {
  const text = fs.readFileSync(soubor, "utf8"), vysledek = [];
  let konec = 0;
  for (const t of acorn.tokenizer(text, { ecmaVersion: "latest" })) {
    const zlom = vysledek.length > 0 && /[\n\r\u2028\u2029]/.test(text.slice(konec, t.start));
    vysledek.push((zlom ? "\n" : "") + text.slice(t.start, t.end));
    konec = t.end;
  }
  return vysledek;
}

const [cely, zkraceny] = process.argv.slice(2).map(tokeny);
const n = Math.max(cely.length, zkraceny.length);
for (let i = 0; i < n; i++) {
  if (cely[i] !== zkraceny[i]) {
    console.error("token " + i + " differs: " + JSON.stringify(cely[i]) + " in the installed script, " +
                  JSON.stringify(zkraceny[i]) + " in the embedded one");
    process.exit(1);
  }
}
console.log(n + " tokens, the same in both");
