#!/usr/bin/env bash
# Drives choic_prog's field with its pop-up choice list as a user would, on
# the display and Wine prefix the calling shell started (scripts/wine-env.sh):
# the field's button square opens the list under the field, a click on a
# line puts that item into the field and closes the list; Shift+Down opens
# it again, Down moves its line, Escape closes it and the field keeps its
# text; Shift+Down, Down and Return enter the line. Keeps a screenshot of
# the open list.
# Usage: choic_ui_test.sh CHOIC_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/choic_prog.log"
rm -f "$log"
mkdir -p "$out"

fail() { echo "FAIL: $*" >&2; echo "--- log:" >&2; cat "$log" >&2; exit 1; }
last_state() { grep '^text=' "$log" | tail -n 1; }
want() {   # want REGEX: waits until the newest state line matches
  varnel_wait_for 20 bash -c "grep '^text=' '$log' | tail -n 1 | grep -q -- '$1'" ||
    fail "want '$1', last '$(last_state)'"
}
keys() {
  ui_focus "$win" >/dev/null 2>&1 || xdotool windowraise "$win" 2>/dev/null
  xdotool key --delay 80 "$@"
}

wine "$prog" "Z:$log" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
win=$(ui_window "Password" 30) || fail "no window"
read -r fl ft fr fb bl bt br bb < <(grep '^ready' "$log" | tr -c '0-9\n-' ' ')
[ -n "${bb:-}" ] || fail "no geometry in the log"
want '^text= showing=0'

# The button square at the field's top right opens the list under the field.
ui_focus "$win" >/dev/null 2>&1
xdotool mousemove $(((bl + br) / 2)) $(((bt + bb) / 2)) click 1
want 'showing=1 line=1 pop='
read -r pl pt pr pb cl ct cr cb lh < <(last_state | sed 's/.* pop=//' | tr -c '0-9\n-' ' ')
[ "$pt" -ge "$fb" ] || fail "the list is not under the field: pop top $pt, field bottom $fb"
ui_shot root "$out/choice_list_open.png" || fail "no screenshot"
# A click on the third line enters "Cedar" and closes the list.
xdotool mousemove $((cl + 30)) $((ct + 2 * lh + lh / 2)) click 1
want '^text=Cedar showing=0'
# The click on the list left the field's window inactive: a click in the
# field (left of the button) gives it the keys again.
ui_focus "$win" >/dev/null 2>&1
xdotool mousemove $((fl + 60)) $(((ft + fb) / 2)) click 1

# Shift+Down opens it again; Down moves to line 2; Escape closes it, the
# field unchanged.
keys shift+Down
want '^text=Cedar showing=1 line=1'
keys Down
want 'showing=1 line=2'
keys Escape
want '^text=Cedar showing=0'
# Shift+Down, Down three times and Return put "Hazel" (line 4) in place of
# the text, which the click selected whole.
keys shift+Down
want 'showing=1 line=1'
keys Down Down Down
want 'showing=1 line=4'
keys Return
want '^text=Hazel showing=0'
kill $pid 2>/dev/null
echo "PASS"
