// Reads corvella-convert's exports back as the learning platforms would: GIFT with the
// gift-pegjs parser from npm, Moodle XML with xmllint (Debian's libxml2-utils). Every
// question, answer, correct flag and text must come back as the quiz has it.
// CTest names the built converter in CORVELLA_CONVERT.

import { after, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import gift from 'gift-pegjs';

import { SAMPLE_QUESTIONS, quizText } from '../support/quizzes.mjs';

// Each quiz as questions of { text, answers, correct } (correct counted from 0).
const QUIZZES = {
  sample: SAMPLE_QUESTIONS,
  // What each format has to take care of: its special characters, HTML, a line feed inside a
  // line (an ordinary character of the quiz format), GIFT's weight and format markers at the
  // start of an answer, an arrow in a first answer (a matching pair to gift-pegjs), nine
  // answers, text beyond ASCII and CDATA's end marker.
  tricky: [
    {
      text: 'Which <i>one</i> is {right} ~ = # : \\ ?',
      answers: ['50% off', '%50% of them', '[plain] bracket', 'a\\b', 'x &amp; y: z'],
      correct: 4,
    },
    { text: 'First line\nsecond line', answers: ['one\ntwo', 'three'], correct: 1 },
    { text: 'Which reaction -> ?', answers: ['H2 + O2 -> H2O', 'H2O -> H2 + O2'], correct: 0 },
    { text: 'Nine?', answers: ['1', '2', '3', '4', '5', '6', '7', '8', '9'], correct: 8 },
    {
      text: 'Ünïcödé – “quotes” € and ]]> inside',
      answers: ['ß', '日本語 ]]>'],
      correct: 0,
    },
  ],
  // White space at a text's ends that JavaScript's trim() removes, and the same inside.
  spaces: [
    {
      text: '\tTab first, line separator last\u2028',
      answers: ['\u00a0no-break\u00a0', '\u3000ideographic\tinside\u3000', '\u2029x\ufeff'],
      correct: 1,
    },
    {
      text: '\ufeffByte order mark, \u2000 en quad \u205f\u200a',
      answers: ['\u1680%5 ogham', '\u202f[narrow]\u2009', '\u2007->figure space\u00a0'],
      correct: 2,
    },
  ],
};

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'corvella-exports-'));
after(() => fs.rmSync(folder, { recursive: true, force: true }));

function convert(format, name, bytes, extra = []) {
  const converter = process.env.CORVELLA_CONVERT;
  assert.ok(converter, 'CORVELLA_CONVERT must name the built corvella-convert');
  fs.writeFileSync(path.join(folder, `${name}.txt`), bytes);
  execFileSync(converter, ['--to', format, ...extra, `${name}.txt`], { cwd: folder });
  const extension = { gift: '.gift.txt', 'moodle-xml': '.xml' }[format];
  return path.join(folder, name + extension);
}

// GIFT takes a leading "%" or "[" of an answer for a weight or a format, and a first answer
// with "->" for a matching pair, and its readers trim white space at a text's ends; the export
// writes those characters as HTML character references, which show the same.
function asShown(html) {
  return html
    .replaceAll(/&#([0-9]+);/g, (_, code) => String.fromCodePoint(Number(code)))
    .replaceAll('-&gt;', '->');
}

describe('GIFT read by gift-pegjs', () => {
  for (const [name, questions] of Object.entries(QUIZZES)) {
    test(`${name}: every question, answer and correct flag`, () => {
      const parsed = gift.parse(fs.readFileSync(convert('gift', name, quizText(questions)), 'utf8'));

      assert.equal(parsed.length, questions.length);
      parsed.forEach((question, i) => {
        assert.equal(question.type, 'MC', `question ${i + 1}`);
        assert.equal(question.stem.format, 'html');
        assert.equal(asShown(question.stem.text), questions[i].text);
        assert.deepEqual(
          question.choices.map((c) => ({ text: asShown(c.text.text), correct: c.isCorrect })),
          questions[i].answers.map((text, a) => ({ text, correct: a === questions[i].correct })),
        );
        assert.ok(question.choices.every((c) => c.weight === null && c.feedback === null));
      });
    });
  }

  test('a Windows-1252 quiz reads back in UTF-8', () => {
    const bytes = Buffer.from('Caf\xE9?\r\n2 2\r\nCr\xE8me br\xFBl\xE9e\r\n5 \x80\r\n', 'latin1');
    const [question] = gift.parse(fs.readFileSync(convert('gift', 'menu', bytes), 'utf8'));
    assert.equal(question.stem.text, 'Café?');
    assert.deepEqual(question.choices.map((c) => c.text.text), ['Crème brûlée', '5 €']);
  });
});

// One XPath value of the file, exactly: the brackets keep xmllint's own line end apart.
function xpath(file, expression) {
  const out = execFileSync('xmllint', ['--xpath', `concat("[", ${expression}, "]")`, file], {
    encoding: 'utf8',
  });
  return out.slice(out.indexOf('[') + 1, out.lastIndexOf(']'));
}

describe('Moodle XML read by xmllint', () => {
  for (const [name, questions] of Object.entries(QUIZZES)) {
    test(`${name}: well formed, with every question, fraction and text`, () => {
      const file = convert('moodle-xml', name, quizText(questions), ['--title', 'Unit 3/B & C']);
      execFileSync('xmllint', ['--noout', file]);

      assert.equal(xpath(file, 'string(/quiz/question[1]/@type)'), 'category');
      assert.equal(xpath(file, 'string(/quiz/question[1]/category/text)'), '$course$/top/Unit 3//B & C');
      assert.equal(xpath(file, 'string(count(/quiz/question[@type="multichoice"]))'), String(questions.length));
      questions.forEach((q, i) => {
        const at = `/quiz/question[@type="multichoice"][${i + 1}]`;
        assert.equal(xpath(file, `string(${at}/questiontext/@format)`), 'html');
        assert.equal(xpath(file, `string(${at}/questiontext/text)`), q.text);
        assert.equal(xpath(file, `string(${at}/single)`), 'true');
        assert.equal(xpath(file, `string(count(${at}/answer))`), String(q.answers.length));
        q.answers.forEach((text, a) => {
          const answer = `${at}/answer[${a + 1}]`;
          assert.equal(xpath(file, `string(${answer}/text)`), text);
          assert.equal(xpath(file, `string(${answer}/@fraction)`), a === q.correct ? '100' : '0');
          assert.equal(xpath(file, `string(${answer}/@format)`), 'html');
        });
      });
    });
  }
});
