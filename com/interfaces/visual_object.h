#pragma once

#include <objbase.h>

#include <cstdint>

#include "com/interfaces/client_ratio.h"
#include "visual_object/core/interfaces/display_container.h"

// Inline variables came with C++17, which MSVC and clang-cl build only when told to. Before it,
// each translation unit has a copy of its own of the two identifiers.
#if defined(__cpp_inline_variables)
#define MIRT_IMAGE_COM_IDENTIFIER inline constexpr
#else
#define MIRT_IMAGE_COM_IDENTIFIER constexpr
#endif

namespace MIRT_image_com {

/// {5E0B7C52-8D3A-4F61-9B27-C41A6E93D0F8}, ProgID "ZORADAD.VisualObject"
MIRT_IMAGE_COM_IDENTIFIER CLSID CLSID_VisualObject{
    0x5E0B7C52, 0x8D3A, 0x4F61, {0x9B, 0x27, 0xC4, 0x1A, 0x6E, 0x93, 0xD0, 0xF8}};

/// {A93F1D64-27BE-4C05-8E7A-3D52B8C6F419}
MIRT_IMAGE_COM_IDENTIFIER IID IID_IVisualObject{
    0xA93F1D64, 0x27BE, 0x4C05, {0x8E, 0x7A, 0x3D, 0x52, 0xB8, 0xC6, 0xF4, 0x19}};

#undef MIRT_IMAGE_COM_IDENTIFIER

/// One overlay. It is empty until a Create method gives it a kind; until then the other methods
/// answer zero, null or false.
///
/// Coordinates are image pixels, with y growing downwards. Once the object is created, a position,
/// offset or factor that is not finite changes nothing. Setters answer this interface, without
/// AddRef, and report a failure through GetLastErrorText. SetX, SetY, SetXY, Drag, MoveBy, the
/// turns, the mirrors and the scalings do all that they do or, when they fail, change nothing.
/// Hosts are compiled against the order of these methods.
class IVisualObject : public IUnknown {
public:
    /// 7 text box, 8 density, 14 distance, 15 ellipse, 16 rectangle, 17 angle, 18 angle between
    /// lines, 19 arrow, 20 call-out, 23 polygon.
    virtual std::uint8_t STDMETHODCALLTYPE GetKind() = 0;

    /// What went wrong in the call before, or the empty text. Valid until the next call.
    virtual const char* STDMETHODCALLTYPE GetLastErrorText() = 0;

    virtual COLORREF STDMETHODCALLTYPE GetCaptionColor() = 0;
    virtual IVisualObject* STDMETHODCALLTYPE SetCaptionColor(COLORREF color) = 0;

    /// The caption owns a copy of the font that it was given. Do not delete that copy.
    virtual HFONT STDMETHODCALLTYPE GetCaptionFont() = 0;
    virtual IVisualObject* STDMETHODCALLTYPE SetCaptionFont(HFONT font) = 0;
    virtual bool STDMETHODCALLTYPE GetCaptionVisible() = 0;
    virtual IVisualObject* STDMETHODCALLTYPE SetCaptionVisible(bool visible) = 0;

    /// Null when the caption is empty. Valid until the text changes.
    virtual const wchar_t* STDMETHODCALLTYPE GetCaptionText() = 0;
    virtual IVisualObject* STDMETHODCALLTYPE SetCaptionText(const wchar_t* text) = 0;

    /// The colour of the lines, and the fill of the handles and of the caption's box.
    virtual COLORREF STDMETHODCALLTYPE GetPenColor() = 0;
    virtual IVisualObject* STDMETHODCALLTYPE SetPenColor(COLORREF color) = 0;

    /// The centre of the figure; for an angle, its vertex.
    virtual double STDMETHODCALLTYPE GetX() = 0;
    virtual IVisualObject* STDMETHODCALLTYPE SetX(double x) = 0;
    virtual double STDMETHODCALLTYPE GetY() = 0;
    virtual IVisualObject* STDMETHODCALLTYPE SetY(double y) = 0;
    virtual bool STDMETHODCALLTYPE GetVisible() = 0;
    virtual IVisualObject* STDMETHODCALLTYPE SetVisible(bool visible) = 0;

    /// The handles, the lines and the caption of a disabled object are not hit.
    virtual bool STDMETHODCALLTYPE GetEnabled() = 0;
    virtual IVisualObject* STDMETHODCALLTYPE SetEnabled(bool enabled) = 0;

    /// Selecting raises the object and grows its handles: visibly with `selectMode`, otherwise only
    /// for the hit test.
    virtual bool STDMETHODCALLTYPE GetSelected() = 0;
    virtual IVisualObject* STDMETHODCALLTYPE SetSelected(bool selected, bool selectMode) = 0;
    virtual bool STDMETHODCALLTYPE GetChecked() = 0;
    virtual IVisualObject* STDMETHODCALLTYPE SetChecked(bool checked) = 0;

    /// The bounds of the figure, without its caption.
    virtual double STDMETHODCALLTYPE GetLeft() = 0;
    virtual double STDMETHODCALLTYPE GetTop() = 0;
    virtual double STDMETHODCALLTYPE GetRight() = 0;
    virtual double STDMETHODCALLTYPE GetBottom() = 0;
    virtual double STDMETHODCALLTYPE GetWidth() = 0;
    virtual double STDMETHODCALLTYPE GetHeight() = 0;

    virtual bool STDMETHODCALLTYPE HitTest(double x, double y) = 0;
    virtual bool STDMETHODCALLTYPE SetXY(double x, double y) = 0;

    /// Drags what lies under (x, y) by the offset, and measures again. The part of the offset that
    /// a handle could not follow may come back as zero; a drag that fails leaves it as it was.
    virtual bool STDMETHODCALLTYPE Drag(double x, double y, double* dx, double* dy) = 0;

    /// None of these measures again, so a host can follow its own zoom with Scale.
    virtual bool STDMETHODCALLTYPE MoveBy(double* dx, double* dy) = 0;
    virtual bool STDMETHODCALLTYPE RotateLeft() = 0;
    virtual bool STDMETHODCALLTYPE RotateRight() = 0;
    virtual bool STDMETHODCALLTYPE FlipX() = 0;
    virtual bool STDMETHODCALLTYPE FlipY() = 0;
    virtual bool STDMETHODCALLTYPE Scale(double factor) = 0;
    virtual bool STDMETHODCALLTYPE ScaleX(double factor) = 0;
    virtual bool STDMETHODCALLTYPE ScaleY(double factor) = 0;

    /// Each makes this a new, detached object of its kind at (x, y), in place of the one that it
    /// was. `ratio` may be null; the measuring kinds call it before they return.
    virtual bool STDMETHODCALLTYPE CreateEllipse(MIRT_image::iCLIENT_RATIO* ratio, double width,
                                                 double height, double handleWidth,
                                                 double handleHeight, double handleGrow, double x,
                                                 double y) = 0;
    virtual bool STDMETHODCALLTYPE CreateRectangle(MIRT_image::iCLIENT_RATIO* ratio, double width,
                                                   double height, double handleWidth,
                                                   double handleHeight, double handleGrow, double x,
                                                   double y) = 0;
    virtual bool STDMETHODCALLTYPE CreateDistance(MIRT_image::iCLIENT_RATIO* ratio, double length,
                                                  double handleWidth, double handleHeight,
                                                  double handleGrow, double x, double y) = 0;
    virtual bool STDMETHODCALLTYPE CreateAngle(MIRT_image::iCLIENT_RATIO* ratio, double length,
                                               double handleWidth, double handleHeight,
                                               double handleGrow, double x, double y) = 0;
    virtual bool STDMETHODCALLTYPE CreateAngleBetweenLines(MIRT_image::iCLIENT_RATIO* ratio,
                                                           double length, double handleWidth,
                                                           double handleHeight, double handleGrow,
                                                           double x, double y) = 0;
    virtual bool STDMETHODCALLTYPE CreateTextBox(MIRT_image::iCLIENT_RATIO* ratio, double x,
                                                 double y) = 0;
    virtual bool STDMETHODCALLTYPE CreateDensity(MIRT_image::iCLIENT_RATIO* ratio,
                                                 double handleWidth, double handleHeight,
                                                 double handleGrow, double x, double y) = 0;
    virtual bool STDMETHODCALLTYPE CreateCallOut(MIRT_image::iCLIENT_RATIO* ratio, double headWidth,
                                                 double headLength, double handleGrow, double x,
                                                 double y) = 0;
    virtual bool STDMETHODCALLTYPE CreateArrow(MIRT_image::iCLIENT_RATIO* ratio, double length,
                                               double headWidth, double headLength,
                                               double handleGrow, double x, double y) = 0;
    virtual bool STDMETHODCALLTYPE CreatePolygon(MIRT_image::iCLIENT_RATIO* ratio, double length,
                                                 double handleWidth, double handleHeight,
                                                 double handleGrow, double x, double y) = 0;

    /// While a polygon is being drawn, fixes its last vertex at the point and starts another.
    /// Afterwards, inserts a vertex where the point lies on a side. Other kinds ignore these three.
    virtual bool STDMETHODCALLTYPE AddVertex(double x, double y) = 0;
    virtual bool STDMETHODCALLTYPE FinishPolygon(double x, double y) = 0;

    /// A polygon's outer contour. Call with null arrays for the count, then with arrays of
    /// `*count`.
    virtual bool STDMETHODCALLTYPE GetOutlinePoints(double* xs, double* ys, int* count) = 0;

    /// Call when the button goes down: marks the caption or the figure for the drags that follow.
    virtual IVisualObject* STDMETHODCALLTYPE HitTestParts(double x, double y) = 0;

    /// Puts the object's entities into the containers. A null reference detaches from that one.
    virtual bool STDMETHODCALLTYPE Attach(MIRT_image::iDISPLAY_CONTAINER** notes,
                                          MIRT_image::iDISPLAY_CONTAINER** shapes) = 0;

    /// Once this has answered true the object refers to no entity. On false, call it again.
    virtual bool STDMETHODCALLTYPE Detach() = 0;

    /// Exports the object, each point as (x * sx + ox, y * sy + oy), and answers the text's length.
    /// Call with a null buffer first, then with room for that length and a null. After 0 make no
    /// second call: with an error text the export failed, and a second call could write the whole
    /// text; without one there is nothing to export, and a buffer is left as it was.
    virtual int STDMETHODCALLTYPE WriteText(wchar_t* buffer, double sx, double sy, double ox,
                                            double oy) = 0;

    /// The bounds of the figure and its caption. A null output is skipped.
    virtual void STDMETHODCALLTYPE GetBoundingRect(double* left, double* top, double* right,
                                                   double* bottom) = 0;
};

}  // namespace MIRT_image_com
