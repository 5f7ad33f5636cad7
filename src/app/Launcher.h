#pragma once

#include "app/Options.h"

namespace Tovemark::App {

/// The whole life of the process, from the command line to the exit status.
ExitStatus Launch(int argc, const char* const* argv);

} // namespace Tovemark::App
