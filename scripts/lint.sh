#!/usr/bin/env bash
# Checks every source file with clang-format and clang-tidy.
source "$(dirname "$0")/common.sh"

install_packages git clang-format clang-tidy
sources() { git ls-files --cached --others --exclude-standard -- "$@"; }
tidy() { xargs -P "$(nproc)" -n 1 clang-tidy --quiet "$@" 2> >(grep -v ' generated\.$' >&2); }

sources '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

windows_only=(bench example tests/windows)
configure sanitize
sources '*.cpp' "${windows_only[@]/#/:!}" ':!tests/windows_abi' | tidy -p build/sanitize

# Clang does not find the C++ library of Debian's MinGW by itself.
configure win64
library=$(x86_64-w64-mingw32-g++-win32 -print-file-name=include/c++)
sources "${windows_only[@]/%//*.cpp}" | tidy -p build/win64 \
  --extra-arg="-isystem$library" --extra-arg="-isystem$library/x86_64-w64-mingw32"

# The host with the Windows C++ ABI is built by a command of its own, which leaves its flags in a
# file. The headers in the tree are the ones that it is built against once they are installed.
mapfile -t flags <build/win64/tests/windows_abi/host.rsp
clang-tidy --quiet tests/windows_abi/host.cpp -- "${flags[@]}" -I. 2> >(grep -v ' generated\.$' >&2)

echo "clang-format and clang-tidy are clean"
