// Under node (the web build's command-line runs and its tests), the machine's own files are
// reachable below /host, so that --screenshot and --data-dir can name them.
if (typeof process === 'object' && typeof process.versions === 'object' && process.versions.node) {
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir('/host');
    FS.mount(NODEFS, { root: '/' }, '/host');
  });
}
