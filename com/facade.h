/*
 * Presents one visual object to a COM host, alone or inside an outer object. The host first calls
 * a Create method, which keeps the host's ratio callback and builds the object; the forwarding
 * methods then act on that object, and before that they answer zero and leave "not-initialized" as
 * the error. Measuring kinds ask for ratios back through the facade, which passes the question to
 * the callback. References taken on IVisualObject go to the controlling unknown, while the
 * nondelegating methods work on the facade's own count, and that count alone ends its life.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "com/aggregation.h"
#include "visual_object/core/interfaces/visual_object.h"

namespace MIRT_image_com_impl {

using namespace MIRT_image;

/// The library's COM class: a facade that holds one visual object and forwards to it. No exception
/// gets past it. It keeps null offsets and non-finite numbers from the operations that would store
/// them, but hands the Create methods' numbers on unchecked.
class OvlCOMVisualObject final : public DelegatingVisualObject, public INondelegatingUnknown {
public:
    /// Starts with one reference. `outer` is the object that aggregates this one, or null.
    explicit OvlCOMVisualObject(IUnknown* outer);

    // These three keep to the facade's own identity and count, even when an outer object
    // aggregates it.
    HRESULT NondelegatingQueryInterface(REFIID iid, void** object) override;
    ULONG NondelegatingAddRef() override;
    ULONG NondelegatingRelease() override;

    std::uint8_t STDMETHODCALLTYPE GetKind() override;
    // Points into the facade's own buffer. Later calls overwrite or clear it, getters included, so
    // read or copy it straight after the call that failed.
    const char* STDMETHODCALLTYPE GetLastErrorText() override;
    COLORREF STDMETHODCALLTYPE GetCaptionColor() override;
    // Like the other setters it answers the facade itself, for chaining, whether or not the value
    // was taken. No reference is added, so the caller has none to release.
    IVisualObject* STDMETHODCALLTYPE SetCaptionColor(COLORREF color) override;
    HFONT STDMETHODCALLTYPE GetCaptionFont() override;
    IVisualObject* STDMETHODCALLTYPE SetCaptionFont(HFONT font) override;
    bool STDMETHODCALLTYPE GetCaptionVisible() override;
    IVisualObject* STDMETHODCALLTYPE SetCaptionVisible(bool visible) override;
    const wchar_t* STDMETHODCALLTYPE GetCaptionText() override;
    IVisualObject* STDMETHODCALLTYPE SetCaptionText(const wchar_t* text) override;
    COLORREF STDMETHODCALLTYPE GetPenColor() override;
    IVisualObject* STDMETHODCALLTYPE SetPenColor(COLORREF color) override;
    double STDMETHODCALLTYPE GetX() override;
    // A NaN or an infinity is skipped without an error text.
    IVisualObject* STDMETHODCALLTYPE SetX(double x) override;
    double STDMETHODCALLTYPE GetY() override;
    IVisualObject* STDMETHODCALLTYPE SetY(double y) override;
    bool STDMETHODCALLTYPE GetVisible() override;
    IVisualObject* STDMETHODCALLTYPE SetVisible(bool visible) override;
    bool STDMETHODCALLTYPE GetEnabled() override;
    IVisualObject* STDMETHODCALLTYPE SetEnabled(bool enabled) override;
    bool STDMETHODCALLTYPE GetSelected() override;
    IVisualObject* STDMETHODCALLTYPE SetSelected(bool selected, bool selectMode) override;
    bool STDMETHODCALLTYPE GetChecked() override;
    IVisualObject* STDMETHODCALLTYPE SetChecked(bool checked) override;
    double STDMETHODCALLTYPE GetLeft() override;
    double STDMETHODCALLTYPE GetTop() override;
    double STDMETHODCALLTYPE GetRight() override;
    double STDMETHODCALLTYPE GetBottom() override;
    double STDMETHODCALLTYPE GetWidth() override;
    double STDMETHODCALLTYPE GetHeight() override;
    bool STDMETHODCALLTYPE HitTest(double x, double y) override;
    // Answers false for a number that is not finite, where SetX and SetY give no sign of it.
    bool STDMETHODCALLTYPE SetXY(double x, double y) override;
    // Both offsets are read before the object sees them, so the caller must set them; a null one
    // makes the answer false.
    bool STDMETHODCALLTYPE Drag(double x, double y, double* dx, double* dy) override;
    bool STDMETHODCALLTYPE MoveBy(double* dx, double* dy) override;
    bool STDMETHODCALLTYPE RotateLeft() override;
    bool STDMETHODCALLTYPE RotateRight() override;
    bool STDMETHODCALLTYPE FlipX() override;
    bool STDMETHODCALLTYPE FlipY() override;
    bool STDMETHODCALLTYPE Scale(double factor) override;
    bool STDMETHODCALLTYPE ScaleX(double factor) override;
    bool STDMETHODCALLTYPE ScaleY(double factor) override;
    // Like the other Create methods it replaces the current object, and with it whatever the
    // setters had stored there. When it fails, the earlier object stays.
    bool STDMETHODCALLTYPE CreateEllipse(iCLIENT_RATIO* ratio, double width, double height,
                                         double handleWidth, double handleHeight, double handleGrow,
                                         double x, double y) override;
    bool STDMETHODCALLTYPE CreateRectangle(iCLIENT_RATIO* ratio, double width, double height,
                                           double handleWidth, double handleHeight,
                                           double handleGrow, double x, double y) override;
    bool STDMETHODCALLTYPE CreateDistance(iCLIENT_RATIO* ratio, double length, double handleWidth,
                                          double handleHeight, double handleGrow, double x,
                                          double y) override;
    bool STDMETHODCALLTYPE CreateAngle(iCLIENT_RATIO* ratio, double length, double handleWidth,
                                       double handleHeight, double handleGrow, double x,
                                       double y) override;
    bool STDMETHODCALLTYPE CreateAngleBetweenLines(iCLIENT_RATIO* ratio, double length,
                                                   double handleWidth, double handleHeight,
                                                   double handleGrow, double x, double y) override;
    bool STDMETHODCALLTYPE CreateTextBox(iCLIENT_RATIO* ratio, double x, double y) override;
    bool STDMETHODCALLTYPE CreateDensity(iCLIENT_RATIO* ratio, double handleWidth,
                                         double handleHeight, double handleGrow, double x,
                                         double y) override;
    bool STDMETHODCALLTYPE CreateCallOut(iCLIENT_RATIO* ratio, double headWidth, double headLength,
                                         double handleGrow, double x, double y) override;
    bool STDMETHODCALLTYPE CreateArrow(iCLIENT_RATIO* ratio, double length, double headWidth,
                                       double headLength, double handleGrow, double x,
                                       double y) override;
    // Only starts the outline. In the bench, this call and one AddVertex lay the first side, 997
    // more AddVertex calls follow, and FinishPolygon places the last of 1,000 vertices.
    bool STDMETHODCALLTYPE CreatePolygon(iCLIENT_RATIO* ratio, double length, double handleWidth,
                                         double handleHeight, double handleGrow, double x,
                                         double y) override;
    bool STDMETHODCALLTYPE AddVertex(double x, double y) override;
    bool STDMETHODCALLTYPE FinishPolygon(double x, double y) override;
    // A null `count` answers false. Null arrays are passed on as they are.
    bool STDMETHODCALLTYPE GetOutlinePoints(double* xs, double* ys, int* count) override;
    // Answers the facade, not the part that was hit.
    IVisualObject* STDMETHODCALLTYPE HitTestParts(double x, double y) override;
    bool STDMETHODCALLTYPE Attach(iDISPLAY_CONTAINER** notes, iDISPLAY_CONTAINER** shapes) override;
    bool STDMETHODCALLTYPE Detach() override;
    int STDMETHODCALLTYPE WriteText(wchar_t* buffer, double sx, double sy, double ox,
                                    double oy) override;
    // Null may be given for a side that is not wanted. Without an object nothing is written, so
    // the caller's variables keep what they held.
    void STDMETHODCALLTYPE GetBoundingRect(double* left, double* top, double* right,
                                           double* bottom) override;

    /// The current visual object, or null. For the library's own tests of what no method reaches.
    iVISUAL_OBJECT* F_GetVisualObject() const { return Object.get(); }

private:
    // Private, so that the facade ends through NondelegatingRelease and not by a delete from
    // outside.
    ~OvlCOMVisualObject();

    /// Asks the host's callback on behalf of a measuring kind. Without one, nothing changes.
    bool GetRatio(double& rx, double& ry, std::wstring& format) const;

    /// Answers what `call` answers for the current object; zero without one or when it throws.
    template <class Call>
    auto F_Forward(Call call) noexcept;

    // Runs `call` for its effect and answers the facade. This template and the others here are
    // defined in the one source file that calls them; a call from elsewhere would lack the
    // definition.
    template <class Call>
    IVisualObject* F_ForwardSetter(Call call) noexcept;

    // Constructs a `Kind` from `arguments` and makes it the current object. Answers false, with an
    // error text, when the constructor throws.
    template <class Kind, class... Arguments>
    bool F_Create(iCLIENT_RATIO* ratio, const Arguments&... arguments) noexcept;

    // For the kinds whose constructor takes a way to ask for the ratio ahead of `setup`.
    template <class Kind, class Setup>
    bool F_CreateMeasuring(iCLIENT_RATIO* ratio, const Setup& setup) noexcept;

    // A terminator in front is enough, as readers stop there.
    void F_ClearError() noexcept { LastError[0] = '\0'; }

    /// Keeps `text` as the last error and answers false.
    bool F_Fail(const char* text) noexcept;

    /// Of fixed size, so that running out of memory can be reported too.
    std::array<char, 512> LastError{};
    // The starting reference belongs to whoever made the facade; MakeAndQuery drops it after its
    // query.
    InterlockedCount References{1};

    /// Dropped when it breaks its protocol.
    mutable iCLIENT_RATIO* Ratio = nullptr;
    // Null until a Create method succeeds. As the last member it is destroyed first, while the
    // `Ratio` that GetRatio reads still exists.
    std::unique_ptr<iVISUAL_OBJECT> Object;
};

}  // namespace MIRT_image_com_impl
