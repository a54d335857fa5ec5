// How long the browser edition takes to convert the 1000-question quiz in Debian's chromium,
// once the page has loaded, against the native corvella-convert on the same file in the same
// run; and how long the page takes to load. Each figure is a median; the result is the ratio.
//
// Usage, after a build:
//   node bench/web_edition_bench.mjs build/web/corvella.html build/cli/corvella-convert [rounds]
// It uses the playwright-core installed in tests/browser.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { CHROMIUM_FLAGS, chromiumOnPath } from '../tests/support/chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '..', 'tests', 'browser', 'package.json'));
const { chromium } = require('playwright-core');

const [webPage, nativeArgument, roundsArgument] = process.argv.slice(2);
if (!webPage || !nativeArgument) {
  console.error('usage: node bench/web_edition_bench.mjs CORVELLA_HTML CORVELLA_CONVERT [rounds]');
  process.exit(2);
}
const nativeTool = path.resolve(nativeArgument);
const rounds = Number(roundsArgument ?? 21);

const quiz = Array.from({ length: 1000 }, (_, i) =>
  `Question ${i + 1}: which answer is the right one?\r\n3 ${(i % 3) + 1}\r\nThis one\r\nThat one\r\nNeither\r\n`).join('');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'corvella-web-bench-'));
fs.writeFileSync(path.join(folder, 'quiz.txt'), quiz);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const native = [];
for (let round = 0; round < rounds; ++round) {
  const start = process.hrtime.bigint();
  execFileSync(nativeTool, ['quiz.txt'], { cwd: folder });
  native.push(Number(process.hrtime.bigint() - start) / 1e6);
}

const browser = await chromium.launch({ executablePath: chromiumOnPath(), args: CHROMIUM_FLAGS });
const page = await browser.newPage();
const loads = [];
const web = [];
for (let round = 0; round < rounds; ++round) {
  const start = Date.now();
  await page.goto(pathToFileURL(path.resolve(webPage)).href);
  // The first call starts the module: the load is the page and that start together.
  await page.evaluate(() => window.corvella.run(['--version']));
  loads.push(Date.now() - start);
  web.push(await page.evaluate(async (text) => {
    const files = { 'quiz.txt': new TextEncoder().encode(text) };
    const start = performance.now();
    const result = await window.corvella.run(['quiz.txt'], files);
    if (result.status !== 0) throw new Error('the conversion failed');
    return performance.now() - start;
  }, quiz));
}
await browser.close();
fs.rmSync(folder, { recursive: true });

const size = fs.statSync(webPage).size;
console.log(`corvella.html: ${(size / 1e6).toFixed(2)} MB`);
console.log(`1000 questions, native corvella-convert: ${median(native).toFixed(1)} ms (whole process)`);
console.log(`1000 questions, corvella.run in chromium: ${median(web).toFixed(1)} ms (page loaded)`);
console.log(`ratio browser / native: ${(median(web) / median(native)).toFixed(2)}`);
console.log(`page load with the module's start: ${median(loads)} ms, ` +
  `${(median(loads) / median(native)).toFixed(1)}x one native conversion`);
