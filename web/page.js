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
    brightYellow: '#ffff55', brightBlue: '#5555ff', brightMagenta: '#ff55ff',
    brightCyan: '#55ffff', brightWhite: '#ffffff',
  };
  const widest = 16; // the font's size where the screen has room

  const term = new Terminal({
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", monospace',
    fontSize: widest,
    theme: classic,
    convertEol: true, // a line feed also returns the carriage, as a tty does
    scrollback: 0,
    drawBoldTextInBrightColors: true,
  });
  const element = (id) => document.getElementById(id);
  const terminal = element('terminal');
  term.open(terminal);

  const game = element('game');
  const over = element('over');
  const again = element('again');
  const log = element('log');
  const keys = element('keys');
  const encoder = new TextEncoder();

  // Code page 437 as a console shows it: the suits the game writes as the
  // bytes 3 to 6, and the upper half, where the card back is (0x91, æ).
  const upper437 = 'ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐'
    + '└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0';
  const suits437 = { 3: '♥', 4: '♦', 5: '♣', 6: '♠' };
  const cp437 = (bytes) => Array.from(bytes,
    (b) => (b >= 0x80 ? upper437[b - 0x80] : suits437[b] ?? String.fromCharCode(b))).join('');

  // The font's size at which the terminal's 80 columns fit the page's width:
  // the widest on a wide screen, smaller until it fits on a narrow one.
  function fit() {
    const screen = terminal.querySelector('.xterm-screen');
    const frame = terminal.offsetWidth - screen.offsetWidth; // padding and border
    const style = getComputedStyle(document.querySelector('main'));
    const room = document.documentElement.clientWidth - frame
      - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    let size = widest;
    term.options.fontSize = size;
    if (screen.offsetWidth > room) {
      size = Math.floor((10 * widest * room) / screen.offsetWidth) / 10;
      term.options.fontSize = size;
      // The cells are whole device pixels: shrink on until they fit.
      while (screen.offsetWidth > room && size > 1) {
        size = Math.round(10 * size - 1) / 10;
        term.options.fontSize = size;
      }
    }
    keepinview();
  }

  // Where the phone's keyboard covers part of the page, the question's row
  // and the keys under the terminal are scrolled into what is left of it.
  // The keyboard is up only while the terminal has the focus; a page zoomed
  // by the user's fingers is left as it is.
  function keepinview() {
    const seen = window.visualViewport;
    if (!seen || document.activeElement !== term.textarea) return;
    if (seen.scale > 1 || seen.height >= window.innerHeight - 1) return;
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

  // One game: a fresh instance of the module with its own key queue.
  function play() {
    over.hidden = true;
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
      asked(name) { return new URLSearchParams(location.search).get(name); },
      playing(deal, glyphs) {
        decode = glyphs === 'cp437' ? cp437 : (bytes) => bytes;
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
      narrate(text) {
        const line = document.createElement('p');
        line.textContent = text;
        log.append(line);
        // The log keeps the latest lines: a long game is not kept whole.
        while (log.childElementCount > 200) log.firstElementChild.remove();
      },
      ended() {
        playing = null;
        onkeys.dispose();
        // Once the emulator has taken in the game's last bytes.
        term.write('', () => {
          over.hidden = false;
          again.focus();
        });
      },
    };
    Object.assign(page, keep.game()); // web/keep.js
    createGuts({ page, print: console.log, printErr: console.error });
  }

  // A tap or a click on a key under the terminal types that key.
  for (const button of keys.querySelectorAll('button')) {
    button.addEventListener('click', () => playing?.(button.dataset.keys));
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

  window.addEventListener('resize', fit);
  window.visualViewport?.addEventListener('resize', keepinview);
  again.addEventListener('click', play);
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js')
      .catch((e) => console.warn('the page will not play offline:', e.message));
  }
  keep.ready.then(play);
})();
