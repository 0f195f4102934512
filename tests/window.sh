#!/usr/bin/env bash
# Starts the game in a real window, agrees with a real click, and waits for the first save. Run it under xvfb-run.
set -euo pipefail
data=$(mktemp -d)
SDL_AUDIODRIVER=dummy "$1" --data "$data" &
game=$!
trap 'kill $game 2>/dev/null; wait $game || true; rm -rf "$data"' EXIT

for _ in $(seq 60); do
  sleep 1
  kill -0 $game
  window=$(xdotool search --onlyvisible --name '^Underhoard$' | tail -1) || continue
  xdotool mousemove --window "$window" 450 1000 click 1
  if sqlite3 -readonly "$data/preferences.db" 'SELECT key FROM preference' | grep -qx GameData; then
    echo "The game was played in a window and saved."
    exit 0
  fi
done
echo "The game did not get past its consent dialog." >&2
exit 1
