// The page: a terminal emulator (xterm.js) holding the game, compiled to
// WebAssembly (guts.js, guts.wasm). The game writes its bytes to the
// emulator and waits for keys here; this script holds the keys typed until
// the game reads them, hands on the deal the address asks for, and offers
// another game once one has ended.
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

  const term = new Terminal({
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", monospace',
    fontSize: 16,
    theme: classic,
    convertEol: true, // a line feed also returns the carriage, as a tty does
    scrollback: 0,
    drawBoldTextInBrightColors: true,
  });
  term.open(document.getElementById('terminal'));

  const over = document.getElementById('over');
  const again = document.getElementById('again');
  const encoder = new TextEncoder();

  // What the address asks for as ?deal=; the game reads the number.
  function deal() {
    return new URLSearchParams(location.search).get('deal') ?? '';
  }

  // One game: a fresh instance of the module with its own key queue.
  function play() {
    over.hidden = true;
    term.reset();
    // Keys wait here, as in a terminal, until the game reads them.
    let keys = new Uint8Array(0);
    let waiting = null; // the game's wait for keys: its room and its answer
    let done = false;
    // Up to room of the keys waiting, which are taken.
    const take = (room) => {
      const taken = keys.slice(0, room);
      keys = keys.slice(taken.length);
      return taken;
    };
    const typed = term.onData((data) => {
      if (done) return;
      const bytes = encoder.encode(data);
      const more = new Uint8Array(keys.length + bytes.length);
      more.set(keys);
      more.set(bytes, keys.length);
      keys = more;
      if (waiting) {
        const { room, resolve } = waiting;
        waiting = null;
        resolve(take(room));
      }
    });
    const page = {
      open(columns, rows) {
        term.resize(columns, rows);
        term.focus();
      },
      show(bytes) { term.write(bytes); },
      readkeys(room) {
        if (keys.length) return Promise.resolve(take(room));
        return new Promise((resolve) => { waiting = { room, resolve }; });
      },
      deal,
      ended() {
        done = true;
        typed.dispose();
        // Once the emulator has taken in the game's last bytes.
        term.write('', () => {
          over.hidden = false;
          again.focus();
        });
      },
    };
    createGuts({ page, print: console.log, printErr: console.error });
  }

  again.addEventListener('click', play);
  play();
})();
