#!/usr/bin/env bash
# What a player who starts the game from a launcher sees of it, where no terminal shows what it
# writes: the window carries the game's icon, and a start that fails says why in a message box.
#
#     launcher.sh GAME WINDOW_TOOL
set -euo pipefail

if [[ -z ${ON_OWN_DISPLAY:-} ]]; then
  # The display gets only the fonts built into it, whatever the machine has installed: SDL's own
  # message box finds none of them fit, and so asks the desktop's dialog program below.
  ON_OWN_DISPLAY=1 exec xvfb-run --auto-servernum \
    --server-args='-screen 0 1280x720x24 -noreset -fp built-ins' "$0" "$@"
fi

program=$1
window_tool=$2
scratch=$(mktemp -d)
export XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$scratch"' EXIT

# await DESCRIPTION COMMAND...: runs the command until it succeeds, while the game runs.
await() {
  local deadline=$((SECONDS + 60))
  until "${@:2}"; do
    if ((SECONDS > deadline)) || ! kill -0 "$game" 2>/dev/null; then
      echo "Gave up waiting for $1." >&2
      exit 1
    fi
    sleep 0.2
  done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Grimbolt$'); }

# The window has its icon once the art is loaded, a little after it shows.
"$program" &
game=$!
await 'the window' find_window
await 'the icon' "$window_tool" icon "$window" "$(dirname "$program")/assets"
"$window_tool" close "$window"
wait "$game"
game=

# The same program, with no assets beside it. SDL draws its own message box where the display has a
# font for it, and asks the desktop's dialog program otherwise; this one keeps what it was asked to
# show. A box that waits for a click would keep the game open, so the start has a time limit.
mkdir "$scratch/bare" "$scratch/dialogs"
cp "$program" "$scratch/bare/grimbolt"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s"\n' "$scratch/box" >"$scratch/dialogs/zenity"
chmod +x "$scratch/dialogs/zenity"
status=0
PATH=$scratch/dialogs:$PATH timeout 60 "$scratch/bare/grimbolt" 2>"$scratch/told" || status=$?
if ((status != 1)); then
  echo "The failed start ended with status $status." >&2
  exit 1
fi
told=$(<"$scratch/told")
[[ $told == *'sprites.txt: cannot be read' ]]
grep -qxF -- "$told" "$scratch/box"
grep -qx Grimbolt "$scratch/box"
