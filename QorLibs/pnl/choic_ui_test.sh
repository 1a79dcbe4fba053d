#!/usr/bin/env bash
# Drives choic_prog's field and its choice list as a user would, on the
# display and Wine prefix the calling shell started (scripts/wine-env.sh).
# A table list: the field's button square opens the list under the field, a
# click on a line puts that item into the field and closes the list, and
# typing goes on in the field at once (the dialog is told of each change,
# typed or entered from the list); a short click is the editor's, a long
# press opens the list; typed letters pick a line; Escape closes it; Shift+
# Down, Down and Return enter a line; press, drag onto a line and let go
# picks it. An auto-completing list: typing
# completes the field with the tail selected and the open list's line
# following; Up and Down put their line's item in the field. A menu list: a
# long press shows the menu, dragging to an entry and letting go picks it.
# Tabbing into the field shows its table list; Escape closes it, and with
# the list closed Escape and Return press the dialog's Cancel and OK.
# Keeps screenshots of the open table list, the completed field with its
# list, and the menu.
# Usage: choic_ui_test.sh CHOIC_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
mkdir -p "$out"
log=""
pid=""

fail() { echo "FAIL: $*" >&2; echo "--- log:" >&2; cat "$log" >&2; exit 1; }
last_state() { grep '^text=' "$log" | tail -n 1; }
want() {   # want REGEX: waits until the newest state line matches
  varnel_wait_for 20 bash -c "grep '^text=' '$log' | tail -n 1 | grep -q -- '$1'" ||
    fail "want '$1', last '$(last_state)'"
}
keys() {   # keys KEY...: to the dialog, focused first
  ui_focus "$win" >/dev/null 2>&1 || xdotool windowraise "$win" 2>/dev/null
  xdotool key --delay 80 "$@"
}
presses() { grep -c '^press ' "$log"; }
# Two presses within the double-click time are a double click, which never
# opens a list: a press meant as a first click waits until that time has
# passed since the last one.
last_click=0
clicked() { last_click=$(date +%s%3N); }
single() {
  varnel_wait_for 10 bash -c "[ \$(date +%s%3N) -gt $((last_click + dbl + 50)) ]" || fail "no clock"
}
click_at() {   # click_at X Y: a click
  xdotool mousemove "$1" "$2" click 1
  clicked
}
hold() {   # hold X Y: presses and holds the button still until the program takes it as a long press
  local n
  n=$(grep -c '^press long=1' "$log")
  single
  xdotool mousemove "$1" "$2" mousedown 1
  clicked
  varnel_wait_for 20 bash -c "[ \$(grep -c '^press long=1' '$log') -gt $n ]" ||
    { xdotool mouseup 1; fail "no long press, last '$(last_state)'"; }
}
long_press() {   # long_press X Y: holds the button still until the list opens, then lets go there
  hold "$1" "$2"
  xdotool mouseup 1
  want 'showing=1'
}
start() {   # start KIND: runs the program with that kind of list and reads its geometry
  stop
  log="$out/choic_prog_$1.log"
  rm -f "$log"
  ui_start "$log" "$prog" "Z:$log" "$1"
  pid=$ui_pid
  ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
  win=$(ui_window "Password" 30) || fail "no window"
  read -r fl ft fr fb bl bt br bb dbl < <(grep '^ready' "$log" | tr -c '0-9\n-' ' ')
  [ -n "${dbl:-}" ] || fail "no geometry in the log"
  want '^text= showing=0'
  ui_focus "$win" >/dev/null 2>&1
}
stop() {
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null
  ui_wait_gone "$pid" 20
  pid=""
}
trap stop EXIT

# ---- a table list ----
start tabl
# The button square at the field's top right opens the list under the field.
click_at $(((bl + br) / 2)) $(((bt + bb) / 2))
want 'showing=1 line=1 pop='
read -r pl pt pr pb cl ct cr cb lh < <(last_state | sed 's/.* pop=//; s/ sel=.*//' | tr -c '0-9\n-' ' ')
[ "$pt" -ge "$fb" ] || fail "the list is not under the field: pop top $pt, field bottom $fb"
ui_shot root "$out/choice_list_open.png" || fail "no screenshot"
# A click on the third line enters "Cedar" and closes the list; the keys
# are the field's again at once, with nothing but typing.
click_at $((cl + 30)) $((ct + 2 * lh + lh / 2))
want '^text=Cedar showing=0'
# The dialog hears of the change as it does of typing.
ui_wait_log "$log" '^changed 2 Cedar$' 20 || fail "the dialog was not told of the item clicked"
xdotool key --delay 80 s
want '^text=Cedars showing=0'
ui_wait_log "$log" '^changed 2 Cedars$' 20 || fail "the dialog was not told of the typing"
xdotool key --delay 80 BackSpace
want '^text=Cedar showing=0'

# A short click in the field is the editor's: it weighs the press and the
# list stays closed. Held still, the press opens the list.
n=$(presses)
single
click_at $((fl + 20)) $(((ft + fb) / 2))
ui_wait_log "$log" '^press long=0' 20 || fail "the click was not weighed"
[ "$(presses)" -gt "$n" ] || fail "no new press"
want '^text=Cedar showing=0'
long_press $((fl + 20)) $(((ft + fb) / 2))
want '^text=Cedar showing=1 line=1'
# Typed letters pick the first line that begins with them; the field keeps its text.
keys m a
want '^text=Cedar showing=1 line=5'
# Escape closes it, the field unchanged.
keys Escape
want '^text=Cedar showing=0'
# Shift+Down, Down three times and Return put "Hazel" (line 4) in place of
# the field's text.
keys shift+Down
want 'showing=1 line=1'
keys Down Down Down
want 'showing=1 line=4'
keys Return
want '^text=Hazel showing=0'
ui_wait_log "$log" '^changed 2 Hazel$' 20 || fail "the dialog was not told of the item entered by Return"
# Press, drag and let go: held in the field the list opens, the mouse
# dragged onto the second line and let go there puts "Birch" in the field.
# The program follows the mouse without logging: the drag waits until the
# list's window is the one under the mouse.
under() { xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p'; }
xdotool mousemove $((cl + 30)) $((ct + lh + lh / 2))
closed_under=$(under)
hold $((fl + 20)) $(((ft + fb) / 2))
xdotool mousemove $((cl + 30)) $((ct + lh + lh / 2))
varnel_wait_for 20 bash -c "[ \"\$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')\" != '$closed_under' ]" ||
  { xdotool mouseup 1; fail "the list did not show under the held button"; }
xdotool mousemove $((cl + 31)) $((ct + lh + lh / 2)) mouseup 1
want '^text=Birch showing=0'
# Away to the first field and back: the field reached by Tab shows its list.
keys shift+Tab Tab
want '^text=Birch showing=1 line=1 '
keys Escape
want '^text=Birch showing=0'
grep -q '^edit 6 ' "$log" && fail "a key the list took pressed a button: $(grep '^edit 6 ' "$log" | tr '\n' '|')"
keys Escape
ui_wait_log "$log" '^edit 6 2$' 20 || fail "Escape in a field with a closed list did not press Cancel"
keys Return
ui_wait_log "$log" '^edit 6 1$' 20 || fail "Return in a field with a closed list did not press OK"
ui_wait_log "$log" '^bye$' 20 || fail "OK did not close the dialog"

# ---- an auto-completing list ----
start type
# Typing completes the field from the first item that begins with the
# text, the added tail selected.
keys h a
want '^text=Hazel showing=0 line=0 sel=2,5'
keys shift+Down
want '^text=Hazel showing=1 line=4 .* sel=2,5'
# With the list open: the selected tail and two letters go, and a new
# letter completes to another item, whose line becomes current.
keys BackSpace BackSpace BackSpace
want '^text= showing=1'
keys m
want '^text=Maple showing=1 line=5 .* sel=1,5'
keys x
want '^text=Mx showing=1 line=0'
keys BackSpace a
want '^text=Maple showing=1 line=5 .* sel=2,5'
ui_shot root "$out/choice_list_autocomplete.png" || fail "no screenshot"
# Up and Down put their line's item in place of the field's text.
keys Up
want '^text=Hazel showing=1 line=4'
keys Up Up
want '^text=Birch showing=1 line=2'
keys Down
want '^text=Cedar showing=1 line=3'
keys Escape
want '^text=Cedar showing=0'
# A long press opens it on the field's line; a click on a line picks it.
long_press $((fl + 20)) $(((ft + fb) / 2))
want '^text=Cedar showing=1 line=3 pop='
read -r pl pt pr pb cl ct cr cb lh < <(last_state | sed 's/.* pop=//; s/ sel=.*//' | tr -c '0-9\n-' ' ')
click_at $((cl + 30)) $((ct + lh / 2))
want '^text=Alder showing=0'

# ---- a menu list ----
start menu
# A short click spends the first show; then the press held still shows
# the menu, and letting go over the second entry puts "Birch" in the field.
single
click_at $((fl + 20)) $(((ft + fb) / 2))
ui_wait_log "$log" '^press long=0' 20 || fail "the click was not weighed"
single
xdotool mousemove $((fl + 20)) $(((ft + fb) / 2)) mousedown 1
ui_wait_log "$log" '^menu item2=' 20 || { xdotool mouseup 1; fail "the menu did not show"; }
read -r il it ir ib < <(grep '^menu item2=' "$log" | tail -n 1 | tr -c '0-9\n-' ' ' | sed 's/^ *2 *//')
grep -q '^press long=1' "$log" || fail "the menu showed without a long press"
xdotool mousemove $(((il + ir) / 2)) $(((it + ib) / 2))
ui_shot root "$out/choice_menu_list.png" || fail "no screenshot"
xdotool mousemove $(((il + ir) / 2 + 1)) $(((it + ib) / 2)) mouseup 1
want '^text=Birch showing=0'
stop
echo "PASS"
