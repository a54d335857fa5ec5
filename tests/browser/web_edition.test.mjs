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
  // Its page is there already, and is replaced.
  pageThere: { 'again.txt': utf8(quizText(SAMPLE_QUESTIONS)), 'again.html': utf8('an old page\n') },
  capacity: { 'thousand.txt': utf8(quizText(questionsOf(1000))) },
  overCapacity: { 'toomany.txt': utf8(quizText(questionsOf(1001))) },
};

// The option sets run on every quiz; the files' names follow them.
const OPTION_SETS = [
  [],
  ['--style', 'accessible'],
  ['--style', 'accessible', '--lang', 'pt-BR', '--background', '777777', '--text', '888888'],
  // Language tags read through ICU's data: an extension, a variant, a legacy tag, no tag.
  ['--style', 'accessible', '--lang', 'sr-Latn-RS-u-nu-latn'],
  ['--style', 'accessible', '--lang', 'de-CH-1996'],
  ['--style', 'accessible', '--lang', 'i-klingon'],
  ['--style', 'accessible', '--lang', 'not a tag'],
  // Tags whose words and direction come from their likely script: Sindhi is written in Arabic
  // letters, Uzbek in Afghanistan too, Chinese in Taiwan in traditional characters.
  ['--style', 'accessible', '--lang', 'sd'],
  ['--style', 'accessible', '--lang', 'uz-AF'],
  ['--style', 'accessible', '--lang', 'zh-TW'],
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
  const nodes = {};
  for (const [name, bytes] of Object.entries(files)) {
    fs.writeFileSync(path.join(folder, name), bytes);
    nodes[name] = fs.statSync(path.join(folder, name)).ino;
  }
  return new Promise((resolve) => {
    execFile(nativeTool, argv, { cwd: folder, encoding: 'buffer', maxBuffer: 1 << 28 },
      (error, stdout, stderr) => {
        const written = {};
        for (const name of fs.readdirSync(folder)) {
          const bytes = fs.readFileSync(path.join(folder, name));
          const replaced = fs.statSync(path.join(folder, name)).ino !== nodes[name];
          if (replaced || !bytes.equals(Buffer.from(files[name]))) written[name] = bytes;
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

  test('a file replaced by the same bytes is written all the same', async () => {
    const written = await page.evaluate(async (quiz) => {
      const files = { 'q.txt': new TextEncoder().encode(quiz) };
      const first = await window.corvella.run(['q.txt'], files);
      const again = await window.corvella.run(['q.txt'], { ...files, 'q.html': first.files['q.html'] });
      return Object.keys(again.files);
    }, quizText(SAMPLE_QUESTIONS));
    assert.deepEqual(written, ['q.html']);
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

// Every entry of the page's output menu, and the command line's arguments for the same output.
// The menu of outputs the table of formats offers, in its order: each entry's label and how the
// command line asks for the same output.
async function outputMenu() {
  const rows = await page.evaluate(() => window.corvella.formats());
  return rows.filter((row) => row.menuLabel !== '')
    .map((row) => [row.menuLabel, row.style !== '' ? ['--style', row.style] : ['--to', row.name]]);
}

async function freshPage(viewport = { width: 1280, height: 900 }) {
  await page.setViewportSize(viewport);
  await page.goto(pageUrl);
  await page.waitForFunction(() => document.querySelector('#output-format').options.length > 0);
}

function chooseFiles(files) {
  return page.setInputFiles('#quiz-files', Object.entries(files).map(([name, bytes]) => ({
    name, mimeType: 'text/plain', buffer: Buffer.from(bytes),
  })));
}

// Presses Convert (or does `act`) and returns the download's name and bytes.
async function downloaded(act = () => page.click('#convert')) {
  const [download] = await Promise.all([page.waitForEvent('download'), act()]);
  const file = await download.path();
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(file) };
}

async function findings() {
  return page.locator('#findings li').allTextContents();
}

describe("the teacher's page", () => {
  test('each output of the menu downloads the file the command line writes', async () => {
    await freshPage();
    const menu = await outputMenu();
    assert.ok(menu.length > 0, 'the table of formats reached the page');
    const labels = await page.locator('#output-format option').allTextContents();
    assert.deepEqual(labels, menu.map(([label]) => label));
    await chooseFiles(QUIZZES.sample);
    for (const [label, args] of menu) {
      await page.selectOption('#output-format', { label });
      const got = await downloaded();
      const native = await runNative([...args, 'sample.txt'], QUIZZES.sample);
      const [[name, bytes]] = Object.entries(native.files);
      assert.equal(got.name, name, label);
      assert.ok(got.bytes.equals(bytes), `${label}: the downloaded bytes`);
    }
  });

  test("the page's settings reach the page as the command line's options", async () => {
    await freshPage();
    await chooseFiles(QUIZZES.accented);
    await page.fill('#title', 'Café quiz');
    await page.fill('#background', '#223344');
    await page.fill('#text-colour', '#eeddcc');
    await page.selectOption('#labels', 'numbers');
    await page.selectOption('#output-format', { index: 1 });
    assert.equal(await page.isVisible('#language'), true);
    await page.fill('#language', 'fr');
    const swatch = await page.$eval('#colour-preview', (e) => [getComputedStyle(e).backgroundColor, getComputedStyle(e).color]);
    assert.deepEqual(swatch, ['rgb(34, 51, 68)', 'rgb(238, 221, 204)']);
    const got = await downloaded();
    const native = await runNative(['--style', 'accessible', '--title', 'Café quiz', '--background', '223344',
      '--text', 'EEDDCC', '--labels', 'numbers', '--lang', 'fr', 'accented.txt'], QUIZZES.accented);
    assert.equal(got.name, 'accented.html');
    assert.ok(got.bytes.equals(native.files['accented.html']));
    // The language is the accessible page's alone.
    await page.selectOption('#output-format', { index: 0 });
    assert.equal(await page.isVisible('#language'), false);
  });

  test('files dropped on the drop zone are the quiz', async () => {
    await freshPage();
    await page.evaluate((text) => {
      const dropped = new DataTransfer();
      dropped.items.add(new File([text], 'dropped.txt', { type: 'text/plain' }));
      const zone = document.querySelector('#drop-zone');
      zone.dispatchEvent(new DragEvent('dragover', { dataTransfer: dropped, bubbles: true, cancelable: true }));
      zone.dispatchEvent(new DragEvent('drop', { dataTransfer: dropped, bubbles: true, cancelable: true }));
    }, quizText(SAMPLE_QUESTIONS));
    await page.waitForSelector('#chosen-files li');
    assert.deepEqual(await page.locator('#chosen-files li').allTextContents(), ['dropped.txt']);
    const got = await downloaded();
    const native = await runNative(['dropped.txt'], { 'dropped.txt': utf8(quizText(SAMPLE_QUESTIONS)) });
    assert.equal(got.name, 'dropped.html');
    assert.ok(got.bytes.equals(native.files['dropped.html']));
  });

  test('a typed quiz is converted as quiz.txt with its lines ended by CR LF', async () => {
    await freshPage();
    await page.fill('#quiz-text', quizText(SAMPLE_QUESTIONS).replaceAll('\r\n', '\n'));
    const got = await downloaded();
    const native = await runNative(['quiz.txt'], { 'quiz.txt': utf8(quizText(SAMPLE_QUESTIONS)) });
    assert.equal(got.name, 'quiz.html');
    assert.ok(got.bytes.equals(native.files['quiz.html']));
  });

  test('several quizzes download as one corvella-outputs.zip of their outputs', async () => {
    await freshPage();
    await chooseFiles(QUIZZES.several);
    // two.txt and two.quiz have one page name: the second is refused, as on the command line,
    // and the page asks before it downloads the others.
    await page.click('#convert');
    await page.waitForSelector('#decision:not([hidden])');
    const got = await downloaded(() => page.click('#go-on'));
    assert.equal(got.name, 'corvella-outputs.zip');
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'corvella-zip-'));
    fs.writeFileSync(path.join(folder, 'outputs.zip'), got.bytes);
    await new Promise((resolve, reject) => execFile('unzip', ['-q', 'outputs.zip', '-d', 'out'], { cwd: folder },
      (error) => (error ? reject(error) : resolve())));
    const native = await runNative(Object.keys(QUIZZES.several), QUIZZES.several);
    assert.equal(native.status, 1);
    assert.deepEqual(fs.readdirSync(path.join(folder, 'out')).sort(), Object.keys(native.files).sort());
    for (const [name, bytes] of Object.entries(native.files)) {
      assert.ok(fs.readFileSync(path.join(folder, 'out', name)).equals(bytes), name);
    }
    assert.ok((await findings()).some((line) => line.startsWith('two.quiz: error: ')));
    fs.rmSync(folder, { recursive: true });
  });

  test("the check's findings are listed by line and a quiz that does not read is not downloaded", async () => {
    await freshPage();
    await chooseFiles(QUIZZES.incomplete);
    let downloads = 0;
    page.on('download', () => ++downloads);
    await page.click('#convert');
    await page.waitForSelector('#report:not([hidden])');
    const listed = await findings();
    assert.ok(listed.includes('broken.txt:5: error: Question 2 is incomplete: the file ends where answer 3 of 3 (line 9) is due.'), listed.join('\n'));
    assert.equal(await page.textContent('#report-summary'), 'Nothing was converted.');
    assert.equal(await page.isVisible('#decision'), false);
    assert.equal(downloads, 0);
  });

  test('warnings ask to go on or stop, and only going on downloads', async () => {
    await freshPage();
    await chooseFiles(QUIZZES.ungradable);
    let downloads = 0;
    page.on('download', () => ++downloads);
    await page.click('#convert');
    await page.waitForSelector('#decision:not([hidden])');
    assert.ok((await findings()).some((line) => / warning: /.test(line)));
    await page.click('#stop');
    assert.equal(await page.textContent('#report-summary'), 'Nothing was downloaded.');
    assert.equal(downloads, 0);

    await page.click('#convert');
    await page.waitForSelector('#decision:not([hidden])');
    const got = await downloaded(() => page.click('#go-on'));
    const native = await runNative(['ungradable.txt'], QUIZZES.ungradable);
    assert.ok(got.bytes.equals(native.files['ungradable.html']));

    // Low contrast is asked about for the accessible page, as in the window.
    await chooseFiles(QUIZZES.sample);
    await page.fill('#background', '#777777');
    await page.fill('#text-colour', '#888888');
    await page.selectOption('#output-format', { index: 1 });
    await page.click('#convert');
    await page.waitForSelector('#decision:not([hidden])');
    assert.ok((await findings()).some((line) => /contrast/.test(line)));
  });

  test('a quiz whose lines end with LF alone is read again at LF when the teacher says so', async () => {
    await freshPage();
    await chooseFiles(QUIZZES.lfLines);
    await page.click('#convert');
    await page.waitForSelector('#decision:not([hidden])');
    assert.equal(await page.textContent('#go-on'), 'Read lines at LF');
    assert.equal(await page.textContent('#report-summary'), 'Nothing was converted.');
    const got = await downloaded(() => page.click('#go-on'));
    const native = await runNative(['--lf', 'unix.txt'], QUIZZES.lfLines);
    assert.equal(got.name, 'unix.html');
    assert.ok(got.bytes.equals(native.files['unix.html']));
    assert.equal(await page.isChecked('#lf-lines'), true);
  });

  test('the converted page is previewed in a sandboxed frame', async () => {
    await freshPage();
    await chooseFiles(QUIZZES.sample);
    await page.fill('#title', 'Previewed');
    await downloaded();
    assert.equal(await page.getAttribute('#preview', 'sandbox'), 'allow-scripts');
    const frame = await (await page.$('#preview')).contentFrame();
    await frame.waitForLoadState();
    assert.equal(await frame.title(), 'Previewed');
    // Without allow-same-origin the preview cannot reach the page that holds it.
    assert.equal(await frame.evaluate(() => { try { return String(window.parent.document); } catch { return 'refused'; } }), 'refused');
  });

  for (const viewport of [{ width: 1280, height: 900 }, { width: 360, height: 740 }]) {
    test(`axe-core finds no violation and nothing scrolls sideways at ${viewport.width} pixels`, async () => {
      await freshPage(viewport);
      await chooseFiles(QUIZZES.ungradable);
      await page.click('#convert');
      await page.waitForSelector('#decision:not([hidden])');
      await page.evaluate(axeSource);
      const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
      assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
      const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
      assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} pixels wide in ${widths[1]}`);
    });
  }

  test('a quiz is typed and converted by keyboard alone', async () => {
    await freshPage();
    const focused = () => page.evaluate(() => document.activeElement.id);
    for (let presses = 0; (await focused()) !== 'quiz-text'; ++presses) {
      assert.ok(presses < 20, 'Tab never reached the text area');
      await page.keyboard.press('Tab');
    }
    await page.keyboard.type('Keys only?\n2 1\nYes\nNo\n');
    for (let presses = 0; (await focused()) !== 'convert'; ++presses) {
      assert.ok(presses < 20, 'Tab never reached Convert');
      await page.keyboard.press('Tab');
    }
    const got = await downloaded(() => page.keyboard.press('Enter'));
    assert.equal(got.name, 'quiz.html');
    assert.equal(await focused(), 'report-heading');
  });
});
