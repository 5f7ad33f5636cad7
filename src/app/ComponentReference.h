#pragma once

#include <string>

namespace Tovemark::App {

/// Every component that content can name, with its fields, as Markdown.
std::string ComponentReference();

} // namespace Tovemark::App
