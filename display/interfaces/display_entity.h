#pragma once

#include <windows.h>

#if !defined(_MSC_VER)
#include <new>

// Compilers take `delete entity` for a delete through a class without a virtual destructor, which
// it is not: the destroying delete below hands the entity to its own destructor.
//
// Clang does not warn about deleting a class that a system header declares, wherever the delete
// is. So under Clang this header and those of the entities are system headers: an includer's own
// classes are still warned about, but Clang reports no warning inside these headers, and clang-tidy
// does not check them.
//
// GCC warns at the delete itself, whoever declared the class, so there the warning is off from here
// to the end of each translation unit that includes this header, the includer's own classes too.
#if defined(__clang__)
#pragma clang system_header
#elif defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wdelete-non-virtual-dtor"
#endif
#endif

namespace MIRT_image {

/// Something that the host holds in a container and asks to draw itself: a shape or a note.
///
/// Hosts are compiled against the order of these operations. The `context` of the drawing
/// operations is the caller's own and is never read.
///
/// The table of operations is the Windows C++ ABI's under every compiler: after GetErrorText one
/// slot, that of the virtual destructor there, then the operations of iSHAPE or iNOTE. So a host
/// built with MSVC or Clang for Windows, and one built for MinGW with C++20, both destroy an entity
/// that they got back with `delete`, and the memory goes back to the DLL.
///
/// A host of the Windows ABI tells a shape from a note by the container that it came from:
/// dynamic_cast and typeid fail on an entity there, since each ABI keeps its own type information.
///
/// The two ABIs agree on one slot for each operation in the order of declaration, but not on
/// overloads, which MSVC puts side by side, nor on how a class comes back by value. So no two
/// operations of these interfaces share a name, and none returns a class.
class iDISPLAY_ENTITY {
public:
    /// Draws within `clip` and leaves `dc` without a clip region. False for a null `clip`.
    virtual bool DrawClipped(HDC dc, const RECT* clip, void* context) = 0;

    /// Draws within the entity's frame rectangle. That is always empty, so nothing is painted.
    virtual bool Draw(HDC dc, void* context) = 0;

    /// Draws into a bottom-up 24-bit bitmap (blue, green, red) of the entity's width and height,
    /// each row padded to four bytes. A shape draws over what is there; a note replaces it.
    virtual bool DrawToBuffer(void* bits, void* context) = 0;

    /// The fill and background colour of opaque drawing.
    virtual COLORREF GetBkColor() const = 0;
    virtual iDISPLAY_ENTITY& SetBkColor(COLORREF color) = 0;
    virtual bool IsTransparent() const = 0;
    virtual iDISPLAY_ENTITY& SetTransparent(bool transparent) = 0;
    virtual bool IsVisible() const = 0;
    virtual iDISPLAY_ENTITY& SetVisible(bool visible) = 0;

    /// "Access violation" when the last DrawToBuffer could not use its buffer, otherwise empty.
    virtual const char* GetErrorText() const = 0;

#if defined(_MSC_VER)
    virtual ~iDISPLAY_ENTITY() = default;
#else
    /// Deletes through the slot of the Windows ABI's virtual destructor, whoever deletes.
    void operator delete(iDISPLAY_ENTITY* entity, std::destroying_delete_t) {
        if (entity) entity->DeletingDestructor(1);
    }

    // Never called, since a delete goes by the slot. It is public because Clang checks that a
    // `delete` could call it.
    ~iDISPLAY_ENTITY() = default;

private:
    /// Destroys the entity, frees it too when bit 0 of `flags` is set, and answers its address.
    virtual void* DeletingDestructor(unsigned flags) = 0;
#endif
};

}  // namespace MIRT_image
