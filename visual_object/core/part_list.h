#pragma once

#include <array>
#include <cstddef>

#include "visual_object/core/part.h"

namespace MIRT_image_impl {

/// Runs the parts' own versions of an operation, in the order of the list. `whole` is the object
/// that inherits from them. Unless said otherwise, the first false ends the round and is its
/// answer.
template <class... Parts>
struct PartList {
    using Points = std::array<Point, sizeof...(Parts)>;

    static bool PenSetColor(auto& whole, COLORREF color) {
        return (As<Parts>(whole).Parts::I_PenSetColor(color) && ...);
    }
    static bool PenSetStyle(auto& whole, int style) {
        return (As<Parts>(whole).Parts::I_PenSetStyle(style) && ...);
    }
    static bool PenSet(auto& whole, COLORREF color, int style) {
        return (As<Parts>(whole).Parts::I_PenSet(color, style) && ...);
    }
    static bool PenOperatorEqual(auto& whole, const iVISUAL_OBJECT_PEN_PROTECTED& other) {
        return (As<Parts>(whole).Parts::I_PenOperatorEqual(other) && ...);
    }
    static bool SetVisible(auto& whole, bool visible) {
        return (As<Parts>(whole).Parts::I_VObjectSetVisible(visible) && ...);
    }
    static bool SetEnabled(auto& whole, bool enabled) {
        return (As<Parts>(whole).Parts::I_VObjectSetEnabled(enabled) && ...);
    }
    static bool SetSelected(auto& whole, bool selected, bool selectMode) {
        return (As<Parts>(whole).Parts::I_VObjectSetSelected(selected, selectMode) && ...);
    }
    static bool SetChecked(auto& whole, bool checked) {
        return (As<Parts>(whole).Parts::I_VObjectSetChecked(checked) && ...);
    }
    static bool AttachShapes(auto& whole, ContainerRef shapes) {
        return (As<Parts>(whole).Parts::I_VObjectAttachShapes(shapes) && ...);
    }
    static bool MoveBy(auto& whole, Point offset) {
        return (As<Parts>(whole).F_MoveBy(offset) && ...);
    }
    static bool Apply(auto& whole, const Transform& transform) {
        return (As<Parts>(whole).Parts::I_VObjectTransform(transform) && ...);
    }

    static void VisitState(auto& whole, StateVisitor& visitor) {
        (As<Parts>(whole).Parts::I_VObjectVisitState(visitor), ...);
    }

    /// Goes on after a false.
    static bool RefreshDisplay(auto& whole) {
        bool all = true;
        ((all &= As<Parts>(whole).Parts::I_VObjectRefreshDisplay()), ...);
        return all;
    }

    /// Whether any of the parts is hit.
    static bool HitTest(const auto& whole, double x, double y) {
        return (As<Parts>(whole).Parts::I_VObjectHitTest(x, y) || ...);
    }

    /// The parts' positions, each moved by `offset`.
    static Points Shifted(const auto& whole, Point offset) {
        return {As<Parts>(whole).F_GetPosition() + offset...};
    }

    static bool Place(auto& whole, const Points& targets, std::optional<States> states) {
        std::size_t next = 0;
        return (As<Parts>(whole).Parts::I_VObjectPlace(targets[next++], states) && ...);
    }

    /// Goes on after a false, so that no part is left behind.
    static bool SetCoordinate(auto& whole, Axis axis, const Points& targets) {
        std::size_t next = 0;
        bool all = true;
        ((all &= As<Parts>(whole).Parts::I_VObjectSetCoordinate(axis, targets[next++][axis])), ...);
        return all;
    }

private:
    template <class Part>
    static Part& As(Part& whole) {
        return whole;
    }
    template <class Part>
    static const Part& As(const Part& whole) {
        return whole;
    }
};

}  // namespace MIRT_image_impl
