#!/usr/bin/env bash
# Find and replace in the program as a user meets it, under Wine on the
# virtual display the test run started:
# findrep_ui_test.sh SCENARIO VARNEL.EXE OUTDIR
# Over a report of the values 1 to 12:
#   find         Edit > Find/Replace (Ctrl+F) with "1" typed and Find
#                selects the "1" of line 1; Find Again (Ctrl+G) the "1" of
#                line 10, both of line 11, line 12's and round to line 1 (a
#                screenshot of the dialog).
#   replace_all  Replace All of "1" by "9" changes records 1, 10, 11 and 12
#                (each a record of its own, line 11 twice); saved, a fresh
#                process reads every replacement and the other records
#                unchanged.
#   replace_undo "1" found in line 1 and replaced by "9" (Ctrl+H), the
#                replacement undone and redone (Ctrl+Z twice); Find Again
#                to line 10, its replacement undone; Replace All then
#                replaces in lines 10, 11 and 12 and makes no undo step:
#                Ctrl+Z after it changes nothing. Saved, a fresh process
#                reads 9, 90, 99 and 92 and the other records unchanged.
# Over the typing report of two records:
#   guarded_all  Replace All of "0" by "5" where Name takes no typing (user
#                entry off) and holds "10 Main" and "20 Side": Cost becomes
#                15 and 25, two replacements are made and no message shows;
#                a fresh process reads both names unchanged.
#   fixed_replace Find "AC" in a Name whose fixed default "ACME" may not be
#                typed over, then Replace (Ctrl+H): the user is told why
#                (198/2, its text in the log; a screenshot of the message),
#                the selection stays, as it does after Replace/Find Again
#                from the Edit menu, and a fresh process reads "ACME".
#   shift_stop   Find "1" where the search starts shows no wait cursor;
#                Find Again on to line 10 shows it once. Find Again chosen
#                in the Edit menu with Shift held goes on to line 11; with
#                the debug mode on, Shift held stops it at its second cell:
#                the selection stays on line 11.
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" findrep
fix="$(dirname "$exe")/docfix_prog.exe"
mkdir -p "$out"

shot() { ui_shot_around "$1" "$2" || fail "no screenshot $2"; }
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
  [ -n "${SHOT:-}" ] && shot "$dlg" "$SHOT"
  xdotool mousemove --window "$dlg" "$1" 252 click 1
}

ui_reg delete 'HKCU\Software\Qor Software' /f >/dev/null 2>&1
# The clicks below are at places within the dialogs' client areas, as they
# stand when the system frames the windows: an earlier test of the same
# prefix may have left Wine drawing the frames itself.
ui_frames_restore
doc="$work/numbers.vrn"
log="$work/main.log"
case $scenario in
guarded_all) kind=guarded report=Entry ;;
fixed_replace) kind=fixed report=Entry ;;
*) kind=reports report=Schedule ;;
esac
fixture "$fix" "$kind" "$(winpath "$doc")" 12 || fail "no document"
start main "$(winpath "$doc")"
win=$(frame "$log")
main=$pid
ui_wait_log "$log" "^report shown: $report\$" 30 || fail "the report was not shown"
ui_wait_log "$log" '^report first cell ' 30 || fail "the report's cells were not laid out"

save_and_dump() {
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
}
expect_dump() {
  for want in "$@"; do
    grep -qx "$want" "$work/dump.txt" || fail "not stored: $want; $(grep '^f1' "$work/dump.txt")"
  done
}

if [ "$scenario" = replace_all ]; then
  n=$(lines "$log")
  dialog 1 9 426
  after "$log" "$n" '^find/replace: replace all$' 20
  after "$log" "$n" '^replace all at ' 30
  save_and_dump
  expect_dump 'f1.fld1.r1 = 9' 'f1.fld1.r2 = 2' 'f1.fld1.r9 = 9' 'f1.fld1.r10 = 90' 'f1.fld1.r11 = 99' 'f1.fld1.r12 = 92'
  echo PASS
  exit 0
fi

if [ "$scenario" = replace_undo ]; then
  # undo_key: Ctrl+Z runs the Edit menu's Undo (or Redo) command.
  undo_key() {
    local n
    n=$(count "$log" '^command 515$')
    ui_focus "$win"
    key ctrl+z
    more_than "$log" '^command 515$' "$n" 20 || fail "Ctrl+Z did not $1"
  }
  n=$(lines "$log")
  dialog 1 9 258
  after "$log" "$n" '^find at 7 1 1 0 1$' 20
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+h
  after "$log" "$n" '^replace at 7 1 1 ' 20
  undo_key "undo the replacement"
  undo_key "redo the replacement"
  n=$(lines "$log")
  key ctrl+g
  after "$log" "$n" '^find at 7 10 1 0 1$' 20
  n=$(lines "$log")
  key ctrl+h
  after "$log" "$n" '^replace at 7 10 1 ' 20
  undo_key "undo the second replacement"
  n=$(lines "$log")
  dialog 1 9 426
  after "$log" "$n" '^replace all at ' 30
  # Ctrl+Z is taken before Ctrl+S, which saves what it left.
  ui_focus "$win"
  key ctrl+z
  save_and_dump
  expect_dump 'f1.fld1.r1 = 9' 'f1.fld1.r2 = 2' 'f1.fld1.r9 = 9' 'f1.fld1.r10 = 90' 'f1.fld1.r11 = 99' 'f1.fld1.r12 = 92'
  echo PASS
  exit 0
fi

if [ "$scenario" = guarded_all ]; then
  n=$(lines "$log")
  dialog 0 5 426
  after "$log" "$n" '^find/replace: replace all$' 20
  after "$log" "$n" '^replace all made 2$' 30
  grep -aq '^told ' "$log" && fail "a message was shown: $(grep -a '^told ' "$log")"
  save_and_dump
  expect_dump 'f1.fld1.r1 = 10 Main' 'f1.fld1.r2 = 20 Side' 'f1.fld2.r1 = 15' 'f1.fld2.r2 = 25'
  echo PASS
  exit 0
fi

if [ "$scenario" = fixed_replace ]; then
  n=$(lines "$log")
  dialog AC XY 258
  after "$log" "$n" '^find/replace: find$' 20
  after "$log" "$n" '^find at 7 1 1 0 2$' 20
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+h
  after "$log" "$n" '^told 198 2$' 20
  after "$log" "$n" '^told text: This cell cannot be modified. It has Default Values which cannot be edited manually.$' 20
  varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "no message for the refused replacement"
  box=$(other_box "$win")
  shot "$box" "$out/findrep_fixed_replace.png"
  ui_focus "$box"
  key Return
  varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "the message stayed"
  after "$log" "$n" '^replace at 7 1 1 0 2$' 20
  # Replace/Find Again refused the same way stays on the match.
  n=$(lines "$log")
  menu_cmd "$win" "$log" e 528
  after "$log" "$n" '^told 198 2$' 20
  varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "no message for the refused Replace/Find Again"
  box=$(other_box "$win")
  ui_focus "$box"
  key Return
  varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "the message stayed"
  after "$log" "$n" '^replace at 7 1 1 0 2$' 20
  save_and_dump
  expect_dump 'f1.fld1.r1 = ACME' 'f1.fld1.r2 = ACME'
  echo PASS
  exit 0
fi

if [ "$scenario" = shift_stop ]; then
  n=$(lines "$log")
  dialog 1 "" 258
  after "$log" "$n" '^find at 7 1 1 0 1$' 20
  tail -n +$((n + 1)) "$log" | has -a '^find shows the wait cursor$' && fail "a find in its first cell showed the wait cursor"
  n=$(lines "$log")
  ui_focus "$win"
  key ctrl+g
  after "$log" "$n" '^find at 7 10 1 0 1$' 20
  [ "$(tail -n +$((n + 1)) "$log" | grep -ac '^find shows the wait cursor$')" = 1 ] || fail "the wait cursor was not shown once"
  # shift_find_again WANT: Edit > Find Again with Shift held as it runs.
  shift_find_again() {
    menu_walk "$win" "$log" e 526
    n=$(lines "$log")
    xdotool keydown shift key Return
    after "$log" "$n" "^find at $1\$" 20
    xdotool keyup shift
  }
  shift_find_again '7 11 1 0 1'
  tail -n +$((n + 1)) "$log" | has -a '^find stopped by Shift$' && fail "Shift stopped a search without the debug mode"
  debug_on "$win" "$log" '^bug menu installed$'
  # Back to line 10, then Shift stops the walk before line 11.
  n=$(lines "$log")
  dialog 10 "" 258
  after "$log" "$n" '^find at 7 10 1 0 2$' 20
  shift_find_again '7 10 1 0 2'
  after "$log" "$n" '^find stopped by Shift$' 10
  kill "$main" 2>/dev/null
  echo PASS
  exit 0
fi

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
