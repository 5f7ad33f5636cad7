/*
 * Makes the user interface's types known to the type registry and adds the check of its documents
 * to the content check's rules.
 */
#include "game/RegisterGameTypes.h"
#include "game/ui/MenuCameraController.h"
#include "game/ui/OpenUIOnActivate.h"
#include "game/ui/SafeArea.h"
#include "game/ui/UIInputManager.h"
#include "game/ui/UIPhysicsBridge.h"
#include "game/ui/UiContentCheck.h"
#include "game/ui/controls/ButtonElement.h"
#include "game/ui/controls/ImageButton.h"
#include "game/ui/forms/FormCheckbox.h"
#include "game/ui/forms/FormChoice.h"
#include "game/ui/forms/FormKeybinder.h"
#include "game/ui/forms/FormSlider.h"

namespace Tovemark::Games {

void RegisterUiTypes() {
    using namespace Brantlow::UI;
    Types::Register<OpenUIOnActivate, UIHoverDetector, UIInputManager, UIPhysicsBridge>();
    Types::Register<ButtonElement, Checkbox, Choice, ImageButton, Key, LocalizedLabel, SafeArea, Select, Selection>();
    Types::Register<FormCheckbox, FormChoice, FormEnum, FormKeybinder, FormSelect, FormSlider>();
    // The registered name differs from that of the class, so it is given as a string; content has
    // to use this string.
    Types::RegisterAs<Brantlow::UI::CameraController>("MenuCameraController");
    // The function itself is handed over here; it is not called at this point.
    ContentCheck::AddRule(CheckUiDocuments);
}

} // namespace Tovemark::Games
