#pragma once

#include <windows.h>

#if !defined(_MSC_VER)
#include <memory>
#include <new>
#include <type_traits>

// GCC and Clang take `delete entity` for a delete through a class without a virtual destructor,
// which it is not: the destroying delete below hands the entity to its own destructor. No form
// silences the warning for these classes alone, so it is off from here to the end of the
// translation unit that includes this header, the includer's own classes with it.
#if defined(__GNUC__)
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

#if !defined(_MSC_VER)
/// What std::unique_ptr deletes an entity with: the same `delete`, but written here, below the
/// pragma. Clang would warn about the one in its library header, which lies above it.
template <class Entity>
struct EntityDelete {
    EntityDelete() = default;

    template <class Other, std::enable_if_t<std::is_convertible_v<Other*, Entity*>, int> = 0>
    EntityDelete(const std::default_delete<Other>& /*other*/) noexcept {}

    void operator()(Entity* entity) const { delete entity; }
};
#endif

}  // namespace MIRT_image

#if !defined(_MSC_VER)
template <>
struct std::default_delete<MIRT_image::iDISPLAY_ENTITY>
    : MIRT_image::EntityDelete<MIRT_image::iDISPLAY_ENTITY> {
    using EntityDelete::EntityDelete;
};
#endif
