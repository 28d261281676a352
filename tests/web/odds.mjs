// The odds on the page (?odds=1) on a phone whose CPU is slowed four times,
// as Chromium emulates one: the estimate is weighed in the page's worker,
// one answer from it for each question, and the screens, the odds line
// with the question, are the terminal edition's for the same deal and keys
// (its --odds). Offline the worker comes from the service worker's cache,
// which keeps every file of the site. Prints the longest main-thread task
// at each question (from the answer before it to the question on the
// screen), from the name typed to the game's end, and before the name (the
// page's load); measured, never asserted.
//
//   node odds.mjs WEBDIR SITE SCREENS ARTEFACTS [FIGURES]
//
// FIGURES, a file for the measurements as JSON.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { check, differences, open, phone, prompts, readscreen, session, shown, tap, timeout } from './harness.mjs';

const [webdir, site, screens, , figuresfile] = process.argv.slice(2);
const deal = 17;
const slowed = 4;
// Three rounds: the name, then each round's two answers.
const answers = [['y', 'y'], ['n', 'y'], ['y', 'n']];

// The steps of the game: each prompt and the keys typed at it.
function script() {
  const steps = [[prompts[0], 'Ann\r']];
  for (const [card, hand] of answers) steps.push([prompts[1], card + '\r'], [prompts[2], hand + '\r']);
  return steps;
}

// Before the page's own scripts: the long tasks kept as they come, and every
// worker the page makes counted with the answers it sends back.
function watch() {
  window.longtasks = [];
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.longtasks.push([e.startTime, e.duration]);
  }).observe({ type: 'longtask', buffered: true });
  window.workers = [];
  const Made = window.Worker;
  window.Worker = class extends Made {
    constructor(url, options) {
      super(url, options);
      const made = { url: String(url), answers: 0 };
      window.workers.push(made);
      this.addEventListener('message', () => { made.answers++; });
    }
  };
}

// The log's lines that are this text.
const count = (page, text) => page.$$eval('#log > p', (lines, t) => lines.filter((l) => l.textContent === t).length, text);

// Waits until the log has asked the question that many times and the
// screen shows it, drawn.
async function asked(page, prompt, times) {
  await page.waitForFunction((t, k) => [...document.querySelectorAll('#log > p')]
    .filter((l) => l.textContent === t).length >= k, { timeout, polling: 'mutation' }, prompt, times);
  await shown(page, prompt);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  return page.evaluate(() => performance.now());
}

// A whole game of three rounds on the slowed phone: screens, the worker's
// answers and the long tasks.
async function game(browser, url, expected) {
  const { page, problems } = await open(browser, url, phone);
  await page.evaluateOnNewDocument(watch);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowed });
  await page.goto(`${url}?deal=${deal}&odds=1&fast=1`);
  const steps = script();
  const windows = []; // for each question, from the answer before it to the question shown
  let answered = 0;
  let named = 0;
  const timesasked = {};
  for (const [i, [prompt, keys]] of steps.entries()) {
    timesasked[prompt] = (timesasked[prompt] ?? 0) + 1;
    const at = i === 0 ? await shown(page, prompt) : await asked(page, prompt, timesasked[prompt]);
    if (prompt === prompts[1]) windows.push([answered, at]);
    const got = await page.evaluate(readscreen);
    check(differences(expected[i], got).length === 0, `deal ${deal}, odds, slowed phone: the screen at "${prompt}" (${i})`,
      differences(expected[i], got));
    await tap(page, keys);
    answered = await page.evaluate(() => performance.now());
    if (i === 0) named = answered;
  }
  await page.waitForSelector('#over:not([hidden])', { timeout });
  const { tasks, workers } = await page.evaluate(() => ({ tasks: window.longtasks, workers: window.workers }));
  const questions = await count(page, prompts[1]);
  const weighers = workers.filter((w) => w.url.endsWith('/weigher.js') || w.url === 'weigher.js');
  check(workers.length === 1 && weighers.length === 1 && weighers[0].answers === questions && questions === answers.length,
    'the odds weighed in the page\'s worker, one answer a question', [JSON.stringify({ workers, questions })]);
  check(problems.length === 0, 'odds, slowed phone: no console error, nothing from elsewhere', problems);
  await page.close();
  const longest = (from, to) => Math.max(0, ...tasks.filter(([s]) => s >= from && s <= to).map(([, d]) => d));
  return { questions: windows.map(([from, to]) => longest(from, to)), waits: windows.map(([from, to]) => to - from),
    game: longest(named, Infinity),
    load: longest(0, named) };
}

// Offline, reloaded through the service worker: the worker and the odds
// still come, with the same screen at the question.
async function offline(browser, url, expected) {
  const { page, problems } = await open(browser, url, phone);
  await page.evaluateOnNewDocument(watch);
  await page.goto(`${url}?deal=${deal}&odds=1&fast=1`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  await page.reload();
  await shown(page, prompts[0]);
  await tap(page, 'Ann\r');
  await asked(page, prompts[1], 1);
  const got = await page.evaluate(readscreen);
  const workers = await page.evaluate(() => window.workers);
  check(differences(expected[1], got).length === 0 && workers.length === 1 && workers[0].answers === 1,
    'offline: the odds weighed in the worker, the screen at the question the terminal\'s',
    [...differences(expected[1], got), JSON.stringify(workers)]);
  check(problems.length === 0, 'odds offline: no console error', problems);
  await page.close();
}

// The service worker keeps every file of the site, the page's worker too.
function everyfilekept() {
  const text = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
  const kept = JSON.parse(/const files = (\[.*\]);/.exec(text)[1].replace(/'/g, '"'));
  const missing = fs.readdirSync(site).filter((f) => f !== 'sw.js' && !kept.includes(f));
  check(missing.length === 0 && kept.includes('weigher.js'), 'the service worker keeps every file of the site', missing);
}

await session(webdir, site, async (browser, url) => {
  everyfilekept();
  const steps = script();
  const expected = JSON.parse(execFileSync(screens, ['--window=40x23', '--odds', String(deal), ...steps.flat()], { encoding: 'utf8' }));
  const figures = await game(browser, url, expected);
  await offline(browser, url, expected);
  console.log(`deal ${deal}, ?odds=1, a phone (390x844) slowed ${slowed} times: the longest main-thread task`
    + ` at each question ${figures.questions.map((d) => d.toFixed(0)).join(', ')} ms`
    + ` (each shown ${figures.waits.map((d) => d.toFixed(0)).join(', ')} ms after the answer before it);`
    + ` from the name typed to the end ${figures.game.toFixed(0)} ms; before the name ${figures.load.toFixed(0)} ms`
    + ' (0: none of 50 ms or more)');
  if (figuresfile) fs.writeFileSync(figuresfile, JSON.stringify(figures));
});
