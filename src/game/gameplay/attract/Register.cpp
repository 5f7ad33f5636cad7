#include "game/RegisterGameTypes.h"
#include "game/gameplay/attract/AttractionScreen.h"
#include "game/gameplay/attract/VideoAudioPlayback.h"

namespace Tovemark::Games {

void RegisterAttractTypes() {
    using namespace Brantlow;
    Types::Register<AttractionDetector, AttractionScreen, AttractionScreenTrigger, VideoAudioPlayback>();
}

} // namespace Tovemark::Games
