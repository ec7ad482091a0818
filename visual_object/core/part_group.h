#pragma once

#include "visual_object/core/part_list.h"

namespace MIRT_image_impl {

/// Joins parts into one object. `Lead`, one of the parts, answers for the pen and the states, which
/// are kept alike in all of them. What depends on how the parts hang together is left open.
template <class Lead, class... Parts>
class OvlVisualObjectGroup : public Parts... {
public:
    COLORREF I_PenGetColor() const override { return Lead::I_PenGetColor(); }
    int I_PenGetStyle() const override { return Lead::I_PenGetStyle(); }
    bool I_VObjectGetVisible() const override { return Lead::I_VObjectGetVisible(); }
    bool I_VObjectGetEnabled() const override { return Lead::I_VObjectGetEnabled(); }
    bool I_VObjectGetSelected() const override { return Lead::I_VObjectGetSelected(); }
    bool I_VObjectGetChecked() const override { return Lead::I_VObjectGetChecked(); }
    double I_VObjectGetWidth() const override { return I_VObjectGetBounds().Width(); }
    double I_VObjectGetHeight() const override { return I_VObjectGetBounds().Height(); }

    bool I_PenSetColor(COLORREF color) override { return All::PenSetColor(*this, color); }
    bool I_PenSetStyle(int style) override { return All::PenSetStyle(*this, style); }
    bool I_PenSet(COLORREF color, int style) override { return All::PenSet(*this, color, style); }
    bool I_PenOperatorEqual(const iVISUAL_OBJECT_PEN_PROTECTED& other) override {
        return All::PenOperatorEqual(*this, other);
    }
    bool I_VObjectSetEnabled(bool enabled) override { return All::SetEnabled(*this, enabled); }
    bool I_VObjectSetChecked(bool checked) override { return All::SetChecked(*this, checked); }
    void I_VObjectVisitState(StateVisitor& visitor) override { All::VisitState(*this, visitor); }
    bool I_VObjectRefreshDisplay() override { return All::RefreshDisplay(*this); }

    int I_VObjectGetKind() const override = 0;
    Point I_VObjectGetPosition() const override = 0;
    Box I_VObjectGetBounds() const override = 0;
    bool I_VObjectHitTest(double x, double y) const override = 0;
    bool I_VObjectSetVisible(bool visible) override = 0;
    bool I_VObjectSetSelected(bool selected, bool selectMode) override = 0;
    bool I_VObjectSetCoordinate(Axis axis, double value) override = 0;
    bool I_VObjectPlace(Point position, std::optional<States> states) override = 0;
    bool I_VObjectMoveBy(double* dx, double* dy) override = 0;
    bool I_VObjectDrag(double x, double y, double* dx, double* dy) override = 0;
    bool I_VObjectTransform(const Transform& transform) override = 0;
    bool I_VObjectAttachShapes(ContainerRef shapes) override = 0;

protected:
    using All = PartList<Parts...>;

    /// Takes one constructor argument for each part.
    template <class... Setups>
    explicit OvlVisualObjectGroup(const Setups&... setups) : Parts(setups)... {}
};

}  // namespace MIRT_image_impl
