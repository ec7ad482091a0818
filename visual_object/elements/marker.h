#pragma once

#include <algorithm>

#include "visual_object/core/rectangle_basis.h"

namespace MIRT_image_impl {

/// The size of an object's handles, and by how much their half sizes grow while it is selected.
struct HandleStyle {
    double Width;
    double Height;
    double Grow;

    /// The room that one handle claims of a minimum length.
    double Size() const { return std::max(Width, Height); }
};

struct MarkerSetup {
    HandleStyle Handle;
    Point Position;
};

/// The point marker: a handle around one point.
template <class Tag>
class OvlVisualObjectImpl<eVISUAL_OBJECT_POINT, Tag>
    : public OvlVisualObjectImplRectangleBasis<
          eVISUAL_OBJECT_POINT, private_type<OvlVisualObjectImpl<eVISUAL_OBJECT_POINT, Tag>, 0>> {
    using Basis = typename OvlVisualObjectImpl::OvlVisualObjectImplRectangleBasis;

public:
    explicit OvlVisualObjectImpl(const MarkerSetup& setup, COLORREF color = White,
                                 int style = PS_SOLID, States states = {})
        : Basis(setup.Handle.Width, setup.Handle.Height, color, style, setup.Position, states),
          Grow(setup.Handle.Grow),
          Size(setup.Handle.Size()) {}

    double F_GetSize() const { return Size; }

    /// The grow amount while selected, otherwise 0. Owners widen their hit areas by it.
    double F_GetGrowth() const { return this->Selected ? Grow : 0.0; }

    /// Moves the handle when it is under `grip`.
    DragOutcome F_Drag(Point grip, Point offset) {
        if (!this->F_HitTest(grip.X, grip.Y)) return DragOutcome::Missed;
        return OutcomeOf(this->F_MoveBy(offset), offset, DragOutcome::Moved);
    }

    bool F_SetGrow(double grow) {
        if (!Differ(grow, Grow)) return true;
        const bool selected = this->Selected;
        if (!this->F_SetSelected(false, this->SelectMode)) return false;
        Grow = grow;
        return this->F_SetSelected(selected, this->SelectMode);
    }

protected:
    double F_GetInset() const override { return Grow; }

    bool F_OnSelectedChanged(bool selected) override {
        const double change = selected ? Grow : -Grow;
        return this->F_SetHalfSize(this->F_GetHalfSize() + Point{change, change});
    }

private:
    double Grow;
    const double Size;
};

template <class Owner, int K>
using MarkerOf = OvlVisualObjectImpl<eVISUAL_OBJECT_POINT, private_type<Owner, K>>;

}  // namespace MIRT_image_impl
