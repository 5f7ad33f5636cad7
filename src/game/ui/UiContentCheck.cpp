/*
 * Checks that the texts and sprites named in markup documents exist. CheckUiDocuments sets up a
 * temporary UI store, then has CheckNames build each document and search the result for labels and
 * buttons. The store has to be there first, both for building the controls and for looking up
 * sprites.
 */
#include "game/ui/UiContentCheck.h"

#include "engine/ui/Markup.h"
#include "game/content/UIStore.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/controls/ButtonElement.h"
#include "game/ui/controls/ImageButton.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

// Works on the built elements, not on the markup's text, so it also sees names that controls set
// by default and parts they create themselves.
void CheckNames(ContentCheck& check, const Markup& markup) {
    const Ref<Element> root = markup.Instantiate();
    // Reports and goes on, so that one run can list several missing texts of a document.
    const auto requireText = [&](const std::string& table, const std::string& key) {
        if (!LocalizationManager::GetLocale(table, key)) {
            check.Report(markup, Format("there is no text '{0}'", key));
        }
    };
    for (const Ref<LocalizedLabel>& label : root->FindAll<LocalizedLabel>()) {
        requireText(label->Table(), label->Value());
    }
    for (const Ref<ButtonElement>& button : root->FindAll<ButtonElement>()) {
        requireText(button->TextTable(), button->TextKey());
        requireText(button->UnlockTextTable(), button->UnlockTextKey());
    }
    for (const Ref<ImageButton>& button : root->FindAll<ImageButton>()) {
        for (const std::string& name : {button->ImageName(), button->HoverImageName()}) {
            // An empty name or EMPTY_KEY is passed over, so a button without a hover image is not
            // reported. UiSprite finds the sprite through the store made below.
            if (!name.empty() && name != EMPTY_KEY && !UiSprite(name)) {
                check.Report(markup, Format("there is no sprite '{0}'", name));
            }
        }
    }
}

} // namespace

void CheckUiDocuments(ContentCheck& check) {
    // Controls load their parts through the store as they are made.
    const Ref<SceneObject> store = SceneObject::Create("UIStore");
    store->AddComponent<UIStore>();
    for (const Ref<Markup>& markup : check.All<Markup>()) {
        // Building the document happens inside Try as well, so a failure there is handled for that
        // document.
        check.Try([&] { CheckNames(check, *markup); });
    }
    // The store is needed only for this check and is removed before returning.
    Destroy(store);
    Destruction::Run();
}

} // namespace Tovemark::Games::Brantlow::UI
