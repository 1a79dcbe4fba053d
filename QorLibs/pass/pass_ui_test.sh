#!/usr/bin/env bash
# Drives pass_prog's password dialog as a user would, on the display and
# Wine prefix the calling shell started (scripts/wine-env.sh). The dialog
# whose hidden editor is missing never opens; in the real one typing shows
# stars, Backspace takes the last character, Ctrl+X, C and V do nothing in
# the password field (while Ctrl+C in the user field reaches the program),
# Return accepts and the clear text matches. The password is found neither
# in the log, nor in the trace, nor in the program's output. Keeps a
# screenshot of the dialog.
# Usage: pass_ui_test.sh PASS_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/pass_prog.log"
trace="$log.trace"
stdio="$out/pass_prog.out"
rm -f "$log" "$trace" "$stdio"
mkdir -p "$out"
secret='Qz7sEcret'
typed=${secret}x   # the x is taken back by Backspace

stars() { printf '%*s' "$1" '' | tr ' ' '*'; }
starre() { stars "$1" | sed 's/\*/\\*/g'; }   # as a pattern
key() { xdotool key --clearmodifiers "$@"; }
centre() {
  local r
  r=$(sed -n "s/^item $1 $2 //p" "$log" | tail -n 1)
  [ -n "$r" ] || fail "no item $1 $2 in the log"
  IFS=, read -r l t rr b <<<"$r"
  echo "$(((l + rr) / 2)) $(((t + b) / 2))"
}

ui_frames_by_wine

ui_start "$log" "$prog" "Z:$log" "$secret" >"$stdio" 2>&1
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^ready$' 60 || fail "the dialog did not open"
sed -n '1,/^ready$/p' "$log" | has -x 'refused' || fail "the dialog opened without its hidden editor"
win=$(ui_window "Password" 20) || fail "no dialog window"
ui_focus "$win" || fail "the dialog did not take the focus"

xdotool type --delay 40 "$typed"
ui_wait_log "$log" "^shown 1 $(starre ${#typed})\$" 15 || fail "typing did not show ${#typed} stars"
key BackSpace
ui_wait_log "$log" "^shown 1 $(starre ${#secret})\$" 15 || fail "Backspace did not take one star"
# Nothing must happen: a letter typed after the keys shows once they have
# been handled, and Backspace takes it away again.
key ctrl+a ctrl+x ctrl+c ctrl+v x
ui_wait_log "$log" "^shown 1 $(starre $((${#secret} + 1)))\$" 15 || fail "the letter after the Edit keys did not show"
key BackSpace
ui_wait_log "$log" "^shown 1 $(starre ${#secret})\$" 15 || fail "Backspace did not take the letter"
grep -q '^editcmd\|^paste' "$log" && fail "an Edit command reached the program from the password field"
[ "$(grep '^shown 1 ' "$log" | tail -n 1)" = "shown 1 $(stars ${#secret})" ] || fail "the field changed"
ui_shot root "$out/pass_screen.png" >/dev/null 2>&1
eval "$(xdotool getwindowgeometry --shell "$win")"
convert "$out/pass_screen.png" -crop "$((WIDTH + 40))x$((HEIGHT + 40))+$((X - 20))+$((Y - 20))" +repage \
  "$out/pass_dialog.png" || fail "no screenshot"
rm -f "$out/pass_screen.png"

# The user field is an ordinary one: Ctrl+C there gets through.
read -r ux uy < <(centre 5 2)
# A click that arrives while the window is still settling is lost: try again.
for try in 1 2 3; do
  xdotool mousemove --sync "$ux" "$uy" click 1
  ui_wait_log "$log" '^focus 2$' 5 && break
done
grep -q '^focus 2$' "$log" || fail "a click did not put the focus in the user field"
xdotool type --delay 40 "ann"
ui_wait_log "$log" '^shown 2 ann$' 15 || fail "typing did not reach the user field"
key ctrl+c
ui_wait_log "$log" '^editcmd 517$' 15 || fail "Ctrl+C in the user field did not reach the program"

key Return
ui_wait_log "$log" '^bye$' 30 || fail "Return did not end the dialog"
grep -qx 'result 1' "$log" || fail "the dialog did not end with OK"
grep -qx "clear len=${#secret} match=1" "$log" || fail "the clear text is not what was typed"
for f in "$log" "$trace" "$stdio"; do
  [ -f "$f" ] && grep -q "$secret" "$f" && fail "the password reached $(basename "$f")"
done
ui_wait_gone $pid 30 || fail "the program did not end"
trap - EXIT
ui_frames_restore
echo "pass_ui: passed"
