// Grades Corvella's pages in the chromium installed on this machine, as a student would: real
// clicks on the radio buttons and on "Grade my Quiz!", then an answer to the confirmation.
// The pages and pages.json come from corvella_test_pages; CTest runs it first and names its
// folder in CORVELLA_TEST_PAGES.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

import { chromium } from 'playwright-core';

import { CHROMIUM_FLAGS, chromiumOnPath, exactly, manifestEntry, pageUrl } from './test_pages.mjs';

let browser;

before(async () => {
  // Each launch gets a fresh temporary profile from playwright, removed when the browser closes.
  browser = await chromium.launch({ executablePath: chromiumOnPath(), args: CHROMIUM_FLAGS });
});

after(async () => {
  await browser?.close();
});

// Opens a page in a context of its own and closes it after `use`, also when `use` fails.
async function withPage(name, use) {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    const pageErrors = [];
    page.on('pageerror', (error) => pageErrors.push(error));
    await page.goto(pageUrl(name));
    assert.deepEqual(pageErrors.map(String), [], `${name} has script errors before any click`);
    await use(page, pageErrors);
  } finally {
    await context.close();
  }
}

// The radio button of question q whose row shows `text` in the given column: 3 is the label,
// 4 the answer text. With several such rows, the first.
function radioWhere(page, q, column, text) {
  const radio = `input[name="ans${q}"]`;
  return page
    .locator('tr')
    .filter({ has: page.locator(radio) })
    .filter({ has: page.locator(`td:nth-child(${column})`, { hasText: exactly(text) }) })
    .first()
    .locator(radio);
}

async function chooseLabel(page, q, label) {
  const radio = radioWhere(page, q, 3, label);
  await radio.click();
  assert.ok(await radio.isChecked(), `${label} of question ${q} is not checked after a click`);
}

async function chooseAnswer(page, q, answerText) {
  const radio = radioWhere(page, q, 4, answerText);
  await radio.click();
  assert.ok(await radio.isChecked(), `"${answerText}" of question ${q} is not checked`);
}

// Presses "Grade my Quiz!" and accepts or dismisses the confirmation it must ask for.
async function grade(page, accept) {
  const dialogs = [];
  page.once('dialog', async (dialog) => {
    dialogs.push({ type: dialog.type(), message: dialog.message() });
    await (accept ? dialog.accept() : dialog.dismiss());
  });
  await page.locator('input[type="button"][value="Grade my Quiz!"]').click();
  // A round trip through the page's event loop: the click's handler has run to its end.
  await page.evaluate(() => undefined);
  assert.deepEqual(dialogs, [{ type: 'confirm', message: 'Are you sure of your answers?' }]);
}

async function marks(page) {
  return page.evaluate(() => {
    const values = [];
    for (let q = 1; ; ++q) {
      const box = document.querySelector(`input[name="inco${q}"]`);
      if (!box) return values;
      values.push(box.value);
    }
  });
}

async function score(page) {
  return page.locator('input[name="score"]').inputValue();
}

async function labelsOf(page, q) {
  return page
    .locator('tr')
    .filter({ has: page.locator(`input[name="ans${q}"]`) })
    .locator('td:nth-child(3)')
    .allTextContents();
}

describe('the sample quiz page, as the main window writes it', () => {
  test('passes the grading check', () => {
    assert.deepEqual(manifestEntry('quiz-eg').problems, []);
  });

  test('shows the title, white background, black text and letter labels', async () => {
    await withPage('quiz-eg', async (page) => {
      assert.equal(await page.title(), 'QUIZ-EG');
      assert.equal(await page.locator('h1').textContent(), 'QUIZ-EG');
      const colors = await page.evaluate(() => {
        const style = getComputedStyle(document.body);
        return [style.backgroundColor, style.color];
      });
      assert.deepEqual(colors, ['rgb(255, 255, 255)', 'rgb(0, 0, 0)']);
      assert.deepEqual(await labelsOf(page, 1), ['A)', 'B)', 'C)', 'D)']);
      assert.deepEqual(await labelsOf(page, 2), ['A)', 'B)']);
    });
  });

  // [case, label chosen per question, marks, score]
  const cases = [
    ['B) then A), confirmed', { 1: 'B)', 2: 'A)' }, ['X', 'C'], '50'],
    ['C) then B), confirmed', { 1: 'C)', 2: 'B)' }, ['C', 'X'], '50'],
    ['both right', { 1: 'C)', 2: 'A)' }, ['C', 'C'], '100'],
    ['nothing chosen', {}, ['X', 'X'], '0'],
  ].map(([name, choices, marks, score]) => ({ name, choices, marks, score }));
  for (const c of cases) {
    test(`${c.name}: marks ${c.marks.join(' ')}, score ${c.score}`, async () => {
      await withPage('quiz-eg', async (page, pageErrors) => {
        for (const [q, label] of Object.entries(c.choices)) await chooseLabel(page, q, label);
        await grade(page, true);
        assert.deepEqual(await marks(page), c.marks);
        assert.equal(await score(page), c.score);
        assert.deepEqual(pageErrors, []);
      });
    });
  }

  test('cancelling the confirmation changes nothing, and a later grading still works', async () => {
    await withPage('quiz-eg', async (page, pageErrors) => {
      await chooseLabel(page, 1, 'B)');
      await chooseLabel(page, 2, 'A)');
      await grade(page, false);
      assert.deepEqual(await marks(page), ['', '']);
      assert.equal(await score(page), '');
      assert.ok(await radioWhere(page, 1, 3, 'B)').isChecked());
      assert.ok(await radioWhere(page, 2, 3, 'A)').isChecked());

      await grade(page, true);
      assert.deepEqual(await marks(page), ['X', 'C']);
      assert.equal(await score(page), '50');
      assert.deepEqual(pageErrors, []);
    });
  });
});

describe('a page of twelve questions', () => {
  const all = Array.from({ length: 12 }, (_, k) => k + 1);
  // [case, questions answered right, questions answered wrong, score]; the rest stay unchosen.
  const cases = [
    ['all right', all, [], '100'],
    ['nothing chosen', [], [], '0'],
    ['only the two-digit questions right', [10, 11, 12], [1, 2, 3, 4, 5, 6, 7, 8, 9], '25'],
    ['four right, some wrong, the rest unchosen', [1, 4, 7, 10], [2, 11, 12], '33.33333333333333'],
    ['only question 12 right', [12], [10, 11], '8.333333333333332'],
    ['all but question 10 right', all.filter((q) => q !== 10), [10], '91.66666666666666'],
    ['seven right', [2, 3, 5, 6, 8, 9, 11], [1, 4, 7, 10, 12], '58.333333333333336'],
  ].map(([name, right, wrong, score]) => ({ name, right, wrong, score }));
  for (const c of cases) {
    test(`${c.name}: score ${c.score}`, async () => {
      await withPage('twelve', async (page, pageErrors) => {
        for (const q of c.right) await chooseAnswer(page, q, 'Right');
        for (const q of c.wrong) await chooseAnswer(page, q, 'Wrong');
        await grade(page, true);
        assert.deepEqual(await marks(page), all.map((q) => (c.right.includes(q) ? 'C' : 'X')));
        assert.equal(await score(page), c.score);
        assert.deepEqual(pageErrors, []);
      });
    });
  }
});

// The core's FindGradingProblems claims to know which pages the browser cannot grade. Each page
// here is graded with every right answer chosen, and what the browser does is held against
// what the check said about the same quiz.
describe('the grading check agrees with the browser', () => {
  const cases = [
    { name: 'twelve', flagged: [], marks: Array(12).fill('C'), score: '100' },
    { name: 'clean-edges', flagged: [], marks: ['C', 'C', 'C'], score: '100' },
    { name: 'no-answers', flagged: [1], marks: ['', ''], score: '' },
    { name: 'one-answer', flagged: [1], marks: ['', ''], score: '' },
    { name: 'no-correct-answer', flagged: [1], marks: ['', ''], score: '' },
    { name: 'correct-beyond-answers', flagged: [1], marks: ['', ''], score: '' },
    // The script stops at the flagged question: the one before it is marked, no score is shown.
    { name: 'flagged-second', flagged: [2], marks: ['C', '', ''], score: '' },
    // No question: nothing throws, but the score is 0 / 0.
    { name: 'no-question', flagged: [0], marks: [], score: 'NaN' },
  ];
  for (const c of cases) {
    const verdict = c.flagged.length === 0 ? 'clean' : `flags ${c.flagged.join(', ')}`;
    test(`${c.name}: the check ${verdict}, and the browser agrees`, async () => {
      const flaggedByCore = manifestEntry(c.name).problems.map((p) => p.question);
      assert.deepEqual(flaggedByCore, c.flagged, 'FindGradingProblems flagged other questions');

      await withPage(c.name, async (page, pageErrors) => {
        const rightRadios = page
          .locator('tr')
          .filter({ has: page.locator('td:nth-child(4)', { hasText: exactly('Right') }) })
          .locator('input[type="radio"]');
        for (const radio of await rightRadios.all()) await radio.click();

        await grade(page, true);
        const throws = flaggedByCore.some((q) => q > 0);
        if (throws) {
          assert.ok(pageErrors.length > 0, 'the check flagged the quiz, but grading threw nothing');
          // The script reads .checked of a radio button that is not there.
          assert.deepEqual(pageErrors.map((e) => e.name), ['TypeError']);
        } else {
          assert.deepEqual(pageErrors.map(String), [], 'grading threw on a quiz the check passed');
        }
        assert.deepEqual(await marks(page), c.marks);
        assert.equal(await score(page), c.score);
      });
    });
  }
});
