#pragma once

#include "engine/ui/ScreenDocument.h"
#include "game/platform/PlatformHelper.h"

namespace Tovemark::Games::Brantlow::Game {

NAMED_ENUM(ExcludeType, int, DisableIfEqual, EnableIfEqual);

struct UIElementData {
    static void Describe(Type<UIElementData>& type);

    Ref<ScreenDocument> m_documentTarget;
    std::vector<std::string> m_elementsToTarget;
    ConsoleType m_targetConsole = ConsoleType::Standalone;
    ExcludeType m_excludeType = ExcludeType::DisableIfEqual;
};

/// Hides and disables named elements on some kinds of machine, once. A hidden element keeps its room.
class ExcludeUIElementByConsole : public Component {
public:
    static void Describe(Type<ExcludeUIElementByConsole>& type) {
        type.Field("ExcludeData", &ExcludeUIElementByConsole::ExcludeData);
    }

    std::vector<UIElementData> ExcludeData;

private:
    void OnCreate() override;
};

} // namespace Tovemark::Games::Brantlow::Game
