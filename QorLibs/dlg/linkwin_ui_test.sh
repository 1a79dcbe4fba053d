#!/usr/bin/env bash
# Presses a hyperlink to a batch file as a user would, on the display and
# Wine prefix the calling shell started (scripts/wine-env.sh): the link's
# pixels are blue, red while the button is held over it, blue again when
# the mouse leaves it; a release over it asks before the batch file runs,
# Cancel runs nothing, OK runs it through the shell (it writes a marker
# file). A right click opens Hyperlink Properties: a name typed and taken
# with Return renames the link, one dropped with Escape leaves it. A link
# without a name opens with its Name box empty, and an address typed takes
# its place. Keeps screenshots of the question and of the dialogs.
# Usage: linkwin_ui_test.sh LINKWIN_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/linkwin_prog.log"
rm -f "$log" "$out/marker.txt"
mkdir -p "$out"
marker=$(fixture_out winepath -w "$out/marker.txt")
printf '@echo ran> "%s"\r\n' "$marker" >"$out/mark.bat"

ui_start "$log" "$prog" "Z:$log" "$(fixture_out winepath -w "$out/mark.bat")"
pid=$ui_pid
trap 'kill $pid 2>/dev/null' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
win=$(ui_window "Link Test" 30) || fail "no window"
read -r ox oy ll lt lr lb < <(grep '^ready' "$log" | tr -c '0-9\n-' ' ')
[ -n "${lb:-}" ] || fail "no geometry in the log"
cx=$((ox + ll + 30)); cy=$((oy + (lt + lb) / 2))
grep -q '^drawn pressed=0 blue=[1-9][0-9]* red=0 underline=[0-9]*$' "$log" || fail "the link is not drawn blue"
# underlined: a row of blue under most of "Run the batch"
u=$(sed -n 's/^drawn pressed=0 .* underline=//p' "$log" | head -n 1)
[ "${u:-0}" -ge 40 ] || fail "the link is not underlined (longest blue row $u)"

press_and_release() {   # press_and_release: the press, out and back in, then the release over the link
  local before
  before=$(grep -c '^drawn pressed=1 ' "$log")
  ui_focus "$win" || fail "the window did not take the focus"
  xdotool mousemove --sync $cx $cy mousedown 1
  varnel_wait_for 20 bash -c "[ \$(grep -c '^drawn pressed=1 blue=0 red=[1-9]' '$log') -gt $before ]" ||
    fail "the pressed link is not drawn red"
  xdotool mousemove --sync $cx $((oy + lb + 12))
  varnel_wait_for 20 bash -c "tail -n 1 '$log' | grep -q '^drawn pressed=0 blue=[1-9][0-9]* red=0 underline=[0-9]*$'" ||
    fail "the link did not turn blue when the mouse left it"
  xdotool mousemove --sync $cx $cy
  varnel_wait_for 20 bash -c "tail -n 1 '$log' | grep -q '^drawn pressed=1 blue=0 red=[1-9]'" ||
    fail "the link did not turn red again"
  xdotool mouseup 1
}

# Cancel: the question, then nothing opened.
press_and_release
ui_wait_log "$log" '^box This link opens a program or script' 30 || fail "no question before the batch file"
ui_shot root "$out/linkwin_question.png"
xdotool key Escape
ui_wait_log "$log" '^answer 2$' 20 || fail "Escape did not cancel the question"
ui_wait_log "$log" '^track inside=1$' 20 || fail "the release over the link was not seen"
! grep -q '^open ' "$log" || fail "Cancel still opened the link"
[ ! -e "$out/marker.txt" ] || fail "Cancel still ran the batch file"

# OK: the shell opens the whole path and the batch file runs.
press_and_release
varnel_wait_for 20 bash -c "[ \$(grep -c '^box This link opens' '$log') -ge 2 ]" || fail "no second question"
xdotool key Return
varnel_wait_for 20 bash -c "[ \$(grep -c '^answer 1$' '$log') -ge 1 ]" || fail "Return did not accept the question"
ui_wait_log "$log" '^open .*mark\.bat$' 20 || fail "OK did not open the batch file"
# The shell starts the command interpreter for it, which under Wine in a
# fresh prefix can take most of a minute, more on a loaded machine.
varnel_wait_for 180 grep -qs ran "$out/marker.txt" || fail "the batch file did not run"

# Hyperlink Properties: a new name typed over the selected one and taken
# with Return; then one typed and dropped with Escape.
edit_once() {   # edit_once TEXT KEY
  local n
  n=$(grep -c '^edit ' "$log")
  ui_focus "$win" || fail "the window did not take the focus"
  xdotool mousemove --sync $cx $cy click 3
  dlg=$(ui_window "Hyperlink Properties" 20) || fail "no Hyperlink Properties window"
  ui_focus "$dlg" || fail "the dialog did not take the focus"
  xdotool type --delay 40 "$1"
  [ "$2" = Escape ] || ui_shot "$dlg" "$out/linkwin_properties.png"
  xdotool key "$2"
  varnel_wait_for 20 bash -c "[ \$(grep -c '^edit ' '$log') -gt $n ]" || fail "the dialog did not close with $2"
}
edit_once "Plans" Return
tail -n 1 "$log" | has '^edit ok=1 shown=Plans path=.*mark\.bat$' || fail "OK did not rename the link"
edit_once "Dropped" Escape
tail -n 1 "$log" | has '^edit ok=0 shown=Plans path=.*mark\.bat$' || fail "Cancel changed the link"

# A link without a name: its Name box is empty, and an address typed into
# the Address box is what the link shows afterwards, still without a name.
n=$(grep -c '^edit nameless ' "$log")
ui_focus "$win" || fail "the window did not take the focus"
xdotool mousemove --sync $cx $cy click 2
dlg=$(ui_window "Hyperlink Properties" 20) || fail "no Hyperlink Properties window for the nameless link"
ui_focus "$dlg" || fail "the dialog did not take the focus"
ui_shot "$dlg" "$out/linkwin_nameless.png"
xdotool type --delay 40 "http://changed.invalid/"
xdotool key Return
varnel_wait_for 20 bash -c "[ \$(grep -c '^edit nameless ' '$log') -gt $n ]" || fail "the nameless link's dialog did not close"
tail -n 1 "$log" | has '^edit nameless ok=1 name= path=http://changed\.invalid/$' ||
  fail "the address typed did not become the nameless link's: $(tail -n 1 "$log")"

xdotool key --window "$win" alt+F4
ui_wait_gone $pid 20 || kill $pid 2>/dev/null
echo "linkwin_ui: ok"
