# Shared by the form user tests (forms/*_ui_test.sh), sourced after
# varnel_ui.sh with $fix naming imformview_prog beside the program (which
# varnel_ui.sh's dump_doc runs): a fresh start's settings, the menus from
# the keyboard and waits on the log.

reset_state() {
  fresh_settings
}

menu_cmd() { menu_walk "$@"; xdotool key Return; }   # the item chosen, without waiting for it
# The centre of what the log told last: "HEAD X Y" -> "X Y".
place() { grep -a "^$2" "$1" | tail -n 1 | awk '{print $(NF-1), $NF}'; }
click_at() { xdotool mousemove --sync $1 $2 click "${3:-1}"; }
since() { sed -n "$(($2 + 1)),\$p" "$1"; }
wait_new() {   # wait_new LOG PATTERN LINES_BEFORE SECONDS
  varnel_wait_for "${4:-20}" bash -c "sed -n '$(($3 + 1)),\$p' '$1' | grep -aq -- '$2'" || fail "'$2' did not follow"
}

# select_field X Y: a right-click on a data object enters it with its whole
# text selected and offers the edit menu (Cut, Copy, Paste, Delete), which
# Escape puts away: what is typed then replaces the text.
select_field() {
  local m
  m=$(count "$log" '^context menu open$')
  click_at "$1" "$2" 3
  more_than "$log" '^context menu open$' "$m" 20 || fail "no edit menu on the field at $1 $2"
  m=$(count "$log" '^form object menu 3602 0$')
  xdotool key Escape
  more_than "$log" '^form object menu 3602 0$' "$m" 20 || fail "Escape did not put the edit menu away"
}
# obj_menu X Y SHOT KEYS...: the context menu of the object at X Y, kept
# as the screenshot SHOT (none for -), then KEYS pressed in it.
obj_menu() {
  local m x=$1 y=$2 shot=$3
  shift 3
  m=$(count "$log" '^context menu open$')
  click_at "$x" "$y" 3
  more_than "$log" '^context menu open$' "$m" 20 || fail "no menu on the object at $x $y"
  [ "$shot" = - ] || ui_shot_around "$win" "$out/$shot" 0
  xdotool key "$@"
}

# open_doc DOC: starts the program on a written document as "one"; sets
# $log and $win once the document has finished opening. The docked
# palettes come last and move the report, so places are read after that.
open_doc() {
  start one "$(winpath "$1")"
  log="$work/one.log"
  win=$(frame "$log")
  ui_wait_log "$log" '^report shown: Schedule$' 30 || fail "no report"
  ui_wait_log "$log" '^open done$' 30 || fail "the document did not finish opening"
}
# Form > the form's view (645); Form > Setup ... puts the editor in its
# place (641). $n is left at the log's length before the last command.
show_form() {
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" o 645
  wait_new "$log" '^form view shown$' "$n" 20
}
show_form_editor() {
  show_form
  n=$(wc -l <"$log")
  menu_cmd "$win" "$log" o 641
  wait_new "$log" '^form editor shown$' "$n" 20
}
# show_palette K: the palettes' menu (a right click left of the Align
# panel, on its palette) shows the set's tab K (1: the first; the menu's
# Hide item and a separator come before the tabs).
show_palette() {
  local ax ay m
  ui_wait_log "$log" '^form palette align at ' 20 || fail "no align palette"
  read -r ax ay <<<"$(grep -a '^form palette align at ' "$log" | tail -n 1 | awk '{print $5, $6}')"
  # The program's own word that the menu opened: it is written before the
  # menu's loop starts, so the keys below wait in the queue for it, and a
  # tool tip coming or going cannot be taken for the menu.
  m=$(count "$log" '^context menu open$')
  xdotool mousemove --sync $((ax - 8)) $((ay + 8)) click 3
  more_than "$log" '^context menu open$' "$m" 30 || fail "the palettes' menu did not appear"
  xdotool key $(printf 'Down %.0s' $(seq 0 "$1")) Return
}
