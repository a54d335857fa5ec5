// Several outputs downloaded as one zip archive: each file stored as it is (the QTI packages
// are zips already and the pages are small), named in UTF-8, dated 1 January 1980 so that the
// same files always give the same archive.
const ZipStore = (function () {
  'use strict';

  const crcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();

  function crc32(bytes) {
    let crc = 0xffffffff;
    for (const byte of bytes) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
  }

  const DOS_DATE_1980 = (0 << 9) | (1 << 5) | 1;
  const UTF8_NAMES = 0x0800;

  function header(size) {
    const bytes = new Uint8Array(size);
    return { bytes, view: new DataView(bytes.buffer) };
  }

  // An archive of `files`, an array of {name, bytes}, in their order.
  function archive(files) {
    const parts = [];
    const central = [];
    let offset = 0;
    for (const file of files) {
      const name = new TextEncoder().encode(file.name);
      const crc = crc32(file.bytes);
      const local = header(30);
      local.view.setUint32(0, 0x04034b50, true);
      local.view.setUint16(4, 20, true);
      local.view.setUint16(6, UTF8_NAMES, true);
      local.view.setUint16(12, DOS_DATE_1980, true);
      local.view.setUint32(14, crc, true);
      local.view.setUint32(18, file.bytes.length, true);
      local.view.setUint32(22, file.bytes.length, true);
      local.view.setUint16(26, name.length, true);
      parts.push(local.bytes, name, file.bytes);

      const entry = header(46);
      entry.view.setUint32(0, 0x02014b50, true);
      entry.view.setUint16(4, 20, true);
      entry.view.setUint16(6, 20, true);
      entry.view.setUint16(8, UTF8_NAMES, true);
      entry.view.setUint16(14, DOS_DATE_1980, true);
      entry.view.setUint32(16, crc, true);
      entry.view.setUint32(20, file.bytes.length, true);
      entry.view.setUint32(24, file.bytes.length, true);
      entry.view.setUint16(28, name.length, true);
      entry.view.setUint32(42, offset, true);
      central.push(entry.bytes, name);
      offset += 30 + name.length + file.bytes.length;
    }
    const centralSize = central.reduce((sum, part) => sum + part.length, 0);
    const end = header(22);
    end.view.setUint32(0, 0x06054b50, true);
    end.view.setUint16(8, files.length, true);
    end.view.setUint16(10, files.length, true);
    end.view.setUint32(12, centralSize, true);
    end.view.setUint32(16, offset, true);
    return new Blob([...parts, ...central, end.bytes], { type: 'application/zip' });
  }

  return { archive, crc32 };
})();
