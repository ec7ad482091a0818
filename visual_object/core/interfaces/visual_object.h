#pragma once

#include <exception>
#include <stdexcept>

#include "visual_object/core/interfaces/display_container.h"
#include "visual_object/core/interfaces/display_order.h"
#include "visual_object/core/interfaces/state_visitor.h"
#include "visual_object/core/interfaces/visual_object_caption.h"
#include "visual_object/core/interfaces/visual_object_pen.h"

namespace MIRT_image {

/// The address of the host's pointer to a container. Null stands for no container.
using ContainerRef = iDISPLAY_CONTAINER**;

/// The kind ids. Hosts see those of the ten finished kinds; the others name parts.
enum eVISUAL_OBJECT {
    eVISUAL_OBJECT_POINT = 1,
    eVISUAL_OBJECT_LINE = 2,
    eVISUAL_OBJECT_ELLIPSE = 4,
    eVISUAL_OBJECT_RECTANGLE = 5,
    eVISUAL_OBJECT_ANGLE = 6,
    eVISUAL_OBJECT_TEXT = 7,        ///< Also the text box.
    eVISUAL_OBJECT_POINT_TEXT = 8,  ///< Also the density.
    eVISUAL_OBJECT_LINE_TEXT = 9,
    eVISUAL_OBJECT_ELLIPSE_TEXT = 10,
    eVISUAL_OBJECT_RECTANGLE_TEXT = 11,
    eVISUAL_OBJECT_ANGLE_TEXT = 12,
    eVISUAL_OBJECT_LINE_LINE_TEXT = 13,
    eVISUAL_OBJECT_DISTANCE_KIND = 14,
    eVISUAL_OBJECT_ELLIPSE_KIND = 15,
    eVISUAL_OBJECT_RECTANGLE_KIND = 16,
    eVISUAL_OBJECT_ANGLE_KIND = 17,
    eVISUAL_OBJECT_ANGLE_BETWEEN_LINES_KIND = 18,
    eVISUAL_OBJECT_ARROW_KIND = 19,
    eVISUAL_OBJECT_CALL_OUT_KIND = 20,
    eVISUAL_OBJECT_POLYGON = 21,
    eVISUAL_OBJECT_POLYGON_TEXT = 22,
    eVISUAL_OBJECT_POLYGON_KIND = 23,
};

class iVISUAL_OBJECT;

}  // namespace MIRT_image

namespace MIRT_image_impl {

/// What the position setters throw when the display cannot follow.
inline constexpr const char* SetXError =
    "VisualObjectImplSimpleObjectBasis::I_VObjectSetX(...) error";
inline constexpr const char* SetYError =
    "VisualObjectImplSimpleObjectBasis::I_VObjectSetY(...) error";

/// A setter stores its value first and brings the display into line afterwards. When the display
/// cannot follow, the setters of one value throw and the rest answer false; the public wrappers of
/// the operations that move or reshape the object then put back what the failed one changed.
class iVISUAL_OBJECT_PROTECTED {
protected:
    virtual int I_VObjectGetKind() const = 0;
    virtual double I_VObjectGetX() const = 0;
    virtual bool I_VObjectSetX(double x) = 0;
    virtual double I_VObjectGetY() const = 0;
    virtual bool I_VObjectSetY(double y) = 0;
    virtual bool I_VObjectGetVisible() const = 0;
    virtual bool I_VObjectSetVisible(bool visible) = 0;
    virtual bool I_VObjectGetEnabled() const = 0;
    virtual bool I_VObjectSetEnabled(bool enabled) = 0;
    virtual bool I_VObjectGetSelected() const = 0;
    virtual bool I_VObjectSetSelected(bool selected, bool selectMode) = 0;
    virtual bool I_VObjectGetChecked() const = 0;
    virtual bool I_VObjectSetChecked(bool checked) = 0;
    virtual double I_VObjectGetLeft() const = 0;
    virtual double I_VObjectGetTop() const = 0;
    virtual double I_VObjectGetRight() const = 0;
    virtual double I_VObjectGetBottom() const = 0;
    virtual double I_VObjectGetWidth() const = 0;
    virtual double I_VObjectGetHeight() const = 0;
    virtual bool I_VObjectHitTest(double x, double y) const = 0;

    /// Drags what lies under (x, y). An offset that the object cannot follow may come back as zero.
    virtual bool I_VObjectDrag(double x, double y, double* dx, double* dy) = 0;
    virtual bool I_VObjectMoveBy(double* dx, double* dy) = 0;
    virtual bool I_VObjectRotateLeft() = 0;
    virtual bool I_VObjectRotateRight() = 0;
    virtual bool I_VObjectFlipX() = 0;
    virtual bool I_VObjectFlipY() = 0;
    virtual bool I_VObjectScale(double factor) = 0;
    virtual bool I_VObjectScaleX(double factor) = 0;
    virtual bool I_VObjectScaleY(double factor) = 0;
    virtual bool I_VObjectSetAll(double x, double y, bool visible, bool enabled, bool selected,
                                 bool checked) = 0;
    virtual bool I_VObjectSetXY(double x, double y) = 0;
    virtual bool I_VObjectAttachNote(MIRT_image::ContainerRef notes) = 0;
    virtual bool I_VObjectAttachShapes(MIRT_image::ContainerRef shapes) = 0;
    virtual bool I_VObjectDetachNote() = 0;
    virtual bool I_VObjectDetachShapes() = 0;

public:
    virtual ~iVISUAL_OBJECT_PROTECTED() = default;
};

}  // namespace MIRT_image_impl

namespace MIRT_image {

/// A visual object as its owner sees it. All parts of one object share a single instance.
class iVISUAL_OBJECT : public MIRT_image_impl::iVISUAL_OBJECT_PROTECTED,
                       public iVISUAL_OBJECT_PEN,
                       public iVISUAL_OBJECT_CAPTION {
public:
    iVISUAL_OBJECT_PEN& Pen = *this;
    iVISUAL_OBJECT_CAPTION& Caption = *this;

    iVISUAL_OBJECT() = default;
    iVISUAL_OBJECT(const iVISUAL_OBJECT&) = delete;
    ~iVISUAL_OBJECT() override = default;

    int VObjectGetKind() const { return I_VObjectGetKind(); }
    double VObjectGetX() const { return I_VObjectGetX(); }
    iVISUAL_OBJECT& VObjectSetX(double x) {
        return Self(
            F_AllOrNothing([&] { return F_Throw(I_VObjectSetX(x), MIRT_image_impl::SetXError); }));
    }
    double VObjectGetY() const { return I_VObjectGetY(); }
    iVISUAL_OBJECT& VObjectSetY(double y) {
        return Self(
            F_AllOrNothing([&] { return F_Throw(I_VObjectSetY(y), MIRT_image_impl::SetYError); }));
    }
    bool VObjectGetVisible() const { return I_VObjectGetVisible(); }
    iVISUAL_OBJECT& VObjectSetVisible(bool visible) {
        return Self(F_SetState([&] { return I_VObjectSetVisible(visible); }));
    }
    bool VObjectGetEnabled() const { return I_VObjectGetEnabled(); }
    iVISUAL_OBJECT& VObjectSetEnabled(bool enabled) {
        return Self(F_SetState([&] { return I_VObjectSetEnabled(enabled); }));
    }
    bool VObjectGetSelected() const { return I_VObjectGetSelected(); }
    iVISUAL_OBJECT& VObjectSetSelected(bool selected, bool selectMode) {
        return Self(F_SetState([&] { return I_VObjectSetSelected(selected, selectMode); }));
    }
    bool VObjectGetChecked() const { return I_VObjectGetChecked(); }
    iVISUAL_OBJECT& VObjectSetChecked(bool checked) {
        return Self(F_SetState([&] { return I_VObjectSetChecked(checked); }));
    }
    double VObjectGetLeft() const { return I_VObjectGetLeft(); }
    double VObjectGetTop() const { return I_VObjectGetTop(); }
    double VObjectGetRight() const { return I_VObjectGetRight(); }
    double VObjectGetBottom() const { return I_VObjectGetBottom(); }
    double VObjectGetWidth() const { return I_VObjectGetWidth(); }
    double VObjectGetHeight() const { return I_VObjectGetHeight(); }
    bool VObjectHitTest(double x, double y) const { return I_VObjectHitTest(x, y); }

    // These either do all that they do, or answer false (SetX and SetY throw) and leave every
    // position, size, state and the caption as they were.
    /// A drag that fails leaves the caller's offsets as they came, too.
    bool VObjectDrag(double x, double y, double* dx, double* dy) {
        if (!dx || !dy) return false;
        const double offsetX = *dx;
        const double offsetY = *dy;
        const auto giveBack = [&] {
            *dx = offsetX;
            *dy = offsetY;
        };
        try {
            if (F_AllOrNothing([&] { return I_VObjectDrag(x, y, dx, dy); })) return true;
        } catch (...) {
            giveBack();
            throw;
        }
        giveBack();
        return false;
    }
    bool VObjectMoveBy(double* dx, double* dy) {
        return dx && dy && F_AllOrNothing([&] { return I_VObjectMoveBy(dx, dy); });
    }
    bool VObjectRotateLeft() {
        return F_AllOrNothing([&] { return I_VObjectRotateLeft(); });
    }
    bool VObjectRotateRight() {
        return F_AllOrNothing([&] { return I_VObjectRotateRight(); });
    }
    bool VObjectFlipX() {
        return F_AllOrNothing([&] { return I_VObjectFlipX(); });
    }
    bool VObjectFlipY() {
        return F_AllOrNothing([&] { return I_VObjectFlipY(); });
    }
    bool VObjectScale(double factor) {
        return F_AllOrNothing([&] { return I_VObjectScale(factor); });
    }
    bool VObjectScaleX(double factor) {
        return F_AllOrNothing([&] { return I_VObjectScaleX(factor); });
    }
    bool VObjectScaleY(double factor) {
        return F_AllOrNothing([&] { return I_VObjectScaleY(factor); });
    }
    bool VObjectSetAll(double x, double y, bool visible, bool enabled, bool selected,
                       bool checked) {
        return F_AllOrNothing(
            [&] { return I_VObjectSetAll(x, y, visible, enabled, selected, checked); });
    }
    bool VObjectSetXY(double x, double y) {
        return F_AllOrNothing([&] { return I_VObjectSetXY(x, y); });
    }

    bool VObjectAttachShapes(ContainerRef shapes) { return I_VObjectAttachShapes(shapes); }
    /// An attach makes the display afresh, so there is none to bring into line before it.
    bool VObjectAttach(ContainerRef notes, ContainerRef shapes) {
        return F_Watched(
            [&] { return I_VObjectAttachNote(notes) && I_VObjectAttachShapes(shapes); });
    }
    /// An object that shows nothing has no display to bring into line.
    bool VObjectDetach() {
        if (!I_VObjectDetachNote() || !I_VObjectDetachShapes()) return false;
        DisplayBehind = false;
        return true;
    }

    /// Visits every value that the operations above may change.
    virtual void I_VObjectVisitState(MIRT_image_impl::StateVisitor& visitor) = 0;

    /// Puts a fresh entity, made from the object's values, in the place of each one that the
    /// object keeps in a container, and adds those that are missing: the display that an attach
    /// would make. Goes on with the other parts after a refusal, and answers whether all went
    /// through.
    virtual bool I_VObjectRefreshDisplay() = 0;

    bool VObjectAddVertex(double x, double y) {
        return F_Change([&] { return I_VObjectAddVertex(x, y); });
    }
    bool VObjectFinishPolygon(double x, double y) {
        return F_Change([&] { return I_VObjectFinishPolygon(x, y); });
    }

    // What only some kinds do. The owner calls these directly, but for the two above.
    virtual bool I_VObjectAddVertex(double /*x*/, double /*y*/) { return true; }
    virtual bool I_VObjectFinishPolygon(double /*x*/, double /*y*/) { return true; }
    virtual bool I_VObjectGetOutlinePoints(double* /*xs*/, double* /*ys*/, int* /*count*/) const {
        return true;
    }
    virtual void I_VObjectHitTestParts(double /*x*/, double /*y*/) {}
    virtual int I_VObjectWriteText(wchar_t* /*buffer*/, double /*sx*/, double /*sy*/, double /*ox*/,
                                   double /*oy*/) const {
        return 0;
    }
    virtual void I_VObjectGetBoundingRect(double* /*left*/, double* /*top*/, double* /*right*/,
                                          double* /*bottom*/) const {}

private:
    iVISUAL_OBJECT& Self(bool /*ignored*/) { return *this; }

    /// Some parts answer false where others throw: the host hears of it either way.
    static bool F_Throw(bool succeeded, const char* message) {
        if (!succeeded) throw std::runtime_error(message);
        return true;
    }

    /// Runs `change` on a display that is in line as far as the containers let it be.
    bool F_Change(MIRT_image_impl::ChangeRef change) {
        if (DisplayBehind) F_Redisplay(nullptr);
        return F_Watched(change);
    }

    /// Runs `change`, and brings the display into line afterwards where it fell behind: where the
    /// change met a refusal, whatever it answered, or where a change that went through found the
    /// containers still refusing, or an entity came back above those that belong above it.
    bool F_Watched(MIRT_image_impl::ChangeRef change) {
        F_Settle();
        bool changed = false;
        try {
            changed = change();
        } catch (...) {
            // It may have stopped half-way, with no refusal to tell of it.
            F_CatchUp(false, MIRT_image_impl::CountOfEntityChanges() != SeenChanges);
            throw;
        }
        return F_CatchUp(changed, false);
    }

    /// Answers `changed`.
    bool F_CatchUp(bool changed, bool cutShort) noexcept {
        if (cutShort || MIRT_image_impl::CountOfRefusals() != SeenRefusals ||
            (changed && (DisplayBehind || MIRT_image_impl::HasReturned(*this, SeenReturns)))) {
            F_Redisplay(nullptr);
        }
        return changed;
    }

    /// Goes over the values of the object, for a snapshot to keep, compare or put back.
    auto F_Values() {
        return [this](auto& visitor) { I_VObjectVisitState(visitor); };
    }

    /// From here on, what the display meets is news.
    void F_Settle() noexcept {
        SeenRefusals = MIRT_image_impl::CountOfRefusals();
        SeenChanges = MIRT_image_impl::CountOfEntityChanges();
    }

    bool F_SetValue(MIRT_image_impl::ChangeRef setter) final { return F_SetState(setter); }

    /// Runs `setter`, one of the public ones, as a change. When that answers false or throws having
    /// stored nothing, the object and its display are as they were before. Where it stored a new
    /// value, that is kept in every part as a call that went through would leave it: the values go
    /// back, the setter runs again with every exchange taken as done, and the display follows what
    /// the object holds in that order, or does so at the next change. Where even that cannot go
    /// through, the object is as it was before. The answer or the exception is the setter's.
    bool F_SetState(MIRT_image_impl::ChangeRef setter) {
        return F_Change([&] {
            MIRT_image_impl::Snapshot before(F_Values());
            const unsigned changes = MIRT_image_impl::CountOfEntityChanges();
            std::exception_ptr failure;
            try {
                if (setter()) return true;
            } catch (...) {
                failure = std::current_exception();
            }
            if (before.Holds(F_Values())) {
                F_PutBack(before, changes);
            } else {
                before.Restore(F_Values());
                // The new values in the order that the rehearsal gave, or the old ones in theirs.
                F_Redisplay(F_Rehearse(setter) ? nullptr : &before);
            }
            if (failure) std::rethrow_exception(failure);
            return false;
        });
    }

    /// Runs `setter` again with every exchange taken as done. Where it does not go through, which
    /// only a GDI call or memory can stop, it leaves the values as they were, and answers false.
    bool F_Rehearse(MIRT_image_impl::ChangeRef setter) noexcept {
        try {
            MIRT_image_impl::Snapshot kept(F_Values());
            if (MIRT_image_impl::Rehearse(*this, setter)) return true;
            kept.Restore(F_Values());
        } catch (...) {
            // Memory ran out before the rehearsal began.
        }
        return false;
    }

    /// Runs `operation` as a change. When that answers false or throws, the values go back to
    /// what they were before, and the display follows them.
    bool F_AllOrNothing(auto operation) {
        return F_Change([&] {
            MIRT_image_impl::Snapshot before(F_Values());
            const unsigned changes = MIRT_image_impl::CountOfEntityChanges();
            bool done = false;
            try {
                done = operation();
            } catch (...) {
                F_PutBack(before, changes);
                throw;
            }
            if (!done) F_PutBack(before, changes);
            return done;
        });
    }

    /// The display is made afresh only when an entity may have changed since `changes`; otherwise
    /// it shows the values as they were, whatever was refused on the way.
    void F_PutBack(MIRT_image_impl::Snapshot& before, unsigned changes) noexcept {
        before.Restore(F_Values());
        if (MIRT_image_impl::CountOfEntityChanges() != changes) {
            F_Redisplay(&before);
        } else {
            F_Settle();
        }
    }

    /// A refusal that this meets leaves the display behind, for the next change to bring along.
    void F_Redisplay(const MIRT_image_impl::Snapshot* before) noexcept {
        try {
            DisplayBehind = !MIRT_image_impl::RefreshInOrder(*this, before);
        } catch (...) {
            DisplayBehind = true;  // The next change tries again.
        }
        F_Settle();
    }

    bool DisplayBehind = false;
    std::uint64_t SeenReturns = 0;
    std::uint64_t SeenRefusals = 0;
    unsigned SeenChanges = 0;
};

}  // namespace MIRT_image
