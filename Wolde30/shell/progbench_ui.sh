#!/usr/bin/env bash
# Where a user of the real program waits, timed in the program under Wine:
# progbench_ui.sh RECORDS PAGES REPS VARNEL.EXE OUTDIR
#   open      the document of RECORDS records from the command line to its
#             report drawn, and beside it the same start with an empty
#             document (the document's own cost is the difference)
#   setup     Report Setup's OK over a search and a sort of two keys,
#             to the regenerated report drawn
#   save      Ctrl+S of that document, to the file written
#   preview   Print Preview of a report of PAGES records to its first page
#             drawn, then every page of it in turn, each typed into the
#             page tab, to that page drawn (the walk is the sum)
#   memory    the program's peak working set once that document is drawn
#             (its log's "memory peak kb N"), less that of the empty
#             start, beside three times the document file's size
#   import    File > Import ... of RECORDS tab-separated lines of ten
#             fields, monitored: from OK to the records drawn, less the
#             time the monitor waited for its one answer (Import All
#             Remaining Lines)
# Each is repeated REPS times, each time in a new process. The program
# times itself from the command to the result on the screen and says so
# in its log ("timed WHAT us N", "pge first page ms N"); nothing here is
# timed by sleeping. OUTDIR/progbench.txt gets one line per figure: the
# minimum in milliseconds, the spread (maximum over minimum) and the aim;
# the memory line has the peak in KB, its ratio to the file's size and the aim.
# With few records and one repetition it is the test that every road logs
# its figure; scripts/bench.sh runs it at full size.
set -uo pipefail
records=$1 pages=$2 reps=$3 exe=$4 out=$5
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" progbench
fix="$(dirname "$exe")/docfix_prog.exe"
mkdir -p "$out"
figures="$work/figures.txt"
memory="$work/memory.txt"   # the peak working set after each open, in KB
: >"$figures"
: >"$memory"

write_doc() {   # write_doc KIND PATH [RECORDS]
  fixture "$fix" "$1" "$(winpath "$2")" ${3:+"$3"} || fail "no $1 document $2"
}
# timed LOG WHAT N SECONDS: waits for the program's Nth figure of WHAT and
# keeps it, in milliseconds, as a figure of WHAT.
timed() {
  local us
  more_than "$1" "^timed $2 us " $(($3 - 1)) "$4" || fail "no figure for $2"
  us=$(grep -a "^timed $2 us " "$1" | sed -n "$3p" | awk '{print $NF}')
  echo "$2 $us" >>"$figures"
}
# run NAME DOC: the program started on DOC, its log $log, its frame $win.
# Each start is as on a new machine, its windows framed as the import's
# clicks below expect.
run() {
  ui_frames_restore
  ui_reg delete 'HKCU\Software\Qor Software' /f >/dev/null 2>&1
  rm -rf "$WINEPREFIX/drive_c/users/$(whoami)/QorSoft"
  start "$1" "$(winpath "$2")"
  log="$work/$1.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^open done$' 120 || fail "$2 did not open"
}

empty="$work/empty.vrn" big="$work/big.vrn" paged="$work/paged.vrn" into="$work/into.vrn" tsv="$work/lines.tsv"
write_doc empty "$empty"
write_doc timed "$big" "$records"
write_doc reports "$paged" "$pages"
python3 - "$tsv" "$records" <<'PY'
import sys
path, n = sys.argv[1], int(sys.argv[2])
with open(path, 'w', newline='', encoding='ascii') as f:
    for i in range(1, n + 1):
        f.write('\t'.join([str(i)] + ['v%d_%d' % (i, k) for k in range(2, 11)]) + '\r\n')
PY

for rep in $(seq 1 "$reps"); do
  # ---- open, beside the start with an empty document ----
  run "empty$rep" "$empty"
  timed "$log" open 1 60
  ui_wait_log "$log" '^memory peak kb ' 20 || fail "no working set after the empty open"
  echo "start $(sed -n 's/^memory peak kb //p' "$log" | head -n 1)" >>"$memory"
  sed -i '$s/^open /start /' "$figures"
  quit "$win" "$pid"
  run "big$rep" "$big"
  timed "$log" open 1 120
  ui_wait_log "$log" '^memory peak kb ' 20 || fail "no working set after the open"
  echo "memory $(sed -n 's/^memory peak kb //p' "$log" | head -n 1)" >>"$memory"
  # ---- Report Setup's OK, then Ctrl+S of the changed document ----
  menu_cmd "$win" "$log" r 530
  ui_wait_log "$log" '^dialog opened: Report Setup$' 60 || fail "no Report Setup"
  dlg=$(ui_window '^Report Setup$' 30) || fail "no Report Setup window"
  ui_focus "$dlg"
  key Return
  timed "$log" "report setup" 1 120
  grep -aq '^report setup apply 1 ' "$log" || fail "Report Setup's OK was refused"
  ui_focus "$win"
  n=$(count "$log" '^timed command 504 us ')
  key ctrl+s
  ui_wait_log "$log" '^saved: ' 120 || fail "Ctrl+S did not save"
  timed "$log" "command 504" $((n + 1)) 60
  quit "$win" "$pid"
  # ---- Print Preview: the first page, then every page ----
  run "paged$rep" "$paged"
  menu_cmd "$win" "$log" f 512
  ui_wait_log "$log" '^pge first page ms ' 120 || fail "no print preview"
  echo "preview $(grep -a '^pge first page ms ' "$log" | tail -n 1 | awk '{print $NF * 1000}')" >>"$figures"
  ui_wait_log "$log" '^page tab number at ' 30 || fail "the page tab did not say where its number is"
  total=$(grep -a '^pge pages ' "$log" | tail -n 1 | awk '{print $5}')
  [ -n "$total" ] && [ "$total" -ge 2 ] || fail "a preview of $total pages"
  read -r l t r b <<<"$(grep -a '^page tab number at ' "$log" | tail -n 1 | sed 's/^page tab number at //')"
  for p in $(seq 2 "$total"); do
    # No --sync: the pointer is already on the tab after the first page, and
    # a move to where it is waits 15 s for a motion that never comes.
    xdotool mousemove $(((l + r) / 2)) $(((t + b) / 2)) click 1
    xdotool key --delay 10 End BackSpace BackSpace BackSpace BackSpace BackSpace
    xdotool type --delay 10 "$p"
    xdotool key Return
    ui_wait_log "$log" "^pge page $p $total\$" 30 || fail "the preview did not go to page $p"
  done
  more_than "$log" '^timed page us ' $((total - 2)) 30 || fail "pages without their figure"
  echo "walk $(grep -a '^timed page us ' "$log" | awk '{s += $NF} END {print s}')" >>"$figures"
  echo "pages $total" >"$work/pages.txt"
  quit "$win" "$pid"
  # ---- the import with its monitor ----
  write_doc reports "$into" 2
  run "into$rep" "$into"
  n=$(lines "$log")
  key alt+f
  after "$log" "$n" '^menu opened ' 20
  key i
  after "$log" "$n" '^dialog opened: Import Data$' 20
  dlg=$(ui_window '^Import Data$' 20) || fail "no Import Data window"
  ui_focus "$dlg"
  xdotool mousemove --window "$dlg" 30 36 click 1      # File on Disk
  xdotool mousemove --window "$dlg" 265 36 click 1     # the path
  xdotool type --delay 10 "$(winpath "$tsv")"
  # (the screenshot waits until the typing is drawn)
  ui_shot_around "$dlg" "$out/progbench_import.png" || fail "no screenshot of Import Data"
  xdotool mousemove --window "$dlg" 338 324 click 1    # OK
  after "$log" "$n" '^import monitor open$' 60
  mon=$(ui_window '^Import Monitor$' 20) || fail "no Import Monitor window"
  ui_shot_around "$mon" "$out/progbench_monitor.png" || fail "no screenshot of the monitor"
  xdotool mousemove --window "$mon" 296 24 click 1     # Import All Remaining Lines
  after "$log" "$n" '^import monitor answer 2$' 20
  timed "$log" import 1 300
  grep -aq "^import done $records 0 1 " "$log" || fail "not every line came in: $(grep -a '^import done' "$log")"
  # The count of records told.
  varnel_wait_for 20 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^Varnel\$' 2>/dev/null | grep -v '^$win\$')\" ]" ||
    fail "the records were not told"
  box=$(other_box "$win")
  ui_focus "$box"
  key Return
  quit "$win" "$pid" n
done

# One line per figure: the minimum in milliseconds, the spread, the aim.
python3 - "$figures" "$out/progbench.txt" "$records" "$(cat "$work/pages.txt")" "$memory" "$(stat -c %s "$big")" <<'PY'
import sys
from collections import defaultdict
src, dst, records, pages = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
peaks = defaultdict(list)
for line in open(sys.argv[5]):
    what, kb = line.split()
    peaks[what].append(int(kb))
file_kb = int(sys.argv[6]) / 1024.0
runs = defaultdict(list)
for line in open(src):
    what, us = line.rsplit(' ', 1)
    runs[what].append(int(us) / 1000.0)
start = min(runs['start'])
rows = [('open', 'the document opened and drawn, beyond an empty start', min(runs['open']) - start,
         runs['open'], 500),
        ('report setup', "Report Setup's OK, search and two-key sort", None, runs['report setup'], 300),
        ('command 504', 'Ctrl+S', None, runs['command 504'], 300),
        ('preview', 'Print Preview to its first page', None, runs['preview'], 500),
        ('walk', 'Print Preview, every page (%s)' % pages, None, runs['walk'], 3000),
        ('import', 'import with the monitor', None, runs['import'], 1500)]
with open(dst, 'w') as f:
    f.write('%s records; minimum of %d runs in ms, spread max/min, aim\n' % (records, len(runs['open'])))
    for key, label, value, values, aim in rows:
        best = min(values) if value is None else value
        spread = max(values) / min(values) if min(values) > 0 else 0
        f.write('%-55s %9.1f  %5.2f  %s %d\n' % (label, best, spread, 'met' if best < aim else 'over', aim))
    f.write('%-55s %9.1f\n' % ('(the start with an empty document)', start))
    # The working set in KB: what the document adds to the program's own
    # (Wine's libraries and the program, the peak of the empty start),
    # beside three times the file's size.
    peak, base = max(peaks['memory']), min(peaks['start'])
    f.write('%-55s %9d  %5.2f  %s %d\n' % ('peak working set beyond an empty start, KB (file %d KB)' % file_kb,
            peak - base, (peak - base) / file_kb if file_kb else 0, 'met' if peak - base <= 3 * file_kb else 'over',
            3 * file_kb))
    f.write('%-55s %9d  %9d\n' % ('(peak working set with the document, with the empty one)', peak, base))
print(open(dst).read())
PY
echo PASS
