#!/usr/bin/env bash
# The report set's palette tabs as a user meets them, in the real program
# under Wine on the test run's display:
# impaltabs_ui_test.sh [views] VARNEL.EXE OUTDIR
# With the three-report document open, the Generator, Navigation and
# Reports panels show their content (read from the program's log): the
# Generator off over 40 records, the record number empty with First and
# Previous off, the three reports with Schedule chosen, "Costs" with the tip
# "Report: Costs". A click on "Costs"
# shows that report; Next twice selects records 1 and 2; Go to Record with
# 7 typed selects record 7; Last disables Next and Last; the plug turns the
# Generator on and off, its tip naming the new state after each press; a
# right click on it offers What's This?, one beside it the Generator tab's
# menu, whose Report Setup... opens the dialog, with no tip left beside
# either menu. The
# hidden Bars and Views tabs shown from the docks' menu go to the top dock
# as their compact pop-ups, their lists (kept beside them) read from the
# log, and a fresh process shows all five again. With Bars docked on top, over
# a document with a time-bar definition, the Bars tab's compact pop-up
# offers its sample bar and chooses it, and a right click on it offers the
# tab's menu (screenshots).
# Screenshots of the frame at each step.
# views: with a document holding the forms "Plan" and "Sheet", the Views
# tab shown from the docks' menu goes to the top dock as its compact
# pop-up ("View: Report View" its tip): Down then Return chooses "Plan",
# shown beside the report with Enter and Cancel on in the Navigation
# panel; choosing it again does nothing; Up to "Report View" closes it
# (screenshots of the pop-up open and of the form).
# navcell: a click on line 4's cell opens it for typing; a press into the
# Navigation panel's number field closes it and keeps it selected, so that
# Next selects record 5 (a screenshot).
# navfield: the Navigation panel's number field: 5 and Return selects
# record 5, a press into the field keeps it (Next goes to 6), 99 and Tab
# changes nothing, 3 left typed is taken by a click
# in the Reports list, 7 left typed by Ctrl+S (saved), 9 left typed by
# Exit, which asks to save and ends; then, with "Plan" shown beside the
# forms document's report and 99 typed into it, the panel's Cancel closes
# the form and a document saved after it keeps the old value (read by a
# fresh process). Then, with Views arranged in the left dock and Bars and
# Reports on top, the Views list offers the forms, "Plan" with the tip
# "View: Plan", choosing it shows it and "Report View" closes it; the
# Reports pop-up shows Schedule with the tip "Report: Schedule" and
# chooses Costs, which is shown (screenshots).
set -uo pipefail
scenario=report
if [ $# -gt 2 ]; then scenario=$1; shift; fi
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" paltabs
fix="$(dirname "$exe")/docfix_prog.exe"
fresh_settings
doc="$work/job.vrn"
fixture "$fix" reports "$(winpath "$doc")" 40 || fail "no document"
log="$work/tabs.log"

# at HEAD: the last "HEAD at L T R B" of the log, as "L T R B".
at() { grep -a "^$1 at " "$log" | tail -n 1 | sed "s/^$1 at //"; }
# click_at X Y: a click on the screen, then wait until the log grows.
click_at() {
  local n
  n=$(wc -l <"$log")
  xdotool mousemove --sync "$1" "$2" click 1
  varnel_wait_for 20 bash -c "[ \$(wc -l <'$log') -gt $n ]" || fail "no answer to a click at $1 $2"
}
# nav BUTTON: a click on the Navigation panel's button (its centre, by
# number: first 1, prev 2, next 3, last 4, cancel 7, goto 8).
nav() {
  local n c
  case $1 in first) n=1 ;; prev) n=2 ;; next) n=3 ;; last) n=4 ;; cancel) n=7 ;; goto) n=8 ;; esac
  read -r -a c <<<"$(at 'navigation buttons')"
  click_at "${c[$((2 * n - 2))]}" "${c[$((2 * n - 1))]}"
}
# nav_is LINES CUR: the panel's last state shows that record.
nav_is() { ui_wait_log "$log" "^navigation panel $1 $2 " 20 || fail "navigation not at record $2 of $1"; }

plug() {
  local c
  read -r -a c <<<"$(at 'generator plug')"
  click_at "${c[0]}" "${c[1]}"
}

# tip_down: no tip is left standing, waiting a while for the last to go.
tip_down() {
  varnel_wait_for 20 bash -c "[ \"\$(grep -a '^tip shown: \|^hint hidden\$' '$log' | tail -n 1 | cut -c1-10)\" != 'tip shown:' ]" ||
    fail "a tip stayed up after the pointer left"
}
tip_at() {   # tip_at X Y TEXT [SHOT]: the pointer rests there until the tip shows TEXT
  local n
  # The pointer leaves first: a test before this one on the same display may
  # have left it resting on the very button, whose tip then showed as the
  # program came up and would not show again for a move onto the same spot.
  # The program reads the pointer when it is idle: the test waits until a
  # tip left standing has gone, lest both moves pass before it looks.
  ui_point 10 10
  tip_down
  # Tips show only over the active window: a frame that came up under load
  # without being made active shows none.
  ui_focus "$win" || fail "the frame did not take the focus"
  n=$(count "$log" "^tip shown: $3\$")
  ui_point "$1" "$2"
  # The hover is read again only when the pointer moves: a user who sees no
  # tip nudges the mouse, and so does the test, a pixel down and back up
  # again, up to three times, saying so. A loaded machine has let the
  # first rest pass with no tip.
  local i
  for i in 1 2 3 4; do
    more_than "$log" "^tip shown: $3\$" "$n" 15 && break
    [ "$i" = 4 ] && fail "no tip '$3'"
    echo "no tip '$3' yet: the pointer nudged ($(grep -a '^tip shown: \|^hint hidden$' "$log" | tail -n 1))" >&2
    ui_point "$1" $(($2 + i % 2))
  done
  [ -n "${4:-}" ] && ui_shot root "$4"
  ui_point 10 10
}

views() {
  local fdoc="$work/forms.vrn" l t r b
  fixture "$(dirname "$exe")/imformview_prog.exe" forms "$(winpath "$fdoc")" 12 || fail "no forms document"
  log="$work/views.log"
  start views "$(winpath "$fdoc")"
  win=$(frame "$log")
  ui_wait_log "$log" '^palette set 2 3$' 30 || fail "the report's set not shown"
  # Shown from the left dock's menu, the tab goes to the top dock: its
  # compact pop-up, with Report View chosen.
  show_tab 4 '^views pop-up 6 1: Report View$'
  ui_wait_log "$log" '^views pop-up at ' 10 || fail "no place of the Views pop-up"
  read -r l t r b <<<"$(at 'views pop-up')"
  tip_at $((l + 90)) $((t + 15)) 'View: Report View'
  # Down passes the separator to Plan, which shows beside the report.
  pick_cell 'views pop-up' Down
  ui_wait_log "$log" '^views pop-up chosen 6 3: Plan$' 20 || fail "the pop-up did not choose Plan"
  ui_wait_log "$log" '^form view shown$' 20 || fail "Plan not shown"
  ui_wait_log "$log" '^views pop-up 6 3: Plan$' 20 || fail "the pop-up does not follow the form"
  # Enter and Cancel (bits 6 and 7) on while the form is shown.
  varnel_wait_for 20 bash -c "m=\$(grep -a '^navigation panel [0-9]' '$log' | tail -n 1 | cut -d' ' -f5); [ \$((m & 96)) = 96 ]" ||
    fail "Enter and Cancel not on beside the form"
  ui_shot "$win" "$out/paltabs_views_popup_form.png"
  # The shown form again: nothing; Up back past the separator: Report View.
  pick_cell 'views pop-up'
  more_than "$log" '^views pop-up chosen 6 3: Plan$' 1 20 || fail "the pop-up did not take Plan again"
  pick_cell 'views pop-up' Up
  ui_wait_log "$log" '^views pop-up chosen 6 1: Report View$' 20 || fail "the pop-up did not choose Report View"
  ui_wait_log "$log" '^form view closed$' 20 || fail "Report View did not close the form"
  [ "$(grep -ac '^form view shown$' "$log")" = 1 ] || fail "choosing the shown form showed it again"
  quit "$win" "$pid"
  echo "OK"
  exit 0
}

# side_lists FORMSDOC: with Views arranged in the left dock and Bars and
# Reports on top, Views shows its list and the others their pop-ups.
side_lists() {
  local fdoc=$1 l t r b
  arrange_tabs "5:2 3:0 4:0"
  log="$work/lists.log"
  start lists "$(winpath "$fdoc")"
  win=$(frame "$log")
  ui_wait_log "$log" '^palette set 2 3$' 30 || fail "the report's set not shown"
  ui_wait_log "$log" '^views list line\* 1:       Report View$' 20 || fail "no Views list"
  for want in '3:       Plan' '4:       Sheet' '6: Organize Forms...'; do
    ui_wait_log "$log" "^views list line $want\$" 10 || fail "the Views list lacks '$want'"
  done
  ui_wait_log "$log" '^reports pop-up 5 1: Schedule$' 20 || fail "the Reports pop-up does not show Schedule"
  ui_wait_log "$log" '^bars pop-up 0 0: $' 20 || fail "the Bars pop-up is not empty"
  ui_wait_log "$log" '^reports pop-up at ' 10 || fail "no place of the Reports pop-up"
  ui_shot "$win" "$out/paltabs_popups.png"
  read -r l t r b <<<"$(at 'reports pop-up')"
  tip_at $((l + 90)) $((t + 15)) 'Report: Schedule' "$out/paltabs_popups_tip.png"
  read -r l t r b <<<"$(at 'views list')"
  tip_at $((l + 60)) $((t + 2 * 18 + 9)) 'View: Plan'
  click_at $((l + 60)) $((t + 2 * 18 + 9))
  ui_wait_log "$log" '^views list chosen 3:       Plan$' 20 || fail "the click did not choose Plan"
  ui_wait_log "$log" '^form view shown$' 20 || fail "Plan not shown"
  ui_wait_log "$log" '^views list line\* 3:       Plan$' 20 || fail "the list does not follow the form"
  ui_shot "$win" "$out/paltabs_views_form.png"
  # The shown form again: nothing.
  read -r l t r b <<<"$(at 'views list')"
  click_at $((l + 60)) $((t + 2 * 18 + 9))
  [ "$(grep -ac '^form view shown$' "$log")" = 1 ] || fail "choosing the shown form showed it again"
  click_at $((l + 60)) $((t + 9))
  ui_wait_log "$log" '^views list chosen 1:       Report View$' 20 || fail "the click did not choose Report View"
  ui_wait_log "$log" '^form view closed$' 20 || fail "Report View did not close the form"
  ui_wait_log "$log" '^views list line\* 1:       Report View$' 20 || fail "the list does not follow"
  pick_cell 'reports pop-up' Down
  ui_wait_log "$log" '^reports pop-up chosen 5 2: Costs$' 20 || fail "the pop-up did not choose Costs"
  ui_wait_log "$log" '^report shown: Costs$' 20 || fail "Costs not shown"
  ui_wait_log "$log" '^reports pop-up 5 2: Costs$' 20 || fail "the pop-up does not follow the report"
  quit "$win" "$pid"
}

# bars_popup: docked on top over a document with a time-bar definition,
# the Bars tab's pop-up offers its sample bar and chooses it; a right click
# on it offers the Bars tab's menu.
bars_popup() {
  local l t r b
  arrange_tabs "3:0 4:2"
  local bdoc="$work/bars.vrn"
  fixture "$fix" bars "$(winpath "$bdoc")" || fail "no bars document"
  log="$work/barpop.log"
  start barpop "$(winpath "$bdoc")"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Gantt$' 30 || fail "no report shown"
  ui_wait_log "$log" '^bars pop-up 1 [01]: $' 20 || fail "the Bars pop-up does not offer the definition"
  ui_wait_log "$log" '^bars pop-up at ' 20 || fail "no place of the Bars pop-up"
  ui_shot "$win" "$out/paltabs_bars_popup.png"
  pick_cell 'bars pop-up'
  ui_wait_log "$log" '^bars pop-up chosen 1 1: $' 20 || fail "the Bars pop-up did not choose the definition"
  ui_wait_log "$log" '^bars pop-up 1 1: $' 20 || fail "the definition is not the current one"
  # A right click on it offers the Bars tab's menu, as on the list's line.
  read -r l t r b <<<"$(at 'bars pop-up')"
  xdotool mousemove --sync $((l + 90)) $((t + 15)) click 3
  ui_wait_log "$log" '^context menu shown 504$' 20 || fail "no Bars tab menu over the pop-up"
  ui_shot root "$out/paltabs_bars_popup_menu.png"
  xdotool key Escape
  ui_wait_log "$log" '^context menu 504 0$' 20 || fail "Escape did not close the Bars tab menu"
  quit "$win" "$pid"
}

# arrange_tabs "TAB:SIDE ...": the report set's arrangement made anew, each
# tab in a palette of its own on its side (0 top, 1 bottom, 2 left, 3
# right), those of a side in one row.
arrange_tabs() {
  local f hex rec side n=0 tab
  local -a lists=("" "" "" "")
  f=$(find "$WINEPREFIX/drive_c/users/$(whoami)/QorSoft" -name "WrkV2.ApD" | head -n 1)
  [ -n "$f" ] || fail "no WrkV2.ApD written"
  for rec in $1; do
    n=$((n + 1))
    side=${rec#*:}
    lists[$side]+=" $(printf '%02x000000' "$n")"
  done
  hex="02000000 0a00 0200 $(printf '%02x000000' "$n")"
  for side in 0 1 2 3; do
    if [ -n "${lists[$side]}" ]; then
      hex+=" 01000000 $(printf '%02x000000' "$(wc -w <<<"${lists[$side]}")")${lists[$side]}"
    else
      hex+=" 00000000"
    fi
  done
  hex+=" 01"
  for rec in $1; do
    tab=$(printf '%02x00' "${rec%:*}")
    side=$(printf '%02x00' "${rec#*:}")
    hex+=" ff7f 01000000 $tab 0180 $tab $side 0000 0000 0000 0000 01 $(printf '0000 %.0s' $(seq 1 8))"
  done
  hex+=" 50524d49 01000000"
  printf "$(echo "$hex" | sed 's/ //g; s/../\\x&/g')" >"$f"
}
# pick_cell HEAD KEYS...: a click on the pop-up's box opens its cells; the
# keys move in them (a screenshot), Return chooses.
pick_cell() {
  local head=$1 l t r b m
  shift
  read -r l t r b <<<"$(at "$head")"
  [ -n "$b" ] || fail "no place of the $head"
  m=$(count "$log" '^pop-up list open$')
  xdotool mousemove --sync $((l + 90)) $((t + 15)) click 1
  more_than "$log" '^pop-up list open$' "$m" 15 || fail "the $head did not open"
  [ $# -gt 0 ] && xdotool key --clearmodifiers "$@"
  ui_shot root "$out/paltabs_${head// /_}_open.png"
  xdotool key --clearmodifiers Return
}

# field_type TEXT: a click in the Navigation panel's number field, which
# then holds TEXT.
field_type() {
  local f
  read -r -a f <<<"$(at 'navigation field')"
  xdotool mousemove --sync "${f[0]}" "${f[1]}" click 1
  xdotool key --clearmodifiers End BackSpace BackSpace BackSpace
  xdotool type --delay 50 "$1"
}

navcell() {
  start tabs "$(winpath "$doc")"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
  ui_wait_log "$log" '^navigation panel 40 0 159$' 20 || fail "the Navigation panel's buttons"
  ui_wait_log "$log" '^navigation field at ' 20 || fail "no place of the number field"
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
  local n X Y H f
  read -r _ _ _ X Y H <<<"$(grep -a '^report first cell ' "$log" | tail -n 1)"
  [ -n "$H" ] || fail "no place of the report's cells"
  # A click on line 4's cell opens it for typing.
  n=$(wc -l <"$log")
  xdotool mousemove --sync "$X" $((Y + 3 * H)) click 1
  after "$log" "$n" '^report selected 7 4 ' 20
  # A press into the number field closes the cell, which stays selected:
  # the field still shows 4, and Next goes on from it.
  read -r -a f <<<"$(at 'navigation field')"
  n=$(wc -l <"$log")
  # The press is taken before the button's, which comes after it.
  xdotool mousemove --sync "${f[0]}" "${f[1]}" click 1
  ui_shot "$win" "$out/paltabs_navcell.png"
  n=$(wc -l <"$log")
  nav next
  after "$log" "$n" '^report record selected ' 20
  tail -n +$((n + 1)) "$log" | has -a '^report record selected 5 ' ||
    fail "Next after a press into the field: $(tail -n +$((n + 1)) "$log" | grep -a '^report record selected ')"
  nav_is 40 5
  quit "$win" "$pid"
  echo "OK"
  exit 0
}

navfield() {
  start tabs "$(winpath "$doc")"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
  ui_wait_log "$log" '^navigation panel 40 0 159$' 20 || fail "the Navigation panel's buttons"
  ui_wait_log "$log" '^navigation field at ' 20 || fail "no place of the number field"
  local n
  n=$(wc -l <"$log")
  field_type 5
  xdotool key Return
  after "$log" "$n" '^report record selected 5 ' 20
  nav_is 40 5
  # A press into the field leaves record 5 selected: Next goes on from it.
  local f
  read -r -a f <<<"$(at 'navigation field')"
  xdotool mousemove --sync "${f[0]}" "${f[1]}" click 1
  n=$(wc -l <"$log")
  nav next
  after "$log" "$n" '^report record selected 6 ' 20
  nav_is 40 6
  n=$(wc -l <"$log")
  field_type 99
  xdotool key Tab
  after "$log" "$n" 'go to line 99$' 20
  tail -n +$((n + 1)) "$log" | has -a '^report record selected ' && fail "99 moved the selection"
  # A number left typed is taken by whatever leaves the panel.
  n=$(wc -l <"$log")
  field_type 3
  local l t r b
  read -r l t r b <<<"$(at 'reports list')"
  click_at $((l + 60)) $((t + 18 + 9))
  after "$log" "$n" '^report record selected 3 ' 20
  after "$log" "$n" '^report shown: Costs$' 20
  quit "$win" "$pid"
  # Save, and Exit, each in a fresh start with a number left typed.
  log="$work/save.log"
  start save "$(winpath "$doc")"
  win=$(frame "$log")
  ui_wait_log "$log" '^navigation field at ' 30 || fail "no place of the number field"
  n=$(wc -l <"$log")
  field_type 7
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  after "$log" "$n" '^report record selected 7 ' 20
  after "$log" "$n" '^saved: .*job\.vrn$' 20
  quit "$win" "$pid"
  log="$work/exit.log"
  start exit "$(winpath "$doc")"
  win=$(frame "$log")
  ui_wait_log "$log" '^navigation field at ' 30 || fail "no place of the number field"
  n=$(wc -l <"$log")
  field_type 9
  ui_shot "$win" "$out/paltabs_navfield.png"
  quit "$win" "$pid"
  after "$log" "$n" '^report record selected 9 ' 5
  # Cancel beside a form drops what was typed into it.
  local fdoc="$work/forms.vrn" x y
  fixture "$(dirname "$exe")/imformview_prog.exe" forms "$(winpath "$fdoc")" 12 || fail "no forms document"
  log="$work/cancel.log"
  start cancel "$(winpath "$fdoc")"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
  n=$(wc -l <"$log")
  menu_walk "$win" "$log" o 645
  xdotool key Return
  after "$log" "$n" '^form field at ' 20
  read -r x y <<<"$(grep -a '^form field at ' "$log" | tail -n 1 | awk '{print $(NF-1), $NF}')"
  # A right-click selects the field's whole text; its edit menu goes with Escape.
  n=$(wc -l <"$log")
  xdotool mousemove --sync "$x" "$y" click 3
  after "$log" "$n" '^context menu open$' 20
  xdotool key Escape
  after "$log" "$n" '^form object menu 3602 0$' 20
  n=$(wc -l <"$log")
  xdotool type --delay 40 "99"
  xdotool key Return
  after "$log" "$n" '^form value stored 1 1$' 20
  ui_wait_log "$log" '^navigation buttons at ' 20 || fail "no Navigation panel"
  n=$(wc -l <"$log")
  nav cancel
  after "$log" "$n" '^navigation form cancelled$' 20
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  after "$log" "$n" '^saved: .*forms\.vrn$' 20
  quit "$win" "$pid"
  d=$(fixture_out "$(dirname "$exe")/imformview_prog.exe" dump "$(winpath "$fdoc")")
  grep -q '^rec 1 n=1$' <<<"$d" || fail "Cancel kept the typed value: $d"
  side_lists "$fdoc"
  echo "OK"
  exit 0
}

# navcancelbad: with "Plan" shown beside the forms document's report and
# "abc" left typed in its number field, the Navigation panel's Cancel
# closes the form without a question about the entry, and a document saved
# after it keeps the old value (read by a fresh process).
navcancelbad() {
  local fdoc="$work/forms.vrn" x y n d
  fixture "$(dirname "$exe")/imformview_prog.exe" forms "$(winpath "$fdoc")" 12 || fail "no forms document"
  log="$work/cancelbad.log"
  start cancelbad "$(winpath "$fdoc")"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
  n=$(wc -l <"$log")
  menu_walk "$win" "$log" o 645
  xdotool key Return
  after "$log" "$n" '^form field at ' 20
  read -r x y <<<"$(grep -a '^form field at ' "$log" | tail -n 1 | awk '{print $(NF-1), $NF}')"
  # A right-click selects the field's whole text; its edit menu goes with Escape.
  n=$(wc -l <"$log")
  xdotool mousemove --sync "$x" "$y" click 3
  after "$log" "$n" '^context menu open$' 20
  xdotool key Escape
  after "$log" "$n" '^form object menu 3602 0$' 20
  xdotool type --delay 40 "abc"
  ui_wait_log "$log" '^navigation buttons at ' 20 || fail "no Navigation panel"
  n=$(wc -l <"$log")
  nav cancel
  after "$log" "$n" '^navigation form cancelled$' 20
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  after "$log" "$n" '^saved: .*forms\.vrn$' 20
  quit "$win" "$pid"
  d=$(fixture_out "$(dirname "$exe")/imformview_prog.exe" dump "$(winpath "$fdoc")")
  grep -q '^rec 1 n=1$' <<<"$d" || fail "Cancel kept the typed value: $d"
  echo "OK"
  exit 0
}

[ "$scenario" = views ] && views
[ "$scenario" = navcancelbad ] && navcancelbad
[ "$scenario" = navfield ] && navfield
[ "$scenario" = navcell ] && navcell

start tabs "$(winpath "$doc")"
win=$(frame "$log")
ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
ui_wait_log "$log" '^palette set 2 3$' 20 || fail "the report's set not shown"
# The panels' content: Generator off (state 2), no records waiting, 40 lines.
ui_wait_log "$log" '^generator panel 2 0 40$' 20 || fail "the Generator panel does not show the report"
# No record selected: number empty; First, Previous, Next, Last, New and
# Go to on (nothing is before or after no line); Enter and Cancel off (mask 0b10011111).
ui_wait_log "$log" '^navigation panel 40 0 159$' 20 || fail "the Navigation panel's buttons"
for want in '1:       Schedule' '2:       Costs' '3:       Log' '5: Organize Reports...'; do
  grep -aq "^reports list line\*\? $want\$" "$log" || fail "the Reports list lacks '$want'"
done
grep -aq '^reports list line\* 1:       Schedule$' "$log" || fail "Schedule not the chosen report"
ui_shot "$win" "$out/paltabs_report.png"

# Tips: resting on First names it; on the plug, the Generator's state as
# the status bar shows it; on a report's line, "Report: " and its name.
read -r -a c <<<"$(at 'navigation buttons')"
tip_at "${c[0]}" "${c[1]}" 'First Record'
read -r -a c <<<"$(at 'generator plug')"
tip_at "${c[0]}" "${c[1]}" ' Report Generator:  Off'
read -r l t r b <<<"$(at 'reports list')"
tip_at $((l + 60)) $((t + 18 + 9)) 'Report: Costs' "$out/paltabs_report_tip.png"

# The Generator's plug: a click turns it on, another off again. Each press
# takes the tip away; the pointer moved a little and resting on the plug,
# the tip names the state the click left.
# nudge_tip TEXT FROM: the pointer one pixel down, resting until the tip
# shows TEXT after line FROM of the log (the press's own line: the tip may
# come back by itself, before the nudge, when the pointer rests still).
nudge_tip() {
  local n=$2 X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  xdotool mousemove --sync "$X" $((Y + 1))
  after "$log" "$n" "^tip shown: $1\$" 20
}
n=$(wc -l <"$log")
plug
ui_wait_log "$log" '^generator tab: on$' 20 || fail "the plug did not turn the Generator on"
ui_wait_log "$log" '^generator panel 1 0 40$' 20 || fail "the panel does not show the Generator on"
nudge_tip ' Report Generator:  On' "$n"
ui_shot "$win" "$out/paltabs_generator_on.png"
n=$(wc -l <"$log")
plug
ui_wait_log "$log" '^generator tab: off$' 20 || fail "the plug did not turn the Generator off"
ui_wait_log "$log" '^generator panel 2 0 40$' 20 || fail "the panel does not show the Generator off"
after "$log" "$n" '^hint hidden$' 20
nudge_tip ' Report Generator:  Off' "$n"
# tip_gone: no tip is left standing (the last word of the hints is that one went).
tip_gone() {
  local last
  last=$(grep -a '^tip shown: \|^hint hidden$' "$log" | tail -n 1)
  [ "$last" = "hint hidden" ] || fail "a tip stayed up beside the menu: $last"
}

# A right click on the switch offers What's This?; elsewhere on the panel
# (its state text) the Generator tab's menu, whose Report Setup... opens
# Report Setup.
ctx_at() {   # ctx_at X Y MENU: a right click there shows that context menu
  local n
  n=$(count "$log" "^context menu shown $3\$")
  xdotool mousemove --sync "$1" "$2" click 3
  more_than "$log" "^context menu shown $3\$" "$n" 20 || fail "no context menu $3 at $1 $2"
}
read -r -a c <<<"$(at 'generator plug')"
ctx_at "${c[0]}" "${c[1]}" 511
tip_gone
ui_shot root "$out/paltabs_whats_this.png"
xdotool key Escape
ui_wait_log "$log" '^context menu 511 0$' 20 || fail "Escape did not close What's This?"
ctx_at $((c[0] - 35)) $((c[1] + 42)) 512   # left of the switch's tip
tip_gone
ui_shot root "$out/paltabs_gentab_menu.png"
xdotool key Down Return
ui_wait_log "$log" '^context menu 512 1$' 20 || fail "Report Setup... was not chosen"
ui_wait_log "$log" '^context opened Report Setup$' 20 || fail "the Generator tab's menu did not open Report Setup"
dlg=$(ui_window 'Report Setup' 20) || fail "no Report Setup window"
ui_focus "$dlg"
xdotool key Escape
varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "Report Setup did not close"
ui_focus "$win"

# Choosing a report shows it, and the list follows.
read -r l t r b <<<"$(at 'reports list')"
click_at $((l + 60)) $((t + 18 + 9))
ui_wait_log "$log" '^reports list chosen 2:       Costs$' 20 || fail "the click did not choose Costs"
ui_wait_log "$log" '^report shown: Costs$' 20 || fail "Costs not shown"
ui_wait_log "$log" '^reports list line\* 2:       Costs$' 20 || fail "the list does not follow"

nav next
ui_wait_log "$log" '^report record selected 1 ' 20 || fail "Next did not select record 1"
nav_is 40 1
nav next
ui_wait_log "$log" '^report record selected 2 ' 20 || fail "Next did not select record 2"
nav_is 40 2
# Go to Record asks for a number, starting from the current one.
nav goto
box=$(ui_window 'Go to Record' 20) || fail "no Go to Record dialog"
ui_focus "$box"
# A number past the last record is refused with a message as OK leaves the
# field; the dialog stays for another.
xdotool type --delay 50 41
xdotool key Return
ui_wait_log "$log" '^go to record refused 41$' 20 || fail "41 of 40 records not refused"
varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
  fail "no message for record 41"
mb=$(other_box "$win")
ui_shot "$mb" "$out/paltabs_goto_refused.png"
ui_focus "$mb"
xdotool key Return
varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
  fail "the message stayed"
grep -aq '^go to record [0-9]' "$log" && fail "the dialog answered after 41"
ui_focus "$box"
xdotool key End BackSpace BackSpace BackSpace
xdotool type --delay 50 7
ui_shot "$box" "$out/paltabs_goto.png"
xdotool key Return
ui_wait_log "$log" '^go to record 1 7$' 20 || fail "the dialog did not answer 7"
ui_wait_log "$log" '^report record selected 7 ' 20 || fail "record 7 not selected"
nav_is 40 7
ui_focus "$win"
nav last
ui_wait_log "$log" '^report record selected 40 ' 20 || fail "Last did not select record 40"
# On the last record Next and Last are off (mask 0b10010011 + First, Prev).
ui_wait_log "$log" '^navigation panel 40 40 147$' 20 || fail "Next and Last still on at the end"
ui_shot "$win" "$out/paltabs_moved.png"

# The hidden tabs shown from the docks' menu (right-click on an empty part
# of the left dock: Generator, Bars, Navigation, Views, Reports): the Bars
# list empty and inactive (no bar definitions), the Views list with
# "Report View" chosen and "Organize Forms...".
show_tab 2 '^bars list 0 0$'
show_tab 4 '^views list line\* 1:       Report View$'
ui_wait_log "$log" '^views list line 3: Organize Forms...$' 10 || fail "the Views list lacks Organize Forms"

ui_shot "$win" "$out/paltabs_all_tabs.png"

quit "$win" "$pid"
# A fresh process shows the five palettes as they were left, each with its
# panel's content.
log="$work/again.log"
start again "$(winpath "$doc")"
win=$(frame "$log")
ui_wait_log "$log" '^palette set 2 5$' 30 || fail "the set left with five palettes not restored"
for want in '^generator panel 2 0 40$' '^navigation panel 40 0 159$' '^bars list 0 0$' \
  '^views list line\* 1:       Report View$' '^reports list line\* 1:       Schedule$'; do
  ui_wait_log "$log" "$want" 20 || fail "after the restart, no '$want'"
done
ui_shot "$win" "$out/paltabs_restarted.png"
quit "$win" "$pid"
bars_popup
echo "OK"
