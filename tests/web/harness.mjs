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

// Python's http.server on a free port of the loopback; resolves to the
// server and its address.
export function serve(dir) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
    '--directory', dir], { stdio: ['ignore', 'pipe', 'ignore'] });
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

// Types keys as a phone's user would: y, n, Backspace and Enter with taps on
// the keys under the terminal where they are shown (y and n are not while
// the name is asked), the rest inserted as a phone's keyboard inserts text,
// after a tap on the terminal.
export async function tap(page, keys) {
  const shortcuts = { y: 'y', n: 'n', '\r': 'Enter', '\x7f': 'Backspace' };
  const cdp = await page.createCDPSession();
  for (const ch of keys) {
    const key = shortcuts[ch] && `#keys button[aria-keyshortcuts="${shortcuts[ch]}"]:not([hidden])`;
    if (key && await page.$(key)) {
      await page.tap(key);
    } else {
      await page.tap('#terminal');
      await cdp.send('Input.insertText', { text: ch });
    }
  }
  await cdp.detach();
}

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

// Waits until the screen shows the text; the page's clock then.
export async function shown(page, text) {
  const at = await page.waitForFunction(
    (p, read) => new Function(`return (${read})()`)().includes(p) && performance.now(),
    { timeout, polling: 'mutation' }, text, screentext.toString());
  return at.jsonValue();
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
