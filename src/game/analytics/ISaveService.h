#pragma once

#include "game/Prelude.h"

#include <string>

namespace Tovemark::Games::Analytics {

/// Where the analytics layer keeps its texts. Any thread.
class ISaveService {
public:
    virtual ~ISaveService() = default;

    virtual bool Has(const std::string& key) = 0;
    /// Empty when the key is not stored.
    virtual std::string Get(const std::string& key) = 0;
    virtual void Set(const std::string& key, std::string value) = 0;
    virtual void Delete(const std::string& key) = 0;
    /// Writes the stored values to the disk. False, and logged, when one of them did not get there.
    virtual bool Save() = 0;
};

} // namespace Tovemark::Games::Analytics
