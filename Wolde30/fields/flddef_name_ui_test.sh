#!/usr/bin/env bash
# Names twenty new fields in flddef_prog's Define Fields window the way a
# user types, on a machine kept busy: "New", a click into the Field Name
# box, End, Shift+Home and the name, sent in one go as quick hands do, so
# that the keys wait in the queue while the program is still making the
# field. Each name must replace "Untitled" whole (the box is read from the
# program's log); Done enters the last one and saves. A fresh process reads
# the document back: Name, the twenty fields in the order made, as Text,
# then Cost.
# Busy loops beside the program (one for each processor, each ending by
# itself after a few minutes) load the machine; the test stops them.
# Usage: flddef_name_ui_test.sh FLDDEF_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
. "$(dirname "$0")/fields_ui.sh"
prog=$1
out=$2/flddef_name
log="$out/flddef_prog.log"
stdio="$out/flddef_prog.out"
doc="$out/names doc.vrn"
mkdir -p "$out"
rm -f "$log" "$log.trace" "$stdio" "$doc"
rounds=${FLDDEF_NAME_ROUNDS:-20}

last_name() { sed -n 's/^name box //p' "$log" | tail -n 1; }

busy=()
stop_busy() { for p in "${busy[@]}"; do kill "$p" 2>/dev/null; done; busy=(); }
for _ in $(seq 1 "$(nproc)"); do
  timeout 300 bash -c 'while :; do :; done' &
  busy+=("$!")
done

ui_frames_by_wine
wine "$prog" "Z:$log" "Z:$doc" edit >"$stdio" 2>&1 &
pid=$!
trap 'stop_busy; kill $pid 2>/dev/null; ui_frames_restore' EXIT
ui_wait_log "$log" '^ready$' 90 || fail "the window did not open"
win=$(ui_window "Define Fields" 30) || fail "no Define Fields window"
ui_focus "$win" || fail "Define Fields did not take the focus"
read -r nx ny < <(centre "item 6 1")   # New
read -r bx by < <(centre "item 5 1")   # the Field Name box

names=()
for i in $(seq 1 "$rounds"); do
  name=$(printf 'Item%02d' "$i")
  names+=("$name")
  click "$nx" "$ny"
  xdotool mousemove --sync "$bx" "$by" click 1 key --clearmodifiers End shift+Home type --delay 0 "$name"
  varnel_wait_for 60 bash -c "[ \$(grep -c '^new field 1 ' '$log.trace') -ge $i ]" ||
    fail "round $i: New made no field"
  varnel_wait_for 60 bash -c "[ \"\$(sed -n 's/^name box //p' '$log' | tail -n 1)\" = '$name' ]" ||
    fail "round $i: the box holds '$(last_name)' where '$name' was typed over Untitled"
done
read -r dx dy < <(centre "main 6 1")   # Done
click "$dx" "$dy"
ui_wait_log "$log" '^saved 1$' 60 || fail "the document was not saved"
ui_wait_log "$log" '^bye$' 60 || fail "the program did not finish"
ui_wait_gone $pid 30 || fail "the program did not end"
stop_busy

: >"$log"
wine "$prog" "Z:$log" "Z:$doc" check >>"$stdio" 2>&1
want=$({
  echo "Name 2"
  for n in "${names[@]}"; do echo "$n 2"; done
  echo "Cost 10"
})
got=$(sed -n 's/^field [0-9]* \([0-9]*\) \([^ ]*\) .*/\2 \1/p' "$log")
[ "$got" = "$want" ] || fail "the saved fields are not those typed:
$(diff <(echo "$want") <(echo "$got"))"
trap - EXIT
ui_frames_restore
echo "flddef_name_ui: passed ($rounds fields)"
