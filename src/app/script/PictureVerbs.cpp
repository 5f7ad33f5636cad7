/*
 * Adds the screenshot step, which saves the captured picture as a PNG, a relative path counting
 * from the working directory.
 */
#include "app/script/Verbs.h"
#include "engine/os/Files.h"
#include "engine/render/Graphics.h"

namespace Tovemark::App {
namespace {

Routine Screenshot(const ScriptStep& step) {
    Files::Write(std::filesystem::absolute(step.Word(0)), EncodePng(*Graphics::Capture()));
    co_return;
}

} // namespace

void AddPictureVerbs(ScriptVerbs& verbs) {
    verbs.insert({"screenshot", Screenshot});
}

} // namespace Tovemark::App
