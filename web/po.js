// `node numerika.js` runs the console program; a page or a script that loads the file
// starts it itself.
if (typeof require === "function" && typeof module === "object" && require.main === module) {
  Numerika();
}
