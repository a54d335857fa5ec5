// The accessible page in Debian's chromium, on a desktop window and in phone emulation: what
// axe-core and the Nu HTML Checker find, what a screen reader is given, what fingers and the
// keyboard can do, how it reflows and prints, that it grades as the classic page does, in every
// language it carries and inside a sandboxed frame.
// The pages and pages.json come from corvella_test_pages, which CTest runs first; it writes
// every accessible page by running corvella-convert --style accessible.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

import { chromium } from 'playwright-core';

import {
  CHROMIUM_FLAGS,
  chromiumOnPath,
  manifestEntry,
  pagePath,
  pageUrl,
} from './test_pages.mjs';

const run = promisify(execFile);
const require = createRequire(import.meta.url);
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
// The path of vnu.jar; it runs on the system's java, never on one the package would fetch.
const vnuJar = String(require('vnu-jar'));

const DESKTOP = { name: 'desktop 1280x900', viewport: { width: 1280, height: 900 } };
const PHONE = {
  name: 'phone 360x740',
  viewport: { width: 360, height: 740 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};
const SCREENS = [DESKTOP, PHONE];

const SAMPLE_QUESTIONS = [
  '1. How many psychologists does it take to decide where to go to lunch?',
  '2. Bread lasts longer in the freezer than in the fridge.',
];
const SAMPLE_ANSWERS = [
  [
    'Three or more (as if they could ever agree on anything).',
    'Two (one makes a suggestion, the other complains about it).',
    'One (they basically starve in groups of two or more).',
    "Zero (they don't eat lunches).",
  ],
  ['True (but it gets stale in there).', 'False (it gets moldy the same rate no matter where it is).'],
];

// The accented quiz as a reader of the page sees it: its HTML taken as markup.
const ACCENTED_QUESTIONS = [
  '1. Which drink is a café crème?',
  '2. ¿Qué número es más grande: 2 < 3 && 3 > 2?',
  '3. What is H2O called in Greek (νερό) and Russian (вода)?',
  '4. Read https://example.org/a/very/long/path/that/never/breaks/' +
    'Donaudampfschifffahrtsgesellschaftskapitänswitwe',
];
const ACCENTED_ANSWERS = [
  ['A tea with milk', 'A coffee with cream', 'Neither — both are desserts'],
  ['Sí, el tres', 'No, el dos'],
  ['Fire', 'Earth', 'Air', 'Wood', 'Metal', 'Stone', 'Ice', 'Steam', 'Water'],
  ['Überhaupt nicht', 'Ja, ganz genau'],
];
const LABELS = {
  letters: ['A)', 'B)', 'C)', 'D)', 'E)', 'F)', 'G)', 'H)', 'I)'],
  numbers: ['1)', '2)', '3)', '4)', '5)', '6)', '7)', '8)', '9)'],
  dashes: Array(9).fill('--'),
};

// The quiz whose questions and answers hold a table, lists and paragraphs, as the browser reads
// its text.
const BLOCK_QUESTIONS = [
  '1. Look at the table. Fruit Price Apple 2 Which fruit costs 2?',
  '2. Which list is in order?',
];
const BLOCK_ANSWERS = [
  ['The apple', 'Nothing at all', 'A pear'],
  ['three one', 'one, two, three'],
];

// The pages every check of a whole page runs on: the sample, 1000 questions, the accented quiz
// and the quiz of block HTML in each label style, the teacher's dark colours, and a page right
// to left.
const CHECKED_PAGES = [
  'quiz-eg.accessible',
  'thousand.accessible',
  'accented.accessible',
  'accented.numbers.accessible',
  'accented.dashes.accessible',
  'accented.dark.accessible',
  'blocks.accessible',
  'blocks.numbers.accessible',
  'blocks.dashes.accessible',
  'wordless.ar.accessible',
];

let browser;

before(async () => {
  browser = await chromium.launch({ executablePath: chromiumOnPath(), args: CHROMIUM_FLAGS });
});

after(async () => {
  await browser?.close();
});

// Opens a page on `screen` in a context of its own, and fails when the page asks for anything but
// itself, throws, or opens a dialog of the browser's: the page asks its questions in itself.
async function withPage(name, screen, use) {
  const { name: _, ...options } = screen;
  const context = await browser.newContext(options);
  try {
    const page = await context.newPage();
    const pageErrors = [];
    const requests = [];
    const dialogs = [];
    page.on('pageerror', (error) => pageErrors.push(String(error)));
    // The classic page's confirm() is answered by its test.
    const classic = manifestEntry(name).style === 'classic';
    page.on('dialog', async (dialog) => {
      if (classic) return;
      dialogs.push(dialog.message());
      await dialog.dismiss();
    });
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(pageUrl(name));
    await use(page);
    assert.deepEqual(requests, [pageUrl(name)], `${name} loads something besides itself`);
    assert.deepEqual(pageErrors, [], `${name} threw`);
    assert.deepEqual(dialogs, [], `${name} opened a dialog of the browser's`);
  } finally {
    await context.close();
  }
}

// Presses the grading button and answers the confirmation the page then asks in itself, which
// must take the focus on its Yes button and be named by its question. `page` may be a frame.
async function grade(page, accept = true, words = { grade: 'Grade my Quiz!', yes: 'Yes', no: 'No' }) {
  await page.getByRole('button', { name: words.grade }).click();
  await answerConfirmation(page, accept, words);
}

async function answerConfirmation(page, accept = true, words = { yes: 'Yes', no: 'No' }) {
  const confirmation = page.getByRole('group', { name: words.confirm ?? 'Are you sure of your answers?' });
  assert.ok(await confirmation.isVisible(), 'no confirmation is asked');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'yes');
  await confirmation.getByRole('button', { name: accept ? words.yes : words.no, exact: true }).click();
  assert.ok(!(await confirmation.isVisible()), 'the confirmation stays open');
}

// Each question's mark as the page shows it ("C correct", "X incorrect", or "" before grading).
async function marks(page) {
  return page.locator('main > fieldset .mark').allTextContents();
}

// The result text, or null while no result is shown.
async function score(page) {
  const result = page.locator('#result');
  return (await result.isVisible()) ? result.textContent() : null;
}

function normalized(text) {
  return text.replace(/\s+/g, ' ').trim();
}

describe('axe-core finds no violation of WCAG 2.0, 2.1 and 2.2 A and AA', () => {
  const tags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'];
  async function violations(page) {
    await page.evaluate(axeSource);
    const results = await page.evaluate((runOnly) => window.axe.run(document, { runOnly }), tags);
    return results.violations.map((v) => `${v.id}: ${v.nodes.length} × ${v.help}`);
  }
  for (const screen of SCREENS) {
    for (const name of CHECKED_PAGES) {
      test(`${name} on the ${screen.name}`, async () => {
        await withPage(name, screen, async (page) => {
          assert.deepEqual(await violations(page), []);
        });
      });
    }
    test(`the graded sample on the ${screen.name}`, async () => {
      await withPage('quiz-eg.accessible', screen, async (page) => {
        await page.getByRole('radio', { name: 'B) Two' }).check();
        await grade(page);
        assert.deepEqual(await violations(page), []);
      });
    });
  }
});

test('the Nu HTML Checker reports no error for the sample, the accented quiz, block HTML and other languages', async () => {
  const names = [
    'quiz-eg.accessible',
    'accented.accessible',
    'accented.numbers.accessible',
    'accented.dashes.accessible',
    'accented-1252.accessible',
    'blocks.accessible',
    'blocks.numbers.accessible',
    'blocks.dashes.accessible',
    'wordless.ar.accessible',
    'wordless.ja.accessible',
  ];
  const { stdout, stderr } = await run(
    'java',
    ['-jar', vnuJar, '--errors-only', '--format', 'json', ...names.map(pagePath)],
    { maxBuffer: 1 << 24 },
  ).catch((failure) => {
    // The checker exits with 1 when it finds errors; anything else (no java) is the test's own.
    if (failure.code !== 1) throw failure;
    return failure;
  });
  const report = JSON.parse(stderr || stdout);
  assert.ok(Array.isArray(report.messages), 'the checker gave no report');
  assert.deepEqual(
    report.messages.map((m) => `${path.basename(m.url ?? '')}:${m.lastLine}: ${m.message}`),
    [],
  );
});

// The accessibility tree chromium gives a screen reader: [role, name] of every group and radio
// button, in reading order.
async function groupsAndRadios(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const found = [];
  // The nodes come in no set order; the tree's own order is that of its children.
  const visit = (node) => {
    if (!node.ignored && ['group', 'radio'].includes(node.role?.value)) {
      found.push([node.role.value, node.name?.value ?? '']);
    }
    for (const id of node.childIds ?? []) visit(byId.get(id));
  };
  visit(nodes.find((n) => !n.parentId));
  return found;
}

// A label of no letter or digit, as the dashes are, is not read as part of the name.
function expectedTree(questions, answers, labels) {
  return questions.flatMap((question, q) => [
    ['group', question],
    ...answers[q].map((answer, a) => ['radio', /[\p{L}\p{N}]/u.test(labels[a]) ? `${labels[a]} ${answer}` : answer]),
  ]);
}

describe('the accessibility tree names each question group and each answer radio button', () => {
  const cases = [
    ['quiz-eg.accessible', SAMPLE_QUESTIONS, SAMPLE_ANSWERS, LABELS.letters],
    ['accented.accessible', ACCENTED_QUESTIONS, ACCENTED_ANSWERS, LABELS.letters],
    ['accented.numbers.accessible', ACCENTED_QUESTIONS, ACCENTED_ANSWERS, LABELS.numbers],
    ['accented.dashes.accessible', ACCENTED_QUESTIONS, ACCENTED_ANSWERS, LABELS.dashes],
    [
      'accented-1252.accessible',
      ['1. Un café crème coûte-t-il 2 €?'],
      [['Oui, « deux euros »', 'Non']],
      LABELS.letters,
    ],
    ['blocks.accessible', BLOCK_QUESTIONS, BLOCK_ANSWERS, LABELS.letters],
    ['blocks.numbers.accessible', BLOCK_QUESTIONS, BLOCK_ANSWERS, LABELS.numbers],
    ['blocks.dashes.accessible', BLOCK_QUESTIONS, BLOCK_ANSWERS, LABELS.dashes],
  ];
  for (const [name, questions, answers, labels] of cases) {
    test(name, async () => {
      await withPage(name, DESKTOP, async (page) => {
        assert.deepEqual(await groupsAndRadios(page), expectedTree(questions, answers, labels));
      });
    });
  }

  test('thousand.accessible: 1000 groups by number and text, 3000 radio buttons', async () => {
    await withPage('thousand.accessible', DESKTOP, async (page) => {
      const tree = await groupsAndRadios(page);
      const expected = [];
      for (let copy = 0; copy < 500; ++copy) {
        const renumbered = SAMPLE_QUESTIONS.map((q, k) => q.replace(/^\d+/, 2 * copy + k + 1));
        expected.push(...expectedTree(renumbered, SAMPLE_ANSWERS, LABELS.letters));
      }
      assert.equal(tree.length, 4000);
      assert.deepEqual(tree, expected);
    });
  });

  test('after grading, each mark is read in its group and the score in a live region', async () => {
    await withPage('quiz-eg.accessible', DESKTOP, async (page) => {
      await page.getByRole('radio', { name: 'C) One' }).check();
      await grade(page);
      const groups = (await groupsAndRadios(page)).filter(([role]) => role === 'group');
      assert.deepEqual(groups, [
        ['group', `${SAMPLE_QUESTIONS[0]} C correct`],
        ['group', `${SAMPLE_QUESTIONS[1]} X incorrect`],
      ]);
      const cdp = await page.context().newCDPSession(page);
      const { nodes } = await cdp.send('Accessibility.getFullAXTree');
      const status = nodes.find((n) => n.role?.value === 'status');
      assert.ok(status, 'no status region');
      const live = Object.fromEntries((status.properties ?? []).map((p) => [p.name, p.value.value]));
      assert.equal(live.live, 'polite');
      assert.equal(live.atomic, true);
      assert.equal(normalized(await page.getByRole('status').textContent()), '1 of 2 right: 50%');
    });
  });

  test('"End of Quiz!" is a heading under the title', async () => {
    await withPage('quiz-eg.accessible', DESKTOP, async (page) => {
      assert.deepEqual(
        await page.getByRole('heading').evaluateAll((all) => all.map((h) => [h.tagName, h.textContent])),
        [['H1', 'QUIZ-EG'], ['H2', 'End of Quiz!']],
      );
    });
  });
});

// The middle of the answer's text itself, not of its label box.
async function textPoint(page, answer) {
  return page.evaluate((text) => {
    for (const label of document.querySelectorAll('label')) {
      const node = [...label.childNodes].find((n) => n.nodeType === 3 && n.data.includes(text));
      if (!node) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      const box = range.getClientRects()[0];
      return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    }
    return null;
  }, answer);
}

describe('fingers and keys', () => {
  test('tapping an answer\'s text or its label on the phone selects it', async () => {
    await withPage('quiz-eg.accessible', PHONE, async (page) => {
      const two = page.getByRole('radio', { name: 'B) Two' });
      const point = await textPoint(page, 'Two (one makes');
      await page.touchscreen.tap(point.x, point.y);
      assert.ok(await two.isChecked(), 'tapping the text did not select the answer');

      await page.locator('label', { hasText: 'Zero' }).locator('b').tap();
      assert.ok(await page.getByRole('radio', { name: 'D) Zero' }).isChecked());
      assert.ok(!(await two.isChecked()));
    });
  });

  test('Tab, arrows, Space and Enter alone answer and grade the sample', async () => {
    await withPage('quiz-eg.accessible', DESKTOP, async (page) => {
      const focused = () => page.evaluate(() => document.activeElement.closest('label, button')?.textContent.trim());
      await page.keyboard.press('Tab');
      assert.match(await focused(), /^A\) Three/);
      await page.keyboard.press('Space');
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('ArrowDown');
      assert.match(await focused(), /^C\) One/);
      await page.keyboard.press('Tab');
      await page.keyboard.press('Space');
      assert.match(await focused(), /^A\) True/);
      await page.keyboard.press('Tab');
      assert.equal(await focused(), 'Grade my Quiz!');
      await page.keyboard.press('Enter');
      assert.equal(await focused(), 'Yes');
      await page.keyboard.press('Tab');
      assert.equal(await focused(), 'No');
      await page.keyboard.press('Shift+Tab');
      await page.keyboard.press('Enter');
      assert.deepEqual(await marks(page), ['C correct', 'C correct']);
      assert.equal(normalized(await score(page)), '2 of 2 right: 100%');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'result');
    });
  });

  // [how the confirmation is turned down]
  for (const [how, turnDown] of [
    ['No', (page) => page.getByRole('button', { name: 'No', exact: true }).click()],
    ['Escape', (page) => page.keyboard.press('Escape')],
  ]) {
    test(`turning the confirmation down by ${how} changes nothing and gives the focus back`, async () => {
      await withPage('quiz-eg.accessible', DESKTOP, async (page) => {
        await page.getByRole('radio', { name: 'A) True' }).check();
        await page.getByRole('button', { name: 'Grade my Quiz!' }).click();
        await turnDown(page);
        assert.ok(!(await page.locator('#confirm').isVisible()));
        assert.deepEqual(await marks(page), ['', '']);
        assert.equal(await score(page), null);
        assert.ok(await page.getByRole('radio', { name: 'A) True' }).isChecked());
        assert.equal(await page.evaluate(() => document.activeElement.id), 'grade');
      });
    });
  }

  test('tapping anywhere on an answer of block HTML selects it', async () => {
    await withPage('blocks.accessible', PHONE, async (page) => {
      // The label is stretched over its answer, so the text is tapped where it is drawn.
      const tapOn = async (locator) => {
        await locator.scrollIntoViewIfNeeded();
        const box = await locator.boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      };
      await tapOn(page.getByText('at all'));
      assert.ok(await page.getByRole('radio', { name: 'B) Nothing at all' }).isChecked());
      await tapOn(page.getByText('one, two,'));
      assert.ok(await page.getByRole('radio', { name: 'B) one, two, three' }).isChecked());
      await tapOn(page.locator('label', { hasText: 'A)' }).first());
      assert.ok(await page.getByRole('radio', { name: 'A) The apple' }).isChecked());
    });
  });
});

describe('after grading', () => {
  test('the focus is on the result, the live region holds the count, marks take room only when shown', async () => {
    await withPage('quiz-eg.accessible', DESKTOP, async (page) => {
      const markSizes = () => page.locator('.mark').evaluateAll((all) =>
        all.map((m) => m.getBoundingClientRect()).map((box) => box.width * box.height > 0));
      assert.deepEqual(await markSizes(), [false, false]);
      await page.getByRole('radio', { name: 'C) One' }).check();
      await grade(page);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'result');
      assert.equal(normalized(await page.getByRole('status').textContent()), '1 of 2 right: 50%');
      assert.deepEqual(await markSizes(), [true, true]);
    });
  });

  test('a changed answer takes back its mark and the result until the next grading', async () => {
    await withPage('quiz-eg.accessible', DESKTOP, async (page) => {
      await page.getByRole('radio', { name: 'C) One' }).check();
      await page.getByRole('radio', { name: 'B) False' }).check();
      await grade(page);
      assert.deepEqual(await marks(page), ['C correct', 'X incorrect']);

      await page.getByRole('radio', { name: 'A) True' }).check();
      assert.deepEqual(await marks(page), ['C correct', '']);
      assert.equal(await score(page), null);
      assert.equal(normalized(await page.getByRole('status').textContent()), '');

      await grade(page);
      assert.deepEqual(await marks(page), ['C correct', 'C correct']);
      assert.equal(await score(page), '2 of 2 right: 100%');
    });
  });
});

describe('reflow', () => {
  // [screen, width the page must fit]: a phone; 320 CSS pixels (a 1280 window at 400%); a 1280
  // window at 200% zoom, which gives the page half the CSS pixels at twice the device pixels.
  const screens = [
    [PHONE, 360],
    [{ ...PHONE, name: 'phone 320x640', viewport: { width: 320, height: 640 } }, 320],
    [{ name: '1280x900 at 200%', viewport: { width: 640, height: 450 }, deviceScaleFactor: 2 }, 640],
  ];
  for (const [screen, width] of screens) {
    for (const name of ['quiz-eg.accessible', 'accented.accessible', 'thousand.accessible']) {
      test(`${name} on ${screen.name} needs no sideways scrolling`, async () => {
        await withPage(name, screen, async (page) => {
          const sizes = await page.evaluate(() => [
            document.documentElement.scrollWidth,
            window.innerWidth,
          ]);
          assert.equal(sizes[1], width);
          assert.ok(sizes[0] <= width, `scrollWidth ${sizes[0]} is wider than ${width}`);
        });
      });
    }
  }

  test('on the phone every answer and the button are at least 44 by 44', async () => {
    for (const name of ['quiz-eg.accessible', 'accented.accessible', 'blocks.accessible']) {
      await withPage(name, PHONE, async (page) => {
        // The confirmation's buttons too, which are shown only once grading is asked for.
        await page.getByRole('button', { name: 'Grade my Quiz!' }).click();
        const small = await page.evaluate(() =>
          [...document.querySelectorAll('fieldset > label, .answer, button')]
            .map((e) => [e.textContent.trim().slice(0, 20), e.getBoundingClientRect()])
            .filter(([, box]) => box.width < 44 || box.height < 44)
            .map(([text, box]) => `${text}: ${box.width}x${box.height}`));
        assert.deepEqual(small, [], name);
      });
    }
  });
});

describe('the printed sheet', () => {
  async function printedPages(page) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'corvella-print-'));
    try {
      const pdf = path.join(dir, 'page.pdf');
      await page.pdf({ path: pdf, format: 'A4' });
      const { stdout } = await run('pdftotext', ['-enc', 'UTF-8', pdf, '-'], { maxBuffer: 1 << 26 });
      return stdout.split('\f').map(normalized);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  }

  // Where each question and its answers stand in the printed text, in order: [page] of each.
  // Spaces are left out on both sides, as the print breaks lines where the page did not.
  function pagesOfQuestions(sheets, questions, answers, labels) {
    const unspaced = (text) => text.replace(/\s+/g, '');
    const text = sheets.map(unspaced).join('\f');
    let at = 0;
    return questions.map((question, q) => {
      const pieces = [question, ...answers[q].map((a, k) => `${labels[k]} ${a}`)].map(unspaced);
      return pieces.map((piece) => {
        const found = text.indexOf(piece, at);
        assert.ok(found >= 0, `the print lacks "${piece}"`);
        at = found + piece.length;
        return text.slice(0, found).split('\f').length;
      });
    });
  }

  test('a graded page prints its marks and result, not its buttons or its confirmation', async () => {
    await withPage('quiz-eg.accessible', DESKTOP, async (page) => {
      await page.getByRole('radio', { name: 'C) One' }).check();
      await grade(page);
      // Asked again and left open: the question is not printed either.
      await page.getByRole('button', { name: 'Grade my Quiz!' }).click();
      const text = (await printedPages(page)).join(' ');
      for (const shown of ['QUIZ-EG', 'Directions:', 'C correct', 'X incorrect', 'End of Quiz!',
        '1 of 2 right: 50%', 'The correct answers are marked by a "C"']) {
        assert.ok(text.includes(shown), `the print lacks "${shown}"`);
      }
      for (const left of ['Grade my Quiz!', 'Are you sure', 'Yes', 'No ']) {
        assert.ok(!text.includes(left), `the print holds "${left}"`);
      }
    });
  });

  const cases = [
    ['quiz-eg.accessible', SAMPLE_QUESTIONS, SAMPLE_ANSWERS, LABELS.letters],
    ['accented.accessible', ACCENTED_QUESTIONS, ACCENTED_ANSWERS, LABELS.letters],
    [
      'thousand.accessible',
      Array.from({ length: 1000 }, (_, k) => SAMPLE_QUESTIONS[k % 2].replace(/^\d+/, k + 1)),
      Array.from({ length: 1000 }, (_, k) => SAMPLE_ANSWERS[k % 2]),
      LABELS.letters,
    ],
  ];
  for (const [name, questions, answers, labels] of cases) {
    test(`${name}: every question and answer, no button, no question split`, async () => {
      await withPage(name, DESKTOP, async (page) => {
        const sheets = await printedPages(page);
        const text = sheets.join(' ');
        assert.ok(!text.includes('Grade my Quiz!'), 'the button is printed');
        const split = pagesOfQuestions(sheets, questions, answers, labels)
          .map((pages, q) => [q + 1, new Set(pages).size])
          .filter(([, count]) => count > 1);
        assert.deepEqual(split, [], 'questions printed across two sheets');
      });
    });
  }
});

// A small generator of its own, so the answers chosen are the same on every run.
function randomNumbers(seed) {
  let state = seed >>> 0;
  return (limit) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return Math.floor((state / 2 ** 32) * limit);
  };
}

// The classic page asks through the browser's confirm(), which the test accepts.
async function classicOutcome(page, choices) {
  for (const [q, a] of choices) await page.locator(`input[name="ans${q}"]`).nth(a).check();
  const dialogs = [];
  page.once('dialog', async (dialog) => {
    dialogs.push(dialog.message());
    await dialog.accept();
  });
  await page.locator('input[type="button"][value="Grade my Quiz!"]').click();
  await page.evaluate(() => undefined);
  assert.deepEqual(dialogs, ['Are you sure of your answers?']);
  return page.evaluate(() => ({
    marks: [...document.querySelectorAll('input[name^="inco"]')].map((box) => box.value),
    score: document.querySelector('input[name="score"]').value,
  }));
}

async function accessibleOutcome(page, choices) {
  for (const [q, a] of choices) await page.locator(`input[name="q${q}"]`).nth(a).check();
  await grade(page);
  return { marks: (await marks(page)).map((mark) => mark[0]), result: normalized(await score(page)) };
}

describe('the classic and the accessible page grade alike', () => {
  // [quiz, seed of the answers chosen]: each question is left unanswered, answered right or
  // answered with any of its answers.
  const cases = [
    ['quiz-eg', 1],
    ['twelve', 2],
    ['clean-edges', 3],
    ...Array.from({ length: 8 }, (_, k) => [`random-${k + 1}`, 100 + k]),
  ];
  for (const [quiz, seed] of cases) {
    test(`${quiz}, answers of seed ${seed}`, async () => {
      const questions = manifestEntry(quiz).questions;
      const next = randomNumbers(seed);
      const choices = [];
      const expectedMarks = questions.map(([count, correct], k) => {
        const kind = next(3);
        if (kind === 0) return 'X';
        const a = kind === 1 ? correct : next(count);
        choices.push([k + 1, a]);
        return a === correct ? 'C' : 'X';
      });
      const right = expectedMarks.filter((m) => m === 'C').length;

      const total = questions.length;
      let classic;
      await withPage(quiz, DESKTOP, async (page) => {
        classic = await classicOutcome(page, choices);
      });
      assert.deepEqual(classic, { marks: expectedMarks, score: String((right / total) * 100) });
      // The same marks, and the classic page's score as a count and a whole percent.
      await withPage(`${quiz}.accessible`, DESKTOP, async (page) => {
        assert.deepEqual(await accessibleOutcome(page, choices), {
          marks: classic.marks,
          result: `${right} of ${total} right: ${Math.round(Number(classic.score))}%`,
        });
      });
    });
  }

  // What the classic page cannot grade: a question whose correct answer exists is graded as
  // usual, one whose scoring code names an answer it lacks is wrong for everyone, and a quiz of
  // no question scores 0. Every answer "Right" is chosen.
  const ungradable = [
    ['no-answers', ['X', 'C'], '1 of 2 right: 50%'],
    ['one-answer', ['C', 'C'], '2 of 2 right: 100%'],
    ['no-correct-answer', ['X', 'C'], '1 of 2 right: 50%'],
    ['correct-beyond-answers', ['X', 'C'], '1 of 2 right: 50%'],
    ['flagged-second', ['C', 'X', 'C'], '2 of 3 right: 67%'],
    ['no-question', [], '0 of 0 right: 0%'],
  ];
  for (const [quiz, expectedMarks, expectedScore] of ungradable) {
    test(`${quiz}, which the classic page cannot grade: ${expectedMarks.join(' ')}, ${expectedScore}`,
      async () => {
        assert.notDeepEqual(manifestEntry(quiz).problems, []);
        await withPage(`${quiz}.accessible`, DESKTOP, async (page) => {
          for (const radio of await page.getByRole('radio', { name: /Right$/ }).all()) {
            await radio.check();
          }
          await grade(page);
          const text = normalized(await score(page));
          assert.deepEqual(
            { marks: (await marks(page)).map((m) => m[0]), score: text },
            { marks: expectedMarks, score: expectedScore },
          );
        });
      });
  }
});

describe('the teacher\'s choices', () => {
  // [page, background, text, lang, labels of question 1]
  const cases = [
    ['quiz-eg.accessible', 'rgb(255, 255, 255)', 'rgb(0, 0, 0)', 'en', LABELS.letters.slice(0, 4)],
    ['accented.numbers.accessible', 'rgb(255, 255, 255)', 'rgb(0, 0, 0)', 'en', LABELS.numbers.slice(0, 3)],
    ['accented.dark.accessible', 'rgb(0, 0, 51)', 'rgb(255, 255, 204)', 'es', LABELS.letters.slice(0, 3)],
  ];
  for (const [name, background, color, lang, labels] of cases) {
    test(`${name}: the title as heading, the colours, the language and the labels`, async () => {
      await withPage(name, DESKTOP, async (page) => {
        const title = manifestEntry(name).quiz.toUpperCase();
        assert.equal(await page.title(), title);
        assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), title);
        assert.deepEqual(await page.evaluate(() => {
          const style = getComputedStyle(document.body);
          return [style.backgroundColor, style.color, document.documentElement.lang];
        }), [background, color, lang]);
        assert.deepEqual(await page.locator('main > fieldset').first().locator('label > input + b').allTextContents(), labels);
      });
    });
  }

  test('the dashes style gives every answer "--"', async () => {
    await withPage('accented.dashes.accessible', DESKTOP, async (page) => {
      const labels = await page.locator('label > input + b').allTextContents();
      assert.equal(labels.length, 16);
      assert.deepEqual(new Set(labels), new Set(['--']));
    });
  });
});

// The words files the program carries, read as it reads them: key = value lines, notes and blank
// lines skipped.
const WORDS_DIR = path.resolve('../../quiz/formats/page_words');
function wordsOf(tag) {
  const text = fs.readFileSync(path.join(WORDS_DIR, `${tag}.txt`), 'utf8').replace(/^\uFEFF/, '');
  const words = {};
  for (const line of text.split(/\r?\n/)) {
    const content = line.replace(/^[ \t]+|[ \t]+$/g, '');
    if (content === '' || content.startsWith('#')) continue;
    const equals = content.indexOf('=');
    words[content.slice(0, equals).trim()] = content.slice(equals + 1).replace(/^[ \t]+/, '');
  }
  return words;
}
const LANGUAGES = fs.readdirSync(WORDS_DIR).filter((f) => f.endsWith('.txt')).map((f) => f.slice(0, -4)).sort();
const ENGLISH = wordsOf('en');
const RIGHT_TO_LEFT = ['ar', 'fa', 'he'];
// The words a language rightly shares with English.
const SAME_AS_ENGLISH = { es: ['no'], it: ['no'] };

function filled(template, right, total, score) {
  return template.replaceAll('{right}', right).replaceAll('{total}', total).replaceAll('{score}', score);
}

// Whether `text` holds `phrase` as words of its own, not as the start of a longer word.
function holdsPhrase(text, phrase) {
  const escaped = phrase.trim().replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  return new RegExp(`(^|[^\\p{L}])${escaped}($|[^\\p{L}])`, 'u').test(text);
}

describe('the page in each language it carries', () => {
  test('the words files are those of the languages asked for', () => {
    assert.deepEqual(LANGUAGES, ['ar', 'de', 'en', 'es', 'fa', 'fr', 'he', 'hi', 'it', 'ja', 'ko',
      'nl', 'pl', 'pt', 'pt-PT', 'ru', 'tr', 'uk', 'zh-Hans', 'zh-Hant']);
  });

  for (const tag of LANGUAGES) {
    test(`${tag}: every word of the page is the language's own, and none is left in English`, async () => {
      const words = wordsOf(tag);
      assert.deepEqual(Object.keys(words).sort(), Object.keys(ENGLISH).sort());
      for (const key of Object.keys(ENGLISH)) {
        if (tag === 'en' || SAME_AS_ENGLISH[tag]?.includes(key)) continue;
        assert.notEqual(words[key], ENGLISH[key], `${tag} leaves ${key} in English`);
      }
      await withPage(`wordless.${tag}.accessible`, DESKTOP, async (page) => {
        assert.equal(await page.evaluate(() => document.documentElement.lang), tag);
        // Question 1 right, question 2 wrong: every word is on the page at one moment or another.
        await page.locator('input[name="q1"]').nth(1).check();
        await page.locator('input[name="q2"]').nth(0).check();
        await page.getByRole('button', { name: words.grade }).click();
        const asking = await page.evaluate(() => document.body.innerText);
        await answerConfirmation(page, true, words);
        const graded = await page.evaluate(() => document.body.innerText);
        const shown = `${asking}\n${graded}`;

        const expected = { ...words, result: filled(words.result, 1, 2, 50) };
        for (const [key, value] of Object.entries(expected)) {
          assert.ok(shown.includes(value), `${tag}: "${value}" (${key}) is not shown`);
        }
        assert.deepEqual(await marks(page), [words.correct, words.incorrect]);
        assert.equal(await score(page), expected.result);
        if (tag === 'en') return;
        for (const [key, value] of Object.entries(ENGLISH)) {
          if (SAME_AS_ENGLISH[tag]?.includes(key)) continue;
          // The result is English by its words, whatever the numbers.
          const phrases = key === 'result' ? value.split(/\{\w+\}/).filter((p) => /\p{L}/u.test(p)) : [value];
          for (const phrase of phrases) {
            assert.ok(!holdsPhrase(shown, phrase), `${tag}: the English "${phrase}" (${key}) is shown`);
          }
        }
      });
    });
  }
});

describe('right to left and left to right', () => {
  for (const tag of LANGUAGES) {
    const rtl = RIGHT_TO_LEFT.includes(tag);
    test(`${tag} runs ${rtl ? 'right to left, radio buttons on the right' : 'left to right'}`, async () => {
      await withPage(`wordless.${tag}.accessible`, PHONE, async (page) => {
        const layout = await page.evaluate(() => {
          const label = document.querySelector('fieldset > label');
          const radio = label.querySelector('input').getBoundingClientRect();
          const answer = label.getBoundingClientRect();
          const mark = label.querySelector('b');
          const box = (node, start, end) => {
            const range = document.createRange();
            range.setStart(node, start);
            range.setEnd(node, end);
            return range.getBoundingClientRect();
          };
          const text = box(mark.nextSibling, 1, mark.nextSibling.data.length);
          return {
            direction: getComputedStyle(document.documentElement).direction,
            fromStart: radio.left - answer.left,
            fromEnd: answer.right - radio.right,
            // Left to right on the screen: the radio button, "A", ")" and the text, or mirrored.
            order: [radio, box(mark.firstChild, 0, 1), box(mark.firstChild, 1, 2), text]
              .map((r) => r.left),
          };
        });
        assert.equal(layout.direction, rtl ? 'rtl' : 'ltr');
        const [near, far] = rtl ? [layout.fromEnd, layout.fromStart] : [layout.fromStart, layout.fromEnd];
        assert.ok(Math.abs(near) < 1, `the radio button stands ${near}px from the answer's start`);
        assert.ok(far > 200, `the radio button stands ${far}px from the answer's end`);
        const [radioAt, letterAt, bracketAt, textAt] = layout.order;
        assert.ok(letterAt < bracketAt, `${tag}: the label "A)" is drawn mirrored`);
        if (rtl) {
          assert.ok(textAt < letterAt && bracketAt < radioAt, `${tag}: drawn ${layout.order}`);
        } else {
          assert.ok(radioAt < letterAt && bracketAt < textAt, `${tag}: drawn ${layout.order}`);
        }

        // The share keeps its digits in order and its percent sign beside it: the result read
        // back from where each of its characters is drawn, left to right.
        await page.locator('input[name="q1"]').nth(1).check();
        await grade(page, true, wordsOf(tag));
        const [text, drawn] = await page.evaluate(() => {
          const node = document.getElementById('result').firstChild;
          const chars = [];
          for (let k = 0; k < node.data.length; k++) {
            const range = document.createRange();
            range.setStart(node, k);
            range.setEnd(node, k + 1);
            chars.push([range.getBoundingClientRect().left, node.data[k]]);
          }
          return [node.data, chars.sort((a, b) => a[0] - b[0]).map(([, c]) => c).join('')];
        });
        assert.equal(text, filled(wordsOf(tag).result, 1, 2, 50));
        if (rtl) {
          assert.match(drawn, /50\s?%|%\s?50/, `${tag}: the share is drawn as "${drawn}"`);
        } else {
          assert.equal(drawn, text);
        }
      });
    });
  }
});

describe('inside a frame sandboxed without allow-modals', () => {
  // The page as a learning platform shows an uploaded file: in a frame that may run scripts but
  // not open dialogs. Returns the frame, once the page in it has loaded.
  async function framed(page, name) {
    const html = fs.readFileSync(pagePath(name), 'utf8').replaceAll('&', '&amp;').replaceAll('"', '&quot;');
    // setContent waits for the frame's page to load too.
    await page.setContent(`<iframe sandbox="allow-scripts" style="width:900px;height:700px" srcdoc="${html}"></iframe>`);
    const frame = page.frames().find((f) => f !== page.mainFrame());
    assert.ok(frame, 'the frame did not load');
    return frame;
  }

  async function inFrame(use) {
    const context = await browser.newContext(DESKTOP);
    try {
      const page = await context.newPage();
      const dialogs = [];
      const pageErrors = [];
      page.on('dialog', async (dialog) => {
        dialogs.push(dialog.message());
        await dialog.accept();
      });
      page.on('pageerror', (error) => pageErrors.push(String(error)));
      await use(page, dialogs);
      assert.deepEqual(pageErrors, []);
    } finally {
      await context.close();
    }
  }

  test('the accessible page grades after its own confirmation', async () => {
    await inFrame(async (page, dialogs) => {
      const frame = await framed(page, 'quiz-eg.accessible');
      await frame.getByRole('radio', { name: 'C) One' }).check();
      await grade(frame);
      assert.deepEqual(await marks(frame), ['C correct', 'X incorrect']);
      assert.equal(await score(frame), '1 of 2 right: 50%');
      assert.equal(await frame.evaluate(() => document.activeElement.id), 'result');
      assert.deepEqual(dialogs, []);
    });
  });

  test('turning the confirmation down changes nothing', async () => {
    await inFrame(async (page) => {
      const frame = await framed(page, 'quiz-eg.accessible');
      await frame.getByRole('radio', { name: 'C) One' }).check();
      await grade(frame, false);
      assert.deepEqual(await marks(frame), ['', '']);
      assert.equal(await score(frame), null);
      assert.ok(await frame.getByRole('radio', { name: 'C) One' }).isChecked());
    });
  });

  // What the accessible page is built against: the classic page's confirm() is answered false
  // there without a dialog, so its button does nothing at all.
  test('the classic page cannot grade there, and shows nothing', async () => {
    await inFrame(async (page, dialogs) => {
      const frame = await framed(page, 'quiz-eg');
      await frame.locator('input[name="ans1"]').nth(2).check();
      await frame.locator('input[type="button"][value="Grade my Quiz!"]').click();
      await frame.evaluate(() => undefined);
      assert.deepEqual(dialogs, []);
      assert.deepEqual(await frame.evaluate(() => [
        document.querySelector('input[name="inco1"]').value,
        document.querySelector('input[name="score"]').value,
      ]), ['', '']);
    });
  });
});
