#!/usr/bin/env bash
# Organize Palettes beside a report whose window goes into its preview while
# the dialog is open, in the real program under Wine on the virtual display
# the test run started: imorgpal_ui_test.sh VARNEL.EXE OUTDIR
# The dialog is opened for the report's palette set (2). The preview then
# brings its own set (4) to the front; OK after a change, and Reset, settle
# set 2 without touching the preview's palettes: Escape shows the report
# with set 2 as the dialog left it (Generator hidden after OK: 2 palettes;
# the default arrangement after Reset: 3), and the next preview shows set 4
# again (its 2 palettes). Screenshots of the dialog and of the preview after
# each.
set -uo pipefail
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" imorgpal
fix="$(dirname "$exe")/docfix_prog.exe"
fresh_settings
doc="$work/job.vrn"
fixture "$fix" reports "$(winpath "$doc")" 40 || fail "no document"
log="$work/one.log"

sets() { count "$log" "^palette set $1\$"; }
# preview: File > Print Preview by a click on the menu bar (the dialog may
# be in front), then the preview's set with its two palettes.
preview() {
  local n
  n=$(sets '4 2')
  menu_click_cmd "$win" "$log" 35 512
  more_than "$log" '^palette set 4 2$' "$n" 30 || fail "the preview did not show its set: $(grep -a '^palette set' "$log" | tail -n 1)"
}
# back N: Escape in the preview, then the report's set with N palettes.
back() {
  local n
  n=$(sets "2 $1")
  ui_focus "$win"
  key Escape
  more_than "$log" "^palette set 2 $1\$" "$n" 30 ||
    fail "the report's set with $1 palettes did not come back: $(grep -a '^palette set' "$log" | tail -n 1)"
}
# dialog: Tools > Organize Palettes, for the report's set; sets dlg and the
# dialog's client origin (dx, dy) from its window, whose frame Wine draws
# (its client area is 351 high: the frame's bottom edge is as thick as its
# side edges).
dialog() {
  ui_focus "$win"
  menu_cmd "$win" "$log" t 757
  dlg=$(ui_window 'Organize Palettes' 30) || fail "no Organize Palettes window"
  local X Y WIDTH HEIGHT SCREEN WINDOW b
  eval "$(xdotool getwindowgeometry --shell "$dlg")"
  b=$(((WIDTH - 360) / 2))
  dx=$((X + b)) dy=$((Y + HEIGHT - b - 351))
}
# front: the dialog, gone behind the frame when the preview came up, raised
# and focused again, as a user brings it back.
front() {
  xdotool windowraise "$dlg"
  ui_focus "$dlg"
  press 175 347   # a blank part of the panel: the click that activates the window
}
press() {   # press X Y: a click at that point of the dialog's client area
  xdotool mousemove --sync $((dx + $1)) $((dy + $2)) click 1
}

start one "$(winpath "$doc")"
win=$(frame "$log")
ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
ui_wait_log "$log" '^palette set 2 3$' 20 || fail "the report's set not shown"

# OK: the first palette's "Visible" cell (the Generator) cleared, the
# preview brought to the front, then OK.
dialog
press 316 39
ui_shot "$dlg" "$out/imorgpal_dialog.png"
preview
front
press 230 328
varnel_wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Organize Palettes\$' >/dev/null 2>&1" ||
  fail "OK did not close the dialog"
ui_settle root 3
ui_shot "$win" "$out/imorgpal_preview_after_ok.png"
# Escape switches to set 2: OK left it in the table, not on the screen
back 2
preview
back 2

# Reset: the same road; set 2 back to its default arrangement.
dialog
preview
front
press 54 328
varnel_wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Organize Palettes\$' >/dev/null 2>&1" ||
  fail "Reset did not close the dialog"
ui_settle root 3
ui_shot "$win" "$out/imorgpal_preview_after_reset.png"
back 3
preview
ui_shot "$win" "$out/imorgpal_preview_again.png"
back 3
quit "$win" "$pid"
echo "OK"
