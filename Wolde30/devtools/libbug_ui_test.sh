#!/usr/bin/env bash
# The framework's Bug menu as a developer meets it, in the real program under
# Wine on the test run's virtual display: libbug_ui_test.sh VARNEL.EXE OUTDIR.
# "DuskOwl" typed in the about box and a click on its icon turn the debug
# mode on and add menu 501 after the application's own; BugLev 3 chosen
# twice from the keyboard checks level 3 and then leaves it as it was.
# What happened is read from the program's log (VARNEL_LOG).
set -uo pipefail
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"

. "$top/Wolde30/shell/varnel_ui.sh" libbug

ui_reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1

# A document of the application's own making, so that no start-up chooser
# stands in the way.
doc="$work/job.vrn"
fixture "$(dirname "$exe")/docfix_prog.exe" reports "$(winpath "$doc")" 20 || fail "no document"
start one "$(winpath "$doc")"
log="$work/one.log"
win=$(frame "$log")
ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
# Help > About, "DuskOwl" and a click on the icon.
debug_on "$win" "$log" '^bug menu installed$'

# BugLev 3: the application's debug menu opens on Alt+B, Right moves to the
# Bug menu, B opens BugLev and 3 chooses level 3.
buglev3() {   # buglev3 CHECKED: chooses BugLev 3 and waits for its check mark
  local n
  ui_focus "$win"
  n=$(count "$log" '^menu opened ')
  xdotool key --clearmodifiers alt+b
  more_than "$log" '^menu opened ' "$n" 20 || fail "no menu on Alt+B"
  n=$(count "$log" '^menu opened ')
  xdotool key Right
  more_than "$log" '^menu opened ' "$n" 20 || fail "Right did not open the Bug menu"
  n=$(count "$log" '^menu opened ')
  xdotool key b
  more_than "$log" '^menu opened ' "$n" 20 || fail "B did not open BugLev"
  n=$(count "$log" '^bug level checked ')
  xdotool key 3
  more_than "$log" '^bug level checked ' "$n" 20 || fail "BugLev 3 did nothing"
  grep -a '^bug level checked ' "$log" | tail -n 1 | has "^bug level checked 1043 $1\$" ||
    fail "BugLev 3: $(grep -a '^bug level checked ' "$log" | tail -n 1), not $1"
}
buglev3 1
ui_shot "$win" "$out/libbug_frame.png"
buglev3 0
# Exit, with Don't Save for the document it asks about.
ui_focus "$win"
xdotool key --clearmodifiers ctrl+q
for t in $(seq 1 60); do
  kill -0 "$pid" 2>/dev/null || break
  b=$(xdotool search --onlyvisible --name '^Varnel$' 2>/dev/null | grep -v "^$win\$" | tail -n 1)
  if [ -n "$b" ]; then
    ui_focus "$b"
    xdotool key n
    varnel_wait_for 10 bash -c "! xdotool getwindowname $b >/dev/null 2>&1 || ! kill -0 $pid 2>/dev/null"
  else
    varnel_wait_for 1 bash -c "! kill -0 $pid 2>/dev/null"
  fi
done
finish "$pid"
echo "PASS"
