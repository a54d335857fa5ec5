// What the browser tests share: Debian's chromium (from tests/support/chromium.mjs), and the
// pages that corvella_test_pages wrote into the folder CTest names in CORVELLA_TEST_PAGES, with
// their pages.json.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export { CHROMIUM_FLAGS, chromiumOnPath } from '../support/chromium.mjs';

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
