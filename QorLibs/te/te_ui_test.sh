#!/usr/bin/env bash
# Drives te_prog's editable field as a user would, on the display and Wine
# prefix the calling shell started (scripts/wine-env.sh): types, selects with
# Shift+arrows and a double click, cuts, copies and pastes through the
# system clipboard, pastes past the field's limit of 40 characters, drags a
# selection with the mouse, and
# keeps a screenshot of the field with a selection.
# Usage: te_ui_test.sh TE_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/te_prog.log"
rm -f "$log"
mkdir -p "$out"

last_state() { grep '^text=' "$log" | tail -n 1; }
expect_state() {   # expect_state 'text=... sel=S,E': the newest state line becomes exactly that
  varnel_wait_for 20 bash -c "grep '^text=' '$log' | tail -n 1 | grep -xFq -- '$1 lines=1'" ||
    fail "expected '$1', last state: $(last_state)"
}

# No window manager runs on the test display: Wine draws the window frames
# itself, so the screenshot shows the caption a user sees; the prefix gets
# its setting back at the end.
ui_frames_by_wine

# A click at client X Y (REPEAT presses) until the state EXPECT shows: the
# window is raised first, and a click that another program's window took is
# given again (placing the caret or selecting a word twice changes nothing).
click_expect() {
  local x=$1 y=$2 repeat=$3 want=$4 try
  for try in 1 2 3; do
    xdotool windowraise "$win" 2>/dev/null
    xdotool mousemove $((ox + x)) $((oy + y)) click --repeat "$repeat" --delay 80 1
    varnel_wait_for 8 bash -c "grep '^text=' '$log' | tail -n 1 | grep -xFq -- '$want lines=1'" && return 0
  done
  fail "expected '$want' after a click at $x,$y, last state: $(last_state)"
}
keys() {   # keys KEY...: to the field's window, focused first
  ui_focus "$win" >/dev/null 2>&1 || xdotool windowraise "$win" 2>/dev/null
  xdotool key --delay 60 "$@"
}

ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
win=$(ui_window "TE Field Test" 30) || fail "no window"
read -r ox oy < <(sed -n 's/^ready origin=\([0-9-]*\),\([0-9-]*\).*/\1 \2/p' "$log")
ui_focus "$win" || true
# A click in the field puts the caret; typing fills it.
click_expect 200 30 1 'text= sel=0,0'
ui_focus "$win" >/dev/null 2>&1
xdotool type --delay 60 'hello world'
expect_state 'text=hello world sel=11,11'
# Shift+Left five times selects "world"; Ctrl+C copies it.
keys shift+Left shift+Left shift+Left shift+Left shift+Left
expect_state 'text=hello world sel=6,11'
keys ctrl+c
ui_wait_log "$log" '^clip=world$' 20 || fail "copy did not reach the clipboard"
# A double click on "hello" selects the word; the screenshot shows it.
click_expect 30 30 2 'text=hello world sel=0,5'
ui_shot "$win" "$out/te_field_selection.png" || fail "no screenshot"
# Cut it, go to the end and paste it back.
keys ctrl+x
ui_wait_log "$log" '^clip=hello$' 20 || fail "cut did not reach the clipboard"
expect_state 'text= world sel=0,0'
keys End ctrl+v
expect_state 'text= worldhello sel=11,11'
# Paste until the limit: 11 + 5 x 5 = 36 fits, one more paste (41) is refused whole.
for n in 16 21 26 31 36; do
  keys ctrl+v
  varnel_wait_for 20 bash -c "last=\$(grep '^text=' '$log' | tail -n 1); t=\${last#text=}; t=\${t% sel=*}; [ \${#t} -eq $n ]" ||
    fail "paste to $n characters: $(last_state)"
done
before=$(last_state)
keys ctrl+v
ui_wait_log "$log" '^alert reason=1$' 20 || fail "a paste over the limit was not refused"
varnel_wait_for 10 bash -c "[ \"\$(grep '^text=' '$log' | tail -n 1)\" = '$before' ]" || fail "the refused paste changed the text"
# Backspace and Delete never refused; Escape ends the program cleanly.
keys BackSpace
varnel_wait_for 20 bash -c "grep '^text=' '$log' | tail -n 1 | grep -q 'sel=35,35'" || fail "backspace: $(last_state)"
# A drag from the start of the text selects what the mouse passes over.
xdotool windowraise "$win" 2>/dev/null
xdotool mousemove $((ox + 23)) $((oy + 30)) mousedown 1
xdotool mousemove --sync $((ox + 45)) $((oy + 31)) mousemove --sync $((ox + 70)) $((oy + 30))
ui_wait_log "$log" '^drag sel=0,[1-9]' 20 || fail "the drag selected nothing"
xdotool mouseup 1
varnel_wait_for 20 bash -c "grep '^text=' '$log' | tail -n 1 | grep -q ' sel=0,[1-9][0-9]* '" || fail "drag: $(last_state)"
keys Escape
ui_wait_gone $pid 30 || fail "the program did not end"
grep -qx 'bye' "$log" || fail "the editor was left current after its disposal"
trap - EXIT
ui_frames_restore
echo "te_ui: passed"
