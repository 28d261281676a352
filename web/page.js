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
  const first = 16; // the font's size at which a cell is measured
  const readable = 16; // a text size that reads as a page's does
  const family = '"DejaVu Sans Mono", "Liberation Mono", monospace';

  // The emulator, made once its script has loaded (start): the page is
  // drawn, its room for the table held and its name field taking a name,
  // before then.
  let term = null;
  const element = (id) => document.getElementById(id);
  const terminal = element('terminal');

  const game = element('game');
  const over = element('over');
  const again = element('again');
  const log = element('log');
  const keys = element('keys');
  const naming = element('naming');
  const namefield = element('name');
  const enter = element('enter');
  const answers = [...keys.querySelectorAll('button[data-answer]')];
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

  // The emulator's windows, one for each layout of the game's table, as
  // the build wrote them into the page from the layouts ("80x25 40x23"),
  // and as the game tells them again (Module.page.windows) when it starts.
  let windows = terminal.dataset.windows.split(' ').map((w) => {
    const [columns, rows] = w.split('x').map(Number);
    return { columns, rows };
  });
  let waits = ''; // what the game waits for: 'key', 'word' (the name) or nothing
  let resized = () => {}; // wakes the game in play to redraw its table

  // The room the terminal's screen has in the layout viewport (which a
  // phone's keyboard does not change): the page's width, less the keys'
  // column where they stand beside the table (a phone held sideways); the
  // page's height, less the title above the terminal and the keys below it
  // where they show (the deal, the pace and the rules may be scrolled to).
  function room() {
    const page = document.documentElement;
    const around = (element, ...sides) => {
      const style = getComputedStyle(element);
      return sides.reduce((sum, side) => sum + parseFloat(style[side]), 0);
    };
    const main = document.querySelector('main');
    const frame = ['paddingLeft', 'paddingRight', 'borderLeftWidth', 'borderRightWidth'];
    const upright = ['paddingTop', 'paddingBottom', 'borderTopWidth', 'borderBottomWidth'];
    const margins = ['marginTop', 'marginBottom'];
    let width = page.clientWidth - around(main, 'paddingLeft', 'paddingRight') - around(terminal, ...frame);
    let height = page.clientHeight - around(main, ...margins, ...upright) - around(terminal, ...upright);
    if (getComputedStyle(game).display === 'contents') {
      width -= document.querySelector('h1').offsetWidth + around(main, 'columnGap');
    } else {
      const h1 = document.querySelector('h1');
      height -= h1.offsetHeight + around(h1, ...margins);
      if (getComputedStyle(keys).display !== 'none') height -= keys.offsetHeight + around(keys, ...margins);
    }
    return { width, height };
  }

  // The size of the emulator's screen in CSS pixels, for a font size and a
  // window, as its renderer sizes it: each cell the advance of a W and the
  // font's height, in device pixels, the height whole. Null where the
  // browser does not tell a font's height; the emulator is then measured.
  const ruler = document.createElement('canvas').getContext('2d');
  function screenfor(size, { columns, rows }) {
    ruler.font = `${size}px ${family}`;
    const glyph = ruler.measureText('W');
    if (!(glyph.width > 0 && glyph.fontBoundingBoxAscent + glyph.fontBoundingBoxDescent > 0)) return null;
    const ratio = window.devicePixelRatio || 1;
    const height = Math.ceil((glyph.fontBoundingBoxAscent + glyph.fontBoundingBoxDescent) * ratio);
    return { width: Math.round(glyph.width * columns), height: Math.round(height * rows / ratio) };
  }

  // The window and the text's size for the room: of the game's windows,
  // the first (the console's first) whose text reads at 16 px or more, else
  // the one whose text is the larger, at the largest size whose cells fit
  // the room, the table's width or height, whichever binds. A cell's size
  // for each px of the font is measured at one size, so that the same room
  // always gets the same size. Null where the font cannot be measured.
  function choose(space) {
    const one = screenfor(first, { columns: 1000, rows: 1000 });
    if (!one) return null;
    const cell = { width: one.width / 1000 / first, height: one.height / 1000 / first };
    const fontfor = (w) => Math.floor(10 * Math.min(
      space.width / (w.columns * cell.width), space.height / (w.rows * cell.height))) / 10;
    const chosen = windows.find((w) => fontfor(w) >= readable)
      ?? windows.reduce((best, w) => (fontfor(w) > fontfor(best) ? w : best));
    let size = Math.max(1, fontfor(chosen));
    const fits = (screen) => screen.width <= space.width && screen.height <= space.height;
    while (!fits(screenfor(size, chosen)) && size > 1) size = Math.round(10 * size - 1) / 10;
    return { window: chosen, size };
  }

  // The window and the text's size chosen for the room: before the
  // emulator has loaded, the room its screen will take is held, so that the
  // page is drawn once in its place; the emulator then takes that size.
  // Chosen before the page's first paint, when the game opens, and whenever
  // the viewport changes; nothing the game writes changes it. A game in
  // play is woken to draw its table in a new window.
  function fit() {
    const space = room();
    const chosen = choose(space);
    if (!term) {
      if (!chosen) return; // the page waits for the emulator to be drawn
      const screen = screenfor(chosen.size, chosen.window);
      terminal.style.width = `${screen.width}px`;
      terminal.style.height = `${screen.height}px`;
      terminal.classList.add('held');
      return;
    }
    const wanted = chosen?.window ?? { columns: term.cols, rows: term.rows };
    const changed = wanted.columns !== term.cols || wanted.rows !== term.rows;
    if (changed) term.resize(wanted.columns, wanted.rows);
    let size = chosen?.size ?? first;
    if (term.options.fontSize !== size) term.options.fontSize = size;
    // The emulator's own measure has the last word: shrunk on until it fits.
    const screen = terminal.querySelector('.xterm-screen');
    const fits = () => screen.offsetWidth <= space.width && screen.offsetHeight <= space.height;
    while (!fits() && size > 1) {
      size = Math.round(10 * size - 1) / 10;
      term.options.fontSize = size;
    }
    terminal.classList.remove('held');
    terminal.style.width = '';
    terminal.style.height = '';
    keepinview();
    if (changed) resized();
  }

  // Fitted again at the next frame after the viewport changes, once for
  // all that change it together.
  let refit = 0;
  function fitsoon() {
    if (!refit) refit = requestAnimationFrame(() => { refit = 0; fit(); });
  }

  // What the game waits for, as it tells. On a touch screen the name is
  // typed in the page's own field, a real one that a phone's keyboard
  // composes into, and a question of one key is answered by one tap on its
  // answer; while no question waits the answers show they count for
  // nothing (the name's Enter always counts: a name given before the game
  // asks, while it loads, is kept until it does). Only
  // a desktop's name is typed into the emulator's hidden textarea: otherwise
  // it is read-only, so that no phone's keyboard comes up for it and its
  // caret does not blink, the page drawn again twice a second for nothing
  // (the emulator draws its own cursor; the keyboard's keys still reach it).
  let question = ''; // the question the game asks, as it names it
  let lastname = ''; // the name the last game was played under
  let prefilled = false; // this game's name prompt has been given it
  let namesent = false; // the field was sent before the game asked
  function waitfor(wanted) {
    if (wanted) keepoffline();
    const waswaiting = waits;
    waits = wanted;
    term.textarea.readOnly = !(wanted === 'word' && !touch.matches);
    if (wanted === 'key') {
      nameanswers(words.answers.get(question) ?? ['yes', 'no']);
      namesent = false;
    }
    // The name's keys until it is read, then the answers'.
    if (wanted) showkeys(wanted === 'word' ? 'naming' : 'answers');
    else if (waswaiting === 'word') showkeys('answers');
    for (const key of answers) key.setAttribute('aria-disabled', String(wanted !== 'key'));
    if (wanted === 'word') {
      if (lastname && !prefilled) {
        namefield.value = lastname;
        playing?.(lastname); // in the terminal's field too, for a keyboard's Enter
      }
      prefilled = true;
      if (namesent) sendname();
    }
    if (naming.hidden && document.activeElement === namefield) namefield.blur();
    if (wanted === 'word') keepinview();
  }

  // The service worker that keeps the page's files for offline play, made
  // once the game has first asked: by then the browser has every file the
  // page loads in its cache, and the worker's install takes them from there
  // (sw.js), so that a first visit downloads the site once.
  let offline = false;
  function keepoffline() {
    if (offline || !('serviceWorker' in navigator)) return;
    offline = true;
    navigator.serviceWorker.register('sw.js')
      .catch((e) => console.warn('the page will not play offline:', e.message));
  }

  // The answers' keys named by what they do.
  function nameanswers(pair) {
    for (const [i, key] of answers.entries()) key.querySelector('span').textContent = pair[i];
  }

  // The keys under the terminal: the name's field and Enter, or the two
  // answers of a question of one key.
  function showkeys(which) {
    naming.hidden = which !== 'naming';
    enter.hidden = which !== 'naming';
    for (const key of answers) key.hidden = which !== 'answers';
  }

  // The name in the field goes to the game, the text a phone's keyboard
  // composes taken as it stands (the field's value holds it), as the line a
  // user types: what the terminal's field held taken back first. Keys that
  // would edit the line are not part of a name. Sent when the game asks,
  // where the field is used before.
  function sendname() {
    const name = namefield.value.replace(/[\x00-\x1f\x7f]/g, '').trim();
    if (!name) {
      namefield.focus();
      return;
    }
    if (waits !== 'word') {
      namesent = true;
      return;
    }
    namesent = false;
    namefield.blur(); // the composition ends, the phone's keyboard goes down
    playing?.('\x15' + name + '\r');
  }

  // Where the phone's keyboard covers part of the page: the name's field,
  // or the terminal's field on a desktop's touch screen, stays in what is
  // left of the page, else the keys under the terminal are scrolled into
  // it. A page zoomed by the user's fingers is left as it is.
  function keepinview() {
    const seen = window.visualViewport;
    const typing = document.activeElement;
    if (!seen || !typing || (typing !== term?.textarea && typing !== namefield)) return;
    if (seen.scale > 1 || seen.height >= window.innerHeight - 1) return;
    let shown = keys.offsetHeight ? keys : terminal;
    if (waits === 'word' && typing === term.textarea) {
      const rows = terminal.querySelectorAll('.xterm-rows > div');
      shown = rows[term.buffer.active.cursorY] ?? terminal;
    }
    const { top, bottom } = shown.getBoundingClientRect();
    const above = top - seen.offsetTop;
    const below = bottom - seen.offsetTop - seen.height;
    if (below > 0) window.scrollBy(0, Math.min(below, Math.max(0, above)));
    else if (above < 0) window.scrollBy(0, above);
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
  // A tap on an answer: only while a question of one key waits, the key and
  // Enter at once, in place of anything typed in its field (Ctrl-U).
  function tapped(key) {
    if (playing && waits === 'key') playing('\x15' + key + '\r');
  }

  // Keys wait here, as in a terminal, until the game reads them. The game's
  // pause, and its wait for keys, end early when the window changes (wake):
  // the wait with no keys (null), the pause with the milliseconds left.
  function keyqueue() {
    let queue = new Uint8Array(0);
    let waiting = null; // the game's wait for keys: its room and its answer
    let sleeping = null; // the game's pause: what ends it early
    // Up to room of the keys waiting, which are taken.
    const take = (room) => {
      const taken = queue.slice(0, room);
      queue = queue.slice(taken.length);
      return taken;
    };
    return {
      type(data) {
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
      },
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
      wake() {
        if (waiting) {
          const { resolve } = waiting;
          waiting = null;
          resolve(null);
        }
        sleeping?.();
      },
    };
  }

  // The deal played, under the terminal and in the link to play it again;
  // an address that asks for another deal (a kept game resumed from it) is
  // made to say the deal played, so that the two never disagree.
  function showdeal(deal) {
    const address = new URLSearchParams(location.search);
    if (address.has('deal') && address.get('deal') !== String(deal)) {
      address.set('deal', deal);
      history.replaceState(null, '', '?' + address);
    }
    const again = new URLSearchParams(location.search);
    again.set('deal', deal);
    element('number').textContent = deal;
    element('replay').href = '?' + again;
    element('deal').hidden = false;
    dealt = deal;
  }

  // The page at a game's start: the terminal empty, its keys back.
  function beginning() {
    over.hidden = true;
    share.hidden = true;
    keys.hidden = false;
    showkeys('naming');
    nameanswers(words.answers.values().next().value);
    prefilled = false;
    question = '';
    waitfor('');
    term.reset();
    log.replaceChildren();
  }

  // One game: a fresh instance of the module with its own key queue, and
  // the page it is made with (Module.page: every method the game calls is
  // here or in web/keep.js, as src/platform/web/page.h declares them).
  function play() {
    beginning();
    const queue = keyqueue();
    const type = (data) => queue.type(data);
    const ours = () => playing === type;
    playing = type;
    resized = () => { if (ours()) queue.wake(); };
    const onkeys = term.onData((data) => { if (ours()) type(data); });
    let decode = (bytes) => bytes; // the emulator takes UTF-8 as it is
    const page = {
      open() {
        fit();
        term.focus();
      },
      windows(sizes) {
        const told = [];
        for (let i = 0; i + 1 < sizes.length; i += 2) told.push({ columns: sizes[i], rows: sizes[i + 1] });
        if (told.length) windows = told;
      },
      columns() { return term.cols; },
      rows() { return term.rows; },
      show(bytes) { term.write(decode(bytes)); },
      readkeys: queue.readkeys,
      sleep: queue.sleep,
      asked(name) {
        if (name === 'fast' && pacechosen !== null) return pacechosen;
        return new URLSearchParams(location.search).get(name);
      },
      hurried() { return fast.checked; },
      playing(deal, glyphs, hurried) {
        fast.checked = hurried;
        decode = glyphs === 'cp437' ? cp437 : (bytes) => bytes;
        showdeal(deal);
      },
      refused(problem) {
        playing = null;
        onkeys.dispose();
        game.hidden = true;
        element('problem').textContent = problem;
        element('clock').href = location.pathname;
        element('refused').hidden = false;
      },
      waiting(wanted) { if (ours()) waitfor(wanted); },
      asks(named) { question = named; },
      weigh: weighinworker,
      narrate(text) {
        const line = document.createElement('p');
        line.textContent = text;
        log.append(line);
        // The log keeps the latest lines: a long game is not kept whole.
        while (log.childElementCount > 200) log.firstElementChild.remove();
      },
      named(name) { lastname = name; },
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
    const made = { page, print: console.log, printErr: console.error };
    if (compiled) made.instantiateWasm = (imports, receive) => { instantiate(imports, receive); return {}; };
    createGuts(made);
  }

  for (const button of answers) button.addEventListener('click', () => tapped(button.dataset.answer));
  naming.addEventListener('submit', (event) => {
    event.preventDefault();
    sendname();
  });

  // A key pressed while the focus is elsewhere on the page goes to the game,
  // and the focus back to the terminal; Enter and the space bar still press
  // the button, follow the link or turn the switch they are on, a field
  // keeps what is typed in it, and Tab moves on.
  document.addEventListener('keydown', (event) => {
    if (!playing || event.defaultPrevented || event.isComposing) return;
    if (terminal.contains(event.target) || event.target === namefield) return;
    if (event.target.closest?.('a, button, input') && (event.key === 'Enter' || event.key === ' ')) return;
    const data = typed(event);
    if (data === null) return;
    event.preventDefault();
    term.focus();
    playing(data);
  });
  // Enter turns the switch as the space bar does.
  fast.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.isComposing) return;
    event.preventDefault();
    fast.click();
  });

  // On a touch screen a tap on the table gives the terminal no focus, so
  // that the phone's keyboard stays down, off the keys; while the name is
  // asked it brings the keyboard up for the name's field.
  terminal.addEventListener('click', () => {
    if (waits !== 'word') return;
    if (touch.matches) namefield.focus();
    else term.focus();
  });
  terminal.addEventListener('mousedown', (event) => {
    if (!touch.matches) return;
    event.preventDefault();
    event.stopPropagation();
  }, { capture: true });

  // The screen turned, the window resized, a toolbar shown or gone: the
  // size chosen again. A phone's keyboard changes only the visual viewport,
  // which keeps the field in view.
  window.addEventListener('resize', fitsoon);
  window.visualViewport?.addEventListener('resize', () => {
    fitsoon();
    keepinview();
  });
  namefield.addEventListener('focus', () => requestAnimationFrame(keepinview));
  again.addEventListener('click', () => another(true));
  element('fresh').addEventListener('click', () => another(false));
  // The game's module, fetched once the emulator's script has run (so that
  // the emulator, the larger, comes first over a slow line) and compiled as
  // it comes, once for all the games the page plays. Null where the
  // browser cannot compile a module as it comes: each game then fetches
  // its own.
  let compiled = null;
  function compile() {
    if (typeof WebAssembly.compileStreaming !== 'function') return;
    compiled = WebAssembly.compileStreaming(fetch('guts.wasm', { credentials: 'same-origin' }));
    compiled.catch(() => { compiled = null; }); // the next game fetches it again
  }
  function instantiate(imports, receive) {
    compiled.then((module) => WebAssembly.instantiate(module, imports))
      .then((instance) => receive(instance), (e) => console.error('the game cannot start:', e.message));
  }

  // The emulator's renderer measures each glyph's width, plain and bold,
  // the first time it draws it, with a layout of the page for each: in the
  // middle of a round's drawing, where the rows drawn before make each
  // layout dear. The glyphs the game draws are drawn here once, concealed,
  // before the game begins (which clears the screen), while the page has
  // little to lay out; a new text size measures them again as they come.
  // (Its own cache of widths is not the page's to fill.) A page not shown
  // draws no frame: it leaves the renderer to measure them as they come, and
  // one hidden meanwhile waits for no frame longer than a moment.
  const glyphs = Array.from({ length: 95 }, (_, i) => String.fromCharCode(32 + i)).join('') + '♥♦♣♠æ';
  async function measureglyphs() {
    if (document.hidden) return;
    const drawn = () => new Promise((resolve) => {
      const rendered = term.onRender(() => {
        rendered.dispose();
        resolve();
      });
      setTimeout(() => {
        rendered.dispose();
        resolve();
      }, 250);
    });
    term.write('\x1b[?25l\x1b[8m');
    // A few at each frame, so that no frame's task is long.
    for (let i = 0; i < glyphs.length; i += 10) {
      const part = glyphs.slice(i, i + 10);
      const shown = drawn();
      term.write(`\r\n${part}\x1b[1m${part}\x1b[22m`);
      await shown;
    }
    term.write('\x1b[m');
  }

  // The emulator and the game, once their scripts (deferred, loading while
  // the page is drawn) have run: the emulator made at the size chosen,
  // opened, and the game begun, each in a task of its own, so that the page
  // answers between them.
  async function start() {
    compile();
    const chosen = choose(room());
    const made = new Terminal({
      fontFamily: family,
      fontSize: chosen?.size ?? first,
      cols: (chosen?.window ?? windows[0]).columns,
      rows: (chosen?.window ?? windows[0]).rows,
      theme: classic,
      convertEol: true, // a line feed also returns the carriage, as a tty does
      scrollback: 0,
      drawBoldTextInBrightColors: true,
    });
    await new Promise((resolve) => setTimeout(resolve));
    made.open(terminal);
    // A Tab moves the focus on through the page, as on any page.
    made.attachCustomKeyEventHandler((event) => event.key !== 'Tab');
    term = made; // the page's room held until now
    fit();
    await new Promise((resolve) => setTimeout(resolve));
    await measureglyphs();
    await keep.ready;
    play();
  }
  fit(); // the room held before the page is first drawn, so that nothing moves
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
})();
