/*
 * Scrolls the credits down at a steady speed and then hands over to CreditsOverlay, which shows
 * the closing buttons. The static flag s_isCreditsScrolling drives the roll: OnActivate sets it,
 * OnFrame scrolls while it holds, and SkipToEnd clears it, whether called at the end of the roll,
 * by the option input or by the touch pause button. Shoes that hit a line are handled apart from
 * this, through collision events on the root.
 */
#include "game/screens/credits/Credits.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "game/model/Projectile.h"
#include "game/platform/services/Services.h"
#include "game/screens/hud/TouchOverlay.h"
#include "game/screens/menu/CampaignShortcuts.h"
#include "game/ui/PlatformStyleHelper.h"
#include "game/ui/UIInputManager.h"
#include "game/ui/controls/LocalizedLabel.h"

namespace Tovemark::Games::Brantlow::UI {

void Credits::Describe(Type<Credits>& type) {
    type.Field("m_ScrollSpeed", &Credits::m_ScrollSpeed).Field("m_CreditsOverlay", &Credits::m_CreditsOverlay);
}

void Credits::OnCreate() {
    const Ref<ScreenDocument> document = GetComponent<ScreenDocument>();
    PlatformStyleHelper::ApplyToDocument(document);
    m_root = document->Root();
    m_scrollView = m_root->Find<ScrollView>();
}

void Credits::OnActivate() {
    s_isCreditsScrolling = true;
    m_root->RegisterCallback<CollisionEnterEvent>(Bind(this, &Credits::OnUICollisionEnter));
    m_subscriptions.Add(UIInputManager::OnOption, BindIgnoringArguments(this, &Credits::SkipToEnd));
    m_subscriptions.Add(TouchOverlay::OnPausePressed, Bind(this, &Credits::SkipToEnd));
}

void Credits::OnDeactivate() {
    s_isCreditsScrolling = false;
    m_root->UnregisterCallback<CollisionEnterEvent>(Bind(this, &Credits::OnUICollisionEnter));
    m_subscriptions.Clear();
}

// CreditsOverlay works out the ending in its own OnCreate, so asking for it in this class's
// OnCreate would depend on which of the two is created first.
void Credits::OnFirstFrame() {
    m_scrollView->SetScrollOffset(0);
    m_root->Find("PartialEnding")->SetDisplayed(IsPartialEnding());
    m_root->Find("FullEnding")->SetDisplayed(!IsPartialEnding());
    if (UIStore::Exists()) {
        const Ref<Element> notice = m_root->Find("GameModeUnlocked");
        (notice ? notice : m_root->Find("GameModesUnlocked"))->SetDisplayed(IsGameModeNewlyAvailable());
    }
    ShowPlayerName();
}

void Credits::ShowPlayerName() {
    const std::string signedIn = Services::Auth().Username();
    std::u32string name = DecodeUtf8(signedIn.empty() ? "Ziza" : signedIn);
    const Ref<LocalizedLabel> label = m_root->Find<LocalizedLabel>("CompletedByName");
    // Lengths count code points, not bytes. Up to 14 no scale is set, 15 to 22 give 0.8, and 23 or
    // more give 0.6.
    if (name.size() >= 15) {
        label->SetStyle(Style::Scale, Vec2(name.size() >= 23 ? 0.6f : 0.8f));
    }
    // A name of 29 becomes its first 26 code points and three dots, while one of 28 stays whole.
    // Cutting the decoded text cannot split a UTF-8 sequence.
    if (name.size() >= 29) {
        name = name.substr(0, 26) + U"...";
    }
    label->SetParams({EncodeUtf8(name)});
}

void Credits::OnFrame() {
    if (s_isCreditsScrolling) {
        m_scrollView->SetScrollOffset(m_scrollView->ScrollOffset() + m_ScrollSpeed * Time::Delta());
        // With content 2000 high in a viewport of 500, the roll ends at 1500. Content that fits
        // the viewport ends it on the first scrolling frame.
        if (m_scrollView->ScrollOffset() >= TotalScrollHeight()) {
            SkipToEnd();
        }
    }
}

void Credits::SkipToEnd() {
    // The exchange lets one call through for each roll, so a skip and the natural end cannot both
    // finish the credits.
    if (std::exchange(s_isCreditsScrolling, false)) {
        m_scrollView->SetScrollOffset(TotalScrollHeight());
        FinishCredits();
    }
}

void Credits::OnUICollisionEnter(const CollisionEnterEvent& event) {
    const Ref<SceneObject> other = event.collision.sceneObject;
    const Ref<Projectile> shoe = other && other->CompareTag("Shoe") ? other->GetComponent<Projectile>() : nullptr;
    if (!shoe || !shoe->IsArmed()) {
        return;
    }
    // The hit can land on a nested element, so the search climbs to the nearest destroyable
    // ancestor. An armed shoe is used up even when there is none.
    Element* line = event.Target();
    while (line && !line->HasClass("destroyable")) {
        line = line->Parent();
    }
    if (line) {
        PlayDestroy(*line);
    }
    shoe->Destroy();
}

void Credits::PlayDestroy(Element& element) {
    constexpr std::string_view DESTROYED = "destroyable--destroyed";
    element.AddClass(DESTROYED);
    Tween::DelayedCall(0.8f, Bind(&element, [&element, DESTROYED] { element.RemoveClass(DESTROYED); }));
}

} // namespace Tovemark::Games::Brantlow::UI
