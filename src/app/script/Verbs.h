#pragma once

#include "app/script/ScriptStep.h"

// Each group of verbs has a file of its own; ScriptRunner gathers them.
namespace Tovemark::App {

void AddFlowVerbs(ScriptVerbs& verbs);
void AddInputVerbs(ScriptVerbs& verbs);
void AddSoundVerbs(ScriptVerbs& verbs);
void AddPictureVerbs(ScriptVerbs& verbs);
void AddSwingVerbs(ScriptVerbs& verbs);
void AddUiVerbs(ScriptVerbs& verbs);

} // namespace Tovemark::App
