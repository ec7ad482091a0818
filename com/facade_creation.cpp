// The methods that give the facade its visual object.

#include "com/facade.h"
#include "visual_object/kinds/angle.h"
#include "visual_object/kinds/angle_between_lines.h"
#include "visual_object/kinds/arrow.h"
#include "visual_object/kinds/call_out.h"
#include "visual_object/kinds/density.h"
#include "visual_object/kinds/distance.h"
#include "visual_object/kinds/ellipse.h"
#include "visual_object/kinds/polygon.h"
#include "visual_object/kinds/rectangle.h"
#include "visual_object/kinds/text_box.h"

namespace MIRT_image_com_impl {

using namespace MIRT_image_impl;

// Passes `arguments` on as constants, so they must stand in the order that the constructor of
// `Kind` takes them.
template <class Kind, class... Arguments>
bool OvlCOMVisualObject::F_Create(iCLIENT_RATIO* ratio, const Arguments&... arguments) noexcept {
    Ratio = ratio;  // A measuring kind asks it while it is being constructed.
    try {
        // The new object is finished before the assignment destroys the old one, so a constructor
        // that throws leaves the old one in place.
        Object = std::make_unique<Kind>(arguments...);
    } catch (...) {
        // Whatever was thrown, the host reads this same text; F_Forward, by contrast, passes on an
        // exception's own words.
        return F_Fail("initialization-error");
    }
    F_ClearError();
    return true;
}

// Gives the constructor this facade and a pointer to its GetRatio instead of the host's callback,
// so that questions pass the checks there and are no longer put to a callback that was dropped.
template <class Kind, class Setup>
bool OvlCOMVisualObject::F_CreateMeasuring(iCLIENT_RATIO* ratio, const Setup& setup) noexcept {
    return F_Create<Kind>(ratio, this, &OvlCOMVisualObject::GetRatio, setup);
}

// Width and height come first, then the three handle numbers, then the place. They are all
// doubles, so a swapped pair would compile without a word.
bool OvlCOMVisualObject::CreateEllipse(iCLIENT_RATIO* ratio, double width, double height,
                                       double handleWidth, double handleHeight, double handleGrow,
                                       double x, double y) {
    return F_CreateMeasuring<OvlVisualObjectEllipse>(
        ratio, FigureSetup{width, height, {handleWidth, handleHeight, handleGrow}, {x, y}});
}

// Takes the same FigureSetup as the ellipse; the template argument alone decides the kind.
bool OvlCOMVisualObject::CreateRectangle(iCLIENT_RATIO* ratio, double width, double height,
                                         double handleWidth, double handleHeight, double handleGrow,
                                         double x, double y) {
    return F_CreateMeasuring<OvlVisualObjectRectangle>(
        ratio, FigureSetup{width, height, {handleWidth, handleHeight, handleGrow}, {x, y}});
}

// A LineSetup has one length where a FigureSetup has a width and a height: length 20, handle
// numbers 2, 2 and 1 and the place (10, 0) become {20, {2, 2, 1}, {10, 0}}.
bool OvlCOMVisualObject::CreateDistance(iCLIENT_RATIO* ratio, double length, double handleWidth,
                                        double handleHeight, double handleGrow, double x,
                                        double y) {
    return F_CreateMeasuring<OvlVisualObjectDistance>(
        ratio, LineSetup{length, {handleWidth, handleHeight, handleGrow}, {x, y}});
}

bool OvlCOMVisualObject::CreateAngle(iCLIENT_RATIO* ratio, double length, double handleWidth,
                                     double handleHeight, double handleGrow, double x, double y) {
    return F_CreateMeasuring<OvlVisualObjectAngle>(
        ratio, LineSetup{length, {handleWidth, handleHeight, handleGrow}, {x, y}});
}

// Differs from CreateAngle in the kind alone.
bool OvlCOMVisualObject::CreateAngleBetweenLines(iCLIENT_RATIO* ratio, double length,
                                                 double handleWidth, double handleHeight,
                                                 double handleGrow, double x, double y) {
    return F_CreateMeasuring<OvlVisualObjectAngleBetweenLines>(
        ratio, LineSetup{length, {handleWidth, handleHeight, handleGrow}, {x, y}});
}

// No GetRatio goes to the text box, although F_Create stores the host's callback as it does for
// the other kinds.
bool OvlCOMVisualObject::CreateTextBox(iCLIENT_RATIO* ratio, double x, double y) {
    return F_Create<OvlVisualObjectTextBox>(ratio, Point{x, y});
}

// No size is taken: the handle numbers and the place are all that the density gets.
bool OvlCOMVisualObject::CreateDensity(iCLIENT_RATIO* ratio, double handleWidth,
                                       double handleHeight, double handleGrow, double x, double y) {
    return F_Create<OvlVisualObjectDensity>(
        ratio, MarkerSetup{{handleWidth, handleHeight, handleGrow}, {x, y}});
}

// The head's width and length stand where other kinds take a handle's, so `handleGrow` travels by
// itself.
bool OvlCOMVisualObject::CreateCallOut(iCLIENT_RATIO* ratio, double headWidth, double headLength,
                                       double handleGrow, double x, double y) {
    return F_Create<OvlVisualObjectCallOut>(ratio, HeadSize{headWidth, headLength}, handleGrow,
                                            Point{x, y});
}

// Wrapping the head's two numbers in a HeadSize keeps `headLength` from being taken for `length`,
// which is a plain double too.
bool OvlCOMVisualObject::CreateArrow(iCLIENT_RATIO* ratio, double length, double headWidth,
                                     double headLength, double handleGrow, double x, double y) {
    return F_Create<OvlVisualObjectArrow>(ratio, length, HeadSize{headWidth, headLength},
                                          handleGrow, Point{x, y});
}

// The place is the middle of the first side, not its start: the bench asks for length 20 at (10,
// 0) and gets a side from (0, 0) to (20, 0).
bool OvlCOMVisualObject::CreatePolygon(iCLIENT_RATIO* ratio, double length, double handleWidth,
                                       double handleHeight, double handleGrow, double x, double y) {
    return F_CreateMeasuring<OvlVisualObjectPolygon>(
        ratio, LineSetup{length, {handleWidth, handleHeight, handleGrow}, {x, y}});
}

}  // namespace MIRT_image_com_impl
