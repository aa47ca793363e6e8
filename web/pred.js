// Under node the program works in the real folder it was started in, as at a console:
// pomoc.txt, graf.html and the user's templates are the files on disk.
Module["preRun"] = [].concat(Module["preRun"] || [], function () {
  if (!ENVIRONMENT_IS_NODE) return;
  var slozka = process.cwd().replace(/\\/g, "/").replace(/^[A-Za-z]:/, "");
  FS.mkdirTree(slozka);
  FS.mount(NODEFS, { root: process.cwd() }, slozka);
  FS.chdir(slozka);
});
