// The user the program runs as. Under node the files on disk carry their real owners,
// so the program compares them with the node process's own user, as the console
// program does; Emscripten alone would answer root, and every file of the user's
// would count as another user's. In the page its memory is the user's, as root.
mergeInto(LibraryManager.library, {
  __syscall_geteuid32: function () {
    return ENVIRONMENT_IS_NODE && typeof process.geteuid === "function" ? process.geteuid() : 0;
  }
});
