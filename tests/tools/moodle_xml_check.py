#!/usr/bin/env python3
"""Reads quiztool's Moodle XML export back with Python's XML parser, as Moodle's import reads
it, and checks it against the CSV each quiz was imported from: the category, each question's
type and the elements Moodle needs for it, the fractions, the accepted answers, the texts
(escaped and read back to the same characters), the pictures decoded from base64 to the same
bytes as their files and the <img> that shows them, a picture that is missing, and an empty
quiz. It does so for each kind's sample quiz (assets/samples/) and for a quiz of each kind full
of characters XML and HTML treat specially, with pictures.

Usage: moodle_xml_check.py QUIZTOOL SAMPLES_DIR
Prints one line, "moodle-xml-check: N passed, M failed", and each failure; exits non-zero on
any."""

import base64
import csv
import html
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from urllib.parse import unquote

QUIZTOOL, SAMPLES = sys.argv[1], sys.argv[2]
# quiztool's warnings in English, whatever the caller's language.
ENV = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="")
KINDS = ("torema", "sorena", "nobuta")
TYPES = {"torema": "shortanswer", "sorena": "truefalse", "nobuta": "multichoice"}
IMG = re.compile(r'(.*)<br><img src="@@PLUGINFILE@@/([^"]*)" alt="([^"]*)">', re.S)

passed = 0
failures = []


def check(condition, what):
    global passed
    if condition:
        passed += 1
    else:
        failures.append(what)
    return condition


def quiztool(folder, *args):
    return subprocess.run([QUIZTOOL, "--dir", folder, *args], env=ENV, capture_output=True)


def html_text(markup, where):
    """The text an HTML fragment of quiztool shows: <br> its only tag, everything else
    escaped."""
    parts = markup.split("<br>")
    check(all(not set(p) & set('<>"') for p in parts), f"{where}: unescaped markup in {markup!r}")
    return "\n".join(html.unescape(p) for p in parts)


# The characters an input method types that code page 932 reads back as others: a quiz file
# keeps them as the latter.
STORED_FORM = str.maketrans("〜−‖¢£¬—", "～－∥￠￡￢―")


def as_stored(text):
    """A CSV cell as the quiz files keep it and give it back: one kind of line break, no
    trailing blanks, the code page 932 forms."""
    return text.replace("\r\n", "\n").rstrip(" ").translate(STORED_FORM)


def element_text(question, path, where):
    node = question.find(path)
    if not check(node is not None, f"{where}: no {path}"):
        return None
    return node.text or ""


def check_answers(kind, row, question, where):
    answers = question.findall("answer")
    got = [(a.get("fraction"), a.findtext("text") or "") for a in answers]
    if kind == "torema":
        check(question.findtext("usecase") == "0", f"{where}: usecase")
        wanted = [("100", as_stored(row[k]).replace("*", "\\*"))
                  for k in ("answer1", "answer2", "answer3") if row[k].strip(" ")]
        check(got == wanted, f"{where}: answers {got} instead of {wanted}")
    elif kind == "sorena":
        right = row["answer"] == "○"
        wanted = [("100" if right else "0", "true"), ("0" if right else "100", "false")]
        check(got == wanted, f"{where}: answers {got} instead of {wanted}")
    else:
        check(question.findtext("single") == "true", f"{where}: single")
        check(question.findtext("shuffleanswers") == "1", f"{where}: shuffleanswers")
        check(question.findtext("answernumbering") in ("abc", "ABCD", "123", "none"),
              f"{where}: answernumbering")
        wanted = [("100" if str(k) == row["correct"] else "0", as_stored(row[f"choice{k}"]))
                  for k in (1, 2, 3) if row[f"choice{k}"].strip(" ")]
        got = [(f, html_text(t, where)) for f, t in got]
        check(got == wanted, f"{where}: choices {got} instead of {wanted}")
        check(all(a.get("format") == "html" for a in answers), f"{where}: choice format")


def check_export(kind, folder, rows, category, pictures, label):
    """Exports the quiz of `folder` and checks it against the CSV rows it was imported from;
    `pictures` maps a picture field to the bytes of its file (None: missing)."""
    result = quiztool(folder, "export", kind, "--format", "moodle-xml")
    check(result.returncode == 0, f"{label}: exit status {result.returncode}")
    warnings = result.stderr.decode()
    named = {row["picture"].strip(" ") for row in rows}
    for name, data in pictures.items():
        if name not in named:
            continue
        said = f"the picture {name} is left out: it is not there" in warnings
        check(said == (data is None), f"{label}: warning about {name}: {warnings!r}")
    if not any(pictures.get(name, b"") is None for name in named):
        check(warnings == "", f"{label}: unexpected warnings {warnings!r}")
    try:
        root = ET.fromstring(result.stdout)
    except ET.ParseError as error:
        check(False, f"{label}: not well-formed XML: {error}")
        return
    check(result.stdout.startswith(b'<?xml version="1.0" encoding="UTF-8"?>'),
          f"{label}: XML declaration")
    check(root.tag == "quiz", f"{label}: root {root.tag}")
    questions = root.findall("question")
    if not check(len(questions) == len(rows) + 1, f"{label}: {len(questions)} questions"):
        return
    check(questions[0].get("type") == "category", f"{label}: first is not the category")
    check(questions[0].findtext("category/text") == category,
          f"{label}: category {questions[0].findtext('category/text')!r}")
    for row, question in zip(rows, questions[1:]):
        where = f"{label} question {row['number']}"
        check(question.get("type") == TYPES[kind], f"{where}: type {question.get('type')}")
        name = element_text(question, "name/text", where)
        check(name is not None and name.startswith(row["number"] + " "), f"{where}: name {name!r}")
        check(question.find("questiontext").get("format") == "html", f"{where}: text format")
        text = element_text(question, "questiontext/text", where) or ""
        picture = row["picture"].strip(" ")
        data = pictures.get(picture)
        files = question.findall("questiontext/file")
        if data is not None:
            match = IMG.fullmatch(text)
            if check(match is not None, f"{where}: no <img> in {text!r}") and check(
                    len(files) == 1, f"{where}: {len(files)} files"):
                text, src, alt = match.groups()
                file = files[0]
                base = re.split(r"[/\\]", picture)[-1]
                check(file.get("name") == base, f"{where}: file name {file.get('name')!r}")
                check(file.get("path") == "/" and file.get("encoding") == "base64",
                      f"{where}: file attributes")
                check(re.fullmatch(r"(?:[A-Za-z0-9._~-]|%[0-9A-F]{2})*", src) is not None and
                      unquote(src, errors="strict") == base, f"{where}: img src {src!r}")
                check(html.unescape(alt) == base, f"{where}: img alt {alt!r}")
                check(base64.b64decode(file.text or "", validate=True) == data,
                      f"{where}: picture bytes differ")
        else:
            check(files == [] and "<img" not in text, f"{where}: a picture that is not there")
        check(html_text(text, where) == as_stored(row["question"]), f"{where}: text {text!r}")
        feedback = question.findtext("generalfeedback/text")
        if row["explanation"].strip(" "):
            check(feedback is not None and html_text(feedback, where) ==
                  as_stored(row["explanation"]), f"{where}: feedback {feedback!r}")
        else:
            check(feedback is None, f"{where}: feedback without an explanation")
        check(question.findtext("defaultgrade") == "1", f"{where}: defaultgrade")
        check(re.fullmatch(r"[01](\.\d+)?", question.findtext("penalty") or ""),
              f"{where}: penalty")
        check(question.findtext("hidden") == "0", f"{where}: hidden")
        check_answers(kind, row, question, where)


def quiz_from_csv(work, label, kind, csv_path, name):
    folder = os.path.join(work, label)
    os.makedirs(folder)
    for args in (("import", kind, csv_path), ("header", kind, "--name", name)):
        result = quiztool(folder, *args)
        if result.returncode != 0:
            sys.exit(f"moodle-xml-check: {' '.join(args)} failed: {result.stderr.decode()}")
    with open(csv_path, encoding="utf-8", newline="") as f:
        return folder, list(csv.DictReader(f))


HAZARDS = {
    "torema": (
        "number,question,answer1,answer2,answer3,explanation,picture\r\n"
        '1,"<b>太字</b> & ""引用"" > 1",a<b,"R&D",x*y,"解説 <i>&amp;</i>\r\n二行目",画像 1.png\r\n'
        '2,"二行の\r\n問題 ]]> <!-- -->",*,,\'\',,sub/a&b%.jpg\r\n'
        "3,絵がない,答え,,,,ない.png\r\n"
        "4,〜－‖,～,〜,,,\r\n",
        "国語/算数 <&\">"),
    "sorena": (
        "number,question,answer,explanation,picture\r\n"
        '1,"a < b & c > ""d""",○,"<script>alert(1)</script>",画像 1.png\r\n'
        "2,&amp; は文字のまま,×,,\r\n",
        "/先頭と末尾/"),
    "nobuta": (
        "number,question,choice1,choice2,choice3,correct,explanation,picture\r\n"
        '1,"<選択>",<a>,"""b""",&c;,2,,画像 1.png\r\n'
        "2,空の選択肢,,いち,に,3,&,sub/a&b%.jpg\r\n"
        "3,絵がない,一,二,三,1,,ない.png\r\n",
        "記号&<>"),
}
PICTURES = {
    "画像 1.png": bytes(range(256)) * 4,  # 1024 bytes: base64 ends in "=="
    "sub/a&b%.jpg": b"\xff\xd8",          # ends in "="
    "ない.png": None,
}


def category_of(name):
    name = name.replace("/", "//")
    return "$course$/top/" + (" " if name.startswith("/") else "") + name + (
        " " if name.endswith("/") else "")


def main():
    with tempfile.TemporaryDirectory(prefix="moodle xml クイズ ") as work:
        # The samples, named as their README suggests.
        with open(os.path.join(SAMPLES, "README.md"), encoding="utf-8") as f:
            readme = f.read()
        for kind in KINDS:
            name = re.search(rf"「([^」]*)」 for {kind}", readme).group(1)
            folder, rows = quiz_from_csv(work, f"sample-{kind}", kind,
                                         os.path.join(SAMPLES, f"{kind}.csv"), name)
            check_export(kind, folder, rows, category_of(name), {}, f"sample {kind}")
        # Texts XML and HTML take for markup, pictures present and missing.
        for kind, (text, name) in HAZARDS.items():
            csv_path = os.path.join(work, f"{kind}.csv")
            with open(csv_path, "w", encoding="utf-8", newline="") as f:
                f.write(text)
            folder, rows = quiz_from_csv(work, f"hazards-{kind}", kind, csv_path, name)
            os.makedirs(os.path.join(folder, "sub"))
            for picture, data in PICTURES.items():
                if data is not None:
                    with open(os.path.join(folder, picture), "wb") as f:
                        f.write(data)
            check_export(kind, folder, rows, category_of(name), PICTURES, f"hazards {kind}")
        # An empty folder: the category alone, named after the program, and no file created.
        empty = os.path.join(work, "empty")
        os.makedirs(empty)
        for kind in KINDS:
            check_export(kind, empty, [], f"$course$/top/{kind}", {}, f"empty {kind}")
        check(os.listdir(empty) == [], "the empty folder gained files")
    print(f"moodle-xml-check: {passed} passed, {len(failures)} failed")
    for failure in failures:
        print(f"  {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
