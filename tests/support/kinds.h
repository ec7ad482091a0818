/*
 * Creates the COM object under test and supplies what a test needs to put it through its ten
 * kinds. MakeObject goes through the class factory as a host would, KindSamples holds a creation
 * call and a grip point for each kind, and TestRatio plays the host's callback, well-behaved or
 * not. ExportOf reads an object back as text.
 */
#pragma once

#include <array>
#include <cwchar>
#include <memory>
#include <stdexcept>
#include <string>

#include "com/interfaces/visual_object.h"

// One object of each kind, for whatever has to hold for all ten.

using MIRT_image::iCLIENT_RATIO;
using MIRT_image_com::IVisualObject;

// A COM object is freed by its own reference count, so the pointer gives back a reference and must
// not delete.
struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};

// Takes over one reference without adding any. It can be moved but not copied, so that reference
// is released once.
template <class Interface>
using ComPtr = std::unique_ptr<Interface, Releaser>;

/// The class's entry: in the DLL on Windows, linked in elsewhere. Each program supplies it.
HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object);

inline ComPtr<IClassFactory> MakeFactory() {
    void* factory = nullptr;
    // The result code is dropped: on failure the pointer is expected to stay null, which callers
    // test for.
    GetClassObject(MIRT_image_com::CLSID_VisualObject, IID_IClassFactory, &factory);
    return ComPtr<IClassFactory>(static_cast<IClassFactory*>(factory));
}

/// Null when memory has run out.
inline ComPtr<IVisualObject> MakeObject() {
    void* object = nullptr;
    // The factory is released at the end of this block, while the object lives on by its own
    // reference.
    if (const auto factory = MakeFactory()) {
        factory->CreateInstance(nullptr, MIRT_image_com::IID_IVisualObject, &object);
    }
    return ComPtr<IVisualObject>(static_cast<IVisualObject*>(object));
}

// The callback is asked twice: without a buffer for the length, then with one for the text. The
// values of Manner break one rule of this exchange each, apart from Answers.
struct TestRatio final : iCLIENT_RATIO {
    enum Manner { Answers, Refuses, Throws, ReportsNegativeLength, OmitsNull };

    bool __cdecl GetRatio(double* rx, double* ry, int* length, wchar_t* buffer) override {
        ++Calls;
        if (Behaviour == Throws) throw std::runtime_error("the callback threw");
        // On entry rx and ry carry the measured extents, so they must be saved before the scales
        // overwrite them.
        if (!buffer) Extents = {*rx, *ry};
        *rx = ScaleX;
        *ry = ScaleY;
        *length = static_cast<int>(Format.size());
        if (Behaviour == ReportsNegativeLength) *length = -1;
        // For "%g" the length becomes 1, and the copy below takes two characters and no
        // terminator. A length of -1 makes it copy nothing.
        if (Behaviour == OmitsNull) --*length;
        if (buffer) std::wmemcpy(buffer, Format.c_str(), *length + 1);
        // A refusal still fills in all the outputs, so the caller has to go by the answer.
        return Behaviour != Refuses;
    }

    Manner Behaviour = Answers;
    double ScaleX = 1;
    double ScaleY = 1;
    std::wstring Format = L"%g";
    std::array<double, 2> Extents{};
    int Calls = 0;
};

struct KindSample {
    const char* Name;
    int Id;
    bool (*Create)(IVisualObject& object, iCLIENT_RATIO* ratio);

    /// A point at which the object is dragged as a whole; for the angle between lines, one line.
    double GripX;
    double GripY;
};

inline bool CreateTriangle(IVisualObject& object, iCLIENT_RATIO* ratio) {
    // The first side runs from (150, 200) to (250, 200), and the third corner closes the triangle.
    // The sample's grip at (180, 200) lies on that side.
    return object.CreatePolygon(ratio, 100, 8, 8, 2, 200, 200) && object.AddVertex(250, 200) &&
           object.FinishPolygon(200, 120);
}

inline constexpr std::array<KindSample, 10> KindSamples{{
    {"ellipse", 15, [](auto& o, auto* r) { return o.CreateEllipse(r, 100, 60, 8, 8, 2, 200, 200); },
     235, 179},
    {"rectangle", 16,
     [](auto& o, auto* r) { return o.CreateRectangle(r, 100, 60, 8, 8, 2, 200, 200); }, 175, 170},
    {"distance", 14, [](auto& o, auto* r) { return o.CreateDistance(r, 100, 8, 8, 2, 200, 200); },
     180, 200},
    {"angle", 17, [](auto& o, auto* r) { return o.CreateAngle(r, 90, 8, 8, 2, 200, 200); }, 250,
     200},
    {"angle between lines", 18,
     [](auto& o, auto* r) { return o.CreateAngleBetweenLines(r, 100, 8, 8, 2, 200, 200); }, 180,
     150},
    {"text box", 7, [](auto& o, auto* r) { return o.CreateTextBox(r, 200, 200); }, 200, 200},
    {"density", 8, [](auto& o, auto* r) { return o.CreateDensity(r, 8, 8, 2, 200, 200); }, 200,
     200},
    {"call-out", 20, [](auto& o, auto* r) { return o.CreateCallOut(r, 10, 20, 2, 200, 200); },
     199.5, 199.5},
    {"arrow", 19, [](auto& o, auto* r) { return o.CreateArrow(r, 100, 10, 20, 2, 200, 200); }, 220,
     200},
    {"polygon", 23, CreateTriangle, 180, 200},
}};

/// Asks for the length, then for the text, in a buffer with no room to spare.
inline std::wstring ExportOf(IVisualObject& object, double sx = 1, double sy = 1, double ox = 0,
                             double oy = 0) {
    const int length = object.WriteText(nullptr, sx, sy, ox, oy);
    if (length == 0) return {};
    // The length leaves out the terminator, hence the extra character. The filler makes a missing
    // terminator visible, as a '#' would then end up in the result.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'#');
    object.WriteText(text.data(), sx, sy, ox, oy);
    return text.substr(0, text.find(L'\0'));
}
