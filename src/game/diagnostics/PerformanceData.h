#pragma once

#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "game/Prelude.h"

// clang-format off
#define PERFORMANCE_DATA_FIELDS(X) \
    X(int, FPS, 60) X(int, FPSConsistant, 60) X(std::string, SceneName, "Editor") X(int, GC, 2) X(int, GCAlloc, 3) \
    X(int, CPU, 10) X(int, CPUThreads, 4) \
    X(Ref<Texture>, FPSTexture, nullptr) X(Ref<Texture>, GCTexture, nullptr) \
    X(Ref<Texture>, GCAllocTexture, nullptr) X(Ref<Texture>, CPUTexture, nullptr) \
    X(bool, ShowFPS, false) X(bool, ShowGC, false) X(bool, ShowGCAlloc, false) X(bool, ShowCPU, false)
// clang-format on

namespace Tovemark::Games::Debugging {

/// What the performance overlay shows: `FPS()` and `SetFPS()`, and so on.
class PerformanceData : public Asset {
public:
    /// Raised by every setter, changed or not, with the field's name: "m_FPS".
    Event<PerformanceData&, std::string_view> PropertyChanged;
    void OnPropertyChanged(std::string_view propertyName) { PropertyChanged.Raise(*this, propertyName); }

#define FIELD(Kind, Name, initial)                                                                                     \
    const Kind& Name() const { return m_##Name; }                                                                      \
    void Set##Name(Kind value) {                                                                                       \
        m_##Name = std::move(value);                                                                                   \
        OnPropertyChanged("m_" #Name);                                                                                 \
    }
    PERFORMANCE_DATA_FIELDS(FIELD)
#undef FIELD

    /// Calls `visit(name, value)` for every field.
    void ForEachField(auto visit) const {
#define FIELD(Kind, Name, initial) visit(std::string_view("m_" #Name), m_##Name);
        PERFORMANCE_DATA_FIELDS(FIELD)
#undef FIELD
    }

    /// Its figures; not those who listen to them.
    std::size_t MemorySize() const override {
        std::size_t bytes = MemoryOf(sizeof(*this));
        ForEachField([&](std::string_view, const auto& value) { bytes += HeapBytes(value); });
        return bytes;
    }

private:
#define FIELD(Kind, Name, initial) Kind m_##Name = initial;
    PERFORMANCE_DATA_FIELDS(FIELD)
#undef FIELD
};

} // namespace Tovemark::Games::Debugging
