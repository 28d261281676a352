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
  const summary = element('summary');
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

  // The columns the table draws on, as the game tells them (until it does,
  // the table's without the odds); before its first table, more where the
  // game has written further (a long name typed, a kept game's line).
  let tablecolumns = 61;
  let drawn = tablecolumns;
  let tabled = false; // the game's table is on the screen: its size is held
  let waits = ''; // what the game waits for: 'key', 'word' (the name) or nothing
  let columnsshown = 80;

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

  // The text's size and the columns shown: the widest size at which the
  // terminal's 80 columns fit the page, else the largest at which the
  // columns the table draws on fit, the others cut off. Chosen before the
  // page's first paint, when a game's table is first drawn, and when the
  // screen turns or changes its width, never during a game's rounds: before
  // the first table a name typed past the table's columns widens them.
  function fit() {
    const screen = terminal.querySelector('.xterm-screen');
    const space = room();
    let size = widest;
    term.options.fontSize = size;
    const whole = screen.offsetWidth <= space.width && screen.offsetHeight <= space.height;
    const shown = whole ? term.cols : Math.min(term.cols, drawn);
    columnsshown = shown;
    const width = () => (screen.offsetWidth * shown) / term.cols;
    const fits = () => width() <= space.width && screen.offsetHeight <= space.height;
    if (!fits()) {
      size = Math.floor(10 * widest * Math.min(space.width / width(), space.height / screen.offsetHeight)) / 10;
      term.options.fontSize = size;
      // The cells are whole device pixels: shrink on until they fit.
      while (!fits() && size > 1) {
        size = Math.round(10 * size - 1) / 10;
        term.options.fontSize = size;
      }
    }
    terminal.style.width = shown < term.cols ? `${Math.ceil(width())}px` : '';
    measureglyphs();
    keepinview();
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

  // How many columns the screen holds something in, the cursor's too: a
  // character or a coloured background. Only the columns beyond those known
  // are looked at.
  function widthdrawn(known) {
    const buffer = term.buffer.active;
    const cell = buffer.getNullCell();
    let width = Math.max(known, buffer.cursorX + 1);
    for (let y = 0; y < term.rows; y++) {
      const line = buffer.getLine(buffer.viewportY + y);
      for (let x = term.cols - 1; line && x >= width; x--) {
        line.getCell(x, cell);
        if (cell.getChars().trim() || !cell.isBgDefault()) {
          width = x + 1;
          break;
        }
      }
    }
    return width;
  }

  // After each write the emulator has taken in, before the game's table is
  // drawn: the terminal widened if the game has written further right.
  term.onWriteParsed(() => {
    if (tabled) return;
    const width = widthdrawn(drawn);
    if (width > drawn) {
      drawn = width;
      fit();
    }
  });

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
    keys.hidden = false;
    summary.hidden = true;
    tabled = false;
    tablecolumns = 61;
    drawn = tablecolumns;
    waitfor('');
    term.reset();
    log.replaceChildren();
    // Keys wait here, as in a terminal, until the game reads them.
    let queue = new Uint8Array(0);
    let waiting = null; // the game's wait for keys: its room and its answer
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
    const onkeys = term.onData((data) => { if (playing === type) type(data); });
    const page = {
      open(columns, rows) {
        term.resize(columns, rows);
        fit();
        term.focus();
      },
      show(bytes) { term.write(decode(bytes)); },
      readkeys(room) {
        if (queue.length) return Promise.resolve(take(room));
        return new Promise((resolve) => { waiting = { room, resolve }; });
      },
      asked(name) {
        if (name === 'fast' && pacechosen !== null) return pacechosen;
        return new URLSearchParams(location.search).get(name);
      },
      hurried() { return fast.checked; },
      playing(deal, glyphs, columns, hurried) {
        fast.checked = hurried;
        decode = glyphs === 'cp437' ? cp437 : (bytes) => bytes;
        if (columns !== tablecolumns) {
          tablecolumns = columns;
          drawn = Math.max(drawn, columns);
          fit();
        }
        const again = new URLSearchParams(location.search);
        again.set('deal', deal);
        element('number').textContent = deal;
        element('replay').href = '?' + again;
        element('deal').hidden = false;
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
      tabled() {
        tabled = true;
        drawn = tablecolumns;
        fit();
      },
      summed(line) {
        // The screen cuts the line where it is wider than the columns shown.
        summary.textContent = line;
        summary.hidden = [...line].length <= columnsshown;
      },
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
  again.addEventListener('click', play);
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js')
      .catch((e) => console.warn('the page will not play offline:', e.message));
  }
  fit(); // before the page is first drawn, so that nothing moves once it is
  keep.ready.then(play);
})();
