#!/usr/bin/env bash
# Plays the program as a new player would: NEW GAME, the tutorial, the map, into level 1. Then closes
# the window, starts again, and expects the progress and the spent potion to be there.
#
# Nothing here waits for a fixed time, so a busy machine only makes it slower: the picture on the
# screen and the save file, which every change of scene writes, tell the script where the game is.
#
#     new_player.sh GAME INSPECT WINDOW_TOOL
set -euo pipefail

if [[ -z ${ON_OWN_DISPLAY:-} ]]; then
  # Without -noreset the display would restart, and turn the game away, whenever a tool leaves it.
  ON_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24 -noreset' \
    "$0" "$@"
fi

program=$1
inspect=$2
window_tool=$3
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
save=$XDG_DATA_HOME/grimbolt/GBSave.sav
picture=$XDG_DATA_HOME/expected.png
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$XDG_DATA_HOME"' EXIT

new_game=(640 292)
continue_game=(640 390)
next_page=(1204 340)
start_level=(1148 678)

saved() { grep -qsx "$1" "$save"; }

# await DESCRIPTION COMMAND...: runs the command until it succeeds.
await() {
  local deadline=$((SECONDS + 60))
  until "${@:2}"; do
    if ((SECONDS > deadline)) || ! kill -0 "$game"; then
      echo "Gave up waiting for $1. The save file holds:" >&2
      cat "$save" >&2
      exit 1
    fi
    sleep 0.2
  done
}

# tap_gives LINE X Y...: true if the save file holds the line; otherwise taps each place in turn.
tap_gives() {
  saved "$1" && return
  shift
  while (($#)); do
    xdotool mousemove --window "$window" "$1" "$2" click 1
    shift 2
  done
  false
}

find_window() { window=$(xdotool search --onlyvisible --name '^Grimbolt$'); }

start_game() {
  "$program" &
  game=$!
  await 'the window' find_window
}

# await_picture SCENE: waits until the window shows the scene as it is drawn without any display.
await_picture() {
  "$inspect" scene "$1" --save "$save" --png "$picture" >/dev/null
  await "the picture of $1" "$window_tool" shows "$window" "$picture"
}

close_game() {
  "$window_tool" close "$window"
  wait "$game"
  game=
}

start_game
await 'the first save file' saved Level=0
await_picture rm_menu
await 'the end of the tutorial' tap_gives Level=1 "${new_game[@]}" "${next_page[@]}"
await_picture rm_map
await 'level 1' tap_gives Iksir=4 "${start_level[@]}"
await_picture Level_1_1
close_game
saved Iksir=4

# CONTINUE works only with progress, and only four potions can become three.
start_game
await 'level 1 again' tap_gives Iksir=3 "${continue_game[@]}" "${start_level[@]}"
close_game
saved Level=1
