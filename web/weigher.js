// The odds weighed off the page's thread: a worker with its own instance of
// the game's module (guts.js), which plays no game. The page sends the bytes
// of what the odds may see; the worker weighs them as the game would and
// sends back the bytes of the odds, or null where it cannot, and the game
// then weighs them itself. One sight at a time, in the order sent.
'use strict';

importScripts('guts.js');

let sent = null;
let answer = null;
let turn = createGuts({
  noInitialRun: true,
  page: {
    toweigh: () => sent,
    weighed: (bytes) => { answer = bytes; },
  },
});

self.onmessage = ({ data }) => {
  turn = turn.then((guts) => {
    sent = data;
    answer = null;
    guts._weighsent();
    self.postMessage(answer, answer ? [answer.buffer] : []);
    return guts;
  }).catch((e) => {
    self.postMessage(null);
    throw e;
  });
};
