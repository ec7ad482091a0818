#!/usr/bin/env bash
# Checks every source file with clang-format and clang-tidy.
source "$(dirname "$0")/common.sh"

install_packages git clang-format clang-tidy
sources() { git ls-files --cached --others --exclude-standard -- "$@"; }
tidy() { xargs -P "$(nproc)" -n 1 clang-tidy --quiet "$@" 2> >(grep -v ' generated\.$' >&2); }

sources '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

windows_only=(bench example tests/windows)
configure sanitize
sources '*.cpp' "${windows_only[@]/#/:!}" ':!tests/windows_abi' ':!tests/mingw_host' |
  tidy -p build/sanitize

# Clang does not find the C++ library of Debian's MinGW by itself.
configure win64
library=$(x86_64-w64-mingw32-g++-win32 -print-file-name=include/c++)
sources "${windows_only[@]/%//*.cpp}" | tidy -p build/win64 \
  --extra-arg="-isystem$library" --extra-arg="-isystem$library/x86_64-w64-mingw32"

# The hosts with the Windows C++ ABI and with MinGW's are built by commands of their own, which
# leave Clang's flags in files. They are checked with the headers in the tree, which come before
# the installed ones, since those may be older.
host() {  # host SOURCE FLAGS_FILE
  local flags
  mapfile -t flags <"$2"
  clang-tidy --quiet "$1" -- -I. "${flags[@]}" 2> >(grep -v ' generated\.$' >&2)
}
host tests/windows_abi/host.cpp build/win64/tests/windows_abi/host.rsp
host tests/mingw_host/host.cpp build/win64/tests/mingw_host/clang.rsp
host tests/mingw_host/main.cpp build/win64/tests/mingw_host/clang.rsp

echo "clang-format and clang-tidy are clean"
