#!/bin/bash
# Makes the front page's pictures again with tools/make-screenshots and compares each with its
# copy in docs/:
#   screenshots_match.sh BUILD
# A pixel counts as changed when one of its channels moves by more than FUZZ of full scale;
# a picture fails when more than ALLOWED of its pixels changed, or when its size did. The same
# fonts and the same chromium draw the same pixels; the tolerance leaves room for a text
# caret caught on or off and nothing more: a control moved by a pixel or a colour changed
# changes hundreds.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
fuzz="${FUZZ:-5%}"
allowed="${ALLOWED:-100}"
fresh="$(mktemp -d)"
trap 'rm -rf "$fresh"' EXIT

"$root/tools/make-screenshots" "$fresh" "$build" || exit 1
failed=0
compared=0
for picture in "$fresh"/*.png; do
  name="$(basename "$picture")"
  kept="$root/docs/$name"
  compared=$((compared + 1))
  if [ ! -f "$kept" ]; then
    echo "FAIL: docs/$name is missing; run tools/make-screenshots"
    failed=1
    continue
  fi
  made_size="$(identify -format '%wx%h' "$picture")"
  kept_size="$(identify -format '%wx%h' "$kept")"
  if [ "$made_size" != "$kept_size" ]; then
    echo "FAIL: $name is $made_size now, $kept_size in docs/"
    failed=1
    continue
  fi
  # compare prints the count of changed pixels on standard error; its status is 1 when any did.
  changed="$(compare -metric AE -fuzz "$fuzz" "$picture" "$kept" null: 2>&1)"
  case "$changed" in
    ''|*[!0-9]*) echo "FAIL: compare could not read $name: $changed"; failed=1; continue ;;
  esac
  if [ "$changed" -gt "$allowed" ]; then
    echo "FAIL: $changed pixels of $name differ from docs/$name (at most $allowed may)"
    failed=1
  else
    echo "ok: $name ($changed pixels differ)"
  fi
done
[ "$compared" -gt 0 ] || { echo "FAIL: make-screenshots made no picture"; exit 1; }
if [ "$failed" -ne 0 ]; then
  echo "if the change is meant, run tools/make-screenshots and commit docs/"
fi
exit "$failed"
