// Reads Corvella's QTI packages as the learning platforms would. Every package the test makes
// is valid against IMS's schemas (ims-schemas.tar.gz): each QTI 2.1 item and test against the QTI 2.1
// XSD, the QTI 1.2 assessment against the QTI 1.2.1 DTD, every manifest against the content
// package XSD. QTI 2.1: Cito's qti-convert turns each package into QTI 3 without error, one item
// per question, and Cito's qti-components render every item in Debian's chromium, where
// choosing the correct answer scores 1 and any other 0, with the texts a browser shows for the
// quiz's HTML. QTI 1.2: the manifest names exactly the files in the zip, and the test's own
// reader gives back every question and answer as a browser reads it, and the correct answer.
// Both: unzip -t passes, two runs give the same bytes, what platforms strip is left out with a
// warning, and a refused text leaves no file behind.
// Every package is written by corvella-convert, which CTest names in CORVELLA_CONVERT.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

import { CHROMIUM_FLAGS, chromiumOnPath } from '../support/chromium.mjs';
import { SAMPLE_QUESTIONS, quizText } from '../support/quizzes.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

// Each quiz as questions of { text, answers, correct } (correct counted from 0).
const HTML = [
  {
    text: 'Caf&eacute; <b>bold</b> &lt;tag&gt; <I>it</I>, ü € “q”?',
    answers: ['cr&egrave;me <B>br&ucirc;l&eacute;e</B>', '&lt;b&gt; is escaped', 'a <u>lost</u> tag'],
    correct: 1,
  },
  { text: '<P>A question of paragraphs<p>and a <b>second</b>', answers: ['x &amp; y', 'No'], correct: 0 },
  { text: 'First line<br>second line', answers: ['one<br>two', 'three'], correct: 1 },
];

// HTML that browsers forgive and QTI's schemas do not, each shown as a browser shows it: rows
// outside a tbody, an image without alt, a paragraph in a span, list items outside a list, bare
// text in a blockquote, repeated and malformed ids, references through Windows-1252 and HTML's
// whole table of names, MathML; and what platforms strip, with what is left (`shows`, where it
// is not what a browser shows of the typed text).
const PIXEL = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==';
const REPAIRS = [
  {
    text: 'Price: &#128;5 &#150; a <table><tr><td>cell one</td><td>cell two</td></tr></table>',
    answers: [`<img src="${PIXEL}"> pixel`, 'none'],
    correct: 0,
  },
  {
    text: '<span>in a span<p>a paragraph</p>after</span>',
    answers: ['<li>stray item</li><li>another</li>', '<blockquote>bare text in a quote</blockquote>'],
    correct: 1,
  },
  {
    text: 'Ids: <b id="same">one</b> <i id="same">two</i> <a id="1x">anchor</a>',
    answers: ['<span id="same">three</span>', 'x'],
    correct: 0,
  },
  {
    text: 'Solve <math><mfrac><mi>a</mi><mn>2</mn></mfrac><mo>=</mo><mn>1</mn></math>',
    answers: ['<math><mi>a</mi><mo>=</mo><mn>2</mn></math>', '&check; &lbrace; &NotEqual; &amp so'],
    correct: 0,
  },
  {
    text: 'Run <script>steal()</script><b onclick="go()">safe</b> <a href="javascript:go()">link</a> <a href="data:text/html;base64,PHNjcmlwdD4=">data</a>',
    answers: ['control &#1; null &#0;', '<style>b{}</style>styled'],
    correct: 1,
    shows: { answers: ['control \uFFFD null \uFFFD', 'styled'] },
  },
];

// Two to nine answers, the correct one first, last and in between.
const ANSWER_COUNTS = [2, 3, 4, 5, 6, 7, 8, 9].map((count, i) => ({
  text: `Question with ${count} answers`,
  answers: Array.from({ length: count }, (_, a) => `Answer ${a + 1} of ${count}`),
  correct: [0, 2, 3, 4, 1, 6, 7, 8][i] % count,
}));

// What only the QTI 1.2 reader takes: a line feed inside a line, CDATA's end marker, and 1000
// questions.
const TRICKY = [
  { text: 'Which <i>one</i> is {right} ~ = # : \\ ?', answers: ['50% off', 'x &amp; y: z', ']]> end'], correct: 1 },
  { text: 'First line\nsecond line', answers: ['one\ntwo', 'three'], correct: 1 },
];
const THOUSAND = Array.from({ length: 1000 }, (_, q) => ({
  text: `Question ${q + 1}: caf&eacute; <b>${q}</b>`,
  answers: Array.from({ length: 2 + (q % 8) }, (_, a) => `Answer ${a + 1}`),
  correct: q % (2 + (q % 8)),
}));

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'corvella-qti-'));
after(() => fs.rmSync(folder, { recursive: true, force: true }));

function converter() {
  const program = process.env.CORVELLA_CONVERT;
  assert.ok(program, 'CORVELLA_CONVERT must name the built corvella-convert');
  return program;
}

const EXTENSION = { qti: '.qti.zip', qti21: '.qti21.zip' };

// Writes `questions` as quiz NAME.txt and converts it to its package beside it, which the
// converter names NAME.qti.zip or NAME.qti21.zip; returns the package's path.
function writePackage(format, name, questions) {
  const quiz = path.join(folder, `${name}.txt`);
  fs.writeFileSync(quiz, quizText(questions));
  const target = path.join(folder, name + EXTENSION[format]);
  const reported = execFileSync(converter(), ['--to', format, '--title', `Quiz “${name}” & more`, quiz], {
    encoding: 'utf8',
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  assert.equal(reported, `${quiz} -> ${target}: ${questions.length} question${questions.length === 1 ? '' : 's'}\n`);
  validate(target, format);
  return target;
}

// IMS's schemas, kept compressed as published (ims-schemas.md), unpacked beside the packages.
const SCHEMAS = path.join(folder, 'schemas');
fs.mkdirSync(SCHEMAS);
execFileSync('tar', ['-xzf', path.join(here, 'ims-schemas.tar.gz'), '-C', SCHEMAS]);

// Checks every file of the package `zip` against IMS's schemas with xmllint, offline.
function validate(zip, format) {
  const room = fs.mkdtempSync(path.join(folder, 'valid-'));
  try {
    execFileSync('unzip', ['-q', zip, '-d', room]);
    const files = zipFiles(zip).map((file) => path.join(room, file));
    const check = (args, checked) =>
      execFileSync('xmllint', ['--noout', '--nonet', ...args, ...checked], { stdio: ['ignore', 'ignore', 'pipe'] });
    const manifest = files.filter((file) => path.basename(file) === 'imsmanifest.xml');
    assert.equal(manifest.length, 1, 'one manifest');
    check(['--schema', path.join(SCHEMAS, 'imscp_v1p1.xsd')], manifest);
    const documents = files.filter((file) => !manifest.includes(file));
    if (format === 'qti21') {
      check(['--schema', path.join(SCHEMAS, 'qtiv2p1/imsqti_v2p1.xsd')], documents);
      return;
    }
    // A DTD cannot declare the namespace attributes of the root.
    for (const file of documents) {
      const xml = fs.readFileSync(file, 'utf8').replace(/<questestinterop [^>]*>/, '<questestinterop>');
      fs.writeFileSync(file, xml);
    }
    check(['--dtdvalid', path.join(SCHEMAS, 'ims_qtiasiv1p2p1.dtd')], documents);
  } finally {
    fs.rmSync(room, { recursive: true, force: true });
  }
}

function zipFiles(zip) {
  return execFileSync('unzip', ['-Z1', zip], { encoding: 'utf8' }).split('\n').filter(Boolean);
}

function zipFile(zip, name) {
  return execFileSync('unzip', ['-p', zip, name], { encoding: 'utf8', maxBuffer: 1 << 28 });
}

let browser;
let page;

before(async () => {
  browser = await chromium.launch({
    executablePath: chromiumOnPath(),
    args: CHROMIUM_FLAGS,
  });
  // The components' bundle from a plain script tag, as a platform's page would load it.
  const bundle = path.join(here, 'node_modules/@citolab/qti-components/cdn/index.global.js');
  const host = path.join(folder, 'host.html');
  fs.writeFileSync(
    host,
    `<!DOCTYPE html><html><head><meta charset="utf-8"><script src="${pathToFileURL(bundle)}"></script></head><body></body></html>`,
  );
  page = await browser.newPage();
  page.on('pageerror', (error) => assert.fail(`the page failed: ${error.message}`));
  await page.goto(pathToFileURL(host).href);
});

after(async () => {
  await browser?.close();
});

// The text a quiz text shows in a browser, its white space collapsed: the converter lays out
// the XML it writes with line ends and indents of its own, and a choice lays out its parts
// side by side.
async function shownText(html) {
  return page.evaluate((text) => {
    const box = document.createElement('div');
    box.innerHTML = text;
    document.body.append(box);
    const shown = box.innerText.replace(/\s+/g, ' ').trim();
    box.remove();
    return shown;
  }, html);
}

// Each of `texts` as a browser reads and writes back its HTML.
async function browsersHtml(texts) {
  return page.evaluate((list) =>
    list.map((text) => {
      const box = document.createElement('div');
      box.innerHTML = text;
      return box.innerHTML;
    }), texts);
}

describe('QTI 2.1 in Cito\'s QTI engine', () => {
  for (const [name, questions] of Object.entries({ sample: SAMPLE_QUESTIONS, html: HTML, answers: ANSWER_COUNTS, repairs: REPAIRS })) {
    test(`${name}: converted to QTI 3, rendered and scored item by item`, async () => {
      const zip = writePackage('qti21', name, questions);
      execFileSync('unzip', ['-tq', zip]);
      for (const file of zipFiles(zip)) wellFormed(zip, file);
      const convert = path.join(here, 'node_modules/@citolab/qti-convert/dist/qti-convert-pkg.mjs');
      const run = spawnSync(process.execPath, [convert, zip], { encoding: 'utf8' });
      assert.equal(run.status, 0, run.stderr);
      assert.equal(run.stderr, '');
      const converted = zip.replace(/\.zip$/, '-qti3.zip');
      execFileSync('unzip', ['-tq', converted]);

      const items = zipFiles(converted)
        .map((file) => zipFile(converted, file))
        .filter((xml) => xml.includes('<qti-assessment-item '));
      assert.equal(items.length, questions.length, 'one item per question');

      for (const [q, question] of questions.entries()) {
        const xml = items.find((item) => item.includes(`identifier="${name}-q${q + 1}"`));
        assert.ok(xml, `no item for question ${q + 1}`);
        const itemHtml = xml.slice(xml.indexOf('<qti-assessment-item '));
        await page.evaluate((html) => {
          document.body.innerHTML = html;
        }, itemHtml);
        await page.waitForFunction(() =>
          document.querySelector('qti-assessment-item')?.variables?.some((v) => v.identifier === 'RESPONSE'),
        );
        const shown = await page.evaluate(() => {
          const item = document.querySelector('qti-assessment-item');
          const question = item.querySelector('qti-prompt') ?? item.querySelector('qti-item-body > div');
          const choices = [...item.querySelectorAll('qti-simple-choice')];
          const text = (element) => element.innerText.replace(/\s+/g, ' ').trim();
          return {
            question: text(question),
            bold: question.querySelector('b')?.textContent ?? null,
            choices: choices.map(text),
            visible: [question, ...choices].every((element) => element.checkVisibility()),
          };
        });
        assert.ok(shown.visible, `question ${q + 1} and its choices are shown`);
        assert.equal(shown.question, question.shows?.question ?? await shownText(question.text), `question ${q + 1}`);
        const bold = question.text.match(/<b(?:\s[^>]*)?>(.*?)<\/b>/i);
        assert.equal(shown.bold, bold ? bold[1] : null, `the bold text of question ${q + 1}`);
        const answers = [];
        for (const answer of question.answers) answers.push(await shownText(answer));
        assert.deepEqual(shown.choices, question.shows?.answers ?? answers, `the choices of question ${q + 1}`);

        for (let a = 0; a < question.answers.length; a++) {
          const score = await page.evaluate((choice) => {
            const item = document.querySelector('qti-assessment-item');
            item.updateResponseVariable('RESPONSE', choice);
            item.processResponse();
            return Number(item.getOutcome('SCORE')?.value);
          }, `choice-${a + 1}`);
          assert.equal(score, a === question.correct ? 1 : 0, `question ${q + 1}, answer ${a + 1}`);
        }
      }
    });
  }
});

// The test's own reader of a QTI 1.2 assessment, through the browser's XML parser: each item's
// question, answers and the answer its SCORE 100 condition names.
async function readQti12(xml) {
  return page.evaluate((text) => {
    const doc = new DOMParser().parseFromString(text, 'application/xml');
    if (doc.querySelector('parsererror')) throw new Error('not well-formed XML');
    const mattext = (node) => node.querySelector(':scope > material > mattext').textContent;
    return [...doc.querySelectorAll('questestinterop > assessment > section > item')].map((item) => {
      const fields = Object.fromEntries(
        [...item.querySelectorAll('qtimetadatafield')].map((f) => [
          f.querySelector('fieldlabel').textContent,
          f.querySelector('fieldentry').textContent,
        ]),
      );
      const lid = item.querySelector('presentation > response_lid');
      const labels = [...lid.querySelectorAll('render_choice > response_label')];
      const scoring = [...item.querySelectorAll('resprocessing > respcondition')].find(
        (c) => c.querySelector('setvar[varname="SCORE"]').textContent === '100',
      );
      const correctLabel = scoring?.querySelector('conditionvar > varequal').textContent;
      return {
        fields,
        cardinality: lid.getAttribute('rcardinality'),
        shuffle: lid.querySelector('render_choice').getAttribute('shuffle'),
        question: { text: mattext(item.querySelector('presentation')), answers: labels.map(mattext),
          correct: labels.findIndex((l) => l.getAttribute('ident') === correctLabel) },
      };
    });
  }, xml);
}

function wellFormed(zip, file) {
  execFileSync('xmllint', ['--noout', '-'], { input: zipFile(zip, file) });
}

describe('QTI 1.2 read back', () => {
  const table = { sample: SAMPLE_QUESTIONS, html: HTML, answers: ANSWER_COUNTS, tricky: TRICKY, thousand: THOUSAND };
  for (const [name, questions] of Object.entries(table)) {
    test(`${name}: the manifest names the files, and every item reads back as the quiz`, async () => {
      const zip = writePackage('qti', name, questions);
      execFileSync('unzip', ['-tq', zip]);
      const files = zipFiles(zip);
      for (const file of files) wellFormed(zip, file);

      const manifest = zipFile(zip, 'imsmanifest.xml');
      const named = await page.evaluate((text) => {
        const doc = new DOMParser().parseFromString(text, 'application/xml');
        return [...doc.querySelectorAll('resource')].map((r) => ({
          type: r.getAttribute('type'),
          files: [...r.querySelectorAll('file')].map((f) => f.getAttribute('href')),
        }));
      }, manifest);
      assert.deepEqual(named, [{ type: 'imsqti_xmlv1p2', files: [`${name}/${name}.xml`] }]);
      assert.deepEqual([...files].sort(), ['imsmanifest.xml', `${name}/${name}.xml`].sort());

      const items = await readQti12(zipFile(zip, `${name}/${name}.xml`));
      const texts = questions.flatMap((q) => [q.text, ...q.answers]);
      const read = await browsersHtml(items.flatMap((i) => [i.question.text, ...i.question.answers]));
      assert.deepEqual(read, await browsersHtml(texts));
      assert.deepEqual(items.map((i) => i.question.correct), questions.map((q) => q.correct));
      for (const item of items) {
        assert.deepEqual(item.fields, {
          question_type: 'multiple_choice_question', points_possible: '1', qmd_itemtype: 'Multiple Choice',
        });
        assert.equal(item.cardinality, 'Single');
        assert.equal(item.shuffle, 'No');
      }
    });
  }
});

describe('QTI 1.2 of HTML that platforms strip or cannot show', () => {
  test('repairs: scripts and their URLs left out, MathML as its text, references as U+FFFD', async () => {
    const zip = writePackage('qti', 'repairs', REPAIRS);
    const items = await readQti12(zipFile(zip, 'repairs/repairs.xml'));
    const texts = items.flatMap((i) => [i.question.text, ...i.question.answers]).join('\n');
    for (const stripped of ['<script', 'steal', 'onclick', 'javascript:', 'data:text/html', '<style', '<math']) {
      assert.ok(!texts.includes(stripped), `the package holds ${stripped}`);
    }
    assert.equal(items[3].question.text, 'Solve a2=1');
    assert.equal(items[4].question.answers[0], 'control \uFFFD null \uFFFD');
    assert.equal(items[0].question.text.slice(0, 11), 'Price: €5 –');
  });
});

describe('Both packages', () => {
  for (const format of ['qti', 'qti21']) {
    test(`${format}: two runs give the same bytes, to a file and to standard output`, () => {
      const first = fs.readFileSync(writePackage(format, 'again', HTML));
      const second = fs.readFileSync(writePackage(format, 'again', HTML));
      assert.ok(first.equals(second));
      const quiz = path.join(folder, 'again.txt');
      const piped = execFileSync(converter(), ['--to', format, '--title', 'Quiz “again” & more', '--output', '-', quiz], {
        stdio: ['ignore', 'pipe', 'ignore'],
      });
      assert.ok(piped.equals(first));
    });
  }

  for (const format of ['qti', 'qti21']) {
    test(`${format}: a text longer than platforms read leaves no file behind and the earlier package as it was`, () => {
      const room = fs.mkdtempSync(path.join(folder, 'refused-'));
      const quiz = path.join(room, 'quiz.txt');
      const long = { text: 'Long', answers: ['a', 'b'.repeat(1048577)], correct: 0 };
      fs.writeFileSync(quiz, quizText([...SAMPLE_QUESTIONS, long]));
      const target = path.join(room, `quiz${EXTENSION[format]}`);
      const run = spawnSync(converter(), ['--to', format, quiz], { encoding: 'utf8' });
      assert.equal(run.status, 1);
      assert.match(run.stderr, /quiz\.txt:\d+: error: answer 2 of question 3 is longer than 1 MiB \(1,048,576 bytes\)/);
      assert.deepEqual(fs.readdirSync(room), ['quiz.txt']);

      fs.writeFileSync(target, 'an earlier package');
      assert.equal(spawnSync(converter(), ['--to', format, quiz]).status, 1);
      assert.equal(fs.readFileSync(target, 'utf8'), 'an earlier package');
      assert.deepEqual(fs.readdirSync(room).sort(), [path.basename(target), 'quiz.txt'].sort());
    });

    test(`${format}: a script is left out with a warning that names its line, and the package is written`, () => {
      const quiz = path.join(folder, `stripped-${format}.txt`);
      fs.writeFileSync(quiz, quizText([{ text: 'Q<script>steal()</script>', answers: ['a', 'b'], correct: 0 }]));
      const run = spawnSync(converter(), ['--to', format, quiz], { encoding: 'utf8' });
      assert.equal(run.status, 0, run.stderr);
      assert.match(run.stderr, /stripped-qti(21)?\.txt:1: warning: question 1 holds a <script> element, which learning platforms strip: it is left out/);
      const zip = path.join(folder, `stripped-${format}${EXTENSION[format]}`);
      validate(zip, format);
      for (const file of zipFiles(zip)) assert.ok(!zipFile(zip, file).includes('steal'), file);
    });
  }

  test('qti21: a lost tag is a warning that names the line, and the package is written', () => {
    const quiz = path.join(folder, 'warned.txt');
    fs.writeFileSync(quiz, quizText([{ text: 'Q', answers: ['a', '<u>b</u>'], correct: 0 }]));
    const run = spawnSync(converter(), ['--to', 'qti21', quiz], { encoding: 'utf8' });
    assert.equal(run.status, 0);
    assert.ok(fs.existsSync(path.join(folder, 'warned.qti21.zip')));
    assert.match(run.stderr, /warned\.txt:4: warning: answer 2 of question 1 holds <u>/);
  });
});
