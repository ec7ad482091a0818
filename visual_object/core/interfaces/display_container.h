#pragma once

#include "display/interfaces/display_entity.h"

namespace MIRT_image {

/// The host's collection of display entities. A visual object is given two: one for notes and one
/// for shapes.
///
/// The library keeps the address of the host's pointer and reads the pointer afresh at every call,
/// so that variable must live for as long as the object is attached.
class iDISPLAY_CONTAINER {
public:
    // Exchange is the 25th virtual operation. The slots before it are the host's to use.
    virtual void Placeholder01() {}
    virtual void Placeholder02() {}
    virtual void Placeholder03() {}
    virtual void Placeholder04() {}
    virtual void Placeholder05() {}
    virtual void Placeholder06() {}
    virtual void Placeholder07() {}
    virtual void Placeholder08() {}
    virtual void Placeholder09() {}
    virtual void Placeholder10() {}
    virtual void Placeholder11() {}
    virtual void Placeholder12() {}
    virtual void Placeholder13() {}
    virtual void Placeholder14() {}
    virtual void Placeholder15() {}
    virtual void Placeholder16() {}
    virtual void Placeholder17() {}
    virtual void Placeholder18() {}
    virtual void Placeholder19() {}
    virtual void Placeholder20() {}
    virtual void Placeholder21() {}
    virtual void Placeholder22() {}
    virtual void Placeholder23() {}
    virtual void Placeholder24() {}

    /// Adds `newEntity` when `oldEntity` is null, takes `oldEntity` out when `newEntity` is null,
    /// and otherwise puts the one in the other's place. They are never both null.
    ///
    /// On true the host owns `newEntity` and must keep it alive until it comes back as an
    /// `oldEntity`, which the host may destroy at once. False means that nothing has changed; the
    /// library then destroys `newEntity` itself. The call can come from inside any method of
    /// IVisualObject, Release included.
    ///
    /// A host built with the Windows C++ ABI must let no exception out: the DLL cannot catch it.
    virtual bool Exchange(iDISPLAY_ENTITY* newEntity, iDISPLAY_ENTITY* oldEntity) = 0;

protected:
    ~iDISPLAY_CONTAINER() = default;
};

}  // namespace MIRT_image
