#!/bin/sh
# Runs Debian's lintian on the package that cli.debian_package made. Errors and warnings fail;
# the informational tags that are there on purpose are listed in docs/installing.md. Without lintian
# the test is skipped, saying so.
set -u
deb="$1"
if ! command -v lintian >/dev/null 2>&1; then
  echo "SKIPPED: lintian is not installed (Debian's lintian package; tools/setup-debian installs it)"
  exit 77
fi
[ -f "$deb" ] || { echo "no package at $deb"; exit 1; }
lintian --fail-on error,warning --display-info "$deb"
