#!/usr/bin/env bash
# Scripts read what the tools print, so each line must keep its form; and a tool that fails must say
# why and exit with status 1.
#
#     output_forms.sh INSPECT PLAYTEST
set -euo pipefail

inspect=$1
playtest=$2
name='[A-Za-z0-9_]+'
number='-?[0-9.]+(e-?[0-9]+)?'

fail() {
  echo "$*" >&2
  exit 1
}

# prints FORM LINE COMMAND...: every line that the command prints has the form, and one is LINE.
prints() {
  local printed
  printed=$("${@:3}")
  if grep -Evx "$1" <<<"$printed"; then fail "${*:3}: the lines above are not of the form $1"; fi
  grep -Eqx "$2" <<<"$printed" || fail "${*:3}: no line is $2"
}

# refuses MESSAGE COMMAND...
refuses() {
  local printed status=0
  printed=$("${@:2}" 2>&1) || status=$?
  [[ $status == 1 && $printed == *"$1"* ]] || fail "${*:2}: status $status, and: $printed"
}

prints "$name" Level_1_1 "$inspect" scenes
prints "$name $number $number ($name|-)" 'enemy_[a-z]+_[1-9] .*' \
  "$inspect" scene Level_1_1 --steps 300 --seed 2 --player careful
prints "$name [0-9]+" 'spr_player_bacak [0-9]+' "$inspect" sprites spr_player
prints "$name $number (0\.[0-9]+|1\.0+)" 'snd_music .*' "$inspect" sounds
prints 'level,runs,won,lost,stalled,mean_steps|[0-9]+(,[0-9]+){5}' '2,3,.*' \
  "$playtest" --player idle --levels 1-2 --runs 3
prints "level,runs,won,lost,stalled,mean_steps,[a-z_,:/]+|[0-9]+(,[0-9]+){8}(,$number){5},( [0-9]+:[0-9]+)*,( $name:[0-9]+/[0-9]+)*" \
  '2,3,.*' "$playtest" --player idle --levels 1-2 --runs 3 --without grenade --detail

refuses Level_0_0 "$inspect" scene Level_0_0
refuses 'no such item: 99' "$inspect" scene Level_1_1 --items 1,99
refuses '--steps needs a number' "$inspect" scene Level_1_1 --steps 3x
refuses 'unexpected --step' "$inspect" scene Level_1_1 --step 3
refuses 'no such levels: 98-100' "$playtest" --player idle --levels 98-100
refuses 'no such item: item_grenade' "$playtest" --player idle --without item_grenade
