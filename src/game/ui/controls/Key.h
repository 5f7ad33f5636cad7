/*
 * An element for one input type that looks up its image part once in OnInit and redraws it through
 * UpdateImage. The left alignment has no field of its own: the class list holds it.
 */
#pragma once

#include "game/model/InputType.h"
#include "game/ui/ElementBase.h"

namespace Tovemark::Games::Brantlow::UI {

/// The glyph of an input on whatever the player holds; nothing on a touchscreen.
class Key : public ElementBase {
public:
    static void Describe(Type<Key>& type);

    Key() : ElementBase("key", true, false, "Key") {}

    ORM::InputType InputType() const { return m_inputType; }
    void SetInputType(ORM::InputType type);
    bool AllignLeft() const { return !HasClass(RIGHT_CLASS); }
    // Left is the state without the class, so an element that nobody has aligned reads as
    // left-aligned.
    void SetAllignLeft(bool left) { EnableClass(RIGHT_CLASS, !left); }
    bool IsFlipped() const { return m_isFlipped; }
    void SetIsFlipped(bool flipped);

private:
    static constexpr std::string_view RIGHT_CLASS = "key--right";

    void OnInit() override { m_refImg = Part("Image"); }
    void OnAttach() override;
    void UpdateImage();

    Ref<Element> m_refImg;
    ORM::InputType m_inputType = ORM::InputType::Submit;
    bool m_isFlipped = false;
};

} // namespace Tovemark::Games::Brantlow::UI
