// The web page's window: it draws the player window from its design and the state the player
// (the kit's core, compiled to WebAssembly: wasm/web_bindings.cpp) reports after each event,
// and hands the user's clicks, typing, keys, menu choices and the timers' ticks back to it.
// No rule of play lives here.
"use strict";

(function () {
  const TWIPS_PER_PIXEL = 15;
  const quiz = JSON.parse(document.getElementById("quiz-data").textContent);
  const assets = JSON.parse(document.getElementById("quiz-assets").textContent);
  const windowBox = document.getElementById("window");
  const stage = document.getElementById("stage");
  const menuBar = document.getElementById("menubar");
  const announcer = document.getElementById("announce");
  const dialog = document.getElementById("message");
  const resultBox = document.getElementById("result");

  let player = null;
  let design = null;
  let current = null;
  const elements = new Map(); // control name -> element
  const inputs = new Map(); // control name -> the element that takes focus and input
  const timers = new Map(); // timer name -> interval id
  const fileUrls = new Map(); // picture file of the quiz folder -> object URL
  const pendingMessages = [];
  let focusSerial = 0;
  let resultCount = 0;
  let audio = null;

  const px = (twips) => twips / TWIPS_PER_PIXEL + "px";

  function bytesOf(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  function pictureUrl(picture) {
    if (!picture || !picture.source) return "";
    if (picture.source.startsWith(":")) return assets[picture.source] || "";
    if (!fileUrls.has(picture.source)) {
      const bytes = player.fileBytes(picture.source);
      fileUrls.set(picture.source, bytes ? URL.createObjectURL(new Blob([bytes])) : "");
    }
    return fileUrls.get(picture.source);
  }

  function fontCss(element, font) {
    element.style.fontSize = font.points * 96 / 72 + "px";
    element.style.fontWeight = font.bold ? "bold" : "normal";
  }

  // After each event: the window's state onto the elements, then what came with it.
  function update() {
    current = player.state();
    render(current);
    for (const m of current.messages) pendingMessages.push(m);
    for (let i = 0; i < current.beeps; ++i) beep(i);
    showNextMessage();
    syncTimers();
    showResult();
  }

  function act(fn) {
    return function (...args) {
      if (dialog.open) return undefined;
      const r = fn(...args);
      update();
      return r;
    };
  }

  // --- building from the design ---------------------------------------------------------

  function build() {
    design = player.design();
    windowBox.style.width = px(design.width);
    windowBox.style.height = px(design.height);
    fontCss(windowBox, design.font);
    for (const c of design.controls) {
      if (c.kind === "timer") continue;
      const e = buildControl(c);
      e.classList.add("control", c.kind);
      e.style.left = px(c.left);
      e.style.top = px(c.top);
      if (c.kind !== "image") {
        e.style.width = px(c.width);
        e.style.height = px(c.height);
      }
      e.style.textAlign = c.align;
      fontCss(e, c.font);
      if (c.announced) e.setAttribute("aria-live", "polite");
      elements.set(c.name, e);
      windowBox.appendChild(e);
    }
    for (const c of design.controls)
      if (c.labelledBy && elements.has(c.labelledBy) && inputs.has(c.name)) {
        const label = elements.get(c.labelledBy);
        label.id = label.id || "label-" + c.labelledBy;
        inputs.get(c.name).setAttribute("aria-labelledby", label.id);
      }
    buildMenu();
    fit();
  }

  function buildControl(c) {
    switch (c.kind) {
      case "button": {
        const b = document.createElement("button");
        b.type = "button";
        b.addEventListener("click", act(() => player.click(c.name)));
        b.addEventListener("keydown", (ev) => keyIn(c.name, ev));
        inputs.set(c.name, b);
        return b;
      }
      case "text": {
        const t = document.createElement(c.multiLine ? "textarea" : "input");
        if (!c.multiLine) t.type = "text";
        if (c.digits) t.inputMode = "numeric";
        t.autocomplete = "off";
        t.spellcheck = false;
        t.addEventListener("input", () => player.typed(c.name, t.value));
        t.addEventListener("keydown", (ev) => {
          if (ev.isComposing || ev.keyCode === 229) return; // the input method's own keys
          player.typed(c.name, t.value);
          keyIn(c.name, ev);
        });
        inputs.set(c.name, t);
        return t;
      }
      case "option": {
        const wrap = document.createElement("label");
        const r = document.createElement("input");
        r.type = "radio";
        r.name = "options";
        const caption = document.createElement("span");
        wrap.append(r, caption);
        r.addEventListener("change", act(() => player.optionClicked(c.name)));
        r.addEventListener("keydown", (ev) => keyIn(c.name, ev));
        inputs.set(c.name, r);
        return wrap;
      }
      case "list": {
        const l = document.createElement("div");
        l.setAttribute("role", "listbox");
        l.tabIndex = 0;
        l.addEventListener("keydown", (ev) => keyIn(c.name, ev));
        inputs.set(c.name, l);
        return l;
      }
      case "image": {
        const img = document.createElement("img");
        img.alt = c.spoken || "";
        img.addEventListener("click", act(() => player.click(c.name)));
        return img;
      }
      case "shape": {
        const s = document.createElement("div");
        s.style.borderColor = c.borderColour;
        if (c.shapeGround) s.style.background = c.shapeGround;
        if (c.hatch)
          s.style.backgroundImage = "repeating-linear-gradient(45deg, " + c.hatchColour +
            " 0 1px, transparent 1px 8px)";
        s.setAttribute("aria-hidden", "true");
        return s;
      }
      default: {
        const d = document.createElement("div");
        if (c.border) d.classList.add("bordered");
        d.addEventListener("click", act(() => player.labelClicked(c.name)));
        return d;
      }
    }
  }

  // A key typed in a control goes to the player, which runs the window's key rules.
  function keyIn(name, ev) {
    let code = 0;
    if (ev.key === "Enter") code = 13;
    else if (ev.key.length === 1) code = ev.key.charCodeAt(0);
    if (!code || ev.ctrlKey || ev.altKey || ev.metaKey || dialog.open) return;
    const c = design.controls.find((x) => x.name === name);
    // Enter and Space on a button or option are their own clicks.
    if ((c.kind === "button" || c.kind === "option") && (code === 13 || code === 32)) return;
    const serial = current.focusSerial;
    const used = player.key(name, code);
    update();
    // A key that moved the focus is spent: it must not act again on the control it reached.
    if (used || current.focusSerial !== serial) ev.preventDefault();
  }

  // --- the menu ---------------------------------------------------------------------------

  function offered(item) {
    if (design.desktopOnlyItems.includes(item.name)) return false;
    if (quiz.options.lock && design.teacherItems.includes(item.name)) return false;
    return item.children.length === 0 || item.children.some(offered);
  }

  function buildMenu() {
    menuBar.textContent = "";
    for (const top of design.menu) {
      if (!offered(top)) continue;
      menuBar.appendChild(menuEntry(top, true));
    }
  }

  function menuEntry(item, topLevel) {
    const caption = item.caption.replace(/\(&(.)\)|&(.)/g, (m, a, b) => (a ? "(" + a + ")" : b));
    if (item.children.length === 0) {
      const b = document.createElement("button");
      b.type = "button";
      b.dataset.item = item.name;
      b.textContent = caption;
      b.addEventListener("click", act(() => {
        for (const d of menuBar.querySelectorAll("details[open]")) d.open = false;
        player.menu(item.name);
      }));
      return b;
    }
    const d = document.createElement("details");
    const s = document.createElement("summary");
    s.textContent = caption;
    d.appendChild(s);
    const list = document.createElement("div");
    list.className = topLevel ? "menu-list" : "menu-list sub";
    for (const child of item.children) if (offered(child)) list.appendChild(menuEntry(child, false));
    d.appendChild(list);
    if (topLevel)
      d.addEventListener("toggle", () => {
        if (d.open) for (const o of menuBar.querySelectorAll(":scope > details[open]")) if (o !== d) o.open = false;
      });
    return d;
  }

  function renderMenu(state) {
    for (const b of menuBar.querySelectorAll("button[data-item]")) {
      const on = state.menuChecked[b.dataset.item] === true;
      b.setAttribute("aria-pressed", on ? "true" : "false");
      b.disabled = state.menuDisabled.includes(b.dataset.item);
    }
  }

  // --- the state onto the elements --------------------------------------------------------

  function render(state) {
    document.title = state.caption || document.title;
    document.getElementById("caption").textContent = state.caption;
    windowBox.style.backgroundColor = state.back;
    const wp = pictureUrl(state.windowPicture);
    windowBox.style.backgroundImage = wp ? "url(" + wp + ")" : "none";
    renderTiles(state.tiles);
    // As on the desktop, boxes, buttons and lists stay above labels, pictures and shapes.
    state.zOrder.forEach((name, i) => {
      const e = elements.get(name);
      if (e) e.style.zIndex = String(i + 1 + (inputs.has(name) ? 1000 : 0));
    });
    for (const c of design.controls) {
      const e = elements.get(c.name);
      if (e) renderControl(c, e, state.controls[c.name]);
    }
    renderMenu(state);
    if (state.focusSerial !== focusSerial) {
      focusSerial = state.focusSerial;
      const target = inputs.get(state.focus);
      if (target) target.focus();
    }
    renderShownPicture(state.shownPicture);
  }

  function renderTiles(tiles) {
    const layer = document.getElementById("tiles");
    layer.textContent = "";
    for (const t of tiles) {
      const img = document.createElement("img");
      img.src = pictureUrl(t);
      img.alt = "";
      img.style.left = px(t.left);
      img.style.top = px(t.top);
      layer.appendChild(img);
    }
  }

  function renderControl(c, e, s) {
    const wasVisible = e.style.display !== "none";
    e.style.display = s.visible ? "" : "none";
    const input = inputs.get(c.name);
    if (input) input.disabled = !s.enabled;
    if (c.kind !== "image" && c.kind !== "shape") {
      e.style.color = s.fore;
      e.style.backgroundColor = c.transparent ? "transparent" : s.back;
    }
    switch (c.kind) {
      case "button":
        e.textContent = s.text;
        break;
      case "text":
        if (e.value !== s.text) e.value = s.text;
        break;
      case "option":
        e.lastChild.textContent = s.text;
        e.firstChild.checked = s.checked;
        break;
      case "list":
        renderList(c, e, s);
        break;
      case "image": {
        const url = pictureUrl(s.picture);
        if (e.getAttribute("src") !== url) e.src = url;
        if (s.picture.width) e.style.width = s.picture.width + "px";
        if (s.picture.height) e.style.height = s.picture.height + "px";
        e.alt = s.picture.spoken || "";
        if (s.visible && !wasVisible && s.picture.spoken) announce(s.picture.spoken);
        break;
      }
      case "shape":
        break;
      default:
        if (e.textContent !== s.text) e.textContent = s.text;
    }
  }

  function renderList(c, e, s) {
    // The rows are made again only when the items change, so that a row keeps its place
    // under the pointer while the countdown runs.
    const items = JSON.stringify(s.items);
    if (e.dataset.items === items) {
      e.childNodes.forEach((r, row) => r.setAttribute("aria-selected", row === s.row ? "true" : "false"));
      return;
    }
    e.dataset.items = items;
    e.textContent = "";
    s.items.forEach((text, row) => {
      const r = document.createElement("div");
      r.setAttribute("role", "option");
      r.setAttribute("aria-selected", row === s.row ? "true" : "false");
      r.textContent = text;
      r.addEventListener("click", act(() => player.listClicked(c.name, row)));
      e.appendChild(r);
    });
  }

  function renderShownPicture(picture) {
    const box = document.getElementById("picture-window");
    const url = picture ? pictureUrl(picture) : "";
    box.hidden = !url;
    const img = box.querySelector("img");
    if (url && img.getAttribute("src") !== url) img.src = url;
  }

  function announce(text) {
    announcer.textContent = "";
    window.setTimeout(() => (announcer.textContent = text), 50);
  }

  // --- timers, beeps and message boxes ----------------------------------------------------

  function syncTimers() {
    for (const c of design.controls) {
      if (c.kind !== "timer") continue;
      const on = current.controls[c.name].enabled && c.interval > 0;
      if (on && !timers.has(c.name)) {
        timers.set(c.name, window.setInterval(() => {
          if (dialog.open) return;
          player.timer(c.name);
          update();
        }, c.interval));
      } else if (!on && timers.has(c.name)) {
        window.clearInterval(timers.get(c.name));
        timers.delete(c.name);
      }
    }
  }

  function beep(index) {
    try {
      audio = audio || new (window.AudioContext || window.webkitAudioContext)();
      const start = audio.currentTime + index * 0.15;
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      tone.frequency.value = 880;
      gain.gain.value = 0.2;
      tone.connect(gain).connect(audio.destination);
      tone.start(start);
      tone.stop(start + 0.1);
    } catch (e) {
      // No sound where the browser gives none.
    }
  }

  function showNextMessage() {
    if (dialog.open || pendingMessages.length === 0) return;
    const m = pendingMessages.shift();
    dialog.querySelector("h2").textContent = m.caption;
    dialog.querySelector("p").textContent = m.text;
    dialog.showModal();
    dialog.querySelector("button").focus();
  }

  dialog.addEventListener("close", () => {
    showNextMessage();
  });

  // --- the result of a run ----------------------------------------------------------------

  function showResult() {
    const files = player.results();
    if (files.length === resultCount) return;
    resultCount = files.length;
    const latest = files[files.length - 1];
    const lines = latest.text.replace(/^\uFEFF/, "").trim().split(/\r?\n/);
    resultBox.hidden = false;
    resultBox.querySelector("textarea").value = lines[lines.length - 1];
    const link = resultBox.querySelector("a");
    if (link.href) URL.revokeObjectURL(link.href);
    link.href = URL.createObjectURL(new Blob([latest.text], { type: "text/csv" }));
    link.download = latest.name;
  }

  document.getElementById("copy-result").addEventListener("click", () => {
    const text = resultBox.querySelector("textarea");
    text.select();
    if (navigator.clipboard) navigator.clipboard.writeText(text.value).catch(() => {});
  });

  // --- fitting the window to the screen ---------------------------------------------------

  function fit() {
    const width = design.width / TWIPS_PER_PIXEL;
    const height = design.height / TWIPS_PER_PIXEL;
    const scale = Math.min(2, (document.documentElement.clientWidth - 16) / width);
    windowBox.style.transform = "scale(" + scale + ")";
    stage.style.width = width * scale + "px";
    stage.style.height = height * scale + "px";
  }
  window.addEventListener("resize", () => design && fit());

  // --- start ------------------------------------------------------------------------------

  QuizkitPlayer().then((module) => {
    player = module;
    // Each file's path (UTF-8) and bytes come in base64.
    const utf8 = new TextDecoder();
    const files = quiz.files.map(([path, data]) => [utf8.decode(bytesOf(path)), bytesOf(data)]);
    const options = {};
    if (quiz.options.answerSeconds !== undefined) options.answerSeconds = quiz.options.answerSeconds;
    if (quiz.options.gentle !== undefined) options.gentle = quiz.options.gentle;
    if (quiz.options.showAnswer !== undefined) options.showAnswer = quiz.options.showAnswer;
    if (!player.start(quiz.program, files, options)) return;
    build();
    update();
    document.body.classList.add("ready");
  });
})();
