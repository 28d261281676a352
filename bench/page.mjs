// What a round of the web edition costs its page's main thread, as a player
// feels it, on a desktop and on a phone's viewport with the CPU slowed four
// times: the main thread's task time of a round (the name's Enter to the
// last question) against xterm.js alone writing the same bytes at the same
// times (the floor, in the same run), the longest task in the round, and
// the time from the card question's answer (Enter on the desktop, a tap on
// Stay on the phone) to the frame that shows it taken (the cursor gone from
// its field). And a first visit on that phone, every request shaped to slow
// 4G (150 ms, 1.6 Mbit/s down), the cache empty: the address to the first
// frame that shows the name's field (where a phone's player types the name
// while the game loads) and to the game's own name prompt, the longest task
// while loading, and the longest task at the game's end (the tap on Leave
// to Play again shown). A measurement, not a test.
//
//   node bench/page.mjs WEBDIR SITE FIGURES
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';

import { chromium, namefieldready, phone, prompts, serve, shown, tap, type } from '../tests/web/harness.mjs';

const [webdir, site, figuresfile] = process.argv.slice(2);
const require = createRequire(path.join(path.resolve(webdir), 'package.json'));
const puppeteer = require('puppeteer-core');

// The page's writes into the emulator, each with its time, recorded from
// the moment xterm.js defines its Terminal.
function recordwrites() {
  window.writes = [];
  let defined;
  Object.defineProperty(window, 'Terminal', {
    configurable: true,
    get: () => defined,
    set(terminal) {
      defined = terminal;
      const write = terminal.prototype.write;
      terminal.prototype.write = function recorded(data, done) {
        window.writes.push([performance.now(), typeof data === 'string' ? data : Array.from(data)]);
        return write.call(this, data, done);
      };
    },
  });
}

// The page beside which xterm.js alone replays the writes: the same files,
// the same terminal, the same font size.
const replaypage = `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="stylesheet" href="xterm.css"><link rel="stylesheet" href="page.css"></head>
<body><main><div id="terminal"></div></main><script src="xterm.js"></script></body></html>`;

async function replay(context, url, viewport, slowed, recorded, fontSize) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  const cdp = await page.createCDPSession();
  if (slowed) await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.goto(`${url}replay.html`);
  await page.evaluate((size) => {
    window.term = new Terminal({ fontFamily: '"DejaVu Sans Mono", "Liberation Mono", monospace',
      fontSize: size, cols: 80, rows: 25, scrollback: 0, convertEol: true, drawBoldTextInBrightColors: true });
    window.term.open(document.getElementById('terminal'));
  }, fontSize);
  const before = (await page.metrics()).TaskDuration;
  await page.evaluate((writes) => new Promise((resolve) => {
    const start = performance.now();
    writes.forEach(([at, data], i) => setTimeout(() => {
      window.term.write(typeof data === 'string' ? data : new Uint8Array(data), () => {
        if (i === writes.length - 1) requestAnimationFrame(() => requestAnimationFrame(resolve));
      });
    }, Math.max(0, at - (performance.now() - start))));
  }), recorded);
  const floor = (await page.metrics()).TaskDuration - before;
  await page.close();
  return floor * 1000;
}

// One round of deal 1335 in a fresh context, then its bytes replayed.
async function measure(browser, url, viewport, slowed) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const cdp = await page.createCDPSession();
  if (slowed) await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.evaluateOnNewDocument(recordwrites);
  await page.goto(`${url}?deal=1335&fast=1`);
  await shown(page, prompts[0]);
  await (viewport.hasTouch ? tap : type)(page, 'Ann');
  await page.tracing.start({ categories: ['toplevel', 'devtools.timeline'] });
  const before = (await page.metrics()).TaskDuration;
  const start = await page.evaluate(() => {
    window.writes.length = 0;
    console.timeStamp('round');
    return performance.now();
  });
  await (viewport.hasTouch ? tap : type)(page, '\r');
  await shown(page, prompts[1]);
  // The time from Enter to the frame after the emulator shows the answer.
  await page.evaluate(() => { window.answered = new Promise((resolve) => {
    const events = ['keydown', 'pointerdown'];
    const entered = (event) => {
      if (event.type === 'keydown' && event.key !== 'Enter') return;
      for (const e of events) document.removeEventListener(e, entered, { capture: true });
      const from = event.timeStamp;
      const rows = document.querySelector('.xterm-rows');
      const seen = new MutationObserver(() => {
        seen.disconnect();
        requestAnimationFrame(() => resolve(performance.now() - from));
      });
      seen.observe(rows, { childList: true, subtree: true, characterData: true, attributes: true });
    };
    for (const e of events) document.addEventListener(e, entered, { capture: true });
  }); });
  await (viewport.hasTouch ? tap : type)(page, 'y\r');
  const enter = await page.evaluate(() => window.answered);
  await shown(page, prompts[2]);
  const round = ((await page.metrics()).TaskDuration - before) * 1000;
  await page.evaluate(() => console.timeStamp('ended'));
  const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString());
  // The page's main thread: the renderers' main thread that worked most.
  const mains = new Set(trace.traceEvents.filter((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain')
    .map((e) => `${e.pid}/${e.tid}`));
  const mark = (name) => trace.traceEvents.find((e) => e.name === 'TimeStamp' && e.args.data?.message === name)?.ts;
  const [from, to] = [mark('round'), mark('ended')];
  const tasks = new Map();
  for (const e of trace.traceEvents) {
    const thread = `${e.pid}/${e.tid}`;
    if (e.name !== 'ThreadControllerImpl::RunTask' || !mains.has(thread) || e.ts < from || e.ts > to) continue;
    tasks.set(thread, [...(tasks.get(thread) ?? []), e.dur ?? 0]);
  }
  const busiest = [...tasks.values()].sort((a, b) => b.reduce((s, d) => s + d, 0) - a.reduce((s, d) => s + d, 0))[0];
  const longest = Math.max(0, ...(busiest ?? [])) / 1000;
  const recorded = await page.evaluate((from) => window.writes.map(([at, data]) => [at - from, data]), start);
  const fontSize = await page.evaluate(() => parseFloat(getComputedStyle(document.querySelector('.xterm-rows')).fontSize));
  await page.close();
  const floor = await replay(context, url, viewport, slowed, recorded, fontSize);
  await context.close();
  return { round, floor, ratio: round / floor, longest, enter };
}

// Before the page's scripts: the long tasks, kept as they come, and the
// first frame that shows the name's field, ready to be typed into.
function watchtasks(ready) {
  window.longtasks = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.longtasks.push([e.startTime, e.duration]);
  }).observe({ type: 'longtask', buffered: true });
  const fieldready = new Function(`return (${ready})`)();
  window.fieldshown = new Promise((resolve) => {
    const look = (at) => (fieldready() ? resolve(at) : requestAnimationFrame(look));
    requestAnimationFrame(look);
  });
}

// A first visit on the slowed phone over slow 4G, the cache empty; then a
// round by taps, to the game's end.
async function firstvisit(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
    downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
  await page.evaluateOnNewDocument(watchtasks, namefieldready.toString());
  await page.goto(`${url}?deal=1335&fast=1`, { waitUntil: 'domcontentloaded' });
  const prompt = await shown(page, prompts[0]);
  const field = await page.evaluate(() => window.fieldshown);
  const longest = (tasks, from, to) => Math.max(0, ...tasks.filter(([at]) => at >= from && at <= to).map(([, d]) => d));
  const load = longest(await page.evaluate(() => window.longtasks), 0, prompt);
  await tap(page, 'Ann\r');
  await shown(page, prompts[1]);
  await tap(page, 'n\r');
  await shown(page, prompts[2]);
  const from = await page.evaluate(() => performance.now());
  await tap(page, 'n\r');
  await page.waitForSelector('#over:not([hidden])');
  const to = await page.evaluate(() => performance.now());
  const end = longest(await page.evaluate(() => window.longtasks), from, to);
  await context.close();
  return { field, prompt, load, end };
}

const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'guts-bench-page-'));
fs.cpSync(site, dir, { recursive: true });
fs.writeFileSync(path.join(dir, 'replay.html'), replaypage);
const { server, url } = await serve(dir);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'guts-chromium-'));
const args = ['--headless', '--disable-gpu', '--no-first-run', `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args });
try {
  const figures = {
    desktop: await measure(browser, url, { width: 900, height: 760 }, false),
    phone: await measure(browser, url, phone, true),
  };
  const first = await firstvisit(browser, url);
  for (const [where, f] of Object.entries(figures)) {
    console.log(`${where}: a round ${f.round.toFixed(1)} ms, xterm.js alone ${f.floor.toFixed(1)} ms`
      + ` (${f.ratio.toFixed(2)}x); longest task ${f.longest.toFixed(1)} ms; Enter to its frame ${f.enter.toFixed(1)} ms`);
  }
  console.log(`a first visit, the phone slowed 4x over slow 4G: the name's field shown ${first.field.toFixed(0)} ms`
    + ` after the address, the game's name prompt ${first.prompt.toFixed(0)} ms;`
    + ` longest task ${first.load.toFixed(0)} ms while loading,`
    + ` ${first.end.toFixed(0)} ms at the game's end (0: none of 50 ms or more)`);
  if (figuresfile) fs.writeFileSync(figuresfile, JSON.stringify({ ...figures, firstvisit: first }));
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
  fs.rmSync(dir, { recursive: true, force: true });
}
