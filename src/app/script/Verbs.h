#pragma once

#include "app/script/ScriptStep.h"

// Each group of verbs has a file of its own; ScriptRunner gathers them.
namespace Tovemark::App {

void AddFlowVerbs(ScriptVerbs& verbs);
void AddInputVerbs(ScriptVerbs& verbs);
void AddSoundVerbs(ScriptVerbs& verbs);
void AddPictureVerbs(ScriptVerbs& verbs);
/// `shotOffset` moves every shot that many frames later, or earlier when negative.
void AddSwingVerbs(ScriptVerbs& verbs, int shotOffset);
void AddUiVerbs(ScriptVerbs& verbs);

} // namespace Tovemark::App
