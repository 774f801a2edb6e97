#!/usr/bin/env bash
# The program run with a table of arguments, without any display: what it
# writes to standard output and standard error, and its exit status.
# Usage: command-line-test.sh PROGRAM VERSION COPYRIGHT HOMEPAGE
# Qt is pointed at an X display that is not there, so anything that tries to
# open a window aborts and fails its case.
set -uo pipefail
program=$1
version=$2
copyright=$3
homepage=$4
usage='Usage: tintora [--help] [--version] [--color CODE] [--pick] [--print[=FORMAT]] [--background CODE] [--fix-contrast LEVEL] [--simulate=VISION] [--no-window]'
color_error='tintora: --color expects a colour: RRGGBB, #RRGGBB, #RGB, rgb(R, G, B), hsl(H, S%, L%) or a name'
print_error='tintora: --print expects code, hash, rgb, hsl, oklch or name'
simulate_error='tintora: --simulate expects protanopia, deuteranopia, tritanopia or achromatopsia'
background_error='tintora: --background expects a colour: RRGGBB, #RRGGBB, #RGB, rgb(R, G, B), hsl(H, S%, L%) or a name'
level_error='tintora: --fix-contrast expects AA, AAA or AA-large'
help_first=$usage
help_last='colour; 2 for a bad command line.'

failures=0
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintora-cli.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

run() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    timeout 20 "$program" "$@" >"$scratch/out" 2>"$scratch/err"
  status=$?
}

# expect STATUS STDOUT STDERR -- ARGUMENTS...   (texts compared exactly; a
# text "HELP" stands for the help: its first and last lines, nothing on the
# other stream)
expect() {
  local want_status=$1 want_out=$2 want_err=$3
  shift 4
  run "$@"
  local out err name
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
  name="tintora$(printf ' %q' "$@")"
  if [ "$want_out" == HELP ]; then
    out="$(head -n1 "$scratch/out")|$(tail -n1 "$scratch/out")"
    want_out="$help_first|$help_last"
  fi
  local ok=1
  [ "$status" == "$want_status" ] || { echo "FAIL: $name: status $status, expected $want_status"; ok=; }
  [ "$out" == "$want_out" ] || { echo "FAIL: $name: standard output"; diff <(echo "$want_out") <(echo "$out") | sed 's/^/  /'; ok=; }
  [ "$err" == "$want_err" ] || { echo "FAIL: $name: standard error"; diff <(echo "$want_err") <(echo "$err") | sed 's/^/  /'; ok=; }
  if [ -n "$ok" ]; then echo "ok: $name"; else failures=$((failures + 1)); fi
}

nl=$'\n'
version_text="Tintora $version$nl$copyright$nl$homepage"
#      status stdout            stderr                                      arguments
expect 0 HELP                   ''                                       -- --help
expect 0 HELP                   ''                                       -- -h
expect 0 HELP                   ''                                       -- --color '#3366cc' --print=rgb --help
expect 0 "$version_text"        ''                                       -- --version
expect 0 "$version_text"        ''                                       -- --version --print
expect 0 "$version_text"        ''                                       -- --pick --print --version
expect 0 HELP                   ''                                       -- --pick --help
# Qt's own options, with one or two dashes, with their values.
expect 0 "$version_text"        ''                                       -- -platform offscreen --version
expect 0 "$version_text"        ''                                       -- --platform offscreen --version
expect 0 "$version_text"        ''                                       -- -style Fusion -display :99 --version
expect 0 "$version_text"        ''                                       -- -style=Fusion -reverse -name x --version
expect 0 HELP                   ''                                       -- --help -qwindowtitle 'A title' -geometry 10x10
# Bad colour codes: one line naming the option.
expect 2 ''                     "$color_error"                           -- --color xyz
expect 2 ''                     "$color_error"                           -- --color 3366c
expect 2 ''                     "$color_error"                           -- --color 3366cc0
expect 2 ''                     "$color_error"                           -- --color '##3366cc'
expect 2 ''                     "$color_error"                           -- --color 3366cg
expect 2 ''                     "$color_error"                           -- --color ' 3366cc;'
expect 2 ''                     "$color_error"                           -- --color 'rgb(256, 0, 0)'
expect 2 ''                     "$color_error"                           -- --color 'hsl(0, 101%, 50%)'
expect 2 ''                     "$color_error"                           -- --color "$(printf '%*s' 100000 '#3366cc')"
expect 2 ''                     "$color_error"                           -- --color=
expect 2 ''                     "$color_error"                           -- --color 0x3366
expect 2 ''                     "$color_error"                           -- --help --color reddish
expect 2 ''                     "$print_error"                           -- --print=html
expect 2 ''                     "$print_error"                           -- --print=
expect 2 ''                     "$print_error"                           -- --print=CODE
expect 2 ''                     "$print_error"                           -- --print=hsla
expect 2 ''                     "$simulate_error"                        -- --simulate=normal
expect 2 ''                     "$simulate_error"                        -- --simulate=protan
expect 2 ''                     "$simulate_error"                        -- --print=name --simulate=
expect 2 ''                     "$color_error"                           -- --color 'oklch(50%, 0.1, 20)'
# Unknown options and stray arguments: the error and the usage line.
expect 2 ''                     "tintora: Unknown option 'bogus'.$nl$usage"        -- --bogus
expect 2 ''                     "tintora: Unknown option 'x'.$nl$usage"            -- -x
expect 2 ''                     "tintora: Unknown option 'bogus'.$nl$usage"        -- --version --bogus
expect 2 ''                     "tintora: Unknown options: p, r, i, n, t.$nl$usage" -- -print
expect 2 ''                     "tintora: Missing value after '--color'.$nl$usage" -- --color
expect 2 ''                     "tintora: unexpected argument 'foo'$nl$usage"      -- foo
expect 2 ''                     "tintora: unexpected argument 'hash'$nl$usage"     -- --print hash
expect 2 ''                     "tintora: Unexpected value after '--pick'.$nl$usage" -- --pick=hash
expect 2 ''                     "$print_error"                           -- --pick --print=html
expect 2 ''                     "tintora: unexpected argument '--help'$nl$usage"   -- -- --help
expect 2 ''                     "tintora: unexpected argument 'a?b'$nl$usage"      -- "a${nl}b"
# Without a window: printed at once, after --fix-contrast against the
# background (white without one); 4A90E2 on white at AA is 3C76CD (the
# published example of the model's tests). No colour reaches AAA against
# 808080: status 1 and one line that says so.
expect 0 '000000'               ''                                       -- --no-window --print
expect 0 '#3366CC'              ''                                       -- --color '#36c' --print=hash --no-window
expect 0 'rgb(51, 102, 204)'    ''                                       -- --no-window --print=rgb --color '#3366cc'
expect 0 '3C76CD'               ''                                       -- --color 4a90e2 --fix-contrast=AA --no-window --print
expect 0 '#3C76CD'              ''                                       -- --color 4a90e2 --background white --fix-contrast AA --no-window --print=hash
expect 0 '#4A90E2'              ''                                       -- --color 4a90e2 --background black --fix-contrast AA-large --no-window --print=hash
expect 0 '000000'               ''                                       -- --fix-contrast=AAA --no-window --print
expect 1 ''                     'tintora: no colour reaches AAA (7:1) against #808080' -- --color 4a90e2 --background 808080 --fix-contrast=AAA --no-window --print
expect 0 HELP                   ''                                       -- --no-window --help
expect 2 ''                     'tintora: --no-window needs --print'     -- --no-window
expect 2 ''                     'tintora: --no-window needs --print'     -- --no-window --fix-contrast=AA
expect 2 ''                     'tintora: --pick needs a display: it cannot go with --no-window' -- --pick --print --no-window
expect 2 ''                     "$level_error"                           -- --fix-contrast=aa --no-window --print
expect 2 ''                     "$level_error"                           -- --fix-contrast=AAAA
expect 2 ''                     "$background_error"                      -- --background 12345 --no-window --print
expect 2 ''                     "tintora: Missing value after '--fix-contrast'.$nl$usage" -- --fix-contrast

# A platform Qt does not have, by option or by environment: status 1 and one
# line naming it and the platforms there are, not Qt's abort.
for how in "-platform nosuch" "QT_QPA_PLATFORM=nosuch"; do
  if [ "${how%%=*}" == QT_QPA_PLATFORM ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY "$how" timeout 20 "$program" >"$scratch/out" 2>"$scratch/err"
  else
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" $how >"$scratch/out" 2>"$scratch/err"
  fi
  status=$?
  if [ "$status" == 1 ] && [ "$(wc -l <"$scratch/err")" == 1 ] && [ ! -s "$scratch/out" ] &&
    grep -q '^tintora: no Qt platform "nosuch" (the platforms there are: .*offscreen.*xcb' "$scratch/err"; then
    echo "ok: tintora with $how"
  else
    echo "FAIL: tintora with $how: status $status, standard error:"
    sed 's/^/  /' "$scratch/err"
    failures=$((failures + 1))
  fi
done

# Standard output that cannot be written (a full device, or closed): status
# 1 and one line on standard error that says so, for every action that prints.
for output in full closed; do
  for arguments in --help --version "--version --print" "--no-window --print"; do
    # shellcheck disable=SC2086
    if [ $output == full ]; then
      env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" $arguments >/dev/full 2>"$scratch/err"
    else
      env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" $arguments >&- 2>"$scratch/err"
    fi
    status=$?
    if [ "$status" == 1 ] && [ "$(wc -l <"$scratch/err")" == 1 ] &&
      grep -q '^tintora: cannot write to standard output: ' "$scratch/err"; then
      echo "ok: tintora $arguments, standard output $output"
    else
      echo "FAIL: tintora $arguments, standard output $output: status $status, standard error:"
      sed 's/^/  /' "$scratch/err"
      failures=$((failures + 1))
    fi
  done
done

if ((failures)); then
  echo "$failures case(s) failed"
  exit 1
fi
echo "command line: passed"
