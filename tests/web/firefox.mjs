// The page in Firefox ESR, in one lean run: a whole game whose screens at
// each question and at the end are the terminal edition's for the same deal
// and keys, with no scrollbar drawn over the terminal; the kept game
// reloaded, offered and gone on with; and a game played offline, the server
// gone, from what the service worker kept. No console error in any.
//
//   node firefox.mjs WEBDIR SITE SCREENS
import { execFileSync } from 'node:child_process';

import { check, checkpace, differences, open, prompts, readscreen, serve, session, shown, timeout, type } from './harness.mjs';

const [webdir, site, screens] = process.argv.slice(2);
const desk = { width: 900, height: 760 };
const offerquestion = 'Go on with it? (Y,N):';
const frames = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
// What went wrong in a page, but the icon's request that a reload cuts short.
const wrong = (problems) => problems.filter((p) => !/^request failed: .*icon-192\.png$/.test(p));

// The terminal's scrollbar: how wide its viewport draws one (nothing in it
// ever scrolls).
function scrollbar() {
  const viewport = document.querySelector('.xterm-viewport');
  return viewport.offsetWidth - viewport.clientWidth;
}

// Deal 1335 by keys, held against the terminal edition's screens.
async function game(browser, url) {
  const steps = [[prompts[0], 'Ann\r'], [prompts[1], 'y\r'], [prompts[2], 'n\r']];
  const expected = JSON.parse(execFileSync(screens, ['1335', ...steps.flat()], { encoding: 'utf8' }));
  const { page, problems } = await open(browser, url, desk);
  await page.goto(`${url}?deal=1335&fast=1`);
  for (const [i, [prompt, keys]] of steps.entries()) {
    await shown(page, prompt);
    await frames(page);
    const got = await page.evaluate(readscreen);
    check(differences(expected[i], got).length === 0, `Firefox: the screen at "${prompt}"`,
      differences(expected[i], got));
    if (i === 0) {
      const bar = await page.evaluate(scrollbar);
      check(bar === 0, 'Firefox: no scrollbar over the terminal', [`${bar} px`]);
    }
    await type(page, keys);
  }
  await page.waitForSelector('#over:not([hidden])', { timeout });
  await frames(page);
  const last = await page.evaluate(readscreen);
  check(differences(expected[steps.length], last).length === 0, 'Firefox: the screen once the game ended',
    differences(expected[steps.length], last));
  check(problems.length === 0, 'Firefox, a game: no console error, nothing from elsewhere', problems);
  await page.close();
}

// A round played, the page reloaded at "Another hand?": the game offered,
// and gone on with at its second round.
async function reload(browser, url) {
  const { page, problems } = await open(browser, url, desk);
  await page.goto(`${url}?fast=1`);
  await shown(page, prompts[0]);
  await type(page, 'Ann\r');
  await shown(page, prompts[1]);
  await type(page, 'n\r');
  await shown(page, prompts[2]);
  await page.reload();
  await shown(page, offerquestion);
  const offer = (await page.evaluate(readscreen)).rows[0];
  check(/^Ann's game is kept, with \$[\d,]+ after 1 round \(/.test(offer), 'Firefox: a reload offers the kept game',
    [offer]);
  await type(page, 'y\r');
  await shown(page, prompts[1]);
  const told = await page.$$eval('#log > p', (lines) => lines.map((l) => l.textContent));
  check(told.some((l) => l.startsWith('Round 2.')),
    'Firefox: and goes on with its second round', told.slice(0, 6));
  await page.evaluate(() => localStorage.clear());
  check(wrong(problems).length === 0, 'Firefox, the kept game: no console error', problems);
  await page.close();
}

// The site from a server of its own, which goes once the service worker
// has kept the files: the page reloaded plays a whole game.
async function offline(browser) {
  const { server, url } = await serve(site);
  const { page, problems } = await open(browser, url, desk);
  await page.goto(`${url}?deal=4935&fast=1`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  server.kill();
  await new Promise((r) => server.on('exit', r));
  await page.reload();
  await shown(page, prompts[0]);
  await type(page, 'Zoe\r');
  await shown(page, prompts[1]);
  await type(page, 'n\r');
  await shown(page, prompts[2]);
  await type(page, 'n\r');
  await page.waitForSelector('#over:not([hidden])', { timeout });
  check(true, 'Firefox: offline, the page reloaded plays a whole game');
  check(wrong(problems).length === 0, 'Firefox offline: no console error', problems);
  await page.close();
}

await session(webdir, site, async (browser, url) => {
  await checkpace(browser, url, 'Firefox: ');
  await game(browser, url);
  await reload(browser, url);
  await offline(browser);
}, { firefox: true });
