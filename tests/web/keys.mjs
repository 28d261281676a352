// The page as a user works it, in headless Chromium: keys typed while the
// focus is elsewhere on the page, control keys among them, edit the line as
// in the terminal; keys typed during a pause wait for their question; the
// cursor shows at a question and nowhere during a pause; the log ends with
// the game's summary line; the odds an address asks for are told; an
// address value with characters of more than one byte is read whole; and
// the terminal stays inside the page's margins at every width.
//
//   node keys.mjs WEBDIR SITE
import { check, checkpace, open, prompts, screentext, session, shown, timeout, type } from './harness.mjs';

const [webdir, site] = process.argv.slice(2);

// Where the emulator shows its cursor, as row and column from 1; null while
// it is hidden.
function cursor() {
  const rows = [...document.querySelectorAll('.xterm-rows > div')];
  for (const [r, row] of rows.entries()) {
    let column = 1;
    for (const node of row.childNodes) {
      if (node.nodeType === Node.ELEMENT_NODE && node.classList.contains('xterm-cursor')) {
        return { row: r + 1, column };
      }
      column += [...node.textContent].length;
    }
  }
  return null;
}

// The emulator's cursor once the page has drawn what it has taken in.
async function cursorof(page) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  return page.evaluate(cursor);
}

// The text of a row once it reads as wanted, or as it reads after a few
// seconds.
async function rowonce(page, n, want) {
  const read = (r) => document.querySelectorAll('.xterm-rows > div')[r - 1].textContent
    .replace(/\u00a0/g, ' ').trimEnd();
  await page.waitForFunction((r, w, f) => new Function(`return (${f})`)()(r) === w,
    { timeout: 5000, polling: 'mutation' }, n, want, read.toString()).catch(() => {});
  return page.evaluate(read, n);
}

// Presses a key with Ctrl held.
async function control(page, key) {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
}

// One game: the name typed and edited with the focus on the page's text,
// the first answer typed during the pause before its question, the cursor
// looked at on the way, and the rest of a long game typed ahead.
async function game(browser, url) {
  const { page, problems } = await open(browser, url, { width: 900, height: 760 });
  await page.goto(`${url}?deal=1335&fast=1&odds=1`);
  await shown(page, prompts[0]);
  const atname = await cursorof(page);
  check(atname?.row === 1 && atname.column === prompts[0].length + 2,
    'at the name prompt the cursor shows after the question', [JSON.stringify(atname)]);

  // Ctrl-W takes the last word, Ctrl-U the line, Backspace a character. A
  // key typed elsewhere gives the terminal the focus: a click before each.
  const elsewhere = async (keys, ctrl) => {
    await page.click('#rules');
    await (ctrl ? control(page, keys) : type(page, keys));
  };
  await elsewhere('Bob Cy');
  await elsewhere('KeyW', true);
  await elsewhere('Al');
  await elsewhere('KeyU', true);
  await elsewhere('Annx');
  await elsewhere('\x7f');
  const edited = await rowonce(page, 1, `${prompts[0]} Ann`);
  check(edited === `${prompts[0]} Ann`, 'keys typed with the focus elsewhere edit the name as in the terminal',
    [JSON.stringify(edited)]);
  await type(page, '\r');

  // The table, then a pause before the first question: no cursor, and the
  // answer typed now waits for it.
  await shown(page, 'Sam  $');
  const inpause = await cursorof(page);
  const early = await page.evaluate((read, p) => !new Function(`return (${read})()`)().includes(p),
    screentext.toString(), prompts[1]);
  check(early && inpause === null, 'during the pause the cursor is hidden', [JSON.stringify(inpause)]);
  await type(page, 'y\r');
  check(early, 'the answer was typed before its question came');
  await shown(page, prompts[2]);
  const before = await page.$$eval('#log > p', (lines) => lines.map((l) => l.textContent))
    .then((lines) => lines[lines.indexOf(prompts[1]) - 1]);
  check(/^Staying in wins \d+% of the time, worth .*\$\d+ against folding\.$/.test(before ?? ''),
    'an address asking for the odds has them told before the card question', [JSON.stringify(before)]);
  // A question waiting, nothing to draw: the page draws no frame (the
  // hidden textarea's caret, blinking, would draw two a second).
  await page.tracing.start({ categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline.frame'] });
  await new Promise((r) => setTimeout(r, 2000));
  const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString());
  const frames = trace.traceEvents.filter((e) => e.name === 'BeginMainThreadFrame').length;
  check(frames === 0, 'while a question waits the page draws no frame', [`${frames} in two seconds`]);
  const athand = await cursorof(page);
  check(athand?.row === 23 && athand.column === prompts[2].length + 2,
    'at a question the cursor shows in its field', [JSON.stringify(athand)]);
  // Eleven more rounds typed ahead, folding in each: every key waits for
  // its question, and the log, longer than it keeps, ends with the summary.
  await type(page, `y\r${'n\ry\r'.repeat(10)}n\rn\r`);
  await page.waitForSelector('#over:not([hidden])', { timeout: 4 * timeout });
  const told = await page.$$eval('#log > *', (lines) => lines.map((l) => l.textContent));
  check(/^Ann leaves the table with -?\$[\d,]+ after 12 rounds \(/.test(told.at(-1) ?? ''),
    'after twelve rounds typed ahead the log ends with the summary line', told.slice(-3));
  check(problems.length === 0, 'the game: no console error, nothing from elsewhere', problems);
  await page.close();
}

// An address value with characters of two bytes in UTF-8 is taken whole:
// refused, and named in the refusal as written.
async function addresses(browser, url) {
  const refused = [
    ['deal=17é', "the deal must be a number from 0 to 5002, not '17é'"],
    ['glyphs=asciï', "unknown glyph set 'asciï'"],
    ['glyphs=ascii&deal=ü1', "not 'ü1'"],
  ];
  for (const [query, problem] of refused) {
    const { page, problems } = await open(browser, url, { width: 900, height: 760 });
    await page.goto(`${url}?${encodeURI(query)}`);
    await page.waitForSelector('#refused:not([hidden])', { timeout });
    const text = await page.$eval('#refused', (e) => e.textContent.replace(/\s+/g, ' '));
    check(text.includes(problem), `?${query}: refused, the value named whole`, [JSON.stringify(text)]);
    check(problems.length === 0, `?${query}: no console error`, problems);
    await page.close();
  }
}

// The terminal inside the page's margins, at a phone's width and wider.
async function margins(browser, url) {
  const { page, problems } = await open(browser, url, { width: 900, height: 760 });
  await page.goto(`${url}?deal=1335`);
  await shown(page, prompts[0]);
  for (const width of [320, 360, 375, 390, 412, 600, 900]) {
    await page.setViewport({ width, height: 760 });
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const got = await page.evaluate(() => {
      const main = document.querySelector('main');
      const box = main.getBoundingClientRect();
      const style = getComputedStyle(main);
      const terminal = document.getElementById('terminal').getBoundingClientRect();
      return { left: terminal.left, right: terminal.right,
        from: box.left + parseFloat(style.paddingLeft), to: box.right - parseFloat(style.paddingRight),
        scroll: document.documentElement.scrollWidth, width: innerWidth };
    });
    check(got.left >= got.from - 0.5 && got.right <= got.to + 0.5 && got.scroll <= got.width,
      `at ${width} wide the terminal stands within the page's margins`, [JSON.stringify(got)]);
  }
  check(problems.length === 0, 'the margins: no console error', problems);
  await page.close();
}

await session(webdir, site, async (browser, url) => {
  await checkpace(browser, url, '');
  await game(browser, url);
  await addresses(browser, url);
  await margins(browser, url);
});
