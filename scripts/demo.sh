#!/usr/bin/env bash
# Builds and registers the 32-bit DLL, and runs the example host, which writes build/demo.png.
source "$(dirname "$0")/common.sh"

build win32 example
cd build
rm -f demo.png
wine=(../scripts/wine win32)
"${wine[@]}" regsvr32 /s 'win32\bin\visualobject.dll'
trap '"${wine[@]}" regsvr32 /s /u "win32\bin\visualobject.dll"' EXIT
"${wine[@]}" win32/bin/example.exe
echo "The picture is build/demo.png"
