#pragma once

#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::UI {

class Success : public SuperBehaviour {
public:
    void SetText(const std::string& /*text*/) {}
    void Show(float /*duration*/) {}
};

} // namespace Tovemark::Games::Brantlow::UI
