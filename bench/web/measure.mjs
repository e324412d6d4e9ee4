// SPDX-License-Identifier: MIT
// The page's figures in headless Chromium: first paint against a page with
// the same fonts and no WebAssembly, one calculation, and a long sheet.
import { readFileSync, writeFileSync, mkdtempSync, cpSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launch, open, serveSite, waitFor } from "../../web/tests/browser.mjs";

const site = process.env.VELMORA_SITE;

// The same page with no scripts at all: the window's HTML, CSS and fonts.
function baselineSite() {
  const copy = mkdtempSync(join(tmpdir(), "velmora-baseline-"));
  cpSync(site, copy, { recursive: true });
  const html = readFileSync(join(site, "index.html"), "utf8").replace(/<script [^>]*><\/script>\n?/g, "");
  writeFileSync(join(copy, "baseline.html"), html);
  return copy;
}

async function firstPaint(url, waitReady) {
  const browser = await launch();
  try {
    await browser.page.goto(url);
    if (waitReady) await waitFor(browser.page, () => document.documentElement.dataset.ready === "1");
    await browser.page.evaluate(() => document.fonts.ready);
    // The entry comes once the browser has reported the paint.
    return await browser.page.evaluate(() => new Promise((resolve) => {
      new PerformanceObserver((list) => {
        const paint = list.getEntriesByName("first-contentful-paint")[0];
        if (paint) resolve(paint.startTime);
      }).observe({ type: "paint", buffered: true });
    }));
  } finally {
    await browser.close();
  }
}

const median = (xs) => xs.sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const baseline = baselineSite();
const paints = { page: [], baseline: [] };
for (let i = 0; i < 9; ++i) {
  paints.page.push(await firstPaint("file://" + join(site, "index.html"), true));
  paints.baseline.push(await firstPaint("file://" + join(baseline, "baseline.html"), false));
}
const pagePaint = median(paints.page), basePaint = median(paints.baseline);
console.log(`  first contentful paint, median of 9: page ${pagePaint.toFixed(1)} ms, ` +
            `same page without scripts ${basePaint.toFixed(1)} ms (ratio ${(pagePaint / basePaint).toFixed(2)})`);

const browser = await launch();
const server = await serveSite();
try {
  const { page } = browser;
  await open(page, server.origin + "/");
  const perRun = await page.evaluate(() => {
    const texts = ["100", "95", "70", "1", "1000"];
    const runs = 200000;
    const start = performance.now();
    for (let i = 0; i < runs; ++i) velmoraCore.calculate(true, texts);
    return (performance.now() - start) * 1e6 / runs;
  });
  console.log(`  one calculation in the page (texts in, answer out): ${perRun.toFixed(0)} ns per run`);

  const sheet = process.env.VELMORA_BENCH_SHEET;
  const started = Date.now();
  await page.setInputFiles("#sheet-file", sheet);
  await page.waitForSelector("#sheet-download:not([hidden])", { timeout: 0 });
  const seconds = (Date.now() - started) / 1000;
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#sheet-download")]);
  const bytes = readFileSync(await download.path());
  const same = bytes.equals(readFileSync(process.env.VELMORA_BENCH_EXPECTED));
  const memory = await page.$eval("#sheet-status", (s) => s.dataset.memory || "");
  console.log(`  the sheet in the page: ${seconds.toFixed(2)} s wall (from choosing the file to the ` +
              `download offered), ${same ? "the same bytes as velmora-batch" : "OTHER BYTES THAN velmora-batch"}` +
              (memory ? `, the module's memory at the end ${memory}` : ""));
} finally {
  await server.close();
  await browser.close();
}
