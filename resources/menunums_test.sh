#!/usr/bin/env bash
# The menu scripts' numbers against the headers that name them. The scripts
# that take their numbers from a header (menus.rc, appbug.rc, libbug.rc) are
# run through the C preprocessor as the resource compiler does: every item,
# menu and accelerator must come out a number, and no command may stand
# twice in one menu. The menus whose IDs are still written as numbers
# (the resource library's and the report engine's debug menus) must carry
# the IDs their headers declare.
set -euo pipefail
top=${1:?the source folder}
fail() { echo "FAIL: $*" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
inc=(-I "$top/QorLibs/app" -I "$top/QorLibs/wnd" -I "$top/Wolde30/doc")

for rc in menus.rc appbug.rc libbug.rc; do
  out=$(sed '/^#include </d' "$top/resources/$rc" | cpp -P -DRC_INVOKED "${inc[@]}" -)
  # Each menu's commands, one "menu id" line each, evaluated.
  ids=$(printf '%s\n' "$out" | awk '
    /^[^ ].* (MENU|ACCELERATORS)$/ { menu = $1; kind = $2; next }
    /^ *MENUITEM "/ && !/SEPARATOR/ { sub(/^ *MENUITEM "[^"]*", */, ""); split($0, f, ","); print menu, kind, f[1]; next }
    kind == "ACCELERATORS" && /VIRTKEY/ { split($0, f, ","); print menu, "KEY", f[2] }')
  [ -n "$ids" ] || fail "$rc: no items"
  while read -r menu kind expr; do
    [[ $menu =~ ^[0-9]+$ || $menu == QORMENU ]] || fail "$rc: menu $menu is not a number"
    [[ $expr =~ ^[0-9\ +]+$ ]] || fail "$rc: menu $menu item $expr is not a number"
    echo "$menu $kind $(( expr ))"
  done <<< "$ids" > "$dir/$rc.ids"
  dup=$(awk '$2 != "KEY"' "$dir/$rc.ids" | sort | uniq -d)
  [ -z "$dup" ] || fail "$rc: a command twice: $dup"
  # Every accelerator runs a command of the menu bar.
  while read -r _ _ id; do
    grep -q "^QORMENU MENU $id\$" "$dir/$rc.ids" || fail "$rc: accelerator $id has no menu item"
  done < <(awk '$2 == "KEY"' "$dir/$rc.ids")
done

declared() {   # the value a header gives a constant
  sed -nE "s/.*\\b$2 = ([0-9]+);.*/\\1/p" "$top/$1"
}
db=$(declared QorLibs/dev/dbbugmenu.h DBBug_MenuID)
rpt=$(declared QorLibs/sre/srebugmenu.h SRpt_BugMenu_ResID)
[ -n "$db" ] && [ -n "$rpt" ] || fail "a debug menu's ID is not declared"
want="$db $rpt"
got=$(sed -nE 's/^([0-9]+) MENU$/\1/p' "$top/Tovel/tovel.rc" | tr '\n' ' ')
[ "$got" = "$want " ] || fail "Tovel/tovel.rc menus $got, headers $want"
got=$(sed -nE 's/^([0-9]+) MENU$/\1/p' "$top/resources/menus.rc" | tr '\n' ' ')
[ "$got" = "$rpt " ] || fail "resources/menus.rc debug menu $got, header $rpt"
echo "menu numbers agree"
