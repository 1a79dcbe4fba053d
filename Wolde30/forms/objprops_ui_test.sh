#!/usr/bin/env bash
# Object Properties and Form Properties in the program's form editor, as a
# user meets them, under Wine on the virtual display the test run started:
# objprops_ui_test.sh SCENARIO VARNEL.EXE OUTDIR
#   object  a double click on the data object opens "Data Object
#           Properties": a right click on the Show pop-up brings its
#           balloon help, the help button asks for each page's topic; a
#           border size chosen and applied, the Text
#           Attributes, Styles and Data pages shown and set, OK; the static
#           text's text set and applied, a later border change cancelled;
#           the table's own Styles page, and its Data page: a list field
#           chosen, a subfield added, Count ticked, the column's width
#           typed as 10 made 30, a second column added and dragged to the
#           front; an image's height typed as 4 made
#           10; the document saved and read by a fresh process
#   mixed   the rectangle and the static text together change their fill
#           while their different borders stay; the second data object
#           deleted with the Delete key while its dialog is open (the dialog
#           closes); saved and read back
#   form    the page menu's Form Properties: a height below a quarter inch
#           refused with a message as Apply leaves the field, nothing
#           applied; a height typed and applied;
#           the form fitted to the page from the page menu meanwhile, and
#           Apply keeps the fitted size; the
#           Appearance page's help topic asked, balloon help switched on
#           and shown over Print Background, the page's fill chosen, OK; opened again, a border size
#           chosen and cancelled; saved and read back
#   fields  with the table's dialog open (its project log chosen, a column
#           added, applied), File > Define Fields deletes the log: the
#           Data page drops the log and its column at once (a screenshot),
#           then Apply; with the data object's dialog open Define Fields
#           deletes its field "n", the page shows no field, then OK: saved
#           and read back, neither has its deleted field back
#   typedtab  the data object's Data page with 2 typed as its tab order
#           (not yet entered) while File > Define Fields deletes "Phases":
#           the page follows the fields and keeps the 2 (a screenshot);
#           OK: saved and read back, the object is second in the tab order
#   meanwhile  the table's dialog opened and cancelled leaves the
#           editor's page as it was (its pixels compared); opened again
#           with a border size chosen, the
#           table dragged down in the editor and given a fill by the
#           appearance palette, then Apply: saved and read back, the table
#           stays where it was dragged with the palette's fill and the
#           dialog's border; then cut, the palette's fill chosen with
#           nothing selected changes nothing, and Ctrl+Z gives the table
#           back as it was (each state read back)
#   undo    the data object cut and the cut undone; its dialog open, Ctrl+Z
#           there redoes the cut and the dialog goes; undone again, the
#           dialog opened again and the cut redone from the editor; undone
#           once more: saved and read back, the object in its place (the
#           lowest in the drawing order, as it was) with its field, nothing
#           lost or doubled; the rectangle sent to the
#           back, the other data object given a field in its dialog (which
#           makes its label), a guide dragged out: Ctrl+Z three times takes
#           the order back, again and back, the label and the guide stay,
#           each state saved and read back (a screenshot)
#   fieldundo  the data object copied and deleted, its field "n" deleted
#           in Define Fields, the delete undone and the copy pasted: saved
#           and read back, neither object shows the deleted field
#   textapply  the data object's dialog open while the text palette's
#           Bold makes it bold; the dialog's Text Attributes page sets
#           double spacing and Apply keeps the bold (read back); then the
#           palette's Italic keeps the spacing Apply gave (read back)
#   textedit  with the data object chosen, the static text "Name:" is
#           entered with the text tool and the palette's Underline
#           clicked: the text is underlined only, and keeps its own
#           spacing (read back)
#   again   the data object's dialog: border size, Lock Item and double
#           spacing tried and applied (read back), then each chosen back
#           as it was and the dialog ended with Return: the saved object
#           is as it was before the dialog opened (read back); then the
#           text palette's Bold and double spacing given in the dialog,
#           and Ctrl+Z takes back the bold only (read back)
#   numbers  a number beyond its field (70000) typed and applied as a
#           data object's shadow offset, a static text's inset and an
#           image's height: each refused with the program's message and
#           nothing applied, then Cancel; saved and read back, the form is
#           as it was (a table's title height takes four digits, so it
#           cannot be typed beyond its field)
#   tablesize  the table's dialog open with a border size chosen and moved
#           aside; meanwhile the table's bottom-right handle dragged in the
#           editor makes it and its one column wider and taller; Apply
#           (a screenshot): saved and read back, the table keeps the
#           editor's size and column width with the dialog's border
#   textkept  the static text's dialog open with a border size chosen and
#           moved aside; meanwhile the text tool enters the text in place
#           and "Q" is typed into it, and the arrow chooses the text again;
#           Apply (a screenshot): saved and read back, the text keeps the
#           typed "Q" with the dialog's border
# The document is written and read by imformview_prog (beside the program);
# what happened is read from the program's log (VARNEL_LOG). Screenshots
# of every page go to OUTDIR.
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"

. "$top/Wolde30/shell/varnel_ui.sh" objprops
fix="$(dirname "$exe")/imformview_prog.exe"
write_doc() { fixture "$fix" props "$(winpath "$1")" 12 || fail "no document $1"; }
. "$top/Wolde30/forms/forms_ui.sh"
# item PANEL TYPE NUM: the screen centre of a dialog's item, as last logged.
item() {
  local p
  p=$(grep -a "^props item $1 $2 $3 " "$log" | tail -n 1 | awk -v dx="$moved_x" -v dy="$moved_y" '{print $(NF-1) + dx, $NF + dy}')
  [ -n "$p" ] || fail "item $1 $2 $3 was not logged"
  echo "$p"
}
# How far the dialog was dragged since its items were logged (aside).
moved_x=0 moved_y=0
# aside DIALOG: the dialog dragged off the editor by its title bar; the
# items logged before are found where they went.
aside() {
  local x0 y0 X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  x0=$X y0=$Y
  ui_move_aside "$1" || fail "the dialog did not move aside"
  eval "$(xdotool getwindowgeometry --shell "$1")"
  moved_x=$((moved_x + X - x0)) moved_y=$((moved_y + Y - y0))
}
# press_taken PATTERN COMMAND...: COMMAND (a press), made again while the
# program takes the press only to bring its window forward, until PATTERN
# is logged.
press_taken() {
  local pat=$1 n t
  shift
  n=$(wc -l <"$log")
  for _ in 1 2 3; do
    t=$(count "$log" '^press taken ')
    "$@"
    varnel_wait_for 20 bash -c "sed -n '$((n + 1)),\$p' '$log' | grep -aq '$pat' ||
      [ \$(grep -ac '^press taken ' '$log') -gt $t ]"
    since "$log" "$n" | has -a "$pat" && break
  done
  wait_new "$log" "$pat" "$n" 20
}
# editor_press X Y PATTERN: a click in the editor, again while the program
# takes the press only to bring the editor forward, until PATTERN is logged.
editor_press() { press_taken "$3" xdotool mousemove --sync "$1" "$2" click 1; }
# editor_drag X1 Y1 X2 Y2: pressed in the editor, again while the program
# takes the press only to bring the editor forward; once the editor has
# the press, moved and released.
editor_drag() {
  local p t
  for _ in 1 2 3; do
    p=$(count "$log" '^form editor press$')
    t=$(count "$log" '^press taken ')
    ui_point "$1" "$2"
    xdotool mousedown 1
    varnel_wait_for 20 bash -c "[ \$(grep -ac '^form editor press\$' '$log') -gt $p ] || [ \$(grep -ac '^press taken ' '$log') -gt $t ]"
    if [ "$(count "$log" '^form editor press$')" -gt "$p" ]; then
      ui_move_held "$@" 12
      xdotool mouseup 1
      return 0
    fi
    xdotool mouseup 1
  done
  fail "the press at $1 $2 did not reach the editor"
}
cell() {   # cell LIST SECTOR: the screen centre of a list's first-line cell
  local p
  p=$(grep -a "^props cell $1 $2 " "$log" | tail -n 1 | awk '{print $(NF-1), $NF}')
  [ -n "$p" ] || fail "cell $1 $2 was not logged"
  echo "$p"
}
no_help() {   # no_help N: no help topic was asked for after line N of the log
  ! tail -n +$(($1 + 1)) "$log" | has -a '^aHlpID' || fail "the greyed help button asked for a topic"
}
click_item() {   # click_item PANEL TYPE NUM
  local x y
  read -r x y <<<"$(item "$1" "$2" "$3")"
  xdotool mousemove --sync "$x" "$y" click 1
}
# pick PANEL NUM KEYS...: opens pop-up matrix NUM and moves by keys, then Return.
pick() {
  local p=$1 m=$2 n o
  shift 2
  n=$(count "$log" '^Key Result: ')
  o=$(count "$log" '^pop-up list open$')
  click_item "$p" 12 "$m"
  more_than "$log" '^pop-up list open$' "$o" 15 || fail "pop-up $p/$m did not open"
  xdotool key --clearmodifiers "$@" Return
  more_than "$log" '^Key Result: ' "$n" 15 || fail "pop-up $p/$m did not choose"
}
page() {   # page DIALOG NUM RESID: the page button, then the page shown
  local n
  n=$(wc -l <"$log")
  click_item "$1" 7 $((2 + $2))
  wait_new "$log" "page $2 $3\$" "$n" 20
}
type_field() {   # type_field PANEL NUM TEXT: replaces an edit field's text
  click_item "$1" 5 "$2"
  xdotool key --clearmodifiers ctrl+a
  xdotool key --clearmodifiers End
  for _ in $(seq 16); do xdotool key --clearmodifiers BackSpace; done
  xdotool type --delay 40 "$3"
}
dialog() {   # dialog TITLE: the dialog's window, focused
  local d
  d=$(ui_window "$1" 20) || fail "no window '$1'"
  ui_focus "$d"
  echo "$d"
}
open_editor() {
  reset_state
  doc="$work/props.vrn"
  write_doc "$doc"
  open_doc "$doc"
  show_form_editor
  wait_new "$log" '^form editor object at ' "$n" 20
  read -r x y <<<"$(place "$log" 'form editor object at ')"
}
double_click() {   # double_click X Y KIND TITLE-ITEM: opens Object Properties
  local n
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool mousemove --sync "$1" "$2" click --repeat 2 --delay 80 1
  wait_new "$log" "^object properties opened $3 $4\$" "$n" 20
}
context_menu() {   # context_menu X Y KEYS...: a right click there, its menu waited for, then the keys
  local c x0=$1 y0=$2
  shift 2
  c=$(count "$log" '^context menu open$')
  xdotool mousemove --sync "$x0" "$y0" click 3
  more_than "$log" '^context menu open$' "$c" 15 || fail "no context menu at $x0 $y0"
  xdotool key --clearmodifiers "$@"
}
# press_behind DIALOG PANEL TYPE NUM PATTERN: a button of a dialog that
# lies behind the editor, pressed again while the program takes the press
# only to bring the dialog forward, until PATTERN is logged.
press_behind() { press_taken "$5" raise_and_click "$@"; }
raise_and_click() {   # raise_and_click DIALOG PANEL TYPE NUM: the dialog brought forward, the item clicked
  xdotool windowraise "$1"
  ui_focus "$1"
  click_item "$2" "$3" "$4"
}
# apply_close_read SHOT: Apply and Close of the dialog $d lying behind the
# editor, the screen kept in SHOT between them; then saved, Exit, and the
# document read back by a fresh process into $dump.
apply_close_read() {
  press_behind "$d" 3625 6 3 '^object properties applied '
  ui_shot root "$1"
  press_behind "$d" 3625 6 1 '^object properties closed$'
  moved_x=0 moved_y=0
  save_quit
  dump=$(dump_doc "$doc")
}
# delete_field LINE: File > Define Fields over the form editor, the field
# on line LINE of its table chosen, Delete and its question answered, then
# Done. Lines are 16 pixels from the first at 43 in the window's client
# area, 520 by 390 inside an equal border.
delete_field() {
  local n b top box
  n=$(wc -l <"$log")
  menu_click_cmd "$win" "$log" 35 507   # File > Define Fields, with a dialog in front
  wait_new "$log" '^define fields open$' "$n" 20
  dfwin=$(dialog "Define Fields")
  eval "$(xdotool getwindowgeometry --shell "$dfwin")"
  b=$(((WIDTH - 520) / 2))
  top=$((Y + HEIGHT - b - 390))
  if [ "$1" != 1 ]; then
    n=$(wc -l <"$log")
    # The first click may only bring the dialog forward (the log says so,
    # the click going no further): it is made again then, at once.
    for _ in 1 2 3; do
      taken=$(count "$log" '^press taken ')
      xdotool mousemove --sync $((X + b + 100)) $((top + 43 + 16 * ($1 - 1))) click 1
      varnel_wait_for 5 bash -c "sed -n '$((n + 1)),\$p' '$log' | grep -aq '^select $1 1\$' ||
        [ \$(grep -ac '^press taken ' '$log') -gt $taken ]"
      sed -n "$((n + 1)),\$p" "$log" | has -a "^select $1 1\$" && break
    done
    wait_new "$log" "^select $1 1\$" "$n" 20
  fi
  ui_shot "$dfwin" "$out/objprops_define_fields.png"
  # Delete; a first press may only bring the window forward.
  n=$(wc -l <"$log")
  for _ in 1 2 3; do
    ui_focus "$dfwin"
    taken=$(count "$log" '^press taken ')
    xdotool mousemove --sync $((X + b + 458)) $((top + 158)) click 1
    varnel_wait_for 5 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' | grep -v '^$win\$')\" ] ||
      [ \$(grep -ac '^press taken ' '$log') -gt $taken ]"
    [ -n "$(other_box "$win")" ] && break
  done
  box=$(other_box "$win")
  [ -n "$box" ] || fail "Delete did not ask"
  ui_focus "$box"
  xdotool key Return
  wait_new "$log" '^deleted 1$' "$n" 20
  # Done.
  n=$(wc -l <"$log")
  ui_focus "$dfwin"
  xdotool mousemove --sync $((X + b + 468)) $((top + 370)) click 1
  wait_new "$log" '^define fields done$' "$n" 20
  varnel_wait_for 20 bash -c "! xdotool getwindowname $dfwin >/dev/null 2>&1" || fail "Done left Define Fields open"
}
# press_palette X Y PATTERN: a press on a palette's button, again while
# the program takes the press only to bring its window forward, until
# PATTERN is logged.
press_palette() {
  local n taken
  n=$(wc -l <"$log")
  for _ in 1 2 3; do
    taken=$(count "$log" '^press taken ')
    xdotool mousemove --sync "$1" "$2" click 1
    varnel_wait_for 20 bash -c "sed -n '$((n + 1)),\$p' '$log' | grep -aq '$3' ||
      [ \$(grep -ac '^press taken ' '$log') -gt $taken ]"
    since "$log" "$n" | has -a "$3" && break
  done
  wait_new "$log" "$3" "$n" 20
}
# text_palette: the text palette's place on the screen, "X Y".
text_palette() {
  ui_wait_log "$log" '^form palette text at ' 20 || fail "no text palette"
  grep -a '^form palette text at ' "$log" | tail -n 1 | awk '{print $5, $6}'
}
saved() {   # Ctrl+S in the editor, and the document as a fresh process reads it
  local s
  s=$(count "$log" '^saved: .*props\.vrn$')
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  more_than "$log" '^saved: .*props\.vrn$' "$s" 20 || fail "Save did not save"
  dump_doc "$doc" | grep -v '^rec '
}
save_quit() {
  ui_focus "$win"
  xdotool key Escape
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+s
  ui_wait_log "$log" '^saved: .*props\.vrn$' 20 || fail "Save did not save"
  quit "$win" "$pid"
}

case $scenario in
object)
  open_editor
  # The data object (form 40 30 240 54; its centre is logged): Appearance.
  double_click "$x" "$y" 2 6
  d=$(dialog "Data Object Properties")
  ui_shot "$d" "$out/objprops_appearance.png"
  # Balloon help: a right click on the Show pop-up explains it at once;
  # the help button asks for each page's own topic.
  n=$(wc -l <"$log")
  read -r bx by <<<"$(item 3626 12 8)"
  xdotool mousemove --sync "$bx" "$by" click 3
  wait_new "$log" '^bubble shown: Use this pop-up list to choose between: Screen Only - ' "$n" 20
  ui_settle root 5
  import -window root -crop "720x360+$((bx - 380))+$((by - 220))" +repage "png:$out/objprops_bubble.png" ||
    fail "no screenshot of the bubble"
  # The help button is greyed (there are no help topics): a click on it
  # asks for none.
  n=$(wc -l <"$log")
  click_item 3625 7 1
  pick 3626 2 Down Down
  no_help "$n"
  n=$(wc -l <"$log")
  click_item 3625 6 3
  wait_new "$log" '^object properties applied 3 ' "$n" 20
  page 3625 2 3628
  ui_shot "$d" "$out/objprops_text.png"
  pick 3628 2 Down
  page 3625 3 3629
  click_item 3629 10 2
  ui_shot "$d" "$out/objprops_styles.png"
  page 3625 4 3632
  n=$(wc -l <"$log")
  click_item 3625 7 1
  click_item 3632 9 1
  ui_shot "$d" "$out/objprops_data.png"
  n=$(wc -l <"$log")
  click_item 3625 6 1
  wait_new "$log" '^object properties closed$' "$n" 20
  # The static text (form 260 30 360 54): its text applied, then a border
  # size cancelled.
  double_click $((x + 170)) "$y" 3 5
  d=$(dialog "Static Text Object Properties")
  page 3625 4 3630
  type_field 3630 1 "Title:"
  ui_shot "$d" "$out/objprops_static_data.png"
  n=$(wc -l <"$log")
  click_item 3625 6 3
  wait_new "$log" '^object properties applied ' "$n" 20
  page 3625 1 3626
  pick 3626 2 Down Down Down Down
  n=$(wc -l <"$log")
  click_item 3625 6 2
  wait_new "$log" '^object properties closed$' "$n" 20
  sed -n "$((n + 1)),\$p" "$log" | has -a '^object properties applied ' && fail "Cancel applied"
  # The table (form 40 140 240 200): its own Styles page, Raised applied.
  double_click "$x" $((y + 128)) 6 7
  d=$(dialog "Table Object Properties")
  page 3625 3 3639
  click_item 3639 10 2
  ui_shot "$d" "$out/objprops_table_styles.png"
  # Its Data page: the project log chosen as its list field leaves one
  # empty column (the log has several subfields); Add >> puts the first
  # subfield there, Count is ticked, and the column's width typed as 10
  # becomes 30, the table as wide as its column.
  page 3625 4 3636
  n=$(wc -l <"$log")
  pick 3636 1 Down
  wait_new "$log" '^table data columns 1 ' "$n" 20
  n=$(wc -l <"$log")
  click_item 3636 6 1
  wait_new "$log" '^table data columns 1 1 ' "$n" 20
  click_item 3636 9 2
  ui_shot "$d" "$out/objprops_table_data.png"
  read -r cx cy <<<"$(cell 3638 3)"
  xdotool mousemove --sync "$cx" "$cy" click 1
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 40 "10"
  n=$(wc -l <"$log")
  click_item 3625 6 3
  wait_new "$log" '^table data columns 1 1 30$' "$n" 20
  wait_new "$log" '^object properties applied ' "$n" 20
  ui_shot "$d" "$out/objprops_table_data_applied.png"
  # The next subfield added after it, then dragged by its handle to the
  # front: the counted column is second.
  n=$(wc -l <"$log")
  click_item 3636 6 1
  wait_new "$log" '^table data columns 2 2 30$' "$n" 20
  read -r hx hy <<<"$(cell 3638 1)"
  n=$(wc -l <"$log")
  xdotool mousemove --sync "$hx" $((hy + 18)) mousedown 1
  for i in 1 2 3 4 5 6 7 8; do xdotool mousemove --sync "$hx" $((hy + 18 - 24 * i / 8)); done
  xdotool mousemove --sync "$hx" $((hy - 5)) mousemove --sync "$hx" $((hy - 6)) mouseup 1
  wait_new "$log" '^table data columns 2 1 30$' "$n" 20
  ui_shot "$d" "$out/objprops_table_data_moved.png"
  n=$(wc -l <"$log")
  click_item 3625 6 1
  wait_new "$log" '^object properties closed$' "$n" 20
  # The image without a picture (form 260 140 360 200): a height of 4
  # becomes 10, the width is kept, Paste Image is off with no picture on
  # the clipboard.
  double_click $((x + 170)) $((y + 128)) 7 8
  d=$(dialog "Image Object Properties")
  page 3625 4 3634
  type_field 3634 1 "4"
  n=$(wc -l <"$log")
  click_item 3625 6 3
  wait_new "$log" '^object properties applied ' "$n" 20
  ui_shot "$d" "$out/objprops_image_data.png"
  n=$(wc -l <"$log")
  click_item 3625 6 1
  wait_new "$log" '^object properties closed$' "$n" 20
  save_quit
  dump=$(dump_doc "$doc")
  grep -q '^object 1 6 kind=7 at 260 140 360 150 ' <<<"$dump" || fail "image: $dump"
  grep -q '^look 1 5 border=[-0-9]* fill=[0-9]* locked=0 box=2 ' <<<"$dump" || fail "table: $dump"
  grep -q '^object 1 5 kind=6 at 40 140 100 200 ' <<<"$dump" || fail "table's width: $dump"
  grep -q '^table 1 5 list=[1-9][0-9]* cols=2 widths=30,30 sums=00000,10000$' <<<"$dump" || fail "table's columns: $dump"
  grep -q '^look 1 1 border=3 fill=[0-9]* locked=0 box=2 fld=1 ' <<<"$dump" || fail "data object: $dump"
  grep -q '^look 1 3 border=1 fill=[0-9]* locked=0 box=3 fld=-1 text=Title:$' <<<"$dump" || fail "static text: $dump"
  ;;

mixed)
  open_editor
  # The appearance palette starts hidden beside the docks: the palettes'
  # menu shows it, the set's second tab.
  n=$(wc -l <"$log")
  show_palette 2
  wait_new "$log" '^form palette appearance at ' "$n" 20
  # The palette docks above the editor, which moves down.
  varnel_wait_for 10 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^form editor object at '" &&
    read -r x y <<<"$(place "$log" 'form editor object at ')"
  # The static text (border 1) and the rectangle (its border made 2 first)
  # together: the border shows mixed, a fill chosen reaches both, and each
  # keeps its own border.
  double_click $((x + 170)) $((y + 63)) 1 4
  d=$(dialog "Rectangle Object Properties")
  pick 3626 2 Down
  n=$(wc -l <"$log")
  click_item 3625 6 1
  wait_new "$log" '^object properties closed$' "$n" 20
  ui_focus "$win"
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((x + 170)) "$y" keydown shift click 1 keyup shift
  wait_new "$log" '^form editor selection 2 2$' "$n" 20
  n=$(wc -l <"$log")
  context_menu $((x + 170)) "$y" Down Return
  wait_new "$log" '^object properties opened 3 1$' "$n" 20
  d=$(dialog "Object Properties")
  ui_shot "$d" "$out/objprops_mixed.png"
  pick 3626 4 Right
  n=$(wc -l <"$log")
  click_item 3625 6 1
  wait_new "$log" '^object properties closed$' "$n" 20
  # Closing brings the editor's palettes up to date: the appearance
  # palette shows the fill both objects now have.
  wait_new "$log" '^form palette appearance at [0-9]* [0-9]* shows [1-9]' "$n" 20
  # The second data object (form 40 80 240 104) deleted while its dialog is open.
  double_click "$x" $((y + 50)) 2 6
  ui_focus "$win"
  n=$(wc -l <"$log")
  # A press on the selected object, near its left end where the dialog
  # does not cover it, brings its window forward and keeps it selected;
  # Delete then goes to the editor, once the dialog has come up.
  ui_settle root 5
  xdotool mousemove --sync $((x - 85)) $((y + 50)) click 1
  xdotool key Delete
  wait_new "$log" '^object properties closed: its object is gone$' "$n" 20
  varnel_wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Data Object Properties\$' >/dev/null 2>&1" ||
    fail "the dialog of the deleted object stayed"
  save_quit
  dump=$(dump_doc "$doc")
  grep -q '^form 1 Plan .*objects=5$' <<<"$dump" || fail "the deleted object is still there: $dump"
  grep -q '^look 1 2 border=1 fill=5 locked=0 box=3 fld=-1 text=Name:$' <<<"$dump" || fail "static text: $dump"
  grep -q '^look 1 3 border=2 fill=5 ' <<<"$dump" || fail "rectangle: $dump"
  ;;

form)
  open_editor
  # The page menu off the paper: Form Properties.
  n=$(wc -l <"$log")
  ui_focus "$win"
  context_menu "$x" $((y + 200)) Down Return
  wait_new "$log" '^form properties opened$' "$n" 20
  d=$(dialog "Form Properties")
  ui_shot "$d" "$out/formprops_attributes.png"
  type_field 3621 2 "0.1"
  n=$(wc -l <"$log")
  click_item 3620 6 3
  wait_new "$log" '^form length refused 2$' "$n" 20
  varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' | grep -v '^$win\$')\" ]" ||
    fail "no message for a height of 0.1"
  box=$(other_box "$win")
  ui_shot "$box" "$out/formprops_refused.png"
  ui_focus "$box"
  xdotool key Return
  varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Varnel\$' | grep -v '^$win\$')\" ]" ||
    fail "the message stayed"
  sed -n "$((n + 1)),\$p" "$log" | has -a '^form properties applied ' && fail "applied with a height of 0.1"
  d=$(dialog "Form Properties")
  type_field 3621 2 "3"
  n=$(wc -l <"$log")
  click_item 3620 6 3
  wait_new "$log" '^form properties applied 288 ' "$n" 20
  # With the dialog open, the page menu's Locate Form > Fit To Page gives
  # the form the printable area; Apply in the dialog keeps that size.
  n=$(wc -l <"$log")
  ui_focus "$win"
  context_menu "$x" $((y + 200)) Down Down Down Right Down Down Return
  wait_new "$log" '^form editor selection 3 1$' "$n" 20
  # The dialog now lies behind the editor.
  press_behind "$(dialog "Form Properties")" 3620 6 3 '^form properties applied '
  page 3620 2 3624
  ui_shot "$d" "$out/formprops_appearance.png"
  # Help greyed; balloon help switched on by its button: resting on Print
  # Background explains it; the button switches it off again.
  n=$(wc -l <"$log")
  click_item 3620 7 1
  click_item 3620 7 2
  read -r bx by <<<"$(item 3624 9 1)"
  xdotool mousemove --sync "$bx" $((by + 1)) mousemove --sync "$bx" "$by"
  wait_new "$log" '^bubble shown: Check this box to print the background picture with the form\.$' "$n" 20
  no_help "$n"
  click_item 3620 7 2
  pick 3624 1 Right Right
  n=$(wc -l <"$log")
  click_item 3620 6 1
  wait_new "$log" '^form properties closed$' "$n" 20
  # Opened again: a border size chosen, then Cancel leaves it out.
  n=$(wc -l <"$log")
  ui_focus "$win"
  context_menu "$x" $((y + 200)) Down Return
  wait_new "$log" '^form properties opened$' "$n" 20
  d=$(dialog "Form Properties")
  page 3620 2 3624
  pick 3624 5 Down Down
  n=$(wc -l <"$log")
  click_item 3620 6 2
  wait_new "$log" '^form properties closed$' "$n" 20
  # Open once more, then the page menu's Close ends the editor under it:
  # the dialog goes with its editor.
  n=$(wc -l <"$log")
  ui_focus "$win"
  context_menu "$x" $((y + 200)) Down Return
  wait_new "$log" '^form properties opened$' "$n" 20
  n=$(wc -l <"$log")
  ui_focus "$win"
  context_menu "$x" $((y + 200)) Down Down Down Down Down Down Down Return
  wait_new "$log" '^form properties closed with its editor$' "$n" 20
  varnel_wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Form Properties\$' >/dev/null 2>&1" ||
    fail "Form Properties outlived its editor"
  save_quit
  dump=$(dump_doc "$doc")
  grep -q '^page 1 height=[0-9]* width=[0-9]* fill=[0-9]* border=1 at=[0-9-]*,[0-9-]*$' <<<"$dump" || fail "form: $dump"
  height=$(echo "$dump" | grep '^page 1 ' | sed 's/.*height=\([0-9]*\).*/\1/')
  [ "$height" -gt 288 ] || fail "Apply put back the height the form had before it was fitted to the page: $dump"
  fill=$(echo "$dump" | grep '^page 1 ' | sed 's/.*fill=\([0-9]*\).*/\1/')
  [ "$fill" != 1 ] || fail "the fill did not change: $dump"
  ;;

typedtab)
  open_editor
  # The data object is first in the tab order.
  double_click "$x" "$y" 2 6
  d=$(dialog "Data Object Properties")
  page 3625 4 3632
  type_field 3632 1 "2"
  n=$(wc -l <"$log")
  delete_field 2
  wait_new "$log" '^object properties follow the fields ' "$n" 20
  d=$(ui_window "Data Object Properties" 20) || fail "the dialog went"
  xdotool windowraise "$d"
  ui_focus "$d"
  ui_shot "$d" "$out/objprops_typed_tab_kept.png"
  press_behind "$d" 3625 6 1 '^object properties closed$'
  save_quit
  tabs=$(fixture_out "$fix" tabs "$(winpath "$doc")")
  grep -q '^tab 1 1 2$' <<<"$tabs" || fail "the tab order typed before the field change was lost: $(tr '\n' ';' <<<"$tabs")"
  ;;
fields)
  open_editor
  # The table bound to the project log "Phases" with one column, applied;
  # the dialog stays open while Define Fields deletes the log: Apply must
  # not give the table its binding and column back.
  double_click "$x" $((y + 128)) 6 7
  d=$(dialog "Table Object Properties")
  page 3625 4 3636
  n=$(wc -l <"$log")
  pick 3636 1 Down
  wait_new "$log" '^table data columns 1 ' "$n" 20
  n=$(wc -l <"$log")
  click_item 3636 6 1
  wait_new "$log" '^table data columns 1 1 ' "$n" 20
  n=$(wc -l <"$log")
  click_item 3625 6 3
  wait_new "$log" '^object properties applied ' "$n" 20
  n=$(wc -l <"$log")
  delete_field 2
  # The open Data page follows at once: no list field, the one empty column.
  wait_new "$log" '^object properties follow the fields 0 1$' "$n" 20
  d=$(dialog "Table Object Properties")
  press_behind "$d" 3625 6 3 '^object properties applied '
  ui_shot "$d" "$out/objprops_table_field_gone.png"
  n=$(wc -l <"$log")
  click_item 3625 6 1
  wait_new "$log" '^object properties closed$' "$n" 20
  # The data object showing "n" in the same way: OK keeps its field gone.
  double_click "$x" "$y" 2 6
  n=$(wc -l <"$log")
  delete_field 1
  wait_new "$log" '^object properties follow the fields 32769 0$' "$n" 20
  press_behind "$(dialog "Data Object Properties")" 3625 6 1 '^object properties closed$'
  save_quit
  dump=$(dump_doc "$doc")
  grep -q '^table 1 5 list=0 cols=1 ' <<<"$dump" || fail "Apply gave the table its deleted log back: $dump"
  grep -q '^look 1 1 .* fld=32769 ' <<<"$dump" || fail "OK gave the data object its deleted field back: $dump"
  ;;

meanwhile)
  open_editor
  n=$(wc -l <"$log")
  show_palette 2
  wait_new "$log" '^form palette appearance at ' "$n" 20
  varnel_wait_for 10 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^form editor object at '" &&
    read -r x y <<<"$(place "$log" 'form editor object at ')"
  # The table chosen, then its dialog opened over the editor and
  # cancelled: the editor's page is as it was, since the dialog's pages
  # draw nowhere but in their own window (the pixels compared).
  read -r px py <<<"$(place "$log" 'form editor page area at ')"
  n=$(wc -l <"$log")
  click_at "$x" $((y + 128))
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  page_grab() { ui_settle root 5; import -window root -crop 560x360+$px+$py +repage "$1"; }
  page_grab "$work/page_before.png"
  double_click "$x" $((y + 128)) 6 7
  dialog "Table Object Properties" >/dev/null
  n=$(wc -l <"$log")
  click_item 3625 6 2
  wait_new "$log" '^object properties closed$' "$n" 20
  page_grab "$out/objprops_page_after_dialog.png"
  moved=$(compare -metric AE "$work/page_before.png" "$out/objprops_page_after_dialog.png" null: 2>&1 | awk '{print $1}')
  [ "${moved%.*}" -le 30 ] 2>/dev/null || fail "the dialog left $moved pixels of its own on the editor's page"
  # The table's dialog open with a border size chosen on its Appearance
  # page; meanwhile the table is dragged 60 pixels down in the editor and
  # the appearance palette gives it a fill. Apply writes the border and
  # keeps the table where it was dragged, with the palette's fill.
  double_click "$x" $((y + 128)) 6 7
  d=$(dialog "Table Object Properties")
  pick 3626 2 Down Down
  # A first press, near the table's left end where the dialog does not
  # cover it, only brings the editor forward.
  ui_focus "$win"
  ui_settle root 5
  taken=$(count "$log" '^press taken ')
  xdotool mousemove --sync $((x - 85)) $((y + 128)) click 1
  more_than "$log" '^press taken ' "$taken" 15 || fail "the editor did not come forward"
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((x - 85)) $((y + 128)) mousedown 1
  for s in 1 2 3 4 5 6; do xdotool mousemove --sync $((x - 85)) $((y + 128 + s * 10)); done
  xdotool mouseup 1
  wait_new "$log" '^form editor selected at 40 [12][0-9][0-9] 240 ' "$n" 20
  read -r ax ay <<<"$(grep -a '^form palette appearance at ' "$log" | tail -n 1 | awk '{print $5, $6}')"
  n=$(wc -l <"$log")
  o=$(count "$log" '^pop-up list open$')
  xdotool mousemove --sync $((ax + 37)) $((ay + 13)) click 1
  more_than "$log" '^pop-up list open$' "$o" 15 || fail "the palette's fill did not open"
  xdotool key --clearmodifiers Right Right Return
  wait_new "$log" '^form palette appearance at [0-9]* [0-9]* shows \([13-9]\|[1-9][0-9]\)$' "$n" 20
  fill=$(($(grep -a '^form palette appearance at ' "$log" | tail -n 1 | awk '{print $NF}') - 1))
  ui_shot root "$out/objprops_meanwhile.png"
  press_behind "$d" 3625 6 3 '^object properties applied '
  press_behind "$d" 3625 6 1 '^object properties closed$'
  # Saved and read back: the table where it was dragged, with the
  # palette's fill and the dialog's border.
  kept=$(saved)
  grep -q '^object 1 5 kind=6 at 40 140 ' <<<"$kept" && fail "Apply put the dragged table back: $kept"
  grep -q '^object 1 5 kind=6 at 40 [12][0-9][0-9] 240 ' <<<"$kept" || fail "the table was not dragged down: $kept"
  grep -q "^look 1 5 border=3 fill=$fill " <<<"$kept" || fail "Apply did not keep the palette's fill with its border: $kept"
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+x
  wait_new "$log" '^form editor edit 516 1$' "$n" 20
  wait_new "$log" '^form editor selection 1 0$' "$n" 20
  # Cut from under the palette, which then offers another fill: nothing
  # takes it, and Ctrl+Z gives the table back as it was.
  o=$(count "$log" '^pop-up list open$')
  xdotool mousemove --sync $((ax + 37)) $((ay + 13)) click 1
  more_than "$log" '^pop-up list open$' "$o" 15 || fail "the palette's fill did not open with nothing chosen"
  xdotool key --clearmodifiers Right Right Right Return
  cut=$(saved)
  grep -q '^form 1 Plan .*objects=5$' <<<"$cut" || fail "the table was not cut: $cut"
  [ "$(grep -Ev '^(object|look|numbers|table|form) 1 ' <<<"$cut")" = "$(grep -Ev '^(object|look|numbers|table|form) 1 ' <<<"$kept")" ] ||
    fail "the palette's fill went somewhere with nothing chosen: $(diff <(echo "$kept") <(echo "$cut"))"
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+z
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  back=$(saved)
  [ "$back" = "$kept" ] || fail "the table came back changed or elsewhere in the order: $(diff <(echo "$kept") <(echo "$back"))"
  quit "$win" "$pid"
  ;;

undo)
  open_editor
  # The data object cut and the cut undone: it is back and selected.
  ui_focus "$win"
  n=$(wc -l <"$log")
  click_at "$x" "$y"
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+x
  wait_new "$log" '^form editor edit 516 1$' "$n" 20
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+z
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  # Its dialog open, Ctrl+Z pressed there redoes the cut: the object goes
  # and its dialog with it.
  double_click "$x" "$y" 2 6
  d=$(dialog "Data Object Properties")
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+z
  wait_new "$log" '^object properties closed: its object is gone$' "$n" 20
  varnel_wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Data Object Properties\$' >/dev/null 2>&1" ||
    fail "the dialog of the object cut again stayed"
  # Undone once more from the editor: back; the dialog opened again and
  # the cut redone from the editor: the dialog goes again.
  ui_focus "$win"
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+z
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  double_click "$x" "$y" 2 6
  ui_focus "$win"
  ui_settle root 5
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((x - 85)) "$y" click 1
  xdotool key --clearmodifiers ctrl+z
  wait_new "$log" '^object properties closed: its object is gone$' "$n" 20
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+z
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  dump=$(saved)
  grep -q '^form 1 Plan .*objects=6$' <<<"$dump" || fail "an object was lost or doubled: $dump"
  grep -q '^object 1 1 kind=2 at 40 30 240 54 ' <<<"$dump" ||
    fail "the data object is not back in its place, the lowest in the drawing order: $dump"
  grep -q '^look 1 1 border=1 fill=1 locked=0 box=1 fld=1 ' <<<"$dump" || fail "the data object lost its field: $dump"
  grep -q '^object 1 4 kind=1 at 260 80 360 130 ' <<<"$dump" || fail "the rectangle is not fourth: $dump"
  # The rectangle (form 260 80 360 130) sent to the back from its objects
  # menu (Order, its sixth line); the data object without a field given
  # "n" on its Data page, so that closing the dialog makes its label; a
  # guide dragged from the top ruler. The label and the guide start
  # nothing to undo: Ctrl+Z takes the order back and leaves them, and
  # twice more redoes and undoes it again, each state read back.
  # The static text "Name:" beside it (form 260 30 360 54) looks the same
  # before and after: no handles are left on it.
  fx=$((x - 140)) fy=$((y - 42))
  name_grab() { import -window root -crop 112x36+$((fx + 254))+$((fy + 24)) +repage "$1"; }
  ui_settle root 5
  name_grab "$work/name_before.png"
  n=$(wc -l <"$log")
  context_menu $((fx + 310)) $((fy + 105)) $(printf 'Down %.0s' $(seq 1 6)) Right Down Down Down Return
  # Chosen by the right click, then the order's own clearing and choosing.
  varnel_wait_for 20 bash -c "[ \$(sed -n '$((n + 1)),\$p' '$log' | grep -ac '^form editor selection 2 1$') -ge 2 ]" ||
    fail "the rectangle was not chosen again after its order"
  same_name() {
    name_grab "$out/objprops_name_after_order.png"
    [ "$(compare -metric AE "$work/name_before.png" "$out/objprops_name_after_order.png" null: 2>&1 | awk '{print $1}')" = 0 ]
  }
  varnel_wait_for 10 same_name || fail "the rectangle sent to the back left handles on the text beside it"
  double_click $((fx + 140)) $((fy + 92)) 2 6
  d=$(dialog "Data Object Properties")
  page 3625 4 3632
  pick 3632 1 Down
  n=$(wc -l <"$log")
  click_item 3625 6 1
  wait_new "$log" '^object properties closed$' "$n" 20
  wait_new "$log" '^form editor selection 2 2$' "$n" 20
  read -r px py <<<"$(place "$log" 'form editor page area at ')"
  n=$(wc -l <"$log")
  ui_focus "$win"
  gx=$((px + 450)) gy=$((py - 10))
  xdotool mousemove --sync "$gx" "$gy" mousedown 1
  for s in 1 2 3 4 5 6; do xdotool mousemove --sync "$gx" $((gy + s * 40)); done
  xdotool mouseup 1
  wait_new "$log" '^form editor guides 1 1:' "$n" 20
  ui_shot "$win" "$out/objprops_label_guide.png"
  made=$(saved)
  grep -q '^object 1 1 kind=1 at 260 80 360 130 ' <<<"$made" || fail "the rectangle was not sent to the back: $made"
  grep -q '^form 1 Plan .*objects=7$' <<<"$made" || fail "no label made: $made"
  grep -q '^object 1 7 kind=3 .* text=n:$' <<<"$made" || fail "the label is not on top: $made"
  grep -q '^look 1 3 .* fld=1 ' <<<"$made" || fail "the data object did not get its field: $made"
  grep -q '^guides 1 1 1:' <<<"$made" || fail "no guide: $made"
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+z
  undone=$(saved)
  want=$(sed -e '/^object 1 [0-9] /d' -e '/^look 1 [0-9] /d' <<<"$made")
  [ "$(sed -e '/^object 1 [0-9] /d' -e '/^look 1 [0-9] /d' <<<"$undone")" = "$want" ] ||
    fail "Undo changed more than the order: $(diff <(echo "$made") <(echo "$undone"))"
  objs() { grep -E '^(object|look) 1 ' | sed -E 's/^(object|look) 1 [0-9]+ /\1 /' | sort; }
  [ "$(objs <<<"$undone")" = "$(objs <<<"$made")" ] || fail "Undo changed an object: $undone"
  grep -q '^object 1 4 kind=1 at 260 80 360 130 ' <<<"$undone" || fail "Undo did not take the order back: $undone"
  grep -q '^object 1 7 kind=3 .* text=n:$' <<<"$undone" || fail "Undo took the label: $undone"
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+z
  [ "$(saved)" = "$made" ] || fail "Redo did not send the rectangle back again"
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+z
  [ "$(saved)" = "$undone" ] || fail "undone again, the order is not as the first undo left it"
  quit "$win" "$pid"
  ;;

fieldundo)
  open_editor
  # The data object showing "n" copied and deleted; Define Fields deletes
  # "n"; then the delete is undone and the copy pasted: neither brings
  # back the deleted field.
  ui_focus "$win"
  n=$(wc -l <"$log")
  click_at "$x" "$y"
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+c
  wait_new "$log" '^form editor edit 517 1$' "$n" 20
  n=$(wc -l <"$log")
  xdotool key Delete
  wait_new "$log" '^form editor selection 1 0$' "$n" 20
  delete_field 1
  ui_focus "$win"
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+z
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  n=$(wc -l <"$log")
  xdotool key --clearmodifiers ctrl+v
  wait_new "$log" '^command 518$' "$n" 20
  wait_new "$log" '^form editor selected at ' "$n" 20
  save_quit
  dump=$(dump_doc "$doc")
  grep -q '^form 1 Plan .*objects=7$' <<<"$dump" || fail "the undone and the pasted object are not both there: $dump"
  grep -q '^look 1 [0-9] .* fld=1 ' <<<"$dump" && fail "a data object shows the deleted field: $dump"
  ;;

textapply)
  open_editor
  read -r sx sy <<<"$(text_palette)"
  ui_focus "$win"
  n=$(wc -l <"$log")
  click_at "$x" "$y"
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  # The dialog open over the data object; meanwhile the text palette's
  # Bold (its first button, under the pop-ups) makes the object bold.
  double_click "$x" "$y" 2 6
  d=$(dialog "Data Object Properties")
  ui_focus "$win"
  ui_settle root 5
  press_palette $((sx + 13)) $((sy + 37)) '^form palette text at .* shows 1$'
  # The Text Attributes page: Spacing (its fifth pop-up) from Single to
  # Double, applied. The bold stays.
  press_behind "$d" 3625 7 4 'page 2 3628$'
  pick 3628 5 Down Down
  n=$(wc -l <"$log")
  click_item 3625 6 3
  wait_new "$log" '^object properties applied ' "$n" 20
  bad=""
  applied=$(saved)
  grep -q '^object 1 1 kind=2 .* leading=-2 style=1 ' <<<"$applied" ||
    bad="$bad; Apply did not keep the palette's bold with its spacing: $(grep '^object 1 1 ' <<<"$applied")"
  # The palette's Italic then adds italic and leaves the spacing Apply gave.
  ui_focus "$win"
  ui_settle root 5
  press_palette $((sx + 36)) $((sy + 37)) '^form palette text at .* shows 3$'
  italic=$(saved)
  grep -q '^object 1 1 kind=2 .* leading=-2 ' <<<"$italic" ||
    bad="$bad; the palette's Italic took back the spacing the dialog applied: $(grep '^object 1 1 ' <<<"$italic")"
  press_behind "$d" 3625 6 2 '^object properties closed$'
  quit "$win" "$pid"
  [ -z "$bad" ] || fail "${bad#; }"
  ;;

textedit)
  open_editor
  n=$(wc -l <"$log")
  show_palette 1
  wait_new "$log" '^form palette tools at .* shows 100$' "$n" 20
  varnel_wait_for 10 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^form editor object at '" &&
    read -r x y <<<"$(place "$log" 'form editor object at ')"
  read -r tx ty <<<"$(grep -a '^form palette tools at ' "$log" | tail -n 1 | awk '{print $5, $6}')"
  read -r sx sy <<<"$(text_palette)"
  # The data object made bold and double spaced by the palette (Bold, then
  # Spacing, its fourth pop-up, two cells down).
  ui_focus "$win"
  n=$(wc -l <"$log")
  click_at "$x" "$y"
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  press_palette $((sx + 13)) $((sy + 37)) '^form palette text at .* shows 1$'
  o=$(count "$log" '^pop-up list open$')
  k=$(count "$log" '^Key Result: ')
  xdotool mousemove --sync $((sx + 224)) $((sy + 12)) click 1
  more_than "$log" '^pop-up list open$' "$o" 15 || fail "the spacing pop-up did not open"
  xdotool key --clearmodifiers Down Down Return
  more_than "$log" '^Key Result: ' "$k" 15 || fail "the spacing pop-up did not choose"
  # The text tool (the tools palette's third button) enters the static
  # text "Name:" (form 260 30 360 54) in place; Underline then underlines
  # it, and nothing else of the data object's style goes to it.
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((tx + 59)) $((ty + 13)) click 1
  wait_new "$log" '^form palette tools at .* shows 300$' "$n" 20
  n=$(wc -l <"$log")
  click_at $((x + 170)) "$y"
  wait_new "$log" '^form editor selection 4 1$' "$n" 20
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((sx + 59)) $((sy + 37)) click 1
  wait_new "$log" '^form editor selection 4 1$' "$n" 20
  # The arrow (the tools palette's first button) ends the typing.
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((tx + 13)) $((ty + 13)) click 1
  wait_new "$log" '^form palette tools at .* shows 100$' "$n" 20
  wait_new "$log" '^form editor selection 1 0$' "$n" 20
  save_quit
  dump=$(dump_doc "$doc")
  grep -q '^object 1 1 kind=2 .* leading=-2 style=1 ' <<<"$dump" || fail "the data object's style: $dump"
  grep -q '^object 1 [0-9] kind=3 .* leading=0 style=4 text=Name:$' <<<"$dump" ||
    fail "the text entered took the data object's style with the underline: $(grep 'text=Name:' <<<"$dump")"
  ;;

again)
  open_editor
  before=$(saved)
  want=$(grep -E '^(object|look) 1 1 ' <<<"$before")
  grep -q '^look 1 1 border=1 fill=[0-9]* locked=0 ' <<<"$want" || fail "the data object to start from: $want"
  grep -q ' leading=-2 ' <<<"$want" && fail "the data object is double spaced already: $want"
  double_click "$x" "$y" 2 6
  d=$(dialog "Data Object Properties")
  pick 3626 2 Down Down
  click_item 3626 9 1
  page 3625 2 3628
  pick 3628 5 Down Down
  n=$(wc -l <"$log")
  click_item 3625 6 3
  wait_new "$log" '^object properties applied 3 ' "$n" 20
  tried=$(saved)
  grep -q '^look 1 1 border=3 fill=[0-9]* locked=1 ' <<<"$tried" || fail "Apply: $(grep '^look 1 1 ' <<<"$tried")"
  grep -q '^object 1 1 kind=2 .* leading=-2 ' <<<"$tried" || fail "Apply: $(grep '^object 1 1 ' <<<"$tried")"
  # Each chosen back as it was; Return is OK.
  press_behind "$d" 3625 7 3 'page 1 3626$'
  pick 3626 2 Up Up
  click_item 3626 9 1
  page 3625 2 3628
  pick 3628 5 Up Up
  ui_shot "$d" "$out/objprops_again.png"
  n=$(wc -l <"$log")
  ui_focus "$d"
  xdotool key --clearmodifiers Return
  wait_new "$log" '^object properties closed$' "$n" 20
  since "$log" "$n" | has -a '^object properties applied 1 ' || fail "Return did not apply the border chosen back"
  got=$(saved | grep -E '^(object|look) 1 1 ')
  [ "$got" = "$want" ] || fail "the values chosen back were not applied: want $want, got $got"
  # The data object still chosen, the text palette's Bold, then double
  # spacing given in the dialog: Ctrl+Z takes the bold back and keeps the
  # spacing.
  read -r sx sy <<<"$(text_palette)"
  ui_focus "$win"
  ui_settle root 5
  press_palette $((sx + 13)) $((sy + 37)) '^form palette text at .* shows 1$'
  double_click "$x" "$y" 2 6
  d=$(dialog "Data Object Properties")
  page 3625 2 3628
  pick 3628 5 Down Down
  n=$(wc -l <"$log")
  click_item 3625 6 1
  wait_new "$log" '^object properties closed$' "$n" 20
  bold=$(saved)
  grep -q '^object 1 1 kind=2 .* leading=-2 style=1 ' <<<"$bold" || fail "OK: $(grep '^object 1 1 ' <<<"$bold")"
  n=$(wc -l <"$log")
  ui_focus "$win"
  xdotool key --clearmodifiers ctrl+z
  wait_new "$log" '^form editor selection 2 1$' "$n" 20
  save_quit
  undone=$(dump_doc "$doc")
  grep -q '^object 1 1 kind=2 .* leading=-2 style=0 ' <<<"$undone" ||
    fail "Ctrl+Z did not take back only the bold: $(grep '^object 1 1 ' <<<"$undone")"
  ;;

numbers)
  open_editor
  before=$(dump_doc "$doc" | grep -v '^rec ')
  has_box() { [ -n "$(other_box "$win")" ]; }
  no_box() { [ -z "$(other_box "$win")" ]; }
  # A number beyond what its field holds, typed and applied: the program's
  # message, the focus staying in the field, nothing applied; then Cancel.
  # object's place|kind and title item|title|page and panel|field|kind refused
  cases=("$x $y|2 6|Data Object|1 3626|1|1"
         "$((x + 170)) $y|3 5|Static Text Object|4 3630|2|4"
         "$((x + 170)) $((y + 128))|7 8|Image Object|4 3634|1|2")
  for c in "${cases[@]}"; do
    IFS='|' read -r at opened title pg field kind <<<"$c"
    read -r ox oy <<<"$at"
    read -r pnum panel <<<"$pg"
    double_click "$ox" "$oy" $opened
    d=$(dialog "$title Properties")
    [ "$pnum" = 1 ] || page 3625 "$pnum" "$panel"
    type_field "$panel" "$field" 70000
    n=$(wc -l <"$log")
    click_item 3625 6 3
    wait_new "$log" "^object number refused $kind $field\$" "$n" 20
    varnel_wait_for 20 has_box || fail "$title: no message for 70000"
    box=$(other_box "$win")
    ui_shot "$box" "$out/objprops_numbers_refused_$panel.png"
    ui_focus "$box"
    xdotool key Return
    varnel_wait_for 20 no_box || fail "$title: the message stayed"
    ui_shot "$d" "$out/objprops_numbers_$panel.png"
    since "$log" "$n" | has -a '^object properties applied ' && fail "$title: 70000 applied"
    n=$(wc -l <"$log")
    click_item 3625 6 2
    wait_new "$log" '^object properties closed$' "$n" 20
  done
  save_quit
  after=$(dump_doc "$doc" | grep -v '^rec ')
  [ "$after" = "$before" ] || fail "the saved form changed: $(diff <(echo "$before") <(echo "$after"))"
  ;;

tablesize)
  open_editor
  fx=$((x - 140)) fy=$((y - 42))
  double_click "$x" $((y + 128)) 6 7
  d=$(dialog "Table Object Properties")
  pick 3626 2 Down Down
  aside "$d"
  grep -a '^form editor selected at ' "$log" | tail -n 1 | has -x 'form editor selected at 40 140 240 200' ||
    fail "the table to start from: $(grep -a '^form editor selected at ' "$log" | tail -n 1)"
  # Its bottom-right handle (form 239 199) dragged 40 right and 30 down.
  n=$(wc -l <"$log")
  editor_drag $((fx + 239)) $((fy + 199)) $((fx + 279)) $((fy + 229))
  wait_new "$log" '^form editor selected at 40 140 ' "$n" 20
  read -r _ _ _ _ l t r b <<<"$(grep -a '^form editor selected at ' "$log" | tail -n 1)"
  [ "$l $t" = "40 140" ] && [ "$r" -gt 250 ] && [ "$b" -gt 210 ] || fail "the handle took the table to $l $t $r $b"
  sized=$(saved)
  grep -q "^object 1 5 kind=6 at 40 140 $r $b " <<<"$sized" || fail "the editor's size was not kept: $sized"
  grep -q "^table 1 5 .* widths=$((r - 40)) " <<<"$sized" || fail "the column did not follow the table: $sized"
  apply_close_read "$out/objprops_tablesize.png"
  grep -q "^object 1 5 kind=6 at 40 140 $r $b " <<<"$dump" ||
    fail "Apply gave the table back the size it had as the dialog opened: $(grep '^object 1 5 ' <<<"$dump")"
  grep -q "^table 1 5 .* widths=$((r - 40)) " <<<"$dump" ||
    fail "Apply gave the table back its column: $(grep '^table 1 5 ' <<<"$dump")"
  grep -q '^look 1 5 border=3 ' <<<"$dump" || fail "Apply did not give the dialog's border: $(grep '^look 1 5 ' <<<"$dump")"
  ;;

textkept)
  open_editor
  n=$(wc -l <"$log")
  show_palette 1
  wait_new "$log" '^form palette tools at .* shows 100$' "$n" 20
  varnel_wait_for 10 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^form editor object at '" &&
    read -r x y <<<"$(place "$log" 'form editor object at ')"
  read -r tx ty <<<"$(grep -a '^form palette tools at ' "$log" | tail -n 1 | awk '{print $5, $6}')"
  # The static text "Name:" (form 260 30 360 54).
  double_click $((x + 170)) "$y" 3 5
  d=$(dialog "Static Text Object Properties")
  pick 3626 2 Down Down
  aside "$d"
  # The text tool (the tools palette's third button) enters the text where
  # it is clicked; "Q" typed there, then the arrow (the first button) ends
  # the typing.
  ui_focus "$win"
  ui_settle root 5
  press_palette $((tx + 59)) $((ty + 13)) '^form palette tools at .* shows 300$'
  editor_press $((x + 170)) "$y" '^form editor selection 4 1$'
  xdotool type --delay 60 "Q"
  n=$(wc -l <"$log")
  xdotool mousemove --sync $((tx + 13)) $((ty + 13)) click 1
  wait_new "$log" '^form palette tools at .* shows 100$' "$n" 20
  typed=$(saved | grep -a '^look 1 3 ')
  grep -q 'text=.*Q' <<<"$typed" || fail "the typing did not reach the text: $typed"
  # Chosen again by the arrow, so that Apply's border reaches it.
  editor_press $((x + 170)) "$y" '^form editor selection 2 1$'
  apply_close_read "$out/objprops_textkept.png"
  grep -q "^look 1 3 border=3 .* ${typed##* }\$" <<<"$dump" ||
    fail "Apply did not keep the text typed in place with the dialog's border: $(grep '^look 1 3 ' <<<"$dump"), typed $typed"
  ;;

*) fail "no scenario $scenario" ;;
esac
echo "PASS $scenario"
