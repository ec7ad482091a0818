#pragma once

#include <windows.h>

#include "visual_object/core/interfaces/change.h"

namespace MIRT_image_impl {

/// The setters of one value throw when the display cannot follow; I_CaptionSet answers false.
class iVISUAL_OBJECT_CAPTION_PROTECTED {
protected:
    virtual const wchar_t* I_CaptionGetText() const = 0;
    virtual bool I_CaptionSetText(const wchar_t* text) = 0;
    virtual COLORREF I_CaptionGetColor() const = 0;
    virtual bool I_CaptionSetColor(COLORREF color) = 0;
    virtual HFONT I_CaptionGetFont() const = 0;
    virtual bool I_CaptionSetFont(const HFONT& font) = 0;
    virtual bool I_CaptionGetVisible() const = 0;
    virtual bool I_CaptionSetVisible(bool visible) = 0;
    virtual bool I_CaptionSet(const HFONT& font, const wchar_t* text, COLORREF color) = 0;

    /// A copy of the caption's font for the caller to delete, or null.
    virtual HFONT I_CaptionCreateFont() const = 0;
    virtual bool I_CaptionOperatorEqual(const iVISUAL_OBJECT_CAPTION_PROTECTED& other) = 0;

    /// Runs a public setter, and answers its answer. The owner brings its display into line around
    /// it, since that may have fallen behind its values, and keeps what a setter that fails stored
    /// as one that went through would leave it.
    virtual bool F_SetValue(ChangeRef setter) { return setter(); }

public:
    virtual ~iVISUAL_OBJECT_CAPTION_PROTECTED() = default;
};

}  // namespace MIRT_image_impl

namespace MIRT_image {

class iVISUAL_OBJECT_CAPTION : public MIRT_image_impl::iVISUAL_OBJECT_CAPTION_PROTECTED {
public:
    /// Null when the caption is empty.
    const wchar_t* CaptionGetText() const { return I_CaptionGetText(); }
    iVISUAL_OBJECT_CAPTION& CaptionSetText(const wchar_t* text) {
        return Self(F_SetValue([&] { return I_CaptionSetText(text); }));
    }
    COLORREF CaptionGetColor() const { return I_CaptionGetColor(); }
    iVISUAL_OBJECT_CAPTION& CaptionSetColor(COLORREF color) {
        return Self(F_SetValue([&] { return I_CaptionSetColor(color); }));
    }

    /// The caption's own font, which it goes on owning.
    HFONT CaptionGetFont() const { return I_CaptionGetFont(); }
    iVISUAL_OBJECT_CAPTION& CaptionSetFont(HFONT font) {
        return Self(F_SetValue([&] { return I_CaptionSetFont(font); }));
    }
    bool CaptionGetVisible() const { return I_CaptionGetVisible(); }
    iVISUAL_OBJECT_CAPTION& CaptionSetVisible(bool visible) {
        return Self(F_SetValue([&] { return I_CaptionSetVisible(visible); }));
    }

private:
    iVISUAL_OBJECT_CAPTION& Self(bool /*ignored*/) { return *this; }
};

}  // namespace MIRT_image
