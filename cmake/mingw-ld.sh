#!/bin/sh
# Link wrapper of the win tree (passed to the mingw driver by -wrapper): the
# driver runs each of its steps through this script, and the step that
# would start the GNU linker's collect2 starts LLVM's linker instead, with
# the same arguments. The driver still chooses the start-up objects and
# libraries; LLVM's linker takes the time of the slowest step down by
# nearly half. The driver of this toolchain ignores -fuse-ld=lld.
case "$1" in
  */collect2) shift; exec ld.lld "$@" ;;
esac
exec "$@"
