// How long "Grade my Quiz!" takes on the 1000-question page in each style, in Debian's
// chromium, and how many bytes each page spends per question. The two pages take turns in one
// run; the figure is the accessible page's median over the classic page's.
//
// Usage, after a build:
//   build/tests/browser/corvella_test_pages /tmp/pages
//   node bench/page_grading_bench.mjs /tmp/pages [rounds]
// It uses the playwright-core installed in tests/browser.

import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '..', 'tests', 'browser', 'package.json'));
const { chromium } = require('playwright-core');

const [folder, roundsArgument] = process.argv.slice(2);
if (!folder) {
  console.error('usage: node bench/page_grading_bench.mjs PAGES_FOLDER [rounds]');
  process.exit(2);
}
const rounds = Number(roundsArgument ?? 31);
const QUESTIONS = 1000;

// Each style: its page, the name of question q's radio buttons without q, and the buttons that
// grade it, pressed in turn: the accessible page asks its confirmation in itself.
const styles = [
  {
    name: 'classic',
    file: 'thousand.html',
    radioName: 'ans',
    buttons: ['input[type="button"]'],
  },
  {
    name: 'accessible',
    file: 'thousand.accessible.html',
    radioName: 'q',
    buttons: ['#grade', '#yes'],
  },
];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
});
try {
  // Each round opens both pages afresh and grades each once, as a student does: the script and
  // the layout it causes, timed from the click. The pages take turns, so both see the same
  // machine. Every second question is answered with its first answer, the same on both pages,
  // and the confirmation is accepted at once.
  const pages = styles.map((style) => ({ style, times: [] }));
  const tab = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  for (let round = 0; round < rounds; ++round) {
    for (const entry of pages) {
      await tab.goto(pathToFileURL(path.join(folder, entry.style.file)).href);
      const time = await tab.evaluate(({ questions, radioName, buttons }) => {
        for (let q = 1; q <= questions; q += 2) {
          document.querySelector(`input[name="${radioName}${q}"]`).checked = true;
        }
        window.confirm = () => true;
        void document.body.offsetHeight;
        const start = performance.now();
        for (const button of buttons) document.querySelector(button).click();
        void document.body.offsetHeight;
        return performance.now() - start;
      }, { questions: QUESTIONS, radioName: entry.style.radioName, buttons: entry.style.buttons });
      entry.times.push(time);
    }
  }

  const figures = {};
  for (const { style, times } of pages) {
    const bytes = fs.statSync(path.join(folder, style.file)).size;
    figures[style.name] = { medianMs: median(times), bytesPerQuestion: bytes / QUESTIONS };
    console.log(
      `${style.name}: grading ${median(times).toFixed(2)} ms (median of ${rounds}), ` +
        `${(bytes / QUESTIONS).toFixed(1)} bytes per question`,
    );
  }
  console.log(
    `ratio accessible/classic: grading ${(figures.accessible.medianMs / figures.classic.medianMs).toFixed(2)}, ` +
      `bytes ${(figures.accessible.bytesPerQuestion / figures.classic.bytesPerQuestion).toFixed(2)}`,
  );
} finally {
  await browser.close();
}
