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
