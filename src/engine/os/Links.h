#pragma once

#include <string>

namespace Tovemark::Engine::Links {

/// Opens an http or https address in the system's browser, without a shell. A scripted or headless run logs
/// "Open link: <url>" instead. Logs and returns false when it cannot.
bool Open(const std::string& url);

} // namespace Tovemark::Engine::Links
