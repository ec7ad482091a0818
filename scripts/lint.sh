#!/usr/bin/env bash
# Checks every source file with clang-format and clang-tidy.
source "$(dirname "$0")/common.sh"

install_packages git clang-format clang-tidy
sources() { git ls-files --cached --others --exclude-standard -- "$@"; }
tidy() { xargs -P "$(nproc)" -n 1 clang-tidy --quiet "$@" 2> >(grep -v ' generated\.$' >&2); }

sources '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

windows_only=(bench example tests/windows)
configure sanitize
sources '*.cpp' "${windows_only[@]/#/:!}" | tidy -p build/sanitize

# Clang does not find the C++ library of Debian's MinGW by itself.
configure win64
library=$(x86_64-w64-mingw32-g++-win32 -print-file-name=include/c++)
sources "${windows_only[@]/%//*.cpp}" | tidy -p build/win64 \
  --extra-arg="-isystem$library" --extra-arg="-isystem$library/x86_64-w64-mingw32"

echo "clang-format and clang-tidy are clean"
