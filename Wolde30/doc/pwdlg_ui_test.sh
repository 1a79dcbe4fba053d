#!/usr/bin/env bash
# Drives pwdlg_prog's password dialogs as a user would, on the display and
# Wine prefix the calling shell started (scripts/wine-env.sh). Opening the
# protected document asks for its password, without a Read Only button: a
# wrong one is told and the prompt stays, its field selected; the right one
# opens the document. Set File Password shows the old password as stars; a
# password with a character beyond Latin-1 is refused, the dialog taking
# the keys back with its field selected; a new password typed over it, with
# read-only access for others, and
# confirmed in a second prompt is saved, and opening the document again
# asks for the new one, not the old, and offers Read Only. A document
# closed under its open Set File Password takes the dialog with it. Read
# Only opens the document read-only; Escape leaves it closed. No password
# reaches the log, the trace or the program's output. Keeps a screenshot of
# each dialog.
# Usage: pwdlg_ui_test.sh PWDLG_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/pwdlg_prog.log"
trace="$log.trace"
stdio="$out/pwdlg_prog.out"
doc="$out/pw doc.vrn"
rm -f "$log" "$trace" "$stdio" "$doc"
mkdir -p "$out"
old='Qx3old'
new='Nw4pass'

key() { xdotool key --clearmodifiers "$@"; }
# Keeps a screenshot of a window with a margin around it.
shot() { ui_shot_around "$1" "$2" || fail "no screenshot $2"; }
# The centre of item T N of Set File Password on the screen.
centre() {
  local r
  r=$(sed -n "s/^item $1 $2 //p" "$log" | tail -n 1)
  [ -n "$r" ] || fail "no item $1 $2 in the log"
  IFS=, read -r l t rr b <<<"$r"
  echo "$(((l + rr) / 2)) $(((t + b) / 2))"
}
click() { xdotool mousemove --sync "$1" "$2" click 1; }
# Whether a window's title bar is drawn active (blue, not grey), from a
# screenshot kept as the second argument; the title lies 20 + 10 pixels
# down the shot, along its middle.
active_title() {
  shot "$1" "$2"
  local w rgb
  w=$(identify -format '%w' "$2")
  rgb=$(convert "$2" -crop "1x1+$((w / 2))+30" -format '%[fx:int(255*r)] %[fx:int(255*b)]' info:)
  read -r r b <<<"$rgb"
  [ "$b" -gt $((r + 60)) ]
}
# Types into the prompt and presses Return.
type_prompt() {   # type_prompt TEXT [SCREENSHOT]: prints the prompt's window
  local win
  win=$(ui_window "Enter Password" 30) || fail "no password prompt"
  ui_focus "$win" || fail "the prompt did not take the focus"
  xdotool type --delay 40 "$1"
  [ -n "${2:-}" ] && shot "$win" "$2"
  key Return
  echo "$win"
}
# ... and waits for the prompt's answer.
answer_prompt() {   # answer_prompt TEXT COUNT_BEFORE
  type_prompt "$1" >/dev/null
  varnel_wait_for 20 bash -c "[ \$(grep -c '^password dialog ' '$trace' 2>/dev/null) -gt $2 ]" ||
    fail "the prompt did not end"
}
# A wrong password: the message, which the user dismisses, over the same prompt.
wrong_prompt() {   # wrong_prompt TEXT MESSAGES_BEFORE [SCREENSHOT]
  local win box
  win=$(type_prompt "$1" "${3:-}")
  varnel_wait_for 20 bash -c "[ \$(grep -c '^message This password is incorrect\.\$' '$log') -gt $2 ]" ||
    fail "no message for the wrong password"
  box=$(ui_window Varnel 20) || fail "no message box"
  ui_focus "$box" || fail "the message did not take the focus"
  key Return
  varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Varnel\$')\" ]" ||
    fail "the message did not go"
  xdotool search --onlyvisible --name '^Enter Password$' | has -x "$win" || fail "the prompt did not stay"
  active_title "$win" "$out/pwdlg_enter_again_$2.png" || fail "the prompt did not take the keys back"
}

ui_frames_by_wine

ui_start "$log" "$prog" "Z:$log" "Z:$doc" >"$stdio" 2>&1
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^open 1$' 60 || fail "the program did not start"

# A wrong password: the message, and the prompt stays.
wrong_prompt wrong 0 "$out/pwdlg_enter.png"
grep -q '^password dialog ' "$trace" && fail "the wrong password ended the prompt"
grep -q '^opened 1$' "$log" && fail "the wrong password opened the document"
answer_prompt "$old" 0
ui_wait_log "$log" '^opened 1$' 20 || fail "the right password did not open the document"

# Set File Password: the old password as stars, a new one typed over it.
ui_wait_log "$log" '^set ready$' 20 || fail "Set File Password did not open"
win=$(ui_window "Set File Password" 20) || fail "no Set File Password window"
ui_focus "$win" || fail "Set File Password did not take the focus"
shot "$win" "$out/pwdlg_set.png"
# A character the stored form cannot keep is refused before any prompt.
# The euro sign comes from a key bound to it until the refusal shows:
# xdotool's own typing binds a spare key only for the moment of the press,
# and a program that reads the key later, as a loaded machine makes it,
# finds the key unbound and the character lost.
euro_key=$(xmodmap -pke | awk 'NF == 3 && $2 > 8 { print $2; exit }')
[ -n "$euro_key" ] || fail "no spare key for the euro sign"
unbind_euro() { xmodmap -e "keycode $euro_key =" 2>/dev/null; }
trap 'kill $pid 2>/dev/null; unbind_euro; ui_frames_restore' EXIT
xmodmap -e "keycode $euro_key = EuroSign"
xdotool type --delay 40 "p"
xdotool key EuroSign
key Return
ui_wait_log "$log" '^message A password may hold only characters of the Latin-1 set\.$' 20 ||
  fail "a password with a character beyond Latin-1 was not refused"
unbind_euro
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
box=$(ui_window Varnel 20) || fail "no message box"
ui_focus "$box" || fail "the message did not take the focus"
key Return
varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Varnel\$')\" ]" || fail "the message did not go"
grep -q '^password dialog ' "$trace" && [ "$(grep -c '^password dialog ' "$trace")" != 1 ] &&
  fail "the refused password was asked for again"
# The dialog is active again with the field selected: the new text replaces it.
active_title "$win" "$out/pwdlg_set_refused.png" || fail "Set File Password did not take the keys back"
xdotool type --delay 40 "$new"
read -r rx ry < <(centre 10 2)
click "$rx" "$ry"
# Where a client point of these dialogs lies relative to their windows:
# radio button 1 is at 24,74 of the panel.
eval "$(xdotool getwindowgeometry --shell "$win")"
IFS=, read -r l t _ <<<"$(sed -n 's/^item 10 1 //p' "$log")"
offx=$((l - 24 - X))
offy=$((t - 74 - Y))
key Return
# The new password is typed again in the prompt.
answer_prompt "$new" 1
ui_wait_log "$log" '^set closed 1$' 20 || fail "Set File Password did not close with read-only access"
ui_wait_log "$log" '^saved 1$' 20 || fail "the document was not saved"

# Opened again: the old password is wrong now, the new one opens it.
ui_wait_log "$log" '^open 2$' 20 || fail "the second open did not begin"
wrong_prompt "$old" 1 "$out/pwdlg_enter_readonly.png"
answer_prompt "$new" 2
ui_wait_log "$log" '^opened 2$' 20 || fail "the new password did not open the document"

sed -n '/^opened 2$/{n;p}' "$log" | has -x 'readonly 0' || fail "the password did not open the document for changes"

# Read Only (button 3 at 232,76 to 304,100) opens the document read-only.
ui_wait_log "$log" '^open 3$' 20 || fail "the third open did not begin"
win=$(ui_window "Enter Password" 30) || fail "no password prompt"
ui_focus "$win" || fail "the prompt did not take the focus"
eval "$(xdotool getwindowgeometry --shell "$win")"
click $((X + offx + 268)) $((Y + offy + 88))
ui_wait_log "$log" '^opened 3$' 20 || fail "Read Only did not open the document"
sed -n '/^opened 3$/{n;p}' "$log" | has -x 'readonly 1' || fail "Read Only opened the document for changes"
grep -qx 'password dialog 3' "$trace" || fail "the prompt did not end with Read Only"

# Escape cancels: the document stays closed.
ui_wait_log "$log" '^open 4$' 20 || fail "the fourth open did not begin"
win=$(ui_window "Enter Password" 30) || fail "no password prompt"
ui_focus "$win" || fail "the prompt did not take the focus"
key Escape
ui_wait_log "$log" '^refused 4$' 20 || fail "Escape did not leave the document closed"

ui_wait_log "$log" '^bye$' 30 || fail "the program did not finish"
grep -qx 'closed under dialog open=0' "$log" || fail "Set File Password outlived its document"
for f in "$log" "$trace" "$stdio"; do
  for p in "$old" "$new"; do
    [ -f "$f" ] && grep -q -- "$p" "$f" && fail "a password reached $(basename "$f")"
  done
done
ui_wait_gone $pid 30 || fail "the program did not end"
trap - EXIT
ui_frames_restore
echo "pwdlg_ui: passed"
