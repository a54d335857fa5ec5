// The pages' screenshots of tools/make-screenshots, in Debian's headless chromium through
// tests/browser's playwright-core:
//   node tools/shoot-pages.mjs CLASSIC.html ACCESSIBLE.html QUIZ.txt corvella.html FOLDER
// The classic and accessible pages at 1280 pixels, the accessible page on a phone 360 pixels
// wide, and the whole browser edition with the sample quiz chosen, as a teacher first sees them.

import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { CHROMIUM_FLAGS, chromiumOnPath } from '../tests/support/chromium.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(path.join(root, 'tests/browser/package.json'));
const { chromium } = require('playwright-core');

const [classicPage, accessiblePage, quiz, webEdition, folder] = process.argv.slice(2);
const desktop = { viewport: { width: 1280, height: 720 } };
const phone = {
  viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
};

// The page FILE shot into NAME: `prepare` runs once it has loaded, and `fullPage` shoots the
// whole page rather than the window.
async function shoot(browser, options, file, name, how = {}) {
  const { prepare = async () => {}, fullPage = false } = how;
  const page = await browser.newPage(options);
  try {
    await page.goto(pathToFileURL(file).href);
    await prepare(page);
    // No control is hovered, and no caret blinks into the shot.
    await page.mouse.move(0, 0);
    await page.evaluate(() => document.activeElement?.blur());
    await page.screenshot({
      path: path.join(folder, name), fullPage, caret: 'hide', animations: 'disabled',
    });
  } finally {
    await page.close();
  }
}

const browser = await chromium.launch({ executablePath: chromiumOnPath(), args: CHROMIUM_FLAGS });
try {
  await shoot(browser, desktop, classicPage, 'classic-page.png');
  await shoot(browser, desktop, accessiblePage, 'accessible-page.png');
  await shoot(browser, phone, accessiblePage, 'accessible-page-phone.png');
  // The whole of the teacher's page, down to "Convert".
  await shoot(browser, desktop, webEdition, 'browser-edition.png', {
    fullPage: true,
    prepare: async (page) => {
      await page.waitForFunction(() => document.querySelector('#output-format').options.length > 0);
      await page.setInputFiles('#quiz-files', quiz);
      await page.waitForSelector('#chosen-files li');
    },
  });
} finally {
  await browser.close();
}
