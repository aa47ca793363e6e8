// Under node the program works in the real folder it was started in, as at a console:
// pomoc.txt, graf.html and the user's templates are the files on disk. The folder the
// working folder lies in is the real one too, so that the program sees who else may
// rename names there; the folders above it are the page memory's own, as only root
// may change them.
Module["preRun"] = [].concat(Module["preRun"] || [], function () {
  if (!ENVIRONMENT_IS_NODE) return;
  var cesta = require("path");
  var pracovni = process.cwd();
  var nad = cesta.dirname(pracovni);
  var jmeno = function (c) { return c.replace(/\\/g, "/").replace(/^[A-Za-z]:/, "") || "/"; };
  var slozka = jmeno(pracovni);
  var vlastni = nad !== pracovni && jmeno(nad) !== "/";
  var pripojit = vlastni ? jmeno(nad) : slozka;
  FS.chmod("/", 493);
  FS.mkdirTree(pripojit, 493);
  FS.mount(NODEFS, { root: vlastni ? nad : pracovni }, pripojit);
  FS.chdir(slozka);
});
// The wasm travels deflated (the build packs it into the text below): node's zlib or
// the browser's DecompressionStream unpacks it before it is instantiated.
Module["instantiateWasm"] = function (dovoz, hotovo) {
  var zabaleny = "@ZABALENY_PROGRAM@";
  // Inside the promise, so that a fault (a browser without DecompressionStream) ends
  // the program with its message instead of leaving it unstarted.
  Promise.resolve().then(function () {
    if (ENVIRONMENT_IS_NODE) return require("zlib").inflateSync(Buffer.from(zabaleny, "base64"));
    var text = atob(zabaleny), pole = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) pole[i] = text.charCodeAt(i);
    return new Response(new Blob([pole]).stream().pipeThrough(new DecompressionStream("deflate"))).arrayBuffer();
  }).then(function (wasm) { return WebAssembly.instantiate(wasm, dovoz); })
    .then(function (v) { hotovo(v.instance, v.module); })
    .catch(function (chyba) {
      try { abort(chyba); } catch (e) { /* abort rejects the program's promise and throws */ }
    });
  return {};
};
