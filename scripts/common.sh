# Shared by the scripts beside it, which source it. Leaves the caller in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure PRESET: installs what the preset needs to build and to run, and configures it.
configure() {
  local packages=(cmake ninja-build doctest-dev) wine=(wine wine64 fonts-wine fonts-liberation)
  # For the host built with the Windows C++ ABI, and clang for the MinGW host too.
  local windows_abi=(clang lld libwine-dev)
  case $1 in
    win32) packages+=(g++-mingw-w64-i686-win32 qemu-user "${wine[@]}" "${windows_abi[@]}") ;;
    win64) packages+=(g++-mingw-w64-x86-64-win32 "${wine[@]}" "${windows_abi[@]}") ;;
    sanitize) packages+=(clang libclang-rt-dev llvm) ;;
    *) echo "Unknown preset '$1': use win32, win64 or sanitize." >&2; exit 2 ;;
  esac
  install_packages "${packages[@]}"
  cmake --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET]
build() {
  configure "$1"
  cmake --build --preset "$1" --target "${2:-all}"
}
