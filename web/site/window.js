// SPDX-License-Identifier: MIT
// The window's behaviour: start-up, the mode switch, the field check on every
// change, the compute buttons and the modal message box.
"use strict";

const velmoraWindow = (() => {
  const form1Caption = "Velmora" + " ".repeat(74) + "Brenvik";
  const invalidEntryWarning = "您输入错了,OK?";
  const zeroText = "0";
  const byId = (id) => document.getElementById(id);
  const fields = windowTables.fieldIds.map(byId);
  const [findDiffPressureOption, findFlowOption] = ["Option1-0", "Option1-1"].map(
    (id) => byId(id).querySelector("input"));

  // ---- the message box: one at a time, modal, one OK button ----
  const box = byId("message-box");
  let shown = Promise.resolve();
  function showMessage(text) {
    shown = shown.then(() => new Promise((resolve) => {
      byId("message-text").textContent = text.replace(/\r\n/g, "\n");
      box.addEventListener("close", resolve, { once: true });
      box.showModal();
      byId("message-ok").focus();
    }));
    return shown;
  }
  byId("message-ok").addEventListener("click", () => box.close());

  // ---- fields ----
  // A focus the program gives back after a warning keeps the caret where it was.
  let keepSelection = null;

  function checkField(field) {
    if (velmoraCore.isNumeric(field.value)) return;
    const start = field.selectionStart, end = field.selectionEnd;
    showMessage(invalidEntryWarning).then(() => {
      keepSelection = field;
      field.focus();
      field.setSelectionRange(start, end);
      keepSelection = null;
    });
  }

  // A text the program writes, shown from its first character.
  function writeField(field, text) {
    field.value = text;
    field.scrollLeft = 0;
    checkField(field);
  }

  const lineBreak = /[\n\v\f\r\u0085\u2028\u2029]/;
  // A pasted cell loses the line breaks at its ends; one inside becomes a space.
  function pastedText(text) {
    const chars = Array.from(text);
    while (chars.length && lineBreak.test(chars[0])) chars.shift();
    while (chars.length && lineBreak.test(chars[chars.length - 1])) chars.pop();
    return chars.join("").replace(/\r\n|[\n\v\f\r\u0085\u2028\u2029]/g, " ");
  }

  for (const field of fields) {
    field.addEventListener("input", () => checkField(field));
    field.addEventListener("focus", () => {
      if (keepSelection !== field) field.select();
    });
    // A click into a field selects all of it, as Tab does.
    field.addEventListener("mousedown", () => {
      if (document.activeElement !== field) field.dataset.clicked = "1";
    });
    field.addEventListener("mouseup", (event) => {
      if (!field.dataset.clicked) return;
      delete field.dataset.clicked;
      event.preventDefault();
      field.select();
    });
    field.addEventListener("paste", (event) => {
      event.preventDefault();
      const text = pastedText(event.clipboardData.getData("text/plain"));
      field.setRangeText(text, field.selectionStart, field.selectionEnd, "end");
      field.dispatchEvent(new Event("input", { bubbles: true }));
    });
    // Text dropped on a field follows the paste rule, at the point of the drop.
    field.addEventListener("drop", (event) => {
      const text = event.dataTransfer.getData("text/plain");
      if (!text) return;
      event.preventDefault();
      const at = document.caretPositionFromPoint?.(event.clientX, event.clientY);
      const offset = at && at.offsetNode === field ? at.offset : field.value.length;
      field.focus();
      field.setRangeText(pastedText(text), offset, offset, "end");
      field.dispatchEvent(new Event("input", { bubbles: true }));
    });
  }

  // ---- modes ----
  function applyMode(steps) {
    for (const [id, enabled] of steps) byId(id).disabled = !enabled;
  }
  function selectMode(option) {
    findDiffPressureOption.checked = option === findDiffPressureOption;
    findFlowOption.checked = option === findFlowOption;
    applyMode(option === findFlowOption ? windowTables.findFlowMode
                                        : windowTables.findDiffPressureMode);
  }
  // Each option button has a group of its own, so that Tab visits both as
  // on the desktop; the page keeps one of them selected.
  for (const option of [findDiffPressureOption, findFlowOption]) {
    option.addEventListener("change", () => { if (option.checked) selectMode(option); });
  }

  // ---- the compute and exit buttons ----
  const text = (index) => fields[index].value;
  function compute(findFlow) {
    const measured = findFlow ? 9 : 7;
    const outcome = velmoraCore.calculate(findFlow, [text(0), text(1), text(2), text(3), text(measured)]);
    if (outcome.message !== undefined) return showMessage(outcome.message);
    const [density, velocity, heatRate, answer] = outcome.results;
    const writes = findFlow ? [[4, density], [5, velocity], [10, answer], [6, heatRate]]
                            : [[4, density], [5, velocity], [6, heatRate], [8, answer]];
    for (const [index, result] of writes) writeField(fields[index], result);
    return shown;
  }
  byId("Command1").addEventListener("click", () => compute(true));
  byId("Command2").addEventListener("click", () => compute(false));
  byId("Command3").addEventListener("click", () => window.close());

  // ---- start-up ----
  document.title = form1Caption;
  velmoraCore.ready.then(() => {
    for (const field of fields) writeField(field, zeroText);
    selectMode(findFlowOption);
    fields[0].focus();
    document.documentElement.dataset.ready = "1";
  });

  return { showMessage };
})();
