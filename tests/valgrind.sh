#!/usr/bin/env bash
# A scripted session of several rounds of the real binary under valgrind,
# its pauses sped up by faketime: any memory error, or a byte left unfreed,
# fails it. Then the same for the game fed every seed of the fuzz corpus
# through the pause seam.
# usage: valgrind.sh VALGRIND LIBFAKETIME GUTS REPLAY CORPUS
set -euo pipefail
valgrind=$1 libfaketime=$2 guts=$3 replay=$4 corpus=$5
checks=(--error-exitcode=1 --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all
  --quiet)

# faketime names its shared memory and semaphore after the pid it starts in,
# and a game killed by a signal leaves them behind: a process given that pid
# again would end at once with status 1. The game's own pid is the one
# valgrind runs under, so what is named after it goes first, before faketime
# is loaded.
fresh() {
  sh -c 'rm -f "/dev/shm/faketime_shm_$$" "/dev/shm/sem.faketime_sem_$$"; exec "$@"' sh "$@"
}

# Stays, folds, stays twice, and stops after the fourth round.
session=$'Ann\ny\ny\nn\ny\ny\ny\ny\nn\n'
out=$(printf '%s' "$session" |
  LC_ALL=C.UTF-8 TZ=UTC FAKETIME='@2026-12-22 12:00:00 x100' \
    fresh env LD_PRELOAD="$libfaketime" "$valgrind" "${checks[@]}" "$guts")
rounds=$(grep -o 'Another hand? (Y,N):' <<<"$out" | wc -l)
[ "$rounds" -eq 4 ] || { echo "the session played $rounds rounds, not 4"; exit 1; }

"$valgrind" "${checks[@]}" "$replay" "$corpus"
