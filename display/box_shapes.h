#pragma once

#include "display/display_shape.h"

// The shapes that are given by a bounding box: rectangle, ellipse and arc.

namespace MIRT_image {

class DrwDisplayBox : public DrwDisplayShape {
protected:
    explicit DrwDisplayBox(const RECT& box) : Box(box) {}

    int GetLeft() const override { return Box.left; }
    int GetTop() const override { return Box.top; }

    RECT Box;
};

/// A closed shape: filled with the background colour when opaque, hollow when transparent.
class DrwDisplayArea : public DrwDisplayBox {
protected:
    using DrwDisplayBox::DrwDisplayBox;

    bool DrawTransparent(void* context, HDC dc, int dx, int dy) override;
    bool DrawOpaque(void* context, HDC dc, int dx, int dy) override;

private:
    bool DrawWithBrush(UINT style, HDC dc, int dx, int dy) const;
    virtual bool Paint(HDC dc, const RECT& box) const = 0;
};

class DrwDisplayRect : public DrwDisplayArea {
protected:
    using DrwDisplayArea::DrwDisplayArea;

private:
    bool Paint(HDC dc, const RECT& box) const override;
};

class DrwDisplayEllipse : public DrwDisplayArea {
protected:
    using DrwDisplayArea::DrwDisplayArea;

private:
    bool Paint(HDC dc, const RECT& box) const override;
};

/// Runs counter-clockwise between the rays from the box's centre through Start and through End.
class DrwDisplayArc : public DrwDisplayBox {
protected:
    DrwDisplayArc(const RECT& box, POINT start, POINT end)
        : DrwDisplayBox(box), Start(start), End(end) {}

    bool DrawTransparent(void* context, HDC dc, int dx, int dy) override;
    bool DrawOpaque(void* context, HDC dc, int dx, int dy) override;

    POINT Start;
    POINT End;
};

template <class Display>
class DrwImageBox : public Display {
public:
    bool Reset() override {
        this->Box = CreationBox;
        Normalize();
        return true;
    }
    void Normalize() override { this->NormalizeTo(this->Box); }

protected:
    template <class... Points>
    explicit DrwImageBox(const RECT& box, Points... points)
        : Display(box, points...), CreationBox(box) {}

    void ApplyTransform() override {
        this->TransformSize(ExtentOf(CreationBox));
        this->Box = this->PlaceAtPosition(
            {static_cast<double>(this->Width), static_cast<double>(this->Height)});
    }

    const RECT CreationBox;
};

using DrwImageRect = DrwImageBox<DrwDisplayRect>;
using DrwImageEllipse = DrwImageBox<DrwDisplayEllipse>;

class DrwImageArc : public DrwImageBox<DrwDisplayArc> {
public:
    bool Reset() override;

protected:
    DrwImageArc(const RECT& box, POINT start, POINT end)
        : DrwImageBox(box, start, end), CreationStart(start), CreationEnd(end) {}

    void ApplyTransform() override;

private:
    /// Where a point goes that turns, mirrors and scales with the box.
    POINT FollowBox(POINT creation) const;

    const POINT CreationStart;
    const POINT CreationEnd;
};

}  // namespace MIRT_image
