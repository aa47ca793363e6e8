// Writes the page's script without its comment lines and indentation, which are for
// its readers, not for the browser: a fifth of what travels. The script has no
// template literals and no string that runs on to the next line, so no line's start
// lies inside a string, and a line that starts with // is a comment.
// node bez_komentaru.js script-in script-out
"use strict";
const fs = require("fs");

const [vstup, vystup] = process.argv.slice(2);
const skript = fs.readFileSync(vstup, "utf8");
if (skript.includes("`") || /\\\r?\n/.test(skript)) {
  console.error(vstup + ": a template literal or a line continuation; the comments cannot be dropped line by line");
  process.exit(1);
}
const radky = skript
  .split("\n")
  .map((radek) => radek.trimStart())
  .filter((radek) => radek !== "" && !radek.startsWith("//"));
fs.writeFileSync(vystup + ".novy", radky.join("\n") + "\n");
fs.renameSync(vystup + ".novy", vystup);
