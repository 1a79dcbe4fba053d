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
  exec "$@"
fi
display=${DISPLAY:-none}
exec flock "${TMPDIR:-/tmp}/varnel-ui-$(id -u)-${display//[^0-9A-Za-z]/_}.lock" "$@"
