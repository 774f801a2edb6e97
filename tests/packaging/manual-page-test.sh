#!/usr/bin/env bash
# The manual page renders without a warning, and it, `--help` and the README
# list the same options; the README's synopsis is the usage line of --help.
# Usage: manual-page-test.sh PROGRAM MANUAL-PAGE README
set -uo pipefail
program=$1
manual=$2
readme=$3

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

warnings=$(LC_ALL=C.UTF-8 groff -ww -man -Tutf8 -z "$manual" 2>&1)
[ -z "$warnings" ] && pass "groff -ww renders the manual page without a warning" ||
  fail "groff -ww warns:$(printf '\n%s' "$warnings")"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] && pass "man -l renders it without a warning" ||
  fail "man -l warns:$(printf '\n%s' "$warnings")"

# The long options, one a line, sorted.
options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }

help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help) || fail "--help failed"
from_help=$(sed -n '/^Options:/,/^$/p' <<<"$help" | grep -E '^  -' | options)
# Each entry of OPTIONS: the line after .TP.
from_manual=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$manual" | sed -n '/^\.TP/{n;p}' | sed 's/\\-/-/g' | options)
# The README's synopsis and the options it explains, under "## Command line".
section=$(sed -n '/^## Command line/,/^## /p' "$readme")
synopsis=$(sed -n '/^```/,/^```/p' <<<"$section" | grep -m1 '^tintora ')
from_readme=$(grep -E '^- ' <<<"$section" | grep -o -- '`--[a-z][a-z-]*' | tr -d '`' | sort -u)

[ -n "$from_help" ] && pass "--help lists $(echo $from_help)" || fail "--help lists no option"
[ "$from_manual" == "$from_help" ] && pass "the manual page lists the same options" ||
  fail "the manual page lists $(echo $from_manual), --help $(echo $from_help)"
[ "$from_readme" == "$from_help" ] && pass "the README explains the same options" ||
  fail "the README explains $(echo $from_readme), --help $(echo $from_help)"
usage=$(head -n1 <<<"$help")
[ "Usage: $synopsis" == "$usage" ] && pass "the README's synopsis is the usage line" ||
  fail "the README's synopsis '$synopsis' differs from '$usage'"

# The section on the sample's menu names its items in the order the window
# shows them (the order tests/form/SampleMenuTest checks on the menu itself),
# the submenu's last item after the submenu (the name line, written with the
# glyph \(~~, is not among the quoted items).
menu_items=$'Copy #3A7BD5\nCopy rgb(58, 123, 213)\nCopy hsl(215, 65%, 53%)\nCopy oklch(58.619% 0.15327 257.234)
Pick from screen\nPaste colour\nRecent colours\nClear recent colours\nEdit background colour\nEdit text colour
Make it pass\nSee as'
from_manual=$(sed -n '/^\.SS The menu/,/^\.S[SH] /p' "$manual" | grep -o '\\(lq[^\\]*\\(rq' |
  sed 's/^\\(lq//; s/\\(rq$//')
[ "$from_manual" == "$menu_items" ] && pass "the manual page gives the menu's items in the window's order" ||
  fail "the manual page gives the menu as:"$'\n'"$(sed 's/^/  /' <<<"$from_manual")"

if ((failures)); then
  echo "manual-page-test: $failures check(s) failed"
  exit 1
fi
