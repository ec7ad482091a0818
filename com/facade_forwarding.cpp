// The methods that go to the current visual object.

#include <cmath>
#include <exception>

#include "com/facade.h"

namespace MIRT_image_com_impl {
namespace {

/// A NaN that got stored as a position could never be set right again.
bool AllFinite(auto... values) { return (std::isfinite(values) && ...); }

}  // namespace

// The methods below reach the object through here, which spares them their own null checks and
// handlers. The return type is deduced, so this definition has to stand above the methods that use
// it.
template <class Call>
auto OvlCOMVisualObject::F_Forward(Call call) noexcept {
    using Result = decltype(call(*Object));
    if (!Object) {
        F_Fail("not-initialized");
        return Result{};
    }
    // Cleared before the call and not after it, so that a text which `call` itself sets through
    // F_Fail, as Attach does, survives.
    F_ClearError();
    try {
        return call(*Object);
    } catch (const std::exception& error) {
        F_Fail(error.what());
    } catch (...) {
        // A null text makes F_Fail record "unknown-error".
        F_Fail(nullptr);
    }
    return Result{};
}

// The `true` gives F_Forward a result to answer. It is dropped here, so the host learns of a
// failure from GetLastErrorText alone.
template <class Call>
IVisualObject* OvlCOMVisualObject::F_ForwardSetter(Call call) noexcept {
    F_Forward([&](iVISUAL_OBJECT& object) {
        call(object);
        return true;
    });
    return this;
}

// The cast stands outside F_Forward, so it also covers the zero that a missing object gives.
std::uint8_t OvlCOMVisualObject::GetKind() {
    return static_cast<std::uint8_t>(
        F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectGetKind(); }));
}

const char* OvlCOMVisualObject::GetLastErrorText() { return LastError.data(); }

// Without an object the answer is 0, which as a COLORREF is also black; the error text tells the
// two apart.
COLORREF OvlCOMVisualObject::GetCaptionColor() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.Caption.CaptionGetColor(); });
}

IVisualObject* OvlCOMVisualObject::SetCaptionColor(COLORREF color) {
    return F_ForwardSetter([&](iVISUAL_OBJECT& object) { object.Caption.CaptionSetColor(color); });
}

// Without an object the handle is null, so check it before selecting it into a device context.
HFONT OvlCOMVisualObject::GetCaptionFont() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.Caption.CaptionGetFont(); });
}

// Hands the handle on without a check, null included.
IVisualObject* OvlCOMVisualObject::SetCaptionFont(HFONT font) {
    return F_ForwardSetter([&](iVISUAL_OBJECT& object) { object.Caption.CaptionSetFont(font); });
}

bool OvlCOMVisualObject::GetCaptionVisible() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.Caption.CaptionGetVisible(); });
}

IVisualObject* OvlCOMVisualObject::SetCaptionVisible(bool visible) {
    return F_ForwardSetter(
        [&](iVISUAL_OBJECT& object) { object.Caption.CaptionSetVisible(visible); });
}

// Without an object the pointer is null, not an empty text.
const wchar_t* OvlCOMVisualObject::GetCaptionText() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.Caption.CaptionGetText(); });
}

IVisualObject* OvlCOMVisualObject::SetCaptionText(const wchar_t* text) {
    return F_ForwardSetter([&](iVISUAL_OBJECT& object) { object.Caption.CaptionSetText(text); });
}

COLORREF OvlCOMVisualObject::GetPenColor() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.Pen.PenGetColor(); });
}

// Goes to the object's pen; the caption has a colour of its own, set by SetCaptionColor.
IVisualObject* OvlCOMVisualObject::SetPenColor(COLORREF color) {
    return F_ForwardSetter([&](iVISUAL_OBJECT& object) { object.Pen.PenSetColor(color); });
}

// A 0 may be a real position or the answer of a missing object; in the second case
// GetLastErrorText says "not-initialized".
double OvlCOMVisualObject::GetX() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectGetX(); });
}

// The check sits inside the call, so a missing object is reported even for a NaN. With an object,
// a refused NaN leaves the position as it was and the error text empty.
IVisualObject* OvlCOMVisualObject::SetX(double x) {
    return F_ForwardSetter([&](iVISUAL_OBJECT& object) {
        if (AllFinite(x)) object.VObjectSetX(x);
    });
}

double OvlCOMVisualObject::GetY() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectGetY(); });
}

// Checks `y` by itself, so a bad `y` does not undo an `x` set before it; SetXY refuses the two
// together.
IVisualObject* OvlCOMVisualObject::SetY(double y) {
    return F_ForwardSetter([&](iVISUAL_OBJECT& object) {
        if (AllFinite(y)) object.VObjectSetY(y);
    });
}

bool OvlCOMVisualObject::GetVisible() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectGetVisible(); });
}

IVisualObject* OvlCOMVisualObject::SetVisible(bool visible) {
    return F_ForwardSetter([&](iVISUAL_OBJECT& object) { object.VObjectSetVisible(visible); });
}

// False stands for a disabled object as well as for none.
bool OvlCOMVisualObject::GetEnabled() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectGetEnabled(); });
}

IVisualObject* OvlCOMVisualObject::SetEnabled(bool enabled) {
    return F_ForwardSetter([&](iVISUAL_OBJECT& object) { object.VObjectSetEnabled(enabled); });
}

bool OvlCOMVisualObject::GetSelected() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectGetSelected(); });
}

IVisualObject* OvlCOMVisualObject::SetSelected(bool selected, bool selectMode) {
    return F_ForwardSetter(
        [&](iVISUAL_OBJECT& object) { object.VObjectSetSelected(selected, selectMode); });
}

bool OvlCOMVisualObject::GetChecked() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectGetChecked(); });
}

IVisualObject* OvlCOMVisualObject::SetChecked(bool checked) {
    return F_ForwardSetter([&](iVISUAL_OBJECT& object) { object.VObjectSetChecked(checked); });
}

// This and the five measures below answer 0 without an object, so a missing one looks like an
// empty box at the origin.
double OvlCOMVisualObject::GetLeft() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectGetLeft(); });
}

double OvlCOMVisualObject::GetTop() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectGetTop(); });
}

double OvlCOMVisualObject::GetRight() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectGetRight(); });
}

double OvlCOMVisualObject::GetBottom() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectGetBottom(); });
}

double OvlCOMVisualObject::GetWidth() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectGetWidth(); });
}

double OvlCOMVisualObject::GetHeight() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectGetHeight(); });
}

// `&&` stops at a bad coordinate before the object sees it. The answer is then false, as for a
// miss, and no error text is left.
bool OvlCOMVisualObject::HitTest(double x, double y) {
    return F_Forward(
        [&](iVISUAL_OBJECT& object) { return AllFinite(x, y) && object.VObjectHitTest(x, y); });
}

// Takes both coordinates or neither: (5, NaN) leaves the object's x alone too.
bool OvlCOMVisualObject::SetXY(double x, double y) {
    return F_Forward(
        [&](iVISUAL_OBJECT& object) { return AllFinite(x, y) && object.VObjectSetXY(x, y); });
}

// The order matters: the pointers are tested before `*dx` and `*dy` are read. The object gets the
// pointers themselves, so it can write back through them.
bool OvlCOMVisualObject::Drag(double x, double y, double* dx, double* dy) {
    return F_Forward([&](iVISUAL_OBJECT& object) {
        return dx && dy && AllFinite(x, y, *dx, *dy) && object.VObjectDrag(x, y, dx, dy);
    });
}

bool OvlCOMVisualObject::MoveBy(double* dx, double* dy) {
    return F_Forward([&](iVISUAL_OBJECT& object) {
        return dx && dy && AllFinite(*dx, *dy) && object.VObjectMoveBy(dx, dy);
    });
}

// False can be the object's own answer, or mean that there is none or that it threw; the error
// text is empty in the first case alone.
bool OvlCOMVisualObject::RotateLeft() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectRotateLeft(); });
}

bool OvlCOMVisualObject::RotateRight() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectRotateRight(); });
}

bool OvlCOMVisualObject::FlipX() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectFlipX(); });
}

bool OvlCOMVisualObject::FlipY() {
    return F_Forward([](iVISUAL_OBJECT& object) { return object.VObjectFlipY(); });
}

// Only finiteness is checked: Scale(0) reaches the object, while an infinite factor is answered
// with false here.
bool OvlCOMVisualObject::Scale(double factor) {
    return F_Forward(
        [&](iVISUAL_OBJECT& object) { return AllFinite(factor) && object.VObjectScale(factor); });
}

bool OvlCOMVisualObject::ScaleX(double factor) {
    return F_Forward(
        [&](iVISUAL_OBJECT& object) { return AllFinite(factor) && object.VObjectScaleX(factor); });
}

bool OvlCOMVisualObject::ScaleY(double factor) {
    return F_Forward(
        [&](iVISUAL_OBJECT& object) { return AllFinite(factor) && object.VObjectScaleY(factor); });
}

// Asked of whatever kind is current; the object's own answer says whether it took the vertex.
bool OvlCOMVisualObject::AddVertex(double x, double y) {
    return F_Forward(
        [&](iVISUAL_OBJECT& object) { return AllFinite(x, y) && object.VObjectAddVertex(x, y); });
}

// A refused last point does not reach the object, so the call can be repeated with a good one.
bool OvlCOMVisualObject::FinishPolygon(double x, double y) {
    return F_Forward([&](iVISUAL_OBJECT& object) {
        return AllFinite(x, y) && object.VObjectFinishPolygon(x, y);
    });
}

bool OvlCOMVisualObject::GetOutlinePoints(double* xs, double* ys, int* count) {
    return F_Forward([&](iVISUAL_OBJECT& object) {
        return count && object.I_VObjectGetOutlinePoints(xs, ys, count);
    });
}

IVisualObject* OvlCOMVisualObject::HitTestParts(double x, double y) {
    // A point that is not finite hits nothing, and so takes the mark away.
    return F_ForwardSetter([&](iVISUAL_OBJECT& object) { object.I_VObjectHitTestParts(x, y); });
}

// F_Fail answers false, so a refusal comes back as false together with its text. An exception
// leaves its own text instead, through F_Forward.
bool OvlCOMVisualObject::Attach(iDISPLAY_CONTAINER** notes, iDISPLAY_CONTAINER** shapes) {
    return F_Forward([&](iVISUAL_OBJECT& object) {
        return object.VObjectAttach(notes, shapes) || F_Fail("attachment-error");
    });
}

// Tells two failures apart by their text: "not-initialized" when there is no object,
// "detachment-error" when the object refuses.
bool OvlCOMVisualObject::Detach() {
    return F_Forward([&](iVISUAL_OBJECT& object) {
        return object.VObjectDetach() || F_Fail("detachment-error");
    });
}

// A 0 is also the answer without an object. The buffer and the four numbers go on unchecked,
// finite or not.
int OvlCOMVisualObject::WriteText(wchar_t* buffer, double sx, double sy, double ox, double oy) {
    return F_Forward(
        [&](iVISUAL_OBJECT& object) { return object.I_VObjectWriteText(buffer, sx, sy, ox, oy); });
}

void OvlCOMVisualObject::GetBoundingRect(double* left, double* top, double* right, double* bottom) {
    F_ForwardSetter([&](iVISUAL_OBJECT& object) {
        // Stands in for the sides that are not wanted, so the object gets four usable pointers.
        // Several may share it, as its value is thrown away.
        double unwanted = 0;
        object.I_VObjectGetBoundingRect(left ? left : &unwanted, top ? top : &unwanted,
                                        right ? right : &unwanted, bottom ? bottom : &unwanted);
    });
}

}  // namespace MIRT_image_com_impl
