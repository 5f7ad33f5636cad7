/*
 * Builds word art from reused labels: the text is split into words and the words into characters,
 * and labels left over from a longer text are hidden, not destroyed. A text can be set before or
 * after creation, and a changed one is laid out at once if the container exists. Show only runs
 * the appearance and leaves the text alone.
 */
#include "game/screens/hud/Success.h"

#include "engine/core/Random.h"
#include "game/localization/LocalizationManager.h"
#include "game/ui/StyleHelper.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr TextShadow NORMAL_SHADOW{{4, 9}, {1, 0.737f, 0.309f, 1}};
constexpr TextShadow SPECIAL_SHADOW{{4, 9}, {1, 0.855f, 0.309f, 1}};
/// A text longer than the nth of these has at least the nth size class.
constexpr std::array<float, 5> SIZE_STEPS{0, 4, 6, 9, 17};
constexpr float WARMUP_INTERVAL = 0.1f;

} // namespace

Success::Word::Word(Element& container)
    : m_element(container.AddNew({}, "success-text__label__word")),
      m_space(container.AddNew({}, "success-text__label__space")) {
    m_element->SetPicking(PickingMode::Ignore);
    m_space->SetPicking(PickingMode::Ignore);
    Disable();
}

void Success::Word::AddBlank() {
    const Ref<Label> label = m_characters.emplace_back(Character{m_element->AddNew<Label>()}).m_element;
    label->SetPicking(PickingMode::Ignore);
    label->SetDisplayed(false);
}

void Success::Word::SetWord(std::u32string_view word, bool last) {
    m_element->SetDisplayed(true);
    m_space->SetDisplayed(!last);
    while (m_characters.size() < word.size()) {
        AddBlank();
    }
    for (std::size_t i = 0; i < m_characters.size(); ++i) {
        m_characters[i].m_element->SetDisplayed(i < word.size());
        if (i < word.size()) {
            m_characters[i].SetCharacter(word[i]);
        }
    }
}

void Success::Word::Disable() {
    m_element->SetDisplayed(false);
    m_space->SetDisplayed(false);
}

void Success::Word::Character::SetCharacter(char32_t character) {
    m_element->SetText(EncodeUtf8({&character, 1}));
    // A character that stays in its place keeps its tilt and shadow; only a different one is
    // rolled again.
    if (std::exchange(m_char, character) != character) {
        RandomizeStyle();
    }
}

void Success::Word::Character::RandomizeStyle() {
    const int tilt = Random().Range(0, 10);
    // Rolls below 3 tilt by -3 and 3 to 5 tilt by 5. From 6 on the style is cleared, since a
    // reused label may still carry a tilt.
    tilt < 6 ? m_element->SetStyle(Style::Rotate, tilt < 3 ? -3.f : 5.f) : m_element->ClearStyle(Style::Rotate);
    m_element->SetStyle(Style::Shadow, Random().Range(0, 10) < 3 ? SPECIAL_SHADOW : NORMAL_SHADOW);
}

void Success::OnCreate() {
    HudLayer::OnCreate();
    // Without a root m_container stays null too, so SetText only stores the text and Show does
    // nothing.
    if (!m_root) {
        return;
    }
    m_root->SetDisplayed(false);
    m_root->SetStyle(Style::Opacity, 0);
    m_container = m_root->Find("Container");
    m_container->SetStyle(Style::Scale, StyleHelper::Scale1);
    if (!m_successText.empty()) {
        UpdateText();
    }
    StartRoutine(Warmup(2, 8));
}

Routine Success::Warmup(int words, int characters) {
    for (int word = 0; word < words; ++word) {
        m_words.emplace_back(*m_container);
        for (int i = 0; i < characters; ++i) {
            co_await Yield::WaitSeconds(WARMUP_INTERVAL);
            // The last word is looked up again after each wait, because UpdateText may have added
            // words meanwhile and moved the vector's storage.
            m_words.back().AddBlank();
        }
        co_await Yield::WaitSeconds(WARMUP_INTERVAL);
    }
}

void Success::SetText(const std::string& text) {
    // The text is stored before the container is tested, so one set before OnCreate is kept and
    // laid out there.
    if (!text.empty() && std::exchange(m_successText, text) != text && m_container) {
        UpdateText();
    }
}

void Success::UpdateText() {
    const float length = LocalizationManager::CurrentLocale()->CharacterCountNormalized(m_successText);
    // The first step not below the length lies one past the class wanted: length 5 finds 6 at
    // index 2 and gives class 1, while 4 gives 0. Length 0 gives -1, which matches no class.
    const auto size = std::ranges::lower_bound(SIZE_STEPS, length) - SIZE_STEPS.begin() - 1;
    for (int step = 0; step < std::ssize(SIZE_STEPS); ++step) {
        m_container->EnableClass(Format("success-text__label--{0}", step), step == size);
    }

    const std::vector<std::string> parts = Split(m_successText, ' ');
    while (m_words.size() < parts.size()) {
        m_words.emplace_back(*m_container);
    }
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        i < parts.size() ? m_words[i].SetWord(DecodeUtf8(parts[i]), i + 1 == parts.size()) : m_words[i].Disable();
    }
}

void Success::Show(float duration) {
    if (m_root) {
        StartRoutine(ShowRoutine(duration));
    }
}

Routine Success::ShowRoutine(float duration) {
    m_root->SetDisplayed(true);
    m_root->SetStyle(Style::Opacity, 1);
    m_container->SetStyle(Style::Scale, StyleHelper::Scale1_05);
    co_await Yield::WaitSeconds(duration);
    m_root->SetStyle(Style::Opacity, 0);
    // The root stays displayed for another half second to leave time for the fade, and the scale
    // goes back once it is hidden.
    co_await Yield::WaitSeconds(0.5f);
    m_root->SetDisplayed(false);
    m_container->SetStyle(Style::Scale, StyleHelper::Scale1);
}

} // namespace Tovemark::Games::Brantlow::UI
