/*
 * Reads and writes a layout rectangle by its edges, position and size, choosing the meaning of
 * each from the anchor preset. On an axis where the anchors differ the rectangle stretches with
 * its parent and is described by its edges; elsewhere it has a position and a size. Setters that
 * do not fit the preset log a warning and change nothing.
 */
#include "game/foundation/inspector/SuperLayoutRect.h"

#include "engine/core/Log.h"

namespace Veln::Super {
namespace {

// Corners as fractions of the parent's size, with 0 at the left or bottom and 1 at the right or
// top.
struct Anchors {
    Vec2 min;
    Vec2 max;
};

Anchors AnchorsOf(AnchorPreset preset) {
    // The preset's number is the index, so the rows must keep the order of the enumeration. A
    // value outside the 16 rows makes at() throw.
    static const std::array<Anchors, 16> PRESETS{{
        {{0, 1}, {0, 1}},
        {{.5, 1}, {.5, 1}},
        {{1, 1}, {1, 1}}, // top
        {{0, .5}, {0, .5}},
        {{.5, .5}, {.5, .5}},
        {{1, .5}, {1, .5}}, // middle
        {{0, 0}, {0, 0}},
        {{.5, 0}, {.5, 0}},
        {{1, 0}, {1, 0}}, // bottom
        {{0, 1}, {1, 1}},
        {{0, .5}, {1, .5}},
        {{0, 0}, {1, 0}}, // full width
        {{0, 0}, {0, 1}},
        {{.5, 0}, {.5, 1}},
        {{1, 0}, {1, 1}}, // full height
        {{0, 0}, {1, 1}},
    }};
    return PRESETS.at(static_cast<std::size_t>(preset));
}

} // namespace

AnchorPreset AnchorPresetExtensions::GetAnchor(const LayoutRect& rectangle) {
    // This compares the squared distance, so anchors match when they lie within about 0.00001 of
    // each other.
    const auto near = [](Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) < 1e-10f; };
    for (const AnchorPreset preset : EnumValues<AnchorPreset>()) {
        if (near(AnchorsOf(preset).min, rectangle.anchorMin) && near(AnchorsOf(preset).max, rectangle.anchorMax)) {
            return preset;
        }
    }
    // Anchors such as (0.25, 0) to (0.75, 1) end here, so callers must expect the exception.
    throw std::out_of_range("The anchors match no preset.");
}

// Writes the anchors only; the offsets are not adjusted here to keep the rectangle in place.
void AnchorPresetExtensions::SetAnchor(LayoutRect& rectangle, AnchorPreset preset) {
    rectangle.anchorMin = AnchorsOf(preset).min;
    rectangle.anchorMax = AnchorsOf(preset).max;
}

void SuperLayoutRect::SetLeft(float value) {
    if (IsSupported(Stretches(X), "Left")) {
        m_layoutRect->offsetMin.x = value;
    }
}

void SuperLayoutRect::SetRight(float value) {
    if (IsSupported(Stretches(X) || Anchor() == AnchorPreset::StretchRight, "Right")) {
        // The offset points outwards from the upper anchor while the caller gives an inset, hence
        // the sign: 10 is stored as -10, and HighEdge turns it back into 10 where that anchor is
        // 1.
        m_layoutRect->offsetMax.x = -value;
    }
}

void SuperLayoutRect::SetBottom(float value) {
    if (IsSupported(Stretches(Y) || Anchor() == AnchorPreset::BottomStretch, "Bottom")) {
        m_layoutRect->offsetMin.y = value;
    }
}

void SuperLayoutRect::SetTop(float value) {
    if (IsSupported(Stretches(Y) || Anchor() == AnchorPreset::TopStretch, "Top")) {
        m_layoutRect->offsetMax.y = -value;
    }
}

void SuperLayoutRect::SetPosZ(float value) {
    Transform& transform = *m_layoutRect->transform();
    // The x and y just read are written back, so only the depth changes.
    transform.SetPosition({Vec2(transform.Position()), value});
}

std::string SuperLayoutRect::ToString() const {
    // This test must come first, because a rectangle stretched both ways would also pass either of
    // the next two.
    if (Stretches(X) && Stretches(Y)) {
        return Format("{0} | Left: {1} | Top: {2} | Right: {3} | Bottom: {4} | Width: {5} | Height: {6} | PosZ: {7}",
                      Anchor(), Left(), Top(), Right(), Bottom(), Width(), Height(), PosZ());
    }
    if (Stretches(X)) {
        return Format("{0} | Left: {1} | PosY: {2} | Right: {3} | Height: {4} | PosZ: {5}", Anchor(), Left(), PosY(),
                      Right(), Height(), PosZ());
    }
    if (Stretches(Y)) {
        return Format("{0} | PosX: {1} | Top: {2} | Width: {3} | Bottom: {4} | PosZ: {5}", Anchor(), PosX(), Top(),
                      Width(), Bottom(), PosZ());
    }
    return Format("{0} | PosX: {1} | PosY: {2} | Width: {3} | Height: {4} | PosZ: {5}", Anchor(), PosX(), PosY(),
                  Width(), Height(), PosZ());
}

bool SuperLayoutRect::Stretches(Dimension dimension) const {
    const Anchors anchors = AnchorsOf(Anchor());
    // Exact comparison is enough, since both numbers are constants from the preset table and not
    // the rectangle's own floats.
    return anchors.min[dimension] != anchors.max[dimension];
}

// Distance from the parent's low side. With anchor 0.5, a parent of 200 and an offset of -30, it
// is 100 - 30 = 70.
float SuperLayoutRect::LowEdge(Dimension dimension) const {
    return (AnchorsOf(Anchor()).min * m_layoutRect->ParentSize() + m_layoutRect->offsetMin)[dimension];
}

// The same gap measured from the parent's high side: anchor 0.5, parent 200 and offset 30 give 100
// - 30 = 70.
float SuperLayoutRect::HighEdge(Dimension dimension) const {
    return ((1.f - AnchorsOf(Anchor()).max) * m_layoutRect->ParentSize() - m_layoutRect->offsetMax)[dimension];
}

float SuperLayoutRect::Position(Dimension dimension) const {
    return Stretches(dimension) ? LowEdge(dimension) : m_layoutRect->AnchoredPosition()[dimension];
}

void SuperLayoutRect::SetPosition(Dimension dimension, float value) {
    if (Stretches(dimension)) {
        // Stretched presets start at anchor 0, so this offset is the very edge that Position
        // returns. The upper offset is left alone, so the size changes too.
        m_layoutRect->offsetMin[dimension] = value;
        return;
    }
    // The whole vector is read and written back to keep the other axis.
    Vec2 position = m_layoutRect->AnchoredPosition();
    position[dimension] = value;
    m_layoutRect->SetAnchoredPosition(position);
}

float SuperLayoutRect::Extent(Dimension dimension) const {
    return (Stretches(dimension) ? m_layoutRect->Size() : m_layoutRect->SizeDelta())[dimension];
}

// A stretched axis is refused, because its size follows from the parent and the two offsets.
void SuperLayoutRect::SetExtent(Dimension dimension, float value, std::string_view side) {
    if (IsSupported(!Stretches(dimension), side)) {
        Vec2 size = m_layoutRect->SizeDelta();
        size[dimension] = value;
        m_layoutRect->SetSizeDelta(size);
    }
}

// Returns its argument, so a setter can test and warn in one condition.
bool SuperLayoutRect::IsSupported(bool supported, std::string_view side) const {
    if (!supported) {
        Log::Warning("Setting {0} of a {1} element is not supported.", side,
                     Anchor() == AnchorPreset::MiddleCenter ? "Center" : EnumName(Anchor()));
    }
    return supported;
}

} // namespace Veln::Super
