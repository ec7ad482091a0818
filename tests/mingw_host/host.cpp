// The ways in which a MinGW host destroys the entities that it takes back from its containers.
// The build compiles it against the installed headers with GCC and with Clang, every warning an
// error, and never runs it: none of these deletes may pass for one without a virtual destructor.

#include <memory>

#include "com/interfaces/visual_object.h"
#include "display/interfaces/note.h"
#include "display/interfaces/shape.h"

using MIRT_image::iDISPLAY_ENTITY;
using MIRT_image::iNOTE;
using MIRT_image::iSHAPE;

void DeleteEntity(iDISPLAY_ENTITY* entity) { delete entity; }
void DeleteShape(iSHAPE* shape) { delete shape; }
void DeleteNote(iNOTE* note) { delete note; }

/// Each owner deletes what it holds when it goes out of scope.
void Own(iSHAPE* shape, const iSHAPE* seen, iDISPLAY_ENTITY* entity, iSHAPE* shared, iNOTE* note) {
    const std::unique_ptr<iSHAPE> shapeOwner(shape);
    const std::unique_ptr<const iSHAPE> seenOwner(seen);
    const std::shared_ptr<iDISPLAY_ENTITY> entityOwner(entity);
    const std::shared_ptr<iSHAPE> sharedOwner(shared);
    const std::unique_ptr<iDISPLAY_ENTITY> noteOwner(std::unique_ptr<iNOTE>{note});
}

#if defined(HOST_OWN_DELETE)
// A delete that Clang must still report in a translation unit that includes the headers. The
// class is abstract, like the entities, so that turning the warning off for abstract classes
// alone would be noticed too.
class Figure {
public:
    virtual int Corners() const = 0;
};

void DeleteFigure(Figure* figure) { delete figure; }
#endif
