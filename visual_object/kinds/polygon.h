/*
 * Splits a polygon into two layers. The composite joins the figure to its caption and handles
 * dragging and the leader line, while the final class adds the measured area and the export. The
 * measuring basis sits between them and holds the host's ratio adapter.
 */
#pragma once

#include "visual_object/figures/object_and_text.h"
#include "visual_object/figures/polygon_body.h"
#include "visual_object/kinds/measurement.h"

namespace MIRT_image_impl {

class OvlVisualObjectPolygon;

// Knows nothing of ratios or areas, so its drag moves the caption but leaves the text to the
// derived class.
class OvlVisualObjectPolygonComposite : public OvlVisualObjectImplementationObjectAndTextBasis<
                                            eVISUAL_OBJECT_POLYGON_TEXT, eVISUAL_OBJECT_POLYGON,
                                            private_type<OvlVisualObjectPolygon, 0>> {
protected:
    explicit OvlVisualObjectPolygonComposite(const LineSetup& setup);

    DragOutcome F_DragObject(Point grip, double* dx, double* dy) override;
    POINT F_GetLeaderAnchor() const override;
};

/// A polygon whose caption shows the area inside its outer contour.
class OvlVisualObjectPolygon final
    : public OvlVisualObjectMeasuringBasis<OvlVisualObjectPolygonComposite> {
public:
    template <class Object, class Method>
    OvlVisualObjectPolygon(const Object* object, Method getRatio, const LineSetup& setup)
        : OvlVisualObjectPolygon(MakeRatioAdapter(object, getRatio), setup) {}

    int I_VObjectGetKind() const override { return eVISUAL_OBJECT_POLYGON_KIND; }
    bool I_VObjectDrag(double x, double y, double* dx, double* dy) override;
    int I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                           double oy) const override;

private:
    OvlVisualObjectPolygon(RatioAdapter ratio, const LineSetup& setup);

    double F_PolygonArea() const;
    // Returns false, with the old caption kept, when the host gives no ratio or its format is
    // rejected.
    bool F_UpdateMeasureText();
};

}  // namespace MIRT_image_impl
