#pragma once

#include <optional>
#include <stdexcept>

#include "display/gdi.h"
#include "visual_object/core/interfaces/visual_object.h"
#include "visual_object/core/transform.h"

// A visual object inherits from its parts, and all of them share one iVISUAL_OBJECT. Hence:
//
//   - An I_ operation that is called without qualification answers for the whole object.
//   - A part's own version is reached by a qualified call, `Leg1::I_VObjectMoveBy(...)`, or through
//     its F_ operations.

namespace MIRT_image_impl {

using namespace MIRT_image;

/// A part of kind `Kind`. The tag tells apart the parts of one kind within an object.
template <eVISUAL_OBJECT Kind, class Tag>
class OvlVisualObjectImpl;

/// The tag of part number `K` of `Owner`.
template <class Owner, int K>
struct private_type;

/// The tag of a part that has no owner, being the whole object.
template <int N>
struct int_to_type_;

struct States {
    bool Visible = true;
    bool Enabled = true;
    bool Selected = false;
    bool Checked = false;

    bool operator==(const States&) const = default;
};

/// What a drag did, as told by the part that was grabbed. Comparing coordinates afterwards cannot
/// tell, because (x + d) - x is not always d.
enum class DragOutcome {
    Missed,     ///< Nothing of the part was under the point; another part may be tried.
    Failed,     ///< What was grabbed could not follow. The drag ends there.
    Unchanged,  ///< The offset was zero, or the resize rules kept the handle where it was.
    Moved,      ///< Everything moved by the offset.
    Reshaped,   ///< A handle moved on its own.
};

/// Whether something was grabbed and followed the drag.
inline bool Dragged(DragOutcome outcome) {
    return outcome != DragOutcome::Missed && outcome != DragOutcome::Failed;
}

/// `effect` for a drag that `succeeded` with an offset other than zero.
inline DragOutcome OutcomeOf(bool succeeded, Point offset, DragOutcome effect) {
    if (!succeeded) return DragOutcome::Failed;
    return offset == Point{0, 0} ? DragOutcome::Unchanged : effect;
}

/// Once a part has been dragged, has the rest of the object `follow` it. Failed when that cannot;
/// a drag that missed or failed is passed on as it is, with nothing following.
inline DragOutcome Following(DragOutcome outcome, auto follow) {
    if (!Dragged(outcome)) return outcome;
    return follow() ? outcome : DragOutcome::Failed;
}

/// Turns the refusal of a single-value setter into its exception.
inline bool Require(bool succeeded, const char* message) {
    if (!succeeded) throw std::runtime_error(message);
    return true;
}

/// The virtual base of every part. It gives the answers of an object without a caption, and funnels
/// each family of like operations into one, so that a part implements the family once.
class OvlVisualObjectImplCommon : public iVISUAL_OBJECT {
public:
    virtual Point I_VObjectGetPosition() const = 0;
    double I_VObjectGetX() const final { return I_VObjectGetPosition().X; }
    double I_VObjectGetY() const final { return I_VObjectGetPosition().Y; }

    virtual bool I_VObjectSetCoordinate(Axis axis, double value) = 0;
    bool I_VObjectSetX(double x) final { return I_VObjectSetCoordinate(Axis::X, x); }
    bool I_VObjectSetY(double y) final { return I_VObjectSetCoordinate(Axis::Y, y); }

    /// Sets the position and, when they are given, the states.
    virtual bool I_VObjectPlace(Point position, std::optional<States> states) = 0;
    bool I_VObjectSetXY(double x, double y) final { return I_VObjectPlace({x, y}, std::nullopt); }
    bool I_VObjectSetAll(double x, double y, bool visible, bool enabled, bool selected,
                         bool checked) final {
        return I_VObjectPlace({x, y}, States{visible, enabled, selected, checked});
    }

    virtual Box I_VObjectGetBounds() const = 0;
    double I_VObjectGetLeft() const final { return I_VObjectGetBounds().Left; }
    double I_VObjectGetTop() const final { return I_VObjectGetBounds().Top; }
    double I_VObjectGetRight() const final { return I_VObjectGetBounds().Right; }
    double I_VObjectGetBottom() const final { return I_VObjectGetBounds().Bottom; }
    double I_VObjectGetWidth() const override { return I_VObjectGetBounds().Width(); }
    double I_VObjectGetHeight() const override { return I_VObjectGetBounds().Height(); }

    virtual bool I_VObjectTransform(const Transform& transform) = 0;
    bool I_VObjectRotateLeft() final { return I_VObjectTransform({Transform::RotateLeft}); }
    bool I_VObjectRotateRight() final { return I_VObjectTransform({Transform::RotateRight}); }
    bool I_VObjectFlipX() final { return I_VObjectTransform({Transform::FlipX}); }
    bool I_VObjectFlipY() final { return I_VObjectTransform({Transform::FlipY}); }
    bool I_VObjectScale(double factor) final { return F_Scale({factor, factor}); }
    bool I_VObjectScaleX(double factor) final { return F_Scale({factor, 1.0}); }
    bool I_VObjectScaleY(double factor) final { return F_Scale({1.0, factor}); }

    /// Every part takes a null reference for a detach.
    bool I_VObjectDetachShapes() final { return I_VObjectAttachShapes(nullptr); }

    HPEN I_PenCreate() const final { return MakePen(I_PenGetStyle(), I_PenGetColor()).release(); }

    const wchar_t* I_CaptionGetText() const override { return nullptr; }
    bool I_CaptionSetText(const wchar_t*) override { return true; }
    COLORREF I_CaptionGetColor() const override { return 0; }
    bool I_CaptionSetColor(COLORREF) override { return true; }
    HFONT I_CaptionGetFont() const override { return nullptr; }
    bool I_CaptionSetFont(const HFONT&) override { return true; }
    bool I_CaptionGetVisible() const override { return false; }
    bool I_CaptionSetVisible(bool) override { return true; }
    bool I_CaptionSet(const HFONT&, const wchar_t*, COLORREF) override { return false; }
    HFONT I_CaptionCreateFont() const override { return nullptr; }
    bool I_CaptionOperatorEqual(const iVISUAL_OBJECT_CAPTION_PROTECTED&) override { return true; }
    bool I_VObjectAttachNote(ContainerRef) override { return true; }
    bool I_VObjectDetachNote() override { return true; }

protected:
    // What happened to a line part's main line, a polygon's sides or a leader line. The arrow and
    // the call-out keep their heads in step through these.
    virtual bool F_OnLineAdded(ContainerRef /*shapes*/) { return true; }
    virtual bool F_OnLineReplaced(ContainerRef /*shapes*/) { return true; }
    virtual bool F_OnLineRemoved() { return true; }
    virtual void F_OnLineMovedBy(double /*dx*/, double /*dy*/) {}
    virtual void F_OnLineVisibleChanged(bool /*visible*/) {}

private:
    bool F_Scale(Point factors) { return I_VObjectTransform({Transform::Scale, factors}); }
};

}  // namespace MIRT_image_impl
