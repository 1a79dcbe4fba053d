#!/usr/bin/env bash
# Find and replace in the program as a user meets it, under Wine on the
# virtual display the test run started: findrep_ui_test.sh VARNEL.EXE OUTDIR
# Over a report of the values 1 to 12: Edit > Find/Replace (Ctrl+F) with
# "1" typed and Find selects the "1" of line 1; Find Again (Ctrl+G) the
# "1" of line 10, both of line 11, line 12's and round to line 1 (a
# screenshot of the dialog).
set -uo pipefail
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" findrep
fix="$(dirname "$exe")/docfix_prog.exe"
mkdir -p "$out"
key() { xdotool key --clearmodifiers "$@"; }
lines() { wc -l <"$1"; }
after() {   # after LOG N PATTERN SECONDS
  varnel_wait_for "$4" bash -c "tail -n +$(($2 + 1)) '$1' | grep -aq -- '$3'" || fail "'$3' not logged"
}
shot() {
  local X Y WIDTH HEIGHT
  ui_shot root "$work/screen.png" >/dev/null 2>&1
  eval "$(xdotool getwindowgeometry --shell "$1")"
  convert "$work/screen.png" -crop "$((WIDTH + 40))x$((HEIGHT + 40))+$((X - 20))+$((Y - 20))" +repage "$2" ||
    fail "no screenshot $2"
}
# Opens the dialog, types the texts and clicks the button at x.
dialog() {   # dialog FIND REPLACE X
  local find=$1 repl=$2 n
  shift 2
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+f
  after "$log" "$n" '^find/replace open$' 30
  dlg=$(ui_window '^Find/Replace$' 20) || fail "no Find/Replace window"
  ui_focus "$dlg"
  xdotool type --delay 30 "$find"
  key Tab
  key ctrl+a
  [ -n "$repl" ] && xdotool type --delay 30 "$repl"
  [ -n "${SHOT:-}" ] && { sleep 0.5; shot "$dlg" "$SHOT"; }
  xdotool mousemove --window "$dlg" "$1" 252 click 1
}

wine reg delete 'HKCU\Software\Qor Software' /f >/dev/null 2>&1
doc="$work/numbers.vrn"
log="$work/main.log"
wine "$fix" reports "$(winpath "$doc")" 12 >/dev/null 2>&1 || fail "no document"
start main "$(winpath "$doc")"
win=$(frame "$log")
main=$pid
ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "the report was not shown"
ui_wait_log "$log" '^report first cell ' 30 || fail "the report's cells were not laid out"

n=$(lines "$log")
SHOT="$out/findrep_dialog.png" dialog 1 "" 258
after "$log" "$n" '^find/replace: find$' 20
after "$log" "$n" '^find at 7 1 1 0 1$' 20
for want in '7 10 1 0 1' '7 11 1 0 1' '7 11 1 1 2' '7 12 1 0 1' '7 1 1 0 1'; do
  n=$(lines "$log")
  ui_focus "$win"
  key ctrl+g
  after "$log" "$n" "^find at $want\$" 20
done

kill "$main" 2>/dev/null
echo PASS
