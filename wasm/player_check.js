// Plays torema's player through the web page's way in (wasm/web_bindings.cpp) under Node.js,
// as the page would: the quiz folder given as files, clicks, typing and Enter, and the state
// read back after each. Finds the controls as a user does, by what they show.
// Usage: node player_check.js PLAYER_JS QUIZ_FOLDER QUESTION=ANSWER=TYPED=RIGHT...
"use strict";
const fs = require("fs");
const path = require("path");

const [playerJs, folder, ...cases] = process.argv.slice(2);
const expected = cases.map((c) => {
  const [question, answer, typed, right] = c.split("=");
  return { question, answer, typed, right: right === "1" };
});
let failures = 0;
function check(ok, what) {
  console.log((ok ? "ok   " : "FAIL ") + what);
  if (!ok) ++failures;
}

require(path.resolve(playerJs))().then((player) => {
  const files = fs.readdirSync(folder).map((name) => [name, fs.readFileSync(path.join(folder, name))]);
  check(!player.start("nosuch", files, {}), "an unknown program is refused");
  check(player.start("torema", files, { answerSeconds: 10, gentle: true, seed: 7 }), "torema starts");
  const design = player.design();
  const kindOf = new Map(design.controls.map((c) => [c.name, c.kind]));
  let state = player.state();
  const shown = (name) => state.controls[name].visible;
  const named = (kind, text) =>
    Object.keys(state.controls).find((n) => kindOf.get(n) === kind && shown(n) && state.controls[n].text === text);
  const answerBox = () =>
    Object.keys(state.controls).find((n) => kindOf.get(n) === "text" && shown(n) && state.controls[n].enabled);
  const pictureShown = (spoken) =>
    Object.keys(state.controls).some((n) => kindOf.get(n) === "image" && shown(n) && state.controls[n].picture.spoken === spoken);

  check(design.teacherItems.filter((item) => state.menuChecked[item]).length >= 2, "the teacher's answer time and judging are checked in the menu");
  check(design.teacherItems.length > 0 && design.desktopOnlyItems.length === 2, "the page knows the teacher's and the desktop's menu items");

  const asked = [];
  for (let i = 0; i < expected.length; ++i) {
    const ask = named("button", "出題");
    check(ask !== undefined, "the 出題 button is there before question " + (i + 1));
    if (ask === undefined) break;
    player.click(ask);
    state = player.state();
    const q = expected.find((e) => Object.keys(state.controls).some((n) => shown(n) && state.controls[n].text.includes(e.question)));
    check(q !== undefined, "a question of the quiz is shown");
    if (!q) break;
    check(!asked.includes(q), "question " + q.question + " is not asked twice");
    asked.push(q);
    for (let t = 0; t < 2; ++t) player.timer(design.controls.find((c) => c.kind === "timer" && c.interval === 1000).name);
    state = player.state();
    const box = answerBox();
    check(box !== undefined, "the answer box takes typing");
    player.typed(box, q.typed);
    player.key(box, 13);
    state = player.state();
    // Enter in the answer box takes the focus to 確定, where Enter or a click confirms.
    const confirm = named("button", "確定");
    check(confirm !== undefined && state.focus === confirm, "Enter takes the focus to 確定");
    if (confirm === undefined) break;
    player.click(confirm);
    state = player.state();
    check(pictureShown(q.right ? "正解！！" : "不正解･･･"), q.typed + " for " + q.answer + " is judged " + (q.right ? "right" : "wrong"));
  }
  const right = expected.filter((e) => e.right).length;
  check(Object.values(state.controls).some((c) => c.visible && c.text.trim() === String(right)), "the count of right answers shows " + right);
  check(pictureShown("大変良くできました！！") || pictureShown("全問終了しました") || pictureShown("PERFECT！！！"), "the end rating's picture shows");
  const results = player.results();
  check(results.length === 1, "the finished run is noted in the results record");
  if (results.length === 1) {
    const lines = results[0].text.replace(/^\uFEFF/, "").trim().split(/\r\n/);
    check(lines.length === 2 && lines[1].includes(",torema,"), "the result line: " + lines[lines.length - 1]);
  }
  check(player.fileBytes("mondai2.txt") !== null && player.fileBytes("nosuch.png") === null, "the quiz folder's files are read back");
  console.log(failures === 0 ? "all as on the desktop" : failures + " differ from the desktop");
  process.exit(failures === 0 ? 0 : 1);
});
