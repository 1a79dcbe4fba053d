#!/usr/bin/env bash
# Export and import of delimited text in the program as a user meets them,
# under Wine on the virtual display the test run started:
# impexp_ui_test.sh SCENARIO VARNEL.EXE OUTDIR
#   export  File > Export > Text ... over a report of the values 1 to 5:
#           File on Disk with a typed path, column names, commas; Python's
#           csv module reads the file; a second export to the same file
#           asks before replacing it (a screenshot of the dialog).
#   html    File > Export > HTML ... with column names to a typed .htm
#           path, then HTML Options: a title typed, First Line is Header
#           and the divider before the table ticked (a screenshot); an
#           HTML parser (html5lib when installed) finds the title, the
#           divider, the header cell "n" and the rows 1 to 5, each a cell
#           of its own; a second export with HTML Options cancelled leaves
#           the page as it was.
#   picture File > Export > Picture ...: OK, the Save As dialog given a
#           .bmp path; ImageMagick's identify reads a BMP of the whole
#           report (a screenshot of the dialog); again with a .png path
#           typed over the same (BMP) filter: a PNG of that name.
#   page    File > Print Preview, then File > Export > Picture ... of its
#           first page twice: the grid area (the first choice) and
#           Document and Paper (a screenshot); ImageMagick's identify finds
#           the paper larger than the grid area and shaped as a Letter
#           sheet.
#   awkward Export > Text and Export > HTML of a report whose names hold a
#           double quote inside and first, a tab, CR LF and a comma, and
#           whose Cost heading holds CR LF: Python's csv module (tab
#           dialect) and html5lib read every value back cell for cell, the
#           heading with blanks for its line ends.
#   fullwrite  File > Export > Picture ... over an existing report.bmp while
#           the disk fills (the program may not write a file past 256 KiB,
#           the signal of such a write ignored as a full disk gives none):
#           the write fails, the user is told (a screenshot of the
#           message), and report.bmp holds the previous picture.
#   toolarge  File > Export > Picture ... of a 2,500-line report, too tall
#           for 16-bit coordinates: OK tells the user why (a screenshot of
#           the message) and no Save As dialog, no file.
#   kinds   File > Export > Picture ... from the keyboard (Return for OK)
#           to each kind the Save As dialog offers: ImageMagick reads BMP,
#           JPEG, PNG and TIFF pictures of one size; the JPEG is written at
#           quality 99, then at 75 once the quality file says so; the PNG
#           holds a palette (at most 256 colours) where the JPEG keeps full
#           colour; a TIFF written again over itself holds one page; the
#           metafiles carry their headers (placeable key and checksum, the
#           enhanced metafile's header record). Escape closes the dialog
#           without asking for a file or writing one.
#   clipboard  Export > Text to the clipboard, then File > Import from the
#           clipboard at the end of the report without the monitor: the
#           report's five values come in again as records 6 to 10, which a
#           fresh process reads from the saved document.
#   import  File > Import ... of a TSV that Python's csv module wrote,
#           from a typed path, monitored: the monitor after the first
#           record (a screenshot), Import All Remaining Lines, the count
#           told; saved, a fresh process reads the new records.
#   quoted  File > Import ... (Fields Enclosed in Quotes ticked) of a small
#           TSV into the awkward document's Name and Cost: quoted names
#           (a doubled quote standing for one, a tab inside),
#           costs left empty as a line's last field, the last line without
#           a line end; saved, a fresh process reads each name with its
#           own cost, the empty ones empty, and no record more.
#   follow  Export Data set up on Schedule, then Costs shown from the Report
#           menu: the dialog closes, nothing applied; Import Data on Costs,
#           then Report > Delete deletes Costs: the dialog closes; Export
#           on Schedule then writes Schedule's rows (Python's csv reads
#           them); saved, a fresh process finds no Costs.
set -uo pipefail
scenario=$1 exe=$2 out=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" impexp
fix="$(dirname "$exe")/docfix_prog.exe"
mkdir -p "$out"

shot() { ui_shot_around "$1" "$2" || fail "no screenshot $2"; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# Waits for a message box over the frame and answers it with Return.
answer_box() {
  varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "no message box"
  box=$(other_box "$win")
  ui_focus "$box"
  key Return
}
# export_item KEY: File > Export > the item of access key KEY from the
# keyboard; waits until a command ran, and leaves $n at the log's length
# before. Each key's effect is waited for in the log (the File menu, the
# Export pop-up, the command); a key the menus lost on a loaded display is
# pressed again, only while the menu it was meant for is still open.
export_item() {
  local m i
  ui_focus "$win"
  n=$(lines "$log")
  key alt+f
  after "$log" "$n" '^menu opened ' 20
  for i in 1 2 3; do
    key e
    varnel_wait_for 5 bash -c "tail -n +$((n + 1)) '$log' | grep -aq '^menu opened 10 '" && break
    echo "key e $i: no Export pop-up yet" >&2
  done
  after "$log" "$n" '^menu opened 10 ' 20
  m=$(lines "$log")
  for i in 1 2 3; do
    key "$1"
    varnel_wait_for 5 bash -c "tail -n +$((m + 1)) '$log' | grep -aq '^status normal\$\|^command [0-9]*\$'" && break
    echo "key $1 $i: the Export pop-up is still open" >&2
  done
  after "$log" "$n" '^command [0-9]*$' 20
}
# File > Export > Text ... (or the item of the access key given) from the
# keyboard; sets $dlg.
export_dialog() {
  local n item=${1:-t}
  export_item "$item"
  after "$log" "$n" '^dialog opened: Export Data$' 20
  dlg=$(ui_window '^Export Data$' 20) || fail "no Export Data window"
  ui_focus "$dlg"
}

# File > Export > Picture ... from the keyboard; sets $dlg, and $n to the
# log's lines before the menu.
picture_dialog() {
  export_item p
  after "$log" "$n" '^dialog opened: Export Picture$' 20
  dlg=$(ui_window '^Export Picture$' 20) || fail "no Export Picture window"
  ui_focus "$dlg"
}
# picture_to FILE [replace]: the picture dialog's OK by Return, FILE typed
# into Save As (and the question about replacing it answered Yes).
picture_to() {
  picture_dialog
  key Return
  save=$(ui_window '^Save As$' 20) || fail "no Save As dialog for $1"
  ui_focus "$save"
  xdotool type --delay 20 "$(winpath "$1")"
  key Return
  if [ "${2:-}" = replace ]; then
    ask=$(ui_window '^Error$' 20) || fail "no question about replacing $1"
    ui_focus "$ask"
    key y
  fi
}

# Python reads the exported file $2 (csv in the tab dialect, or html5lib's
# tree of the page for "html") and compares its rows, cell for cell, with
# those of the awkward document: its headings, then its six records (in
# the text, the one that begins with a double quote as its bytes).
read_back() {
  /usr/bin/python3 - "$1" "$2" <<'PY'
import sys
kind, path = sys.argv[1:3]
want = [['Name', 'Cost  (USD)'], ['12" pipe', '1'], ['"As built" drawing', '2'], ['tab\there', '3'],
        ['line1\r\nline2', '4'], ['a,b', '5'], ['', '6']]
raw = open(path, 'rb').read()
if kind == 'html':
    import html5lib
    doc = html5lib.parse(raw.decode('ascii'), namespaceHTMLElements=False)
    rows = [[''.join(c.itertext()) for c in tr if c.tag in ('td', 'th')] for tr in doc.iter('tr')]
    # A page's reader takes CR LF as LF, and an empty cell holds a no-break space.
    want = [[c.replace('\r\n', '\n') or '\u00a0' for c in r] for r in want]
else:
    import csv, io
    rows = list(csv.reader(io.StringIO(raw.decode('cp1252'), newline=''), dialect='excel-tab'))
    # Without quotes asked for, a value that merely begins with a double
    # quote goes out as it is, where csv takes that quote for an opening one.
    line = b'\r\n"As built" drawing\t2\r\n'
    assert line in raw, ('not written as it is', raw)
    rows, want = rows[:2] + rows[3:], want[:2] + want[3:]
assert rows == want, (rows, want)
PY
}

# import_all FILE N [quotes]: File > Import ... of FILE from its typed
# path (with Fields Enclosed in Quotes ticked when asked), monitored: the
# monitor after the first line, Import All Remaining Lines, N records
# told, none refused; the frame has the focus again.
import_all() {
  local n
  ui_focus "$win"
  n=$(lines "$log")
  key alt+f
  after "$log" "$n" '^menu opened ' 20
  key i
  after "$log" "$n" '^dialog opened: Import Data$' 20
  dlg=$(ui_window '^Import Data$' 20) || fail "no Import Data window"
  ui_focus "$dlg"
  click "$dlg" 30 36       # File on Disk
  click "$dlg" 265 36      # the path
  xdotool type --delay 20 "$(winpath "$1")"
  [ "${3:-}" = quotes ] && click "$dlg" 30 226   # Fields Enclosed in Quotes
  shot "$dlg" "$out/${scenario}_dialog.png"
  n=$(lines "$log")
  click "$dlg" 338 324     # OK
  after "$log" "$n" "^import applied 1 1 1 0 1 $([ "${3:-}" = quotes ] && echo 1 || echo 0) 1\$" 20
  after "$log" "$n" '^import monitor open$' 20
  mon=$(ui_window '^Import Monitor$' 20) || fail "no Import Monitor window"
  shot "$mon" "$out/${scenario}_monitor.png"
  click "$mon" 296 24      # Import All Remaining Lines
  after "$log" "$n" '^import monitor answer 2$' 20
  # Monitored too, the new records go straight into the file's fields.
  after "$log" "$n" "^import done $2 0 1 $2\$" 30
  answer_box
  ui_focus "$win"
}

# list_click LINE: a click on line LINE of the palette's Reports list.
list_click() {
  local l t
  read -r l t _ <<<"$(grep -a '^reports list at ' "$log" | tail -n 1 | cut -d' ' -f4-)"
  [ -n "$t" ] || fail "the Reports list did not log its place"
  xdotool mousemove $((l + 60)) $((t + ($1 - 1) * 18 + 9)) click 1
}

ui_reg delete 'HKCU\Software\Qor Software' /f >/dev/null 2>&1
# The clicks below are at places within the dialogs' client areas, as they
# stand when the system frames the windows: an earlier test of the same
# prefix may have left Wine drawing the frames itself.
ui_frames_restore
doc="$work/numbers.vrn"
log="$work/main.log"
case "$scenario" in
awkward | quoted) fixture "$fix" awkward "$(winpath "$doc")" || fail "no document" ;;
toolarge) fixture "$fix" reports "$(winpath "$doc")" 2500 || fail "no document" ;;
*) fixture "$fix" reports "$(winpath "$doc")" 5 || fail "no document" ;;
esac
if [ "$scenario" = fullwrite ]; then
  trap '' XFSZ
  ulimit -S -f 256
fi
start main "$(winpath "$doc")"
[ "$scenario" = fullwrite ] && ulimit -S -f "$(ulimit -H -f)"
win=$(frame "$log")
main=$pid
ui_wait_log "$log" '^report shown: \(Schedule\|Entry\)$' 30 || fail "the report was not shown"

case "$scenario" in
export)
  file="$work/out.txt"
  export_dialog
  click "$dlg" 30 36       # File on Disk
  click "$dlg" 265 36      # the path
  xdotool type --delay 20 "$(winpath "$file")"
  click "$dlg" 30 128      # Export Column Names
  click "$dlg" 360 152     # Commas
  shot "$dlg" "$out/export_dialog.png"
  n=$(lines "$log")
  click "$dlg" 338 360     # OK
  after "$log" "$n" '^export applied 1 2 1 0 0 1$' 20
  after "$log" "$n" '^export written ' 20
  [ -f "$file" ] || fail "no file written"
  python3 - "$file" <<'PY' || fail "the export does not read back: $(od -c "$file" | head)"
import csv, sys
with open(sys.argv[1], newline='', encoding='cp1252') as f:
    rows = list(csv.reader(f))
assert rows == [['n'], ['1'], ['2'], ['3'], ['4'], ['5']], rows
PY
  # The same file again: asked first, then replaced.
  echo stale >"$file"
  export_dialog
  n=$(lines "$log")
  click "$dlg" 338 360
  after "$log" "$n" '^export asks to replace the file$' 20
  answer_box
  after "$log" "$n" '^export written ' 20
  grep -q stale "$file" && fail "the file was not replaced"
  head -c 3 "$file" | has '^n' || fail "the replaced file does not start with the names: $(head -c 20 "$file" | od -c)"
  ;;
html)
  file="$work/out.htm"
  export_dialog h
  click "$dlg" 30 36       # File on Disk
  click "$dlg" 265 36      # the path
  xdotool type --delay 20 "$(winpath "$file")"
  click "$dlg" 30 128      # Export Column Names
  click "$dlg" 360 152     # Commas: the page is built with tabs all the same
  n=$(lines "$log")
  click "$dlg" 338 360     # Next
  after "$log" "$n" '^export applied 3 2 1 0 0 1$' 20
  # HTML Options: a title typed over the selected one, First Line is
  # Header and Divider Line Before Table ticked, a border of 3, OK.
  after "$log" "$n" '^dialog opened: HTML Options$' 20
  opts=$(ui_window '^HTML Options$' 20) || fail "no HTML Options window"
  ui_focus "$opts"
  xdotool type --delay 20 'Numbers & more'
  # The options are kept from an earlier run: only those off are ticked.
  set -- $(grep -a '^html options header, line before ' "$log" | tail -n 1 | tr -d '\r' | awk '{print $6, $7}')
  [ "${1:-0}" = 1 ] || click "$opts" 156 119    # First Line is Header
  [ "${2:-0}" = 1 ] || click "$opts" 326 119    # Divider Line Before Table
  # Table Border Width: its text taken out from its end and 3 typed.
  click "$opts" 186 256
  key BackSpace BackSpace BackSpace
  xdotool type --delay 20 '3'
  shot "$opts" "$out/html_options.png"
  click "$opts" 364 324    # OK
  after "$log" "$n" '^html options applied$' 20
  after "$log" "$n" '^export written ' 20
  told=$(grep -a '^export written ' "$log" | tail -n 1 | tr -d '\r' | awk '{print $3}')
  [ "$told" = "$(stat -c %s "$file")" ] || fail "the log tells $told bytes written, the page has $(stat -c %s "$file")"
  python3 - "$file" <<'PY' || fail "the page does not parse as wanted: $(cat "$file")"
import sys
from html.parser import HTMLParser
text = open(sys.argv[1], encoding='ascii').read()
# The options as an independent parser sees them: the title, the divider
# before the table and the table's border.
class Page(HTMLParser):
    def __init__(self):
        super().__init__(); self.tags = []; self.title = ''; self.intitle = False; self.border = None
    def handle_starttag(self, tag, attrs):
        self.tags.append(tag); self.intitle = tag == 'title'
        if tag == 'table': self.border = dict(attrs).get('border')
    def handle_endtag(self, tag):
        if tag == 'title': self.intitle = False
    def handle_data(self, data):
        if self.intitle: self.title += data
page = Page(); page.feed(text)
assert page.title.strip() == 'Numbers & more', page.title
assert page.border == '3', page.border
assert 'hr' in page.tags and page.tags.index('hr') < page.tags.index('table'), page.tags
try:
    import html5lib
    doc = html5lib.parse(text, namespaceHTMLElements=False)
    rows = [[(c.tag, ''.join(c.itertext()).strip()) for c in tr if c.tag in ('td', 'th')] for tr in doc.iter('tr')]
except ImportError:
    from html.parser import HTMLParser
    class Rows(HTMLParser):
        def __init__(self):
            super().__init__(); self.rows = []; self.cell = None
        def handle_starttag(self, tag, attrs):
            if tag == 'tr': self.rows.append([])
            if tag in ('td', 'th'): self.cell = [tag, '']
        def handle_endtag(self, tag):
            if tag in ('td', 'th') and self.cell:
                self.rows[-1].append((self.cell[0], self.cell[1].strip())); self.cell = None
        def handle_data(self, data):
            if self.cell: self.cell[1] += data
    p = Rows(); p.feed(text); rows = p.rows
want = [[('th', 'n')]] + [[('td', str(i))] for i in range(1, 6)]
assert rows == want, rows
PY
  # Again, with HTML Options cancelled: the page stays as it was.
  cp "$file" "$work/first.htm"
  export_dialog h
  n=$(lines "$log")
  click "$dlg" 338 360     # Next
  after "$log" "$n" '^dialog opened: HTML Options$' 20
  opts=$(ui_window '^HTML Options$' 20) || fail "no HTML Options window"
  ui_focus "$opts"
  click "$opts" 450 324    # Cancel
  after "$log" "$n" '^html options cancelled$' 20
  after "$log" "$n" '^export not built$' 20
  cmp -s "$file" "$work/first.htm" || fail "a cancelled export changed the page"
  ;;
picture)
  file="$work/report.bmp"
  picture_dialog
  shot "$dlg" "$out/export_picture.png"
  key Return
  save=$(ui_window '^Save As$' 20) || fail "no Save As dialog"
  ui_focus "$save"
  xdotool type --delay 20 "$(winpath "$file")"
  key Return
  after "$log" "$n" '^export picture done$' 30
  [ -f "$file" ] || fail "no picture written"
  info=$(identify -format '%m %w %h' "$file") || fail "identify cannot read the picture"
  set -- $info
  [[ "$1" == BMP* ]] && [ "$2" -gt 100 ] && [ "$3" -gt 50 ] || fail "not a whole report: $info"
  convert "$file" "$out/export_picture_report.png" || fail "convert cannot read the picture"
  # A name typed with the extension of another kind the dialog offers
  # keeps it, and the picture is of that kind.
  file="$work/report.png"
  picture_dialog
  key Return
  save=$(ui_window '^Save As$' 20) || fail "no Save As dialog"
  ui_focus "$save"
  xdotool type --delay 20 "$(winpath "$file")"
  key Return
  after "$log" "$n" '^export picture done$' 30
  [ -f "$file.bmp" ] && fail "the typed extension got the filter's: $file.bmp"
  [ -f "$file" ] || fail "no picture written as $file"
  [ "$(identify -format '%m' "$file")" = PNG ] || fail "not a PNG: $(identify "$file")"
  ;;
awkward)
  file="$work/out.txt"
  export_dialog
  click "$dlg" 30 36       # File on Disk
  click "$dlg" 265 36      # the path
  xdotool type --delay 20 "$(winpath "$file")"
  click "$dlg" 30 128      # Export Column Names
  n=$(lines "$log")
  click "$dlg" 338 360     # OK
  after "$log" "$n" '^export applied 1 1 1 0 0 1$' 20
  after "$log" "$n" '^export written ' 20
  cp "$file" "$out/awkward.txt"
  err=$(read_back text "$file" 2>&1) || fail "the text does not give the values back: $err"
  file="$work/out.htm"
  export_dialog h
  click "$dlg" 265 36      # the path, the text file's forgotten in HTML mode
  xdotool type --delay 20 "$(winpath "$file")"
  n=$(lines "$log")
  click "$dlg" 338 360     # Next
  after "$log" "$n" '^dialog opened: HTML Options$' 20
  opts=$(ui_window '^HTML Options$' 20) || fail "no HTML Options window"
  ui_focus "$opts"
  click "$opts" 364 324    # OK
  after "$log" "$n" '^html options applied$' 20
  after "$log" "$n" '^export written ' 20
  cp "$file" "$out/awkward.htm"
  err=$(read_back html "$file" 2>&1) || fail "the page does not give the values back: $err"
  ;;
fullwrite)
  file="$work/report.bmp"
  printf 'the previous picture' >"$file"
  # The Save As dialog asks before it names a file that is there.
  picture_to "$file" replace
  # The file is written before the user is told: both are looked at.
  boxed="[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]"
  varnel_wait_for 60 bash -c "$boxed || grep -aq '^export picture done\$' '$log'"
  kept=yes
  [ "$(cat "$file")" = 'the previous picture' ] || kept="no: $(head -c 16 "$file" | od -An -c | head -n 1)"
  bash -c "$boxed" || fail "a picture that could not be written was not told (previous picture kept: $kept)"
  box=$(other_box "$win")
  shot "$box" "$out/export_picture_not_written.png"
  ui_focus "$box"
  key Return
  after "$log" "$n" '^export picture done$' 30
  [ "$kept" = yes ] || fail "report.bmp lost the previous picture ($kept)"
  ls "$work" | grep -qi '\.tsf$' && fail "a scratch file was left: $(ls "$work")"
  ;;
kinds)
  # pic FILE [replace]: File > Export > Picture ..., OK by Return, FILE
  # typed into Save As (and the question about replacing it answered Yes).
  pic() {
    picture_to "$@"
    after "$log" "$n" '^export picture done$' 60
    [ -s "$1" ] || fail "nothing written to $1"
  }
  # The JPEG quality file, which a run of this scenario before on the same
  # prefix leaves behind: the first JPEG is written without one.
  quality="$WINEPREFIX/drive_c/users/$(whoami)/QorSoft/Vrnl30/AppD150.ApD"
  rm -f "$quality"
  # Escape: the dialog goes, no file is asked for, nothing is written.
  picture_dialog
  key Escape
  after "$log" "$n" '^export picture done$' 30
  [ -n "$(xdotool search --onlyvisible --name '^Save As$' 2>/dev/null)" ] && fail "Escape asked for a file"
  ls "$work" | grep -qiE '\.(bmp|jpg|png|tif|emf|wmf|pct)$' && fail "Escape wrote a picture: $(ls "$work")"

  pic "$work/report.bmp"
  size=$(identify -format '%w %h' "$work/report.bmp") || fail "identify cannot read the BMP"
  pic "$work/report.jpg"
  [ "$(identify -format '%m %w %h %Q' "$work/report.jpg")" = "JPEG $size 99" ] ||
    fail "the JPEG without a quality file: $(identify -format '%m %w %h %Q' "$work/report.jpg"), want JPEG $size 99"
  printf '75' >"$quality"
  pic "$work/report75.jpg"
  rm -f "$quality"
  [ "$(identify -format '%m %w %h %Q' "$work/report75.jpg")" = "JPEG $size 75" ] ||
    fail "the JPEG at quality 75: $(identify -format '%m %w %h %Q' "$work/report75.jpg")"
  pic "$work/report.png"
  pngcheck "$work/report.png" >/dev/null || fail "pngcheck refused the PNG"
  [ "$(identify -format '%m %w %h' "$work/report.png")" = "PNG $size" ] || fail "the PNG: $(identify "$work/report.png")"
  # Colour type 3: a palette image, its colours reduced.
  [ "$(od -An -tu1 -j25 -N1 "$work/report.png" | tr -d ' ')" = 3 ] || fail "the PNG holds no palette"
  [ "$(identify -format '%[channels]' "$work/report.jpg")" = srgb ] || fail "the JPEG lost its colour: $(identify -format '%[channels]' "$work/report.jpg")"
  pic "$work/report.tif"
  pic "$work/report.tif" replace
  [ "$(identify -format '%m %w %h\n' "$work/report.tif" | sort -u)" = "TIFF $size" ] || fail "the TIFF: $(identify "$work/report.tif")"
  [ "$(tiffinfo "$work/report.tif" 2>/dev/null | grep -c '^TIFF Directory')" = 1 ] || fail "the TIFF written twice holds $(tiffinfo "$work/report.tif" 2>/dev/null | grep -c '^TIFF Directory') pages"
  pic "$work/report.wmf"
  pic "$work/report.emf"
  pic "$work/report.pct"
  python3 - "$work/report.wmf" "$work/report.emf" "$work/report.pct" <<'PY' || fail "a metafile's header is wrong"
import struct, sys
wmf, emf, pct = (open(p, 'rb').read() for p in sys.argv[1:4])
words = struct.unpack('<11H', wmf[:22])
assert struct.unpack('<I', wmf[:4])[0] == 0x9AC6CDD7, 'placeable key'
x = 0
for w in words:
    x ^= w
assert x == 0, 'checksum'
left, top, right, bottom, inch = struct.unpack('<5H', wmf[6:16])
assert (left, top) == (0, 0) and right > 100 and bottom > 50 and inch == 96, (left, top, right, bottom, inch)
assert struct.unpack('<H', wmf[22:24])[0] in (1, 2), 'metafile header type'
assert struct.unpack('<I', emf[:4])[0] == 1 and emf[40:44] == b' EMF', 'enhanced metafile header'
assert struct.unpack('<I', emf[48:52])[0] == len(emf), 'enhanced metafile size'
assert len(pct) > 512 + 10, 'PICT too short'
PY
  ;;
toolarge)
  picture_dialog
  key Return
  after "$log" "$n" '^picture export refused: too large$' 60
  varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "no message box"
  box=$(other_box "$win")
  shot "$box" "$out/export_picture_too_large.png"
  [ -n "$(xdotool search --onlyvisible --name '^Save As$' 2>/dev/null)" ] && fail "Save As asked for a picture that cannot be made"
  ui_focus "$box"
  key Return
  after "$log" "$n" '^export picture done$' 30
  [ -n "$(xdotool search --onlyvisible --name '^Save As$' 2>/dev/null)" ] && fail "Save As asked after the message"
  ls "$work"/*.bmp >/dev/null 2>&1 && fail "a picture was written"
  ;;
page)
  # The print preview's first page, as the grid area and as the paper.
  menu_cmd "$win" "$log" f 512
  ui_wait_log "$log" '^pge shown ' 30 || fail "no print preview"
  for area in 1 3; do
    file="$work/page$area.bmp"
    picture_dialog
    after "$log" "$n" '^picture export of 0 1$' 20
    if [ "$area" = 3 ]; then
      click "$dlg" 30 203    # Document and Paper
      shot "$dlg" "$out/export_picture_page.png"
    fi
    click "$dlg" 268 272     # OK
    save=$(ui_window '^Save As$' 20) || fail "no Save As dialog"
    ui_focus "$save"
    xdotool type --delay 20 "$(winpath "$file")"
    key Return
    after "$log" "$n" '^export picture done$' 30
    [ -f "$file" ] || fail "no picture of area $area"
  done
  # The paper is a US Letter sheet, larger than the grid area on it.
  read -r w1 h1 <<<"$(identify -format '%w %h' "$work/page1.bmp")" || fail "identify cannot read area 1"
  read -r w3 h3 <<<"$(identify -format '%w %h' "$work/page3.bmp")" || fail "identify cannot read area 3"
  [ "$w3" -gt "$w1" ] && [ "$h3" -gt "$h1" ] || fail "the paper ($w3 x $h3) is not larger than the grid area ($w1 x $h1)"
  [ $((w3 * 110)) -ge $((h3 * 80)) ] && [ $((w3 * 110)) -le $((h3 * 90)) ] ||
    fail "the paper ($w3 x $h3) is not a Letter sheet"
  convert "$work/page3.bmp" "$out/export_picture_paper.png" || fail "convert cannot read the paper"
  ;;
clipboard)
  export_dialog
  n=$(lines "$log")
  click "$dlg" 338 360     # OK: the clipboard is the first destination
  after "$log" "$n" '^export applied 2 1 0 0 0 1$' 20
  after "$log" "$n" '^export on the clipboard 15$' 20
  ui_focus "$win"
  n=$(lines "$log")
  key alt+f
  after "$log" "$n" '^menu opened ' 20
  key i
  after "$log" "$n" '^dialog opened: Import Data$' 20
  dlg=$(ui_window '^Import Data$' 20) || fail "no Import Data window"
  ui_focus "$dlg"
  click "$dlg" 30 128      # Monitor Records on Import off
  n=$(lines "$log")
  click "$dlg" 338 324     # OK
  after "$log" "$n" '^import applied 2 0 1 0 1 0 1$' 20
  # The new records go straight into the file's fields (the last count).
  after "$log" "$n" '^import done 5 0 1 5$' 30
  answer_box
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  for i in 1 2 3 4 5; do
    for want in "f1.fld1.r$i = $i" "f1.fld1.r$((i + 5)) = $i"; do
      grep -qx "$want" "$work/dump.txt" || fail "not stored: $want; $(grep '^f1' "$work/dump.txt")"
    done
  done
  ;;
import)
  file="$work/in.tsv"
  python3 - "$file" <<'PY'
import csv, sys
with open(sys.argv[1], 'w', newline='', encoding='cp1252') as f:
    w = csv.writer(f, delimiter='\t', lineterminator='\r\n', quoting=csv.QUOTE_MINIMAL)
    w.writerows([['101'], ['102'], ['103']])
PY
  import_all "$file" 3
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  for want in 'f1.fld1.r5 = 5' 'f1.fld1.r6 = 101' 'f1.fld1.r7 = 102' 'f1.fld1.r8 = 103'; do
    grep -qx "$want" "$work/dump.txt" || fail "not stored: $want; $(grep '^f1' "$work/dump.txt")"
  done
  grep -q '^f1.fld1.r9 ' "$work/dump.txt" && fail "a record too many: $(grep '^f1' "$work/dump.txt")"
  ;;
quoted)
  # Quoted names (a doubled quote, a tab inside), and costs left empty as
  # the last field of a line: in the middle, and on the file's last line,
  # which has no line end.
  file="$work/quoted.tsv"
  printf '"Say ""hi"""\t7\r\nBlank cost\t\r\n"tab\tin"\t8\r\nLast\t' >"$file"
  import_all "$file" 4 quotes
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  shot "$win" "$out/quoted_report.png"
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  python3 - "$work/dump.txt" <<'PY' || fail "the import is not stored as the file holds it: $(grep '^f1.fld' "$work/dump.txt")"
import sys
vals = {}
for line in open(sys.argv[1], encoding='utf-8', errors='replace'):
    k, sep, v = line.rstrip('\n').partition(' = ')
    if sep and k.startswith('f1.fld') and k.count('.') == 2:
        vals[k] = v
got = [(vals.get('f1.fld1.r%d' % r, ''), vals.get('f1.fld2.r%d' % r, '')) for r in range(7, 12)]
want = [('Say "hi"', '7'), ('Blank cost', ''), ('tab\tin', '8'), ('Last', ''), ('', '')]
assert got == want, got
PY
  ;;
follow)
  # Export Data set up on Schedule with a file path; the Report menu then
  # shows Costs: the dialog closes, so that no settings go to one report
  # and no export runs on another.
  file="$work/follow.txt"
  export_dialog
  click "$dlg" 30 36       # File on Disk
  click "$dlg" 265 36      # the path
  xdotool type --delay 20 "$(winpath "$file")"
  n=$(lines "$log")
  list_click 2
  after "$log" "$n" '^report shown: Costs$' 20
  after "$log" "$n" '^export dialog closing: its report is no longer shown$' 20
  varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Export Data\$')\" ]" ||
    fail "Export Data stayed open over a report no longer shown"
  grep -aq '^export applied' "$log" && fail "settings were applied to a report no longer shown"
  # Import Data on Costs; Report > Delete deletes Costs under it: the
  # dialog closes with its report.
  ui_focus "$win"
  n=$(lines "$log")
  key alt+f
  after "$log" "$n" '^menu opened ' 20
  key i
  after "$log" "$n" '^dialog opened: Import Data$' 20
  ui_window '^Import Data$' 20 >/dev/null || fail "no Import Data window"
  n=$(lines "$log")
  menu_click_cmd "$win" "$log" 113 532 10   # Report > Delete
  answer_box
  after "$log" "$n" '^report deleted: Costs$' 20
  after "$log" "$n" '^import dialog closing: its report ' 20
  varnel_wait_for 20 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^Import Data\$')\" ]" ||
    fail "Import Data stayed open over a deleted report"
  # Export Data on the report shown now writes that report's rows.
  after "$log" "$n" '^report shown: Schedule$' 20
  export_dialog
  click "$dlg" 30 36       # File on Disk
  click "$dlg" 265 36      # the path
  xdotool type --delay 20 "$(winpath "$file")"
  n=$(lines "$log")
  click "$dlg" 338 360     # OK
  after "$log" "$n" '^export written ' 20
  python3 - "$file" <<'PY' || fail "the export does not read back: $(od -c "$file" | head)"
import csv, sys
with open(sys.argv[1], newline='', encoding='cp1252') as f:
    rows = list(csv.reader(f, delimiter='\t'))
assert [r[0] for r in rows] == ['1', '2', '3', '4', '5'], rows
PY
  ui_focus "$win"
  n=$(lines "$log")
  key ctrl+s
  after "$log" "$n" '^saved: ' 30
  quit "$win" "$main"
  dump_doc "$doc" >"$work/dump.txt"
  grep -q '^report[0-9]* = Costs$' "$work/dump.txt" && fail "Costs is still in the saved document"
  grep -q '^report[0-9]* = Schedule$' "$work/dump.txt" || fail "Schedule is not in the saved document"
  ;;
*) fail "unknown scenario $scenario" ;;
esac

kill "$main" 2>/dev/null
echo PASS
