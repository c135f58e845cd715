#!/usr/bin/env python3
"""Plays quiz pages made by `quiztool export --format html` in headless Chromium, as a learner
would: clicks 出題, reads the question on the page, answers it (types and confirms, presses ○ or
×, picks a choice), and checks what the page shows: no question twice, the verdict picture, the
end rating and the result line; and that the page asked for nothing over the network.
Run by scripts/web-check.sh.
Usage: web-check.py PAGE.html CASES.json
CASES.json: {"program": ..., "questions": [{"question", "answer", "typed", "right"}, ...]}
"""
import json
import os
import pathlib
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

VERDICT = {True: "正解！！", False: "不正解･･･"}
ENDINGS = ("PERFECT！！！", "大変良くできました！！", "全問終了しました")

failures = 0


def check(ok, what):
    global failures
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures += 1


def wait_for(condition, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    return condition()


def shown_controls(driver):
    # One call for the lot: the controls the page shows, as a learner sees them.
    return driver.execute_script(
        "return [...document.querySelectorAll('#window .control')]"
        ".filter(e => e.offsetParent !== null || e.getClientRects().length > 0)")


def button(driver, caption):
    for e in shown_controls(driver):
        if e.tag_name == "button" and e.text.strip() == caption and e.is_enabled():
            return e
    return None


def picture_shown(driver, spoken):
    return any(e.tag_name == "img" and e.get_attribute("alt") == spoken for e in shown_controls(driver))


def answer(driver, program, q):
    if program == "torema":
        box = next(e for e in shown_controls(driver) if e.tag_name == "input" and e.is_enabled())
        box.clear()
        box.send_keys(q["typed"])
        box.send_keys(Keys.ENTER)
        confirm = wait_for(lambda: button(driver, "確定"))
        check(confirm is not None and driver.switch_to.active_element == confirm,
              "Enter takes the focus to 確定")
        confirm.send_keys(Keys.ENTER)
    elif program == "sorena":
        button(driver, q["typed"]).click()
    else:
        rows = driver.find_elements(By.CSS_SELECTOR, "#window [role=option]")
        next(r for r in rows if r.text.strip() == q["typed"]).click()


def play(page, cases, saved_into=None):
    options = Options()
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--proxy-server=127.0.0.1:9", "--allow-file-access-from-files"):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.get(pathlib.Path(page).resolve().as_uri())
        program = cases["program"]
        check(wait_for(lambda: "ready" in driver.find_element(By.TAG_NAME, "body").get_attribute("class")),
              program + ": the page starts")
        asked = []
        for _ in cases["questions"]:
            ask = wait_for(lambda: button(driver, "出題"))
            check(ask is not None, "the 出題 button is there")
            if ask is None:
                break
            ask.click()
            texts = lambda: driver.execute_script(
                "return [...document.querySelectorAll('#window .control')]"
                ".filter(e => e.getClientRects().length > 0).map(e => e.textContent).join(' ')")
            q = wait_for(lambda: next((c for c in cases["questions"] if c["question"] in texts()), None))
            check(q is not None, "a question of the quiz is shown")
            if q is None:
                break
            check(q not in asked, "question " + q["question"] + " is asked once")
            asked.append(q)
            answer(driver, program, q)
            check(wait_for(lambda: picture_shown(driver, VERDICT[q["right"]])),
                  q["typed"] + " for " + q["answer"] + " shows " + VERDICT[q["right"]])
        check(wait_for(lambda: any(picture_shown(driver, e) for e in ENDINGS)), "the end rating shows")
        result = driver.find_element(By.CSS_SELECTOR, "#result textarea")
        check(wait_for(lambda: result.is_displayed() and ("," + program + ",") in result.get_attribute("value")),
              "the result line: " + result.get_attribute("value"))
        if saved_into:
            # "ファイルに保存", as a pupil hands the result in: the file the desktop writes into
            # the results record.
            driver.execute_cdp_cmd("Page.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": saved_into})
            driver.find_element(By.CSS_SELECTOR, "#result a[download]").click()
            saved = wait_for(lambda: [n for n in os.listdir(saved_into)
                                      if not n.endswith(".crdownload")])
            check(bool(saved), "the result is saved as a file: " + ", ".join(saved or []))
        fetched = driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)"
            ".filter(n => !n.startsWith('data:') && !n.startsWith('blob:'))")
        check(fetched == [], "nothing fetched: " + ", ".join(fetched))
        errors = [entry for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
        check(errors == [], "no script error: " + "; ".join(e["message"] for e in errors))
    finally:
        driver.quit()


if __name__ == "__main__":
    with open(sys.argv[2], encoding="utf-8") as f:
        play(sys.argv[1], json.load(f), sys.argv[3] if len(sys.argv) > 3 else None)
    print("all as on the desktop" if failures == 0 else "%d differ from the desktop" % failures)
    sys.exit(1 if failures else 0)
