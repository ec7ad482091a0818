#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "visual_object/core/rectangle_basis.h"
#include "visual_object/elements/caption_font.h"
#include "visual_object/kinds/export/serialization.h"

namespace MIRT_image_impl {

/// The caption: a note in the host's note container, over a box that is fitted to the text. It
/// answers the caption operations for whatever object it is part of.
template <class Tag>
class OvlVisualObjectImpl<eVISUAL_OBJECT_TEXT, Tag>
    : public OvlVisualObjectImplRectangleBasis<
          eVISUAL_OBJECT_POINT, private_type<OvlVisualObjectImpl<eVISUAL_OBJECT_TEXT, Tag>, 0>> {
    using Basis = typename OvlVisualObjectImpl::OvlVisualObjectImplRectangleBasis;

public:
    explicit OvlVisualObjectImpl(Point position) : Basis(0.0, 0.0, position) {
        Require(F_InitFont(),
                "OvlVisualObjectImpl<MIRT_image::eVISUAL_OBJECT_TEXT,N> cannot be created");
    }

    int I_VObjectGetKind() const override { return eVISUAL_OBJECT_TEXT; }

    const wchar_t* I_CaptionGetText() const final { return Text.empty() ? nullptr : Text.c_str(); }
    COLORREF I_CaptionGetColor() const final { return Color; }
    HFONT I_CaptionGetFont() const final { return Font.get(); }
    bool I_CaptionGetVisible() const final { return this->Visible; }
    HFONT I_CaptionCreateFont() const final { return F_CopyFont(Font.get()).release(); }

    bool I_CaptionSetText(const wchar_t* text) final {
        return Require(
            F_SetText(text),
            "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_TEXT,N>::I_CaptionSetText(...) error");
    }

    bool I_CaptionSetColor(COLORREF color) final {
        return Require(
            F_SetColor(color),
            "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_TEXT,N>::I_CaptionSetColor(...) error");
    }

    bool I_CaptionSetFont(const HFONT& font) final {
        return Require(
            F_SetFont(font),
            "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_TEXT,N>::I_CaptionSetFont(...) error");
    }

    bool I_CaptionSetVisible(bool visible) override {
        return Require(
            this->F_SetVisible(visible),
            "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_TEXT,N>::I_CaptionSetVisible(...) error");
    }

    bool I_CaptionSet(const HFONT& font, const wchar_t* text, COLORREF color) final {
        return F_SetFont(font) && F_SetText(text) && F_SetColor(color);
    }

    bool I_CaptionOperatorEqual(const iVISUAL_OBJECT_CAPTION_PROTECTED& other) override {
        const auto& from = dynamic_cast<const iVISUAL_OBJECT_CAPTION&>(other);
        return Require(
            I_CaptionSet(from.CaptionGetFont(), from.CaptionGetText(), from.CaptionGetColor()),
            "OvlVisualObjectImpl<MIRT_image::eVISUAL_OBJECT_TEXT,N>::I_CaptionOperatorEqual(...) "
            "error");
    }

    void I_VObjectVisitState(StateVisitor& visitor) override {
        Basis::I_VObjectVisitState(visitor);
        visitor.Visit(Text);
        visitor.Visit(Color);
        visitor.Visit(Font);
        visitor.Visit(Fitted);
        Note.VisitState(visitor);
    }

    bool I_VObjectRefreshDisplay() override {
        const bool note = F_ReplaceNote();
        return Basis::I_VObjectRefreshDisplay() && note;
    }

    bool I_VObjectAttachNote(ContainerRef notes) final { return F_SetNotes(notes); }
    bool I_VObjectDetachNote() final { return F_DetachNotes(); }

    int I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                           double oy) const override {
        const ExportRequest request{buffer, sx, sy, ox, oy};
        return request.Answer(DrwVisualObjectSerialization::WriteTextBox(F_ExportCaption(request)));
    }

    /// The caption's box, widened to take in the figure that the caption belongs to.
    void I_VObjectGetBoundingRect(double* left, double* top, double* right,
                                  double* bottom) const final {
        StoreBox(Union(this->F_GetBox(), F_GetFigureBounds()), left, top, right, bottom);
    }

    /// Null stands for the empty text. The same text again is news while the box is not fitted.
    bool F_SetText(const wchar_t* text) {
        const std::wstring_view wanted = text ? text : L"";
        if (wanted == Text && Fitted) return true;
        Text = wanted;
        Fitted = false;
        return (!Note || F_HasFitted(F_GetNote().SetText(Text.c_str()))) && F_FitBox();
    }

protected:
    virtual Box F_GetFigureBounds() const { return this->I_VObjectGetBounds(); }

    ExportCaption F_ExportCaption(const ExportRequest& request) const {
        return {I_CaptionGetText(), request.Map(this->F_GetPosition())};
    }

    double F_GetInset() const override { return 0.0; }

    bool F_OnXChanged(double oldX, double newX) override {
        if (Note) F_GetNote().SetOffsetX(F_FollowOffset(F_GetNote().GetOffsetX(), oldX, newX));
        return Basis::F_OnXChanged(oldX, newX);
    }

    bool F_OnYChanged(double oldY, double newY) override {
        if (Note) F_GetNote().SetOffsetY(F_FollowOffset(F_GetNote().GetOffsetY(), oldY, newY));
        return Basis::F_OnYChanged(oldY, newY);
    }

    bool F_OnVisibleChanged(bool visible) override {
        Note.SetVisible(visible);
        return Basis::F_OnVisibleChanged(visible);
    }

    bool F_OnSelectedChanged(bool selected) override {
        return Basis::F_OnSelectedChanged(selected) && F_AddNote();
    }

    bool F_OnMoved(Point from, Point to) override {
        return (!Note || F_ReplaceNote()) && Basis::F_OnMoved(from, to);
    }

private:
    /// Truncating each position, not each step, keeps the text in its box over many small moves.
    static int F_FollowOffset(int offset, double from, double to) {
        return PixelSum(offset, static_cast<double>(ToPixel(to)) - ToPixel(from));
    }

    iNOTE& F_GetNote() const {
        Require(
            static_cast<bool>(Note),
            "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_TEXT,N>::F_GetNote()- reference cannot "
            "be initialized with null");
        return *Note;
    }

    bool F_InitFont() {
        const UniqueFont font = F_MakeDefaultFont();
        return font ? F_SetFont(font.get()) : F_FitBox();
    }

    bool F_SetFont(HFONT font) {
        if (F_IsSameFont(Font.get(), font) && Fitted) return true;
        SharedFont copy(F_CopyFont(font));
        if (!copy) return false;
        Font = std::move(copy);
        Fitted = false;
        return (!Note || (F_GetNote().SetFont(Font.get()) && F_HasFitted(F_GetNote()))) &&
               F_FitBox();
    }

    bool F_SetColor(COLORREF color) {
        if (std::exchange(Color, color) != color && Note) F_GetNote().SetTextColor(color);
        return true;
    }

    /// The half sizes of the box: those of the text, and a margin. None when the text could not
    /// be measured.
    std::optional<Point> F_MeasureText() const {
        const std::optional<SIZE> size = MeasureText(Font.get(), Text);
        if (!size) return std::nullopt;
        return Point{std::trunc(size->cx / 2.0) + 5, std::trunc(size->cy / 2.0) + 2};
    }

    /// A box that cannot follow counts only while there is a text in it.
    bool F_FitBox() {
        const std::optional<Point> halfSize = F_MeasureText();
        Fitted = halfSize.has_value();
        return halfSize && (this->F_SetHalfSize(*halfSize) || !Note);
    }

    /// Whether a note that has just been given the text or the font shows it. One that could not
    /// copy the text shows another, and one that could not measure it has no height.
    bool F_HasFitted(const iNOTE& note) const {
        return note.GetText() == Text && (note.GetHeight() > 0 || Text.empty());
    }

    NotePtr F_MakeNote() const {
        NotePtr note = DrwNoteFactory::CreateNote(Font.get(), Text.c_str(), ToPixel(this->X),
                                                  ToPixel(this->Y));
        if (note) note->SetTextColor(Color).SetVisible(this->Visible).SetTransparent(true);
        return note;
    }

    bool F_SetNotes(ContainerRef notes) {
        if (notes == Notes && Note) return true;
        const bool removed = F_RemoveNote();
        Notes = notes;
        return removed && F_AddNote();
    }

    bool F_DetachNotes() { return F_SetNotes(nullptr); }
    bool F_AddNote() { return !Notes || Note.Add(Notes, F_MakeNote()); }
    bool F_ReplaceNote() { return !Notes || Note.Exchange(Notes, F_MakeNote()); }
    bool F_RemoveNote() { return Note.Release(); }

    std::wstring Text;
    /// Whether the box was fitted to the text and the font. Where the note or the measuring
    /// failed, it was not, and the same text or font given again fits it.
    bool Fitted = false;
    SharedFont Font;
    COLORREF Color = Black;
    PlacedNote Note;
    ContainerRef Notes = nullptr;
};

template <class Owner>
using CaptionOf = OvlVisualObjectImpl<eVISUAL_OBJECT_TEXT, private_type<Owner, 0>>;

}  // namespace MIRT_image_impl
