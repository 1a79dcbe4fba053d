#!/usr/bin/env bash
# Report Setup in the program as a user meets it, under Wine on the virtual
# display the test run started: rptsetup_app_ui_test.sh VARNEL.EXE OUTDIR.
# A document of 20 records (n = 1 ... 20) and three reports with their
# Generator off opens on "Schedule"; Report > Setup gets the Generator
# always on, the search "n > 15" and the sort n descending by clicks and
# typing; OK: the report window's lines are records 20 down to 16. Report
# > Duplicate makes "Schedule Copy", shows it and opens Setup on it; the
# Report menu then lists four reports. The document is saved, and a fresh
# process reads four reports and shows the copy with its five lines.
# Organize Reports then chooses Costs by a double click, which shows it as
# Done does; its Delete deletes it,
# shows Schedule, and a click in the report is answered; the saved document
# has Schedule, Log and the copy. On a document whose Status offers ready-
# made values, Search's Value cell of Status offers them and one is picked.
# Screenshots of the Layout, Options, Search and Sort pages, the report
# window, Setup on the copy and the Report menu listing it are kept.
# Where the dialog's items lie comes from rptsetup_prog (beside the
# program), which opens the same window definition and logs every item's
# and list cell's place; here they are taken relative to the dialog.
set -uo pipefail
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" rptsetup_app
bin=$(dirname "$exe")
fix="$bin/docfix_prog.exe"
mkdir -p "$out"

quit() {   # quit WINDOW PID: Exit, saving nothing more
  local b t
  ui_focus "$1"
  xdotool key --clearmodifiers ctrl+q
  for t in $(seq 1 60); do
    kill -0 "$2" 2>/dev/null || break
    b=$(xdotool search --onlyvisible --name '^Varnel$' 2>/dev/null | grep -v "^$1\$" | tail -n 1)
    if [ -n "$b" ]; then
      ui_focus "$b"
      xdotool key n
    fi
    varnel_wait_for 1 bash -c "! kill -0 $2 2>/dev/null"
  done
  finish "$2"
}

# ---- the dialog's geometry, from the test program's window
geo="$work/geo.log"
dialog_places "$geo" '^ready' 'Report Setup' "$bin/rptsetup_prog.exe" make "Z:$geo" "Z:$work/geo.vrn"
setup_geo="$geo" setup_gx=$gx setup_gy=$gy
# offsets: "item R T N" and "cell R S L" as x y relative to the dialog
[ -n "$(rel_item '300 7 3')" ] || fail "no page buttons in the test program's log"

doc="$work/jobs.vrn"
fixture "$fix" reports "$(winpath "$doc")" 20 || fail "no document"
start one "$(winpath "$doc")"
log="$work/one.log"
win=$(frame "$log")
ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"

# at_dialog: clicks at an offset of the open dialog
dlg=
at() {
  local dx dy
  read -r dx dy <<<"$1"
  [ -n "$dx" ] || fail "no place for $2"
  eval "$(xdotool getwindowgeometry --shell "$dlg")"
  xdotool mousemove $((X + dx)) $((Y + dy)) click 1
}
click_item() { at "$(rel_item "$1")" "item $1"; }
click_cell() { at "$(rel_cell "$1")" "cell $1"; }
page() { click_item "300 7 $(($1 + 2))"; }
type_text() { xdotool type --delay 60 "$1"; }
shoot() { ui_shot "$dlg" "$out/$1" || fail "no screenshot $1"; }

# ---- Setup on Schedule: Generator always on, n > 15, n descending, OK
menu_cmd "$win" "$log" r 530
ui_wait_log "$log" '^dialog opened: Report Setup$' 30 || fail "Report Setup did not open"
dlg=$(ui_window 'Report Setup' 20) || fail "no Report Setup window"
ui_focus "$dlg"
shoot rptsetup_app_layout.png
page 2
click_item "301 10 2"
shoot rptsetup_app_options.png
# Help is greyed, as in every dialog: no yellow left of its bubble.
yellow=$(convert "$out/rptsetup_app_options.png" -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
  -format '%[fx:int(mean*w*h+0.5)]' info:)
[ "$yellow" = 0 ] || fail "Report Setup's help button is not greyed ($yellow yellow pixels)"
# A right click on Optimize explains it at once in a balloon.
n=$(lines "$log")
read -r dx dy <<<"$(rel_item '301 9 4')"
eval "$(xdotool getwindowgeometry --shell "$dlg")"
xdotool mousemove $((X + dx)) $((Y + dy)) click 3
varnel_wait_for 20 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^bubble shown: Check this box to let the program choose the gridlines\.\$'" ||
  fail "no balloon help over Optimize"
ui_shot root "$out/rptsetup_app_balloon.png"
page 3
click_cell "308 2 1"
click_cell "307 1 1"
click_cell "308 3 1"
# The comparer being typed has the I-beam; one that is not, cursor 510.
last_cursor() { grep -a '^criteria cursor ' "$log" | tail -n 1; }
xdotool mousemove_relative 1 0
varnel_wait_for 20 bash -c "g=\$(grep -a '^criteria cursor ' '$log' | tail -n 1); [ -n \"\$g\" ] && [ \"\$g\" != 'criteria cursor 510' ]" ||
  fail "not the I-beam over the comparer being typed: $(last_cursor)"
type_text ">"
xdotool key Return
click_cell "308 4 1"
type_text "15"
xdotool key Return
read -r dx dy <<<"$(rel_cell '308 3 1')"
eval "$(xdotool getwindowgeometry --shell "$dlg")"
xdotool mousemove $((X + dx)) $((Y + dy))
varnel_wait_for 20 bash -c "[ \"\$(grep -a '^criteria cursor ' '$log' | tail -n 1)\" = 'criteria cursor 510' ]" ||
  fail "not cursor 510 over a comparer not being typed: $(last_cursor)"
shoot rptsetup_app_search.png
page 4
click_cell "311 3 1"
click_cell "312 1 1"
click_cell "311 2 1"
shoot rptsetup_app_sort.png
click_item "300 6 1"
ui_wait_log "$log" '^report setup apply 1 ' 30 || fail "OK did not apply"
ui_wait_log "$log" '^report setup lines 5 20 19 18 17 16$' 20 ||
  fail "the report does not show records 20 to 16: $(grep -a '^report setup lines' "$log" | tail -n 1)"
varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "OK did not close the dialog"
ui_shot "$win" "$out/rptsetup_app_report.png"

# ---- Duplicate: the copy shown, Setup on it; Cancel keeps the copy
menu_cmd "$win" "$log" r 531
ui_wait_log "$log" '^report duplicated: Schedule Copy$' 30 || fail "no copy made"
ui_wait_log "$log" '^report shown: Schedule Copy$' 30 || fail "the copy was not shown"
ui_wait_log "$log" '^dialog opened: Report Setup$' 30 || fail "Setup did not open on the copy"
dlg=$(ui_window 'Report Setup' 20) || fail "no Report Setup window on the copy"
shoot rptsetup_app_duplicate.png
ui_focus "$dlg"
xdotool key Escape
varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "Setup on the copy did not close"
n=$(count "$log" '^report list 4$')
ui_focus "$win"
xdotool key --clearmodifiers alt+r
more_than "$log" '^report list 4$' "$n" 20 || fail "the Report menu does not list four reports"
ui_shot root "$out/rptsetup_app_report_menu.png"
xdotool key Escape Escape

# ---- saved, read by a fresh process
ui_focus "$win"
xdotool key --clearmodifiers ctrl+s
saved_copy() { local d; d=$(dump_doc "$doc"); grep -q '^report4 = Schedule Copy$' <<<"$d"; }
varnel_wait_for 30 saved_copy ||
  fail "the saved document has no copy"
quit "$win" "$pid"
dump=$(dump_doc "$doc")
grep -q '^report1 = Schedule$' <<<"$dump" || fail "the first report went: $dump"
start two "$(winpath "$doc")"
win=$(frame "$work/two.log")
ui_wait_log "$work/two.log" '^report shown: Schedule Copy$' 30 || fail "the copy is not the report shown"
ui_wait_log "$work/two.log" '^status pane: .*5' 30 || fail "the copy does not show five records"
quit "$win" "$pid"

# ---- Organize Reports in the document window, its places taken from
# rptsetup_prog's own Organize Reports: Costs shown by a double click on its name;
# Delete on Costs, shown, shows Schedule, and a click in the report then
# finds a whole report; saved, a fresh process finds no Costs.
geo="$work/org.log"
ui_start "$geo" "$bin/rptsetup_prog.exe" org "Z:$geo" >/dev/null 2>&1
gpid=$ui_pid
pids+=("$gpid")
ui_wait_log "$geo" '^org ready' 60 || fail "the test program's Organize Reports did not start"
gdlg=$(ui_window 'Organize Reports' 20) || fail "no Organize Reports window in the test program"
eval "$(xdotool getwindowgeometry --shell "$gdlg")"
gx=$X gy=$Y
kill "$gpid" 2>/dev/null
ui_wait_gone "$gpid" 30
[ -n "$(rel_cell '321 4 2')" ] || fail "no list cells in the test program's log"
start three "$(winpath "$doc")"
log="$work/three.log"
win=$(frame "$log")
ui_wait_log "$log" '^report shown: Schedule Copy$' 30 || fail "the copy is not the report shown"
org_open() {
  local n
  n=$(count "$log" '^dialog opened: Organize Reports$')
  menu_cmd "$win" "$log" r 535
  more_than "$log" '^dialog opened: Organize Reports$' "$n" 30 || fail "Organize Reports did not open"
  dlg=$(ui_window 'Organize Reports' 20) || fail "no Organize Reports window"
  ui_focus "$dlg"
}
org_open
shoot rptsetup_app_org.png
# A double click on a name acts as Done.
n=$(lines "$log")
read -r dx dy <<<"$(rel_cell '321 4 2')"
eval "$(xdotool getwindowgeometry --shell "$dlg")"
xdotool mousemove $((X + dx)) $((Y + dy)) click --repeat 2 --delay 80 1
varnel_wait_for 20 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^report shown: Costs\$'" ||
  fail "a double click on Costs did not show it"
ui_wait_log "$log" '^status pane: .*Costs' 20 || fail "the status bar does not name Costs"
org_open
n=$(lines "$log")
click_item "320 6 5"                                   # Delete, on Costs as chosen and shown
varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
  fail "Delete did not ask"
ui_focus "$(xdotool search --onlyvisible --name '^Varnel$' 2>/dev/null | grep -v "^$win\$" | tail -n 1)"
xdotool key Return
varnel_wait_for 20 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^report shown: Schedule\$'" ||
  fail "deleting the shown report did not show the one before it"
dlg=$(ui_window 'Organize Reports' 20) || fail "no Organize Reports window after Delete"
ui_focus "$dlg"
click_item "320 6 1"                                   # Done
varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "Done did not close the dialog"
# A click in the report the window shows, where the deleted one was drawn.
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
ui_shot "$win" "$out/rptsetup_app_org_deleted.png"
ui_focus "$win"
xdotool key --clearmodifiers ctrl+s
# A dump that failed tells nothing of Costs.
saved_without_costs() { local d; d=$(dump_doc "$doc") && ! grep -q '= Costs$' <<<"$d"; }
varnel_wait_for 30 saved_without_costs ||
  fail "the saved document still has Costs"
quit "$win" "$pid"
dump=$(dump_doc "$doc")
grep -q '^report1 = Schedule$' <<<"$dump" || fail "Schedule went: $dump"
grep -q '^report2 = Log$' <<<"$dump" || fail "Log is not second: $dump"
grep -q '^report3 = Schedule Copy$' <<<"$dump" || fail "the copy is not third: $dump"

# ---- the Value cell of a field with ready-made values offers them: on
# the document whose Status offers Open, Closed and On Hold, the search
# "Status = Closed" is picked from the list that Shift+Down opens in the
# Value cell, with the Generator always on;
# no record is Closed, so OK leaves the report empty.
geo=$setup_geo gx=$setup_gx gy=$setup_gy
doc="$work/presets.vrn"
fixture "$fix" presets "$(winpath "$doc")" 20 || fail "no presets document"
start four "$(winpath "$doc")"
log="$work/four.log"
win=$(frame "$log")
ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
menu_cmd "$win" "$log" r 530
ui_wait_log "$log" '^dialog opened: Report Setup$' 30 || fail "Report Setup did not open"
dlg=$(ui_window 'Report Setup' 20) || fail "no Report Setup window"
ui_focus "$dlg"
page 2
click_item "301 10 2"                                  # the Generator always on
page 3
click_cell "308 2 1"
click_cell "307 1 2"                                   # Status, after n
click_cell "308 4 1"
n=$(lines "$log")
xdotool key --clearmodifiers shift+Down
varnel_wait_for 20 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^choice list shown 3 '" ||
  fail "the Value cell of Status offers no list of its three values"
ui_shot_around "$dlg" "$out/rptsetup_app_value_choices.png"
xdotool key Down Return
click_item "300 6 1"
ui_wait_log "$log" '^report setup apply 1 ' 30 || fail "OK did not apply"
ui_wait_log "$log" '^report setup lines 0$' 20 ||
  fail "Status = Closed still shows records: $(grep -a '^report setup lines' "$log" | tail -n 1)"
quit "$win" "$pid"
echo "rptsetup_app: ok"
