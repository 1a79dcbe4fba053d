#!/usr/bin/env bash
# Report Setup's Graph page and Bar Setup in the program as a user meets
# them, under Wine on the virtual display the test run started:
# barsetup_app_ui_test.sh VARNEL.EXE OUTDIR.
# A document of six jobs with Start and Finish dates opens on "Schedule",
# a report with a timeline of days and no bars. Report > Setup, the Graph
# page: the bar line height typed as 30 (the gridlines' check box ticked
# and unticked before it is left), then New Bar. In Bar Setup, OK
# refuses the bar while its start is a static date not typed (its message
# is shown) and the dialog stays; then the start date takes the field
# Start and the finish date the field Finish, the bar's fill colour is
# chosen magenta, its height typed as 9 and the finish chosen from the
# Edit pop-up before the height's box is left, and the finish point a
# circle; OK, and the page's list
# shows the bar; OK: the report window now shows magenta bars. Setup
# again: a double click on the page's sample opens Bar Setup on it, the
# bar made green and its finish labelled by the field Name; OK twice: the
# report's bars are redrawn green. The document is saved; its bar is read
# back as made, and a fresh process shows the green bars again; its Bars
# tab lists the bar, and a right click there offers Setup Bar..., which
# opens Report Setup and Bar Setup on it. There a static start date and a
# static start time are each typed, and Current Date (Time) then Static
# clicked before the box is left, and a static finish label typed and its
# button clicked: each value stays, and the saved document read back
# holds all three. In the
# test program: the document closing under both dialogs drops their
# edits, and opening on a bar takes the report's current definition
# (nothing opens without one). Screenshots of the Graph page, Bar Setup,
# the refusal, the label editor, the page with its bar, each static value
# typed, and the report
# window before, after, after the change and in the fresh process are
# kept. Where the dialogs' items lie comes from barsetup_prog (beside the
# program), which opens the same windows and logs every item's and list
# cell's place.
set -uo pipefail
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" barsetup_app
bin=$(dirname "$exe")
prog="$bin/barsetup_prog.exe"
mkdir -p "$out"
magenta_cell=7 circle_cell=4

quit() {   # quit WINDOW PID: Exit, saving nothing more
  local b t
  ui_focus "$1"
  xdotool key --clearmodifiers ctrl+q
  for t in $(seq 1 60); do
    kill -0 "$2" 2>/dev/null || break
    b=$(xdotool search --onlyvisible --name '^Varnel$' 2>/dev/null | grep -v "^$1\$" | tail -n 1)
    if [ -n "$b" ]; then
      ui_focus "$b"
      xdotool key n
    fi
    varnel_wait_for 1 bash -c "! kill -0 $2 2>/dev/null"
  done
  finish "$2"
}
# pixels PNG R,G,B: how many pixels of the screenshot have that colour
pixels() {
  convert "$1" -alpha off -fill black +opaque "rgb($2)" -fill white -opaque "rgb($2)" \
    -format '%[fx:round(mean*w*h)]' info:
}
# shows_bars WINDOW PNG R,G,B: a screenshot of the window with bars of that
# colour (more than 200 pixels of it)
shows_bars() {
  ui_shot "$1" "$2" && [ "$(pixels "$2" "$3")" -gt 200 ]
}

# ---- the dialogs' geometry, from the test program's windows
geo="$work/geo.log"
ui_frames_by_wine
ui_start "$geo" "$prog" geo "Z:$geo" >/dev/null 2>&1
gpid=$ui_pid
pids+=("$gpid")
ui_wait_log "$geo" '^ready' 60 || fail "the test program did not start"
w=$(ui_window 'Report Setup' 20) || fail "no Report Setup in the test program"
eval "$(xdotool getwindowgeometry --shell "$w")"
rx=$X ry=$Y
w=$(ui_window 'Bar Setup' 20) || fail "no Bar Setup in the test program"
eval "$(xdotool getwindowgeometry --shell "$w")"
bx=$X by=$Y
kill "$gpid" 2>/dev/null
ui_wait_gone "$gpid" 30
# offsets relative to the dialog the panel belongs to (Bar Setup's panels
# are 335 and above, and its lists 336 to 340)
rel() {   # rel KIND KEY: "dx dy" of an item's centre or a cell
  local x y
  case "$2" in 33[5-9]\ *|34[0-4]\ *) x=$bx y=$by ;; *) x=$rx y=$ry ;; esac
  [ "$1" = mcell ] && x=$bx y=$by
  if [ "$1" = item ]; then
    grep -a "^item $2 " "$geo" | tail -n 1 |
      awk -v x="$x" -v y="$y" '{split($5, r, ","); print int((r[1] + r[3]) / 2) - x, int((r[2] + r[4]) / 2) - y}'
  else
    grep -a "^$1 $2 " "$geo" | tail -n 1 | awk -v x="$x" -v y="$y" '{split($NF, p, ","); print p[1] - x, p[2] - y}'
  fi
}
[ -n "$(rel item '330 6 1')" ] || fail "no Graph page items in the test program's log"
[ -n "$(rel cell '336 3 1')" ] || fail "no Bar Setup cells in the test program's log"
magenta=$(grep -a "^color $magenta_cell " "$geo" | awk '{print $3}')

# ---- the ways in from a bar (the current definition, or nothing without
# one); the document closing under Report Setup and Bar Setup drops both
for want in 'show none=1' 'show page=5 line=2 cur=2' 'graph page=5' 'closed setup=1 bar=1 report=1'; do
  grep -aq "^$want\$" "$geo" || fail "want '$want': $(grep -a '^show\|^graph\|^closed' "$geo")"
done

doc="$work/jobs.vrn"
fixture "$prog" doc "$(winpath "$doc")" || fail "no document"
start one "$(winpath "$doc")"
log="$work/one.log"
win=$(frame "$log")
ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
ui_shot "$win" "$out/barsetup_app_report_before.png"
[ "$(pixels "$out/barsetup_app_report_before.png" "$magenta")" = 0 ] || fail "magenta before any bar"

dlg=
at() {   # at "DX DY" WHAT: a click at an offset of the dialog $dlg
  local dx dy
  read -r dx dy <<<"$1"
  [ -n "$dx" ] || fail "no place for $2"
  eval "$(xdotool getwindowgeometry --shell "$dlg")"
  xdotool mousemove $((X + dx)) $((Y + dy)) click 1
}
click() { at "$(rel "$1" "$2")" "$1 $2"; }
shoot() { ui_shot "$dlg" "$out/$1" || fail "no screenshot $1"; }
wait_n() {   # wait_n PATTERN N WHAT: the log has more than N lines of PATTERN
  more_than "$log" "$1" "$2" 20 || fail "$3"
}

# ---- Report Setup, the Graph page: bar line height 30, New Bar
menu_cmd "$win" "$log" r 530
ui_wait_log "$log" '^dialog opened: Report Setup$' 30 || fail "Report Setup did not open"
rdlg=$(ui_window 'Report Setup' 20) || fail "no Report Setup window"
dlg=$rdlg
ui_focus "$dlg"
click item '300 7 7'
shoot barsetup_app_graph.png
click item '330 5 5'
xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 60 30
# The horizontal gridlines' check box ticked and unticked while the height
# is being typed: each click shows the page again, and the typed height
# stays in its box until Tab takes it (the saved document holds it).
click item '330 9 1'
click item '330 9 1'
xdotool key Tab
n=$(count "$log" '^graph bars ')
click item '330 6 1'
ui_wait_log "$log" '^dialog opened: Bar Setup$' 30 || fail "New Bar did not open Bar Setup"
bdlg=$(ui_window 'Bar Setup' 20) || fail "no Bar Setup window"
dlg=$bdlg
ui_focus "$dlg"

# ---- Bar Setup: a static start date left empty: OK refuses and stays
click item '341 10 3'
click item '335 6 1'
ui_wait_log "$log" '^bar setup refused ' 20 || fail "OK took a bar without its static start date"
# the message box: titled with the product name, like the frame
other_box() { xdotool search --onlyvisible --name '^Varnel$' 2>/dev/null | grep -v "^$win\$" | tail -n 1; }
has_box() { [ -n "$(other_box)" ]; }
varnel_wait_for 20 has_box || fail "no message"
msg=$(other_box)
ui_shot "$msg" "$out/barsetup_app_refused.png"
ui_focus "$msg"
xdotool key Return
varnel_wait_for 20 bash -c "! xdotool getwindowname $msg >/dev/null 2>&1" || fail "the message stayed"
xdotool getwindowname "$bdlg" >/dev/null 2>&1 || fail "Bar Setup closed on a refused OK"
ui_focus "$dlg"

# ---- Bar Setup: the dates from Start and Finish, a magenta bar, a circle
n=$(count "$log" '^bar setup field ')
click item '341 10 1'
click cell '340 1 1'
wait_n '^bar setup field ' "$n" "the start's field was not taken"
click cell '336 3 1'
click item '341 10 1'
n=$(count "$log" '^bar setup field ')
click cell '340 1 2'
wait_n '^bar setup field ' "$n" "the finish's field was not taken"
click cell '337 3 1'
n=$(count "$log" '^bar setup look ')
o=$(count "$log" '^pop-up list open$')
click item '343 12 4'
more_than "$log" '^pop-up list open$' "$o" 15 || fail "the pop-up did not open"
click mcell "4 $magenta_cell"
wait_n '^bar setup look ' "$n" "the bar's colour was not taken"
# The body's height typed as 9 and, without leaving its box, the finish
# chosen from the Edit pop-up: the height stays with the body.
click item '343 5 1'
xdotool key End BackSpace BackSpace BackSpace
xdotool type --delay 60 9
o=$(count "$log" '^pop-up list open$')
click item '343 12 1'
more_than "$log" '^pop-up list open$' "$o" 15 || fail "the Edit pop-up did not open"
click mcell "1 3"
n=$(count "$log" '^bar setup look ')
o=$(count "$log" '^pop-up list open$')
click item '343 12 2'
more_than "$log" '^pop-up list open$' "$o" 15 || fail "the pop-up did not open"
click mcell "2 $circle_cell"
wait_n '^bar setup look ' "$n" "the finish shape was not taken"
shoot barsetup_app_barsetup.png
click item '335 6 1'
ui_wait_log "$log" '^bar setup ok ' 20 || fail "OK did not take the bar: $(grep -a '^bar setup' "$log" | tail -n 3)"
varnel_wait_for 20 bash -c "! xdotool getwindowname $bdlg >/dev/null 2>&1" || fail "OK did not close Bar Setup"
last=$(grep -a '^bar setup ok ' "$log" | tail -n 1)
read -r _ _ _ gline sfile sfld ffile ffld color shape _ <<<"$last"
[ "$gline $sfile $ffile $shape" = "1 1 1 3" ] || fail "the bar made: $last"
[ "$sfld" != "$ffld" ] || fail "both ends on one field: $last"
dlg=$rdlg
shoot barsetup_app_graph_bar.png
grep -a '^graph bars ' "$log" | tail -n 1 | has '^graph bars 1$' || fail "the Graph page does not list one bar"
click item '300 6 1'
ui_wait_log "$log" '^report setup apply 1 ' 30 || fail "OK did not apply"
varnel_wait_for 20 bash -c "! xdotool getwindowname $rdlg >/dev/null 2>&1" || fail "OK did not close Report Setup"
shot="$out/barsetup_app_report_after.png"
varnel_wait_for 20 shows_bars "$win" "$shot" "$magenta" ||
  fail "the report shows no magenta bars: $(pixels "$shot" "$magenta") pixels"

# ---- again: a double click on the page's sample opens Bar Setup on it;
# the bar made green, OK twice: the report's bars are redrawn green
green_cell=4
green=$(grep -a "^color $green_cell " "$geo" | awk '{print $3}')
menu_cmd "$win" "$log" r 530
n=$(count "$log" '^dialog opened: Report Setup$')
rdlg=$(ui_window 'Report Setup' 20) || fail "no Report Setup window the second time"
dlg=$rdlg
ui_focus "$dlg"
click item '300 7 7'
read -r dx dy <<<"$(rel cell '331 3 1')"
eval "$(xdotool getwindowgeometry --shell "$dlg")"
n=$(count "$log" '^dialog opened: Bar Setup$')
xdotool mousemove $((X + dx)) $((Y + dy)) click --repeat 2 --delay 80 1
more_than "$log" '^dialog opened: Bar Setup$' "$n" 20 || fail "a double click on the sample did not open Bar Setup"
bdlg=$(ui_window 'Bar Setup' 20) || fail "no Bar Setup window the second time"
dlg=$bdlg
ui_focus "$dlg"
click cell '337 3 1'
n=$(count "$log" '^bar setup look ')
o=$(count "$log" '^pop-up list open$')
click item '343 12 4'
more_than "$log" '^pop-up list open$' "$o" 15 || fail "the pop-up did not open"
click mcell "4 $green_cell"
wait_n '^bar setup look ' "$n" "the bar's new colour was not taken"
n=$(count "$log" '^bar setup field ')
click cell '336 3 3'
click item '344 10 2'
click cell '340 1 1'
wait_n '^bar setup field ' "$n" "the finish label's field was not taken"
shoot barsetup_app_label.png
n=$(count "$log" '^bar setup ok ')
click item '335 6 1'
wait_n '^bar setup ok ' "$n" "OK did not take the green bar"
read -r _ _ _ _ _ _ _ _ color _ <<<"$(grep -a '^bar setup ok ' "$log" | tail -n 1)"
varnel_wait_for 20 bash -c "! xdotool getwindowname $bdlg >/dev/null 2>&1" || fail "OK did not close Bar Setup"
dlg=$rdlg
n=$(count "$log" '^report setup apply 1 ')
click item '300 6 1'
wait_n '^report setup apply 1 ' "$n" "OK did not apply the green bar"
shot="$out/barsetup_app_report_green.png"
varnel_wait_for 20 shows_bars "$win" "$shot" "$green" ||
  fail "the report's bars were not redrawn green: $(pixels "$shot" "$green") pixels"
[ "$(pixels "$shot" "$magenta")" = 0 ] || fail "magenta bars left after the change"

# ---- saved, read back, and shown by a fresh process
ui_focus "$win"
xdotool key --clearmodifiers ctrl+s
saved_bar() { local d; d=$(fixture_out "$prog" dump "$(winpath "$doc")"); grep -q '^bars = 1$' <<<"$d"; }
varnel_wait_for 30 saved_bar ||
  fail "the saved document has no bar"
quit "$win" "$pid"
dump=$(fixture_out "$prog" dump "$(winpath "$doc")")
grep -q '^barrowhth = 30$' <<<"$dump" || fail "the bar line height was not saved: $dump"
want="bar1 = line 1 start 1,$sfld finish 1,$ffld times 480,1020 shapes 4,3 body 9,1,$color outline 25 labels 0,0 1,1"
grep -qx "$want" <<<"$dump" ||
  fail "the saved bar: $dump"
start two "$(winpath "$doc")"
win=$(frame "$work/two.log")
ui_wait_log "$work/two.log" '^report shown: Schedule$' 30 || fail "the fresh process shows no report"
shot="$out/barsetup_app_reopened.png"
varnel_wait_for 20 shows_bars "$win" "$shot" "$green" ||
  fail "the fresh process shows no green bars"
# The Bars tab, shown from the left dock's menu where the settings hide
# it, offers the bar (its list, or its pop-up in a top dock); a right
# click on it chooses it and offers the tab's menu, whose Setup Bar...
# opens Report Setup and Bar Setup on it.
log="$work/two.log"
grep -aq '^bars list 1 ' "$log" || show_tab 2 '^bars list 1 '
# A tab just shown goes where its dock has room, after it logged its
# place: the bar's line is found by its sample bar, the only bar of its
# colour left of the report or in the top dock.
IFS=, read -r gr gg gb <<<"$green"
hex=$(printf '#%02X%02X%02X' "$gr" "$gg" "$gb")
sample_bar() {   # sets gx gy to a pixel of the tab's sample bar, if drawn
  ui_shot root "$out/barsetup_app_bartab.png"
  read -r gx gy <<<"$(convert "$out/barsetup_app_bartab.png" -crop 420x450+0+70 +repage txt:- |
    grep -m 1 -F "$hex" | sed 's/^\([0-9]*\),\([0-9]*\):.*/\1 \2/')"
  [ -n "$gy" ] && gy=$((gy + 70))   # below the button bar, among the palettes
}
for try in 1 2 3; do
  varnel_wait_for 20 sample_bar || fail "the Bars tab shows no sample bar"
  xdotool mousemove --sync "$gx" "$gy" click 3
  ui_wait_log "$log" '^bars list chosen 1$\|^context menu shown 504$' 5 && break
  xdotool key Escape
done
ui_wait_log "$log" '^bars list chosen 1$\|^bars pop-up 1 1: ' 1 || fail "the right click did not choose the bar"
ui_wait_log "$log" '^context menu shown 504$' 20 || fail "no Bars tab menu"
ui_shot root "$out/barsetup_app_bartab_menu.png"
xdotool key Down Return
ui_wait_log "$log" '^context menu 504 1$' 20 || fail "Setup Bar... was not chosen"
ui_wait_log "$log" '^context opened Report Setup$' 20 || fail "Setup Bar... did not open Report Setup"
ui_wait_log "$log" '^dialog opened: Bar Setup$' 20 || fail "Setup Bar... did not open Bar Setup"
rdlg=$(ui_window 'Report Setup' 20) || fail "no Report Setup window from the Bars tab"
bdlg=$(ui_window 'Bar Setup' 20) || fail "no Bar Setup window from the Bars tab"

# ---- a static value typed survives a click on its editor's radio buttons:
# each case chooses a component and its static value, types into the box,
# and before the box is left clicks another source and the static one
# again (the label's own button, as any other drops a static label); OK
# takes every value typed, and the saved document is read back by a fresh
# process.
#       case |component|"static" button|another source|its box|typed
cases=("date |336 2 1|341 10 3|341 10 2|341 5 2|3/9/2027"
       "time |336 2 2|342 10 3|342 10 2|342 5 2|10:30"
       "label|336 3 3|344 10 4|344 10 4|344 5 1|Done")
dlg=$bdlg
ui_focus "$dlg"
for c in "${cases[@]}"; do
  IFS='|' read -r name comp static other box typed <<<"$c"
  name=${name%% *}
  for k in "$static" "$other" "$box"; do
    [ -n "$(rel item "$k")" ] || fail "no place for the $name editor's item $k"
  done
  click cell "$comp"
  click item "$static"
  click item "$box"
  xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 60 "$typed"
  click item "$other"
  [ "$other" = "$static" ] || click item "$static"
  shoot "barsetup_app_typed_$name.png"
done
n=$(count "$log" '^bar setup ok ')
r=$(count "$log" '^bar setup refused ')
click item '335 6 1'
taken() { [ "$(count "$log" '^bar setup ok ')" -gt "$n" ] || [ "$(count "$log" '^bar setup refused ')" -gt "$r" ]; }
varnel_wait_for 20 taken || fail "OK in Bar Setup did nothing"
[ "$(count "$log" '^bar setup refused ')" = "$r" ] ||
  fail "OK refused the bar: the static start date typed was lost ($(grep -a '^bar setup refused ' "$log" | tail -n 1))"
varnel_wait_for 20 bash -c "! xdotool getwindowname $bdlg >/dev/null 2>&1" || fail "OK did not close Bar Setup"
dlg=$rdlg
n=$(count "$log" '^report setup apply 1 ')
click item '300 6 1'
wait_n '^report setup apply 1 ' "$n" "OK did not apply the typed values"
was=$(md5sum <"$doc")
ui_focus "$win"
xdotool key --clearmodifiers ctrl+s
saved_anew() { [ "$(md5sum <"$doc")" != "$was" ] && fixture_out "$prog" dump "$(winpath "$doc")" | grep -q '^bar1 static = '; }
varnel_wait_for 30 saved_anew || fail "Save did not write the document"
quit "$win" "$pid"
dump=$(fixture_out "$prog" dump "$(winpath "$doc")")
lost=
grep -q '^bar1 static = dates 3/9/2027,- ' <<<"$dump" || lost+=" the static start date 3/9/2027;"
grep -q '^bar1 = .* times 630,1020 ' <<<"$dump" || lost+=" the static start time 10:30;"
grep -q '^bar1 static = .* labels -,Done$' <<<"$dump" || lost+=" the static finish label Done;"
[ -z "$lost" ] || fail "typed and not saved:$lost $dump"
echo "barsetup_app: ok"
