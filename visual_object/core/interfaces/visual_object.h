#pragma once

#include "visual_object/core/interfaces/display_container.h"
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

}  // namespace MIRT_image

namespace MIRT_image_impl {

/// A setter stores its value first and brings the display into line afterwards; nothing is rolled
/// back. When the display cannot follow, the setters of one value throw and the rest answer false.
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
    iVISUAL_OBJECT& VObjectSetX(double x) { return Self(I_VObjectSetX(x)); }
    double VObjectGetY() const { return I_VObjectGetY(); }
    iVISUAL_OBJECT& VObjectSetY(double y) { return Self(I_VObjectSetY(y)); }
    bool VObjectGetVisible() const { return I_VObjectGetVisible(); }
    iVISUAL_OBJECT& VObjectSetVisible(bool visible) { return Self(I_VObjectSetVisible(visible)); }
    bool VObjectGetEnabled() const { return I_VObjectGetEnabled(); }
    iVISUAL_OBJECT& VObjectSetEnabled(bool enabled) { return Self(I_VObjectSetEnabled(enabled)); }
    bool VObjectGetSelected() const { return I_VObjectGetSelected(); }
    iVISUAL_OBJECT& VObjectSetSelected(bool selected, bool selectMode) {
        return Self(I_VObjectSetSelected(selected, selectMode));
    }
    bool VObjectGetChecked() const { return I_VObjectGetChecked(); }
    iVISUAL_OBJECT& VObjectSetChecked(bool checked) { return Self(I_VObjectSetChecked(checked)); }
    double VObjectGetLeft() const { return I_VObjectGetLeft(); }
    double VObjectGetTop() const { return I_VObjectGetTop(); }
    double VObjectGetRight() const { return I_VObjectGetRight(); }
    double VObjectGetBottom() const { return I_VObjectGetBottom(); }
    double VObjectGetWidth() const { return I_VObjectGetWidth(); }
    double VObjectGetHeight() const { return I_VObjectGetHeight(); }
    bool VObjectHitTest(double x, double y) const { return I_VObjectHitTest(x, y); }
    bool VObjectDrag(double x, double y, double* dx, double* dy) {
        return I_VObjectDrag(x, y, dx, dy);
    }
    bool VObjectMoveBy(double* dx, double* dy) { return I_VObjectMoveBy(dx, dy); }
    bool VObjectRotateLeft() { return I_VObjectRotateLeft(); }
    bool VObjectRotateRight() { return I_VObjectRotateRight(); }
    bool VObjectFlipX() { return I_VObjectFlipX(); }
    bool VObjectFlipY() { return I_VObjectFlipY(); }
    bool VObjectScale(double factor) { return I_VObjectScale(factor); }
    bool VObjectScaleX(double factor) { return I_VObjectScaleX(factor); }
    bool VObjectScaleY(double factor) { return I_VObjectScaleY(factor); }
    bool VObjectSetAll(double x, double y, bool visible, bool enabled, bool selected,
                       bool checked) {
        return I_VObjectSetAll(x, y, visible, enabled, selected, checked);
    }
    bool VObjectSetXY(double x, double y) { return I_VObjectSetXY(x, y); }
    bool VObjectAttachShapes(ContainerRef shapes) { return I_VObjectAttachShapes(shapes); }
    bool VObjectAttach(ContainerRef notes, ContainerRef shapes) {
        return I_VObjectAttachNote(notes) && I_VObjectAttachShapes(shapes);
    }
    bool VObjectDetach() { return I_VObjectDetachNote() && I_VObjectDetachShapes(); }

    // What only some kinds do. The owner calls these directly.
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
};

}  // namespace MIRT_image
