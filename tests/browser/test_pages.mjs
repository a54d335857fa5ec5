// What the browser tests share: Debian's chromium, and the pages that corvella_test_pages wrote
// into the folder CTest names in CORVELLA_TEST_PAGES, with their pages.json.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export const CHROMIUM_FLAGS = [
  '--headless',
  '--disable-gpu',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

// The browser under test is the distribution's chromium; none is ever downloaded. A machine
// without it fails here, loudly.
export function chromiumOnPath() {
  for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
    if (!dir) continue;
    const candidate = path.join(dir, 'chromium');
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      if (fs.statSync(candidate).isFile()) return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error('chromium was not found on PATH; install Debian\'s "chromium" package');
}

function pagesFolder() {
  const folder = process.env.CORVELLA_TEST_PAGES;
  if (!folder) {
    throw new Error('CORVELLA_TEST_PAGES is not set; run this test through ctest');
  }
  return folder;
}

export const pagesDir = pagesFolder();
const manifest = JSON.parse(fs.readFileSync(path.join(pagesDir, 'pages.json'), 'utf8'));

export function manifestEntry(name) {
  const entry = manifest.pages.find((p) => p.name === name);
  assert.ok(entry, `corvella_test_pages wrote no page named ${name}`);
  return entry;
}

export function pagePath(name) {
  return path.join(pagesDir, manifestEntry(name).page);
}

export function pageUrl(name) {
  return pathToFileURL(pagePath(name)).href;
}

export function exactly(text) {
  return new RegExp(`^${text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`);
}
