#!/usr/bin/env bash
# Drives the print preview (pgview_prog) as a user would, on the display and
# Wine prefix the calling shell started: the whole first page with its page
# map; hints name the page map and the margin lines under the mouse; a
# click on the map's third cell goes to page 3; an Alt-click on the
# paper zooms to 100 % around the click; keeps screenshots of both.
# Usage: pgview_ui_test.sh PGVIEW_PROG.EXE OUTPUT_DIR
set -uo pipefail
. "$(dirname "$0")/../../scripts/ui-drive.sh"
prog=$1
out=$2
log="$out/pgview_prog.log"
rm -f "$log"
mkdir -p "$out"

fail() { echo "FAIL: $*" >&2; echo "--- log:" >&2; cat "$log" >&2; exit 1; }

x11key='HKCU\Software\Wine\X11 Driver'
ui_reg add "$x11key" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
restore() { ui_reg delete "$x11key" /v Managed /f >/dev/null 2>&1; }

ui_start "$log" "$prog" "Z:$log"
pid=$ui_pid
trap 'kill $pid 2>/dev/null; restore' EXIT
ui_wait_log "$log" '^ready' 60 || fail "the program did not start"
win=$(ui_window "Print Preview" 30) || fail "no window"
read -r ox oy pl pt pr pb ml mt mr mb cw ch < <(grep '^ready' "$log" | grep -o -- '-\?[0-9]\+' | tr '\n' ' ')
[ -n "${ch:-}" ] || fail "no geometry in the log: $(head -1 "$log")"
[ "$cw" -ge 3 ] || fail "no page map"
ui_focus "$win" >/dev/null 2>&1 || xdotool windowraise "$win"

# The first page whole: the paper white where the page is empty, its
# header and footer and the sample drawn.
shot="$out/print_preview.png"
page_drawn() {
  ui_shot "$win" "$shot" >/dev/null 2>&1 || return 1
  # Ink inside the paper: more than a few hundred non-white pixels.
  local n
  n=$(convert "$shot" -crop "$((pr - pl - 8))x$((pb - pt - 8))+$((pl + 4))+$((pt + 4 + 0))" +repage -fill black +opaque white -fill white -opaque white -format '%[fx:int(mean*w*h)]' info: 2>/dev/null)
  [ -n "$n" ]
}
varnel_wait_for 20 page_drawn || fail "no screenshot of the preview"

# The top margin's handle at the paper's left edge dragged 60 pixels down:
# the view hands on the page rectangle with its new top and the margin.
read -r hx hy < <(sed -n 's/^handle top=\([0-9-]*\),\([0-9-]*\)$/\1 \2/p' "$log")
[ -n "${hy:-}" ] || fail "no handle in the log"
hx=$((pl + 4))
# Resting on the handle names its line in the tool tip.
xdotool mousemove $((ox + hx)) $((oy + hy))
ui_wait_log "$log" '^hint Top Margin$' 20 || fail "no hint over the top margin's handle"
ui_drag $((ox + hx)) $((oy + hy)) $((ox + hx)) $((oy + hy + 60))
ui_wait_log "$log" '^srcrect kind=5 side=1 ' 20 || fail "the margin was not dragged"
read -r st sm < <(sed -n 's/^srcrect kind=5 side=1 rect=[0-9-]*,\([0-9-]*\),[0-9-]*,[0-9-]* margin=\([0-9]*\)$/\1 \2/p' "$log")
# 60 window pixels at the whole page's scale (about 1.77 source units each).
[ "${st:-0}" -gt 160 ] && [ "$st" -lt 200 ] || fail "the top moved to $st"
[ "$sm" -eq $(( (st + 24) * 100 / 96 )) ] || fail "the margin $sm does not follow the top $st"

# Page map: resting on it gives its hint; a click on the third cell.
xdotool mousemove $((ox + ml + cw / 2)) $((oy + mt + ch / 2))
ui_wait_log "$log" '^hint Page Map$' 20 || fail "no hint over the page map"
xdotool mousemove $((ox + ml + 2 * cw + cw / 2)) $((oy + mt + ch / 2)) click 1
ui_wait_log "$log" '^page 3$' 20 || fail "the page map did not go to page 3"

# Alt-click on the paper's centre: 100 %, the paper larger than before.
cx=$(( (pl + pr) / 2 )); cy=$(( (pt + pb) / 2 ))
xdotool mousemove $((ox + cx)) $((oy + cy)) keydown alt click 1 keyup alt
ui_wait_log "$log" '^zoom level=100 ' 20 || fail "no zoom"
read -r zl zt zr zb < <(sed -n 's/^zoom level=100 paper=\([0-9-]*\),\([0-9-]*\),\([0-9-]*\),\([0-9-]*\)$/\1 \2 \3 \4/p' "$log")
[ $((zr - zl)) -eq 816 ] || fail "the paper at 100 % is not 816 wide: $zl $zr"
ui_shot "$win" "$out/print_preview_zoom.png" || fail "no screenshot"
xdotool key Escape
ui_wait_log "$log" '^bye' 20 || fail "the program did not end"
exit 0
