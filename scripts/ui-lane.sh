#!/usr/bin/env bash
# Runs one window test on a display of its own. Under a test run that
# started lanes (scripts/wine-env.sh's varnel_lanes_start, with CTest handing
# each test one "displays" resource), the test gets its lane's display and
# Wine prefix, so window tests run side by side. Without lanes, window tests
# share the caller's display and prefix and take turns on a lock of that
# display's own.
set -uo pipefail
if [ -n "${CTEST_RESOURCE_GROUP_COUNT:-}" ] && [ -n "${VARNEL_LANES:-}" ]; then
  spec=${CTEST_RESOURCE_GROUP_0_DISPLAYS:-}   # "id:N,slots:1"
  lane=${spec#id:}
  lane=${lane%%,*}
  [ -f "$VARNEL_LANES/$lane.env" ] || { echo "no lane '$lane' in $VARNEL_LANES" >&2; exit 1; }
  . "$VARNEL_LANES/$lane.env"
  # A test that failed mid-gesture may have left a key or a button down on
  # the lane's display (its keyup never sent); the next program would start
  # with Shift or a press held. The server drops releases of keys and
  # buttons that are not down, so this sends nothing when all is up.
  xdotool keyup Shift_L Shift_R Control_L Control_R Alt_L Alt_R Super_L \
    mouseup 1 mouseup 2 mouseup 3 2>/dev/null || true
  exec "$@"
fi
display=${DISPLAY:-none}
exec flock "${TMPDIR:-/tmp}/varnel-ui-$(id -u)-${display//[^0-9A-Za-z]/_}.lock" "$@"
