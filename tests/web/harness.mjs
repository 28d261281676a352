// What every test of the web edition in headless Chromium shares: the
// browser and the page's server, opening a page with the checks every page
// gets, reading the emulator's screen, typing and tapping keys, and the
// checks' tally. A test is a function of the browser and the site's address,
// run by session().
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';

export const prompts = ['Please enter your first name:', 'Another card (y,N)?', 'Another hand? (Y,N):'];
export const timeout = 60000;
export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Chromium: $CHROMIUM, else chromium on PATH. Debian's /usr/bin/chromium is
// a wrapper script that puppeteer cannot drive; the browser itself is
// /usr/lib/chromium/chromium.
export function chromium() {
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

// Firefox ESR: $FIREFOX, else Debian's firefox-esr.
export function firefox() {
  if (process.env.FIREFOX) return process.env.FIREFOX;
  for (const file of ['/usr/lib/firefox-esr/firefox-esr', '/usr/bin/firefox-esr', '/usr/bin/firefox']) {
    if (fs.existsSync(file)) return file;
  }
  throw new Error('no firefox-esr; set FIREFOX');
}

// scripts/serve.py, as scripts/web serves the site (gzip, ETags, 304), on a
// free port of the loopback; resolves to the server and its address.
export function serve(dir) {
  const script = new URL('../../scripts/serve.py', import.meta.url).pathname;
  const server = spawn('python3', ['-u', script, '--port', '0', dir], { stdio: ['ignore', 'pipe', 'ignore'] });
  return new Promise((resolve, reject) => {
    let seen = '';
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const port = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(seen);
      if (port) resolve({ server, url: `http://127.0.0.1:${port[1]}/` });
    });
    server.on('exit', () => reject(new Error('scripts/serve.py ended: ' + seen)));
  });
}

// The emulator's screen as the terminal edition's is given (screens.cc):
// each row's text and ink, trailing blanks dropped.
export function readscreen() {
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
export async function type(page, keys) {
  const named = { '\r': 'Enter', '\x7f': 'Backspace' };
  for (const ch of keys) {
    if (named[ch]) await page.keyboard.press(named[ch]);
    else await page.keyboard.type(ch);
  }
}

// Types keys as a phone's user would: the name in the page's own field
// (each character inserted as a phone's keyboard inserts text, Backspace
// as its key), sent by a tap on the page's Enter; an answer of one key and
// the Enter after it by one tap on that answer.
export async function tap(page, keys) {
  const cdp = await page.createCDPSession();
  const chars = [...keys];
  for (let i = 0; i < chars.length; i++) {
    const ch = chars[i];
    const answer = `#keys [data-answer="${ch}"]:not([hidden])`;
    if ((ch === 'y' || ch === 'n') && chars[i + 1] === '\r' && await page.$(answer)) {
      await page.tap(answer);
      i++;
    } else if (ch === '\r') {
      await page.tap('#enter');
    } else {
      if (!(await page.evaluate(() => document.activeElement?.id === 'name'))) await page.tap('#name');
      if (ch === '\x7f') await page.keyboard.press('Backspace');
      else await cdp.send('Input.insertText', { text: ch });
    }
  }
  await cdp.detach();
}

// Whether the page shows the name's field, ready to be typed into; run in
// the page.
export const namefieldready = () => {
  const field = document.getElementById('name');
  return field?.offsetParent != null && !field.disabled
    && getComputedStyle(document.querySelector('main')).visibility === 'visible';
};

// The screen's text, blanks as blanks.
export const screentext = () => document.querySelector('.xterm-rows')?.textContent.replace(/\u00a0/g, ' ') ?? '';

// The differences between two screens, one line for each row that differs.
export function differences(want, got) {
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
export function check(ok, what, detail = []) {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  for (const line of detail) console.log('     ' + line);
}

// Opens a fresh page with the checks every page gets: no console error,
// nothing from elsewhere.
export async function open(browser, url, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('requestfailed', (r) => problems.push('request failed: ' + r.url()));
  page.on('request', (r) => {
    if (!r.url().startsWith(url) && !r.url().startsWith('data:')) problems.push('from elsewhere: ' + r.url());
  });
  return { page, problems };
}

// Waits until the function is true in the page (with polling as given,
// on each change of the page by default); past the timeout, fails saying
// what it waited for and what the page showed instead.
export async function until(page, what, fn, args = [], polling = 'mutation') {
  try {
    return await page.waitForFunction(fn, { timeout, polling }, ...args);
  } catch (e) {
    if (e.name !== 'TimeoutError') throw e;
    const seen = await page.evaluate((read) => ({
      screen: new Function(`return (${read})()`)().replace(/ {2,}/g, '  ').trim().slice(0, 600),
      log: [...document.querySelectorAll('#log > p')].slice(-4).map((l) => l.textContent),
      note: document.getElementById('note')?.textContent ?? '',
    }), screentext.toString()).catch((why) => ({ unreadable: String(why) }));
    throw new Error(`waited ${timeout / 1000} s for ${what}; the page showed ${JSON.stringify(seen)}`);
  }
}

// Waits until the screen shows the text; the page's clock then.
export async function shown(page, text) {
  const at = await until(page, `the screen to show ${JSON.stringify(text)}`,
    (p, read) => new Function(`return (${read})()`)().includes(p) && performance.now(), [text, screentext.toString()]);
  return at.jsonValue();
}

// The pace's switch by the keyboard during a game, at the name prompt:
// Space and Enter on it turn it, and neither reaches the game (whose name
// field, the screen's first row, would show it). LABEL names the engine.
export async function checkpace(browser, url, label) {
  const { page, problems } = await open(browser, url, { width: 900, height: 760 });
  await page.goto(`${url}?deal=1335`);
  await shown(page, prompts[0]);
  await page.focus('#fast');
  const states = [await page.$eval('#fast', (f) => f.checked)];
  for (const key of [' ', 'Enter']) {
    await page.keyboard.press(key);
    states.push(await page.$eval('#fast', (f) => f.checked));
  }
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const row = await page.$eval('.xterm-rows > div', (e) => e.textContent.replace(/\u00a0/g, ' ').trimEnd());
  check(states.join() === 'false,true,false' && row === prompts[0].trimEnd(),
    `${label}Space and Enter on the pace's switch turn it, the game given neither`, [JSON.stringify({ states, row })]);
  check(problems.length === 0, `${label}the switch: no console error`, problems);
  await page.close();
}

// Every node of the page's accessibility tree.
export async function accessibilitynodes(page) {
  const nodes = [];
  const walk = (node) => { nodes.push(node); (node.children ?? []).forEach(walk); };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return nodes;
}

// Runs a test: the site served, Chromium (or with { firefox: true }
// Firefox ESR, driven through WebDriver BiDi) started with a profile of its
// own, the test given both; then the tally, and the exit status it calls for.
// WEBDIR holds the page's node_modules.
export async function session(webdir, site, test, { firefox: gecko = false } = {}) {
  const require = createRequire(path.join(path.resolve(webdir), 'package.json'));
  const puppeteer = require('puppeteer-core');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'guts-chromium-'));
  const { server, url } = await serve(site);
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch(gecko
      ? { browser: 'firefox', executablePath: firefox(), headless: true, userDataDir: profile }
      : { executablePath: chromium(), headless: true, args });
    await test(browser, url);
  } catch (e) {
    check(false, e.stack || String(e));
  } finally {
    await browser?.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}
