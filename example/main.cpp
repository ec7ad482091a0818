// A host in small: it creates one overlay of each kind, handles each as a user's mouse would, draws
// them over an image into demo.png and prints their export text. The DLL must be registered.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "com/interfaces/visual_object.h"
#include "example/com_support.h"
#include "example/entity_list.h"
#include "example/image.h"
#include "example/pixel_scale.h"

using MIRT_image_com::IVisualObject;

namespace {

constexpr double Handle = 6;  // The width and the height of a handle.
constexpr double Grow = 2;    // What a handle gains on every side while it is selected.

/// Setters and operations alike leave the reason for a failure in the last-error text.
void Expect(IVisualObject& object, bool succeeded = true) {
    const std::string error = object.GetLastErrorText();
    if (!succeeded || !error.empty()) throw std::runtime_error("an overlay failed: " + error);
}

/// A window would call HitTestParts as the button goes down, and then Drag at each mouse move,
/// with the point where the mouse was before that move.
void Drag(IVisualObject& object, double x, double y, double dx, double dy) {
    object.HitTestParts(x, y);
    Expect(object, object.Drag(x, y, &dx, &dy));
}

class Scene {
public:
    /// A new COM object, which a Create method has yet to give a kind.
    IVisualObject& NewObject() {
        CLSID clsid{};
        Check(CLSIDFromProgID(L"ZORADAD.VisualObject", &clsid), "find the class: run regsvr32");
        return *Objects.emplace_back(
            CreateInstance<IVisualObject>(clsid, MIRT_image_com::IID_IVisualObject));
    }

    /// Puts an object that has just been `created` on display.
    void Show(IVisualObject& object, bool created, COLORREF color) {
        Expect(object, created);
        Expect(*object.SetPenColor(color));

        HFONT font = CreateFontA(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0,
                                 ANTIALIASED_QUALITY, 0, "Arial");
        object.SetCaptionFont(font);
        DeleteObject(font);  // The caption has made its own copy.
        Expect(object);

        Expect(object, object.Attach(&Notes.Self, &Shapes.Self));
    }

    /// The notes go last, since each caption's box is among the shapes.
    void Draw(const Image& image) const {
        Shapes.Draw(image.GetContext(), Image::Area);
        Notes.Draw(image.GetContext(), Image::Area);
    }

    std::wstring Export() const {
        std::wstring all;
        for (const auto& object : Objects) {
            // After 0 there is nothing to write, or the export failed and must not be asked again.
            const int length = object->WriteText(nullptr, 1, 1, 0, 0);
            if (length <= 0) continue;
            std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1);
            object->WriteText(text.data(), 1, 1, 0, 0);
            all += text.data();
        }
        return all;
    }

    PixelScale Length{L"%.1f mm"};
    PixelScale Area{L"%.0f mm\u00B2"};

private:
    // The objects come last and so go first: they take their entities out as they are released.
    EntityList Notes;
    EntityList Shapes;
    std::vector<ComPtr<IVisualObject>> Objects;
};

void AddMeasurements(Scene& scene) {
    constexpr COLORREF yellow = RGB(255, 225, 90);

    IVisualObject& ellipse = scene.NewObject();
    scene.Show(ellipse, ellipse.CreateEllipse(&scene.Area, 140, 90, Handle, Handle, Grow, 110, 110),
               yellow);
    Drag(ellipse, 110, 205, 30, 10);  // The caption alone.

    IVisualObject& rectangle = scene.NewObject();
    scene.Show(rectangle,
               rectangle.CreateRectangle(&scene.Area, 100, 60, Handle, Handle, Grow, 290, 95),
               yellow);
    Expect(*rectangle.SetSelected(true, true));
    Drag(rectangle, 340, 125, 30, 20);  // A corner.

    IVisualObject& distance = scene.NewObject();
    scene.Show(distance,
               distance.CreateDistance(&scene.Length, 120, Handle, Handle, Grow, 500, 150), yellow);
    Drag(distance, 560, 150, 0, -90);

    IVisualObject& angle = scene.NewObject();
    scene.Show(angle, angle.CreateAngle(&scene.Length, 110, Handle, Handle, Grow, 650, 160),
               yellow);
    Drag(angle, 650, 50, 60, 6);

    IVisualObject& lines = scene.NewObject();
    scene.Show(lines,
               lines.CreateAngleBetweenLines(&scene.Length, 130, Handle, Handle, Grow, 890, 140),
               yellow);
    Drag(lines, 955, 90, 0, -45);

    // While a polygon is being drawn, each mouse move drags its last vertex and each click adds
    // one.
    IVisualObject& polygon = scene.NewObject();
    scene.Show(polygon, polygon.CreatePolygon(&scene.Area, 170, Handle, Handle, Grow, 125, 360),
               yellow);
    Expect(polygon, polygon.AddVertex(210, 360));
    Expect(polygon, polygon.AddVertex(72, 460));
    Expect(polygon, polygon.AddVertex(125, 300));
    Drag(polygon, 125, 300, 53, 160);
    Expect(polygon, polygon.FinishPolygon(178, 460));
    Drag(polygon, 125, 416, 0, 100);
}

void AddAnnotations(Scene& scene) {
    constexpr COLORREF blue = RGB(140, 215, 255);

    IVisualObject& density = scene.NewObject();
    scene.Show(density, density.CreateDensity(nullptr, Handle, Handle, Grow, 320, 370), blue);
    Expect(*density.SetCaptionText(
        (L"Grey " + std::to_wstring(Image::BrightnessAt(320, 370))).c_str()));

    IVisualObject& callOut = scene.NewObject();
    scene.Show(callOut, callOut.CreateCallOut(nullptr, 12, 20, Grow, 450, 350), blue);
    Expect(*callOut.SetCaptionText(L"A call-out"));
    Drag(callOut, 450, 400, 70, 40);

    IVisualObject& arrow = scene.NewObject();
    scene.Show(arrow, arrow.CreateArrow(nullptr, 110, 14, 24, Grow, 700, 350), blue);
    Drag(arrow, 755, 350, 0, 90);

    IVisualObject& textBox = scene.NewObject();
    scene.Show(textBox, textBox.CreateTextBox(nullptr, 890, 395), blue);
    Expect(*textBox.SetCaptionText(L"A text box\nof two lines"));
}

void Print(const std::wstring& text) {
    std::vector<char> utf8(3 * text.size() + 1);
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    std::fputs(utf8.data(), stdout);
}

}  // namespace

int main() try {
    const Apartment apartment;
    Scene scene;
    AddMeasurements(scene);
    AddAnnotations(scene);

    const Image image;
    scene.Draw(image);
    image.SaveAsPng(L"demo.png");
    Print(scene.Export());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "example: %s\n", error.what());
    return 1;
}
