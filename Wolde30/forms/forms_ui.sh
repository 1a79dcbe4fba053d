# Shared by the form user tests (forms/*_ui_test.sh), sourced after
# varnel_ui.sh with $fix naming imformview_prog beside the program: the
# document's dump, a fresh start's settings, the menus from the keyboard
# and waits on the log.
dump_doc() { wine "$fix" dump "$(winpath "$1")" 2>/dev/null | tr -d '\r'; }

reset_state() {
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wine reg delete 'HKCU\Software\Qor Software' /f >/dev/null 2>&1
  rm -rf "$WINEPREFIX/drive_c/users/$(whoami)/QorSoft"
}

# menu_cmd WINDOW LOG KEY ID: runs command ID of the menu of access key KEY
# from the keyboard, moving down until the status bar explains that item.
menu_cmd() {
  local win=$1 log=$2 key=$3 id=$4 i n
  ui_focus "$win"
  n=$(count "$log" '^menu opened ')
  xdotool key --clearmodifiers "alt+$key"
  more_than "$log" '^menu opened ' "$n" 20 || fail "the menu of alt+$key did not open"
  for i in $(seq 1 20); do
    grep -a '^menu help ' "$log" | tail -n 1 | grep -q " $id\$" && break
    n=$(count "$log" '^menu help ')
    xdotool key Down
    more_than "$log" '^menu help ' "$n" 10 || fail "no menu help for the next item"
  done
  grep -a '^menu help ' "$log" | tail -n 1 | grep -q " $id\$" || fail "item $id not reached"
  xdotool key Return
}
# The centre of what the log told last: "HEAD X Y" -> "X Y".
place() { grep -a "^$2" "$1" | tail -n 1 | awk '{print $(NF-1), $NF}'; }
click_at() { xdotool mousemove --sync $1 $2 click "${3:-1}"; }
since() { sed -n "$(($2 + 1)),\$p" "$1"; }
wait_new() {   # wait_new LOG PATTERN LINES_BEFORE SECONDS
  varnel_wait_for "${4:-20}" bash -c "sed -n '$(($3 + 1)),\$p' '$1' | grep -aq -- '$2'" || fail "'$2' did not follow"
}
