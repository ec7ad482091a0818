#pragma once

#include <windows.h>

namespace MIRT_image {

/// The host's answer to "what is a pixel worth?". It is not a COM object: the library neither
/// counts references to it nor deletes it, so it must outlive the objects that were given it.
class iCLIENT_RATIO {
public:
    /// Called twice for each measurement, with the same variables.
    ///
    /// `*rx` and `*ry` first come in as the object's extents in pixels (zeros for the angles) and
    /// go out as the size of a pixel in the host's units. The first call has no `buffer` and sets
    /// `*length` to the length of the format; the second writes the format and its null.
    ///
    /// The format is printf's for one double: literal text, "%%" and at most one conversion out of
    /// "fFeEgGaA". On false, or with any other format, the caption stays as it was.
    ///
    /// A host built with the Windows C++ ABI must let no exception out: the DLL cannot catch it.
    virtual bool __cdecl GetRatio(double* rx, double* ry, int* length, wchar_t* buffer) = 0;

protected:
    ~iCLIENT_RATIO() = default;
};

}  // namespace MIRT_image
