#!/usr/bin/env bash
# Builds and runs the benchmark, in 64 bits: emulation would make the 32-bit times meaningless.
source "$(dirname "$0")/common.sh"

build win64 bench
scripts/wine win64 build/win64/bin/bench.exe
