// The web edition in headless Chromium, held against the terminal edition:
// for each game the page is served by Python's http.server, a scripted game
// is typed into it (on a desktop's keyboard, or tapped on a phone's
// viewport), and at each prompt and at the end the emulator's screen (each
// row's text and ink, read from xterm.js's DOM rows) must equal the terminal
// edition's for the same deal and keys; one game plays offline, reloaded
// through the service worker. The page must fit a phone's screen, refuse
// the addresses the options refuse, and keep its terminal's rows from
// screen readers, which read its log. The page's console must stay free of
// errors, and nothing may come from another site. Keeps a screenshot of each
// showdown and of the phone at a question, and prints what the page costs.
//
//   node browser.mjs WEBDIR SITE SCREENS ARTEFACTS [FIGURES]
//
// WEBDIR holds the page's node_modules; SITE is the built page; SCREENS is
// guts_webscreens; ARTEFACTS is where the screenshots go; FIGURES, a file
// for the measurements as JSON (bench/measure reads it).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

import {
  accessibilitynodes, check, differences, open, phone, prompts, readscreen, screentext, serve,
  session, shown, tap, timeout, type,
} from './harness.mjs';

const [webdir, site, screens, artefacts, figuresfile] = process.argv.slice(2);

// The games: for each the deal, the rest of the address, how it is played
// (a desktop's keyboard, or a phone's taps on the keys under the terminal
// with the name inserted as a phone's keyboard inserts text), and the
// terminal edition's options that give the same screens. Two deals: one
// where the user stays in to the showdown, one where the user folds; the
// names try Backspace and a character of two bytes, in the ASCII game too,
// whose glyphs are the table's and not the log's. The code page 437 game
// shows the same glyphs as the Unicode one (and a name of ASCII, as the page
// is then a code page 437 console, which shows the bytes of ë as two). The
// phone upright plays the compact table in a window of 40x23, as the
// terminal edition does in a terminal of that size.
const games = [
  { deal: 1335, name: 'Annx\x7f', answer: 'y' },
  { deal: 4935, name: 'Zoë', answer: 'n', elsewhere: true },
  { deal: 1335, name: 'Annx\x7f', answer: 'y', phone: true, window: '40x23' },
  { deal: 4935, name: 'Zoe', answer: 'n', query: '&fast=1&glyphs=cp437', hurried: 1 },
  { deal: 1335, name: 'Zoëx\x7f', answer: 'y', query: '&glyphs=ascii&fast=1', options: ['--glyphs=ascii'] },
  { deal: 4935, name: 'Zoë', answer: 'n', query: '&fast=1', offline: true },
];
const showdown = 2; // the screen taken at the last prompt

// The script of a game: each prompt and the keys typed at it.
function script(game) {
  return [[prompts[0], game.name + '\r'], [prompts[1], game.answer + '\r'], [prompts[2], 'n\r']];
}

// How the page sits in its viewport: the document's width, the terminal's
// box (the columns shown) and rows 1 to 23 (the table; all of a shorter
// window), and the keys.
function layout() {
  const screen = document.getElementById('terminal').getBoundingClientRect();
  const rows = document.querySelectorAll('.xterm-rows > div');
  const row23 = rows[Math.min(rows.length, 23) - 1].getBoundingClientRect();
  const keys = document.getElementById('keys').getBoundingClientRect();
  return { width: innerWidth, height: innerHeight, scrollwidth: document.documentElement.scrollWidth,
    left: screen.left, right: screen.right, tablebottom: row23.bottom, keysbottom: keys.bottom,
    keysshown: keys.height > 0 };
}

// Checks that the page fits the viewport of that size: no sideways scroll,
// the terminal inside it, and on a phone in portrait the whole
// table and the keys (which are gone once the game has ended). (A phone's
// browser widens its viewport to a page too wide for it, so the size is the
// one asked for, not the page's.)
function checkfit(what, got, { width, height }, ended = false) {
  check(got.width === width && got.scrollwidth <= width && got.left >= 0 && got.right <= width,
    `${what}: no sideways scroll, the terminal inside the viewport`, [JSON.stringify(got)]);
  if (height > width) {
    check(got.tablebottom <= height && (ended || (got.keysshown && got.keysbottom <= height)),
      `${what}: the whole table and the keys inside the viewport`, [JSON.stringify(got)]);
  }
}

// Plays one game in a fresh page; returns its measurements.
async function play(browser, url, game) {
  const steps = script(game);
  const screensof = (window) => JSON.parse(execFileSync(screens,
    [...(window ? [`--window=${window}`] : []), ...(game.options ?? []), String(game.deal), ...steps.flat()],
    { encoding: 'utf8' }));
  const expected = screensof(game.window);
  const { page, problems } = await open(browser, url, game.phone ? phone : { width: 900, height: 760 });
  let bytes = 0; // the bodies served so far
  page.on('response', (r) => { bytes += Number(r.headers()['content-length'] || 0); });

  const label = `deal ${game.deal}${game.query ?? ''}${game.phone ? ', phone' : ''}${game.offline ? ', offline' : ''}`;
  const address = `${url}?deal=${game.deal}${game.query ?? ''}`;
  await page.goto(address);
  if (game.offline) {
    // Once the service worker has kept the files, the network goes.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    await page.reload();
  }
  const measured = {};
  const enter = game.phone ? tap : type;
  for (let i = 0; i < steps.length; i++) {
    const [prompt, keys] = steps[i];
    const at = await shown(page, prompt);
    if (i === 0) {
      measured.prompt = at;
      measured.bytes = bytes;
      measured.start = (await page.metrics()).TaskDuration;
      const deal = await page.evaluate(() => [document.getElementById('number').textContent,
        document.getElementById('replay').getAttribute('href'), document.getElementById('deal').hidden,
        document.getElementById('replay').getClientRects().length]);
      check(deal[0] === String(game.deal) && deal[1] === `?deal=${game.deal}${game.query ?? ''}` && !deal[2]
        && deal[3] === 0, `${label}: the page shows the deal, its link not until the end`, [JSON.stringify(deal)]);
    }
    if (i === 1) measured.question = at - measured.named;
    if (i < 2 && game.phone) checkfit(`${label} at "${prompt}"`, await page.evaluate(layout), phone);
    if (i === 1 && game.window) {
      // The screen widened to a tablet's mid-game, then back: the table
      // drawn anew in the console's window, then in the compact one again.
      const wide = screensof();
      for (const [viewport, screen, what] of [[{ ...phone, width: 900, height: 760 }, wide[i], '80x25'], [phone, expected[i], game.window]]) {
        await page.setViewport(viewport);
        await page.waitForFunction((p) => document.querySelector('.xterm-rows')?.textContent.includes(p),
          { timeout }, prompt);
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
        const got = await page.evaluate(readscreen);
        check(differences(screen, got).length === 0, `${label}: at "${prompt}", the window turned to ${what}`,
          differences(screen, got));
      }
    }
    if (i === 1 && game.phone) {
      fs.mkdirSync(artefacts, { recursive: true });
      // The page down to the line of the deal.
      const bottom = await page.$eval('#deal', (e) => e.getBoundingClientRect().bottom);
      // The viewport as it stands: a screenshot beyond it would resize it.
      await page.screenshot({ path: path.join(artefacts, `phone-${game.deal}.png`), captureBeyondViewport: false,
        clip: { x: 0, y: 0, width: phone.width, height: Math.ceil(bottom) + 12 } });
    }
    if (i === showdown) {
      measured.round = (await page.metrics()).TaskDuration - measured.start;
      // The log has told the showdown as the table shows it, and the money after it.
      const told = await page.$$eval('#log > *', (lines) => lines.map((l) => l.textContent));
      const message = await page.evaluate((row) => document.querySelectorAll('.xterm-rows > div')[row - 1]
        .textContent.replace(/\u00a0/g, ' ').trimEnd(), game.window ? 18 : 21);
      check(told.includes(message) && told.some((l) => /^Money: .+, Englebert -?\$\d{1,3}(,\d{3})*\.$/.test(l)),
        `${label}: the log tells the showdown's message and the money`, told.slice(-8));
      // Every glyph as wide as its cell, as the renderer measured it: one
      // measured otherwise is drawn spaced apart from its neighbours.
      const spaced = await page.$$eval('.xterm-rows span',
        (spans) => spans.filter((s) => s.style.letterSpacing).map((s) => `${s.textContent}: ${s.style.letterSpacing}`));
      check(spaced.length === 0, `${label}: no glyph spaced apart from its cell`, spaced.slice(0, 8));
      fs.mkdirSync(artefacts, { recursive: true });
      if (!game.query && !game.phone) {
        await page.screenshot({ path: path.join(artefacts, `showdown-${game.deal}.png`),
          captureBeyondViewport: false });
      }
    }
    const got = await page.evaluate(readscreen);
    check(differences(expected[i], got).length === 0, `${label}: the screen at "${prompt}"`,
      differences(expected[i], got));
    // A click elsewhere on the page takes the focus from the terminal.
    if (game.elsewhere) await page.click('#rules');
    await enter(page, keys);
    if (i === 0) measured.named = await page.evaluate(() => performance.now());
  }
  await page.waitForSelector('#over:not([hidden])', { timeout });
  // The emulator draws what it has taken in at the next frame.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const last = await page.evaluate(readscreen);
  check(differences(expected[steps.length], last).length === 0, `${label}: the screen once the game ended`,
    differences(expected[steps.length], last));
  // The log asks as the table does, says the answers the terminal's echo shows, and ends with the
  // summary, the name as typed: the page's text is UTF-8 whatever the glyphs.
  const logged = await page.$$eval('#log > *', (lines) => lines.map((l) => l.textContent));
  const name = game.name.replace(/.\x7f/u, '');
  check(logged[0] === prompts[0] && logged.includes(`You answer ${game.answer}.`)
    && logged.at(-1).startsWith(`${name} leaves the table with `)
    && logged.at(-1).endsWith(`; deal ${game.deal}.`), `${label}: the log asks, answers and sums up`, logged.slice(-3));
  if (game.phone) {
    const named = (await accessibilitynodes(page)).some((n) => n.role === 'button' && n.name === 'Play again');
    check(named, `${label}: Play again has its name`);
    await turn(page, label);
  }
  // Another game starts afresh at the name prompt.
  await page.click('#again');
  const again = await page.waitForFunction(
    (p) => document.querySelector('.xterm-rows')?.textContent.replace(/\u00a0/g, ' ').startsWith(p),
    { timeout }, prompts[0]).then(() => true, () => false);
  check(again, `${label}: Play again asks the name again`);
  check(problems.length === 0, `${label}: no console error, nothing from elsewhere`, problems);
  await page.close();
  return measured;
}

// A copy of the site, served, then built anew: the page installs as an app,
// its service worker keeps one cache, and the next build's files replace it
// (the old cache gone) on a later visit.
async function updates(browser) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'guts-site-'));
  fs.cpSync(site, dir, { recursive: true });
  const copy = await serve(dir);
  const { page, problems } = await open(browser, copy.url, { width: 900, height: 760 });
  try {
    await page.goto(copy.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await shown(page, prompts[0]);
    const cdp = await page.createCDPSession();
    const manifest = await cdp.send('Page.getAppManifest');
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    check(manifest.errors.length === 0 && installabilityErrors.length === 0,
      'the page installs as an app', [JSON.stringify(manifest.errors), JSON.stringify(installabilityErrors)]);
    const kept = () => caches.keys();
    const before = await page.evaluate(kept);
    // A new build, a second later at least, as the server tells times: another
    // page, and the service worker's version with it.
    await new Promise((r) => setTimeout(r, 1100));
    const worker = path.join(dir, 'sw.js');
    const version = /cachename = prefix \+ '([0-9a-f]+)'/.exec(fs.readFileSync(worker, 'utf8'))[1];
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(version, 'a new build'));
    const index = path.join(dir, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title>guts', '<title>guts, a new build'));
    await page.reload();
    await page.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && names[0].endsWith(' a new build');
    }, { timeout });
    await page.reload();
    await shown(page, prompts[0]);
    const fresh = await page.evaluate(() => document.title.endsWith('a new build'));
    check(before.length === 1 && before[0].endsWith(' ' + version) && fresh,
      'a new build replaces the kept files, its old cache gone', [JSON.stringify(before)]);
    check(problems.length === 0, 'the new build: no console error, nothing from elsewhere', problems);
  } finally {
    await page.close();
    copy.server.kill();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The phone turned and the narrowest screen: the terminal fitted again.
async function turn(page, label) {
  for (const [width, height] of [[844, 390], [320, 568]]) {
    await page.setViewport({ ...phone, width, height });
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    checkfit(`${label} at ${width}x${height}`, await page.evaluate(layout), { width, height }, true);
  }
}

// What the accessibility tree holds on a phone at the name prompt: the log
// for screen readers, the keys and Play again by name, and none of the
// terminal's rows, which the log tells.
async function accessible(browser, url) {
  const { page, problems } = await open(browser, url, phone);
  // The page object the game is made with, kept as guts.js defines
  // createGuts, so that a line can be told to the log as the game tells it.
  await page.evaluateOnNewDocument(() => {
    let made;
    Object.defineProperty(window, 'createGuts', {
      configurable: true,
      get: () => made,
      set: (create) => { made = (module) => { window.gutspage = module.page; return create(module); }; },
    });
  });
  await page.goto(`${url}?deal=1335`);
  await shown(page, prompts[0]);
  const nodes = await accessibilitynodes(page);
  const log = await page.$eval('#log', (e) => [e.getAttribute('role'), e.getAttribute('aria-live'),
    e.getBoundingClientRect().width <= 1 && e.getBoundingClientRect().height <= 1]);
  check(log[0] === 'log' && log[1] === 'polite' && log[2] && nodes.some((n) => n.role === 'log'),
    'the log for screen readers is there, polite and unseen', [JSON.stringify(log)]);
  const buttons = nodes.filter((n) => n.role === 'button').map((n) => n.name.trim());
  const keys = await page.$$eval('#keys button', (b) => b.map((e) => e.getAttribute('aria-keyshortcuts')));
  const field = nodes.find((n) => n.role === 'textbox' && n.name === 'Your name');
  // At the name prompt the name's field and Enter, not the answers.
  check(Boolean(field) && buttons.includes('Enter') && !buttons.some((name) => /Stay|Fold/.test(name))
    && keys.join() === 'y,n,Enter', 'the name\'s field and the keys have names, and each key its shortcut',
  [JSON.stringify(buttons), keys.join()]);
  // The log asks for the name in the table's words: only the nodes outside it count.
  const outside = [];
  const walk = (node) => { if (node.role !== 'log') { outside.push(node); (node.children ?? []).forEach(walk); } };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  const told = outside.filter((n) => (n.name ?? '').includes('Please enter'));
  check(told.length === 0, 'the terminal\'s rows are not in the accessibility tree',
    told.map((n) => JSON.stringify(n.name)));
  const line = 'Sam is the winner.';
  const logged = await page.evaluate((l) => {
    window.gutspage.narrate(l);
    return document.getElementById('log').lastElementChild?.textContent;
  }, line);
  check(logged === line, 'a line told to the page is in its log', [JSON.stringify(logged)]);
  check(problems.length === 0, 'accessibility: no console error', problems);
  await page.close();
}

// An address the options would refuse shows why, plays nothing, and links to
// a deal of the clock; a deal asked for is shown.
async function refusals(browser, url) {
  const addresses = [
    ['deal=bad', "the deal must be a number from 0 to 5002, not 'bad'"],
    ['deal=5003', "the deal must be a number from 0 to 5002, not '5003'"],
    ['glyphs=latin1', "unknown glyph set 'latin1': unicode, ascii or cp437"],
    ['deal=17&fast=yes', "fast must be 1 or 0, not 'yes'"],
  ];
  for (const [query, problem] of addresses) {
    const { page, problems } = await open(browser, url, phone);
    await page.goto(`${url}?${query}`);
    await page.waitForSelector('#refused:not([hidden])', { timeout });
    // Long enough for a game to have drawn its first table.
    await new Promise((r) => setTimeout(r, 300));
    const got = await page.evaluate((read) => ({
      text: document.getElementById('refused').textContent.replace(/\s+/g, ' '),
      link: document.getElementById('clock').getAttribute('href'),
      game: document.getElementById('game').hidden,
      screen: new Function(`return (${read})()`)().trim(),
    }), screentext.toString());
    check(got.text.includes(problem) && got.game && got.screen === '',
      `?${query}: the page says why and starts no game`, [JSON.stringify(got)]);
    if (query === 'deal=bad') {
      await page.click('#clock');
      await shown(page, prompts[0]);
      const deal = await page.$eval('#number', (e) => e.textContent);
      check(/^\d+$/.test(deal) && Number(deal) < 5003 && !page.url().includes('?'),
        `?${query}: the link plays a deal of the clock`, [deal, page.url()]);
    }
    check(problems.length === 0, `?${query}: no console error, nothing from elsewhere`, problems);
    await page.close();
  }
}

// A first visit, the browser's cache empty, through a proxy that counts
// the bytes the server sends, headers and all: once the service worker
// has kept the site, the site has moved once, within a tenth of its gzipped
// weight (the worker's install asks again, and is answered 304, for what
// the page has loaded). Resolves to the bytes moved.
async function firstvisit(browser, url) {
  const server = new URL(url);
  let moved = 0;
  const proxy = net.createServer((client) => {
    const upstream = net.connect(Number(server.port), server.hostname);
    upstream.on('data', (data) => { moved += data.length; });
    client.pipe(upstream);
    upstream.pipe(client);
    client.on('error', () => upstream.destroy());
    upstream.on('error', () => client.destroy());
  });
  await new Promise((resolve) => proxy.listen(0, '127.0.0.1', resolve));
  const address = `http://127.0.0.1:${proxy.address().port}/`;
  const context = await browser.createBrowserContext();
  const { page, problems } = await open(context, address, { width: 900, height: 760 });
  try {
    await page.goto(`${address}?deal=1335`);
    await shown(page, prompts[0]);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const kept = await page.evaluate(async () => (await caches.keys()).length);
    const weight = downloads().packed;
    check(kept === 1 && moved <= 1.1 * weight, 'a first visit moves the site once, the offline copy kept',
      [`${moved} bytes moved, the site ${weight} gzipped; ${kept} cache`]);
    check(problems.length === 0, 'the first visit: no console error', problems);
    return moved;
  } finally {
    await context.close();
    proxy.close();
  }
}

// What a player downloads, as served and as gzip would serve it.
function downloads() {
  let plain = 0;
  let packed = 0;
  for (const name of fs.readdirSync(site)) {
    const data = fs.readFileSync(path.join(site, name));
    plain += data.length;
    packed += zlib.gzipSync(data, { level: 9 }).length;
  }
  return { plain, packed };
}

await session(webdir, site, async (browser, url) => {
  const figures = [];
  for (const game of games) figures.push(await play(browser, url, game));
  for (const [i, game] of games.entries()) {
    if (!game.hurried) continue;
    const normal = figures[game.hurried];
    check(figures[i].question <= normal.question / 3,
      `deal ${game.deal}${game.query}: the first question comes in a third of the normal pauses' time`,
      [`${figures[i].question.toFixed(0)} ms, not ${normal.question.toFixed(0)} ms`]);
  }
  await accessible(browser, url);
  await refusals(browser, url);
  await updates(browser);
  const visit = await firstvisit(browser, url);
  const sizes = downloads();
  console.log(`the page's files: ${sizes.plain} bytes, ${sizes.packed} gzipped;`
    + ` served up to the name prompt: ${figures[0].bytes} bytes; a first visit moves ${visit} bytes`);
  const desktop = figures.filter((f, i) => !games[i].query && !games[i].phone);
  for (const [i, f] of figures.entries()) {
    const how = games[i].offline ? 'offline reload' : 'navigation';
    console.log(`deal ${games[i].deal}${games[i].query ?? ''}${games[i].phone ? ', phone' : ''}:`
      + ` name prompt ${f.prompt.toFixed(0)} ms after ${how},`
      + ` a round ${(f.round * 1000).toFixed(1)} ms of the page's main thread`);
  }
  if (figuresfile) {
    fs.writeFileSync(figuresfile, JSON.stringify({ ...sizes, served: figures[0].bytes, firstvisit: visit,
      prompt: desktop.map((f) => f.prompt), round: desktop.map((f) => f.round * 1000),
      phone: figures.find((f, i) => games[i].phone).prompt,
      phoneround: figures.find((f, i) => games[i].phone).round * 1000,
      offline: figures.find((f, i) => games[i].offline).prompt }));
  }
});
