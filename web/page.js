// The page: a terminal emulator (xterm.js) holding the game, compiled to
// WebAssembly (guts.js, guts.wasm). The game writes its bytes to the
// emulator and waits for keys here; this script holds the keys typed until
// the game reads them, whether on the keyboard or on the keys under the
// terminal, hands the game what the address asks for, shows the deal or why
// the address cannot be played, keeps the game told in words for screen
// readers, fits the terminal to the screen and offers another game once one
// has ended; keep.js keeps the game between visits. A service worker
// (sw.js) keeps the files for offline play.
'use strict';

(() => {
  // The colours of a classic PC console: the dark eight, then the light ones
  // that the game's bold colours show as.
  const classic = {
    background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa',
    black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
    blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
    brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55',
    // The light blue a little lighter than the console's #5555ff, to stand
    // out from black by 4.5:1 as text must.
    brightYellow: '#ffff55', brightBlue: '#6262ff', brightMagenta: '#ff55ff',
    brightCyan: '#55ffff', brightWhite: '#ffffff',
  };
  const widest = 16; // the font's size where the screen has room

  const term = new Terminal({
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", monospace',
    fontSize: widest,
    cols: 80,
    rows: 25,
    theme: classic,
    convertEol: true, // a line feed also returns the carriage, as a tty does
    scrollback: 0,
    drawBoldTextInBrightColors: true,
  });
  const element = (id) => document.getElementById(id);
  const terminal = element('terminal');
  term.open(terminal);
  // A Tab moves the focus on through the page, as on any page.
  term.attachCustomKeyEventHandler((event) => event.key !== 'Tab');

  const game = element('game');
  const over = element('over');
  const again = element('again');
  const log = element('log');
  const keys = element('keys');
  const naming = element('naming');
  const encoder = new TextEncoder();
  const touch = window.matchMedia('(pointer: coarse)');
  // The switch for the pace: the game's own at its start, turned by the
  // player at any time (the game follows it from its next pause and keeps
  // it with the game); once turned, the next game's too, over the address.
  const fast = element('fast');
  let pacechosen = null;
  fast.addEventListener('change', () => { pacechosen = fast.checked ? '1' : '0'; });

  // Code page 437 as a console shows it: the suits the game writes as the
  // bytes 3 to 6, and the upper half, where the card back is (0x91, æ).
  const upper437 = 'ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐'
    + '└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0';
  const suits437 = { 3: '♥', 4: '♦', 5: '♣', 6: '♠' };
  const cp437 = (bytes) => Array.from(bytes,
    (b) => (b >= 0x80 ? upper437[b - 0x80] : suits437[b] ?? String.fromCharCode(b))).join('');

  // The emulator's windows, one for each layout of the game's table: the
  // console's 80x25, and the compact table's 40 columns, with three rows
  // below its twenty for the closing line of any game, so that nothing
  // scrolls off the table at the end.
  const windows = [{ columns: 80, rows: 25 }, { columns: 40, rows: 23 }];
  let waits = ''; // what the game waits for: 'key', 'word' (the name) or nothing
  let resized = () => {}; // wakes the game in play to redraw its table

  // The room the terminal's screen has: the page's width, less the keys'
  // column where they stand beside the table (a phone held sideways), where
  // the height is the viewport's too.
  function room() {
    const page = document.documentElement;
    const around = (element, ...sides) => {
      const style = getComputedStyle(element);
      return sides.reduce((sum, side) => sum + parseFloat(style[side]), 0);
    };
    const main = document.querySelector('main');
    const frame = ['paddingLeft', 'paddingRight', 'borderLeftWidth', 'borderRightWidth'];
    const upright = ['paddingTop', 'paddingBottom', 'borderTopWidth', 'borderBottomWidth'];
    let width = page.clientWidth - around(main, 'paddingLeft', 'paddingRight') - around(terminal, ...frame);
    let height = Infinity;
    if (getComputedStyle(game).display === 'contents') {
      width -= document.querySelector('h1').offsetWidth + around(main, 'columnGap');
      height = page.clientHeight - around(main, 'marginTop', 'marginBottom', ...upright)
        - around(terminal, ...upright);
    }
    return { width, height };
  }

  // The window and the text's size: of the two windows, the one whose text
  // is the larger where its cells fit the room (the console's where both
  // are as large, as on a desktop), at that size. Chosen before the page's
  // first paint, when the game opens, and when the screen turns or changes
  // its width; never during a game's rounds, so that nothing the game writes
  // changes it. A game in play is woken to draw its table in the new window.
  function fit() {
    const screen = terminal.querySelector('.xterm-screen');
    const space = room();
    term.options.fontSize = widest;
    const cell = { width: screen.offsetWidth / term.cols, height: screen.offsetHeight / term.rows };
    const fontfor = (w) => Math.min(widest, Math.floor(10 * widest * Math.min(
      space.width / (w.columns * cell.width), space.height / (w.rows * cell.height))) / 10);
    const chosen = windows.reduce((best, w) => (fontfor(w) > fontfor(best) ? w : best));
    const changed = chosen.columns !== term.cols || chosen.rows !== term.rows;
    if (changed) term.resize(chosen.columns, chosen.rows);
    let size = fontfor(chosen);
    term.options.fontSize = size;
    // The cells are whole device pixels: shrink on until they fit.
    const fits = () => screen.offsetWidth <= space.width && screen.offsetHeight <= space.height;
    while (!fits() && size > 1) {
      size = Math.round(10 * size - 1) / 10;
      term.options.fontSize = size;
    }
    measureglyphs();
    keepinview();
    if (changed) resized();
  }

  // The emulator's renderer measures each glyph's width, plain and bold, the
  // first time it draws it, with a layout of the page for each: during a
  // round that is most of the page's work. The glyphs the game draws are
  // measured here all at once, with one layout, as the renderer measures
  // them (its own elements copied), and kept where it keeps them. An
  // emulator kept otherwise is left to measure them itself.
  const glyphs = Array.from({ length: 95 }, (_, i) => String.fromCharCode(32 + i)).join('') + '♥♦♣♠æ';
  function measureglyphs() {
    const cache = term._core?._renderService?._renderer?.value?._widthCache;
    const unset = -9999;
    const [plain, bold] = cache?._measureElements ?? [];
    if (!(cache?._flat instanceof Float32Array && cache._holey instanceof Map && plain && bold)) return;
    if (cache._flat[glyphs.charCodeAt(glyphs.length - 1)] !== unset) return; // measured at this size
    const probe = cache._container.cloneNode(false);
    const measured = [];
    for (const glyph of glyphs) {
      for (const weight of [plain, bold]) {
        const span = weight.cloneNode(false);
        span.textContent = glyph.repeat(32);
        probe.append(span);
        measured.push([glyph, weight === bold, span]);
      }
    }
    cache._container.after(probe);
    for (const [glyph, isbold, span] of measured) {
      const width = span.offsetWidth / 32;
      if (width <= 0) continue;
      if (isbold || glyph.charCodeAt(0) > 255) cache._holey.set(isbold ? glyph + 'B' : glyph, width);
      else cache._flat[glyph.charCodeAt(0)] = width;
    }
    probe.remove();
  }

  // What the game waits for, as it tells: on a touch screen the name is
  // explained in place of the y and n keys, which do not answer it, and
  // once it is read the phone's keyboard goes down, out of the keys' way.
  // Only the name is typed into the emulator's hidden textarea: otherwise
  // it is read-only, so that no phone's keyboard comes up for it and its
  // caret does not blink, the page drawn again twice a second for nothing
  // (the emulator draws its own cursor; the keyboard's keys still reach it).
  function waitfor(wanted) {
    const named = waits === 'word';
    waits = wanted;
    const asking = wanted === 'word';
    term.textarea.readOnly = !asking;
    naming.hidden = !asking;
    for (const button of keys.querySelectorAll('[data-keys="y"], [data-keys="n"]')) button.hidden = asking;
    if (named && !asking && touch.matches && document.activeElement === term.textarea) term.blur();
    if (asking) keepinview();
  }

  // Where the phone's keyboard covers part of the page: while the name is
  // typed its row stays in what is left of the page, else the keys under the
  // terminal are scrolled into it. The keyboard is up only while the
  // terminal has the focus; a page zoomed by the user's fingers is left as
  // it is.
  function keepinview() {
    const seen = window.visualViewport;
    if (!seen || document.activeElement !== term.textarea) return;
    if (seen.scale > 1 || seen.height >= window.innerHeight - 1) return;
    if (waits === 'word') {
      const rows = terminal.querySelectorAll('.xterm-rows > div');
      const row = rows[term.buffer.active.cursorY] ?? terminal;
      const { top, bottom } = row.getBoundingClientRect();
      const above = top - seen.offsetTop;
      const below = bottom - seen.offsetTop - seen.height;
      if (above < 0) window.scrollBy(0, above);
      else if (below > 0) window.scrollBy(0, below);
      return;
    }
    const shown = keys.offsetHeight ? keys : terminal;
    const bottom = shown.getBoundingClientRect().bottom - seen.offsetTop;
    if (bottom > seen.height) window.scrollBy(0, bottom - seen.height);
  }

  // What a key pressed elsewhere on the page types into the game, as the
  // emulator would type it; null for a key that types nothing here.
  const named = { Enter: '\r', Backspace: '\x7f' };
  function typed(event) {
    if (event.altKey || event.metaKey) return null;
    if (event.ctrlKey) return /^[a-z]$/i.test(event.key)
      ? String.fromCharCode(event.key.toLowerCase().charCodeAt(0) - 96) : null;
    if (named[event.key]) return named[event.key];
    return [...event.key].length === 1 ? event.key : null;
  }

  // The odds weighed in a worker with its own instance of the game's module
  // (weigher.js), made at the first question that asks for them and kept
  // for the page's life, so that the page goes on while they are weighed.
  // Null, for the game to weigh them itself, where there is no worker.
  let weigher = null;
  const weighings = []; // the answers waited for, in turn
  function weighinworker(seen) {
    if (weigher === null && typeof Worker === 'function') {
      try {
        weigher = new Worker('weigher.js');
        weigher.onmessage = ({ data }) => weighings.shift()?.(data);
        weigher.onerror = () => {
          weigher.terminate();
          weigher = false;
          for (const resolve of weighings.splice(0)) resolve(null);
        };
      } catch {
        weigher = false;
      }
    }
    if (!weigher) return Promise.resolve(null);
    return new Promise((resolve) => {
      weighings.push(resolve);
      weigher.postMessage(seen, [seen.buffer]);
    });
  }

  // The deal's link, shown only once a game has ended: during a game a tap
  // that misses Enter never leaves it.
  const share = element('share');
  let dealt = null; // the deal played last

  // Another game once one has ended: the same deal again, or a new deal of
  // the clock (the address's other options kept). The address says which, so
  // that a reload or a copy of it asks for the game played.
  function another(same) {
    const address = new URLSearchParams(location.search);
    if (same && dealt !== null) address.set('deal', dealt);
    else address.delete('deal');
    const query = address.toString();
    history.replaceState(null, '', query ? '?' + query : location.pathname);
    play();
  }

  // The game being played: its way of taking keys; null between games.
  let playing = null;
  // A tap on a key under the terminal: only while a question waits, and y
  // or n only for a question of one key, standing for the field's one key:
  // a second tap replaces the first (Ctrl-U takes the line back).
  function tapped(key) {
    if (!playing || !waits) return;
    if (key === 'y' || key === 'n') {
      if (waits === 'key') playing('\x15' + key);
    } else {
      playing(key);
    }
  }

  // One game: a fresh instance of the module with its own key queue.
  function play() {
    over.hidden = true;
    share.hidden = true;
    keys.hidden = false;
    waitfor('');
    term.reset();
    log.replaceChildren();
    // Keys wait here, as in a terminal, until the game reads them.
    let queue = new Uint8Array(0);
    let waiting = null; // the game's wait for keys: its room and its answer
    let sleeping = null; // the game's pause: what ends it early
    let decode = (bytes) => bytes; // the emulator takes UTF-8 as it is
    // Up to room of the keys waiting, which are taken.
    const take = (room) => {
      const taken = queue.slice(0, room);
      queue = queue.slice(taken.length);
      return taken;
    };
    const type = (data) => {
      const bytes = encoder.encode(data);
      if (!bytes.length) return; // a read that gets nothing is the end of input
      const more = new Uint8Array(queue.length + bytes.length);
      more.set(queue);
      more.set(bytes, queue.length);
      queue = more;
      if (waiting) {
        const { room, resolve } = waiting;
        waiting = null;
        resolve(take(room));
      }
    };
    playing = type;
    // A new window: the game's wait for keys or its pause ends (null for no
    // keys), so that it draws its table in the new window at once.
    resized = () => {
      if (playing !== type) return;
      if (waiting) {
        const { resolve } = waiting;
        waiting = null;
        resolve(null);
      }
      sleeping?.();
    };
    const onkeys = term.onData((data) => { if (playing === type) type(data); });
    const page = {
      open() {
        fit();
        term.focus();
      },
      columns() { return term.cols; },
      rows() { return term.rows; },
      show(bytes) { term.write(decode(bytes)); },
      // False when waitms milliseconds pass with no key (-1: no limit).
      readkeys(room, waitms) {
        if (queue.length) return Promise.resolve(take(room));
        return new Promise((resolve) => {
          const timer = waitms >= 0 ? setTimeout(() => {
            waiting = null;
            resolve(false);
          }, waitms) : null;
          waiting = { room, resolve: (keys) => { clearTimeout(timer); resolve(keys); } };
        });
      },
      // The milliseconds left when the window changes: none once they have passed.
      sleep(milliseconds) {
        return new Promise((resolve) => {
          const until = performance.now() + milliseconds;
          const timer = setTimeout(() => {
            sleeping = null;
            resolve(0);
          }, milliseconds);
          sleeping = () => {
            clearTimeout(timer);
            sleeping = null;
            resolve(Math.max(0, Math.ceil(until - performance.now())));
          };
        });
      },
      asked(name) {
        if (name === 'fast' && pacechosen !== null) return pacechosen;
        return new URLSearchParams(location.search).get(name);
      },
      hurried() { return fast.checked; },
      playing(deal, glyphs, hurried) {
        fast.checked = hurried;
        decode = glyphs === 'cp437' ? cp437 : (bytes) => bytes;
        const again = new URLSearchParams(location.search);
        again.set('deal', deal);
        element('number').textContent = deal;
        element('replay').href = '?' + again;
        element('deal').hidden = false;
        dealt = deal;
      },
      refused(problem) {
        playing = null;
        onkeys.dispose();
        game.hidden = true;
        element('problem').textContent = problem;
        element('clock').href = location.pathname;
        element('refused').hidden = false;
      },
      waiting(wanted) { if (playing === type) waitfor(wanted); },
      weigh: weighinworker,
      narrate(text) {
        const line = document.createElement('p');
        line.textContent = text;
        log.append(line);
        // The log keeps the latest lines: a long game is not kept whole.
        while (log.childElementCount > 200) log.firstElementChild.remove();
      },
      ended() {
        playing = null;
        waitfor('');
        onkeys.dispose();
        // Once the emulator has taken in the game's last bytes.
        term.write('', () => {
          keys.hidden = true;
          share.hidden = false;
          over.hidden = false;
          again.focus();
        });
      },
    };
    Object.assign(page, keep.game()); // web/keep.js
    createGuts({ page, print: console.log, printErr: console.error });
  }

  for (const button of keys.querySelectorAll('button[data-keys]')) {
    button.addEventListener('click', () => tapped(button.dataset.keys));
  }

  // A key pressed while the focus is elsewhere on the page goes to the game,
  // and the focus back to the terminal; Enter and the space bar still press
  // the button or follow the link they are on, and Tab moves on.
  document.addEventListener('keydown', (event) => {
    if (!playing || event.defaultPrevented || event.isComposing) return;
    if (terminal.contains(event.target)) return; // the emulator's own
    if (event.target.closest?.('a, button') && (event.key === 'Enter' || event.key === ' ')) return;
    const data = typed(event);
    if (data === null) return;
    event.preventDefault();
    term.focus();
    playing(data);
  });

  // The name typed on a phone: a tap on the table or on the line that says
  // so brings the phone's keyboard up. Only then: on a touch screen a tap on
  // the table at any other time gives the terminal no focus, so that the
  // keyboard stays down, off the keys.
  naming.addEventListener('click', () => term.focus());
  terminal.addEventListener('click', () => { if (waits === 'word') term.focus(); });
  terminal.addEventListener('mousedown', (event) => {
    if (!touch.matches || waits === 'word') return;
    event.preventDefault();
    event.stopPropagation();
  }, { capture: true });

  // The screen turned or its width changed: the size chosen again. A
  // keyboard that changes the height alone changes nothing.
  let screenwidth = window.innerWidth;
  let upright = window.innerHeight >= window.innerWidth;
  window.addEventListener('resize', () => {
    const nowupright = window.innerHeight >= window.innerWidth;
    if (window.innerWidth === screenwidth && nowupright === upright) return;
    screenwidth = window.innerWidth;
    upright = nowupright;
    fit();
  });
  window.visualViewport?.addEventListener('resize', keepinview);
  again.addEventListener('click', () => another(true));
  element('fresh').addEventListener('click', () => another(false));
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js')
      .catch((e) => console.warn('the page will not play offline:', e.message));
  }
  fit(); // before the page is first drawn, so that nothing moves once it is
  keep.ready.then(play);
})();
