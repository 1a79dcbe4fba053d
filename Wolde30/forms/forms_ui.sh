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

menu_cmd() { menu_walk "$@"; xdotool key Return; }   # the item chosen, without waiting for it
# The centre of what the log told last: "HEAD X Y" -> "X Y".
place() { grep -a "^$2" "$1" | tail -n 1 | awk '{print $(NF-1), $NF}'; }
click_at() { xdotool mousemove --sync $1 $2 click "${3:-1}"; }
since() { sed -n "$(($2 + 1)),\$p" "$1"; }
wait_new() {   # wait_new LOG PATTERN LINES_BEFORE SECONDS
  varnel_wait_for "${4:-20}" bash -c "sed -n '$(($3 + 1)),\$p' '$1' | grep -aq -- '$2'" || fail "'$2' did not follow"
}
