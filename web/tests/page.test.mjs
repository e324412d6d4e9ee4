// SPDX-License-Identifier: MIT
// The page used as a person uses it, in Debian's Chromium: typed, clicked,
// tabbed through, a CSV dropped and downloaded; on a wide and a narrow
// screen; served and opened from a file.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { launch, open, serveSite, waitFor } from "./browser.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "../..");
const out = process.env.VELMORA_WEB_OUT || mkdtempSync(join(tmpdir(), "velmora-web-"));
mkdirSync(out, { recursive: true });
const batchData = join(root, "tests/batch/data");

const warning = "您输入错了,OK?";
let server;
before(async () => { server = await serveSite(); });
after(async () => { await server.close(); });

// ---- a person at the keyboard ----

// The message box's text, or null when none is shown.
const boxText = (page) => page.evaluate(() => {
  const box = document.getElementById("message-box");
  return box.open ? document.getElementById("message-text").textContent : null;
});

// Clicks the box's OK button (Return would do the same) and gives its text.
async function closeBox(page) {
  const text = await boxText(page);
  assert.notEqual(text, null, "a message box is shown");
  await page.keyboard.press("Enter");
  await waitFor(page, () => !document.getElementById("message-box").open);
  return text;
}

// Enters a field by a click (which selects its text; a click into the field
// that has the focus only moves the caret, so the focus leaves it first) and
// types `text` a key at a time, closing each warning as it comes; gives the
// warnings seen.
async function typeInto(page, id, text) {
  await page.$eval(`#${id}`, (field) => field.blur());
  await page.click(`#${id}`);
  const warnings = [];
  for (const key of text) {
    await page.keyboard.type(key);
    if (await boxText(page) !== null) warnings.push(await closeBox(page));
  }
  return warnings;
}

const value = (page, id) => page.$eval(`#${id}`, (field) => field.value);
const values = (page) => page.$$eval(".text-field", (fields) => fields.map((f) => f.value));

async function typeCase(page, [bore, t1, t2, state], measuredId, measured) {
  for (const [id, text] of [["Text1-0", bore], ["Text1-1", t1], ["Text1-2", t2], ["Text1-3", state],
                            [measuredId, measured]]) {
    await typeInto(page, id, text);
  }
}

// The examples the desktop's tests use, with the texts its window shows.
const findFlowExamples = [
  { state: "1", results: ["962.6609", "1.2125", "33.0829", "3.4713"] },
  { state: "2", results: ["962.6609", "1.1979", "32.6861", "3.4296"] },
  { state: "3", results: ["962.6609", "1.2268", "33.4749", "3.5124"] },
  { state: "2.5", results: ["962.6609", "1.1979", "32.6861", "3.4296"] },
];
const findDiffPressureExamples = [
  { state: "1", results: ["962.6609", "1.0995", "3.1478", "822.3110"] },
  { state: "2", results: ["962.6609", "1.0995", "3.1478", "846.1524"] },
  { state: "3", results: ["962.6609", "1.0995", "3.1478", "798.4697"] },
];

async function checkWorkedExamples(page) {
  for (const { state, results } of findFlowExamples) {
    await typeCase(page, ["100", "95", "70", state], "Text1-9", "1000");
    await page.click("#Command1");
    assert.equal(await boxText(page), null, `state ${state}: no message`);
    assert.deepEqual(await Promise.all(["Text1-4", "Text1-5", "Text1-10", "Text1-6"].map(
      (id) => value(page, id))), results, `find flow, state ${state}`);
  }
  await page.click("#Option1-0");
  for (const { state, results } of findDiffPressureExamples) {
    await typeCase(page, ["100", "95", "70", state], "Text1-7", "30");
    await page.click("#Command2");
    assert.deepEqual(await Promise.all(["Text1-4", "Text1-5", "Text1-6", "Text1-8"].map(
      (id) => value(page, id))), results, `find differential pressure, state ${state}`);
  }
}

// ---- the window ----

test("the worked examples, typed, on a wide screen", async () => {
  const browser = await launch();
  try {
    await open(browser.page, server.origin + "/");
    await checkWorkedExamples(browser.page);
    await browser.page.screenshot({ path: join(out, "wide-1024x768.png") });
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
});

test("start-up state and the mode switch", async () => {
  const browser = await launch();
  const { page } = browser;
  try {
    await open(page, server.origin + "/");
    assert.deepEqual(await values(page), Array(11).fill("0"));
    assert.equal(await page.evaluate(() => document.activeElement.id), "Text1-0");
    assert.deepEqual(await page.evaluate(() => [document.activeElement.selectionStart,
                                                document.activeElement.selectionEnd]), [0, 1]);
    // The window's caption; a browser shows a title's run of spaces as one.
    assert.equal(await page.title(), "Velmora Brenvik");
    const enabled = () => page.evaluate(() => ["Text1-7", "Text1-8", "Text1-9", "Text1-10",
      "Command1", "Command2"].map((id) => !document.getElementById(id).disabled));
    const checked = () => page.$$eval(".option-button input", (inputs) => inputs.map((i) => i.checked));
    assert.deepEqual(await enabled(), [false, false, true, true, true, false]);
    assert.deepEqual(await checked(), [false, true]);
    await page.click("#Option1-0");
    assert.deepEqual(await enabled(), [true, true, false, false, false, true]);
    assert.deepEqual(await checked(), [true, false]);
    await page.focus("#Option1-1 input");
    await page.keyboard.press("Space");
    assert.deepEqual(await enabled(), [false, false, true, true, true, false]);
    assert.deepEqual(await checked(), [false, true]);
  } finally {
    await browser.close();
  }
});

test("the field warning on every change keeps the text and the caret", async () => {
  const browser = await launch();
  const { page } = browser;
  try {
    await open(page, server.origin + "/");
    assert.deepEqual(await typeInto(page, "Text1-0", "1e"), [warning]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "Text1-0");
    assert.deepEqual(await page.evaluate(() => [document.activeElement.selectionStart,
                                                document.activeElement.selectionEnd]), [2, 2]);
    await page.keyboard.type("5");
    assert.equal(await boxText(page), null);
    assert.equal(await value(page, "Text1-0"), "1e5");
    // Emptying a field is a change to a text that is not a number.
    await page.keyboard.press("Control+A");
    await page.keyboard.press("Backspace");
    assert.equal(await closeBox(page), warning);
    assert.equal(await value(page, "Text1-0"), "");
    // A cell pasted from a spreadsheet loses its line break.
    await page.evaluate(() => {
      const field = document.getElementById("Text1-1");
      field.focus();
      field.select();
      const data = new DataTransfer();
      data.setData("text/plain", "1000\r\n");
      field.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
    });
    assert.equal(await boxText(page), null);
    assert.equal(await value(page, "Text1-1"), "1000");
  } finally {
    await browser.close();
  }
});

test("the messages: zero test and error reports in a modal box with one OK button", async () => {
  const browser = await launch();
  const { page } = browser;
  try {
    await open(page, server.origin + "/");
    await page.click("#Command1");
    assert.equal(await page.$eval("#message-caption", (c) => c.textContent), "Velmora");
    assert.deepEqual(await page.$$eval("#message-box button", (b) => b.map((x) => x.textContent)), ["确定"]);
    assert.equal(await page.evaluate(() => document.querySelector("#message-box:modal") !== null), true);
    assert.equal(await closeBox(page), "请输入差压值!");
    assert.deepEqual(await values(page), Array(11).fill("0"));

    await typeCase(page, ["100", "95", "70", "1"], "Text1-9", "1000");
    const cases = [
      ["Text1-1", "abc", "错误码13  原因:类型不匹配\n请输入正确数值!!"],
      ["Text1-1", "-5", "错误码5  原因:无效的参数\n请输入正确数值!!"],
      ["Text1-0", "0", "错误码11  原因:除数为零\n请输入正确数值!!"],
      ["Text1-3", "100000", "错误码6  原因:溢出\n请输入正确数值!!"],
    ];
    for (const [id, text, message] of cases) {
      const before = await values(page);
      const previous = await value(page, id);
      await typeInto(page, id, text);
      const typed = await values(page);
      await page.click("#Command1");
      assert.equal(await closeBox(page), message, `${id} = ${text}`);
      assert.deepEqual(await values(page), typed, "a failed run writes no field");
      await typeInto(page, id, previous);
      assert.deepEqual(await values(page), before);
    }
    await page.click("#Option1-0");
    await page.focus("#Command2");
    await page.keyboard.press("Space");
    assert.equal(await closeBox(page), "请输入流量值!");
  } finally {
    await browser.close();
  }
});

test("focus order and the names screen readers read", async () => {
  const browser = await launch();
  const { page } = browser;
  try {
    await open(page, server.origin + "/");
    await page.focus("#Option1-0 input");
    const visited = ["Option1-0"];
    for (let i = 0; i < 12; ++i) {
      await page.keyboard.press("Tab");
      visited.push(await page.evaluate(() => {
        const element = document.activeElement;
        return element.closest(".option-button")?.id || element.id;
      }));
    }
    // Find-flow mode: Command2, Text1(7) and Text1(8) are disabled and skipped.
    assert.deepEqual(visited, ["Option1-0", "Option1-1", "Command1", "Command3", "Text1-0", "Text1-1",
      "Text1-2", "Text1-4", "Picture1", "Text1-3", "Text1-5", "Text1-6", "Text1-9"]);
    const names = [
      ["textbox", "管径输入 (mm)"], ["textbox", "温度1输入 (℃)"], ["textbox", "温度2输入 (℃)"],
      ["textbox", "状态输入"], ["textbox", "密度结果 (kg/m3)"], ["textbox", "流速结果 (m/s)"],
      ["textbox", "热量结果 (GJ/h)"], ["textbox", "流量输入 (t/h)"], ["textbox", "差压结果 (Pa)"],
      ["textbox", "差压输入 (Pa)"], ["textbox", "流量结果 (t/h)"],
      ["button", "计算流量"], ["button", "计算差压"], ["button", "退出"], ["img", "Velmora 横幅"],
      ["radio", "求差压"], ["radio", "求流量"],
    ];
    for (const [role, name] of names) {
      assert.equal(await page.getByRole(role, { name, exact: true }).count(), 1, `${role} ${name}`);
    }
  } finally {
    await browser.close();
  }
});

// ---- many cases ----

// A sheet of `rows` rows with a date, a tag and a quoted note beside the
// inputs, failing and zero-test rows among them.
function makeSheet(rows) {
  const lines = ["日期,表号,管径(mm),温度1(℃),温度2(℃),状态,差压(Pa),流量(t/h),备注"];
  for (let i = 0; i < rows; ++i) {
    const dp = i % 97 === 0 ? "0" : i % 89 === 0 ? "12abc" : String(500 + (i % 1000));
    const flow = i % 3 === 0 ? String(10 + (i % 50) / 4) : "";
    lines.push(`2026-12-${String(1 + (i % 28)).padStart(2, "0")},FT-${i % 40},${80 + (i % 120)},` +
               `${60 + (i % 40)},${40 + (i % 20)},${i % 4},${flow ? "" : dp},${flow},"第 ${i} 行, ""备注"""`);
  }
  return lines.join("\r\n") + "\r\n";
}

// What velmora-batch writes for the file.
function batchOutput(file) {
  const expected = file.replace(/\.csv$/, ".expected.csv");
  if (!process.env.VELMORA_BATCH) return readFileSync(expected);
  const run = spawnSync(process.env.VELMORA_BATCH, [file], { maxBuffer: 1 << 30 });
  assert.ok(run.status === 0 || run.status === 1, `velmora-batch ${basename(file)}: ${run.stderr}`);
  return run.stdout;
}

async function dropFile(page, file) {
  await page.evaluate(([name, base64]) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const data = new DataTransfer();
    data.items.add(new File([bytes], name, { type: "text/csv" }));
    document.getElementById("sheet-drop").dispatchEvent(
      new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
  }, [basename(file), readFileSync(file).toString("base64")]);
}

async function downloaded(page) {
  await page.waitForSelector("#sheet-download:not([hidden])");
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#sheet-download")]);
  return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
}

async function checkSheets(page) {
  const many = join(out, "many-readings.csv");
  writeFileSync(many, makeSheet(30000));  // over two of the engine's 1 MiB blocks
  const sheets = [[join(batchData, "worked_examples.csv"), "drop"], [many, "choose"]];
  if (process.env.VELMORA_BATCH) {
    // As a spreadsheet on a Chinese Windows saves it: GB18030, found by itself.
    const gb18030 = join(out, "readings-gb18030.csv");
    execFileSync("/usr/bin/python3", ["-c",
      "import sys; open(sys.argv[2], 'wb').write(open(sys.argv[1], encoding='utf-8').read().encode('gb18030'))",
      join(batchData, "worked_examples.csv"), gb18030]);
    sheets.push([gb18030, "drop"]);
  }
  for (const [file, how] of sheets) {
    if (how === "drop") await dropFile(page, file);
    else await page.setInputFiles("#sheet-file", file);
    const { name, bytes } = await downloaded(page);
    assert.equal(name, basename(file).replace(/\.csv$/, "-results.csv"));
    assert.ok(bytes.equals(batchOutput(file)), `${basename(file)}: the bytes velmora-batch writes`);
  }
}

test("a CSV dropped or chosen gives the bytes velmora-batch writes", async () => {
  const browser = await launch();
  const { page } = browser;
  try {
    await open(page, server.origin + "/");
    await checkSheets(page);
    // A sheet the engine cannot read: its own words and line.
    const bad = join(batchData, "unclosed_quote.csv");
    await dropFile(page, bad);
    await waitFor(page, () => document.getElementById("sheet-status").textContent.startsWith("无法计算"));
    const status = await page.$eval("#sheet-status", (s) => s.textContent);
    if (process.env.VELMORA_BATCH) {
      const run = spawnSync(process.env.VELMORA_BATCH, [bad]);
      const said = run.stderr.toString().trim();
      assert.ok(status.endsWith(said.slice(said.indexOf(basename(bad)))), `${status} | ${said}`);
    }
    assert.equal(await page.isHidden("#sheet-download"), true);
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
});

test("Cancel stops a long conversion", async () => {
  const browser = await launch();
  const { page } = browser;
  try {
    await open(page, server.origin + "/");
    // Half a million rows, made in the page.
    await page.evaluate(() => {
      const header = "管径,温度1,温度2,状态,差压\r\n";
      const block = "100,95,70,1,1000\r\n".repeat(10000);
      const file = new File([header, ...Array(50).fill(block)], "long.csv");
      const data = new DataTransfer();
      data.items.add(file);
      document.getElementById("sheet-drop").dispatchEvent(
        new DragEvent("drop", { dataTransfer: data, bubbles: true, cancelable: true }));
    });
    await page.waitForSelector("#sheet-progress:not([hidden])");
    await page.click("#sheet-cancel");
    assert.equal(await page.$eval("#sheet-status", (s) => s.textContent), "已取消。");
    assert.equal(await page.isHidden("#sheet-progress"), true);
    assert.equal(await page.isHidden("#sheet-download"), true);
    // The window stays usable.
    await page.click("#Command1");
    assert.equal(await closeBox(page), "请输入差压值!");
  } finally {
    await browser.close();
  }
});

// ---- narrow screens ----

test("a phone: one column, no sideways scrolling, large touch targets", async () => {
  for (const viewport of [{ width: 390, height: 844 }, { width: 320, height: 640 }]) {
    const browser = await launch(viewport);
    const { page } = browser;
    try {
      await open(page, server.origin + "/");
      await page.screenshot({ path: join(out, `narrow-${viewport.width}x${viewport.height}.png`), fullPage: true });
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth),
                `no sideways scrolling at ${viewport.width}`);
      const small = await page.$$eval(".text-field, .option-button, .graphical-button, .sheet-choose, #sheet-cancel",
        (elements) => elements.filter((e) => e.getClientRects().length)
          .map((e) => [e.id || e.className, e.getBoundingClientRect().height])
          .filter(([, height]) => height < 44));
      assert.deepEqual(small, []);
      assert.equal(await page.$eval("#Text1-9", (f) => f.inputMode), "decimal");
      // The fields run down the column in the window's focus order.
      const tops = await page.$$eval(".text-field", (fields) =>
        Object.fromEntries(fields.map((f) => [f.id, f.getBoundingClientRect().top])));
      const order = ["Text1-0", "Text1-1", "Text1-2", "Text1-4", "Text1-3", "Text1-5", "Text1-6",
                     "Text1-7", "Text1-8", "Text1-9", "Text1-10"];
      for (let i = 1; i < order.length; ++i) assert.ok(tops[order[i - 1]] < tops[order[i]], order[i]);
      if (viewport.width === 390) {
        await checkWorkedExamples(page);
        await page.screenshot({ path: join(out, "narrow-390x844-computed.png") });
      }
    } finally {
      await browser.close();
    }
  }
});

// ---- where the page comes from ----

test("from a zip, opened as a file: computes, converts, asks for nothing outside its folder", async () => {
  const folder = mkdtempSync(join(tmpdir(), "velmora-zip-"));
  execFileSync("/usr/bin/python3", ["-m", "zipfile", "-e", process.env.VELMORA_ZIP, folder]);
  const index = join(folder, "velmora-web/index.html");
  const browser = await launch();
  const { page } = browser;
  try {
    await open(page, "file://" + index);
    await checkWorkedExamples(page);
    await checkSheets(page);
    const fonts = await page.evaluate(async () => {
      await document.fonts.ready;
      return [...document.fonts].filter((f) => f.status === "loaded")
        .map((f) => f.family.replace(/"/g, "")).sort();
    });
    assert.deepEqual(fonts, ["AR PL UKai CN Velmora", "AR PL UMing CN Velmora"]);
    const outside = browser.requests.filter((url) =>
      !url.startsWith("file://" + join(folder, "velmora-web") + "/") && !url.startsWith("blob:") && !url.startsWith("data:"));
    assert.deepEqual(outside, []);
    assert.deepEqual(browser.problems, []);
  } finally {
    await browser.close();
  }
});

test("served: asks only for its own files, and works offline once loaded", async () => {
  const browser = await launch();
  const { page, context } = browser;
  try {
    const failed = [];
    page.on("response", (response) => { if (response.status() >= 400) failed.push(response.url()); });
    await open(page, server.origin + "/");
    await page.evaluate(() => navigator.serviceWorker.ready);
    const outside = browser.requests.filter((url) =>
      !url.startsWith(server.origin + "/") && !url.startsWith("blob:") && !url.startsWith("data:"));
    assert.deepEqual(outside, []);
    assert.deepEqual(failed, []);
    await context.setOffline(true);
    await open(page, server.origin + "/");
    await typeCase(page, ["100", "95", "70", "1"], "Text1-9", "1000");
    await page.click("#Command1");
    assert.equal(await value(page, "Text1-10"), "33.0829");
    const fonts = await page.evaluate(async () => {
      await document.fonts.ready;
      return [...document.fonts].filter((f) => f.status === "loaded").length;
    });
    assert.equal(fonts, 2);
  } finally {
    await browser.close();
  }
});
