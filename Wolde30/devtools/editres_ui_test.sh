#!/usr/bin/env bash
# The resource editor's windows as a developer meets them, in the real
# program under Wine: editres_ui_test.sh VARNEL.EXE OUTDIR.
# With the debug mode on (DuskOwl and the about box's icon), Edit Resource
# > Edited Res Table... takes lines typed into its working copy ("util"
# refused, "Util" 700 and "StrL" 850 taken, the second set aside) and OK
# keeps them. Open Res Item... refuses the ID 70000 and stays; for button
# captions 9905 it finds the edited
# folder under the developer folder, shows Resource Directory, and opens the
# string-list editor; its first string edited and saved is written into the
# folder, and Open Res Item opened again shows the new caption at once;
# its third string typed over and left by Tab is stored on the third line;
# the second chosen by a click and typed over, Down in the text box stores
# it and makes the third string the current one; saved, the file holds
# each on its line.
# A list built from a source: its second string, dragged onto the first
# line, is the one the text box then edits; the saved file, read back,
# holds every string, the edited one changed. An empty string inserted by a
# Ctrl-click above the first line, then the text box edited and saved: no
# string but the one the box showed is changed.
# What happened is read from the program's log (VARNEL_LOG) and the file.
set -uo pipefail
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"

. "$top/Wolde30/shell/varnel_ui.sh" editres
# A failure keeps the screen as it was.
fail() {
  echo "FAIL: $*" >&2
  import -window root "png:$out/editres_fail.png" 2>/dev/null
  show_logs
  exit 1
}

ui_frames_by_wine

# The developer folders: the application folder holds the edited-resource
# folder with a list of the Open Res Item window's captions in the packed
# form of older resources; the library folder holds nothing.
dev="$work/dev"
rez="$dev/Resource/RezUtils"
mkdir -p "$rez" "$work/libs"
python3 - "$rez/UlSL9905.rz" <<'PY'
import struct, sys
items = [b"ID:", b"Open", b"Cancel", b"Resource Type:", b"Get From wResEditTbl"]
data = struct.pack("<IH", 1, len(items)) + b"".join(bytes([len(s)]) + s for s in items)
open(sys.argv[1], "wb").write(data)
PY
reg='HKCU\Software\QorDev\Vrnl30'
ui_reg add "$reg" /v ApplPath /d "$(winpath "$dev")\\" /f >/dev/null 2>&1
ui_reg add "$reg" /v LibsPath /d "$(winpath "$work/libs")\\" /f >/dev/null 2>&1
cleanup_reg() { ui_reg delete "$reg" /f >/dev/null 2>&1; ui_frames_restore; cleanup; }
trap cleanup_reg EXIT

doc="$work/job.vrn"
fixture "$(dirname "$exe")/docfix_prog.exe" reports "$(winpath "$doc")" 20 || fail "no document"
start one "$(winpath "$doc")"
log="$work/one.log"
win=$(frame "$log")
ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"

# The debug mode: Help > About, "DuskOwl" and a click on the icon.
debug_on "$win" "$log" '^bug menu installed$'

# edit_res ID: Alt+B, Right to the Bug menu, R to Edit Resource..., down to
# item ID and Return.
edit_res() {
  local id=$1 n i
  ui_focus "$win"
  n=$(count "$log" '^menu opened ')
  key alt+b
  more_than "$log" '^menu opened ' "$n" 20 || fail "no menu on Alt+B"
  n=$(count "$log" '^menu opened ')
  key Right
  more_than "$log" '^menu opened ' "$n" 20 || fail "Right did not open the Bug menu"
  n=$(count "$log" '^menu opened ')
  key r
  more_than "$log" '^menu opened ' "$n" 20 || fail "R did not open Edit Resource..."
  for i in $(seq 1 8); do
    grep -a '^menu help ' "$log" | tail -n 1 | has " $id\$" && break
    n=$(count "$log" '^menu help ')
    key Down
    more_than "$log" '^menu help ' "$n" 10 || fail "no menu help for the next item"
  done
  grep -a '^menu help ' "$log" | tail -n 1 | has " $id\$" || fail "item $id not reached"
  key Return
}
# focus_at X Y: the window under the point becomes the active one (a new
# window may not have the keys yet when the program logs it); prints its id.
focus_at() {
  varnel_wait_for 10 window_at "$1" "$2"
  ui_focus "$w_at" || fail "the window at $1,$2 did not become active"
  echo "$w_at"
}
window_at() {   # window_at X Y: the window under the point in $w_at; true unless it is the frame
  w_at=$(xdotool mousemove "$1" "$2" getmouselocation --shell | sed -n 's/^WINDOW=//p')
  [ -n "$w_at" ] && [ "$w_at" != "$win" ]
}
# shot_area L T R B OUT: the screen's area once painted (a modal window
# over the frame is not in the frame's own picture).
shot_area() { varnel_wait_for 15 area_painted "$@" || fail "the area $* was not painted"; }
area_painted() {   # area_painted L T R B OUT: one grab of the area; true when it is painted
  import -window root png:- | convert - -crop "$(($3 - $1))x$(($4 - $2))+$1+$2" +repage "png:$5"
  awk "BEGIN{exit !($(convert "$5" -colorspace gray -format '%[fx:mean]' info:) > 0.3)}"
}
# shot WINDOW OUT: a screenshot once the window has been painted (not black).
shot() {
  local t
  for t in $(seq 1 20); do
    ui_shot "$1" "$2"
    awk "BEGIN{exit !($(convert "$2" -colorspace gray -format '%[fx:mean]' info:) > 0.3)}" && return 0
  done
  fail "window $1 was not painted"
}
last() { grep -a "^$1 " "$log" | tail -n 1; }
cell_result() {   # cell_result N LINE RESULT: waits for validation N+1 and checks it
  more_than "$log" '^edited res cell ' "$1" 20 || fail "no validation after $(last 'edited res cell')"
  last 'edited res cell' | has "^edited res cell $2 $3 " || fail "validation: $(last 'edited res cell'), not line $2 result $3"
}

# ---- the edited-resource table ----
edit_res 1056
ui_wait_log "$log" '^edited res table shown 0 ' 20 || fail "the table window did not open"
read -r _ _ _ _ _ _ cx cy _ _ <<<"$(last 'edited res table shown')"
read -r _ _ _ _ fl ft fr fb <<<"$(last 'edited res first cell')"
tw=$(focus_at $((cx + 250)) $((cy + 20)))
xdotool mousemove $(((fl + fr) / 2)) $(((ft + fb) / 2)) click 1
n=$(count "$log" '^edited res cell ')
xdotool type --delay 40 "util"
key Tab
cell_result "$n" 1 -1
n=$(count "$log" '^edited res cell ')
key BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 40 "Util"
key Tab
cell_result "$n" 1 2
n=$(count "$log" '^edited res cell ')
xdotool type --delay 40 "700"
key Tab
cell_result "$n" 1 1
# Line 2, by a click on its Type cell.
lh=$((fb - ft))
xdotool mousemove $(((fl + fr) / 2)) $((ft + lh + lh / 2)) click 1
n=$(count "$log" '^edited res cell ')
xdotool type --delay 40 "StrL"
key Tab
cell_result "$n" 2 2
n=$(count "$log" '^edited res cell ')
xdotool type --delay 40 "850"
key Tab
cell_result "$n" 2 1
# Its S cell sets it aside (the fourth column's left is past ID's 80 pixels).
n=$(count "$log" '^edited res state ')
xdotool mousemove $((fr + 80 + 20)) $((ft + lh + lh / 2)) click 1
more_than "$log" '^edited res state ' "$n" 20 || fail "the S column took no click"
last 'edited res state' | has '^edited res state 2 ' || fail "state: $(last 'edited res state')"
# The pointer rests on OK, not on a cell whose hint would cover the buttons.
xdotool mousemove $((cx + 44)) $((cy + 20))
shot "$tw" "$out/editres_table.png"
n=$(count "$log" '^edited res table ok ')
ui_focus "$tw"
xdotool mousemove $((cx + 44)) $((cy + 20)) click 1
more_than "$log" '^edited res table ok ' "$n" 20 || fail "OK did not close the table window"
last 'edited res table ok' | has '^edited res table ok 2 ' || fail "OK: $(last 'edited res table ok'), not 2 lines"

# saved_strl FILE STRING...: the string list saved in FILE holds exactly
# these strings, in this order.
saved_strl() {
  python3 - "$@" <<'PY'
import struct, sys
d = open(sys.argv[1], "rb").read()
# The list's fields: version 2, the count, then per string a 16-bit 1,
# its byte count and its UTF-16 text; found where they run to the end.
def strings_at(o):
    if len(d) < o + 8 or struct.unpack_from("<I", d, o)[0] != 2:
        return None
    count, o, out = struct.unpack_from("<I", d, o + 4)[0], o + 8, []
    for _ in range(count):
        if len(d) < o + 6 or struct.unpack_from("<H", d, o)[0] != 1:
            return None
        n = struct.unpack_from("<I", d, o + 2)[0]
        out.append(d[o + 6:o + 6 + n].decode("utf-16-le", "replace"))
        o += 6 + n
    return out if o == len(d) else None
found = [s for s in (strings_at(o) for o in range(len(d))) if s is not None]
print("saved strings:", found, file=sys.stderr)
sys.exit(0 if found == [sys.argv[2:]] else 1)
PY
}

# ---- Open Res Item on the button captions of window 9905 ----
open_item() {
  edit_res 1052
  ui_wait_log "$log" '^open res item shown ' 20 || fail "Open Res Item did not open"
  read -r _ _ _ _ _ _ ox oy _ _ <<<"$(last 'open res item shown')"
  ow=$(focus_at $((ox + 240)) $((oy + 100)))
}
open_item
grep -a '^open res item caption ' "$log" | tail -n 1 | has 'caption ID:$' || fail "caption: $(last 'open res item caption')"
# An ID past 16 bits is refused as the field is left for Open: nothing
# opens, and the window stays for the ID to be typed again.
xdotool type --delay 40 "70000"
n=$(count "$log" '^open res item id refused$')
xdotool mousemove $((ox + 236)) $((oy + 24)) click 1
more_than "$log" '^open res item id refused$' "$n" 20 || fail "an ID past 16 bits was taken"
grep -aq '^open res item [0-9-]* [0-9-]* ' "$log" && fail "Open went ahead: $(last 'open res item')"
xdotool mousemove $((ox + 145)) $((oy + 22)) click 1
key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
# open_list KIND ID STRINGS: the ID typed, the kind chosen in the matrix
# (it opens on a click and moves by keys from UWnd, 2), Open; the folder
# is found under the developer folder, Resource Directory asks to keep it
# and Return keeps it; the string-list editor opens on the list.
open_list() {
  local kind=$1 id=$2 strings=$3 keyname i n d
  xdotool type --delay 40 "$id"
  for keyname in Down Right; do
    n=$(count "$log" '^Key Result: ')
    m=$(count "$log" '^pop-up list open$')
    xdotool mousemove $((ox + 150)) $((oy + 53)) click 1
    more_than "$log" '^pop-up list open$' "$m" 15 || fail "the pop-up did not open"
    for i in $(seq 3 "$kind"); do key "$keyname"; done
    key Return
    more_than "$log" '^Key Result: ' "$n" 10 || fail "the kind matrix did not open"
    last 'Key Result:' | has "Result: $kind\$" && break
  done
  last 'Key Result:' | has "Result: $kind\$" || fail "kind $kind not chosen: $(last 'Key Result:')"
  xdotool mousemove $((ox + 236)) $((oy + 24)) click 1
  ui_wait_log "$log" "^open res item $kind $id " 20 || fail "Open did not take kind $kind, ID $id: $(last 'open res item')"
  n=$(count "$log" '^resource directory closed ')
  more_than "$log" '^resource directory shown ' "$(count "$log" '^resource directory closed ')" 20 ||
    fail "Resource Directory did not show"
  read -r _ _ _ _ _ dx dy dr db <<<"$(last 'resource directory shown')"
  d=$(focus_at $((dx + 380)) $((dy + 100)))
  [ -e "$out/editres_directory.png" ] || shot_area $((dx - 4)) $((dy - 24)) $((dr + 4)) $((db + 4)) "$out/editres_directory.png"
  key Return
  more_than "$log" '^resource directory closed 1 ' "$n" 20 || fail "Resource Directory not closed by OK"
  ui_wait_log "$log" "^strledit shown $kind $strings " 20 || fail "the string-list editor did not open on $strings strings"
}
rm -f "$out/editres_directory.png"
open_list 7 9905 5
read -r _ _ _ _ sx sy _ _ <<<"$(last 'strledit shown')"
sw=$(focus_at $((sx + 180)) $((sy + 20)))
# The first string's text is selected in the text box: typed over, saved.
xdotool type --delay 40 "Key:"
n=$(count "$log" '^strledit saved ')
xdotool mousemove $((sx + 230)) $((sy + 20)) click 1
more_than "$log" '^strledit saved ' "$n" 20 || fail "Save did nothing"
last 'strledit stored' | has '^strledit stored 1 5' || fail "the text was not stored: $(last 'strledit stored')"
last 'strledit saved' | has "^strledit saved $((7 * 65536 + 9905)) 0" || fail "save: $(last 'strledit saved')"
shot "$sw" "$out/editres_strledit.png"
python3 - "$rez/UlSL9905.rz" <<'PY' || fail "the saved file does not hold the new caption"
import sys
d = open(sys.argv[1], "rb").read()
sys.exit(0 if "Key:".encode("utf-16-le") in d and b"ID:" not in d else 1)
PY
# A string chosen by a click and typed over goes to its own line when Tab
# leaves the text box, as Return and a click elsewhere take it.
read -r _ _ _ nl nt nr nb tl tr <<<"$(last 'strledit first cells')"
lh=$((nb - nt - 1))
n=$(count "$log" '^strledit current ')
xdotool mousemove $(((tl + tr) / 2)) $((nt + 2 * lh + lh / 2)) click 1
more_than "$log" '^strledit current ' "$n" 20 || fail "a click on line 3 made nothing current"
last 'strledit current' | has '^strledit current 3 5$' || fail "the click on line 3: $(last 'strledit current')"
n=$(count "$log" '^strledit stored ')
xdotool type --delay 40 "Quit"
key Tab
more_than "$log" '^strledit stored ' "$n" 20 || fail "Tab stored nothing"
last 'strledit stored' | has '^strledit stored 3 5 ' || fail "Tab stored the text on another line: $(last 'strledit stored')"
# Down typed in the text box stores its text and moves the list to the
# next string, as a click on it would. Line 2 is chosen by a click: a
# second click on line 3 could come within the double-click time of the
# first, and a double click deletes the string.
n=$(count "$log" '^strledit current ')
xdotool mousemove $(((tl + tr) / 2)) $((nt + lh + lh / 2)) click 1
more_than "$log" '^strledit current ' "$n" 20 || fail "a click on line 2 made nothing current"
last 'strledit current' | has '^strledit current 2 5$' || fail "the click on line 2: $(last 'strledit current')"
xdotool type --delay 40 "Find"
n=$(count "$log" '^strledit current ')
key Down
more_than "$log" '^strledit current ' "$n" 20 || fail "Down in the text box moved the list to no other string"
last 'strledit current' | has '^strledit current 3 5$' || fail "Down: $(last 'strledit current')"
last 'strledit stored' | has '^strledit stored 2 5 ' || fail "Down stored the text on another line: $(last 'strledit stored')"
grep -aq '^strledit deleted ' "$log" && fail "a string was deleted: $(last 'strledit deleted')"
# Saved and read back: each typed string on its own line, none lost.
n=$(count "$log" '^strledit saved ')
xdotool mousemove $((sx + 230)) $((sy + 20)) click 1
more_than "$log" '^strledit saved ' "$n" 20 || fail "Save did nothing"
python3 - "$rez/UlSL9905.rz" <<'PY' || fail "the saved list does not hold the strings typed on their lines"
import sys
d = open(sys.argv[1], "rb").read()
u = lambda w: w.encode("utf-16-le")
at = [d.find(u(w)) for w in ["Key:", "Find", "Quit", "Resource Type:", "Get From wResEditTbl"]]
sys.exit(0 if -1 not in at and at == sorted(at) and u("Open") not in d and u("Cancel") not in d else 1)
PY
xdotool mousemove $((sx + 302)) $((sy + 20)) click 1
# Open Res Item again: its caption is the edited one.
open_item
grep -a '^open res item caption ' "$log" | tail -n 1 | has 'caption Key:$' || fail "the dialog kept its caption: $(last 'open res item caption')"
shot "$ow" "$out/editres_open_item.png"
key Escape

# ---- Build Utils ... on a small source ----
# It writes into the edited-resource folder (PCPath under the developer
# folder); Open Res Item then reads the new list back from there.
src="$work/smallW.udt"
printf '213\r\nPCPath\r\n<DevApplPath>Resource\\RezUtils\\\r\nStrL,31000\r\nBuilt\r\n2\r\nAlpha\r\nBeta two\r\nFCMp\r\n31000\r\n1\r\n6\r\n1\r\n2\r\n' >"$src"
edit_res 1058
dlg=$(ui_window 'Open' 20) || fail "Build Utils did not ask for a source"
ui_focus "$dlg"
xdotool type --delay 20 "$(winpath "$src")"
key Return
varnel_wait_for 20 test -s "$rez/FCMp31000.rz" || fail "Build Utils wrote nothing: $(ls "$rez")"
python3 - "$rez" <<'PY' || fail "the files written do not hold the source's definitions"
import os, sys
d = sys.argv[1]
strl = open(os.path.join(d, "StrL31000.rz"), "rb").read()
fcmp = open(os.path.join(d, "FCMp31000.rz"), "rb").read()
ok = "Alpha".encode("utf-16-le") in strl and "Beta two".encode("utf-16-le") in strl
sys.exit(0 if ok and fcmp == bytes([1, 0, 6, 0, 1, 0, 2, 0]) else 1)
PY
open_item
open_list 6 31000 2
read -r _ _ _ _ sx sy _ _ <<<"$(last 'strledit shown')"
sw=$(focus_at $((sx + 180)) $((sy + 20)))
shot "$sw" "$out/editres_built_list.png"
# A string dragged by its number onto another line stays the current one,
# as a click there would make it: "Beta two", chosen by a click and
# dragged onto line 1, is what the text box shows, and what is typed there
# and taken by Return replaces it; "Alpha", moved to line 2, stays. The
# file saved, read back, holds both in their new order.
read -r _ _ _ nl nt nr nb tl tr <<<"$(last 'strledit first cells')"
lh=$((nb - nt - 1)) nx=$(((nl + nr) / 2))   # neighbouring lines share a border
n=$(count "$log" '^strledit current ')
xdotool mousemove $(((tl + tr) / 2)) $((nt + lh + lh / 2)) click 1
more_than "$log" '^strledit current ' "$n" 20 || fail "a click on line 2 made nothing current"
last 'strledit current' | has '^strledit current 2 2$' || fail "the click: $(last 'strledit current')"
n=$(count "$log" '^strledit current ')
m=$(count "$log" '^strledit moved ')
ui_drag "$nx" $((nt + lh + lh / 2)) "$nx" $((nt + lh / 4)) 8
more_than "$log" '^strledit moved ' "$m" 20 || fail "the drag moved nothing"
last 'strledit moved' | has '^strledit moved 2 1 ' || fail "the drag: $(last 'strledit moved')"
more_than "$log" '^strledit current ' "$n" 20 || fail "the dropped string did not become the current one"
last 'strledit current' | has '^strledit current 1 2$' || fail "after the drag: $(last 'strledit current')"
n=$(count "$log" '^strledit stored ')
xdotool type --delay 40 "Beta 2"
key Return
more_than "$log" '^strledit stored ' "$n" 20 || fail "Return stored nothing"
last 'strledit stored' | has '^strledit stored 1 2' || fail "the text went to another line: $(last 'strledit stored')"
n=$(count "$log" '^strledit saved ')
xdotool mousemove $((sx + 230)) $((sy + 20)) click 1
more_than "$log" '^strledit saved ' "$n" 20 || fail "Save did nothing"
last 'strledit saved' | has "^strledit saved $((6 * 65536 + 31000)) 0" || fail "save: $(last 'strledit saved')"
shot "$sw" "$out/editres_dragged_list.png"
saved_strl "$rez/StrL31000.rz" "Beta 2" Alpha || fail "the saved list is not Beta 2, Alpha"
# A Ctrl-click above the first line inserts an empty string there; the
# text box then edits the string of the line that is current, so what is
# typed there changes that string and no other. Saved and read back, the
# list holds the empty string and both strings, one of them edited.
n=$(count "$log" '^strledit current ')
xdotool mousemove $(((tl + tr) / 2)) $((nt + lh + lh / 2)) click 1
more_than "$log" '^strledit current ' "$n" 20 || fail "a click on line 2 made nothing current"
last 'strledit current' | has '^strledit current 2 2$' || fail "the click on line 2: $(last 'strledit current')"
xdotool mousemove $(((tl + tr) / 2)) $((nt + 2)) keydown ctrl click 1 keyup ctrl
n=$(count "$log" '^strledit saved ')
xdotool mousemove $((sx + 230)) $((sy + 20)) click 1
more_than "$log" '^strledit saved ' "$n" 20 || fail "Save did nothing"
saved_strl "$rez/StrL31000.rz" "" "Beta 2" Alpha || fail "Ctrl-click above the first line inserted no empty string"
xdotool mousemove $((sx + 170)) $((sy + 76)) click 1
n=$(count "$log" '^strledit stored ')
key End
xdotool type --delay 40 "!"
key Return
more_than "$log" '^strledit stored ' "$n" 20 || fail "Return stored nothing"
n=$(count "$log" '^strledit saved ')
xdotool mousemove $((sx + 230)) $((sy + 20)) click 1
more_than "$log" '^strledit saved ' "$n" 20 || fail "Save did nothing"
saved_strl "$rez/StrL31000.rz" "" "Beta 2" "Alpha!" || saved_strl "$rez/StrL31000.rz" "!" "Beta 2" Alpha ||
  fail "typing after the insert changed another string than the one the text box showed"
xdotool mousemove $((sx + 302)) $((sy + 20)) click 1

# ---- Open Res Item of kind UWnd opens the window worksheet ----
open_item
xdotool type --delay 40 "9905"
xdotool mousemove $((ox + 236)) $((oy + 24)) click 1
ui_wait_log "$log" "^open res item 2 9905 " 20 || fail "Open did not take kind 2, ID 9905: $(last 'open res item')"
# No edited file of the window is found: the folder is asked for (the
# system's Open dialog, given a file of the folder), then kept.
n=$(count "$log" '^resource directory closed ')
dlg=$(ui_window 'Open' 20) || fail "the folder was not asked for"
ui_focus "$dlg"
xdotool type --delay 20 "$(winpath "$rez/UlSL9905.rz")"
key Return
more_than "$log" '^resource directory shown ' "$n" 20 || fail "Resource Directory did not show"
read -r _ _ _ _ _ dx dy _ _ <<<"$(last 'resource directory shown')"
focus_at $((dx + 380)) $((dy + 100)) >/dev/null
key Return
more_than "$log" '^resource directory closed 1 ' "$n" 20 || fail "Resource Directory not closed by OK"
ui_wait_log "$log" '^worksheet opened 9905 [1-9]' 20 || fail "no window worksheet for 9905"
ws=$(ui_window 'Worksheet' 20) || ws=$win
shot "$ws" "$out/editres_worksheet.png"
quit "$win" "$pid"
echo "PASS"
