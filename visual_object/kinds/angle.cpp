#include "visual_object/kinds/angle.h"

namespace MIRT_image_impl {
namespace {

/// In degrees above -270 and up to 90, counter-clockwise on the screen; 0 for no length.
double DirectionOf(const Segment& leg, Point scale) {
    const double dx = leg.Vector().X * scale.X;
    const double dy = -scale.Y * leg.Vector().Y;
    if (dy == 0) return dx < 0 ? -180.0 : 0.0;
    if (dx == 0) return dy < 0 ? -90.0 : 90.0;
    return SlopeInDegrees(dy / dx) - (dx < 0 ? 180.0 : 0.0);
}

}  // namespace

OvlVisualObjectAngleComposite::OvlVisualObjectAngleComposite(const LineSetup& setup)
    : OvlVisualObjectImplementationObjectAndTextBasis(setup, setup.Centre, setup.Handle.Height) {}

DragOutcome OvlVisualObjectAngleComposite::F_DragObject(Point grip, double* dx, double* dy) {
    const Point from = ObjectPart::F_GetPosition();
    BodyDrag = ObjectPart::F_Drag(grip, dx, dy);
    return Following(BodyDrag, [&] { return F_CaptionFollows(from) && F_RefreshLeaderLine(); });
}

POINT OvlVisualObjectAngleComposite::F_GetLeaderAnchor() const {
    return RoundedPixel(ObjectPart::F_GetPosition());
}

OvlVisualObjectAngle::OvlVisualObjectAngle(RatioAdapter ratio, const LineSetup& setup)
    : OvlVisualObjectMeasuringBasis(std::move(ratio), setup) {
    F_UpdateMeasureText();
}

bool OvlVisualObjectAngle::I_VObjectDrag(double x, double y, double* dx, double* dy) {
    BodyDrag = DragOutcome::Unchanged;
    return OvlVisualObjectAngleComposite::I_VObjectDrag(x, y, dx, dy) &&
           (BodyDrag != DragOutcome::Reshaped || F_UpdateMeasureText());
}

int OvlVisualObjectAngle::I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                                             double oy) const {
    const ExportRequest request{buffer, sx, sy, ox, oy};
    return request.Answer(DrwVisualObjectSerialization::WriteAngle(
        request.Map(Leg1::F_GetSegment().To), request.Map(ObjectPart::F_GetPosition()),
        request.Map(Leg2::F_GetSegment().To), F_ExportCaption(request)));
}

bool OvlVisualObjectAngle::F_UpdateMeasureText() {
    return F_ShowText([this](Point scale) {
        const double angle =
            DirectionOf(Leg1::F_GetSegment(), scale) - DirectionOf(Leg2::F_GetSegment(), scale);
        // Legs that lie on each other differ by a rounding error, which is no full circle.
        return FormatDegrees(angle < -1e-9 ? angle + 360.0 : std::abs(angle));
    });
}

}  // namespace MIRT_image_impl
