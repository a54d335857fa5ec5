// Quizzes the node tests share, as questions of { text, answers, correct } (correct counted
// from 0), and the quiz text they are written in.

// The sample quiz the program writes at start-up.
export const SAMPLE_QUESTIONS = [
  {
    text: 'How many psychologists does it take to decide where to go to lunch?',
    answers: [
      'Three or more (as if they could ever agree on anything).',
      'Two (one makes a suggestion, the other complains about it).',
      'One (they basically starve in groups of two or more).',
      "Zero (they don't eat lunches).",
    ],
    correct: 2,
  },
  {
    text: 'Bread lasts longer in the freezer than in the fridge.',
    answers: [
      'True (but it gets stale in there).',
      'False (it gets moldy the same rate no matter where it is).',
    ],
    correct: 0,
  },
];

// The quiz in Corvella's text format: question, "N C", answers, every line ended by CR LF.
export function quizText(questions) {
  return questions
    .map((q) => [q.text, `${q.answers.length} ${q.correct + 1}`, ...q.answers].join('\r\n') + '\r\n')
    .join('');
}
