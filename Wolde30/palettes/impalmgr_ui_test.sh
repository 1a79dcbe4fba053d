#!/usr/bin/env bash
# The workspace palette's sets as a user meets them, in the real program
# under Wine on the virtual display the test run started:
# impalmgr_ui_test.sh VARNEL.EXE OUTDIR
# A report opened shows set 2 (Generator, Navigation, Reports open: 3
# palettes), File > Print Preview set 4 (Tools and Page Map: 2), Escape set 2
# again; a screenshot of each. Exit writes WrkV2-4 with their tags; a fresh
# process reads them back and shows the same; a WrkV2 holding only
# Navigation shows one palette; mis-tagged, it gives the set's default.
set -uo pipefail
exe=$1 out=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/scripts/ui-drive.sh"
. "$top/Wolde30/shell/varnel_ui.sh" palmgr
fix="$(dirname "$exe")/docfix_prog.exe"
users="$WINEPREFIX/drive_c/users/$(whoami)"
fresh_settings
doc="$work/job.vrn"
fixture "$fix" reports "$(winpath "$doc")" 40 || fail "no document"

# run NAME [N [report]]: the document in a fresh process; checks the sets it
# shows (N palettes of set 2, 3 unless given); "report" stops at the report.
run() {
  local log="$work/$1.log" win n2=${2:-3}
  start "$1" "$(winpath "$doc")"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report shown"
  ui_wait_log "$log" "^palette set 2 $n2\$" 20 || fail "the report's set not shown with $n2 palettes"
  ui_shot "$win" "$out/palmgr_$1_report.png"
  if [ "${3:-}" = report ]; then
    quit "$win" "$pid"
    return
  fi
  ui_focus "$win"
  # File > Print Preview through its menu command
  xdotool key --clearmodifiers alt+f
  ui_wait_log "$log" '^menu opened ' 20 || fail "no File menu"
  for i in $(seq 1 25); do
    grep -a '^menu help ' "$log" | tail -n 1 | has ' 512$' && break
    n=$(grep -ac '^menu help ' "$log")
    xdotool key Down
    varnel_wait_for 10 bash -c "[ \$(grep -ac '^menu help ' '$log') -gt $n ]" || fail "no menu help"
  done
  xdotool key Return
  ui_wait_log "$log" '^pge shown ' 30 || fail "no print preview"
  ui_wait_log "$log" '^palette set 4 2$' 20 || fail "the preview's set not shown with 2 palettes"
  ui_shot "$win" "$out/palmgr_$1_preview.png"
  ui_focus "$win"
  xdotool key Escape
  ui_wait_log "$log" '^overlay closed$' 20 || fail "Escape did not close the preview"
  # the set follows once the report is back: a second line for set 2
  varnel_wait_for 20 bash -c "[ \$(grep -ac '^palette set 2 $n2\$' '$log') -ge 2 ]" || fail "not back to set 2"
  [ "$(grep -a '^palette set ' "$log" | tail -n 1)" = "palette set 2 $n2" ] || fail "set 2 was left again"
  quit "$win" "$pid"
}

run first
for n in 2 3 4; do
  f=$(find "$users/QorSoft" -name "WrkV$n.ApD" | head -n 1)
  [ -n "$f" ] || fail "no WrkV$n.ApD written"
  tag=$(tail -c 8 "$f" | head -c 4)
  want=$(echo "x PRMI MFMI RPMI" | cut -d' ' -f"$n")
  [ "$tag" = "$want" ] || fail "WrkV$n.ApD tag '$tag', not $want"
done
run second
# Set 2's file replaced by one that holds only Navigation, docked on top:
# read back as it stands.
f=$(find "$users/QorSoft" -name "WrkV2.ApD" | head -n 1)
hex="02000000 0a00 0200 01000000 01000000 01000000 01000000 00000000 00000000 00000000 01"
hex+=" ff7f 01000000 0200 0180 0200 0000 0000 0000 0000 0000 01 $(printf '0000 %.0s' $(seq 1 8))"
hex+=" 50524d49 01000000"
printf "$(echo "$hex" | sed 's/ //g; s/../\\x&/g')" >"$f"
run third 1 report
# A foreign tag in it: refused, the default layout instead.
size=$(stat -c %s "$f")
printf 'XXXX' | dd of="$f" bs=1 seek=$((size - 8)) conv=notrunc 2>/dev/null
run fourth 3 report
grep -aq 'INVALID APPDATA FILES FOR WORKSPACE VIEW' "$work/fourth.log" ||
  echo "note: the refusal's trace is not in the program's log" >&2
echo "OK"
