#!/usr/bin/env bash
# Define Fields' "Reports..." in the program as a user meets it, under Wine
# on the virtual display the test run started:
# fldrpts_app_ui_test.sh VARNEL.EXE OUTDIR. A document shows "Schedule"
# with the Notepad field "Notes" as a wrapped column, record 1's notes
# several sentences long. The Generator is turned on by its plug: line 1
# grows to hold the notes (the document saved then holds a first line
# higher than the default). File > Define Fields, Notes chosen,
# "Reports...": Schedule unticked and OK. The column goes from
# the report window at once, and so does the height it made: the saved
# document, read by a fresh process, has a first line of the default
# height and its lines together less high than with the notes.
# Where the windows' items lie comes from flddef_prog (beside the
# program), whose Define Fields and reports window are the same
# definitions; here they are taken relative to each window. Screenshots
# of the reports window and of the report before and after are kept.
set -uo pipefail
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" fldrpts_app
bin=$(dirname "$exe")
fix="$bin/docfix_prog.exe"
mkdir -p "$out"

# ---- the windows' geometry, from the test program: Define Fields, then
# its reports window opened by Reports...
geo="$work/flddef.log"
ui_frames_by_wine
ui_start "$geo" "$bin/flddef_prog.exe" "Z:$geo" "Z:$work/geo.vrn" edit >/dev/null 2>&1
gpid=$ui_pid
pids+=("$gpid")
ui_wait_log "$geo" '^ready' 60 || fail "flddef_prog did not start"
w=$(ui_window 'Define Fields' 20) || fail "no Define Fields in flddef_prog"
eval "$(xdotool getwindowgeometry --shell "$w")"
fx=$X fy=$Y
shown_ids "$work/ids"
for try in 1 2 3; do
  ui_focus "$w"
  read -r x y <<<"$(rel "$geo" 0 0 'main 6 3')"
  [ -n "$y" ] || fail "no Reports... button in flddef_prog's log"
  xdotool mousemove --sync "$x" "$y" click 1
  ui_wait_log "$geo" '^reports window=' 5 && break
done
ui_wait_log "$geo" '^reports window=' 20 || fail "Reports... did not open the reports window in flddef_prog"
rw=$(xdotool search --onlyvisible --name '' 2>/dev/null | sort | comm -13 "$work/ids" - | tail -n 1)
[ -n "$rw" ] || fail "no reports window found in flddef_prog"
rtitle=$(xdotool getwindowname "$rw")
eval "$(xdotool getwindowgeometry --shell "$rw")"
rx=$X ry=$Y
kill "$gpid" 2>/dev/null
ui_wait_gone "$gpid" 30
fld_item() { at "$dfw" "$(rel "$geo" "$fx" "$fy" "$1")" "$1"; }
rpt_item() { at "$rpw" "$(rel "$geo" "$rx" "$ry" "$1")" "$1"; }

doc="$work/notes.vrn"
open_fixture notes "$doc" Schedule 6
ui_shot "$win" "$out/fldrpts_app_before.png"

# ---- the Generator on: line 1 grows to hold the notes
ui_wait_log "$log" '^generator plug at ' 30 || fail "no Generator switch"
read -r _ _ _ px py <<<"$(grep -a '^generator plug at ' "$log" | tail -n 1)"
ui_focus "$win"
xdotool mousemove --sync "$px" "$py" click 1
ui_wait_log "$log" '^generator tab: on$' 20 || fail "the plug did not turn the Generator on"
ui_focus "$win"
n=$(lines "$log")
key ctrl+s
saved() { dump_doc "$doc" >"$work/gen.txt" 2>/dev/null && grep -q '^report1 line 1 height' "$work/gen.txt" &&
  [ "$(sed -n 's/^report1 line 1 height = //p' "$work/gen.txt")" -gt "$(sed -n 's/^report1 line height = //p' "$work/gen.txt")" ]; }
varnel_wait_for 30 saved || fail "the Generator did not make line 1 higher for the notes: $(grep '^report1 line' "$work/gen.txt" | tr '\n' ';')"
dflt=$(sed -n 's/^report1 line height = //p' "$work/gen.txt")

# ---- Define Fields, Notes, Reports...: Schedule unticked, OK, Done
n=$(lines "$log")
menu_cmd "$win" "$log" f 507
after "$log" "$n" '^dialog opened: Define Fields$' 30
dfw=$(ui_window 'Define Fields' 20) || fail "no Define Fields window"
ui_focus "$dfw"
fld_item "line 2"
after "$log" "$n" '^select 2 1$' 20
n=$(lines "$log")
fld_item "main 6 3"
after "$log" "$n" '^reports open$' 20
rpw=$(ui_window "$rtitle" 20) || fail "no reports window titled '$rtitle'"
ui_focus "$rpw"
n=$(lines "$log")
rpt_item "rptline 1"
after "$log" "$n" '^report tick 1 1 0$' 20
ui_shot "$rpw" "$out/fldrpts_app_reports.png"
rpt_item "item 7010 6 1"
after "$log" "$n" '^reports entered 1$' 20
varnel_wait_for 20 bash -c "! xdotool getwindowname $rpw >/dev/null 2>&1" || fail "the reports window stayed"
# Define Fields stays open (behind the frame); the report window shows the
# report without the column at once.
ui_focus "$win"
ui_shot "$win" "$out/fldrpts_app_after.png"

# ---- saved on Exit, which closes Define Fields too; read back by a fresh
# process
quit "$win" "$pid" y
dump_doc "$doc" >"$work/dump.txt" || fail "the saved document does not read"
grep -q '^report1 col [0-9]* = Notes$' "$work/dump.txt" && fail "Notes is still a column of Schedule"
first=$(sed -n 's/^report1 line 1 height = //p' "$work/dump.txt")
total=$(sed -n 's/^report1 lines height = //p' "$work/dump.txt")
now=$(sed -n 's/^report1 line height = //p' "$work/dump.txt")
[ "$now" = "$dflt" ] || fail "the default line height went from $dflt to $now"
[ "${first:-0}" = "$dflt" ] || fail "line 1 stayed ${first:-?} pixels high without the notes (the default is $dflt)"
was=$(sed -n 's/^report1 lines height = //p' "$work/gen.txt")
[ "${total:-0}" -lt "${was:-0}" ] || fail "the lines are ${total:-?} pixels high together, as with the notes (${was:-?})"
exit 0
