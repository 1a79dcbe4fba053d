#!/usr/bin/env bash
# The form editor in the document window as a user meets it, under Wine on
# the virtual display the test run started: imformedit_ui_test.sh SCENARIO VARNEL.EXE OUTDIR
#   setup   the form "Plan" shown from the Form menu, Form > Setup ... puts
#           the editor in its place (a screenshot); its data object dragged
#           by the mouse moves; Ctrl+X cuts it (the clipboard holds its
#           picture beside it) and Ctrl+Z brings it back;
#           Escape gives the form view back, in which 42 is typed into the
#           object; the document saved and read by a fresh process holds
#           the object at its new place and 42 in record 1
#   tools   in the editor the tools palette shows the arrow; the rectangle
#           tool chosen there draws a rectangle by a drag, after which the
#           arrow is back (the status bar names each tool in turn); a double click keeps the tool for two more,
#           the arrow ends that; the static text tool draws a text that is typed
#           in place, the text palette's Italic clicked amid the typing,
#           then Show Properties opens the text's Object Properties;
#           selected, the text palette's Bold makes it bold as well and
#           its spacing's "Other..." refuses -2 and takes x7 as 7; two
#           rectangles are aligned by their tops in the alignment palette; a
#           guide dragged from the top ruler stays on the page
#           (screenshots); a fresh process reads back the rectangle, the
#           whole text bold and italic, and the guide
#   fields  the Fields palette lists the document's fields; the field n
#           dragged from it onto the page makes its object, 192 x 31, where
#           it was dropped (screenshots); the status bar names the form edited
#           and the arrow tool, then the form shown; the form shown, 77 typed into the new
#           object; saved, a fresh process opens on the form, and reads
#           back the object and the value
#   emptytext a text typed in place, a rectangle drawn above it; the text
#           opened again and emptied, then Ctrl+S three times: each Save
#           saves, the text goes and the rectangle stays; a new text drawn
#           and left empty, then Ctrl+S twice: each saves, and Escape
#           leaves the editor (a screenshot); a fresh process reads the
#           data object and the rectangle alone
#   handles the edge between a table's two columns dragged by the mouse,
#           then Ctrl+Z three times (undo, redo, undo): the edge goes back,
#           comes again and goes back; a line's start dragged the same
#           way; a rectangle copied and pasted, the copy locked from the
#           objects menu, then Ctrl+Z three times: each state saved and
#           read by a fresh process (the copy gone, back locked, gone)
#           ends with the document as it was written; the form's frame
#           sized by its top-left handle, then dragged by its border, each
#           undone, redone and undone again, saved and read back at each
#           step (a screenshot of the moved frame)
#   corner  the form on the paper's corner, the rulers hidden from the
#           page menu (its items named "Hide Ruler" and "Hide Guides" while
#           they show, "Show Ruler" once the rulers are gone), the data
#           object locked and unlocked from its objects menu (its item
#           named "Lock", then "Unlock") and nudged by the arrow keys until
#           its top-left lies at the window's corner (0, 0); deleted, Ctrl+Z
#           brings it back there (a screenshot), and a fresh process reads
#           it there
#   undostyle a fill chosen in the appearance palette and Bold in the text
#           palette for the data object, each undone by Ctrl+Z: the
#           palettes show the object's own fill and style again, and a
#           rectangle and a text drawn next take those, as a fresh process
#           reads them back
#   undotext a text drawn with the static text tool and typed in place,
#           the typing ended by a press on the empty page, then Ctrl+Z
#           takes the new text away again; a fresh process reads the form
#           as it was written
#   pastenone the data object copied, a press on the empty page leaves
#           nothing selected: Edit > Paste is on (a screenshot of the menu)
#           and puts the copy on the form, which a fresh process reads
#   menuedit the data object selected, Edit > Cut from the menu takes it and
#           Edit > Paste gives it back; Edit > Copy and then Edit > Delete
#           from the menu, and Ctrl+V gives it back again: a fresh process
#           reads one data object of its size, field, look and text
# The documents are written and read by imformview_prog (beside the
# program); what happened is read from the program's log (VARNEL_LOG).
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"

. "$top/Wolde30/shell/varnel_ui.sh" formedit
fix="$(dirname "$exe")/imformview_prog.exe"
write_doc() { fixture "$fix" forms "$(winpath "$1")" 12 || fail "no document $1"; }
. "$top/Wolde30/forms/forms_ui.sh"

case $scenario in
setup)
  reset_state
  doc="$work/plans.vrn"
  write_doc "$doc"
  before=$(dump_doc "$doc" | grep '^object 1 1 ') || fail "no object in the written form"
  open_doc "$doc"
  show_form_editor
  wait_new "$log" '^form editor object at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form editor object at ')"
  ui_shot "$win" "$out/formedit_setup.png"
  # A press on the object and a drag of 60, 40 moves it at the drop.
  n=$(wc -l <"$log")
  xdotool mousemove --sync "$x" "$y" mousedown 1
  for s in 1 2 3 4 5 6; do xdotool mousemove --sync $((x + s * 10)) $((y + s * 7)); done
  xdotool mouseup 1
  wait_new "$log" '^form editor object at ' "$n" 20
  read -r x2 y2 <<<"$(place "$log" 'form editor object at ')"
  [ $((x2 - x)) -ge 40 ] && [ $((y2 - y)) -ge 25 ] || fail "the object went from $x $y to $x2 $y2"
  ui_shot "$win" "$out/formedit_moved.png"
  # With the object selected Edit > Cut is on: Ctrl+X takes the object,
  # Ctrl+Z brings it back where it was.
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+x
  wait_new "$log" '^form editor edit 516 1$' "$n" 20
  # Beside the objects the clipboard holds their picture, the data
  # object's frame (202 by 26, its border around its 200 by 24).
  wait_new "$log" '^form editor clipboard picture 202 26$' "$n" 20
  wait_new "$log" '^form editor selection 1 0$' "$n" 20
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+z
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key Escape
  wait_new "$log" '^form editor closed$' "$n" 20
  wait_new "$log" '^form view shown$' "$n" 20
  # The form shows its record again: a value typed into the moved data
  # object (a right click selects its whole text, its edit menu put
  # away) goes into record 1.
  wait_new "$log" '^form field at ' "$n" 20
  read -r fx fy <<<"$(place "$log" 'form field at ')"
  n=$(wc -l <"$log")
  select_field "$fx" "$fy"
  xdotool type --delay 40 "42"
  xdotool key Return
  wait_new "$log" '^form value stored 1 1$' "$n" 20
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*plans\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  d=$(dump_doc "$doc")
  grep -q '^rec 1 n=42$' <<<"$d" || fail "record 1 does not hold 42 typed after the editor closed: $d"
  grep -q '^rec 2 n=2$' <<<"$d" || fail "record 2 changed: $d"
  after=$(dump_doc "$doc" | grep '^object 1 1 ') || fail "no object in the saved form"
  read -r _ _ _ _ _ l0 t0 _ <<<"$before"
  read -r _ _ _ _ _ l1 t1 _ <<<"$after"
  [ $((l1 - l0)) -ge 40 ] && [ $((t1 - t0)) -ge 25 ] || fail "saved object did not move: '$before' -> '$after'"
  ;;

fields)
  # A field dragged from the Fields palette onto the page makes its object
  # where it was dropped.
  reset_state
  doc="$work/fields.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form_editor
  # The status bar names the form being edited, and then the one shown.
  wait_new "$log" '^status pane: Editing Form: Plan$' "$n" 20
  wait_new "$log" '^status pane: Arrow Tool$' "$n" 20
  wait_new "$log" '^form palette fields at [0-9]* [0-9]* [1-9]' "$n" 20
  wait_new "$log" '^form editor object at ' "$n" 20
  read -r fx fy <<<"$(grep -a '^form palette fields at ' "$log" | tail -n 1 | awk '{print $5, $6}')"
  read -r ox oy <<<"$(place "$log" 'form editor object at ')"
  ui_shot "$win" "$out/formedit_fields.png"
  n=$(wc -l <"$log")
  xdotool mousemove --sync "$fx" "$fy" mousedown 1
  x=$fx y=$fy tx=$ox ty=$((oy + 150))
  for s in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $((x + (tx - x) * s / 8)) $((y + (ty - y) * s / 8))
  done
  xdotool mouseup 1
  wait_new "$log" '^form fields dropped 1 ' "$n" 20
  grep -a '^form fields dragged: ' "$log" | tail -n 1 | has ': n$' || fail "not the field n: $(grep -a 'form fields' "$log")"
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  ui_shot "$win" "$out/formedit_field_dropped.png"
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key Escape
  wait_new "$log" '^form view shown$' "$n" 20
  wait_new "$log" '^status pane: Viewing Form: Plan$' "$n" 20
  # Shown, the dropped field takes typing: Tab from the first field goes
  # to it, and what is typed there replaces the record's value.
  wait_new "$log" '^form field at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form field at ')"
  select_field "$x" "$y"
  n=$(wc -l <"$log")
  xdotool key Tab
  xdotool type --delay 40 "77"
  ui_shot "$win" "$out/formedit_field_typing.png"
  xdotool key Return
  wait_new "$log" '^form value stored 1 1$' "$n" 20
  ui_shot "$win" "$out/formedit_field_typed.png"
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*fields\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  # Saved with the form shown: a fresh process opens on it.
  start two "$(winpath "$doc")"
  win=$(frame "$work/two.log")
  ui_wait_log "$work/two.log" '^form view shown$' 30 || fail "the reopened document does not show its form"
  quit "$win" "$pid"
  dump=$(dump_doc "$doc")
  grep -q '^rec 1 n=77$' <<<"$dump" || fail "the typed value was not stored: $dump"
  grep -q '^form 1 Plan .* objects=2$' <<<"$dump" || fail "not two objects: $dump"
  second=$(echo "$dump" | grep '^object 1 2 ') || fail "no second object: $dump"
  first=$(echo "$dump" | grep '^object 1 1 ')
  # Dropped 150 pixels below the first object's centre: its top lies lower.
  read -r _ _ _ _ _ _ t1 _ <<<"$first"
  read -r _ _ _ _ _ l2 t2 r2 b2 _ <<<"$second"
  [ $((t2 - t1)) -ge 100 ] || fail "the dropped object is not below the first: '$first' / '$second'"
  # A field dropped makes its object the default size of a plain field.
  [ $((r2 - l2)) = 192 ] && [ $((b2 - t2)) = 31 ] || fail "the dropped object is not 192 x 31: '$second'"
  ;;

tools)
  reset_state
  doc="$work/tools.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form_editor
  # The editor's set starts with Tools hidden: the palettes' menu shows
  # it, the set's first tab.
  wait_new "$log" '^form palette align at ' "$n" 20
  show_palette 1
  wait_new "$log" '^form palette tools at .* shows 100$' "$n" 20
  wait_new "$log" '^form palette text at ' "$n" 20
  wait_new "$log" '^form editor page area at ' "$n" 20
  read -r tx ty <<<"$(grep -a '^form palette tools at ' "$log" | tail -n 1 | awk '{print $5, $6}')"
  read -r sx sy <<<"$(grep -a '^form palette text at ' "$log" | tail -n 1 | awk '{print $5, $6}')"
  read -r px py <<<"$(place "$log" 'form editor page area at ')"
  read -r ox oy <<<"$(place "$log" 'form editor object at ')"
  ui_shot "$win" "$out/formedit_palettes.png"
  # The rectangle tool (button 6, the sixth from the left) and a drag of
  # 120 by 50 below the data object.
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((tx + 128)) $((ty + 13)) click 1
  wait_new "$log" '^form palette tools at .* shows 600$' "$n" 20
  # The status bar's first pane follows the tool.
  wait_new "$log" '^status pane: Rectangle Tool$' "$n" 20
  x=$((ox - 80)) y=$((oy + 60))
  xdotool mousemove --sync "$x" "$y" mousedown 1
  for s in 1 2 3 4 5 6; do xdotool mousemove --sync $((x + s * 20)) $((y + s * 9)); done
  xdotool mouseup 1
  wait_new "$log" '^form editor made 6 2$' "$n" 20
  wait_new "$log" '^form palette tools at .* shows 100$' "$n" 20
  wait_new "$log" '^status pane: Arrow Tool$' "$n" 20
  # A double click keeps the rectangle tool for two rectangles; the arrow
  # ends the keeping.
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((tx + 128)) $((ty + 13)) click --repeat 2 --delay 90 1
  wait_new "$log" '^form palette tools at .* shows 606$' "$n" 20
  for k in 0 1; do
    x=$((ox + 160)) y=$((oy + 60 + k * 90))
    xdotool mousemove --sync "$x" "$y" mousedown 1
    for s in 1 2 3 4 5 6; do xdotool mousemove --sync $((x + s * 15)) $((y + s * 8)); done
    xdotool mouseup 1
    wait_new "$log" "^form editor made 6 $((3 + k))\$" "$n" 20
  done
  tail -n 1 "$log" | has -a 'shows 100$' && fail "the kept tool was dropped"
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((tx + 13)) $((ty + 13)) click 1
  wait_new "$log" '^form palette tools at .* shows 100$' "$n" 20
  # The static text tool (button 3) and a text typed in place.
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((tx + 59)) $((ty + 13)) click 1
  wait_new "$log" '^form palette tools at .* shows 300$' "$n" 20
  x=$((ox - 80)) y=$((oy + 150))
  xdotool mousemove --sync "$x" "$y" mousedown 1
  for s in 1 2 3 4 5 6; do xdotool mousemove --sync $((x + s * 25)) $((y + s * 5)); done
  xdotool mouseup 1
  wait_new "$log" '^form editor made 3 5$' "$n" 20
  wait_new "$log" '^form editor selection 4 1$' "$n" 20
  xdotool type --delay 60 "Hel"
  # Italic in the text palette (its second button) while the text is
  # typed: the text takes it and the typing goes on at the caret.
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((sx + 36)) $((sy + 37)) click 1
  wait_new "$log" '^form palette text at .* shows 2$' "$n" 20
  wait_new "$log" '^form editor selection 4 1$' "$n" 20
  xdotool type --delay 60 "lo"
  # Show Properties (the tools palette's ninth button) amid the typing:
  # the text is committed and its object's Object Properties open;
  # Cancel closes them.
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((tx + 197)) $((ty + 13)) click 1
  wait_new "$log" '^object properties opened 3 5$' "$n" 20
  read -r cx cy <<<"$(grep -a '^props item 3625 6 2 ' "$log" | tail -n 1 | awk '{print $(NF-1), $NF}')"
  [ -n "$cx" ] || fail "the dialog's Cancel was not logged"
  n=$(wc -l <"$log")
  xdotool mousemove --sync "$cx" "$cy" click 1
  wait_new "$log" '^object properties closed$' "$n" 20
  # A press on the empty page ends the typing; one on the text selects it.
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((ox + 200)) $((oy + 300)) click 1
  wait_new "$log" '^form editor selection 1 0$' "$n" 20
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((x + 75)) $((y + 15)) click 1
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  # Bold in the text palette (its first button, under the matrices) keeps
  # the italic.
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((sx + 13)) $((sy + 37)) click 1
  wait_new "$log" '^form palette text at .* shows 3$' "$n" 20
  # Spacing: the text palette's fourth pop-up, its last cell "Other...".
  # The dialog asks for a "Spacing:" whose field takes numbers with a
  # sign: -2 is typed whole and refused (the dialog stays, the field
  # emptied); in x7 the letter is kept out, so 7 is taken.
  n=$(count "$log" '^Key Result: ')
  m=$(count "$log" '^pop-up list open$')
  xdotool mousemove --sync $((sx + 224)) $((sy + 12)) click 1
  more_than "$log" '^pop-up list open$' "$m" 15 || fail "the spacing pop-up did not open"
  xdotool key --clearmodifiers Down Down Down Down Down Return
  more_than "$log" '^Key Result: ' "$n" 15 || fail "the spacing pop-up did not choose"
  other=$(ui_window 'Other...' 20) || fail "no spacing dialog"
  ui_focus "$other"
  ui_shot "$other" "$out/formedit_spacing_dialog.png"
  n=$(wc -l <"$log")
  xdotool type --delay 60 -- "-2"
  xdotool key --clearmodifiers Return
  wait_new "$log" '^other value refused$' "$n" 20
  xdotool type --delay 60 "x7"
  xdotool key --clearmodifiers Return
  varnel_wait_for 20 bash -c "! xdotool search --onlyvisible --name '^Other\.\.\.\$' >/dev/null 2>&1" ||
    fail "the spacing dialog did not close"
  # The first and the last rectangle, Shift adding the second, aligned by
  # their tops in the alignment palette (its first button).
  read -r ax ay <<<"$(grep -a '^form palette align at ' "$log" | tail -n 1 | awk '{print $5, $6}')"
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((ox - 20)) $((oy + 85)) click 1
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((ox + 200)) $((oy + 175)) keydown shift click 1 keyup shift
  wait_new "$log" '^form editor selection 2 2$' "$n" 20
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((ax + 13)) $((ay + 13)) click 1
  wait_new "$log" '^form palette clicked 3602$' "$n" 20
  # A guide dragged from the top ruler 120 pixels into the page.
  n=$(wc -l <"$log")
  x=$((px + 150)) y=$((py - 10))
  xdotool mousemove --sync "$x" "$y" mousedown 1
  for s in 1 2 3 4 5 6; do xdotool mousemove --sync "$x" $((y + s * 22)); done
  xdotool mouseup 1
  wait_new "$log" '^form editor guides 1 1:' "$n" 20
  ui_shot "$win" "$out/formedit_tools.png"
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key Escape
  wait_new "$log" '^form view shown$' "$n" 20
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*tools\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  dump=$(dump_doc "$doc")
  grep -q '^form 1 Plan .* objects=5$' <<<"$dump" || fail "not five objects: $dump"
  [ "$(echo "$dump" | grep -c '^object 1 [234] kind=1 at ')" = 3 ] || fail "not three rectangles: $dump"
  grep -q '^object 1 5 kind=3 .* leading=7 style=3 text=Hello$' <<<"$dump" || fail "no bold italic text spaced 7: $dump"
  grep -q '^guides 1 1 1:' <<<"$dump" || fail "no guide: $dump"
  t2=$(echo "$dump" | awk '$1 == "object" && $3 == 2 {print $7}')
  t4=$(echo "$dump" | awk '$1 == "object" && $3 == 4 {print $7}')
  [ -n "$t2" ] && [ "$t2" = "$t4" ] || fail "the rectangles' tops were not aligned: $dump"
  ;;

emptytext)
  reset_state
  doc="$work/emptytext.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form_editor
  wait_new "$log" '^form palette align at ' "$n" 20
  show_palette 1
  wait_new "$log" '^form palette tools at .* shows 100$' "$n" 20
  read -r tx ty <<<"$(grep -a '^form palette tools at ' "$log" | tail -n 1 | awk '{print $5, $6}')"
  read -r ox oy <<<"$(place "$log" 'form editor object at ')"
  # draw BUTTON_X SHOWS X Y DX DY: a tool of the palette (chosen already,
  # or showing SHOWS once chosen) and a drag with it.
  draw() {
    xdotool mousemove --sync "$1" $((ty + 13)) click 1
    varnel_wait_for 20 bash -c "grep -a '^form palette tools at ' '$log' | tail -n 1 | grep -q ' shows $2\$'" ||
      fail "the tool showing $2 was not chosen"
    ui_drag "$3" "$4" $(($3 + $5)) $(($4 + $6))
  }
  saves() { count "$log" '^saved: .*emptytext\.vrn$'; }
  save() {   # save: Ctrl+S, which must save
    local s
    s=$(saves)
    ui_focus "$win"
    xdotool key --clearmodifiers ctrl+s
    more_than "$log" '^saved: .*emptytext\.vrn$' "$s" 20 || fail "Save was refused"
  }
  # A text typed in place (position 2), then a rectangle above it (3).
  n=$(wc -l <"$log")
  x=$((ox - 80)) y=$((oy + 80))
  draw $((tx + 59)) 300 "$x" "$y" 150 30
  wait_new "$log" '^form editor made 3 2$' "$n" 20
  wait_new "$log" '^form editor selection 4 1$' "$n" 20
  xdotool type --delay 60 "Hello"
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((ox + 200)) $((oy + 300)) click 1
  wait_new "$log" '^form editor selection 1 0$' "$n" 20
  n=$(wc -l <"$log")
  draw $((tx + 128)) 600 $((ox + 120)) $((oy + 160)) 100 50
  wait_new "$log" '^form editor made 6 3$' "$n" 20
  wait_new "$log" '^form palette tools at .* shows 100$' "$n" 20
  # The text tool on the text opens it in place; it is emptied and saved
  # three times: the text goes once, the rectangle now at its drawing
  # position stays, and every Save saves.
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((tx + 59)) $((ty + 13)) click 1
  wait_new "$log" '^form palette tools at .* shows 300$' "$n" 20
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((x + 20)) $((y + 15)) click 1
  wait_new "$log" '^form editor selection 4 1$' "$n" 20
  xdotool key --clearmodifiers End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  for _ in 1 2 3; do save; done
  # A new text on top, left empty: Save saves twice over, Escape leaves.
  n=$(wc -l <"$log")
  draw $((tx + 59)) 300 $((ox - 80)) $((oy + 240)) 150 30
  wait_new "$log" '^form editor made 3 3$' "$n" 20
  wait_new "$log" '^form editor selection 4 1$' "$n" 20
  save
  save
  ui_shot "$win" "$out/formedit_empty_text.png"
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key Escape
  wait_new "$log" '^form view shown$' "$n" 20
  save
  quit "$win" "$pid"
  dump=$(dump_doc "$doc")
  grep -q '^form 1 Plan .* objects=2$' <<<"$dump" || fail "not the data object and the rectangle: $dump"
  grep -q '^object 1 2 kind=1 ' <<<"$dump" || fail "the rectangle went: $dump"
  ;;

handles)
  reset_state
  doc="$work/handles.vrn"
  fixture "$fix" handles "$(winpath "$doc")" 12 || fail "no document $doc"
  written=$(dump_doc "$doc" | grep -v '^rec ')
  grep -q '^table 1 5 list=2 cols=2 widths=100,' <<<"$written" || fail "not the two columns written: $written"
  open_doc "$doc"
  show_form_editor
  wait_new "$log" '^form editor object at ' "$n" 20
  # The first object (40 30 240 54 on the form) gives the form's corner.
  read -r x y <<<"$(place "$log" 'form editor object at ')"
  fx=$((x - 140)) fy=$((y - 42))
  saves() { count "$log" '^saved: .*handles\.vrn$'; }
  saved() {   # saved: Ctrl+S, and the document as a fresh process reads it
    local s
    s=$(saves)
    ui_focus "$win"
    xdotool key --clearmodifiers ctrl+s
    more_than "$log" '^saved: .*handles\.vrn$' "$s" 20 || fail "Save did not save"
    dump_doc "$doc" | grep -v '^rec '
  }
  drag() {   # drag X1 Y1 X2 Y2: pressed, the editor's word that it has the press, moved, released
    local p
    p=$(count "$log" '^form editor press$')
    xdotool mousemove --sync "$1" "$2" mousedown 1
    more_than "$log" '^form editor press$' "$p" 20 || fail "the press at $1 $2 did not reach the editor"
    ui_move_held "$@" 12
    xdotool mouseup 1
  }
  # idle: the program's word that it stood ten seconds without input (it
  # then brings the document's date up to now), after which a press on the
  # object just chosen cannot be taken as the second click of a double one.
  idle() {
    local i
    i=$(count "$log" '^idle date$')
    more_than "$log" '^idle date$' "$i" 40 || fail "the program never stood idle"
  }
  undo() {   # undo PATTERN: Ctrl+Z, then PATTERN in the log
    local m
    m=$(wc -l <"$log")
    ui_focus "$win"
    xdotool key --clearmodifiers ctrl+z
    wait_new "$log" "$1" "$m" 20
  }
  # The table (40 140 240 200) chosen left of its columns' edge; the edge
  # dragged 40 pixels right.
  n=$(wc -l <"$log")
  click_at $((fx + 80)) $((fy + 185))
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  wait_new "$log" '^form editor table edge at ' "$n" 20
  read -r ex ey <<<"$(place "$log" 'form editor table edge at ')"
  idle
  n=$(wc -l <"$log")
  drag "$ex" "$ey" $((ex + 40)) "$ey"
  wait_new "$log" '^form editor table edge at ' "$n" 20
  read -r dx _ <<<"$(place "$log" 'form editor table edge at ')"
  [ $((dx - ex)) -ge 30 ] || fail "the edge went from $ex to $dx"
  ui_shot "$win" "$out/formedit_column_dragged.png"
  undo "^form editor table edge at $ex $ey\$"
  undo "^form editor table edge at $dx $ey\$"
  undo "^form editor table edge at $ex $ey\$"
  # The line (40 230 to 240 270) chosen at its middle, its start dragged
  # 32 right, onto a line of the grid (which the dragged end snaps to), and
  # 20 down.
  n=$(wc -l <"$log")
  click_at $((fx + 140)) $((fy + 250))
  wait_new "$log" '^form editor selected at 40 230 ' "$n" 20
  line=$(grep -a '^form editor selected at ' "$log" | tail -n 1)
  idle
  n=$(wc -l <"$log")
  drag $((fx + 40)) $((fy + 230)) $((fx + 72)) $((fy + 250))
  wait_new "$log" '^form editor selected at 72 250 ' "$n" 20
  moved=$(grep -a '^form editor selected at ' "$log" | tail -n 1)
  undo "^$line\$"
  undo "^$moved\$"
  undo "^$line\$"
  # The rectangle (260 80 360 130) copied and pasted: the copy, in the
  # middle of the form, locked from its objects menu (the menu's ninth
  # item, after the three submenus).
  n=$(wc -l <"$log")
  click_at $((fx + 310)) $((fy + 105))
  wait_new "$log" '^form editor selected at 260 80 360 130$' "$n" 20
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+c
  wait_new "$log" '^form editor edit 517 1$' "$n" 20
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+v
  varnel_wait_for 20 bash -c "grep -a '^form editor selected at ' '$log' | tail -n 1 | grep -vq ' 260 80 360 130\$'" ||
    fail "the pasted copy was not selected"
  read -r _ _ _ _ l t r b <<<"$(grep -a '^form editor selected at ' "$log" | tail -n 1)"
  m=$(count "$log" '^context menu open$')
  xdotool mousemove --sync $((fx + (l + r) / 2)) $((fy + (t + b) / 2)) click 3
  more_than "$log" '^context menu open$' "$m" 30 || fail "the objects menu did not appear"
  xdotool key $(printf 'Down %.0s' $(seq 1 9)) Return
  d=$(saved)
  grep -q '^form 1 Plan .* objects=8$' <<<"$d" || fail "no copy pasted: $d"
  grep -q '^look 1 8 .* locked=1 ' <<<"$d" || fail "the copy was not locked: $d"
  ui_shot "$win" "$out/formedit_copy_locked.png"
  undo '^form editor selection 1 0$'
  d=$(saved)
  grep -q '^form 1 Plan .* objects=7$' <<<"$d" || fail "Undo left the locked copy: $d"
  undo '^form editor selection 2 1$'
  d=$(saved)
  grep -q '^form 1 Plan .* objects=8$' <<<"$d" || fail "Redo did not bring one copy back: $d"
  grep -q '^look 1 8 .* locked=1 ' <<<"$d" || fail "the copy came back unlocked: $d"
  undo '^form editor selection 1 0$'
  d=$(saved)
  [ "$d" = "$written" ] || fail "the undone edits did not give the document back: $(diff <(echo "$written") <(echo "$d"))"
  # The form's frame, as large as the printable area: its top-left handle
  # dragged 24 right and 16 down makes it smaller; then its left border,
  # pressed below the objects, dragged 20 left and 12 up moves it. Each is
  # undone, redone and undone again, each state saved and read back by a
  # fresh process.
  frame_at() { grep -a '^form editor frame at ' "$log" | tail -n 1; }
  f0=$(frame_at)
  read -r _ _ _ _ l t r b <<<"$f0"
  n=$(wc -l <"$log")
  drag "$l" "$t" $((l + 24)) $((t + 16))
  wait_new "$log" '^form editor frame at ' "$n" 20
  f1=$(frame_at)
  read -r _ _ _ _ l1 t1 r1 b1 <<<"$f1"
  [ "$l1" -gt "$l" ] && [ "$t1" -gt "$t" ] && [ "$r1" = "$r" ] && [ "$b1" = "$b" ] ||
    fail "the top-left handle took the frame from '$f0' to '$f1'"
  d1=$(saved)
  grep -q '^page 1 height=1007 width=767 ' <<<"$d1" && fail "the sized frame kept its size: $d1"
  undo "^$f0\$"
  [ "$(saved)" = "$written" ] || fail "Undo did not give the frame its size back"
  undo "^$f1\$"
  [ "$(saved)" = "$d1" ] || fail "Redo did not size the frame again"
  undo "^$f0\$"
  [ "$(saved)" = "$written" ] || fail "undone again, the frame did not get its size back"
  undo "^$f1\$"
  n=$(wc -l <"$log")
  drag "$l1" $((t1 + 250)) $((l1 - 20)) $((t1 + 238))
  wait_new "$log" '^form editor frame at ' "$n" 20
  f2=$(frame_at)
  read -r _ _ _ _ l2 t2 r2 b2 <<<"$f2"
  [ $((l1 - l2)) -ge 10 ] && [ $((t1 - t2)) -ge 5 ] && [ $((r2 - l2)) = $((r1 - l1)) ] && [ $((b2 - t2)) = $((b1 - t1)) ] ||
    fail "the frame dragged by its border went from '$f1' to '$f2'"
  ui_shot "$win" "$out/formedit_frame_moved.png"
  d2=$(saved)
  [ "$(grep '^page 1 ' <<<"$d2" | cut -d' ' -f3-4)" = "$(grep '^page 1 ' <<<"$d1" | cut -d' ' -f3-4)" ] &&
    [ "$(grep '^page 1 ' <<<"$d2")" != "$(grep '^page 1 ' <<<"$d1")" ] || fail "the frame was not moved as it was: $d2"
  undo "^$f1\$"
  [ "$(saved)" = "$d1" ] || fail "Undo did not put the frame back"
  undo "^$f2\$"
  [ "$(saved)" = "$d2" ] || fail "Redo did not move the frame again"
  undo "^$f1\$"
  d=$(saved)
  quit "$win" "$pid"
  [ "$d" = "$d1" ] || fail "the move undone again did not put the frame back: $(diff <(echo "$d1") <(echo "$d"))"
  ;;

corner)
  reset_state
  doc="$work/corner.vrn"
  fixture "$fix" corner "$(winpath "$doc")" 12 || fail "no document $doc"
  read -r _ _ _ _ _ l0 t0 r0 b0 _ <<<"$(dump_doc "$doc" | grep '^object 1 1 ')"
  [ "$l0 $t0" = "5 5" ] || fail "the written object does not lie at 5 5: $l0 $t0"
  open_doc "$doc"
  show_form_editor
  wait_new "$log" '^form editor window at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form editor object at ')"
  # The page's menu (a right click on the form beside the object), Rulers >
  # Show Rulers: the rulers go and the page, on the paper's corner as the
  # form is, starts at the window's corner.
  n=$(wc -l <"$log")
  m=$(count "$log" '^context menu open$')
  xdotool mousemove --sync $((x + 250)) $((y + 100)) click 3
  more_than "$log" '^context menu open$' "$m" 30 || fail "the page menu did not appear"
  # The items that toggle say what choosing them does.
  wait_new "$log" '^context menu item 3 1 Hide Ruler$' "$n" 10
  wait_new "$log" '^context menu item 4 2 Hide Guides$' "$n" 10
  xdotool key Down Down Down Down Right Return
  wait_new "$log" '^form editor object at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form editor object at ')"
  # The rulers gone, the page menu offers to show them (a screenshot of
  # its Rulers sub-menu); Escape twice puts it away.
  n=$(wc -l <"$log")
  m=$(count "$log" '^context menu open$')
  ui_point $((x + 250)) $((y + 100))
  xdotool click 3
  more_than "$log" '^context menu open$' "$m" 30 || fail "the page menu did not appear again"
  wait_new "$log" '^context menu item 3 1 Show Ruler$' "$n" 10
  xdotool key Down Down Down Down Right
  ui_shot_around "$win" "$out/formedit_page_menu_rulers.png"
  xdotool key Escape Escape
  # The menu left the form's frame selected: a press on the page beside
  # the object ends that, one on the object chooses it.
  n=$(wc -l <"$log")
  ui_point $((x + 250)) $((y + 100))
  xdotool click 1
  wait_new "$log" '^form editor selection 1 0$' "$n" 20
  n=$(wc -l <"$log")
  click_at "$x" "$y"
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  wait_new "$log" '^form editor selected at ' "$n" 20
  # The objects menu's ninth item locks the object, then unlocks it: its
  # name says which.
  for name in Lock Unlock; do
    n=$(wc -l <"$log")
    m=$(count "$log" '^context menu open$')
    ui_point "$x" "$y"
    xdotool click 3
    more_than "$log" '^context menu open$' "$m" 30 || fail "the objects menu did not appear"
    wait_new "$log" "^context menu item 0 12 $name\$" "$n" 10
    ui_shot_around "$win" "$out/formedit_objects_menu_$name.png"
    xdotool key $(printf 'Down %.0s' $(seq 1 9)) Return
  done
  # corner: where the selection's top-left lies in the editor's window.
  corner() {
    local wx wy fl ft sl st
    read -r wx wy <<<"$(place "$log" 'form editor window at ')"
    read -r _ _ _ _ fl ft _ <<<"$(grep -a '^form editor frame at ' "$log" | tail -n 1)"
    read -r _ _ _ _ sl st _ <<<"$(grep -a '^form editor selected at ' "$log" | tail -n 1)"
    echo $((fl - wx + sl)) $((ft - wy + st))
  }
  # The arrow keys nudge the object a pixel at a time until its corner
  # lies on the window's.
  read -r cx cy <<<"$(corner)"
  read -r _ _ _ _ sl st _ <<<"$(grep -a '^form editor selected at ' "$log" | tail -n 1)"
  moves() { local i; for ((i = 0; i < $2; i++)); do printf '%s ' "$1"; done; }
  keys="$(moves Left "$cx")$(moves Right $((-cx)))$(moves Up "$cy")$(moves Down $((-cy)))"
  if [ -n "$keys" ]; then
    n=$(wc -l <"$log")
    ui_focus "$win"
    xdotool key --delay 40 $keys
    wait_new "$log" "^form editor selected at $((sl - cx)) $((st - cy)) " "$n" 30
  fi
  [ "$(corner)" = "0 0" ] || fail "the object's corner lies at $(corner), not the window's"
  placed=$(grep -a '^form editor selected at ' "$log" | tail -n 1)
  # Delete takes it away; Ctrl+Z brings it back at its place.
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key Delete
  wait_new "$log" '^form editor selection 1 0$' "$n" 20
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+z
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  wait_new "$log" '^form editor selected at ' "$n" 20
  back=$(grep -a '^form editor selected at ' "$log" | tail -n 1)
  ui_shot "$win" "$out/formedit_corner_undone.png"
  [ "$back" = "$placed" ] || fail "Undo brought the object back elsewhere: '$placed' -> '$back'"
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*corner\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  obj=$(dump_doc "$doc" | grep '^object 1 1 ') || fail "no object in the saved form"
  read -r _ _ _ _ _ l t r b _ <<<"$obj"
  [ "$l $t $r $b" = "$((l0 - cx)) $((t0 - cy)) $((r0 - cx)) $((b0 - cy))" ] ||
    fail "saved, the object lies at $l $t $r $b, not where it was nudged: $obj"
  ;;

undostyle)
  reset_state
  doc="$work/undostyle.vrn"
  write_doc "$doc"
  written=$(dump_doc "$doc")
  fill0=$(grep '^look 1 1 ' <<<"$written" | sed -n 's/.* fill=\([0-9]*\) .*/\1/p')
  style0=$(grep '^object 1 1 ' <<<"$written" | sed -n 's/.* style=\([0-9]*\) .*/\1/p')
  [ -n "$fill0" ] && [ -n "$style0" ] || fail "no data object written: $written"
  open_doc "$doc"
  show_form_editor
  wait_new "$log" '^form palette align at ' "$n" 20
  show_palette 1
  wait_new "$log" '^form palette tools at .* shows 100$' "$n" 20
  n=$(wc -l <"$log")
  show_palette 2
  wait_new "$log" '^form palette appearance at ' "$n" 20
  # The palette docks beside the editor, which moves.
  varnel_wait_for 10 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^form editor object at '"
  ui_wait_log "$log" '^form palette text at ' 20 || fail "no text palette"
  read -r tx ty <<<"$(grep -a '^form palette tools at ' "$log" | tail -n 1 | awk '{print $5, $6}')"
  read -r sx sy <<<"$(grep -a '^form palette text at ' "$log" | tail -n 1 | awk '{print $5, $6}')"
  read -r ax ay <<<"$(grep -a '^form palette appearance at ' "$log" | tail -n 1 | awk '{print $5, $6}')"
  read -r ox oy <<<"$(place "$log" 'form editor object at ')"
  # shows PALETTE VALUE: waits until the palette's last word is that it shows VALUE.
  shows() {
    varnel_wait_for 20 bash -c "grep -a '^form palette $1 at ' '$log' | tail -n 1 | grep -q ' shows $2\$'" ||
      fail "the $1 palette does not show $2: $(grep -a "^form palette $1 at " "$log" | tail -n 1)"
  }
  last_shown() { grep -a "^form palette $1 at " "$log" | tail -n 1 | awk '{print $NF}'; }
  undo() {
    ui_focus "$win"
    xdotool key --clearmodifiers ctrl+z
  }
  n=$(wc -l <"$log")
  click_at "$ox" "$oy"
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  shows appearance $((fill0 + 1))
  # A fill two cells on from the object's, chosen in the palette's first
  # pop-up; Ctrl+Z gives the object its fill back, and the palette shows it.
  o=$(count "$log" '^pop-up list open$')
  xdotool mousemove --sync $((ax + 37)) $((ay + 13)) click 1
  more_than "$log" '^pop-up list open$' "$o" 15 || fail "the palette's fill did not open"
  xdotool key --clearmodifiers Right Right Return
  varnel_wait_for 20 bash -c "grep -a '^form palette appearance at ' '$log' | tail -n 1 | grep -vq ' shows $((fill0 + 1))\$'" ||
    fail "no other fill was chosen"
  fill1=$(($(last_shown appearance) - 1))
  undo
  shows appearance $((fill0 + 1))
  # Bold in the text palette, undone: the palette shows the object's style.
  shows text "$style0"
  xdotool mousemove --sync $((sx + 13)) $((sy + 37)) click 1
  shows text $((style0 ^ 1))
  undo
  shows text "$style0"
  ui_shot "$win" "$out/formedit_style_undone.png"
  # A rectangle (the tools palette's sixth button) and a static text (its
  # third), drawn below the object, take what the palettes show.
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((tx + 128)) $((ty + 13)) click 1
  wait_new "$log" '^form palette tools at .* shows 600$' "$n" 20
  ui_drag $((ox - 80)) $((oy + 60)) $((ox + 40)) $((oy + 110))
  wait_new "$log" '^form editor made 6 2$' "$n" 20
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((tx + 59)) $((ty + 13)) click 1
  wait_new "$log" '^form palette tools at .* shows 300$' "$n" 20
  ui_drag $((ox - 80)) $((oy + 150)) $((ox + 70)) $((oy + 180))
  wait_new "$log" '^form editor made 3 3$' "$n" 20
  wait_new "$log" '^form editor selection 4 1$' "$n" 20
  xdotool type --delay 60 "Hi"
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((ox + 200)) $((oy + 300)) click 1
  wait_new "$log" '^form editor selection 1 0$' "$n" 20
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*undostyle\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  dump=$(dump_doc "$doc")
  grep -q "^look 1 1 .* fill=$fill0 " <<<"$dump" || fail "the data object kept another fill: $dump"
  grep -q "^object 1 1 .* style=$style0 " <<<"$dump" || fail "the data object kept another style: $dump"
  grep -q '^object 1 2 kind=1 ' <<<"$dump" || fail "no rectangle: $dump"
  grep -q "^look 1 2 .* fill=$fill0 " <<<"$dump" ||
    fail "the rectangle did not take the object's fill $fill0 (the undone one was $fill1): $dump"
  grep -q "^object 1 3 kind=3 .* style=$style0 text=Hi\$" <<<"$dump" ||
    fail "the text did not take the object's style $style0: $dump"
  ;;

undotext)
  reset_state
  doc="$work/undotext.vrn"
  write_doc "$doc"
  written=$(dump_doc "$doc" | grep '^object 1 ')
  [ -n "$written" ] || fail "no object in the written form"
  open_doc "$doc"
  show_form_editor
  wait_new "$log" '^form palette align at ' "$n" 20
  show_palette 1
  wait_new "$log" '^form palette tools at .* shows 100$' "$n" 20
  read -r tx ty <<<"$(grep -a '^form palette tools at ' "$log" | tail -n 1 | awk '{print $5, $6}')"
  read -r ox oy <<<"$(place "$log" 'form editor object at ')"
  # The static text tool (button 3) draws a text below the data object,
  # which opens for typing; a press on the empty page ends the typing.
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((tx + 59)) $((ty + 13)) click 1
  wait_new "$log" '^form palette tools at .* shows 300$' "$n" 20
  ui_drag $((ox - 80)) $((oy + 150)) $((ox + 70)) $((oy + 180))
  wait_new "$log" '^form editor made 3 2$' "$n" 20
  wait_new "$log" '^form editor selection 4 1$' "$n" 20
  xdotool type --delay 60 "Hi"
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((ox + 200)) $((oy + 300)) click 1
  wait_new "$log" '^form editor selection 1 0$' "$n" 20
  # Ctrl+Z undoes the new object, then Ctrl+S saves: the keys are taken
  # in turn, so the save sees the undone form.
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+z
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*undotext\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  back=$(dump_doc "$doc" | grep '^object 1 ')
  [ "$back" = "$written" ] || fail "Undo left the new text: $back"
  ;;

pastenone)
  reset_state
  doc="$work/pastenone.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form_editor
  wait_new "$log" '^form editor object at ' "$n" 20
  read -r ox oy <<<"$(place "$log" 'form editor object at ')"
  # The data object copied, then a press on the empty page leaves nothing
  # selected: Edit > Paste is on and puts the copy on the form.
  n=$(wc -l <"$log")
  xdotool mousemove --sync "$ox" "$oy" click 1
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+c
  wait_new "$log" '^form editor edit 517 1$' "$n" 20
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((ox + 200)) $((oy + 300)) click 1
  wait_new "$log" '^form editor selection 1 0$' "$n" 20
  menu_walk "$win" "$log" e 518
  ui_shot root "$out/formedit_paste_none_selected.png"
  enabled=$(grep -a '^menu enabled ' "$log" | tail -n 1 | cut -d' ' -f3-)
  case " $enabled " in *" 518 "*) ;; *) fail "Paste grey with nothing selected: $enabled" ;; esac
  n=$(wc -l <"$log")
  xdotool key Return
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*pastenone\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  d=$(dump_doc "$doc")
  [ "$(grep -c '^object 1 ' <<<"$d")" = 2 ] || fail "no copy pasted: $(grep '^object 1 ' <<<"$d")"
  ;;

menuedit)
  reset_state
  doc="$work/menuedit.vrn"
  write_doc "$doc"
  before=$(dump_doc "$doc")
  open_doc "$doc"
  show_form_editor
  wait_new "$log" '^form editor object at ' "$n" 20
  read -r ox oy <<<"$(place "$log" 'form editor object at ')"
  # select_obj: a press on the object wherever it lies now.
  select_obj() {
    read -r ox oy <<<"$(place "$log" 'form editor object at ')"
    n=$(wc -l <"$log")
    xdotool mousemove --sync "$ox" "$oy" click 1
    wait_new "$log" '^form editor selection 2 1$' "$n" 20
  }
  # edit_menu ID PATTERN: the Edit menu's item, then PATTERN logged.
  edit_menu() {
    n=$(wc -l <"$log")
    ui_focus "$win"
    menu_cmd "$win" "$log" e "$1"
    wait_new "$log" "$2" "$n" 20
  }
  select_obj
  edit_menu 516 '^form editor edit 516 1$'
  wait_new "$log" '^form editor selection 1 0$' "$n" 20
  edit_menu 518 '^form editor selection 2 1$'
  ui_shot "$win" "$out/formedit_menu_pasted.png"
  # The pasted object is the selection: Copy takes it as it is.
  edit_menu 517 '^form editor edit 517 1$'
  edit_menu 520 '^form editor edit 520 1$'
  wait_new "$log" '^form editor selection 1 0$' "$n" 20
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+v
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*menuedit\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
  d=$(dump_doc "$doc")
  [ "$(grep -c '^object 1 ' <<<"$d")" = "$(grep -c '^object 1 ' <<<"$before")" ] ||
    fail "the objects are not those written: $(grep '^object 1 ' <<<"$d")"
  # The data object was pasted last: it is the form's last object, of the
  # size, kind, style and text it had, and it shows the same field.
  was=$(grep '^object 1 1 ' <<<"$before") look=$(grep '^look 1 1 ' <<<"$before")
  last=$(grep -c '^object 1 ' <<<"$d")
  now=$(grep "^object 1 $last " <<<"$d") nowlook=$(grep "^look 1 $last " <<<"$d")
  read -r _ _ _ k0 _ l0 t0 r0 b0 rest0 <<<"$was"
  read -r _ _ _ k1 _ l1 t1 r1 b1 rest1 <<<"$now"
  [ "$k1 $((r1 - l1)) $((b1 - t1)) $rest1" = "$k0 $((r0 - l0)) $((b0 - t0)) $rest0" ] ||
    fail "the pasted object differs: '$was' -> '$now'"
  [ "${nowlook#look 1 $last }" = "${look#look 1 1 }" ] || fail "the pasted object's look differs: '$look' -> '$nowlook'"
  ;;

*) fail "no scenario $scenario" ;;
esac
echo "PASS $scenario"
