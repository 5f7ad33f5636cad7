#pragma once

// The game's namespaces, and what each sees without qualification.

namespace Tovemark::Engine {}

/// Behaviour bases and inspector metadata.
namespace Veln::Super {
using namespace Tovemark::Engine;
}

namespace Tovemark::Games {

/// Signals and the action queue.
namespace EventHandling {}
namespace Localization {}

using namespace Engine;
using namespace EventHandling;
using namespace Localization;
using namespace Veln::Super;

namespace Brantlow {

/// model/, save/ and content/.
namespace ORM {}
/// gameplay/, scripting/, platform/ and diagnostics/.
namespace Game {}
/// ui/, screens/ and journal/.
namespace UI {}

using namespace Game;
using namespace ORM;

} // namespace Brantlow
} // namespace Tovemark::Games
