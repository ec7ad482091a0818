#include "visual_object/kinds/density.h"

namespace MIRT_image_impl {

OvlVisualObjectDensity::OvlVisualObjectDensity(const MarkerSetup& setup)
    : OvlVisualObjectImpl(setup) {}

int OvlVisualObjectDensity::I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                                               double oy) const {
    const ExportRequest request{buffer, sx, sy, ox, oy};
    return request.Answer(DrwVisualObjectSerialization::WriteDensity(
        request.Map(ObjectPart::F_GetPosition()), F_ExportCaption(request)));
}

}  // namespace MIRT_image_impl
