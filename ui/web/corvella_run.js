// window.corvella.run(argv, files): corvella-convert's main with `argv` (the arguments after
// "corvella-convert") in a fresh folder of the memory file system that holds `files` (file
// name to Uint8Array). Resolves to {status, stdout, stderr, files}: the exit status, the bytes
// written to standard output and standard error, and every file the run wrote or changed.
// Calls run one after another in the order they are made, in one instance of the module.
(function () {
  'use strict';

  // Bytes as they come, one at a time, from the file system's stream hooks.
  class ByteSink {
    constructor() {
      this.chunks = [];
      this.bytes = new Uint8Array(4096);
      this.length = 0;
    }
    put(byte) {
      if (this.length === this.bytes.length) {
        const grown = new Uint8Array(this.bytes.length * 2);
        grown.set(this.bytes);
        this.bytes = grown;
      }
      // The hooks are given the heap's signed bytes.
      this.bytes[this.length++] = byte & 0xff;
    }
    take() {
      const taken = this.bytes.slice(0, this.length);
      this.length = 0;
      return taken;
    }
  }

  const stdout = new ByteSink();
  const stderr = new ByteSink();
  let modulePromise = null;

  function module() {
    if (!modulePromise) {
      modulePromise = CorvellaModule({
        // Standard input is empty; standard output and error are no terminal, as when the tool
        // writes into a pipe.
        preRun: [(m) => m.FS.init(() => null,
          (byte) => { if (byte !== null) stdout.put(byte); },
          (byte) => { if (byte !== null) stderr.put(byte); })],
        print: () => {},
        printErr: () => {},
      });
    }
    return modulePromise;
  }

  function checkArguments(argv, files) {
    if (!Array.isArray(argv) || argv.some((a) => typeof a !== 'string')) {
      throw new TypeError('corvella.run: argv must be an array of strings');
    }
    for (const [name, bytes] of Object.entries(files)) {
      if (name === '' || name === '.' || name === '..' || name.includes('/')) {
        throw new TypeError(`corvella.run: "${name}" is not a plain file name`);
      }
      if (!(bytes instanceof Uint8Array)) {
        throw new TypeError(`corvella.run: the file "${name}" must be a Uint8Array`);
      }
    }
  }

  function sameBytes(a, b) {
    if (a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  let runs = 0;

  function runOnce(m, argv, files) {
    const FS = m.FS;
    const folder = `/runs/${++runs}`;
    FS.mkdirTree(folder);
    // A file replaced by the run is a new node under the old name, even with the same bytes.
    const nodes = {};
    for (const [name, bytes] of Object.entries(files)) {
      FS.writeFile(`${folder}/${name}`, bytes);
      nodes[name] = FS.stat(`${folder}/${name}`).ino;
    }
    FS.chdir(folder);
    stdout.take();
    stderr.take();
    let status;
    try {
      status = m.callMain(argv.slice());
    } finally {
      m._fflush(0);
    }
    const written = {};
    for (const name of FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const path = `${folder}/${name}`;
      const status = FS.stat(path);
      if (!FS.isFile(status.mode)) continue;
      const bytes = FS.readFile(path);
      if (nodes[name] !== status.ino || !sameBytes(bytes, files[name])) written[name] = bytes;
      FS.unlink(path);
    }
    FS.chdir('/');
    FS.rmdir(folder);
    return { status, stdout: stdout.take(), stderr: stderr.take(), files: written };
  }

  let queue = Promise.resolve();

  function run(argv, files = {}) {
    const call = queue.then(async () => {
      checkArguments(argv, files);
      return runOnce(await module(), argv, files);
    });
    queue = call.catch(() => {});
    return call;
  }

  // The table of formats, as the window's menu of outputs reads it.
  async function formats() {
    const m = await module();
    return JSON.parse(m.UTF8ToString(m._corvella_format_table()));
  }

  window.corvella = Object.freeze({ run, formats });
})();
