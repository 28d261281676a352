// The words the page writes of its own, in one place (the game's own come
// from the game): the notes under the terminal, the player's records, and
// what the keys of each question of one key do. The words that stand in
// the page from the start are in index.html.
'use strict';

const words = (() => {
  const plural = (n, one, many) => `${n} ${n === 1 ? one : many}`;
  // Thousands grouped by hand: the browser's own formatting loads its
  // locale's data the first time, a long pause at a game's end on a phone.
  const grouped = (n) => String(n).replace(/\B(?=(\d{3})+$)/g, ',');
  const signed = (n) => (n === 0 ? 'even' : (n > 0 ? '+' : '') + grouped(n));
  return {
    refused: 'This browser does not let the page keep the game: a reload starts a new one.',
    othertab: 'The page is open in another tab: this tab\'s game is not kept while it is.',
    tabclosed: 'The other tab has closed: this tab\'s game is kept from now on.',
    unreadable: 'The game kept in this browser cannot be read: it is set aside, and a new game begins.',
    records: (r) => `In this browser: ${plural(r.games, 'game', 'games')} finished,`
      + ` ${plural(r.rounds, 'round', 'rounds')} played; best finish ${signed(r.best)}, worst ${signed(r.worst)}.`,
    // For each question of one key, as the game names it (Module.page.asks),
    // what y and n do.
    answers: new Map([
      ['card', ['Stay', 'Fold']],
      ['hand', ['Deal again', 'Leave']],
      ['kept', ['Go on', 'New game']],
    ]),
  };
})();
