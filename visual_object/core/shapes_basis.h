/*
 * Remembers which container the object's shapes go into and tells the derived class, through two
 * hooks, when to put them in and when to take them out. I_VObjectAttachShapes serves for both: a
 * null container detaches, another one detaches and then attaches.
 */
#pragma once

#include "visual_object/core/pen_basis.h"

namespace MIRT_image_impl {

/// Adds the host's shape container to the chain.
template <eVISUAL_OBJECT Kind, class Tag>
class OvlVisualObjectImplShapesBasis : public OvlVisualObjectImplBasis<Kind, Tag> {
public:
    bool I_VObjectAttachShapes(ContainerRef shapes) override { return F_SetShapes(shapes); }

    bool F_IsAttached() const { return Shapes != nullptr; }

    ContainerRef F_GetShapes() const {
        Require(F_IsAttached(),
                "VisualObjectImplShapesBasis::F_GetShapes()- reference cannot be initialized "
                "with null");
        return Shapes;
    }

protected:
    using OvlVisualObjectImplBasis<Kind, Tag>::OvlVisualObjectImplBasis;

    /// Both are called while the reference is held.
    virtual bool F_OnShapesAttached(ContainerRef shapes) = 0;
    virtual bool F_OnShapesDetached(ContainerRef shapes) = 0;

private:
    bool F_SetShapes(ContainerRef shapes) {
        if (!shapes) return F_DetachShapes();
        // The same container again is a retry if the last attach failed or threw, and otherwise
        // does nothing.
        if (shapes == Shapes) return AttachSucceeded || F_AttachShapes(shapes);
        // When the detach hook answers false the new container is not taken, but the old one is
        // already let go, so a second call attaches.
        return F_DetachShapes() && F_AttachShapes(shapes);
    }

    bool F_AttachShapes(ContainerRef shapes) {
        Shapes = shapes;
        AttachSucceeded = false;  // The hook may throw.
        AttachSucceeded = F_OnShapesAttached(shapes);
        return AttachSucceeded;
    }

    bool F_DetachShapes() {
        if (!Shapes) return true;
        const bool detached = F_OnShapesDetached(Shapes);
        Shapes = nullptr;
        return detached;
    }

    ContainerRef Shapes = nullptr;
    bool AttachSucceeded = false;
};

}  // namespace MIRT_image_impl
