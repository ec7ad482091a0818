#pragma once

#include "com/interfaces/client_ratio.h"
#include "display/interfaces/note.h"
#include "display/interfaces/shape.h"

/// The host's ratio callback: a pixel is half a millimetre, written "%.1f mm", until it is told to
/// throw.
class HostRatio : public MIRT_image::iCLIENT_RATIO {
public:
    bool Throws = false;
    int Calls = 0;

protected:
    ~HostRatio() = default;
};

/// What one compiler made of host.cpp.
struct HostBuild {
    const char* Compiler;
    void (*DeleteEntity)(MIRT_image::iDISPLAY_ENTITY* entity);
    void (*DeleteShape)(MIRT_image::iSHAPE* shape);
    void (*DeleteNote)(MIRT_image::iNOTE* note);

    /// Hands each entity to an owner of its own, which deletes it.
    void (*Own)(MIRT_image::iSHAPE* shape, const MIRT_image::iSHAPE* seen,
                MIRT_image::iDISPLAY_ENTITY* entity, MIRT_image::iSHAPE* shared,
                MIRT_image::iNOTE* note);
    HostRatio& Ratio;
};

extern const HostBuild BuiltByGcc;
extern const HostBuild BuiltByClang;
