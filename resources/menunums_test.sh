#!/usr/bin/env bash
# The menu scripts' numbers against the headers that name them. Every
# script is run through the C preprocessor as the resource compiler does:
# every item, menu and accelerator must come out a number, and no command
# may stand twice in one menu. The debug menus must hold every command
# their headers name, and nothing outside the ranges their handlers take.
set -euo pipefail
top=${1:?the source folder}
fail() { echo "FAIL: $*" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
inc=(-I "$top/QorLibs/app" -I "$top/QorLibs/wnd" -I "$top/Wolde30/doc" -I "$top/QorLibs/dev" -I "$top/QorLibs/rpt")

for rc in resources/menus.rc resources/appbug.rc resources/libbug.rc Tovel/tovel.rc; do
  out=$(sed '/^#include </d' "$top/$rc" | cpp -P -DRC_INVOKED "${inc[@]}" -)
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
  done <<< "$ids" > "$dir/${rc##*/}.ids"
  dup=$(awk '$2 != "KEY"' "$dir/${rc##*/}.ids" | sort | uniq -d)
  [ -z "$dup" ] || fail "$rc: a command twice: $dup"
  # Every accelerator runs a command of the menu bar.
  while read -r _ _ id; do
    grep -q "^QORMENU MENU $id\$" "$dir/${rc##*/}.ids" || fail "$rc: accelerator $id has no menu item"
  done < <(awk '$2 == "KEY"' "$dir/${rc##*/}.ids")
done

value() {   # the number a header #defines for a name
  sed -nE "s/^#define $2 ([0-9]+)\$/\\1/p" "$top/$1"
}
named() {   # the commands a header names: every #define but the bounds and IDs
  sed -nE '/_(First|Last|BLast|MenuID|ResID) /d; s/^#define [A-Za-z_]+ ([0-9]+)$/\1/p' "$top/$1" | sort -u
}
# Each debug menu: its script, its ID's name and header, its commands' header.
check_menu() {   # script header id-name first-name last-name [header2 first2 last2]
  local ids=$dir/$1.ids id want got lo hi
  id=$(value "$2" "$3")
  [ -n "$id" ] || fail "$2 does not define $3"
  got=$(awk -v m="$id" '$1 == m && $2 == "MENU" { print $3 }' "$ids" | sort -u)
  [ -n "$got" ] || fail "$1 has no menu $id ($3)"
  want=$(named "$2")
  lo=$(value "$2" "$4"); hi=$(value "$2" "$5")
  if [ $# -gt 5 ]; then
    want=$(printf '%s\n%s\n' "$want" "$(named "$6")" | sort -u)
    hi=$(value "$6" "$8")
  fi
  [ "$got" = "$want" ] || fail "$1 menu $id holds $(echo $got) but its headers name $(echo $want)"
  for c in $got; do
    (( c >= lo && c <= hi )) || fail "$1 menu $id: command $c outside $lo-$hi"
  done
}
check_menu tovel.rc QorLibs/dev/dbbugcmds.h DBBug_MenuID DBBugCmd_First DBBugCmd_Last
for rc in tovel.rc menus.rc; do
  check_menu $rc QorLibs/rpt/srptbugcmds.h SRpt_BugMenu_ResID SRptBugCmd_First SRptBugCmd_Last \
    QorLibs/rpt/srptbugcmds.h SREBugCmd_First SREBugCmd_Last
done
echo "menu numbers agree"
