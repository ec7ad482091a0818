#pragma once

#include <windows.h>

#if !defined(_MSC_VER)
#include <memory>
#include <new>
#include <type_traits>

// GCC and Clang take `delete entity` for a delete through a class without a virtual destructor,
// which it is not: the destroying delete below hands the entity to its own destructor. No form
// silences the warning for these classes alone, so it is off from here to the end of the file that
// includes this header.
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
/// A host destroys an entity that it got back with `delete`, and the memory goes back to the DLL.
/// The table of operations is that of the Windows C++ ABI under every compiler: after GetErrorText
/// one slot, which destroys the entity and frees it when bit 0 of its argument is set, then the
/// operations of iSHAPE or iNOTE. A host built with GCC or Clang for MinGW needs C++20 for that.
///
/// Hosts of either ABI can use these interfaces, with some care in a host of the Windows ABI:
/// - No exception may leave one of its callbacks (Exchange, GetRatio): the DLL cannot catch it.
/// - dynamic_cast and typeid of an entity fail, since the two ABIs keep type information apart.
///   Which container an entity came from tells whether it is an iSHAPE or an iNOTE.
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
