/*
 * Keeps a corner and an offset, and turns them into the left, right, top and bottom styles of an
 * element. In each direction one edge gets the number and the opposite one is automatic. The
 * setters change only this object, so Apply has to be called again after them.
 */
#pragma once

#include "engine/ui/Element.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::UI {

NAMED_ENUM(AbsolutePositionCorner, int, TopLeft, BottomLeft, TopRight, BottomRight);

/// An offset from one corner of the parent, for an absolutely positioned element. Only Apply moves anything.
class UIAbsolutePosition {
public:
    using Corner = AbsolutePositionCorner;

    UIAbsolutePosition(Corner anchor, float x, float y) : m_anchor(anchor), m_offset(x, y) {}

    Corner Anchor() const { return m_anchor; }
    // The offset stays and is now measured from the new corner: an x of 10 from the left edge
    // becomes 10 from the right edge.
    void ChangeAnchor(Corner anchor) { m_anchor = anchor; }
    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset) { m_offset = offset; }
    float X() const { return m_offset.x; }
    float Y() const { return m_offset.y; }
    void SetX(float x) { m_offset.x = x; }
    void SetY(float y) { m_offset.y = y; }

    bool IsLeft() const { return m_anchor == Corner::TopLeft || m_anchor == Corner::BottomLeft; }
    bool IsTop() const { return m_anchor == Corner::TopLeft || m_anchor == Corner::TopRight; }
    // Positive offsets point into the parent from either side. BottomRight with (10, 20) gives
    // right 10 and bottom 20, with left and top automatic.
    Length Left() const { return IsLeft() ? X() : Length::Auto(); }
    Length Right() const { return IsLeft() ? Length::Auto() : X(); }
    Length Top() const { return IsTop() ? Y() : Length::Auto(); }
    Length Bottom() const { return IsTop() ? Length::Auto() : Y(); }

    // All four edges are written, so one left over from an earlier anchor returns to automatic and
    // cannot compete with the new one.
    void Apply(Element& element) const {
        element.SetStyle(Style::Left, Left());
        element.SetStyle(Style::Right, Right());
        element.SetStyle(Style::Top, Top());
        element.SetStyle(Style::Bottom, Bottom());
    }

private:
    Corner m_anchor;
    Vec2 m_offset;
};

} // namespace Tovemark::Games::Brantlow::UI
