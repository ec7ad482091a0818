#pragma once

#include <windows.h>

#include "visual_object/core/interfaces/change.h"

#include <cstdint>

namespace MIRT_image_impl {

/// The setters of one value throw when the display cannot follow; I_PenSet answers false.
class iVISUAL_OBJECT_PEN_PROTECTED {
protected:
    virtual COLORREF I_PenGetColor() const = 0;
    virtual bool I_PenSetColor(COLORREF color) = 0;
    virtual int I_PenGetStyle() const = 0;
    virtual bool I_PenSetStyle(int style) = 0;
    virtual bool I_PenSet(COLORREF color, int style) = 0;
    virtual HPEN I_PenCreate() const = 0;
    virtual bool I_PenOperatorEqual(const iVISUAL_OBJECT_PEN_PROTECTED& other) = 0;

    /// Runs a public setter, and answers its answer. The owner brings its display into line around
    /// it, since that may have fallen behind its values, and keeps what a setter that fails stored
    /// as one that went through would leave it.
    virtual bool F_SetValue(ChangeRef setter) { return setter(); }

public:
    virtual ~iVISUAL_OBJECT_PEN_PROTECTED() = default;
};

}  // namespace MIRT_image_impl

namespace MIRT_image {

class iVISUAL_OBJECT_PEN : public MIRT_image_impl::iVISUAL_OBJECT_PEN_PROTECTED {
public:
    COLORREF PenGetColor() const { return I_PenGetColor(); }
    iVISUAL_OBJECT_PEN& PenSetColor(COLORREF color) {
        return Self(F_SetValue([&] { return I_PenSetColor(color); }));
    }
    std::int8_t PenGetStyle() const { return static_cast<std::int8_t>(I_PenGetStyle()); }
    iVISUAL_OBJECT_PEN& PenSetStyle(std::int8_t style) {
        return Self(F_SetValue([&] { return I_PenSetStyle(style); }));
    }
    bool PenSet(COLORREF color, std::int8_t style) {
        return F_SetValue([&] { return I_PenSet(color, style); });
    }

    /// A new pen of width 1 for the caller to delete, or null.
    HPEN PenCreate() const { return I_PenCreate(); }

    iVISUAL_OBJECT_PEN& PenOperatorEqual(const iVISUAL_OBJECT_PEN& other) {
        return Self(F_SetValue([&] { return I_PenOperatorEqual(other); }));
    }

private:
    iVISUAL_OBJECT_PEN& Self(bool /*ignored*/) { return *this; }
};

}  // namespace MIRT_image
