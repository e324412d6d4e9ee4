// SPDX-License-Identifier: MIT
// Debian's Chromium driven by Playwright, and the site served as any static
// server would serve it.
import { chromium } from "playwright-core";
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";

export const site = process.env.VELMORA_SITE;
if (!site) throw new Error("VELMORA_SITE must name the built site");

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8", ".png": "image/png", ".woff2": "font/woff2",
  ".webmanifest": "application/manifest+json", ".wasm": "application/wasm", ".txt": "text/plain",
};

// Serves the site; every path asked for is kept in `asked`.
export async function serveSite() {
  const asked = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    asked.push(path);
    const file = normalize(join(site, path.endsWith("/") ? path + "index.html" : path));
    try {
      if (!file.startsWith(site) || !statSync(file).isFile()) throw new Error("none");
      response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream" });
      response.end(readFileSync(file));
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { origin: `http://127.0.0.1:${server.address().port}`, asked,
           close: () => new Promise((resolve) => server.close(resolve)) };
}

// A browser with a profile of its own, thrown away afterwards.
export async function launch(viewport = { width: 1024, height: 768 }) {
  const profile = mkdtempSync(join(tmpdir(), "velmora-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.VELMORA_CHROMIUM || "/usr/bin/chromium",
    headless: true,
    viewport,
    acceptDownloads: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  const page = context.pages()[0] || await context.newPage();
  const requests = [];
  context.on("request", (request) => requests.push(request.url()));
  const problems = [];
  page.on("pageerror", (error) => problems.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(message.text());
  });
  return {
    context, page, requests, problems,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Waits until `condition` holds in the page. Playwright's waitForFunction
// polls by evaluating strings, which the page's Content-Security-Policy
// forbids; each call of page.evaluate is allowed.
export async function waitFor(page, condition, argument) {
  for (;;) {
    if (await page.evaluate(condition, argument)) return;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Opens the page and waits until the window is in its start-up state.
export async function open(page, url) {
  await page.goto(url);
  await waitFor(page, () => document.documentElement.dataset.ready === "1");
}
