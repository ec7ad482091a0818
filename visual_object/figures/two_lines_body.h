#pragma once

#include "visual_object/elements/caption_text.h"
#include "visual_object/figures/line_pair.h"

namespace MIRT_image_impl {

inline constexpr LinePairMessages TwoLinesMessages{
    "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_LINE_LINE_TEXT,N>::I_VObjectSetX(...) error",
    "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_LINE_LINE_TEXT,N>::I_VObjectSetY(...) error",
    "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_LINE_LINE_TEXT,N>::I_VObjectSetSelected(...) "
    "error"};

/// Two free lines and a caption, with a dotted connector from the middle of each line to the
/// caption. Each of the three is dragged on its own. The position lies midway between the lines.
template <class Tag>
class OvlVisualObjectImpl<eVISUAL_OBJECT_LINE_LINE_TEXT, Tag>
    : public OvlVisualObjectLinePairBasis<Tag, CaptionOf<Tag>, PlacedPair, TwoLinesMessages> {
    using Basis = typename OvlVisualObjectImpl::OvlVisualObjectLinePairBasis;

protected:
    using typename Basis::Line1;
    using typename Basis::Line2;
    using CaptionPart = CaptionOf<Tag>;

public:
    explicit OvlVisualObjectImpl(const LineSetup& setup)
        : Basis({setup.Length, setup.Handle, setup.Centre - Point{0, 50.0}},
                {setup.Length, setup.Handle, setup.Centre + Point{0, 50.0}}, setup.Centre, 2) {}

    int I_VObjectGetKind() const override { return eVISUAL_OBJECT_LINE_LINE_TEXT; }

    /// The caption is shown and hidden with the body, never on its own.
    bool I_CaptionSetVisible(bool) override { return true; }

    bool I_CaptionOperatorEqual(const iVISUAL_OBJECT_CAPTION_PROTECTED& other) override {
        CaptionPart::I_CaptionOperatorEqual(other);
        CaptionPart::F_SetVisible(true);
        return true;
    }

    /// Each line changes about its own midpoint, and then all three parts go to their new places.
    bool I_VObjectTransform(const Transform& transform) override {
        if (transform.Collapses()) return false;
        if (transform.KeepsFigure()) return true;
        const Point centre = F_GetBodyPosition();
        const auto wayOf = [&](Point from) {
            return transform.Unsigned().Carry(from, centre) - from;
        };
        const Point way1 = wayOf(Line1::F_GetPosition());
        const Point way2 = wayOf(Line2::F_GetPosition());
        const Point captionWay = wayOf(CaptionPart::F_GetPosition());

        if (!Basis::Lines::Apply(*this, transform)) return false;
        const bool moved = Line1::F_MoveBy(way1) && Line2::F_MoveBy(way2) &&
                           CaptionPart::F_MoveBy(captionWay) && this->F_ReplaceGuides();
        if (transform.IsScaling()) this->F_ApplyAutoHide();
        return moved;
    }

    bool I_VObjectAttachShapes(ContainerRef shapes) override {
        return this->F_AttachGuides(shapes) && Basis::HubFirst::AttachShapes(*this, shapes);
    }

private:
    Point F_GetBodyPosition() const override {
        return Midpoint(Line1::F_GetPosition(), Line2::F_GetPosition());
    }

    DragOutcome F_DragHub(Point offset) override {
        return F_ConnectorsFollow(
            OutcomeOf(CaptionPart::F_MoveBy(offset), offset, DragOutcome::Moved));
    }

    DragOutcome F_DragLine(int line, Point grip, double* dx, double* dy) override {
        this->LastDragged = line;
        return F_ConnectorsFollow(line == 1 ? Line1::F_Drag(grip, dx, dy)
                                            : Line2::F_Drag(grip, dx, dy));
    }

    DragOutcome F_ConnectorsFollow(DragOutcome outcome) {
        if (outcome == DragOutcome::Unchanged) return outcome;
        return Following(outcome, [this] { return this->F_ReplaceGuides(); });
    }

    /// Without a pen the body does without connectors.
    bool F_ExchangeGuides(ContainerRef shapes) override {
        const UniquePen pen = MakeDottedPen();
        if (!pen) return this->Guides.PutAside(shapes);
        return this->Guides.Exchange(shapes, F_MakeConnectorShapes(pen.get()));
    }

    ShapePair F_MakeConnectorShapes(HPEN pen) const {
        const POINT caption = RoundedPixel(CaptionPart::F_GetPosition());
        return {MakeLineShape(pen, RoundedPixel(Line1::F_GetPosition()), caption, Black,
                              Line1::I_VObjectGetVisible()),
                MakeLineShape(pen, RoundedPixel(Line2::F_GetPosition()), caption, Black,
                              Line2::I_VObjectGetVisible())};
    }
};

}  // namespace MIRT_image_impl
