#!/usr/bin/env bash
# Drives the Header/Footer Setup dialog (hdrftr_prog) as a user would, on
# the display and Wine prefix the calling shell started. Run 1: the Footer
# page, "Page # of #" chosen from Insert Into Cell for the centre list's
# first cell and "Last Page Only" from Display Options, OK; the report's
# footer then holds the formula with that option and its header is
# unchanged; Copy All puts the copy on the clipboard. Run 2: the footer's
# cell deleted, Paste All (its question answered OK) brings it back,
# "Changed" typed into the header's left cell, Cancel; the working copy had
# both, the report keeps what run 1 applied. In run 1 Text Attributes...
# opens the Cell Attributes window on the footer's cell: 18 point bold
# with OK reaches the cell (and, by the dialog's OK, the report), 24 point
# with Cancel changes nothing, and each close redraws the preview; in run 2
# on a line past a column's last row, Cancel adds no row and OK makes the
# rows up to it. Keeps screenshots of the dialog with the formula inserted
# and of the Cell Attributes window over it.
# Usage: hdrftr_ui_test.sh HDRFTR_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/hdrftr_prog.log"
rm -f "$log"
mkdir -p "$out"

fail() { echo "FAIL: $*" >&2; echo "--- log:" >&2; cat "$log" >&2; exit 1; }
lines() { grep -c -- "$1" "$log" 2>/dev/null || true; }
wait_nth() {   # wait_nth PATTERN N: until the log holds N lines matching PATTERN
  varnel_wait_for 15 bash -c "[ \$(grep -c -- '$1' '$log' 2>/dev/null) -ge $2 ]"
}

x11key='HKCU\Software\Wine\X11 Driver'
ui_reg add "$x11key" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
restore() { ui_reg delete "$x11key" /v Managed /f >/dev/null 2>&1; }

ui_start "$log" -C "$(dirname "$prog")" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; restore' EXIT

rect() {   # rect PANEL TYPE NUM: an item's screen rectangle, last logged
  grep "^item $1 $2 $3 " "$log" | tail -1 | awk '{gsub(",", " ", $5); print $5}'
}
centre() {
  read -r l t r b < <(rect "$@")
  echo $(((l + r) / 2)) $(((t + b) / 2))
}
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }

# ---- run 1: insert "Page # of #" into the footer's centre cell, OK ----
ui_wait_log "$log" '^ready 1$' 60 || fail "the dialog did not open"
grep -q '^page 1$' "$log" || fail "the dialog did not open on the Header page"
ui_window "Header/Footer Setup" 10 >/dev/null || fail "the dialog window has not its title"
read -r x y < <(centre 3050 7 4)
click_at "$x" "$y"
ui_wait_log "$log" '^page 2$' 15 || fail "the Footer button did not show the Footer page"
matrix() { grep "^matrix $1 " "$log" | tail -1 | sed 's/[a-z]*=//g; s/^matrix [0-9]* //'; }
read -r cw ch cols rows cancel < <(matrix 1)
[ "$cols" -ge 2 ] || fail "the Insert Into Cell entries are not in columns: $cols x $rows"
read -r l t r b < <(rect 3051 12 1)
click_at $((l + 20)) $(((t + b) / 2))
wait_nth '^celltext 1 .* Page # of #$' 1 || fail "the Insert Into Cell matrix did not open"
# It opens below its box, its cells numbered down the columns below the
# Cancel row.
n=$(grep '^celltext 1 .* Page # of #$' "$log" | tail -1 | awk '{print $3}')
col=$(((n - 1) / rows))
row=$(((n - 1) % rows))
click_at $((l + 1 + col * cw + cw / 2)) $((b - 1 + (row + cancel) * ch + ch / 2))
# Display Options: "Last Page Only", the fourth of one column.
read -r dw dh dcols drows dcancel < <(matrix 2)
[ "$drows" = 4 ] || fail "Display Options has not four entries: $drows"
read -r l t r b < <(rect 3051 12 2)
n=$(lines '^celltext 2 4 Last Page Only$')
click_at $((l + 20)) $(((t + b) / 2))
wait_nth '^celltext 2 4 Last Page Only$' $((n + 1)) || fail "the Display Options matrix did not open"
click_at $((l + 1 + dw / 2)) $((b - 1 + (3 + dcancel) * dh + dh / 2))
# The centre list shows the new variable text; keep a picture of it.
read -r wl wt wr wb < <(grep '^dlg window=' "$log" | tail -1 | sed 's/^dlg window=//; s/,/ /g')
# The formula shows selected in the centre list's first cell: mostly dark.
read -r ml mt mr mb lh < <(grep '^list 1 ' "$log" | tail -1 | sed 's/^list 1 //; s/line=//; s/,/ /g')
dark() {
  local m
  m=$(import -window root -crop "80x$((lh - 4))+$((ml + 16))+$((mt + 2))" +repage -colorspace gray -format '%[fx:mean]' info: 2>/dev/null)
  awk -v m="${m:-1}" 'BEGIN { exit !(m < 0.5) }'
}
export -f dark
export ml mt lh
varnel_wait_for 10 dark || fail "the centre list does not show the inserted cell selected"
ui_shot root "$out/hdrftr_screen.png" >/dev/null 2>&1
convert "$out/hdrftr_screen.png" -crop "$((wr - wl))x$((wb - wt))+$wl+$wt" +repage "$out/hdrftr_dialog.png"
rm -f "$out/hdrftr_screen.png"
# ---- Text Attributes...: 18 point bold in the first font for the footer's centre cell, OK ----
attr_cell() {   # attr_cell M N: click cell N of the attributes panel's matrix M (opened first);
                # with N 0, the first cell of the open matrix that shows a text ($picked, $picked_text)
  local m=$1 n=$2 l t r b cw ch cols rows cancel k
  read -r cw ch cols rows cancel < <(grep "^attrmatrix $m " "$log" | tail -1 | sed 's/[a-z]*=//g; s/^attrmatrix [0-9]* //')
  read -r l t r b < <(rect 3066 12 "$m")
  local last=$rows
  [ "$n" = 0 ] || last=$n
  local seen
  seen=$(lines "^attrcell $m $last ")
  k=$(lines "^attrcell $m ")
  click_at $((l + 20)) $(((t + b) / 2))
  wait_nth "^attrcell $m $last " $((seen + 1)) || fail "the attributes panel's matrix $m did not open"
  if [ "$n" = 0 ]; then
    local line
    line=$(grep "^attrcell $m " "$log" | tail -n +$((k + 1)) | awk 'NF > 3 { print; exit }')
    [ -n "$line" ] || fail "the attributes panel's matrix $m shows no text"
    picked=$(echo "$line" | awk '{ print $3 }')
    picked_text=${line#attrcell $m $picked }
    n=$picked
  fi
  click_at $((l + 1 + ((n - 1) / rows) * cw + cw / 2)) $((b - 1 + ((n - 1) % rows + cancel) * ch + ch / 2))
}
read -r x y < <(centre 3051 6 3)
click_at "$x" "$y"
ui_wait_log "$log" '^attr ready 1 1$' 20 || fail "Text Attributes... did not open the Cell Attributes window"
ui_window "Header/Footer Cell Attributes" 10 >/dev/null || fail "the Cell Attributes window has not its title"
n=$(lines '^attr style size=18 ')
attr_cell 2 7
wait_nth '^attr style size=18 ' $((n + 1)) || fail "choosing 18 in the Size matrix did not change the style"
attr_cell 3 2
ui_wait_log "$log" '^attr style size=18 face=1 ' 15 || fail "choosing Bold did not change the style"
# The first font the Font matrix names.
attr_cell 1 0
font=$picked_text
ui_wait_log "$log" "^attr style size=18 face=1 font=$font\$" 15 || fail "choosing $font did not change the style"
# The Cell Attributes window over the dialog.
read -r al at ar ab < <(grep '^attr window=' "$log" | tail -1 | sed 's/^attr window=//; s/,/ /g')
ul=$((al < wl ? al : wl)); ut=$((at < wt ? at : wt)); ur=$((ar > wr ? ar : wr)); ub=$((ab > wb ? ab : wb))
ui_shot root "$out/hdrftr_screen.png" >/dev/null 2>&1
convert "$out/hdrftr_screen.png" -crop "$((ur - ul))x$((ub - ut))+$ul+$ut" +repage "$out/hdrftr_attr.png"
# Its OK and Cancel buttons show their captions: dark text inside each face.
for b in 1 2; do
  read -r bl bt br bb < <(rect 3065 6 $b)
  m=$(convert "$out/hdrftr_screen.png" -crop "$((br - bl - 12))x$((bb - bt - 8))+$((bl + 6))+$((bt + 4))" +repage \
      -colorspace gray -format '%[fx:minima]' info: 2>/dev/null)
  awk -v m="${m:-1}" 'BEGIN { exit !(m < 0.3) }' || fail "button $b of the Cell Attributes window is not drawn ($m)"
done
rm -f "$out/hdrftr_screen.png"
n=$(lines '^preview 1 col=1 ')
read -r x y < <(centre 3065 6 1)
click_at "$x" "$y"
ui_wait_log "$log" '^attr closed ' 15 || fail "OK did not close the Cell Attributes window"
grep -q '^attr apply$' "$log" || fail "OK did not apply the attributes"
grep -qxF "attr closed 1 1 1 size=18 face=1 font=$font" "$log" || fail "the cell did not take 18 point bold $font: $(grep '^attr closed' "$log")"
wait_nth '^preview 1 col=1 ' $((n + 1)) || fail "closing the Cell Attributes window did not redraw the preview"
wait_nth '^attr gone$' 1 || fail "the Cell Attributes window did not go away"
# Again, 24 point chosen, Cancel: the cell keeps 18 point bold.
read -r x y < <(centre 3051 6 3)
click_at "$x" "$y"
ui_wait_log "$log" '^attr ready 1 2$' 20 || fail "Text Attributes... did not open the window again"
n=$(lines '^attr style size=24 ')
attr_cell 2 8
wait_nth '^attr style size=24 ' $((n + 1)) || fail "choosing 24 in the Size matrix did not change the style"
n=$(lines '^preview 1 col=1 ')
read -r x y < <(centre 3065 6 2)
click_at "$x" "$y"
wait_nth '^attr closed ' 2 || fail "Cancel did not close the Cell Attributes window"
[ "$(lines '^attr apply$')" = 1 ] || fail "Cancel applied the attributes"
[ "$(grep '^attr closed ' "$log" | tail -1)" = "attr closed 1 1 1 size=18 face=1 font=$font" ] || fail "Cancel changed the cell: $(grep '^attr closed' "$log" | tail -1)"
wait_nth '^preview 1 col=1 ' $((n + 1)) || fail "closing the Cell Attributes window did not redraw the preview"
wait_nth '^attr gone$' 2 || fail "the Cell Attributes window did not go away"
# Copy All puts the working copy on the clipboard for run 2.
read -r x y < <(centre 3051 6 4)
click_at "$x" "$y"
read -r x y < <(centre 3050 6 1)
click_at "$x" "$y"
ui_wait_log "$log" '^result 1 ' 30 || fail "OK did not close the dialog"
grep -q '^result 1 applied=1$' "$log" || fail "run 1: $(grep '^result 1' "$log")"
grep -q '^pages changed 1$' "$log" || fail "Apply did not tell the page views"
ui_wait_log "$log" '^model 1 end$' 10 || fail "no model after run 1"
want='= "Page " + [Page Number] + " of " + [Total Pages]'
grep -qxF "model 1 footer 1 1 opt=3=$want" "$log" || fail "the footer's centre cell lacks the formula"
grep -qx 'model 1 header 0 1 opt=0=Schedule' "$log" || fail "the header lost its text"
grep -qx 'model 1 style footer 1 1 size=18 face=1' "$log" || fail "the report's footer cell lacks 18 point bold"
[ "$(grep -c '^model 1 [hf]' "$log")" = 2 ] || fail "the model has cells it should not have"

# ---- run 2: the footer's cell deleted, Paste All; the header's left cell typed into, Cancel ----
ui_wait_log "$log" '^ready 2$' 30 || fail "the second dialog did not open"
read -r x y < <(centre 3050 7 4)
n=$(lines '^page 2$')
click_at "$x" "$y"
wait_nth '^page 2$' $((n + 1)) || fail "the Footer button did not show the Footer page"
n=$(lines '^preview 1 col=1 rows=0$')
read -r x y < <(centre 3051 6 1)
click_at "$x" "$y"
wait_nth '^preview 1 col=1 rows=0$' $((n + 1)) || fail "Delete Cell did not empty the footer's centre column"
read -r x y < <(centre 3051 6 5)
click_at "$x" "$y"
ui_wait_log "$log" '^ask This action will replace all data' 15 || fail "Paste All did not ask before replacing"
read -r x y < <(centre 3050 7 3)
n=$(lines '^page 1$')
click_at "$x" "$y"
wait_nth '^page 1$' $((n + 1)) || fail "the Header button did not show the Header page"
read -r cl ct cr cb lh < <(grep '^list 0 ' "$log" | tail -1 | sed 's/^list 0 //; s/line=//; s/,/ /g')
n=$(lines '^preview 0 col=0 ')
# A double click selects the cell's one word, "Schedule": its whole text.
xdotool mousemove --sync $((cl + 12 + 40)) $((ct + lh / 2)) click --repeat 2 --delay 80 1
wait_nth '^preview 0 col=0 ' $((n + 1)) || fail "a click on the left list did not make its cell current"
# With the whole text selected, Left from the left list goes to the same
# line of the right list, and Right brings it back.
n=$(lines '^preview 0 col=2 ')
xdotool key Left
wait_nth '^preview 0 col=2 ' $((n + 1)) || fail "Left in the left list did not go to the right list"
n=$(lines '^preview 0 col=0 ')
xdotool key Right
wait_nth '^preview 0 col=0 ' $((n + 1)) || fail "Right in the right list did not go back to the left list"
xdotool key --delay 30 ctrl+a
xdotool type --delay 30 "Changed"
# A click on the centre list's first cell ends the edit (Return would
# press OK, the default button).
n=$(lines '^preview 0 col=1 ')
click_at $((ml + 12 + 40)) $((mt + lh / 2))
wait_nth '^preview 0 col=1 ' $((n + 1)) || fail "a click on the centre list did not make its cell current"
# Line 3 of the empty right column: the Cell Attributes window with Cancel
# adds no row; 24 point with OK makes rows 1 to 3, the third with the style.
read -r rl rt rr rb lh < <(grep '^list 2 ' "$log" | tail -1 | sed 's/^list 2 //; s/line=//; s/,/ /g')
n=$(lines '^preview 0 col=2 ')
click_at $((rl + 12 + 40)) $((rt + 2 * lh + lh / 2))
wait_nth '^preview 0 col=2 ' $((n + 1)) || fail "a click on the right list did not make its cell current"
read -r x y < <(centre 3051 6 3)
click_at "$x" "$y"
ui_wait_log "$log" '^attr ready 2 3$' 20 || fail "Text Attributes... did not open on the right list's line 3"
read -r x y < <(centre 3065 6 2)
click_at "$x" "$y"
wait_nth '^attr gone$' 3 || fail "Cancel did not close the Cell Attributes window"
[ "$(grep '^attr closed ' "$log" | tail -1)" = 'attr closed 0 2 3 none' ] || fail "Cancel made a row: $(grep '^attr closed' "$log" | tail -1)"
read -r x y < <(centre 3051 6 3)
click_at "$x" "$y"
ui_wait_log "$log" '^attr ready 2 4$' 20 || fail "Text Attributes... did not open again on line 3"
n=$(lines '^attr style size=24 ')
attr_cell 2 8
wait_nth '^attr style size=24 ' $((n + 1)) || fail "choosing 24 in the Size matrix did not change the style"
read -r x y < <(centre 3065 6 1)
click_at "$x" "$y"
wait_nth '^attr gone$' 4 || fail "OK did not close the Cell Attributes window"
grep '^attr closed ' "$log" | tail -1 | has '^attr closed 0 2 3 size=24 ' || fail "line 3 did not take 24 point: $(grep '^attr closed' "$log" | tail -1)"
read -r x y < <(centre 3050 6 2)
click_at "$x" "$y"
ui_wait_log "$log" '^result 2 ' 30 || fail "Cancel did not close the dialog"
for r in 1 2 3; do
  grep -qx "closing 2 work header 2 $r opt=0=" "$log" || fail "the right column has no blank row $r"
done
grep -q '^closing 2 work style header 2 3 size=24 ' "$log" || fail "the right column's row 3 is not 24 point"
grep -qx 'closing 2 work header 0 1 opt=0=Changed' "$log" || fail "the typed text did not reach the working copy"
grep -qxF "closing 2 work footer 1 1 opt=3=$want" "$log" || fail "Paste All did not bring back the copied footer"
grep -q '^result 2 applied=0$' "$log" || fail "run 2: $(grep '^result 2' "$log")"
grep -q '^pages changed 2$' "$log" && fail "Cancel told the page views"
ui_wait_log "$log" '^model 2 end$' 10 || fail "no model after run 2"
grep -qx 'model 2 header 0 1 opt=0=Schedule' "$log" || fail "Cancel changed the report's header"
grep -qxF "model 2 footer 1 1 opt=3=$want" "$log" || fail "Cancel changed the report's footer"
ui_wait_log "$log" '^bye' 20 || fail "the program did not end"
exit 0
