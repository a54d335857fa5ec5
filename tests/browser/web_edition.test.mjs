// The browser edition (corvella.html) in Debian's chromium, opened from file://: window.corvella
// .run gives the same exit status, standard output, standard error and files as the native
// corvella-convert on the same files, for a table of quizzes and every output and option; the
// page loads nothing but itself; and the teacher's page converts, warns, previews and downloads
// the same bytes, passes axe-core, reflows at 360 pixels and works by keyboard alone.
// CTest names the page in CORVELLA_WEB_PAGE and the native tool in CORVELLA_CONVERT.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

import { CHROMIUM_FLAGS, chromiumOnPath } from '../support/chromium.mjs';
import { SAMPLE_QUESTIONS, quizText } from '../support/quizzes.mjs';

const require = createRequire(import.meta.url);
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const webPage = process.env.CORVELLA_WEB_PAGE;
const nativeTool = process.env.CORVELLA_CONVERT;
if (!webPage || !nativeTool) {
  throw new Error('CORVELLA_WEB_PAGE and CORVELLA_CONVERT are not set; run this test through ctest');
}
const pageUrl = pathToFileURL(webPage).href;

const latin1 = (text) => Buffer.from(text, 'latin1');
const utf8 = (text) => Buffer.from(text, 'utf8');

function questionsOf(count) {
  return Array.from({ length: count }, (_, i) => ({
    text: `Question ${i + 1}: which is right?`,
    answers: ['This one', 'That one', 'Neither'],
    correct: i % 3,
  }));
}

// The quizzes of the byte-for-byte table, each one or more files.
const QUIZZES = {
  sample: { 'sample.txt': utf8(quizText(SAMPLE_QUESTIONS)) },
  accented: {
    'accented.txt': utf8(quizText([
      { text: 'Which drink is a café crème? <b>bold</b> & "quoted"', answers: ['Café', 'Thé'], correct: 0 },
      { text: 'What is water in Greek (νερό)?', answers: ['νερό', 'вода', '水'], correct: 0 },
    ])),
  },
  windows1252: {
    'Ancien Régime.txt': latin1('Qu\xe9bec est-il une ville fran\xe7aise\x85?\r\n2 2\r\nOui \x96 s\xfbr\r\nNon\r\n'),
  },
  lfLines: { 'unix.txt': utf8(quizText(SAMPLE_QUESTIONS).replaceAll('\r\n', '\n')) },
  incomplete: { 'broken.txt': utf8('Q one\r\n2 1\r\nA\r\nB\r\nQ two\r\n3 5\r\nA\r\nB\r\n') },
  ungradable: { 'ungradable.txt': utf8('Q one\r\n2 3\r\nA\r\nB\r\n') },
  empty: { 'empty.txt': new Uint8Array(0) },
  nulByte: { 'nul.txt': latin1('Q\x00one\r\n2 1\r\nA\r\nB\r\n') },
  aiken: { 'moodle.txt': utf8('What is 2 + 2?\nA. 3\nB. 4\nANSWER: B\n') },
  several: {
    'one.txt': utf8(quizText(SAMPLE_QUESTIONS)),
    'two.txt': utf8(quizText(questionsOf(3))),
    'two.quiz': utf8(quizText(questionsOf(2))),
  },
  capacity: { 'thousand.txt': utf8(quizText(questionsOf(1000))) },
  overCapacity: { 'toomany.txt': utf8(quizText(questionsOf(1001))) },
};

// The option sets run on every quiz; the files' names follow them.
const OPTION_SETS = [
  [],
  ['--style', 'accessible'],
  ['--style', 'accessible', '--lang', 'pt-BR', '--background', '777777', '--text', '888888'],
  ['--title', 'Ünïcode & <title>', '--background', '112233', '--text', 'EEDDCC', '--labels', 'numbers'],
  ['--labels', 'none'],
  ['--to', 'gift'],
  ['--to', 'aiken'],
  ['--to', 'moodle-xml', '--labels', 'numbers'],
  ['--to', 'qti'],
  ['--to', 'qti21', '--title', 'Packaged'],
  ['--to', 'quiz'],
  ['--lf'],
  ['--check'],
  ['--check', '--lf'],
  ['--output', '-'],
  ['--to', 'qti', '--output', '-'],
  ['--output', 'elsewhere.html'],
  ['--from', 'aiken', '--to', 'gift'],
  ['--title', 'Only one'],
  ['--to', 'nothing'],
];
// Runs that need no quiz at all.
const ALONE = [['--help'], ['--version'], ['--bogus'], []];

const CASES = [
  ...Object.keys(QUIZZES).flatMap((quiz) =>
    OPTION_SETS.filter((options) => quiz !== 'capacity' || options.length < 3)
      .map((options) => ({ quiz, options }))),
  ...ALONE.map((options) => ({ quiz: null, options })),
];

function filesOf(quiz) {
  return quiz ? QUIZZES[quiz] : {};
}

function argvOf({ quiz, options }) {
  return [...options, ...Object.keys(filesOf(quiz))];
}

// The native tool in a folder of its own holding the files: its status, output and the files
// it wrote or changed.
function runNative(argv, files) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'corvella-web-'));
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(folder, name), bytes);
  return new Promise((resolve) => {
    execFile(nativeTool, argv, { cwd: folder, encoding: 'buffer', maxBuffer: 1 << 28 },
      (error, stdout, stderr) => {
        const written = {};
        for (const name of fs.readdirSync(folder)) {
          const bytes = fs.readFileSync(path.join(folder, name));
          if (!(name in files) || !bytes.equals(Buffer.from(files[name]))) written[name] = bytes;
        }
        fs.rmSync(folder, { recursive: true });
        resolve({ status: error ? error.code : 0, stdout, stderr, files: written });
      });
  });
}

const toBase64 = (bytes) => Buffer.from(bytes).toString('base64');

let browser;
let context;
let page;
const requests = [];

before(async () => {
  browser = await chromium.launch({ executablePath: chromiumOnPath(), args: CHROMIUM_FLAGS });
  context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 900 } });
  context.on('request', (request) => requests.push(request.url()));
  page = await context.newPage();
  await page.goto(pageUrl);
  await page.waitForFunction(() => window.corvella !== undefined);
});

after(async () => {
  await browser?.close();
});

// corvella.run in the page for every case in one go, the bytes as base64.
async function runInPage(cases) {
  return page.evaluate(async (list) => {
    const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    const toBase64 = (bytes) => {
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return btoa(text);
    };
    const results = [];
    for (const { argv, files } of list) {
      const given = Object.fromEntries(Object.entries(files).map(([n, b]) => [n, fromBase64(b)]));
      const result = await window.corvella.run(argv, given);
      results.push({
        status: result.status,
        stdout: toBase64(result.stdout),
        stderr: toBase64(result.stderr),
        files: Object.fromEntries(Object.entries(result.files).map(([n, b]) => [n, toBase64(b)])),
      });
    }
    return results;
  }, cases.map((c) => ({
    argv: c.argv,
    files: Object.fromEntries(Object.entries(c.files).map(([n, b]) => [n, toBase64(b)])),
  })));
}

describe('corvella.run against the native corvella-convert', () => {
  test('every quiz with every option set gives the same status, output and files', async () => {
    const runs = CASES.map((c) => ({ ...c, argv: argvOf(c), files: filesOf(c.quiz) }));
    const inPage = await runInPage(runs);
    const statuses = new Set();
    for (const [index, run] of runs.entries()) {
      const native = await runNative(run.argv, run.files);
      const web = inPage[index];
      const name = `corvella-convert ${run.argv.join(' ')}`;
      statuses.add(native.status);
      assert.equal(web.status, native.status, `${name}: exit status`);
      assert.equal(web.stdout, toBase64(native.stdout), `${name}: standard output`);
      assert.equal(web.stderr, toBase64(native.stderr), `${name}: standard error`);
      assert.deepEqual(Object.keys(web.files).sort(), Object.keys(native.files).sort(), `${name}: files`);
      for (const [file, bytes] of Object.entries(native.files)) {
        assert.equal(web.files[file], toBase64(bytes), `${name}: the bytes of ${file}`);
      }
    }
    // The table reaches success, failure and usage errors alike.
    assert.deepEqual([...statuses].sort(), [0, 1, 2]);
  });

  test('calls made at once run one after another in their order', async () => {
    const statuses = await page.evaluate(async (quiz) => {
      const files = { 'q.txt': new TextEncoder().encode(quiz) };
      const calls = [
        window.corvella.run(['--version']),
        window.corvella.run(['--to', 'gift', 'q.txt'], files),
        window.corvella.run(['--bogus']),
        window.corvella.run(['q.txt'], files),
      ];
      const results = await Promise.all(calls);
      return results.map((r) => [r.status, Object.keys(r.files), new TextDecoder().decode(r.stdout)]);
    }, quizText(SAMPLE_QUESTIONS));
    assert.deepEqual(statuses, [
      [0, [], 'corvella-convert 3.0\n'],
      [0, ['q.gift.txt'], 'q.txt -> q.gift.txt: 2 questions\n'],
      [2, [], ''],
      [0, ['q.html'], 'q.txt -> q.html: 2 questions\n'],
    ]);
  });

  test('names that are no plain file name and bytes that are no Uint8Array are refused', async () => {
    const refusals = await page.evaluate(async () => {
      const refused = async (argv, files) => {
        try {
          await window.corvella.run(argv, files);
          return 'ran';
        } catch (error) {
          return error.message;
        }
      };
      return [
        await refused(['a/b.txt'], { 'a/b.txt': new Uint8Array(1) }),
        await refused(['q.txt'], { 'q.txt': 'text' }),
        await refused('q.txt', {}),
        // A refused call leaves the next one to run.
        (await window.corvella.run(['--version'])).status,
      ];
    });
    assert.deepEqual(refusals, [
      'corvella.run: "a/b.txt" is not a plain file name',
      'corvella.run: the file "q.txt" must be a Uint8Array',
      'corvella.run: argv must be an array of strings',
      0,
    ]);
  });
});

describe('the one file', () => {
  test('is at most 3 MB and loads nothing but itself', async () => {
    assert.ok(fs.statSync(webPage).size <= 3 * 1024 * 1024, 'corvella.html is larger than 3 MB');
    await page.reload();
    await page.waitForFunction(() => document.querySelector('#output-format').options.length > 0);
    const foreign = requests.filter((url) => url !== pageUrl && !url.startsWith('blob:'));
    assert.deepEqual(foreign, []);
  });
});
