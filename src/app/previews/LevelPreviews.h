#pragma once

#include <filesystem>

namespace Tovemark::App {

/// Photographs every level as it stands at its start, and writes the journal's sheets of previews and silhouettes,
/// one for each world, into the folder. Nothing of a level runs. Throws NoGraphicsError.
void RenderLevelPreviews(const std::filesystem::path& folder);

} // namespace Tovemark::App
