// Under node (the web build's command-line runs): the data package and the wasm file are
// found next to index.js from whatever folder node was started in, and a run whose files
// are missing or could not be loaded ends with status 1 and says why, instead of ending
// quietly with 0 (or with a page of minified source).
if (typeof process === 'object' && typeof process.versions === 'object' && process.versions.node) {
  (function () {
    var fs = require('fs'), path = require('path');
    var missing = ['index.wasm', 'index.data'].filter(function (name) {
      return !fs.existsSync(path.join(__dirname, name));
    });
    if (missing.length > 0) {
      process.stderr.write('gassy-street: ' + missing.join(' and ') + ' not found next to ' + __filename +
                           ': the game\'s files could not be loaded\n');
      process.exit(1);
    }
  })();
  // The wasm file is read here: left to itself the runtime would fetch() it, which a node
  // with fetch cannot do for a file path.
  var Module = {
    locateFile: function (name) { return require('path').join(__dirname, name); },
    wasmBinary: require('fs').readFileSync(require('path').join(__dirname, 'index.wasm')),
  };
  process.on('exit', function (code) {
    if (Module.calledRun) return;
    process.stderr.write('gassy-street: the game\'s files could not be loaded; nothing was run\n');
    if (code === 0) process.exitCode = 1;
  });
}
