#pragma once

#include "app/script/ScriptStep.h"
#include "engine/ui/Element.h"

// Each group of verbs has a file of its own; ScriptRunner gathers them.
namespace Tovemark::App {

void AddFlowVerbs(ScriptVerbs& verbs);
void AddInputVerbs(ScriptVerbs& verbs);
void AddSoundVerbs(ScriptVerbs& verbs);
void AddPictureVerbs(ScriptVerbs& verbs);
/// Each shot in turn moves the next of `shotOffsets` frames later, or earlier when negative; the last goes for the rest.
void AddSwingVerbs(ScriptVerbs& verbs, std::vector<int> shotOffsets);
void AddUiVerbs(ScriptVerbs& verbs);

/// What a player can see on the screen, back to front.
std::vector<Engine::Ref<Engine::Element>> DisplayedElements();

} // namespace Tovemark::App
