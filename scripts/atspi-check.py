#!/usr/bin/python3
"""Drives sorena through the accessibility tree as a screen reader sees it (AT-SPI), dumps the
tree, and checks the names of the boxes and buttons and that a verdict is announced.

    atspi-check.py PROGRAM QUIZ-FOLDER

Run by scripts/atspi-check.sh inside a session bus with the accessibility bus running."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, folder = sys.argv[1], sys.argv[2]
failures = []
events = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def find_app(name, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0, out=None):
    if out is None:
        out = []
    try:
        out.append((depth, node))
        for child in node:
            if child is not None:
                walk(child, depth + 1, out)
    except Exception:
        pass
    return out


def dump(app, title):
    print("--- " + title)
    for depth, node in walk(app):
        try:
            states = node.getState()
            if not states.contains(pyatspi.STATE_SHOWING) and depth > 1:
                continue
            labels = [t.name for r in node.getRelationSet()
                      if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                      for t in (r.getTarget(i) for i in range(r.getNTargets()))]
            print("  " * depth + "%s %r%s" % (node.getRoleName(), node.name,
                                              (" labelled by %r" % labels) if labels else ""))
        except Exception:
            pass


def showing(app, role=None, name=None):
    found = []
    for _, node in walk(app):
        try:
            if not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if role is not None and node.getRole() != role:
                continue
            if name is not None and node.name != name:
                continue
            found.append(node)
        except Exception:
            pass
    return found


def press(app, name):
    buttons = showing(app, pyatspi.ROLE_PUSH_BUTTON, name)
    check(bool(buttons), "a button named %r is shown" % name)
    if buttons:
        action = buttons[0].queryAction()
        action.doAction(0)
    time.sleep(1.0)


def pump(seconds):
    ctx = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        ctx.iteration(False)
        time.sleep(0.02)


def on_event(event):
    try:
        events.append((event.type, event.source.name if event.source else "", event.detail1))
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing",
                                       "object:property-change:accessible-name")

proc = subprocess.Popen([sys.argv[3]], cwd=folder)
try:
    app = find_app(program)
    check(app is not None, "%s appears in the accessibility tree" % program)
    if app is None:
        sys.exit(1)
    time.sleep(1.0)
    dump(app, "title window")
    press(app, "問題作成")
    pump(1.0)
    dump(app, "question editor")
    editor_names = ["クイズ名", "問題番号", "問題", "解説", "画像", "総問題数"]
    texts = {n.name for n in showing(app, pyatspi.ROLE_TEXT)}
    for name in editor_names:
        check(name in texts, "the editor has a text box named %r" % name)
    # Qt reports an option button that the program may leave unmarked as a check box.
    options = {n.name for n in showing(app, pyatspi.ROLE_RADIO_BUTTON)}
    options |= {n.name for n in showing(app, pyatspi.ROLE_CHECK_BOX)}
    check(options == {"○", "×"}, "the option buttons are named ○ and × (%r)" % sorted(options))

    press(app, "作成終了")
    pump(1.0)
    dump(app, "player window")
    press(app, "出題")
    pump(1.0)
    events.clear()
    press(app, "○")
    pump(2.0)
    dump(app, "player window after an answer")
    verdicts = {"正解！！", "不正解･･･"}
    shown = {n.name for n in showing(app, pyatspi.ROLE_IMAGE)} & verdicts
    if not shown:
        shown = {n.name for n in showing(app) if n.name in verdicts}
    check(len(shown) == 1, "one verdict picture is shown with its text as name (%r)" % shown)
    heard = [e for e in events if e[1] in verdicts]
    print("events: %r" % events)
    check(bool(heard), "the verdict is announced to screen readers (%r)" % heard)
    counters = [n.name for n in showing(app, pyatspi.ROLE_LABEL) if n.name == "1"]
    check(bool(counters), "the counters read as text")
finally:
    proc.terminate()
    try:
        proc.wait(5)
    except subprocess.TimeoutExpired:
        proc.kill()

if failures:
    print("FAIL: %d checks failed" % len(failures))
    sys.exit(1)
print("PASS: names and announcements reach the accessibility tree")
