// The web edition in headless Chromium, held against the terminal edition:
// for each deal the page is served by Python's http.server, a scripted game
// is typed into it, and at each prompt and at the end the emulator's screen
// (each row's text and ink, read from xterm.js's DOM rows) must equal the
// terminal edition's for the same deal and keys. The page's console must stay
// free of errors, and nothing may come from another site. Keeps a screenshot
// of each showdown, and prints what the page costs.
//
//   node browser.mjs WEBDIR SITE SCREENS ARTEFACTS [FIGURES]
//
// WEBDIR holds the page's node_modules; SITE is the built page; SCREENS is
// guts_webscreens; ARTEFACTS is where the screenshots go; FIGURES, a file
// for the measurements as JSON (bench/measure reads it).
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const [webdir, site, screens, artefacts, figuresfile] = process.argv.slice(2);
const require = createRequire(path.join(path.resolve(webdir), 'package.json'));
const puppeteer = require('puppeteer-core');

// Two deals: one where the user stays in to the showdown, one where the
// user folds; the names try Backspace and a character of two bytes.
const games = [
  { deal: 1335, name: 'Annx\x7f', answer: 'y' },
  { deal: 4935, name: 'Zoë', answer: 'n' },
];
const prompts = ['Please enter your first name:', 'Another card (y,N)?', 'Another hand? (Y,N):'];
const showdown = 2; // the screen taken at the last prompt
const timeout = 60000;

// The script of a game: each prompt and the keys typed at it.
function script(game) {
  return [[prompts[0], game.name + '\r'], [prompts[1], game.answer + '\r'], [prompts[2], 'n\r']];
}

// Chromium: $CHROMIUM, else chromium on PATH. Debian's /usr/bin/chromium is
// a wrapper script that puppeteer cannot drive; the browser itself is
// /usr/lib/chromium/chromium.
function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (!fs.existsSync(file)) continue;
      const head = fs.readFileSync(file).subarray(0, 2).toString();
      const real = '/usr/lib/chromium/chromium';
      return head === '#!' && fs.existsSync(real) ? real : file;
    }
  }
  throw new Error('no chromium on PATH; set CHROMIUM');
}

// Python's http.server on a free port of the loopback; resolves to the
// server and its address.
function serve() {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
    '--directory', site], { stdio: ['ignore', 'pipe', 'ignore'] });
  return new Promise((resolve, reject) => {
    let seen = '';
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const port = /port (\d+)/.exec(seen);
      if (port) resolve({ server, url: `http://127.0.0.1:${port[1]}/` });
    });
    server.on('exit', () => reject(new Error('http.server ended: ' + seen)));
  });
}

// The emulator's screen as the terminal edition's is given (screens.cc):
// each row's text and ink, trailing blanks dropped.
function readscreen() {
  const inkof = (ch, classes) => {
    if (ch === ' ') return ' ';
    const fg = /(?:^| )xterm-fg-(\d+)/.exec(classes);
    const bold = / ?xterm-bold/.test(classes);
    if (!fg || Number(fg[1]) >= 16) return bold ? '+' : '-';
    return String.fromCharCode((bold ? 65 : 48) + (Number(fg[1]) % 8));
  };
  const rows = [];
  const inks = [];
  for (const row of document.querySelectorAll('.xterm-rows > div')) {
    let text = '';
    let ink = '';
    for (const node of row.childNodes) {
      const classes = node.nodeType === Node.ELEMENT_NODE ? node.className : '';
      for (const ch of node.textContent.replace(/\u00a0/g, ' ')) {
        text += ch;
        ink += inkof(ch, classes);
      }
    }
    rows.push(text.trimEnd());
    inks.push(ink.trimEnd());
  }
  return { rows, inks };
}

// Types keys as a user would: Enter and Backspace as keys, the rest as text.
async function type(page, keys) {
  const named = { '\r': 'Enter', '\x7f': 'Backspace' };
  for (const ch of keys) {
    if (named[ch]) await page.keyboard.press(named[ch]);
    else await page.keyboard.type(ch);
  }
}

// The differences between two screens, one line for each row that differs.
function differences(want, got) {
  const lines = [];
  for (let r = 0; r < want.rows.length; r++) {
    const [wr, gr, wi, gi] = [want.rows[r], got.rows[r], want.inks[r], got.inks[r]];
    if (wr !== gr) lines.push(`row ${r + 1}: terminal ${JSON.stringify(wr)}, page ${JSON.stringify(gr)}`);
    else if (wi !== gi) lines.push(`row ${r + 1} ink: terminal ${JSON.stringify(wi)}, page ${JSON.stringify(gi)}`);
  }
  if (got.rows.length !== want.rows.length) lines.push(`${got.rows.length} rows, not ${want.rows.length}`);
  return lines;
}

let passed = 0;
let failed = 0;
function check(ok, what, detail = []) {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  for (const line of detail) console.log('     ' + line);
}

// Plays one game in a fresh page; returns its measurements.
async function play(browser, url, game) {
  const steps = script(game);
  const expected = JSON.parse(execFileSync(screens, [String(game.deal), ...steps.flat()],
    { encoding: 'utf8' }));
  const page = await browser.newPage();
  await page.setViewport({ width: 900, height: 760 });
  const problems = [];
  let bytes = 0; // the bodies served so far
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('requestfailed', (r) => problems.push('request failed: ' + r.url()));
  page.on('request', (r) => {
    if (!r.url().startsWith(url) && !r.url().startsWith('data:')) problems.push('from elsewhere: ' + r.url());
  });
  page.on('response', (r) => { bytes += Number(r.headers()['content-length'] || 0); });

  const label = `deal ${game.deal}`;
  await page.goto(`${url}?deal=${game.deal}`);
  const measured = {};
  for (let i = 0; i < steps.length; i++) {
    const [prompt, keys] = steps[i];
    const shown = await page.waitForFunction(
      (p) => document.querySelector('.xterm-rows')?.textContent.replace(/\u00a0/g, ' ').includes(p)
        && performance.now(),
      { timeout, polling: 'mutation' }, prompt);
    if (i === 0) {
      measured.prompt = await shown.jsonValue();
      measured.bytes = bytes;
      measured.start = (await page.metrics()).TaskDuration;
    }
    if (i === showdown) {
      measured.round = (await page.metrics()).TaskDuration - measured.start;
      fs.mkdirSync(artefacts, { recursive: true });
      await page.screenshot({ path: path.join(artefacts, `showdown-${game.deal}.png`) });
    }
    const got = await page.evaluate(readscreen);
    check(differences(expected[i], got).length === 0, `${label}: the screen at "${prompt}"`,
      differences(expected[i], got));
    await type(page, keys);
  }
  await page.waitForSelector('#over:not([hidden])', { timeout });
  // The emulator draws what it has taken in at the next frame.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const last = await page.evaluate(readscreen);
  check(differences(expected[steps.length], last).length === 0, `${label}: the screen once the game ended`,
    differences(expected[steps.length], last));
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

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'guts-chromium-'));
const { server, url } = await serve();
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push('--no-sandbox');
let browser;
try {
  browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args });
  const figures = [];
  for (const game of games) figures.push(await play(browser, url, game));
  const sizes = downloads();
  console.log(`the page's files: ${sizes.plain} bytes, ${sizes.packed} gzipped;`
    + ` served up to the name prompt: ${figures[0].bytes} bytes`);
  for (const [i, f] of figures.entries())
    console.log(`deal ${games[i].deal}: name prompt ${f.prompt.toFixed(0)} ms after navigation,`
      + ` a round ${(f.round * 1000).toFixed(1)} ms of the page's main thread`);
  if (figuresfile) {
    fs.writeFileSync(figuresfile, JSON.stringify({ ...sizes, served: figures[0].bytes,
      prompt: figures.map((f) => f.prompt), round: figures.map((f) => f.round * 1000) }));
  }
} catch (e) {
  check(false, e.stack || String(e));
} finally {
  await browser?.close();
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
