set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine" win32)

# Without x87 excess precision, doubles compare and truncate alike in every build.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

# The DLL and its host must share one unwinder. With a static libgcc the DLL dies on its own first
# throw inside a host that has the shared one loaded, and cannot catch what a callback throws.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-shared-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-shared-libgcc -static-libstdc++ -Wl,--enable-stdcall-fixup")
set(VISUALOBJECT_RUNTIME_DLL libgcc_s_dw2-1.dll)
