#!/bin/sh
# Validates the AppStream metainfo with Debian's appstreamcli, offline. Errors and warnings
# fail; without appstreamcli the test is skipped, saying so.
set -u
metainfo="$1"
if ! command -v appstreamcli >/dev/null 2>&1; then
  echo "SKIPPED: appstreamcli is not installed (Debian's appstream package; tools/setup-debian installs it)"
  exit 77
fi
report="$(appstreamcli validate --no-net "$metainfo" 2>&1)"
status=$?
echo "$report"
[ "$status" -eq 0 ] || exit 1
if echo "$report" | grep -q '^[EW]:'; then
  echo "appstreamcli reported errors or warnings"
  exit 1
fi
