#pragma once

#include "engine/core/DataNode.h"

namespace Tovemark::Engine {

/// `fileName` is what errors call the text. Throws ContentError, also for a key that stands twice in one map.
DataNode ParseYaml(const std::string& text, std::string fileName);

} // namespace Tovemark::Engine
