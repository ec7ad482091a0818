/*
 * Supplies the types, constants and functions of GDI, memory queries and the registry under their
 * Windows names, so that callers need no changes. The integer aliases have fixed widths, which
 * keeps LONG at 32 bits where the compiler's long has 64. Each handle declared through a struct
 * has an incomplete type of its own, so a pen passed for a brush does not compile, while HGDIOBJ
 * is a void pointer to which each converts. The calling-convention macros expand to nothing.
 */
#pragma once

// The little of the Windows API that the library and its portable tests use, declared for a native
// build. tests/headless implements it.

#include <cstddef>
#include <cstdint>

// NOLINTBEGIN(modernize-avoid-c-arrays,bugprone-reserved-identifier)

#define WINAPI
#define STDMETHODCALLTYPE
#define __cdecl

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using UINT = unsigned;
using BOOL = int;
using HRESULT = LONG;
using COLORREF = DWORD;
using LPVOID = void*;
using HANDLE = void*;
using HGDIOBJ = void*;
using HDC = struct DeviceContextHandle*;
using HPEN = struct PenHandle*;
using HBRUSH = struct BrushHandle*;
using HFONT = struct FontHandle*;
using HRGN = struct RegionHandle*;
using HBITMAP = struct BitmapHandle*;
using HWND = struct WindowHandle*;
using HKEY = struct KeyHandle*;
using HINSTANCE = struct ModuleHandle*;
using HMODULE = HINSTANCE;

inline constexpr BOOL FALSE = 0, TRUE = 1;

struct POINT {
    LONG x, y;
};
struct SIZE {
    LONG cx, cy;
};
// GDI leaves out the right and bottom edges: left 98 and right 101 cover 3 pixels.
struct RECT {
    LONG left, top, right, bottom;
};

// GDI

inline constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, TRANSPARENT = 1,
                     OPAQUE = 2, WINDING = 2;
inline constexpr int FW_NORMAL = 400, DEFAULT_CHARSET = 1, LF_FACESIZE = 32;
inline constexpr UINT BS_SOLID = 0, BS_NULL = 1, BI_RGB = 0, DIB_RGB_COLORS = 0;
inline constexpr UINT DT_CALCRECT = 0x400;

struct LOGPEN {
    UINT lopnStyle;
    // Only x holds the width; GDI ignores y.
    POINT lopnWidth;
    COLORREF lopnColor;
};
struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    std::uintptr_t lbHatch;
};
struct LOGFONTA {
    LONG lfHeight, lfWidth, lfEscapement, lfOrientation, lfWeight;
    BYTE lfItalic, lfUnderline, lfStrikeOut, lfCharSet;
    BYTE lfOutPrecision, lfClipPrecision, lfQuality, lfPitchAndFamily;
    // The size includes the terminating null, which leaves 31 characters for the name.
    char lfFaceName[LF_FACESIZE];
};
struct BITMAPINFO {
    struct {
        DWORD biSize;
        LONG biWidth, biHeight;
        WORD biPlanes, biBitCount;
        DWORD biCompression;
    } bmiHeader;
};

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HFONT CreateFontIndirectA(const LOGFONTA* font);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreateEllipticRgnIndirect(const RECT* rect);
HRGN CreatePolygonRgn(const POINT* points, int count, int mode);
// Stores the address of the pixels in bits. They belong to the bitmap and go when it is deleted.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);
int GetObjectA(HGDIOBJ object, int size, void* description);
BOOL DeleteObject(HGDIOBJ object);

HDC GetDC(HWND window);
// Gives back a context from GetDC; one from CreateCompatibleDC goes to DeleteDC instead.
int ReleaseDC(HWND window, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
// Returns the object that was selected before. Select that one again before deleting the new one,
// because deleting a selected object aborts here.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
int SelectClipRgn(HDC dc, HRGN region);
int SetBkMode(HDC dc, int mode);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF SetTextColor(HDC dc, COLORREF color);

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
// Draws from the current position, which MoveToEx sets, and moves it to (x, y).
BOOL LineTo(HDC dc, int x, int y);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL Polygon(HDC dc, const POINT* points, int count);
// With DT_CALCRECT it draws nothing and writes the extent of the text into rect.
int DrawTextW(HDC dc, const wchar_t* text, int length, RECT* rect, UINT format);
// GDI may batch drawing calls, so this has to come before a direct read of a bitmap's pixels.
BOOL GdiFlush();

// Memory, modules and counters

inline constexpr DWORD MEM_COMMIT = 0x1000, DLL_PROCESS_ATTACH = 1;
inline constexpr DWORD PAGE_READONLY = 0x02, PAGE_READWRITE = 0x04, PAGE_WRITECOPY = 0x08;
inline constexpr DWORD PAGE_EXECUTE_READ = 0x20, PAGE_EXECUTE_READWRITE = 0x40;
inline constexpr DWORD PAGE_EXECUTE_WRITECOPY = 0x80, PAGE_GUARD = 0x100;

struct MEMORY_BASIC_INFORMATION {
    void* BaseAddress;
    std::size_t RegionSize;
    DWORD State, Protect;
};

std::size_t VirtualQuery(const void* address, MEMORY_BASIC_INFORMATION* pages, std::size_t size);
DWORD GetModuleFileNameA(HMODULE module, char* path, DWORD size);
// Returns the value from before the addition.
LONG InterlockedExchangeAdd(LONG* value, LONG addend);

// The registry

inline constexpr LONG ERROR_SUCCESS = 0, ERROR_FILE_NOT_FOUND = 2, ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_NO_MORE_ITEMS = 259;
inline constexpr DWORD KEY_ALL_ACCESS = 0xF003F, REG_SZ = 1;
// Null is enough to mark the root: PathOf in system.cpp starts a path at the name alone when the
// parent is null.
inline constexpr HKEY HKEY_CLASSES_ROOT = nullptr;

LONG RegCreateKeyExA(HKEY parent, const char* name, DWORD reserved, char* type, DWORD options,
                     DWORD access, void* security, HKEY* key, DWORD* disposition);
LONG RegOpenKeyExA(HKEY parent, const char* name, DWORD options, DWORD access, HKEY* key);
LONG RegSetValueExA(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD size);
LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* size, DWORD* reserved, char* type,
                   DWORD* typeSize, void* time);
LONG RegDeleteKeyA(HKEY parent, const char* name);
LONG RegCloseKey(HKEY key);

// NOLINTEND(modernize-avoid-c-arrays,bugprone-reserved-identifier)
