#!/usr/bin/env bash
# Builds and tests all three presets, or the one named: scripts/test.sh [win32|win64|sanitize]
source "$(dirname "$0")/common.sh"

(($#)) || set -- sanitize win64 win32
for preset in "$@"; do
  echo "== $preset"
  build "$preset"
  ctest --preset "$preset"
done
