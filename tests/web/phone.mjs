// The page on a phone, in both holds and on the narrowest screen, and on a
// desktop's keyboard: a whole game by taps in each size, where at the name
// prompt, the first question and the showdown the table's text is large
// enough, in the compact table's window on a phone and the console's on
// the desktop, every cell the game has drawn and the keys are in view without
// scrolling, and axe-core finds nothing; the layout does not shift from the
// load to the first question; the name prompt says how to type the name on
// a touch screen, and the y and n keys show at the questions and not at the
// name; once the game has ended the keys are gone and Play again has the
// focus, and a game after a long name fits as the first did. On the desktop,
// Tab and Shift+Tab move through the page (the terminal; at the end the
// deal's link and Play again) and never reach the game.
//
//   node phone.mjs WEBDIR SITE SCREENS ARTEFACTS
import fs from 'node:fs';
import path from 'node:path';

import {
  check, namefieldready, open, phone, prompts, screentext, session, shown, tap, type, until,
} from './harness.mjs';

const [webdir, site, , artefacts] = process.argv.slice(2);
const axe = fs.readFileSync(path.join(webdir, 'node_modules/axe-core/axe.min.js'), 'utf8');

// The sizes: each with the smallest font the table may have there and the
// emulator's window, the compact table's on a phone. In each the whole table
// (and on a phone the keys) must be in view at once, with the page where it
// opens; the rules below may be scrolled to.
const compact = { columns: 40, rows: 23 };
// A phone held sideways plays the short table, whose text is the larger there.
const short = { columns: 60, rows: 17 };
const sizes = [
  { what: 'phone 390x844', viewport: phone, font: 15, window: compact },
  { what: 'phone 844x390', viewport: { ...phone, width: 844, height: 390 }, font: 16, window: short },
  { what: 'phone 320x568', viewport: { ...phone, width: 320, height: 568 }, font: 12.5, window: compact },
  { what: 'desktop 900x760', viewport: { width: 900, height: 760 }, font: 16, desktop: true,
    window: { columns: 80, rows: 25 } },
];

// The layout shifts the page has had from its load (kept by an observer
// that every new document gets).
function watchshifts() {
  window.shifts = [];
  new PerformanceObserver((list) => window.shifts.push(...list.getEntries()))
    .observe({ type: 'layout-shift', buffered: true });
}

// Their sum up to the first question: all of them before the first key
// (an emulated phone may count the load itself as input), and after it those
// that no input has just caused.
function shifted(firstkey) {
  return window.shifts.filter((e) => e.startTime < firstkey || !e.hadRecentInput)
    .reduce((sum, e) => sum + e.value, 0);
}

// Where the page stands: the terminal's font and window (its columns read
// from the width of a row of that many blanks, its rows counted), the cells
// the game has drawn that lie outside the viewport or outside the
// terminal's visible box, the keys, and how far the page could scroll.
function where() {
  const term = document.getElementById('terminal').getBoundingClientRect();
  const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
  const rows = [...document.querySelectorAll('.xterm-rows > div')];
  const probe = document.createElement('span');
  probe.textContent = 'x'.repeat(10);
  rows[0].append(probe);
  const cell = probe.getBoundingClientRect().width / 10;
  probe.remove();
  const window = { columns: Math.round(screen.width / cell), rows: rows.length };
  const box = { left: Math.max(0, term.left), top: Math.max(0, term.top),
    right: Math.min(innerWidth, term.right), bottom: Math.min(innerHeight, term.bottom) };
  const hidden = [];
  rows.forEach((row, r) => {
    const text = row.textContent.replace(/\u00a0/g, ' ');
    const columns = text.trimEnd().length;
    if (!columns) return;
    const rect = row.getBoundingClientRect();
    const right = screen.left + columns * cell;
    if (screen.left < box.left - 0.5 || right > box.right + 0.5 || rect.top < box.top - 0.5
      || rect.bottom > box.bottom + 0.5) hidden.push(`row ${r + 1} to column ${columns}`);
  });
  const keys = document.getElementById('keys').getBoundingClientRect();
  const root = document.documentElement;
  return { font: parseFloat(getComputedStyle(rows[0]).fontSize), window, hidden,
    keys: keys.height > 0 && keys.top >= 0 && keys.bottom <= innerHeight && keys.right <= innerWidth,
    sideways: root.scrollWidth - innerWidth, scrolled: scrollY };
}

// What axe-core finds on the page, one line a violation.
async function violations(page) {
  await page.evaluate(axe);
  const found = await page.evaluate(async () => (await window.axe.run()).violations);
  return found.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// The controls a touch screen shows that are smaller than 44x44 CSS px.
function small() {
  return [...document.querySelectorAll('button, a')]
    .filter((e) => e.offsetParent)
    .map((e) => [e.textContent.trim(), e.getBoundingClientRect()])
    .filter(([, r]) => r.width < 44 || r.height < 44)
    .map(([name, r]) => `${name}: ${r.width.toFixed(0)}x${r.height.toFixed(0)}`);
}

// Tab from the terminal out of it (during a game the page has no other
// control: the deal's link shows once the game has ended), then Shift+Tab
// back, at the name prompt: none of it may reach the game, and the focus is
// always visible.
async function tabs(page, label) {
  const visits = [];
  const focused = () => {
    const e = document.activeElement;
    if (e === document.body) return { id: 'body', shown: true };
    const shown = e.matches(':focus-visible') || getComputedStyle(e.closest('#terminal') ?? e).outlineStyle !== 'none';
    return { id: e.closest('#terminal') ? 'terminal' : (e.id || e.textContent.trim()), shown };
  };
  await page.focus('#terminal textarea');
  await page.keyboard.press('Tab');
  visits.push(await page.evaluate(focused));
  for (let i = 0; i < 8; i++) {
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    visits.push(await page.evaluate(focused));
    if (visits.at(-1).id === 'terminal') break;
  }
  const ids = visits.map((v) => v.id);
  check(ids[0] !== 'terminal' && ids.at(-1) === 'terminal' && visits.every((v) => v.shown),
    `${label}: Tab leaves the terminal and Shift+Tab comes back to it, the focus shown`, [JSON.stringify(visits)]);
  const row = await page.$eval('.xterm-rows > div', (e) => e.textContent.replace(/\u00a0/g, ' ').trimEnd());
  check(row === prompts[0].trimEnd(), `${label}: no Tab reached the game`, [JSON.stringify(row)]);
}

// One game in one size, played by taps (on the desktop by keys).
async function game(browser, url, size) {
  const { page, problems } = await open(browser, url, size.viewport);
  const label = size.what;
  await page.evaluateOnNewDocument(watchshifts);
  await page.goto(`${url}?deal=1335`);
  const enter = size.desktop ? type : tap;
  const steps = [[prompts[0], 'Ann\r'], [prompts[1], 'y\r'], [prompts[2], 'n\r']];
  let firstkey;
  for (const [i, [prompt, keys]] of steps.entries()) {
    await shown(page, prompt);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const at = `${label} at "${prompt}"`;
    const got = await page.evaluate(where);
    console.log(`     ${at}: font ${got.font} px`);
    check(got.font >= size.font, `${at}: the table's text is at least ${size.font} px`, [JSON.stringify(got)]);
    check(JSON.stringify(got.window) === JSON.stringify(size.window),
      `${at}: the window is ${size.window.columns}x${size.window.rows}`, [JSON.stringify(got)]);
    check(got.hidden.length === 0 && got.sideways <= 0 && got.scrolled === 0
      && (size.desktop || got.keys),
    `${at}: every drawn cell${size.desktop ? '' : ' and the keys'} in view, nothing to scroll`,
    [JSON.stringify(got)]);
    const found = await violations(page);
    check(found.length === 0, `${at}: axe-core finds nothing`, found);
    if (i === 0 && !size.desktop) {
      const field = await page.evaluate(() => {
        const e = document.getElementById('name');
        const label = document.querySelector('label[for="name"]');
        return { shown: e.getClientRects().length > 0 && label.getClientRects().length > 0,
          font: parseFloat(getComputedStyle(e).fontSize) };
      });
      check(field.shown && field.font >= 16, `${at}: the name's field shows with its label, its text at least 16 px`,
        [JSON.stringify(field)]);
    }
    if (!size.desktop) {
      const yn = await page.$$eval('#keys [data-answer]', (buttons) => buttons.map((b) => b.offsetParent !== null));
      check(yn.length === 2 && yn.every((shows) => shows === (i > 0)),
        `${at}: the y and n keys ${i > 0 ? 'show' : 'do not show'}`, [JSON.stringify(yn)]);
    }
    if (i === 0) firstkey = await page.evaluate(() => performance.now());
    if (i === 0 && size.desktop) await tabs(page, label);
    if (i === 1) {
      const shifts = await page.evaluate(shifted, firstkey);
      console.log(`     ${label}: layout shift ${shifts.toFixed(3)} from load to the first question`);
      check(shifts <= 0.05, `${label}: the layout shifts at most 0.05 from load to the first question`,
        [shifts.toFixed(3)]);
      if (!size.desktop) {
        const tiny = await page.evaluate(small);
        check(tiny.length === 0, `${label}: every control at least 44x44 px`, tiny);
      }
      if (size.viewport === phone || size.viewport.width === 844) {
        // The phone's screen down to the table or the deal's line, at two
        // thirds of its pixels: the pictures of the phone in both holds.
        fs.mkdirSync(artefacts, { recursive: true });
        const bottom = await page.evaluate(() => Math.ceil(Math.max(...['terminal', 'deal']
          .map((id) => document.getElementById(id).getBoundingClientRect().bottom))) + 12);
        const { width, height } = size.viewport;
        // The viewport as it stands: a screenshot beyond it would resize it.
        await page.screenshot({ path: path.join(artefacts, `phone-${width}x${height}.png`), captureBeyondViewport: false,
          clip: { x: 0, y: 0, width, height: Math.min(height, bottom), scale: 2 / 3 } });
      }
    }
    await enter(page, keys);
  }
  await page.waitForSelector('#over:not([hidden])', { timeout: 60000 });
  const end = await page.evaluate(() => ({
    keys: [...document.querySelectorAll('#keys button')].filter((b) => b.offsetParent && !b.disabled).length,
    focus: document.activeElement.id,
  }));
  check(end.keys === 0 && end.focus === 'again', `${label}: once the game has ended, no keys and Play again focused`,
    [JSON.stringify(end)]);
  if (!size.desktop) {
    const tiny = await page.evaluate(small);
    check(tiny.length === 0, `${label}: Play again and the deal's link at least 44x44 px`, tiny);
  } else {
    // From Play again back by the pace's switch to the deal's link, and on
    // to Play again.
    const ids = [];
    for (const back of [true, true, false, false]) {
      if (back) await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      if (back) await page.keyboard.up('Shift');
      ids.push(await page.evaluate(() => document.activeElement.id));
    }
    check(ids.join() === 'fast,replay,fast,again',
      `${label}: Shift+Tab and Tab between the deal's link, the pace's switch and Play again`, [ids.join()]);
  }
  check(problems.length === 0, `${label}: no console error, nothing from elsewhere`, problems);
  await page.close();
}

// A name typed past the window's columns on a phone: the field shows its
// end, every cell of it in view; Play again after that game is drawn in the
// size the first game was.
async function longname(browser, url) {
  const { page, problems } = await open(browser, url, phone);
  await page.goto(`${url}?deal=1335&fast=1`);
  await shown(page, prompts[0]);
  const frame = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await frame();
  const first = await page.evaluate(where);
  const name = 'Bartholomew-Alexander-Maximilian-Smith';
  await tap(page, name);
  await frame();
  const got = await page.evaluate(where);
  const field = await page.$eval('#name', (e) => [e.value, e.getBoundingClientRect().right <= innerWidth]);
  check(field[0] === name && field[1] && got.sideways <= 0, 'phone: a name longer than the columns, whole in its field, in view',
    [JSON.stringify({ field, got })]);
  await tap(page, '\r');
  await shown(page, prompts[1]);
  await tap(page, 'n\r');
  await shown(page, prompts[2]);
  await tap(page, 'n\r');
  await page.waitForSelector('#over:not([hidden])', { timeout: 60000 });
  await page.tap('#again');
  await shown(page, prompts[0]);
  await frame();
  const again = await page.evaluate(where);
  const yn = await page.$$eval('#keys [data-answer]', (buttons) => buttons.filter((b) => b.offsetParent !== null).length);
  check(again.font === first.font && yn === 0,
    'phone: Play again after it is drawn in the first game\'s size, no y and n keys at its name',
    [`font ${again.font} px, first ${first.font} px; ${yn} of y and n shown`]);
  const remembered = await page.$eval('#name', (e) => e.value);
  check(remembered === name.slice(0, 19), 'phone: Play again has the last name filled in, as the game read it',
    [remembered]);
  check(problems.length === 0, 'phone, a long name: no console error', problems);
  await page.close();
}

// The log's lines.
const told = (page) => page.$$eval('#log > p', (lines) => lines.map((l) => l.textContent));
const frames = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
const row = (page, n) => page.$eval(`.xterm-rows > div:nth-child(${n})`, (e) => e.textContent.replace(/\u00a0/g, ' ').trimEnd());
const typing = () => document.activeElement === document.querySelector('#terminal textarea');

// Waits until the log has said the text that many times, and the screen shows
// the question too.
async function said(page, text, times, prompt = text) {
  await page.waitForFunction((t, k) => [...document.querySelectorAll('#log > p')]
    .filter((l) => l.textContent === t).length >= k, { timeout: 60000, polling: 'mutation' }, text, times);
  await shown(page, prompt);
  await frames(page);
}

// Whether the keys under the terminal are shown as counting: the answers'
// and Enter's aria-disabled, and their look.
const keystate = () => [...document.querySelectorAll('#keys button')].filter((b) => !b.hidden)
  .map((b) => `${b.textContent.trim()}: ${b.getAttribute('aria-disabled')} ${getComputedStyle(b).borderStyle}`);

// The name composed by the phone's keyboard (an IME composition, not yet
// committed) and sent by the page's Enter, then in the next game by the
// keyboard's own; one tap answers each question; a tap while nothing waits
// does nothing, and the keys say so; once the name is read the keyboard
// goes down, and a tap on the table does not bring it up.
async function taps(browser, url) {
  const { page, problems } = await open(browser, url, phone);
  await page.goto(`${url}?deal=1335`);
  await shown(page, prompts[0]);
  const cdp = await page.createCDPSession();
  const compose = async (text) => {
    await page.tap('#name');
    await page.$eval('#name', (e) => { e.value = ''; });
    await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  };
  await compose('Ann');
  await page.tap('#enter');
  await shown(page, 'Ann  $');
  check(!(await page.evaluate(typing)) && await page.evaluate(() => document.activeElement.id !== 'name'),
    'phone: a name composed and sent by the page\'s Enter reaches the game, the keyboard down');
  await page.tap('#terminal');
  check(!(await page.evaluate(typing)) && await page.evaluate(() => document.activeElement.id !== 'name'),
    'phone: a tap on the table during a round does not bring the keyboard up');
  // During the pause before the question: every key shown as counting for
  // nothing, and a tap on one lost.
  const paused = await page.evaluate(keystate);
  const found = await violations(page);
  check(found.length === 0, 'phone: in a pause, the keys inactive, axe-core finds nothing', found);
  await page.tap('#keys [data-answer="y"]');
  await said(page, prompts[1], 1);
  const asked = await page.evaluate(keystate);
  check(paused.length > 0 && paused.every((k) => k.endsWith('true dashed'))
    && asked.every((k) => k.endsWith('false solid')),
  'phone: in a pause the keys are shown inactive, at a question active', [...paused, ...asked]);
  await page.tap('#keys [data-answer="y"]');
  await said(page, prompts[2], 1);
  const answered = (await told(page)).filter((l) => /^You answer [yn]\.$/.test(l));
  check(answered.join() === 'You answer y.', 'phone: one tap on Stay answers the card question', answered);
  const labels = await page.$$eval('#keys [data-answer]', (b) => b.map((e) => e.textContent.trim()));
  check(labels.join() === 'y Deal again,n Leave', 'phone: the keys name what they do', labels);
  await page.tap('#keys [data-answer="n"]');
  await page.waitForSelector('#over:not([hidden])', { timeout: 60000 });
  await page.tap('#fresh');
  await shown(page, prompts[0]);
  // The next game: composed, and sent by the keyboard's Enter.
  await compose('Bea');
  await page.keyboard.press('Enter');
  const bea = await page.waitForFunction((read) => new Function(`return (${read})()`)().includes('Bea  $'),
    { timeout: 5000, polling: 'mutation' }, screentext.toString()).then(() => true, () => false);
  check(bea, 'phone: a name composed and sent by the keyboard\'s Enter reaches the game');
  check(problems.length === 0, 'phone, taps: no console error', problems);
  await cdp.detach();
  await page.close();
}

// A first visit on a phone whose emulator's script is slow to come: the
// page is drawn with the name's field first, in the place it keeps, and a
// name typed and sent there before the game has loaded is the game's once
// it asks; nothing moves when the table comes.
async function early(browser, url) {
  const { page, problems } = await open(browser, url, phone);
  await page.evaluateOnNewDocument(watchshifts);
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.setRequestInterception(true);
  page.on('request', async (r) => {
    if (r.url().endsWith('/xterm.js')) await held;
    r.continue();
  });
  const loading = page.goto(`${url}?deal=1335`);
  await until(page, 'the name\'s field drawn', namefieldready);
  const before = await page.evaluate(() => typeof Terminal === 'undefined');
  await tap(page, 'Ann\r');
  release();
  await loading;
  await shown(page, 'Ann  $');
  const shifts = await page.evaluate(() => window.shifts.filter((e) => !e.hadRecentInput)
    .reduce((sum, e) => sum + e.value, 0));
  check(before && shifts <= 0.05, 'phone: the name\'s field drawn before the emulator has loaded, a name'
    + ' sent there then played, nothing moved', [`emulator not yet loaded: ${before}`, `shift ${shifts.toFixed(3)}`]);
  check(problems.length === 0, 'phone, a name before the game: no console error', problems);
  await page.close();
}

// The phone's keyboard up at 320x568 (the visual viewport shrunk under the
// page): the name's row stays in view, and does not move as a letter is typed.
async function keyboard(browser, url) {
  const { page, problems } = await open(browser, url, { ...phone, width: 320, height: 568 });
  await page.evaluateOnNewDocument(() => {
    const seen = new EventTarget();
    Object.assign(seen, { offsetTop: 0, offsetLeft: 0, scale: 1, width: innerWidth, height: innerHeight });
    Object.defineProperty(window, 'visualViewport', { get: () => seen });
    window.keyboardup = (height) => {
      seen.height = height;
      seen.dispatchEvent(new Event('resize'));
    };
  });
  await page.goto(`${url}?deal=1335`);
  await shown(page, prompts[0]);
  await page.tap('#terminal');
  const visible = 568 - 260;
  await page.evaluate((h) => window.keyboardup(h), visible);
  await frames(page);
  const place = () => {
    const r = document.getElementById('name').getBoundingClientRect();
    return { top: r.top, bottom: r.bottom, focused: document.activeElement.id };
  };
  const up = await page.evaluate(place);
  const cdp = await page.createCDPSession();
  await cdp.send('Input.insertText', { text: 'A' });
  await cdp.detach();
  await frames(page);
  const typed = await page.evaluate(place);
  check(up.focused === 'name' && up.top >= 0 && up.bottom <= visible && Math.abs(typed.top - up.top) < 1,
    'phone 320x568, a tap on the table, the keyboard up: the name\'s field in view, unmoved by a letter typed',
    [JSON.stringify({ up, typed, visible })]);
  check(problems.length === 0, 'phone, the keyboard up: no console error', problems);
  await page.close();
}

// The text's size is held through a game in each hold of the phone and on
// the narrowest: a name of 19 letters, the odds and the closing line leave
// it as the page chose it when it opened, at least as large as that size
// wants, and the closing line stands whole on the screen below the table.
async function heldsize(browser, url) {
  const font = () => parseFloat(getComputedStyle(document.querySelector('.xterm-rows > div')).fontSize);
  for (const size of sizes.filter((s) => !s.desktop)) {
    const label = `${size.what}, a long name and the odds`;
    const { page, problems } = await open(browser, url, size.viewport);
    await page.goto(`${url}?deal=17&odds=1&fast=1`);
    const fonts = [];
    await shown(page, prompts[0]);
    fonts.push(await page.evaluate(font));
    await tap(page, 'Bartholomewalexande\r');
    for (const [prompt, keys] of [[prompts[1], 'y\r'], [prompts[2], 'n\r']]) {
      await said(page, prompt, 1);
      fonts.push(await page.evaluate(font));
      await tap(page, keys);
    }
    await page.waitForSelector('#over:not([hidden])', { timeout: 60000 });
    await frames(page);
    fonts.push(await page.evaluate(font));
    check(fonts.every((f) => f === fonts[0] && f >= size.font), `${label}: the text's size held through the game`,
      [fonts.join(', ')]);
    const screen = await page.$$eval('.xterm-rows > div', (rows) => rows.map((r) => r.textContent.replace(/\u00a0/g, ' ')));
    // Below the user's seat, and so below the whole table.
    const from = screen.findIndex((r) => r.startsWith('Bartholomewalexande leaves'));
    const seat = screen.findIndex((r) => r.startsWith('Bartholomewalexande  $'));
    const ending = screen.slice(from).map((r) => r.trim()).filter((r) => r).join(' ');
    check(screen[0].startsWith('Sam') && seat >= 0 && from > seat
      && /^Bartholomewalexande leaves the table with .*; deal 17\.$/.test(ending),
      `${label}: the closing line whole below the table`, screen);
    check(problems.length === 0, `${label}: no console error`, problems);
    await page.close();
  }
}

// The table as large as the screen: on a desktop of 1920x1080 the console's
// window well past 16 px, on an iPad upright the compact table across its
// width, the table's width or height filling the room; a phone sideways
// whose viewport loses height alone (a toolbar shown) fitted again at a
// question, every drawn cell still in view.
async function large(browser, url) {
  const screens = [
    { what: 'desktop 1920x1080', viewport: { width: 1920, height: 1080 }, font: 24, window: { columns: 80, rows: 25 } },
    { what: 'iPad 768x1024', viewport: { ...phone, width: 768, height: 1024, deviceScaleFactor: 2 }, font: 24,
      window: { columns: 40, rows: 23 } },
  ];
  const filled = () => {
    const r = document.querySelector('.xterm-screen').getBoundingClientRect();
    return Math.max(r.width / innerWidth, r.height / innerHeight);
  };
  for (const size of screens) {
    const { page, problems } = await open(browser, url, size.viewport);
    await page.goto(`${url}?deal=1335&fast=1`);
    await shown(page, prompts[0]);
    await frames(page);
    const got = await page.evaluate(where);
    const share = await page.evaluate(filled);
    console.log(`     ${size.what}: font ${got.font} px, the table ${(100 * share).toFixed(0)} % of the screen`);
    check(got.font >= size.font && JSON.stringify(got.window) === JSON.stringify(size.window) && share >= 0.75
      && got.hidden.length === 0, `${size.what}: the ${size.window.columns}x${size.window.rows} window at`
      + ` ${size.font} px or more, filling the screen's width or height, every cell in view`,
    [JSON.stringify({ ...got, share })]);
    const found = await violations(page);
    check(found.length === 0, `${size.what}: axe-core finds nothing`, found);
    check(problems.length === 0, `${size.what}: no console error`, problems);
    await page.close();
  }
  const { page, problems } = await open(browser, url, { ...phone, width: 844, height: 390 });
  await page.goto(`${url}?deal=1335&fast=1`);
  await shown(page, prompts[0]);
  await tap(page, 'Ann\r');
  await said(page, prompts[1], 1);
  const before = await page.evaluate(where);
  await page.setViewport({ ...phone, width: 844, height: 300 });
  await frames(page);
  await frames(page);
  const got = await page.evaluate(where);
  const rows = await page.$$eval('.xterm-rows > div', (all) => all.map((e) => e.textContent.replace(/\u00a0/g, ' ').trimEnd()));
  const row = rows.find((r) => r.endsWith(prompts[1]));
  check(got.hidden.length === 0 && got.scrolled === 0 && got.font < before.font && row !== undefined,
    'phone 844x390 losing 90 px of height at a question (a toolbar): fitted again, every drawn cell in view',
    [JSON.stringify({ before: before.font, got }), JSON.stringify(row)]);
  check(problems.length === 0, 'phone, its height changed: no console error', problems);
  await page.close();
}

// A part in a browser context of its own: a game an earlier part left kept
// would be offered first, at any address.
async function alone(part, browser, url) {
  const context = await browser.createBrowserContext();
  try {
    await part(context, url);
  } finally {
    await context.close();
  }
}

await session(webdir, site, async (browser, url) => {
  for (const size of sizes) await game(browser, url, size);
  await longname(browser, url);
  await taps(browser, url);
  await alone(early, browser, url);
  await alone(keyboard, browser, url);
  await alone(heldsize, browser, url);
  await alone(large, browser, url);
});
