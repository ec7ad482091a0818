/*
 * Keeps a pen as a color and a line style, and funnels its setters into F_SetPen. That one stores
 * a changed pair and then asks F_OnPenChanged, which the derived class supplies, so its answer
 * becomes the setter's. I_PenSet hands this answer back as it is, while the other public setters
 * pass it through Require.
 */
#pragma once

#include "visual_object/core/part.h"

namespace MIRT_image_impl {

/// The root of the chain that markers and captions are built on: the pen.
template <eVISUAL_OBJECT Kind, class Tag>
class OvlVisualObjectImplBasis : public virtual OvlVisualObjectImplCommon {
public:
    int I_VObjectGetKind() const override { return Kind; }

    COLORREF I_PenGetColor() const override { return PenColor; }
    int I_PenGetStyle() const override { return PenStyle; }

    bool I_PenSetColor(COLORREF color) override {
        return Require(F_SetPenColor(color),
                       "OvlVisualObjectImplBasis::I_PenSetColor(...) cannot be performed");
    }

    bool I_PenSetStyle(int style) override {
        return Require(F_SetPenStyle(style),
                       "OvlVisualObjectImplBasis::I_PenSetStyle(...) cannot be performed");
    }

    bool I_PenSet(COLORREF color, int style) override { return F_SetPen(color, style); }

    bool I_PenOperatorEqual(const iVISUAL_OBJECT_PEN_PROTECTED& other) override {
        // A cast to a reference throws std::bad_cast when it does not fit, which happens here
        // before the pen is touched.
        const auto& pen = dynamic_cast<const iVISUAL_OBJECT_PEN&>(other);
        return Require(F_SetPen(pen.PenGetColor(), pen.PenGetStyle()),
                       "OvlVisualObjectImplBasis::I_PenOperatorEqual(...) cannot be performed");
    }

protected:
    OvlVisualObjectImplBasis(COLORREF color, int style) : PenColor(color), PenStyle(style) {}

    virtual bool F_OnPenChanged() = 0;

    COLORREF PenColor;
    int PenStyle;

private:
    bool F_SetPenColor(COLORREF color) { return F_SetPen(color, PenStyle); }
    bool F_SetPenStyle(int style) { return F_SetPen(PenColor, style); }

    bool F_SetPen(COLORREF color, int style) {
        // Stored before the hook runs, so that a shape rebuilt there reads the new pen; the new
        // values also stay when the hook answers false.
        if (color == PenColor && style == PenStyle) return true;
        PenColor = color;
        PenStyle = style;
        return F_OnPenChanged();
    }
};

}  // namespace MIRT_image_impl
