// What the page keeps in this browser's storage for its site: the game at
// each round's end, as the game writes it (one JSON text, written whole), so
// that a reload, a discarded tab or a restarted phone can go on with it; and
// the player's records. Only one tab plays the kept game: the one that holds
// the lock for as long as it is open. Storage refused or failing leaves the
// game as it would be without it, said once under the terminal.
'use strict';

const keep = (() => {
  const gamekey = 'guts-game';
  const asidekey = 'guts-game-set-aside';
  const recordskey = 'guts-records';
  const element = (id) => document.getElementById(id);
  const note = element('note');
  const records = element('records');

  const say = (text) => {
    note.textContent = text;
    note.hidden = false;
  };
  let refused = false;
  const refuse = () => {
    if (!refused) say(words.refused);
    refused = true;
  };

  // The site's storage; none where the browser refuses it. Every use of it
  // may throw, as a full one does when written.
  let store = null;
  try {
    store = window.localStorage;
    store.getItem(gamekey);
  } catch {
    store = null;
  }
  const use = (work, otherwise) => {
    if (!store) {
      refuse();
      return otherwise;
    }
    try {
      return work(store);
    } catch {
      refuse();
      return otherwise;
    }
  };
  const read = (key) => use((s) => s.getItem(key), null);
  const write = (key, text) => use((s) => (s.setItem(key, text), true), false);
  const remove = (key) => use((s) => s.removeItem(key));

  // The lock that makes this tab the one that plays the kept game, held
  // until the page goes; without locks, or where asking fails, every tab
  // plays as the only one. A tab that does not get it at once waits for it
  // in the lock's queue, and keeps its own game from the moment the other
  // tab lets it go.
  const forever = () => new Promise(() => {});
  let only = true;
  const ours = new Promise((resolve) => {
    if (!navigator.locks) return resolve(true);
    navigator.locks.request(gamekey, { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      return lock && forever();
    }).catch(() => resolve(true));
  });
  const ready = ours.then((held) => {
    only = held;
    if (held) return;
    say(words.othertab);
    navigator.locks.request(gamekey, () => {
      only = true;
      say(words.tabclosed);
      return forever();
    }).catch(() => {});
  });

  // The records: games finished, rounds played, the best and the worst
  // finish (the money at the end less the money at the start); none when
  // none are kept or they cannot be read.
  const tally = () => {
    try {
      const r = JSON.parse(read(recordskey));
      if ([r.games, r.rounds, r.best, r.worst].every(Number.isSafeInteger) && r.games > 0) return r;
    } catch { /* none, or not the page's */ }
    return null;
  };
  const showrecords = (r) => {
    element('tally').textContent = words.records(r);
    records.hidden = false;
  };
  // Forgetting asks once more; then the focus goes to Play again, the
  // button the records stood beside being gone.
  const forget = element('forget');
  const sure = element('sure');
  const asking = (yes) => {
    forget.hidden = yes;
    sure.hidden = !yes;
  };
  forget.addEventListener('click', () => {
    asking(true);
    element('forgetno').focus();
  });
  element('forgetno').addEventListener('click', () => {
    asking(false);
    forget.focus();
  });
  element('forgetyes').addEventListener('click', () => {
    remove(recordskey);
    records.hidden = true;
    asking(false);
    element('again').focus();
  });

  // The methods of one game's page that keep it (Module.page).
  function game() {
    records.hidden = true;
    asking(false);
    let mine = false; // the kept game is this one: it came back or was kept by it
    return {
      kept() {
        const text = only ? read(gamekey) : null;
        mine = text !== null;
        return text;
      },
      keep(text) {
        if (only && write(gamekey, text)) mine = true;
      },
      setaside() {
        const text = read(gamekey);
        if (text !== null) write(asidekey, text);
        remove(gamekey);
        mine = false;
        say(words.unreadable);
      },
      forget() {
        if (only) remove(gamekey);
        mine = false;
      },
      finished(rounds, finish) {
        if (mine) remove(gamekey);
        mine = false;
        const was = tally() ?? { games: 0, rounds: 0, best: -Infinity, worst: Infinity };
        const r = { games: was.games + 1, rounds: was.rounds + rounds,
          best: Math.max(was.best, finish), worst: Math.min(was.worst, finish) };
        // Records that cannot be kept are not shown: the note says why.
        if (write(recordskey, JSON.stringify(r))) showrecords(r);
      },
    };
  }

  return { ready, game };
})();
