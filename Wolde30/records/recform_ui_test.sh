#!/usr/bin/env bash
# Drives recform_prog's record forms as a user would, on the display and
# Wine prefix the calling shell started (scripts/wine-env.sh). A new record:
# its title chosen from its list of choices, a date typed as "abc" refused
# with a message and then typed right, three list items typed (the last
# chosen from the item's choices) and sorted (by the button, then
# by the list's context menu both ways, whose Done closes it), its menu's
# Copy and Paste on the cells clicked, not the one being typed into, a project
# log line whose
# finish follows its start at once, a contact typed (its Last Name copied
# into Middle Name by the card's context menu), copied and closed by
# its context menu's Done, the
# hyperlinks' list (a link typed, one made by Edit ..., one given its
# address by the context menu, a press on one), a Web link through its
# line, a submittal log line with its duration, a notepad
# given its text from its choices by Shift+Down and Return, closed with Ctrl+Return and again by its context menu's Done, Enter. Record 2: the contact pasted, Enter.
# Record 3 duplicated with its children and entered; the copy deleted with
# Delete Record; record 1 typed into and cancelled. Record 2 again: a list
# item typed without Return is stored by the record form's Enter, another
# by the list's close box; a start date "abc" left in the project log is
# refused with its message at Enter, then typed right; the log's own
# subfield, chosen in the grid of added subfields, is stored; a notepad's
# text, chosen from its choices by a held press and a click, left without Ctrl+Return is stored by the record form's Enter, a
# contact's value left without Return by the card's close box. Record 2
# with its notepad's field locked by fixed default values: a key typed into
# the notepad is refused with the program's message, and so is one typed
# into the contact card's grid on its own subfield, locked alike. Two forms on
# one record: Delete Record in the front one closes the one behind, whose
# typed values no new record inherits. A record deleted in its form takes
# the record that depends on it, whose form behind closes.
# File Date & Time: an interval of 99999 refused, 0 taken, the date fixed.
# The document closed under a form and its list takes both, storing
# nothing. The saved document read by a fresh process lists the same
# values, children included. Keeps a screenshot of each window.
# Usage: recform_ui_test.sh RECFORM_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/recform_prog.log"
trace="$log.trace"
log2="$out/recform_check.log"
stdio="$out/recform_prog.out"
doc="$out/recform doc.vrn"
rm -f "$log" "$trace" "$log2" "$log2.trace" "$stdio" "$doc" "$out"/recform_*.png
mkdir -p "$out"

key() { xdotool key --clearmodifiers "$@"; }
click() { xdotool mousemove --sync "$1" "$2" click 1; }
# Keeps a screenshot of a window with a margin around it.
shot() { ui_shot_around "$1" "$2" || fail "no screenshot $2"; }
# The lines of the log after the last line of a phase's start.
since() { awk -v m="phase $1" '$0 == m {n = NR} {l[NR] = $0} END {for (i = n; i <= NR; ++i) print l[i]}' "$log"; }
# Waits until a line matching a pattern follows a phase's start in the log.
wait_since() {   # wait_since PHASE PATTERN SECONDS
  varnel_wait_for "${3:-30}" bash -c "awk -v m='phase $1' '\$0 == m {s = 1} s && /$2/ {f = 1} END {exit !f}' '$log'" ||
    fail "'$2' did not follow phase $1"
}
# Waits until the trace holds N lines matching a pattern.
wait_trace() {   # wait_trace PATTERN COUNT SECONDS
  varnel_wait_for "${3:-20}" bash -c "[ \$(grep -c -- '$1' '$trace' 2>/dev/null) -ge $2 ]" ||
    fail "'$1' not $2 times in the trace"
}
# Clicks the centre of a cell (R S L) or an item (R T N) the program logged last.
at() {   # at cell|item R A B
  local p
  p=$(grep "^$1 $2 $3 $4 " "$log" | tail -n 1 | awk '{print $5}')
  [ -n "$p" ] || fail "no $1 $2 $3 $4 in the log"
  IFS=, read -r x y <<<"$p"
  click "$x" "$y"
}
rclick() {   # rclick cell|item R A B: a right click there
  local p
  p=$(grep "^$1 $2 $3 $4 " "$log" | tail -n 1 | awk '{print $5}')
  [ -n "$p" ] || fail "no $1 $2 $3 $4 in the log"
  IFS=, read -r x y <<<"$p"
  xdotool mousemove --sync "$x" "$y" click 3
}
# Types a text into the cell or field under the caret and presses Return.
enter() { xdotool type --delay 40 "$1"; key Return; }
# Empties the text of the cell or field being edited, wherever its caret is.
clear_text() { for _ in $(seq 12); do key BackSpace Delete; done; }
# Dismisses the message box the log just told of.
dismiss() {   # dismiss COUNT_BEFORE
  varnel_wait_for 20 bash -c "[ \$(grep -c '^message ' '$log') -gt $1 ]" || fail "no message"
  local box
  box=$(ui_window Varnel 20) || fail "no message box"
  shot "$box" "$out/recform_invalid.png"
  ui_focus "$box" || fail "the message did not take the focus"
  key Return
  varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Varnel\$')\" ]" || fail "the message did not go"
}
front() { ui_window "$1" 20 || fail "no window '$1'"; }

ui_frames_by_wine
ui_start "$log" "$prog" "Z:$log" "Z:$doc" drive >"$stdio" 2>&1
pid=$ui_pid
trap 'kill $pid 2>/dev/null; ui_frames_restore' EXIT

# ---- a new record --------------------------------------------------------------------------
wait_since new '^window ready 250$' 60
form=$(front "Edit Record: ")
ui_focus "$form" || fail "the record form did not take the focus"
# The title chosen from its drop-down list: Shift+Down opens it on its
# first choice, Return takes it, Return again ends the cell.
at cell 251 2 2
wait_trace '^cell choices 1 [0-9]* 3$' 1
choose() { key shift+Down; for _ in $(seq "$1"); do key Down; done; key Return Return; }   # choose DOWNS
choose 0
wait_trace '^value stored line 2$' 1
wait_trace "^form title Edit Record: Deck" 1
at cell 251 2 3 && enter abc
dismiss 0
grep -q '^value stored line 3$' "$trace" && fail "abc was taken as a date"
# The cell stays in editing with the refused text.
ui_focus "$form" || fail "the record form did not take the keys back"
at cell 251 2 3 && clear_text && enter 3/4/27
wait_trace '^value stored line 3$' 1

# The list: three items typed on the extra line, sorted ascending.
at cell 251 2 5
wait_since new '^window ready 260$'
list=$(front Items)
for i in 1 2; do
  word=$(echo pear apple | cut -d' ' -f$i)
  at cell 261 2 $i && enter "$word"
  wait_trace '^list cell stored ' $i
done
# The third from the item's list of choices, its second line.
before=$(grep -c '^cell choices ' "$trace")
at cell 261 2 3
wait_trace '^cell choices ' $((before + 1))
choose 1
wait_trace '^list cell stored ' 3
at item 262 6 3
wait_trace '^list sorted 1 1$' 1
grep -q '^list lines apple / fig / pear$' "$trace" || fail "the items were not sorted"
# The context menu's edits act on the cell clicked, not on the one being
# typed into: with pear's cell open, Copy on fig's and Paste on pear's
# make pear a fig; pear is typed back after.
at cell 261 2 3
rclick cell 261 2 2
wait_trace '^context menu shown 514$' 1
key Down Down Return
wait_trace '^context menu 514 2$' 1
rclick cell 261 2 3
wait_trace '^context menu shown 514$' 2
key Down Down Down Return
wait_trace '^context menu 514 3$' 1
key Return
wait_trace '^list lines apple / fig / fig$' 1
k=$(grep -c '^list lines apple / fig / pear$' "$trace")
at cell 261 2 3 && clear_text && enter pear
wait_trace '^list lines apple / fig / pear$' $((k + 1))
shot "$list" "$out/recform_list.png"
# The list's context menu: Sort Descending (its sixth item to be chosen,
# after Cut, Copy, Paste, Delete and Sort Ascending), Sort Ascending, then
# Done (its tenth).
n=$(grep -c '^context menu 514 ' "$trace")
menu_514() {   # menu_514 DOWNS: the menu opened on the first cell, the item DOWNS down chosen
  rclick cell 261 2 1
  wait_trace '^context menu shown 514$' $((n + 1))
  key $(printf 'Down %.0s' $(seq 1 "$1")) Return
  wait_trace '^context menu 514 ' $((n + 1))
  n=$((n + 1))
}
menu_514 6
wait_trace '^list sorted 1 2$' 1
grep '^list lines ' "$trace" | tail -n 1 | has '^list lines pear / fig / apple$' || fail "Sort Descending did not sort"
menu_514 5
wait_trace '^list sorted 1 1$' 2
grep '^list lines ' "$trace" | tail -n 1 | has '^list lines apple / fig / pear$' || fail "Sort Ascending did not sort"
menu_514 10
wait_trace '^list form closed$' 1

# The project log: a start and a duration give the finish; a new start
# moves it at once.
at cell 251 2 6
wait_since new '^window ready 455$'
plog=$(front Phases)
at cell 456 2 1 && enter Forms
wait_trace '^list cell stored 1 1$' 1
at cell 456 3 1 && enter 3/1/27
wait_trace '^list cell stored 1 2$' 1
at cell 456 5 1 && enter 3
wait_trace '^list cell stored 1 6$' 1
first=$(grep '^list lines ' "$trace" | tail -n 1)
at cell 456 3 1 && clear_text && enter 3/8/27
wait_trace '^list cell stored 1 2$' 2
second=$(grep '^list lines ' "$trace" | tail -n 1)
[ "$(cut -d'|' -f3 <<<"$first")" != "$(cut -d'|' -f3 <<<"$second")" ] || fail "the finish did not follow the start: $first / $second"
shot "$plog" "$out/recform_projlog.png"
at item 455 6 1
wait_trace '^list form closed$' 2

# The contact: four values typed, then copied.
at cell 251 2 7
wait_since new '^window ready 470$'
card=$(front Contact)
at item 471 5 2 && xdotool type --delay 40 Ada
at item 471 5 4 && xdotool type --delay 40 Okafor
at item 471 5 9 && xdotool type --delay 40 Lagos
# City offers its choices as it is typed into.
wait_trace '^contact choices 9 10$' 1
at item 471 5 15 && xdotool type --delay 40 555-0199
# The card's context menu: a right click opens the entry under it with its
# text selected. Last Name copied by the menu's Copy (the second item to be
# chosen) and pasted into Middle Name by its Paste (the third).
n516=0
card_menu() {   # card_menu ENTRY DOWNS [SHOT]: the menu on entry ENTRY, the item DOWNS down chosen
  rclick item 471 5 "$1"
  wait_trace '^context menu shown 516$' $((n516 + 1))
  [ -n "${3:-}" ] && { ui_shot root "$out/$3" || fail "no screenshot $3"; }
  key $(printf 'Down %.0s' $(seq 1 "$2")) Return
  wait_trace '^context menu 516 ' $((n516 + 1))
  n516=$((n516 + 1))
}
card_menu 4 2
card_menu 3 3
at item 472 6 1
wait_trace '^contact value stored 3$' 1
wait_trace '^contact copied 1$' 1
shot "$card" "$out/recform_contact.png"
# The number typed last is drawn in its field while it is being edited:
# dark pixels inside the Fax Number field (its place in the shot).
ink=$(convert "$out/recform_contact.png" -crop 120x14+510+199 +repage -colorspace gray -threshold 50% \
  -format "%[fx:round(w*h*(1-mean))]" info:)
[ "${ink:-0}" -ge 30 ] || fail "the typed fax number is not drawn ($ink dark pixels)"
# The card closes by its context menu's Done (the fifth item to be chosen,
# after the four edits); the number typed last is kept.
card_menu 2 5 recform_contact_menu.png
wait_trace '^context menu 516 6$' 1
wait_trace '^contact card closed$' 1

# The hyperlinks' list: a link typed on the extra line; one made by
# Edit ... on the next; the first given an address through its context
# menu; a press on a link released outside it opens nothing.
at cell 251 2 8
wait_since new '^window ready 3300$'
links=$(front Links)
at cell 3301 2 1 && enter "http://typed.invalid/"
wait_trace '^list lines http://typed\.invalid/$' 1
at cell 3301 2 2
at item 3302 6 4
dlg=$(ui_window "Hyperlink Properties" 20) || fail "Edit ... opened no Hyperlink Properties"
ui_focus "$dlg" || fail "the link's window did not take the focus"
enter "http://edited.invalid/"
wait_trace '^list link stored 2 1$' 1
ui_focus "$links" || fail "the links' list did not take the focus back"
p=$(grep "^cell 3301 2 1 " "$log" | tail -n 1 | awk '{print $5}')
IFS=, read -r x y <<<"$p"
xdotool mousemove --sync "$x" "$y" click 3
wait_trace '^context menu shown 518$' 1
xdotool key --delay 80 --repeat 2 Down
key Return
dlg=$(ui_window "Hyperlink Properties" 20) || fail "the context menu opened no Hyperlink Properties"
ui_focus "$dlg" || fail "the link's window did not take the focus"
enter "http://renamed.invalid/"
wait_trace '^list link stored 1 1$' 1
# The link's text starts just after the line number's column.
p=$(grep "^cell 3301 1 2 " "$log" | tail -n 1 | awk '{print $5}')
IFS=, read -r x y <<<"$p"
ui_focus "$links" || fail "the links' list did not take the focus back"
xdotool mousemove --sync $((x + 26)) "$y" mousedown 1
xdotool mousemove --sync $((x + 26)) $((y + 300)) mouseup 1
wait_trace '^list link pressed 2 0$' 1
shot "$links" "$out/recform_links.png"
at item 3300 6 1
wait_trace '^list form closed$' 3

# The Hyperlink field: its line opens the link's own window, whose address
# is taken by OK.
at cell 251 2 10
dlg=$(ui_window "Hyperlink Properties" 20) || fail "the Web line opened no Hyperlink Properties"
ui_focus "$dlg" || fail "the link's window did not take the focus"
enter "http://web.invalid/"
wait_trace '^record link edited 1$' 1
ui_focus "$form" || fail "the record form did not take the focus back"

# The submittal log: its primary dates give its primary duration.
at cell 251 2 9
wait_since new '^window ready 465$'
slog=$(front Submittals)
at cell 466 2 1 && enter 3/1/27
wait_trace '^list cell stored 1 1$' 1
at cell 466 3 1 && enter 3/5/27
wait_trace '^list cell stored 1 4$' 1
grep '^list lines ' "$trace" | tail -n 1 | has '^list lines 3/1/27|3/5/27|5.00|' ||
  fail "no primary duration: $(grep '^list lines ' "$trace" | tail -n 1)"
shot "$slog" "$out/recform_sublog.png"
at item 465 6 1
wait_trace '^list form closed$' 4

# The notepad offers its field's choices: Shift+Down shows them, Return
# takes the first; it closes with Ctrl+Return.
at cell 251 2 4
wait_since new '^window ready 280$'
wait_trace '^notepad choices [0-9]* 3$' 1
pad=$(front Notes)
eval "$(xdotool getwindowgeometry --shell "$pad")"
click $((X + 100)) $((Y + 60))
shown=$(grep -c '^choice list shown 2 ' "$trace")
key shift+Down
wait_trace '^choice list shown 2 ' $((shown + 1))
shot "$pad" "$out/recform_notepad_choices.png"
key Return
shot "$pad" "$out/recform_notepad.png"
key ctrl+Return
wait_trace '^notepad closed 1$' 1
# Opened again, it closes by its context menu's Done (the eighth item to be
# chosen, after the four edits, the two Paste Current items and Calendar).
ready=$(grep -c '^window ready 280$' "$log")
at cell 251 2 4
varnel_wait_for 20 bash -c "[ \$(grep -c '^window ready 280\$' '$log') -gt $ready ]" || fail "the notepad did not open again"
pad=$(front Notes)
eval "$(xdotool getwindowgeometry --shell "$pad")"
xdotool mousemove --sync $((X + 100)) $((Y + 60)) click 3
wait_trace '^context menu shown 515$' 1
key $(printf 'Down %.0s' $(seq 1 8)) Return
wait_trace '^context menu 515 10$' 1
wait_trace '^notepad closed ' 2
shot "$form" "$out/recform_form.png"
at item 250 6 1
wait_trace '^entered 3 1 0$' 1
wait_trace '^report add line 3 0$' 1

# ---- record 2 takes the contact --------------------------------------------------------------
wait_since second '^window ready 250$'
wait_trace "^form title Edit Record: Tunnel" 1
at cell 251 2 7
wait_since second '^window ready 470$'
card=$(front Contact)
at item 472 6 2
wait_trace '^contact pasted 1 ' 1
shot "$card" "$out/recform_contact_pasted.png"
at item 470 6 1
wait_trace '^contact card closed$' 2
at item 250 6 1
wait_trace '^entered 2 1 0$' 1

# ---- record 3 duplicated with its children; the copy deleted; record 1 cancelled ----------
wait_since duplicate '^window ready 250$'
wait_trace '^form title Edit Record: Deck' 2
at item 252 6 4
wait_trace '^record form open 1 3 1$' 1
shot "$(front "Edit Record: Deck")" "$out/recform_duplicate.png"
at item 250 6 1
wait_trace '^entered 4 1 0$' 1
wait_since delete '^window ready 250$'
at item 252 6 3
wait_trace '^entered 4 1 1$' 1
wait_trace '^report add line 4 1$' 1
wait_since cancel '^window ready 250$'
at cell 251 2 2 && enter zzz
wait_trace '^value stored line 2$' 2
at item 250 6 2
wait_trace '^record form cancelled$' 1

# ---- record 2: entries left in the lists without Return ------------------------------------
# more_trace PATTERN: waits for one more trace line matching PATTERN than
# $before counted.
more_trace() { wait_trace "$1" $((before + 1)); }
# form_enter PATTERN COUNT: clicks the record form ($form) Enter while a
# list form is in front until the trace holds PATTERN COUNT times; a press
# the program takes only to bring the form forward is pressed again.
form_enter() {
  local i taken
  for i in 1 2 3; do
    # The list may lie over the form's button: the form is raised first.
    xdotool windowraise "$form" 2>/dev/null
    ui_focus "$form"
    taken=$(grep -c '^press taken' "$trace")
    at item 250 6 1
    varnel_wait_for 20 bash -c "[ \$(grep -c -- '$1' '$trace') -ge $2 ] || [ \$(grep -c '^press taken' '$trace') -gt $taken ]"
    [ "$(grep -c -- "$1" "$trace")" -ge "$2" ] && return 0
  done
  fail "Enter did not give '$1' $2 times"
}
wait_since pending '^window ready 250$'
form=$(front "Edit Record: Tunnel")
ui_focus "$form" || fail "the record form did not take the focus"
at cell 251 2 5
wait_since pending '^window ready 260$'
list=$(front Items)
ui_focus "$list" || fail "the list did not take the focus"
at cell 261 2 1 && xdotool type --delay 40 apple
before=$(grep -c '^list cell stored 1 1$' "$trace")
form_enter '^entered 2 1 0$' 2
more_trace '^list cell stored 1 1$'

wait_since pendclose '^window ready 250$'
form=$(front "Edit Record: Tunnel")
ui_focus "$form" || fail "the record form did not take the focus"
at cell 251 2 5
wait_since pendclose '^window ready 260$'
list=$(front Items)
ui_focus "$list" || fail "the list did not take the focus"
at cell 261 2 2 && xdotool type --delay 40 plum
closed=$(grep -c '^list form closed$' "$trace")
before=$(grep -c '^list cell stored 2 1$' "$trace")
ui_focus "$list" || fail "the list did not take the focus"
key alt+F4
wait_trace '^list form closed$' $((closed + 1))
more_trace '^list cell stored 2 1$'
# The project log: its Crew, typed in the grid of added subfields after
# line 1 was clicked, is stored; a start date "abc" left in its cell is
# refused with its message when the record form is entered, and typed
# right it is taken.
ui_focus "$form" || fail "the record form did not take the focus"
at cell 251 2 6
wait_since pendclose '^window ready 455$'
plog=$(front Phases)
ui_focus "$plog" || fail "the project log did not take the focus"
before=$(grep -c '^list cell stored 1 1$' "$trace")
at cell 456 2 1 && enter Pour
more_trace '^list cell stored 1 1$'
at cell 456 2 1
before=$(grep -c '^cell choices ' "$trace")
at cell 458 2 1
wait_trace '^cell choices ' $((before + 1))
choose 1
wait_trace '^list added cell stored 1 ' 1
shot "$plog" "$out/recform_projlog_added.png"
at cell 456 3 1 && xdotool type --delay 40 abc
messages=$(grep -c '^message ' "$log")
entered=$(grep -c '^entered ' "$trace")
form_enter '^invalid entry abc' $(($(grep -c '^invalid entry abc' "$trace") + 1))
dismiss "$messages"
[ "$(grep -c '^entered ' "$trace")" = "$entered" ] || fail "the record was entered over a refused entry"
ui_focus "$plog" || fail "the refused list did not come back"
at cell 456 3 1 && clear_text && xdotool type --delay 40 3/9/27
form_enter '^entered 2 1 0$' 3

# A notepad's text typed without Ctrl+Return is stored by the record form's
# Enter; a contact's value typed without Return by the card's close box.
wait_since padenter '^window ready 250$'
form=$(front "Edit Record: Tunnel")
ui_focus "$form" || fail "the record form did not take the focus"
at cell 251 2 4
wait_since padenter '^window ready 280$'
pad=$(front Notes)
eval "$(xdotool getwindowgeometry --shell "$pad")"
# A press held on the text shows the choices; a click takes the second.
shown=$(grep -c '^choice list shown 2 ' "$trace")
xdotool mousemove --sync $((X + 100)) $((Y + 60)) mousedown 1
wait_trace '^choice list shown 2 ' $((shown + 1))
xdotool mouseup 1
read -r L T R B <<<"$(grep '^choice list shown 2 ' "$trace" | tail -n 1 | awk '{print $5, $6, $7, $8}')"
click $((L + 20)) $((T + 2 + (B - T - 4) * 3 / 4))
before=$(grep -c '^notepad text stored$' "$trace")
form_enter '^entered 2 1 0$' 4
more_trace '^notepad text stored$'
wait_since cardclose '^window ready 250$'
form=$(front "Edit Record: Tunnel")
ui_focus "$form" || fail "the record form did not take the focus"
at cell 251 2 7
wait_since cardclose '^window ready 470$'
card=$(front Contact)
at item 471 5 4 && clear_text && xdotool type --delay 40 Mensah
closed=$(grep -c '^contact card closed$' "$trace")
before=$(grep -c '^contact value stored 4$' "$trace")
ui_focus "$card" || fail "the contact card did not take the focus"
key alt+F4
wait_trace '^contact card closed$' $((closed + 1))
more_trace '^contact value stored 4$'
ui_focus "$form" || fail "the record form did not take the focus"
at item 250 6 1
wait_trace '^entered 2 1 0$' 5

# ---- a notepad whose field may not be typed into -----------------------------------------------
# Its form shows the text; a key typed there is refused with the program's
# message and changes nothing, so Ctrl+Return closes it with nothing stored.
wait_since padlocked '^window ready 250$'
form=$(front "Edit Record: Tunnel")
ui_focus "$form" || fail "the record form did not take the focus"
at cell 251 2 4
wait_since padlocked '^window ready 280$'
pad=$(front Notes)
ui_focus "$pad" || fail "the notepad did not take the focus"
messages=$(grep -c '^message ' "$log")
key x
varnel_wait_for 20 bash -c "[ \$(grep -c '^message ' '$log') -gt $messages ]" || fail "a key typed into the locked notepad was taken"
grep '^message ' "$log" | tail -n 1 | has 'It has Default Values which cannot be edited manually' ||
  fail "not the locked cell's message: $(grep '^message ' "$log" | tail -n 1)"
box=$(ui_window Varnel 20) || fail "no message box"
shot "$box" "$out/recform_notepad_locked.png"
ui_focus "$box" || fail "the message did not take the focus"
key Return
varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Varnel\$')\" ]" || fail "the message did not go"
ui_focus "$pad" || fail "the notepad did not take the keys back"
closed=$(grep -c '^notepad closed ' "$trace")
key ctrl+Return
wait_trace '^notepad closed ' $((closed + 1))
grep '^notepad closed ' "$trace" | tail -n 1 | has '^notepad closed 0$' || fail "the locked notepad stored its text"
# The contact's own subfield, locked alike: a key typed into its cell in
# the card's grid says why, as the notepad does, and stores nothing.
ui_focus "$form" || fail "the record form did not take the focus"
at cell 251 2 7
wait_since padlocked '^window ready 470$'
card=$(front Contact)
ui_focus "$card" || fail "the contact card did not take the focus"
at cell 473 2 1
messages=$(grep -c '^message ' "$log")
key x
if ! varnel_wait_for 20 bash -c "[ \$(grep -c '^message ' '$log') -gt $messages ]"; then
  fail "a key typed into the locked subfield of the contact card said nothing"
fi
grep '^message ' "$log" | tail -n 1 | has 'It has Default Values which cannot be edited manually' ||
  fail "not the locked cell's message: $(grep '^message ' "$log" | tail -n 1)"
box=$(ui_window Varnel 20) || fail "no message box"
shot "$box" "$out/recform_contact_locked.png"
ui_focus "$box" || fail "the message did not take the focus"
key Return
varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Varnel\$')\" ]" || fail "the message did not go"
closed=$(grep -c '^contact card closed$' "$trace")
ui_focus "$card" || fail "the contact card did not take the keys back"
key alt+F4
wait_trace '^contact card closed$' $((closed + 1))
ui_focus "$form" || fail "the record form did not take the focus"
before=$(grep -c '^entered ' "$trace")
at item 250 6 1
wait_trace '^entered ' $((before + 1))
grep '^entered ' "$trace" | tail -n 1 | has '^entered 2 0 ' || fail "the record changed: $(grep '^entered ' "$trace" | tail -n 1)"

# ---- two forms on one record: deleting it closes the other -----------------------------------
wait_since twoforms '^window ready 250$'
at item 252 6 3
wait_trace '^record form closed with its record$' 1
wait_since afterghost '^window ready 250$'
form=$(front "Edit Record: ")
ui_focus "$form" || fail "the new record's form did not take the focus"
before=$(grep -c '^value stored line 2$' "$trace")
at cell 251 2 2 && enter Next
more_trace '^value stored line 2$'
before=$(grep -c '^entered [0-9]* 1 0$' "$trace")
at item 250 6 1
more_trace '^entered [0-9]* 1 0$'

# ---- a deletion takes a dependent record, and the form open on it ------------------------------
wait_since cascade '^window ready 250$'
closed=$(grep -c '^record form closed with its record$' "$trace")
at item 252 6 3
wait_trace '^record form closed with its record$' $((closed + 1))

# ---- File Date & Time ---------------------------------------------------------------------------
wait_since filedate '^window ready 420$'
fd=$(front "File Date & Time")
shot "$fd" "$out/recform_filedate.png"
at item 420 10 1
messages=$(grep -c '^message ' "$log")
xdotool type --delay 40 99999
at item 420 6 1
dismiss "$messages"
ui_focus "$fd" || fail "File Date & Time did not take the keys back"
grep -q '^file date closed' "$trace" && fail "99999 minutes were taken"
at item 420 5 3 && clear_text && xdotool type --delay 40 0
at item 420 10 2
xdotool type --delay 40 3/4/27
at item 420 6 1
wait_trace '^file date closed 1 -32767 ' 1

# ---- the document closes under its forms; the saved document read afresh --------------------------
ui_wait_log "$log" '^bye$' 60 || fail "the program did not finish"
grep -qx 'open before close 2' "$log" || fail "the form and its list were not open"
grep -qx 'open after close 0' "$log" || fail "form windows outlived their document"
grep -qx 'saved 1' "$log" || fail "the document was not saved"
ui_wait_gone $pid 30 || fail "the program did not end"
fixture_run "$prog" "Z:$log2" "Z:$doc" check >>"$stdio" 2>&1 || fail "the check did not run"
grep -qx 'read 1' "$log2" || fail "the fresh process could not read the document"
grep -E '^(value|child|records|filedate) ' "$log" >"$out/recform_values_1.txt"
grep -E '^(value|child|records|filedate) ' "$log2" >"$out/recform_values_2.txt"
diff "$out/recform_values_1.txt" "$out/recform_values_2.txt" >&2 || fail "the document read afresh differs"
for want in 'value 3 Title = Deck' 'value 3 Due = 3/4/27' 'value 3 Notes = Pour on Friday' \
  'child 3 Items 1 ListOfText: Text = apple' 'child 3 Items 3 ListOfText: Text = pear' \
  'child 3 Phases 1 Name = Forms' 'child 3 Contact 1 Last Name = Okafor' 'child 3 Contact 1 Middle Name = Okafor' \
  'child 2 Contact 1 First Name = Ada' 'child 2 Contact 1 Fax Number = 555-0199' 'value 1 Title = ' \
  'child 3 Links 1 ListOfURL: Hyperlink = http://typed.invalid/' 'child 3 Links 1 path = http://renamed.invalid/' \
  'child 3 Links 2 ListOfURL: Hyperlink = http://edited.invalid/' 'child 3 Links 2 path = http://edited.invalid/' \
  'value 3 Web = http://web.invalid/' 'value 3 Web path = http://web.invalid/'; do
  grep -qxF "$want" "$out/recform_values_2.txt" || fail "not read back: $want"
done
grep -q '^value 1 Title = unsaved' "$out/recform_values_2.txt" && fail "the form closed with its document stored"
grep -q '^value 1 Title = zzz' "$out/recform_values_2.txt" && fail "Cancel stored the record"
grep -q '^value 4 Title = Deck' "$out/recform_values_2.txt" && fail "the deleted copy is still there"
# Record 3's three items and record 2's two: the deleted copy's went with
# it, and the item held by the form on the deleted record never came.
grep -qx 'records Items 5' "$out/recform_values_2.txt" || fail "not five items: $(grep '^records Items' "$out/recform_values_2.txt")"
for want in 'child 2 Items 1 ListOfText: Text = apple' 'child 2 Items 2 ListOfText: Text = plum' \
  'child 2 Phases 1 Name = Pour' 'child 2 Phases 1 Crew = Night' \
  'child 2 Contact 1 Last Name = Mensah' 'child 2 Contact 1 Middle Name = Okafor'; do
  grep -qxF "$want" "$out/recform_values_2.txt" || fail "not read back: $want"
done
# Record 2's notes are those chosen before its field was locked: the key
# typed into the locked notepad changed nothing.
grep -qxF 'value 2 Notes = Cure for a week' "$out/recform_values_2.txt" ||
  fail "record 2's notes read back: $(grep '^value 2 Notes ' "$out/recform_values_2.txt")"
grep -q '^child 2 Phases 1 .* = 3/9/27$' "$out/recform_values_2.txt" || fail "the start date typed right was not stored"
grep -q '^value [0-9]* Title = Next$' "$out/recform_values_2.txt" || fail "the new record was not stored"
grep -Eq 'Ghost|orphan|Doomed' "$out/recform_values_2.txt" && fail "values of the deleted record came back"
grep -Eq '= (Pier|Cap)$' "$out/recform_values_2.txt" && fail "the deleted record or its dependant came back"
trap - EXIT
ui_frames_restore
echo "recform_ui: passed"
