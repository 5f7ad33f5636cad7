/*
 * Takes the host name from uname and derives the id by hashing the system's machine id, or the
 * host name when that cannot be read.
 */
#include "engine/os/Machine.h"

#include "engine/core/Format.h"

#include <fstream>
#include <sys/utsname.h>

namespace Tovemark::Engine::Machine {

std::string Name() {
    utsname names{};
    uname(&names);
    return names.nodename;
}

std::string UniqueId() {
    std::string id;
    if (!(std::ifstream("/etc/machine-id") >> id)) {
        id = Name();
    }
    return Format("{0:x16}", std::hash<std::string>()("Tovemark" + id) >> 1);
}

} // namespace Tovemark::Engine::Machine
