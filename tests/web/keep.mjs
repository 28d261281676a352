// The page keeps its game across reloads: a game reloaded after three
// rounds comes back and plays its fourth as the same game left alone does;
// reloaded in the middle of a round it comes back at that round's start;
// two tabs never play the kept game both; storage that is refused, full or
// holds what the page did not write gives a game as without storage and one
// line that says so; every address offers the kept game first, and the
// deal's link shows only once a game has ended, with the same deal again and
// a new deal; the offer tells the user's own money, N as n starts a new game
// of the clock's deal, and y goes on in the kept game's glyphs and pace
// unless the address asks otherwise; the player's records after two games.
// Each part plays in a browser context of its own, with storage of its own.
//
//   node keep.mjs WEBDIR SITE
import fs from 'node:fs';
import path from 'node:path';
import { check, differences, open, phone, prompts, readscreen, session, timeout, type, until } from './harness.mjs';

const [webdir, site] = process.argv.slice(2);
const axe = fs.readFileSync(path.join(webdir, 'node_modules/axe-core/axe.min.js'), 'utf8');
const desk = { width: 900, height: 760 };
const offerquestion = 'Go on with it? (Y,N):';
const gamekey = 'guts-game';
// A game as the page keeps it, after seven rounds of deal 17.
const kim = '{"version":1,"name":"Kim","money":[4000,5000,5000,5000,5975],"pot":25,"rounds":7,'
  + '"random":12345,"deal":17,"glyphs":"unicode","fast":true}';

// What went wrong in a page, but the icon's request that a reload cuts short.
const wrong = (problems) => problems.filter((p) => !/^request failed: .*icon-192\.png$/.test(p));
const told = (page) => page.$$eval('#log > p', (lines) => lines.map((l) => l.textContent));
const stored = (page, key = gamekey) => page.evaluate((k) => localStorage.getItem(k), key);
const note = (page) => page.$eval('#note', (n) => (n.hidden ? '' : n.textContent));

// Waits for the nth time the log says the prompt in this page, and for the
// screen to show it (a card question on a round's own table, not the last
// round's); then the screen.
async function at(page, prompt, n = 1) {
  await until(page, `the log to ask ${JSON.stringify(prompt)} ${n === 1 ? 'once' : `${n} times`}`,
    (p, k) => [...document.querySelectorAll('#log > p')].filter((l) => l.textContent === p).length >= k, [prompt, n]);
  await until(page, `the screen to show ${JSON.stringify(prompt)}`, (p) => {
    const text = document.querySelector('.xterm-rows').textContent.replace(/\u00a0/g, ' ');
    return text.includes(p) && (p !== 'Another card (y,N)?' || !text.includes('Another hand?'));
  }, [prompt]);
  return page.evaluate(readscreen);
}

// Plays rounds from the first card question on: at each the keys given,
// then "y" for another hand, but the last round is left at its hand question.
async function rounds(page, answers, from = 1) {
  for (let i = 0; i < answers.length; i++) {
    if (i > 0) await type(page, 'y\r');
    await at(page, prompts[1], from + i);
    await type(page, answers[i] + '\r');
    await at(page, prompts[2], from + i);
  }
}

// The log from the start of a round on.
const fromround = (lines, n) => lines.slice(lines.lastIndexOf(lines.find((l) => l.startsWith(`Round ${n}.`))));

// In a context of its own: a page at the address, and its problems.
async function fresh(browser, url, query = '', viewport = desk) {
  const context = await browser.createBrowserContext();
  const opened = await open(context, url, viewport);
  await opened.page.goto(url + query);
  await at(opened.page, prompts[0]);
  return { context, ...opened };
}

// Three rounds, a reload at the hand question: the fourth round the same as
// the game played straight; a reload in its middle comes back at its start.
async function reloads(browser, url) {
  const { context, page, problems } = await fresh(browser, url, '?fast=1');
  await type(page, 'Ann\r');
  await rounds(page, ['y', 'n', 'y']);
  const deal = await page.$eval('#number', (n) => n.textContent);
  const after3 = await stored(page);
  await page.reload();
  const offer = await at(page, offerquestion);
  const kept = /^Ann's game is kept, with \$[\d,]+ after 3 rounds \([^)]*\)\.$/;
  check(kept.test(offer.rows[0]) && offer.rows[1].startsWith(offerquestion)
    && (await told(page)).some((l) => kept.test(l)) && (await page.$eval('#number', (n) => n.textContent)) === deal,
  'a reload after three rounds asks, on the screen and in the log, to go on with the game', offer.rows.slice(0, 2));
  await type(page, '\ry\r');
  const card = await at(page, prompts[1]);
  await page.reload();
  await at(page, offerquestion);
  check(await stored(page) === after3, 'a reload in the middle of a round keeps the game as at its start');
  await type(page, 'y\r');
  const again = await at(page, prompts[1]);
  check(differences(card, again).length === 0, 'it comes back at the start of that round, dealt the same',
    differences(card, again));
  await type(page, 'y\r');
  const hand = await at(page, prompts[2]);
  const log = fromround(await told(page), 4);

  const straight = await fresh(browser, url, `?deal=${deal}&fast=1`);
  await type(straight.page, 'Ann\r');
  await rounds(straight.page, ['y', 'n', 'y']);
  await type(straight.page, 'y\r');
  const card4 = await at(straight.page, prompts[1], 4);
  await type(straight.page, 'y\r');
  const hand4 = await at(straight.page, prompts[2], 4);
  const log4 = fromround(await told(straight.page), 4);
  check(differences(card4, card).length === 0 && differences(hand4, hand).length === 0,
    'the fourth round after the reload shows what the game left alone shows',
    [...differences(card4, card), ...differences(hand4, hand)]);
  check(log.length > 5 && JSON.stringify(log) === JSON.stringify(log4),
    'and tells the same in the log', log.filter((l, i) => l !== log4[i]));

  // n ends the game for good: nothing kept, and a new game at the name prompt.
  await type(page, 'n\r');
  await page.waitForSelector('#over:not([hidden])', { timeout });
  check(await stored(page) === null, '"n" to another hand forgets the kept game');
  await page.reload();
  await at(page, prompts[0]);
  check(!(await told(page)).includes(offerquestion), 'and the next page starts a new game');
  check(wrong([...problems, ...straight.problems]).length === 0, 'reloads: no console error',
    [...problems, ...straight.problems]);
  await context.close();
  await straight.context.close();
}

// Two tabs: the first holds the kept game, the second plays a new one that
// it does not keep.
async function tabs(browser, url) {
  const { context, page, problems } = await fresh(browser, url, '?fast=1');
  // With nothing kept, the second tab claims no kept game.
  const early = await open(context, url, desk);
  await early.page.goto(url + '?fast=1');
  await at(early.page, prompts[0]);
  const said = await note(early.page);
  check(/another tab/.test(said) && /not kept/.test(said) && !/kept game/.test(said),
    'a second tab where nothing is kept says only that its own game is not kept', [said]);
  await early.page.close();
  await page.evaluate((k, t) => localStorage.setItem(k, t), gamekey, kim);
  await page.reload();
  await at(page, offerquestion);
  const second = await open(context, url, desk);
  await second.page.goto(url + '?fast=1');
  await at(second.page, prompts[0]);
  check(/open in another tab/.test(await note(second.page)) && !(await told(second.page)).includes(offerquestion),
    'a second tab says the page is open in another tab and starts a new one', [await note(second.page)]);
  await type(second.page, 'Bo\r');
  await rounds(second.page, ['n']);
  check(await stored(page) === kim, 'the second tab keeps nothing of its game');
  await type(second.page, 'n\r');
  await second.page.waitForSelector('#over:not([hidden])', { timeout });
  check(await stored(page) === kim, 'nor does its game\'s end forget the first tab\'s');
  await page.bringToFront();
  await type(page, 'y\r');
  await at(page, prompts[1]);
  const resumed = { deal: await page.$eval('#number', (n) => n.textContent), note: await note(page) };
  check(resumed.deal === '17' && resumed.note === '', 'the first tab goes on with the kept game',
    [JSON.stringify(resumed)]);
  // The first tab closed while the second plays: the second keeps its game
  // from then on, and says so.
  await second.page.bringToFront();
  await second.page.click('#again');
  await at(second.page, prompts[0]);
  await type(second.page, '\r');
  await at(second.page, prompts[1]);
  await page.close();
  await until(second.page, 'the second tab to say it keeps its game once the first has closed',
    () => /kept from now on/.test(document.getElementById('note').textContent));
  await type(second.page, 'n\r');
  await at(second.page, prompts[2]);
  const now = await stored(second.page);
  check(/^\{"version":1,"name":"Bo",.*"rounds":1,/.test(now ?? ''),
    'once the first tab has closed, the second keeps its game at its next round\'s end', [String(now)]);
  check(wrong([...problems, ...early.problems, ...second.problems]).length === 0, 'two tabs: no console error',
    [...problems, ...early.problems, ...second.problems]);
  await context.close();
}

// Storage that throws on every use, and storage that is full.
async function refused(browser, url) {
  const context = await browser.createBrowserContext();
  const { page, problems } = await open(context, url, desk);
  await page.evaluateOnNewDocument(() => Object.defineProperty(window, 'localStorage', {
    get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
  }));
  await page.goto(url + '?fast=1');
  await at(page, prompts[0]);
  await type(page, 'Ann\r');
  await rounds(page, ['y']);
  check(/does not let the page keep/.test(await note(page)), 'storage that throws: the game plays, and the page says it cannot keep it',
    [await note(page)]);
  // A finished game claims no records, and offers none to forget.
  await type(page, 'n\r');
  await page.waitForSelector('#over:not([hidden])', { timeout });
  const shown = await page.$eval('#records', (r) => (r.hidden ? '' : r.textContent));
  check(shown === '' && /does not let the page keep/.test(await note(page)),
    'storage that throws: a finished game shows no records and no button to forget them', [shown]);
  check(wrong(problems).length === 0, 'storage that throws: no console error', problems);
  await context.close();

  const full = await fresh(browser, url, '?fast=1');
  await full.page.evaluate(() => {
    const chunk = 'x'.repeat(1 << 20);
    try {
      for (let i = 0; i < 64; i++) localStorage.setItem('filler' + i, chunk);
    } catch { /* full */ }
    try {
      for (let i = 0; i < 4096; i++) localStorage.setItem('small' + i, 'x'.repeat(1024));
    } catch { /* full */ }
  });
  await full.page.reload();
  await at(full.page, prompts[0]);
  check(await note(full.page) === '', 'a full storage says nothing before it fails');
  await type(full.page, 'Ann\r');
  await rounds(full.page, ['y']);
  const said = await note(full.page);
  check(/does not let the page keep/.test(said) && await stored(full.page) === null,
    'a full storage: the game plays, and the page says once it cannot keep it', [said]);
  check(wrong(full.problems).length === 0, 'a full storage: no console error', full.problems);
  await full.context.close();
}

// Kept texts the page cannot read are set aside with one line, and a new
// game starts; a deal in the address offers the kept game first.
async function unreadable(browser, url) {
  const entries = {
    'cut short': kim.slice(0, 60),
    'of another version': kim.replace('"version":1', '"version":2'),
    'with money out of range': kim.replace('4000', '2147483648'),
  };
  const { context, page, problems } = await fresh(browser, url, '?fast=1');
  for (const [what, text] of Object.entries(entries)) {
    await page.evaluate((k, t) => localStorage.setItem(k, t), gamekey, text);
    await page.reload();
    // The name prompt, or (wrongly) the offer to go on.
    await page.waitForFunction((g, p) => [...document.querySelectorAll('#log > p')]
      .some((l) => l.textContent === g || l.textContent === p), { timeout }, offerquestion, prompts[0]);
    const said = await note(page);
    const aside = await stored(page, 'guts-game-set-aside');
    check(/cannot be read/.test(said) && !(await told(page)).includes(offerquestion) && aside === text
      && await stored(page) === null, `a kept game ${what} is set aside, said in one line, and a new game starts`,
    [said, String(aside)]);
  }
  // The end of the input at the offer leaves the game kept; n forgets it.
  await page.evaluate((k, t) => localStorage.setItem(k, t), gamekey, kim);
  await page.reload();
  await at(page, offerquestion);
  await page.keyboard.down('Control');
  await page.keyboard.press('d');
  await page.keyboard.up('Control');
  await page.waitForSelector('#over:not([hidden])', { timeout });
  check(await stored(page) === kim, 'the end of the input at the offer ends the page\'s game, the kept one still kept');
  await page.reload();
  await at(page, offerquestion);
  await type(page, 'n\r');
  await at(page, prompts[0]);
  check(await stored(page) === null, '"n" to the offer starts a new game at the name prompt and forgets the kept one');
  await page.evaluate((k, t) => localStorage.setItem(k, t), gamekey, kim);
  await page.goto(url + '?deal=bad');
  await page.waitForSelector('#refused:not([hidden])', { timeout });
  check(await stored(page) === kim, 'a refused address keeps the kept game');
  await page.goto(url + '?deal=1335&fast=1');
  await at(page, offerquestion);
  check(await stored(page) === kim, 'an address with a deal offers the kept game first');
  await type(page, 'n\r');
  await at(page, prompts[0]);
  await type(page, 'Bo\r');
  await rounds(page, ['n']);
  check(/^\{"version":1,"name":"Bo",.*"rounds":1,.*"deal":1335,/.test(await stored(page)),
    'and after "n" plays its deal, kept in its place', [await stored(page)]);
  check(wrong(problems).length === 0, 'unreadable games: no console error', problems);
  await context.close();
}

// The name prompt or the card question, whichever comes first; true for the
// name prompt.
async function named(page) {
  const prompt = await page.waitForFunction((n, c) => [...document.querySelectorAll('#log > p')]
    .map((l) => l.textContent).find((l) => l === n || l === c),
  { timeout, polling: 'mutation' }, prompts[0], prompts[1]);
  return (await prompt.jsonValue()) === prompts[0];
}

// A game kept in ASCII under fast, offered at an address that asks for
// neither, with the clock stopped: the offer tells the user's money; N starts
// a new game of the clock's deal, forgetting the kept one; y goes on in ASCII
// and fast, as the next round's keeping says; an address that asks for
// Unicode goes on in Unicode.
async function offers(browser, url) {
  const context = await browser.createBrowserContext();
  const { page, problems } = await open(context, url, desk);
  await page.evaluateOnNewDocument(() => {
    const stopped = 1767225600000;
    Date.now = () => stopped;
  });
  await page.goto(url);
  await at(page, prompts[0]);
  const clock = Number(await page.$eval('#number', (n) => n.textContent));
  // Kept with another deal than the clock's.
  const ascii = kim.replace('"deal":17', `"deal":${(clock + 1) % 5003}`).replace('"unicode"', '"ascii"');
  await page.evaluate((k, t) => localStorage.setItem(k, t), gamekey, ascii);
  await page.reload();
  const offer = await at(page, offerquestion);
  check(/^Kim's game is kept, with \$4,000 after 7 rounds/.test(offer.rows[0]), 'the offer tells the user\'s money',
    [offer.rows[0]]);
  await type(page, 'N\r');
  const fresh = await named(page);
  const deal = Number(await page.$eval('#number', (n) => n.textContent));
  check(fresh && deal === clock && await stored(page) === null,
    '"N" to the offer starts a new game of the clock\'s deal and forgets the kept one',
    [`deal ${deal}, the clock's ${clock}`]);
  await page.evaluate((k, t) => localStorage.setItem(k, t), gamekey, ascii);
  await page.reload();
  await at(page, offerquestion);
  await type(page, 'y\r');
  const card = await at(page, prompts[1]);
  const text = card.rows.join('\n');
  check(text.includes('#') && !/[♥♦♣♠æ]/.test(text), 'a game kept in ASCII goes on in ASCII',
    card.rows.slice(0, 12));
  await type(page, 'n\r');
  await at(page, prompts[2]);
  const after = await stored(page);
  check(/"rounds":8,.*"glyphs":"ascii","fast":true\}$/.test(after), 'and under fast, as it keeps its next round',
    [after]);
  await page.goto(url + '?glyphs=unicode');
  await at(page, offerquestion);
  await type(page, 'y\r');
  const unicode = (await at(page, prompts[1])).rows.join('\n');
  check(/[♥♦♣♠]/.test(unicode) && unicode.includes('æ'), 'an address that asks for Unicode goes on in Unicode');
  check(wrong(problems).length === 0, 'offers: no console error', problems);
  await context.close();
}

// A link or an address never throws the kept game away: the deal's link is
// not shown during a game, and the kept game is offered first at an address
// with a deal, a reload of it too; "n" then plays the address's deal. At the
// end the same deal again and a new deal, both large enough for a finger and
// reached by Tab, axe-core finding nothing.
async function addresses(browser, url) {
  const { context, page, problems } = await fresh(browser, url, '?fast=1', phone);
  const seen = (id) => page.$eval(`#${id}`, (e) => e.getClientRects().length > 0);
  await type(page, 'Ann\r');
  await rounds(page, ['y', 'n']);
  await type(page, 'y\r');
  await at(page, prompts[1], 3);
  const deal = Number(await page.$eval('#number', (n) => n.textContent));
  check(!(await seen('replay')) && await seen('number'), 'during a game the deal shows, its link does not');
  const other = (deal + 1) % 5003;
  await page.goto(url + `?deal=${other}&fast=1`);
  const offer = await at(page, offerquestion);
  check(/^Ann's game is kept, with .* after 2 rounds/.test(offer.rows.slice(0, 2).join(' ')),
    'an address with a deal offers the kept game first', offer.rows.slice(0, 2));
  await page.reload();
  await at(page, offerquestion);
  await type(page, 'y\r');
  await at(page, prompts[1]);
  check(Number(await page.$eval('#number', (n) => n.textContent)) === deal
    && /"rounds":2,/.test(await stored(page)), 'its reload offers it too, and "y" goes on with it');
  const address = await page.evaluate(() => location.search);
  check(address === `?deal=${deal}&fast=1`, 'the address then says the deal the kept game plays', [address]);
  await page.goto(url + `?deal=${other}&fast=1`);
  await at(page, offerquestion);
  await type(page, 'n\r');
  await at(page, prompts[0]);
  check(Number(await page.$eval('#number', (n) => n.textContent)) === other && await stored(page) === null,
    '"n" plays the address\'s deal');
  await type(page, 'Bo\r');
  await rounds(page, ['n']);
  await type(page, 'n\r');
  await page.waitForSelector('#over:not([hidden])', { timeout });
  const end = await page.evaluate(() => ['again', 'fresh', 'replay'].map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return { id, width: r.width, height: r.height };
  }));
  check(end.every((r) => r.width >= 44 && r.height >= 44),
    'at the end the deal\'s link, Play again and New deal show, each at least 44x44 px', [JSON.stringify(end)]);
  await page.evaluate(axe);
  const found = await page.evaluate(async () => (await window.axe.run()).violations.map((v) => v.id));
  check(found.length === 0, 'at the end axe-core finds nothing', found);
  // Play again: the same deal, and the address says so.
  await page.click('#again');
  await at(page, prompts[0]);
  const same = await page.evaluate(() => [document.getElementById('number').textContent, location.search]);
  check(same[0] === String(other) && same[1] === `?deal=${other}&fast=1`, 'Play again plays the same deal again', same);
  await type(page, '\r');
  await rounds(page, ['n']);
  await type(page, 'n\r');
  await page.waitForSelector('#over:not([hidden])', { timeout });
  // New deal, by the keyboard: Tab from Play again, then Enter.
  await page.keyboard.press('Tab');
  const focus = await page.evaluate(() => document.activeElement.id);
  await page.keyboard.press('Enter');
  await at(page, prompts[0]);
  const next = await page.evaluate(() => [document.getElementById('number').textContent, location.search]);
  check(focus === 'fresh' && next[1] === '?fast=1' && /^\d+$/.test(next[0]),
    'Tab reaches New deal, which plays a deal of the clock, the address without a deal', [focus, ...next]);
  check(wrong(problems).length === 0, 'addresses: no console error', problems);
  await context.close();
}

// The records after two finished games, and the button that forgets them.
async function records(browser, url) {
  const { context, page, problems } = await fresh(browser, url, '?deal=17&fast=1', phone);
  const finishes = [];
  // Answers that give the user finishes no other seat has (-110 and -5).
  for (const answers of [['n', 'y'], ['n']]) {
    if (finishes.length) {
      // Play again: the last name filled in, Enter plays.
      await page.click('#again');
      await at(page, prompts[0]);
      await type(page, '\r');
    } else {
      await type(page, 'Ann\r');
    }
    await rounds(page, answers);
    await type(page, 'n\r');
    await page.waitForSelector('#over:not([hidden])', { timeout });
    // The user's money however it is written: $4890, $4,890, $-35 or -$35.
    const money = (await told(page)).filter((l) => l.startsWith('Money: Ann ')).pop();
    const [, before, after, digits] = /^Money: Ann (-?)\$(-?)([\d,]+)/.exec(money);
    finishes.push(Number(before + after + digits.replace(/,/g, '')) - 5000);
  }
  const signed = (n) => (n === 0 ? 'even' : (n > 0 ? '+' : '') + n.toLocaleString('en-US'));
  const want = `In this browser: 2 games finished, 3 rounds played; best finish ${signed(Math.max(...finishes))},`
    + ` worst ${signed(Math.min(...finishes))}.`;
  // As the user sees it: the records and their button, no question yet.
  const showing = await page.$eval('#records', (r) => (r.hidden ? '' : r.innerText.trim()));
  check(showing === `${want} Forget my records`, 'the records after two finished games show under the terminal',
    [JSON.stringify(showing), JSON.stringify(want)]);
  // Money past a thousand, grouped as the game groups it.
  const large = await page.evaluate(() => words.records({ games: 1, rounds: 1, best: 1234567, worst: -2147483648 }));
  check(large === 'In this browser: 1 game finished, 1 round played; best finish +1,234,567, worst -2,147,483,648.',
    'the records group the thousands of large finishes', [large]);
  const size = await page.$eval('#forget', (b) => [b.offsetWidth, b.offsetHeight]);
  check(size[0] >= 44 && size[1] >= 44, 'Forget my records is at least 44 by 44 on a touch screen', [String(size)]);
  // It asks once more: "Keep them" keeps them, "Forget them" forgets them
  // and leaves the focus on Play again.
  const asked = () => page.evaluate(() => ({ sure: !document.getElementById('sure').hidden,
    shown: !document.getElementById('records').hidden, focus: document.activeElement.id }));
  await page.click('#forget');
  const first = { ...await asked(), kept: await stored(page, 'guts-records') !== null };
  await page.click('#forgetno');
  const kept = { ...await asked(), kept: await stored(page, 'guts-records') !== null };
  check(first.sure && first.shown && first.kept && !kept.sure && kept.shown && kept.kept && kept.focus === 'forget',
    'Forget my records asks once more, and "Keep them" keeps them', [JSON.stringify([first, kept])]);
  await page.click('#forget');
  await page.click('#forgetyes');
  const gone = await asked();
  check(!gone.shown && gone.focus === 'again' && await stored(page, 'guts-records') === null,
    '"Forget them" forgets them, the focus on Play again', [JSON.stringify(gone)]);
  check(wrong(problems).length === 0, 'records: no console error', problems);
  await context.close();
}

// The page's switch for the pace, turned to fast during a game of the
// normal pace: the game is kept at the fast pace, and comes back with it.
async function pace(browser, url) {
  const { context, page, problems } = await fresh(browser, url, '?deal=17');
  const switched = () => page.$eval('#fast', (f) => f.checked);
  check(!(await switched()), 'the switch for the pace shows the normal pace of a game without ?fast=1');
  await page.click('#fast');
  await type(page, 'Ann\r');
  await rounds(page, ['n']);
  const kept = await stored(page);
  check(/"fast":true\}$/.test(kept ?? ''), 'the pace turned fast during the game is kept with it', [String(kept)]);
  await page.goto(url);
  await at(page, offerquestion);
  check(await switched(), 'and the switch shows it when the kept game is offered again');
  check(wrong(problems).length === 0, 'the pace: no console error', problems);
  await context.close();
}

await session(webdir, site, async (browser, url) => {
  await pace(browser, url);
  await reloads(browser, url);
  await tabs(browser, url);
  await refused(browser, url);
  await unreadable(browser, url);
  await offers(browser, url);
  await addresses(browser, url);
  await records(browser, url);
});
