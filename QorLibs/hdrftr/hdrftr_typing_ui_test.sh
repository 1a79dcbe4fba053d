#!/usr/bin/env bash
# The Header/Footer Setup dialog's cell text (hdrftr_prog, first run: the
# header's left column holds "Schedule") driven as a user would, on the
# display and Wine prefix the calling shell started; the dialog is ended
# with OK and the report's header/footer read from the log. Each scenario
# first clicks the left list's first cell, then the Cell text box. Scenarios:
#   typed   "Typed" typed over the cell's text: OK stores it.
#   option  "Typed" typed over the cell's text, then "First Page Only"
#           chosen from Display Options: the cell keeps both.
#   blank   the left cell's text clicked into, then the empty line below
#           it chosen and its text clicked into: the empty line stays
#           empty, so the report gains no second row.
# Usage: hdrftr_typing_ui_test.sh SCENARIO HDRFTR_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
scenario=$1 prog=$2 out=$3
log="$out/hdrftr_typing_$scenario.log"
rm -f "$log"
mkdir -p "$out"

fail() { echo "FAIL: $*" >&2; echo "--- log:" >&2; cat "$log" >&2; exit 1; }
lines() { grep -c -- "$1" "$log" 2>/dev/null || true; }
wait_nth() {   # wait_nth PATTERN N: until the log holds N lines matching PATTERN
  varnel_wait_for 15 bash -c "[ \$(grep -c -- '$1' '$log' 2>/dev/null) -ge $2 ]"
}

x11key='HKCU\Software\Wine\X11 Driver'
ui_reg add "$x11key" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
restore() { ui_reg delete "$x11key" /v Managed /f >/dev/null 2>&1; }

ui_start "$log" -C "$(dirname "$prog")" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; restore' EXIT

rect() {   # rect PANEL TYPE NUM: an item's screen rectangle, last logged
  grep "^item $1 $2 $3 " "$log" | tail -1 | awk '{gsub(",", " ", $5); print $5}'
}
centre() {
  read -r l t r b < <(rect "$@")
  echo $(((l + r) / 2)) $(((t + b) / 2))
}
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
matrix() { grep "^matrix $1 " "$log" | tail -1 | sed 's/[a-z]*=//g; s/^matrix [0-9]* //'; }

ui_wait_log "$log" '^ready 1$' 60 || fail "the dialog did not open"
ui_window "Header/Footer Setup" 10 >/dev/null || fail "the dialog window has not its title"
read -r cl ct cr cb lh < <(grep '^list 0 ' "$log" | tail -1 | sed 's/^list 0 //; s/line=//; s/,/ /g')
left_line() {   # left_line N: a click on line N of the left list, waited for
  local n
  n=$(lines '^preview 0 col=0 ')
  click_at $((cl + 12 + 40)) $((ct + ($1 - 1) * lh + lh / 2))
  wait_nth '^preview 0 col=0 ' $((n + 1)) || fail "a click on line $1 of the left list did not make its cell current"
}
left_line 1
clear_text() {   # the Cell text box's "Schedule" erased from its end
  xdotool key End
  xdotool key --repeat 12 --delay 20 BackSpace
}
read -r x y < <(centre 3051 5 1)

case "$scenario" in
  typed)
    click_at "$x" "$y"
    clear_text
    xdotool type --delay 30 "Typed"
    ;;
  option)
    click_at "$x" "$y"
    clear_text
    xdotool type --delay 30 "Typed"
    read -r dw dh dcols drows dcancel < <(matrix 2)
    read -r l t r b < <(rect 3051 12 2)
    n=$(lines '^celltext 2 4 Last Page Only$')
    click_at $((l + 20)) $(((t + b) / 2))
    wait_nth '^celltext 2 4 Last Page Only$' $((n + 1)) || fail "the Display Options matrix did not open"
    n=$(lines '^preview 0 col=0 ')
    click_at $((l + 1 + dw / 2)) $((b - 1 + (1 + dcancel) * dh + dh / 2))
    wait_nth '^preview 0 col=0 ' $((n + 1)) || fail "choosing First Page Only did not redraw the cell panel"
    ;;
  blank)
    click_at "$x" "$y"
    left_line 2
    click_at "$x" "$y"
    ;;
  *) fail "unknown scenario $scenario" ;;
esac
ui_shot root "$out/hdrftr_typing_$scenario.png" >/dev/null 2>&1
read -r x y < <(centre 3050 6 1)
click_at "$x" "$y"
ui_wait_log "$log" '^model 1 end$' 30 || fail "OK did not end the dialog"
grep -q '^result 1 applied=1$' "$log" || fail "OK did not apply: $(grep '^result 1' "$log")"
case "$scenario" in
  typed)
    grep -qx 'model 1 header 0 1 opt=0=Typed' "$log" ||
      fail "the left cell is not \"Typed\": $(grep '^model 1 header 0 1 ' "$log")"
    ;;
  option)
    grep -qx 'model 1 header 0 1 opt=1=Typed' "$log" ||
      fail "the left cell is not \"Typed\" on the first page only: $(grep '^model 1 header 0 1 ' "$log")"
    ;;
  blank)
    grep -qx 'model 1 header 0 1 opt=0=Schedule' "$log" || fail "the left cell lost its text"
    grep -q '^model 1 header 0 2 ' "$log" && fail "the empty line took a text: $(grep '^model 1 header 0 2 ' "$log")"
    ;;
esac
exit 0
