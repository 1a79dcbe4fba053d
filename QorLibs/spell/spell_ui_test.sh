#!/usr/bin/env bash
# Drives the Spell Check dialog as a user would, on the display and Wine
# prefix the calling shell started (scripts/wine-env.sh). First run, with
# the settings file deleted: a text with an automatic change, two
# misspellings, a doubled word, Polish letters outside the code page, a
# word to learn and a word to ignore everywhere. The first misspelling is
# changed to the suggestion shown, the second to a word typed into "Change
# To"; the doubled word goes without a question; Learn is clicked, and for
# the last word a suggestion is clicked (it goes into "Change To") before
# Ignore All. The checked text is read back from the program's log: only the
# changed words differ. Second run (a restart): the learned word is not
# asked about, the options dialog lists it, and the ignored word is asked
# about again (Ignore All lasts for one check). The third suggestion
# clicked, then Down, Down and Up in "Change To": the fourth is marked and
# in "Change To". Escape closes. Screenshots of the dialog go to the output
# folder.
# Usage: spell_ui_test.sh SPELL_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/spell_prog.log"
mkdir -p "$out"

# The centre of item T N of the panel, from the last time the dialog opened.
centre() {
  local r
  r=$(sed -n "s/^item $1 $2 //p" "$log" | tail -n 1)
  [ -n "$r" ] || fail "no item $1 $2 in the log"
  IFS=, read -r l t rr b <<<"$r"
  echo "$(((l + rr) / 2)) $(((t + b) / 2))"
}
count() { grep -c -- "$1" "$log"; }
wait_nth() {
  local pattern=$1 n=$2
  varnel_wait_for 20 bash -c "[ \$(grep -c -- '$pattern' '$log') -ge $n ]" || fail "no line $n matching '$pattern'"
}
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
click_item() { click_at $(centre "$1" "$2"); }
key() { xdotool key --clearmodifiers "$@"; }
focus_dialog() {
  local win
  win=$(ui_window "Spell Check" 20) || fail "no Spell Check window"
  ui_focus "$win" || fail "the dialog did not take the focus"
}
butt=6   # the control type of push buttons

ui_frames_by_wine

text1='Teh qick brwn fox jumps over the the lazy dog in Łódź with Varnel and Qorly, Qorly again.'
want1='The quick brown fox jumps over the lazy dog in Łódź with Varnel and Qorly, Qorly again.'
rm -f "$log"
ui_start "$log" "$prog" "Z:$log" "$text1" fresh
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT

ui_wait_log "$log" '^ask qick sugg=quick' 60 || fail "not asked about 'qick' with 'quick' first"
focus_dialog
click_item $butt 1                                  # Change
ui_wait_log "$log" '^answer 1 change=quick$' 20 || fail "Change did not take the suggestion"
ui_wait_log "$log" '^ask brwn ' 20 || fail "not asked about 'brwn'"
focus_dialog
# The dialog with its suggestions, as the user sees it.
ui_shot root "$out/spell_dialog.tmp.png"
IFS=, read -r wl wt wr wb <<<"$(sed -n 's/^dlg //p' "$log" | tail -n 1)"
import -window root -crop "$((wr - wl + 20))x$((wb - wt + 20))+$((wl - 10))+$((wt - 10))" +repage \
  "png:$out/spell_dialog.png" || fail "no screenshot of the dialog"
rm -f "$out/spell_dialog.tmp.png"
# "Change To" holds the first suggestion selected: typing replaces it.
xdotool type --delay 40 "brown"
key Return                                          # the default button: Change
ui_wait_log "$log" '^answer 1 change=brown$' 20 || fail "the typed replacement was not taken"
ui_wait_log "$log" '^ask Varnel ' 20 || fail "not asked about 'Varnel' (or asked about the doubled word)"
focus_dialog
click_item $butt 6                                  # Learn
ui_wait_log "$log" '^answer 6 ' 20 || fail "Learn was not pressed"
ui_wait_log "$log" '^ask Qorly ' 20 || fail "not asked about 'Qorly'"
focus_dialog
# A click on the third suggestion puts it into "Change To".
third=$(sed -n 's/^ask Qorly sugg=//p' "$log" | cut -d'|' -f3)
[ -n "$third" ] || fail "fewer than three suggestions for 'Qorly'"
IFS=, read -r rl rt rr rb <<<"$(sed -n 's/^row //p' "$log" | tail -n 1)"
click_at $(((rl + rr) / 2)) $((rt + 2 * 16 + 7))
click_item $butt 4                                  # Ignore All
ui_wait_log "$log" "^answer 4 change=$third\$" 20 || fail "the suggestion clicked did not go into Change To"
ui_wait_log "$log" '^result ' 30 || fail "the check did not end"
grep -qx "result $want1" "$log" || fail "the checked text: $(grep '^result ' "$log")"
[ "$(count '^ask ')" = 4 ] || fail "asked $(count '^ask ') times instead of 4"
grep -q '^alert 2$' "$log" || fail "no completion alert"
ui_wait_log "$log" '^bye$' 20 || fail "the first run did not end"
ui_wait_gone "$pid" 20 || fail "the first run did not exit"
cp "$log" "$out/spell_prog_run1.log"

# A restart: the learned word is known, the ignored one is asked about again.
rm -f "$log"
ui_start "$log" "$prog" "Z:$log" "Varnel and Qorly."
pid=$ui_pid
ui_wait_log "$log" '^ask Qorly ' 60 || fail "the second run did not ask about 'Qorly'"
grep -q '^ask Varnel' "$log" && fail "the learned word was asked about after the restart"
focus_dialog
click_item $butt 7                                  # Options ...
ui_wait_log "$log" '^options Varnel$' 20 || fail "the options did not list the learned word"
win=$(ui_window "Spell Check Options" 20) || fail "no options window"
ui_focus "$win" || fail "the options window did not take the focus"
key Escape
ui_wait_log "$log" '^options closed caps=1 words=Varnel$' 20 || fail "cancelling the options changed them"
focus_dialog
# The suggestions by the keys: the third is clicked, then Down, Down and
# Up in "Change To" step to the fourth, which the list marks and "Change
# To" holds, as a click on it would (a screenshot).
sugg=$(sed -n 's/^ask Qorly sugg=//p' "$log" | tail -n 1)
fourth=$(cut -s -d'|' -f4 <<<"$sugg")
[ -n "$fourth" ] || fail "fewer than four suggestions for 'Qorly' after the restart"
IFS=, read -r rl rt rr rb <<<"$(sed -n 's/^row //p' "$log" | tail -n 1)"
click_at $(((rl + rr) / 2)) $((rt + 2 * 16 + 7))
IFS=, read -r wl wt wr wb <<<"$(sed -n 's/^dlg //p' "$log" | tail -n 1)"
geom="$((wr - wl + 20))x$((wb - wt + 20))+$((wl - 10))+$((wt - 10))"
shot_sum() { import -window root -crop "$geom" +repage png:- 2>/dev/null | md5sum; }
clicked=$(shot_sum)
key Down
key Down
key Up
# The screenshot once the dialog has changed and stays as it is.
varnel_wait_for 20 bash -c "a=\$(import -window root -crop '$geom' +repage png:- 2>/dev/null | md5sum)
  [ \"\$a\" != '$clicked' ] && [ \"\$a\" = \"\$(import -window root -crop '$geom' +repage png:- 2>/dev/null | md5sum)\" ]" ||
  fail "the dialog did not change after the keys"
import -window root -crop "$geom" +repage "png:$out/spell_dialog_keys.png" || fail "no screenshot of the dialog after the keys"
key Escape                                          # Close
ui_wait_log "$log" '^answer 8 ' 20 || fail "Escape did not close the dialog"
grep -qx 'marked 4' "$log" || fail "Down, Down, Up after the third suggestion: the list marks $(grep '^marked' "$log" | tail -n 1)"
grep -qx "answer 8 change=$fourth" "$log" ||
  fail "Down, Down, Up after the third suggestion: Change To holds $(grep '^answer 8 ' "$log"), not '$fourth'"
ui_wait_log "$log" '^result Varnel and Qorly.$' 20 || fail "Close changed the text"
grep -q '^alert' "$log" && fail "an alert after Close"
ui_wait_log "$log" '^bye$' 20 || fail "the second run did not end"
ui_wait_gone "$pid" 20 || fail "the second run did not exit"
echo "spell_ui: passed"
