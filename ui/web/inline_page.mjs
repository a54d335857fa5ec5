// Writes the browser edition's one HTML file: page.html with page.css inlined as its style, and
// the WebAssembly module (its script with the module embedded), the corvella.run interface, the
// zip writer and the page's script inlined as its script, so that it loads nothing.
//
// Usage: node inline_page.mjs SOURCE-FOLDER MODULE-SCRIPT OUTPUT
import fs from 'node:fs';
import path from 'node:path';

const [source, moduleScript, output] = process.argv.slice(2);
const read = (file) => fs.readFileSync(path.isAbsolute(file) ? file : path.join(source, file), 'utf8');

const script = [moduleScript, 'corvella_run.js', 'zip_store.js', 'page.js'].map(read).join('\n');
// A script element ends at the first "</script", wherever it stands.
if (/<\/script/i.test(script)) throw new Error('a script holds "</script" and cannot be inlined');

const html = read('page.html')
  .replace('<!-- style -->', () => `<style>\n${read('page.css')}</style>`)
  .replace('<!-- script -->', () => `<script>\n${script}</script>`);
fs.writeFileSync(output, html);
