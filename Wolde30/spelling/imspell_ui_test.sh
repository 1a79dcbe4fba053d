#!/usr/bin/env bash
# Tools > Spelling in the real program, under Wine on the virtual display the
# test run started: imspell_ui_test.sh VARNEL.EXE OUTDIR
# A document (docfix_prog spelling) lists "Helo there" and "Good wrk" with
# its Generator off and has the footer text "Page tottal". Spelling from the
# Tools menu asks about "Helo" in line 1 (its cell open on the word, a
# screenshot), then "wrk" in line 2, then "tottal" in the footer with the
# dialog saying "Footer Text:"; Change takes the suggestion each time, and
# "Spell check complete!" ends the check. Saved, and read by a fresh process:
# each misspelt word replaced, every other word and the numbers as they were.
# The same document with user entry off for Name (docfix_prog guardedspelling):
# Spelling asks about the footer alone; saved and read by a fresh process,
# the Names are as they were and the footer is corrected.
set -uo pipefail
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" imspell
fix="$(dirname "$exe")/docfix_prog.exe"
mkdir -p "$out"

more_than() { varnel_wait_for "$4" bash -c "[ \$(grep -ac -- '$2' '$1') -gt $3 ]"; }
menu_cmd() { menu_walk "$@"; xdotool key Return; }   # the item chosen, without waiting for it

# answer LOG WORD_AT SHOT: the Spell Check dialog for the word logged as
# WORD_AT after log line $n; Return presses Change, and $n moves to the log's
# end before it.
answer() {
  local dlg
  after "$1" "$n" "^spell word $2\$" 30
  dlg=$(ui_window 'Spell Check' 20) || fail "no Spell Check dialog for $2"
  [ -n "${3:-}" ] && ui_shot root "$out/$3"
  ui_focus "$dlg"
  n=$(lines "$1")
  key Return
  varnel_wait_for 20 bash -c "! xdotool getwindowname $dlg >/dev/null 2>&1" || fail "the dialog stayed after Change"
}

ui_reg delete 'HKCU\Software\Qor Software' /f >/dev/null 2>&1
doc="$work/spell.vrn"
log="$work/main.log"
fixture "$fix" spelling "$(winpath "$doc")" || fail "no spelling document"
start main "$(winpath "$doc")"
win=$(frame "$log")
ui_wait_log "$log" '^report shown: Entry$' 30 || fail "the report was not shown"
n=$(lines "$log")
menu_cmd "$win" "$log" t 752
after "$log" "$n" '^spelling report$' 20
answer "$log" '0 4 1' imspell_cell_word.png
answer "$log" '5 8 2'
answer "$log" '5 11 0' imspell_footer_word.png
after "$log" "$n" '^spell footer changed 1 1 0$' 20
after "$log" "$n" '^spelling done 0 1 0$' 20
varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
  fail "no \"Spell check complete!\""
box=$(other_box "$win")
ui_shot "$box" "$out/imspell_complete.png"
ui_focus "$box"
key Return
varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "the message stayed"
ui_shot "$win" "$out/imspell_report.png"
ui_focus "$win"
key ctrl+s
ui_wait_log "$log" '^saved: ' 30 || fail "not saved"
quit "$win" "$pid"

d=$(dump_doc "$doc")
echo "$d" >"$out/imspell_dump.txt"
name1=$(grep -a '^f1.fld1.r1 = ' <<<"$d" | sed 's/^[^=]*= //')
name2=$(grep -a '^f1.fld1.r2 = ' <<<"$d" | sed 's/^[^=]*= //')
foot=$(grep -a '^report1 footer 1 1 = ' <<<"$d" | sed 's/^[^=]*= //')
[[ "$name1" == *" there" && "$name1" != "Helo there" ]] || fail "record 1's name: '$name1'"
[[ "$name2" == "Good "* && "$name2" != "Good wrk" ]] || fail "record 2's name: '$name2'"
[[ "$foot" == "Page "* && "$foot" != "Page tottal" ]] || fail "the footer: '$foot'"
grep -aq '^f1.fld2.r1 = 10$' <<<"$d" && grep -aq '^f1.fld2.r2 = 20$' <<<"$d" || fail "the costs changed: $d"

# The same document whose Name takes no typing: Spelling asks about the
# footer alone, and the saved Names are as they were.
doc="$work/guarded.vrn"
log="$work/guarded.log"
fixture "$fix" guardedspelling "$(winpath "$doc")" || fail "no guarded spelling document"
start guarded "$(winpath "$doc")"
win=$(frame "$log")
ui_wait_log "$log" '^report shown: Entry$' 30 || fail "the guarded report was not shown"
n=$(lines "$log")
menu_cmd "$win" "$log" t 752
after "$log" "$n" '^spelling report$' 20
first=$n
answer "$log" '5 11 0'
after "$log" "$n" '^spelling done ' 20
tail -n +$((first + 1)) "$log" | grep -a '^spell word ' | grep -v '^spell word 5 11 0$' &&
  fail "Spelling asked about a Name that takes no typing"
varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
  fail "no \"Spell check complete!\" over the guarded document"
box=$(other_box "$win")
ui_focus "$box"
key Return
varnel_wait_for 20 bash -c "! xdotool getwindowname $box >/dev/null 2>&1" || fail "the message stayed"
ui_focus "$win"
key ctrl+s
ui_wait_log "$log" '^saved: ' 30 || fail "the guarded document was not saved"
quit "$win" "$pid"
d=$(dump_doc "$doc")
grep -aq '^f1.fld1.r1 = Helo there$' <<<"$d" && grep -aq '^f1.fld1.r2 = Good wrk$' <<<"$d" ||
  fail "a Name that takes no typing changed: $(grep -a '^f1.fld1' <<<"$d")"
foot=$(grep -a '^report1 footer 1 1 = ' <<<"$d" | sed 's/^[^=]*= //')
[[ "$foot" == "Page "* && "$foot" != "Page tottal" ]] || fail "the guarded document's footer: '$foot'"
echo "PASS spelling: '$name1' '$name2' '$foot'"
