// The teacher's page over window.corvella.run: the quiz, the page's settings and the output
// chosen as in the desktop's main window, turned into corvella-convert's arguments; the check's
// findings and the conversion's warnings shown before anything is downloaded.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const form = $('convert-form');
  const fileInput = $('quiz-files');
  const dropZone = $('drop-zone');
  const chosenList = $('chosen-files');
  const sourceSelect = $('source-format');
  const quizText = $('quiz-text');
  const lfLines = $('lf-lines');
  const titleInput = $('title');
  const background = $('background');
  const textColour = $('text-colour');
  const swatch = $('colour-preview');
  const labels = $('labels');
  const outputSelect = $('output-format');
  const languageField = $('language-field');
  const language = $('language');
  const convertButton = $('convert');
  const report = $('report');
  const reportHeading = $('report-heading');
  const summary = $('report-summary');
  const findings = $('findings');
  const decision = $('decision');
  const decisionQuestion = $('decision-question');
  const goOnButton = $('go-on');
  const previewSection = $('preview-section');
  const preview = $('preview');

  // The command line's defaults, which the page leaves to it unless the teacher changes them.
  const DEFAULT_BACKGROUND = background.value;
  const DEFAULT_TEXT = textColour.value;
  const DEFAULT_LABELS = labels.value;

  let chosenFiles = [];  // [{name, bytes}]
  let outputRows = [];
  let pending = null;    // what the go-on button does, while the page asks

  function showChosenFiles() {
    chosenList.replaceChildren(...chosenFiles.map((file) => {
      const item = document.createElement('li');
      item.textContent = file.name;
      return item;
    }));
  }

  async function choose(fileList) {
    chosenFiles = await Promise.all(Array.from(fileList, async (file) => ({
      name: file.name,
      bytes: new Uint8Array(await file.arrayBuffer()),
    })));
    showChosenFiles();
  }

  fileInput.addEventListener('change', () => choose(fileInput.files));
  dropZone.addEventListener('dragover', (event) => {
    event.preventDefault();
    dropZone.classList.add('dragging');
  });
  dropZone.addEventListener('dragleave', () => dropZone.classList.remove('dragging'));
  dropZone.addEventListener('drop', (event) => {
    event.preventDefault();
    dropZone.classList.remove('dragging');
    choose(event.dataTransfer.files);
  });

  function showColours() {
    swatch.style.backgroundColor = background.value;
    swatch.style.color = textColour.value;
  }
  background.addEventListener('input', showColours);
  textColour.addEventListener('input', showColours);

  function outputRow() {
    return outputRows[Number(outputSelect.value)];
  }
  function showLanguageField() {
    languageField.hidden = !outputRow().uses.language;
  }
  outputSelect.addEventListener('change', showLanguageField);

  // The quiz as files: those chosen, or the typed text as quiz.txt with its lines ended by
  // CR LF, as the quiz text format reads them (a text area gives LF alone).
  function sources() {
    if (chosenFiles.length > 0) return chosenFiles;
    if (quizText.value.trim() === '') return [];
    const text = quizText.value.replace(/\r?\n/g, '\r\n');
    return [{ name: 'quiz.txt', bytes: new TextEncoder().encode(text.endsWith('\r\n') ? text : `${text}\r\n`) }];
  }

  const hex = (colour) => colour.slice(1).toUpperCase();

  // corvella-convert's arguments for the chosen output: only the settings the format uses,
  // as the command line refuses the others.
  function conversionArguments(names) {
    const row = outputRow();
    const args = row.style ? ['--style', row.style] : ['--to', row.name];
    if (sourceSelect.value !== 'quiz') args.push('--from', sourceSelect.value);
    if (lfLines.checked) args.push('--lf');
    if (row.uses.title && titleInput.value !== '') args.push('--title', titleInput.value);
    if (row.uses.colours && background.value !== DEFAULT_BACKGROUND) {
      args.push('--background', hex(background.value));
    }
    if (row.uses.colours && textColour.value !== DEFAULT_TEXT) {
      args.push('--text', hex(textColour.value));
    }
    if (row.uses.labels && labels.value !== DEFAULT_LABELS) args.push('--labels', labels.value);
    if (row.uses.language) args.push('--lang', language.value);
    return [...args, ...names];
  }

  const decoder = new TextDecoder();
  const linesOf = (bytes) => decoder.decode(bytes).split('\n').filter((line) => line !== '');
  const isFinding = (line) => /: (error|warning): /.test(line);

  function showReport(text, lines) {
    summary.textContent = text;
    findings.replaceChildren(...lines.map((line) => {
      const item = document.createElement('li');
      item.textContent = line;
      item.className = / error: /.test(line) ? 'error' : / warning: /.test(line) ? 'warning' : '';
      return item;
    }));
    report.hidden = false;
    reportHeading.focus();
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  function showPreview(outputs) {
    const page = outputs.find((file) => file.name.endsWith('.html'));
    previewSection.hidden = !page;
    if (!page) return;
    if (preview.src) URL.revokeObjectURL(preview.src);
    preview.src = URL.createObjectURL(new Blob([page.bytes], { type: 'text/html' }));
  }

  // Asks the teacher before anything more happens; `goOn` is what the first button does.
  function ask(question, goOnLabel, goOn) {
    decisionQuestion.textContent = question;
    goOnButton.textContent = goOnLabel;
    pending = goOn;
    decision.hidden = false;
  }

  function deliver(outputs) {
    if (outputs.length === 1) {
      download(new Blob([outputs[0].bytes]), outputs[0].name);
    } else {
      download(ZipStore.archive(outputs), 'corvella-outputs.zip');
    }
    showPreview(outputs);
  }

  async function convert() {
    const quiz = sources();
    if (quiz.length === 0) {
      showReport('Choose a quiz file, or type a quiz, first.', []);
      return;
    }
    const files = Object.fromEntries(quiz.map((file) => [file.name, file.bytes]));
    const names = quiz.map((file) => file.name);

    // The check reads the quiz text line by line; its findings are listed first.
    let found = [];
    if (sourceSelect.value === 'quiz') {
      const check = await corvella.run(['--check', ...(lfLines.checked ? ['--lf'] : []), ...names], files);
      found = [...linesOf(check.stdout), ...linesOf(check.stderr)].filter(isFinding);
    }

    const result = await corvella.run(conversionArguments(names), files);
    const messages = linesOf(result.stderr).filter((line) => !found.includes(line));
    const outputs = Object.entries(result.files)
      .map(([name, bytes]) => ({ name, bytes }))
      .sort((a, b) => (a.name < b.name ? -1 : 1));
    const listed = [...found, ...messages];

    if (outputs.length === 0) {
      showReport('Nothing was converted.', listed);
      // As the window asks: a quiz whose lines seem to end with LF alone may read with --lf,
      // which the command line's message then names.
      if (!lfLines.checked && messages.some((line) => line.includes('--lf'))) {
        ask('Files saved on Linux or macOS often end their lines that way. Read the files ' +
            'again with every LF ending a line?', 'Read lines at LF', () => {
          lfLines.checked = true;
          return convertNow();
        });
      }
      return;
    }
    const written = outputs.map((file) => file.name).join(', ');
    const done = () => {
      summary.textContent = `Downloaded: ${written}.`;
      deliver(outputs);
    };
    if (listed.some((line) => / (error|warning): /.test(line))) {
      showReport(`Converted: ${written}. Not everything went as typed:`, listed);
      ask('Download the output anyway, or stop and fix the quiz?', 'Download anyway', done);
      return;
    }
    showReport(`Downloaded: ${written}.`, listed);
    done();
  }

  async function convertNow() {
    convertButton.disabled = true;
    decision.hidden = true;
    pending = null;
    try {
      await convert();
    } catch (error) {
      showReport(`The conversion failed: ${error.message}`, []);
    } finally {
      convertButton.disabled = false;
    }
  }

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    convertNow();
  });
  goOnButton.addEventListener('click', () => {
    const goOn = pending;
    pending = null;
    decision.hidden = true;
    if (goOn) goOn();
    reportHeading.focus();
  });
  $('stop').addEventListener('click', () => {
    pending = null;
    decision.hidden = true;
    summary.textContent = 'Nothing was downloaded.';
    convertButton.focus();
  });

  // The menus come from the table of formats, as the window's menu of outputs does.
  async function fillMenus() {
    const table = await corvella.formats();
    for (const row of table.filter((r) => r.readable)) {
      sourceSelect.add(new Option(row.sentenceName, row.name));
    }
    // Corvella's quiz text first, as the command line reads it without --from.
    sourceSelect.value = 'quiz';
    outputRows = table.filter((r) => r.menuLabel !== '');
    outputRows.forEach((row, index) => outputSelect.add(new Option(row.menuLabel, String(index))));
    showLanguageField();
    showColours();
  }
  fillMenus();
})();
