#pragma once

#include "engine/ui/controls/Label.h"
#include "game/screens/hud/HudLayer.h"

namespace Tovemark::Games::Brantlow::UI {

/// A goal's text as word art: each character is a label of its own, tilted at random. The labels are reused.
class Success : public HudLayer {
public:
    const std::string& Text() const { return m_successText; }
    /// An empty text is ignored.
    void SetText(const std::string& text);
    /// Fades after that much game time.
    void Show(float duration);

private:
    class Word {
    public:
        explicit Word(Element& container);

        void SetWord(std::u32string_view word, bool last);
        void Disable();
        void AddBlank();

    private:
        struct Character {
            void SetCharacter(char32_t character);
            void RandomizeStyle();

            Ref<Label> m_element;
            char32_t m_char = U' ';
        };

        Ref<Element> m_element;
        Ref<Element> m_space;
        std::vector<Character> m_characters;
    };

    void OnCreate() override;
    void UpdateText();
    Routine ShowRoutine(float duration);
    /// Makes labels ahead of need, one at a time.
    Routine Warmup(int words, int characters);

    Ref<Element> m_container;
    std::string m_successText;
    std::vector<Word> m_words;
};

} // namespace Tovemark::Games::Brantlow::UI
