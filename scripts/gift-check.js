// Reads GIFT files that `quiztool export KIND --format gift` wrote with gift-pegjs, a published
// GIFT parser, and compares what it reads with the quiz's CSV: question types, titles, texts,
// answers, choices, general feedback and the category, and the warnings quiztool gave for what
// GIFT cannot write as it is. Run by scripts/gift-check.sh, which finds gift-pegjs for it.
//
//   node gift-check.js KIND CSV NAME GIFT WARNINGS [KIND CSV NAME GIFT WARNINGS ...]
//
// KIND: torema, sorena or nobuta; CSV: the quiz as imported; NAME: the quiz name ("" for
// none); GIFT: the export; WARNINGS: what quiztool wrote on standard error, in English.
// Tells each difference on standard error, prints "gift-check: N passed, M failed" (one per
// question and category) and exits 1 when anything failed.
'use strict';
const fs = require('fs');
const gift = require('gift-pegjs');

// Column places as each kind's CSV has them, whichever language its header row is in.
const layouts = {
  torema: {answers: [2, 3, 4], explanation: 5},
  sorena: {answer: 2, explanation: 3},
  nobuta: {choices: [2, 3, 4], correct: 5, explanation: 6},
};
const lookAlikeArrow = '-＞';

// RFC 4180 rows; a cell that a spreadsheet would take for a formula was written with an
// apostrophe in front, which is taken off again.
function parseCsv(text) {
  text = text.replace(/^\uFEFF/, '');
  const rows = [];
  let row = [], cell = '', quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { cell += '"'; ++i; }
      else if (c === '"') quoted = false;
      else cell += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') { row.push(cell); cell = ''; }
    else if (c === '\r' || c === '\n') {
      if (c === '\r' && text[i + 1] === '\n') ++i;
      row.push(cell); rows.push(row); row = []; cell = '';
    } else cell += c;
  }
  if (cell !== '' || row.length) { row.push(cell); rows.push(row); }
  return rows.filter(r => r.some(c => c !== ''))
      .map(r => r.map(c => c.replace(/^('+)(?=[=+\-@\t\r])/, a => a.slice(1))));
}

const blank = text => text.replace(/^ +| +$/g, '') === '';
// A text as gift-pegjs gives back one in the moodle format: line breaks as LF, blanks at both
// ends taken off and each run of blanks within a line folded into one space (its
// removeNewLinesDuplicateSpaces).
function asRead(text) {
  return text.replace(/\r\n?/g, '\n')
      .split('\n').map(line => line.replace(/\s\s+/g, ' ')).join('\n')
      .replace(/^[^\S\n]+|[^\S\n]+$/g, '');
}
const moodleText = text => ({format: 'moodle', text: asRead(text)});
const hasArrow = text => text.includes('->');

// What the parser should read, and how many warnings quiztool should have given for each question.
function expectedQuestions(kind, rows) {
  const layout = layouts[kind];
  const questions = [];
  for (const cells of rows.slice(1)) {
    const explanation = cells[layout.explanation] || '';
    const q = {
      number: Number(cells[0]),
      warnings: 0,
      parsed: {
        title: String(Number(cells[0])),
        stem: moodleText(cells[1]),
        hasEmbeddedAnswers: false,
        globalFeedback: blank(explanation) ? null : moodleText(explanation),
        id: null,
        tags: null,
      },
    };
    if (kind === 'torema') {
      const answers = layout.answers.map(c => cells[c] || '').filter(a => !blank(a));
      q.warnings = answers.filter(hasArrow).length;
      Object.assign(q.parsed, {
        type: 'Short',
        choices: answers.map(a => ({
          isCorrect: true, weight: null,
          text: moodleText(a.split('->').join(lookAlikeArrow)), feedback: null,
        })),
      });
    } else if (kind === 'sorena') {
      Object.assign(q.parsed, {
        type: 'TF', isTrue: cells[layout.answer] === '○', trueFeedback: null, falseFeedback: null,
      });
    } else {
      const right = Number(cells[layout.correct]);
      const choices = layout.choices
          .map((c, i) => ({text: cells[c] || '', correct: i + 1 === right}))
          .filter(choice => !blank(choice.text));
      if (choices[0].correct && hasArrow(choices[0].text)) {
        [choices[0], choices[1]] = [choices[1], choices[0]];
        q.warnings = 1;
      }
      Object.assign(q.parsed, {
        type: 'MC',
        choices: choices.map(choice => ({
          isCorrect: choice.correct, weight: null, text: moodleText(choice.text), feedback: null,
        })),
      });
    }
    questions.push(q);
  }
  return questions.sort((a, b) => a.number - b.number);
}

// The category names of a category path as Moodle reads one: a "/" steps to a subcategory,
// "//" is a "/" of the name, blanks around each name are taken off.
const categoryPath = path =>
  path.split(/(?<!\/)\/(?!\/)/).map(name => name.split('//').join('/').trim());

// The quiz name as GIFT can file it, and the warnings quiztool gives for what it changed.
function expectedCategory(name) {
  let warnings = 0;
  let written = name.replace(/\r\n|\r|\n/g, () => ' ');
  if (written !== name) ++warnings;
  const unescaped = written.replace(/\\(?=[\\:#={}~n])/g, '＼');
  if (unescaped !== written) ++warnings;
  return {names: [unescaped], warnings};
}

const sortedKeys = value =>
  Array.isArray(value) ? value.map(sortedKeys)
  : value && typeof value === 'object'
    ? Object.fromEntries(Object.keys(value).sort().map(k => [k, sortedKeys(value[k])]))
    : value;
const same = (a, b) => JSON.stringify(sortedKeys(a)) === JSON.stringify(sortedKeys(b));

let passed = 0, failed = 0;
function fail(where, what, expected, got) {
  ++failed;
  console.error(`FAIL: ${where}: ${what}\n  expected ${JSON.stringify(expected)}\n` +
                `  read     ${JSON.stringify(got)}`);
}

function check(kind, csvPath, name, giftPath, warningsPath) {
  const expected = expectedQuestions(kind, parseCsv(fs.readFileSync(csvPath, 'utf8')));
  const warnings = fs.readFileSync(warningsPath, 'utf8').split('\n').filter(l => l !== '');
  let parsed;
  try {
    parsed = gift.parse(fs.readFileSync(giftPath, 'utf8'));
  } catch (e) {
    fail(giftPath, 'gift-pegjs cannot read it', 'questions', String(e.message));
    return;
  }
  let expectedWarnings = 0;
  if (name !== '') {
    const category = expectedCategory(name);
    expectedWarnings += category.warnings;
    const got = parsed[0] && parsed[0].type === 'Category' ? categoryPath(parsed[0].title) : null;
    if (same(got, category.names)) ++passed;
    else fail(giftPath, 'category', category.names, parsed[0]);
    if (got) parsed = parsed.slice(1);
  }
  if (parsed.length !== expected.length)
    fail(giftPath, 'number of questions', expected.length, parsed.length);
  for (let i = 0; i < Math.min(parsed.length, expected.length); ++i) {
    const q = expected[i];
    expectedWarnings += q.warnings;
    const told = warnings.filter(l => l.includes(`: question ${q.number}: `)).length;
    if (!same(parsed[i], q.parsed)) fail(giftPath, `question ${q.number}`, q.parsed, parsed[i]);
    else if (told !== q.warnings)
      fail(giftPath, `question ${q.number}: warnings`, q.warnings, told);
    else ++passed;
  }
  if (warnings.length !== expectedWarnings)
    fail(warningsPath, 'warnings of quiztool', expectedWarnings, warnings);
}

const args = process.argv.slice(2);
if (args.length === 0 || args.length % 5 !== 0) {
  console.error('usage: node gift-check.js KIND CSV NAME GIFT WARNINGS [...]');
  process.exit(2);
}
for (let i = 0; i < args.length; i += 5) check(...args.slice(i, i + 5));
console.log(`gift-check: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
