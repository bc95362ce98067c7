// Under node (the web build's command-line runs and its tests), the machine's own files are
// reachable below /host, so that --screenshot and --data-dir can name them. The CJK fonts,
// which the page brings itself, are read from the fonts folder next to the script.
if (typeof process === 'object' && typeof process.versions === 'object' && process.versions.node) {
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir('/host');
    FS.mount(NODEFS, { root: '/' }, '/host');
    var fs = require('fs'), path = require('path');
    var folder = path.join(__dirname, 'fonts');
    if (!fs.existsSync(folder)) return;
    FS.mkdirTree('/fonts');
    fs.readdirSync(folder).filter(function (name) { return /\.otf$/.test(name); }).forEach(function (name) {
      FS.writeFile('/fonts/' + name, fs.readFileSync(path.join(folder, name)));
    });
  });
}
