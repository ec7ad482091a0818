#pragma once

#include "display/gdi.h"
#include "display/interfaces/display_entity.h"
#include "display/interlocked_count.h"

namespace MIRT_image {

/// The entities that are alive, whoever holds them. An entity that a host holds runs the library's
/// code when it draws and when it is deleted, so the library stays loaded while any is alive.
inline constinit InterlockedCount LiveEntities{0};

/// The state that shapes and notes have in common. `I` is iSHAPE or iNOTE.
template <class I>
class DrwDisplayEntity : public I {
public:
    DrwDisplayEntity() { LiveEntities.Increment(); }
    DrwDisplayEntity(const DrwDisplayEntity&) = delete;
    DrwDisplayEntity& operator=(const DrwDisplayEntity&) = delete;

    /// Whoever deletes an entity, through the interface or inside the library, ends up here.
    virtual ~DrwDisplayEntity() { LiveEntities.Decrement(); }

    /// Hides the interface's destroying delete, which would come back through the slot that
    /// deletes and recurse.
    static void operator delete(void* memory) { ::operator delete(memory); }

    bool Draw(HDC dc, void* context) override { return this->DrawClipped(dc, &Frame, context); }

    COLORREF GetBkColor() const override { return BkColor; }
    iDISPLAY_ENTITY& SetBkColor(COLORREF color) override {
        BkColor = color;
        return *this;
    }
    bool IsTransparent() const override { return Transparent; }
    iDISPLAY_ENTITY& SetTransparent(bool transparent) override {
        Transparent = transparent;
        return *this;
    }
    bool IsVisible() const override { return Visible; }
    iDISPLAY_ENTITY& SetVisible(bool visible) override {
        Visible = visible;
        return *this;
    }
    const char* GetErrorText() const override { return ErrorText; }

    /// Makes the position and the size agree with the coordinates that the entity was made from.
    virtual void Normalize() = 0;

protected:
    /// Passes on whether a copy of the host's buffer worked, and keeps the error text if not.
    bool CheckCopy(bool copied) {
        if (!copied) ErrorText = "Access violation";
        return copied;
    }

    /// Positions are measured from the centre of this rectangle, and notes align to its edges.
    const RECT Frame{};
    const char* ErrorText = "";
    COLORREF BkColor = Black;
    bool Transparent = false;
    bool Visible = true;

private:
    /// An entity is never one of an array, so the bits of `flags` other than 0 mean nothing.
    void* DeletingDestructor(unsigned flags) override {
        void* const address = this;
        if (flags & 1U) {
            delete this;
        } else {
            this->~DrwDisplayEntity();
        }
        return address;
    }
};

}  // namespace MIRT_image
