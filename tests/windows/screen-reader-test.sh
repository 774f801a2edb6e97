#!/usr/bin/env bash
# What a screen reader in another process is told of the shipped tintora.exe
# under the lane's Wine, in the user's language (LANG, which Wine makes the
# user's interface language and regional format): every slider named and
# read in its unit (hue in degrees, S and V in percent with the language's
# decimal mark), the fields named and read as written, the degree mark
# named, the sample named and described; a paste that takes a colour
# announced through the live region's event. The same table as the Linux
# program's AT-SPI test, read through MSAA (read-accessible.exe). Wine takes
# the language from the C library's locale, so a language this machine has
# no locale for cannot be chosen here; the window's in-process tests read the
# German texts.
# Usage: screen-reader-test.sh WINE READ-ACCESSIBLE.EXE TINTORA.EXE
set -uo pipefail
wine=$1
reader=$2
exe=$3
here=$(dirname "$0")
. "$here/../xvfb/wait-until.sh"
[ -n "${DISPLAY:-}" ] && [ -n "${WINEPREFIX:-}" ] || { echo "FAIL: run under scripts/with-wine"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

app=$(mktemp -d "${TMPDIR:-/tmp}/tintora-reader.XXXXXX")
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$app"
}
trap cleanup EXIT
cp "$exe" "$app/tintora.exe"

window() { xdotool search --onlyvisible --name '^Tintora$' 2>/dev/null | head -n1; }
shown() { test -n "$(window)"; }
ready() { grep -q '^ready' "$app/announced" 2>/dev/null; }
while IFS='|' read -r desktop code hueText saturationText valueText hue saturation \
    hueName saturationName valueName codeName degreeName sampleName pasted announced; do
  rm -f "$app/tintora.ini"
  LANG=$desktop "$wine" "$app/tintora.exe" --color "$code" </dev/null >"$app/log" 2>&1 &
  pid=$!
  wait_until 600 shown || { fail "$desktop: no window"; continue; }
  read_out=$(LANG=$desktop "$wine" "$reader" 10 </dev/null 2>/dev/null | tr -d '\r') ||
    fail "$desktop: the window was not read"
  for row in "slider|$hueName|$hueText|" "slider|$saturationName|$saturationText|" \
             "slider|$valueName|$valueText|" "text|$hueName|$hue|" "text|$saturationName|$saturation|" \
             "text|$codeName|${code#\#}|"; do
    grep -qxF "$row" <<<"$read_out" && echo "ok: $desktop: $row" || fail "$desktop: no '$row'"
  done
  grep -qF "|$degreeName||" <<<"$read_out" && echo "ok: $desktop: the degree mark is '$degreeName'" ||
    fail "$desktop: the degree mark is not named '$degreeName'"
  sample=$(grep -F "|$sampleName||" <<<"$read_out")
  grep -qF "${code#\#}" <<<"${sample##*|}" && echo "ok: $desktop: the sample described: ${sample##*|}" ||
    fail "$desktop: the sample '$sampleName' not described with ${code#\#}: '$sample'"

  rm -f "$app/announced"
  LANG=$desktop "$wine" "$reader" 20 announcement </dev/null >"$app/announced" 2>/dev/null &
  reader_pid=$!
  wait_until 200 ready || fail "$desktop: the reader did not hook the events"
  # xclip stays to serve the selection: it must not hold the output open.
  printf "%s" "$pasted" | xclip -selection clipboard >/dev/null 2>&1
  wid=$(window)
  xdotool windowactivate "$wid" 2>/dev/null
  active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ]; }
  wait_until 100 active || fail "$desktop: the window did not become active"
  xdotool key --clearmodifiers ctrl+v
  wait "$reader_pid"
  heard=$(sed -n 2p "$app/announced" | tr -d '\r')
  [ "$heard" == "$announced" ] && echo "ok: $desktop: '$announced' announced" ||
    fail "$desktop: announced '$heard', not '$announced'"

  xdotool key --clearmodifiers alt+F4
  ended() { ! kill -0 "$pid" 2>/dev/null; }
  wait_until 200 ended || fail "$desktop: Alt+F4 did not end the program"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=
done <<'TABLE'
en_US.UTF-8|#3366CC|220 degrees|75 %|80 %|220|75|Hue|Saturation|Value|Colour code|degrees|Sample: text colour on background colour|#C87D7D|Colour #C87D7D
TABLE

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "screen-reader-test: all passed"
