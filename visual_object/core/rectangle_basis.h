#pragma once

#include "visual_object/core/placement.h"
#include "visual_object/core/shapes.h"
#include "visual_object/core/simple_object_basis.h"

namespace MIRT_image_impl {

/// Ends the chain with a rectangle around the position: a marker's handle, or the box behind a
/// caption. A placed shape is never edited, but for its visibility; every change makes a new one.
template <eVISUAL_OBJECT Kind, class Tag>
class OvlVisualObjectImplRectangleBasis : public OvlVisualObjectImplSimpleObjectBasis<Kind, Tag> {
    using Chain = OvlVisualObjectImplSimpleObjectBasis<Kind, Tag>;

public:
    Box I_VObjectGetBounds() const override { return F_GetBox(); }
    double I_VObjectGetWidth() const override { return 2 * HalfWidth; }
    double I_VObjectGetHeight() const override { return 2 * HalfHeight; }

    /// The rectangle keeps its size and its place; an owner moves it itself.
    bool I_VObjectTransform(const Transform&) override { return true; }

    void I_VObjectVisitState(StateVisitor& visitor) override {
        Chain::I_VObjectVisitState(visitor);
        visitor.Visit(HalfWidth);
        visitor.Visit(HalfHeight);
        Shape.VisitState(visitor);
    }

    bool I_VObjectRefreshDisplay() override { return F_ReplaceShape(); }

    /// Reaches one unit further to the left and up, so that it is centred on a whole pixel.
    Box F_GetBox() const {
        return {this->X - HalfWidth - 1.0, this->Y - HalfHeight - 1.0, this->X + HalfWidth,
                this->Y + HalfHeight};
    }

    Point F_GetHalfSize() const { return {HalfWidth, HalfHeight}; }

    bool F_SetSize(double width, double height) { return F_SetHalfSize(F_HalfOf(width, height)); }

    bool F_SetHalfSize(Point halfSize) {
        if (!F_IsNewHalfSize(halfSize)) return true;
        F_StoreHalfSize(halfSize);
        return this->Selected ? F_RaiseShape() : F_ReplaceShape();
    }

protected:
    OvlVisualObjectImplRectangleBasis(double width, double height, Point position)
        : OvlVisualObjectImplRectangleBasis(width, height, White, PS_SOLID, position, States{}) {}

    OvlVisualObjectImplRectangleBasis(double width, double height, COLORREF color, int style,
                                      Point position, States states)
        : OvlVisualObjectImplSimpleObjectBasis<Kind, Tag>(color, style, position, states) {
        const Point halfSize = F_HalfOf(width, height);
        if (F_IsNewHalfSize(halfSize)) F_StoreHalfSize(halfSize);
    }

    /// By how much the shape is drawn smaller on every side while the select mode is off.
    virtual double F_GetInset() const = 0;

    bool F_OnPenChanged() override { return F_ReplaceShape(); }
    bool F_OnShapesAttached(ContainerRef) override { return F_CreateShape(); }
    bool F_OnShapesDetached(ContainerRef) override { return F_RemoveShape(); }
    bool F_OnXChanged(double, double) override { return !Shape || F_ReplaceShape(); }
    bool F_OnYChanged(double, double) override { return !Shape || F_ReplaceShape(); }
    bool F_OnMoved(Point, Point) override { return !Shape || F_ReplaceShape(); }
    bool F_OnEnabledChanged(bool) override { return true; }
    bool F_OnCheckedChanged(bool) override { return true; }
    bool F_OnSelectedChanged(bool selected) override { return !selected || F_RaiseShape(); }
    bool F_OnSelectModeChanged(bool) override { return !this->Selected || F_RaiseShape(); }

    bool F_OnVisibleChanged(bool visible) override {
        return !Shape || F_GetShape().SetVisible(visible).IsVisible() == visible;
    }

    bool F_OnAllChanged(Point from, Point to, States oldStates, States states) override {
        // A marker grows each time that it hears of being selected, so it hears only of changes.
        return F_OnMoved(from, to) && F_OnVisibleChanged(states.Visible) &&
               F_OnEnabledChanged(states.Enabled) &&
               (states.Selected == oldStates.Selected || F_OnSelectedChanged(states.Selected)) &&
               F_OnCheckedChanged(states.Checked);
    }

    bool F_HitTest(double x, double y) const override {
        return this->Enabled && F_GetBox().Contains({x, y});
    }

private:
    /// A size whose whole part is odd grows by one before it is halved.
    static Point F_HalfOf(double width, double height) {
        const auto even = [](double size) {
            return std::fmod(std::trunc(size), 2.0) != 0 ? size + 1.0 : size;
        };
        return Point{even(width), even(height)} * 0.5;
    }

    /// A size of which either half is not a number leaves the handle as it is.
    bool F_IsNewHalfSize(Point halfSize) const {
        return !std::isnan(halfSize.X) && !std::isnan(halfSize.Y) &&
               Differ(F_GetHalfSize(), halfSize);
    }

    void F_StoreHalfSize(Point halfSize) {
        HalfWidth = halfSize.X;
        HalfHeight = halfSize.Y;
    }

    iSHAPE& F_GetShape() const {
        Require(static_cast<bool>(Shape),
                "OvlVisualObjectImplRectangleBasis::F_GetShape()- reference cannot be initialized "
                "with null");
        return *Shape;
    }

    ShapePtr F_MakeShape() const {
        const double inset = this->SelectMode ? 0.0 : F_GetInset();
        const Box box = F_GetBox();
        const RECT rect = TruncatedRect(
            {box.Left + inset, box.Top + inset, box.Right - inset, box.Bottom - inset});
        return Opaque(DrwShapeFactory<eSHAPE_RECTANGLE>::CreateShape(MakeBlackPen().get(), rect),
                      this->PenColor, this->Visible);
    }

    bool F_CreateShape() {
        return !this->F_IsAttached() || Shape.Add(this->F_GetShapes(), F_MakeShape());
    }

    bool F_ReplaceShape() {
        return !this->F_IsAttached() || Shape.Exchange(this->F_GetShapes(), F_MakeShape());
    }

    bool F_RemoveShape() { return Shape.Release(); }

    /// Adding takes the held shape out first, so the new one lies on top. One that the container
    /// will not give up stays held.
    bool F_RaiseShape() { return F_CreateShape(); }

    PlacedShape Shape;
    double HalfWidth = 1.0;
    double HalfHeight = 1.0;
};

}  // namespace MIRT_image_impl
