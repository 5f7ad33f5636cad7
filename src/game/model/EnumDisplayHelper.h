#pragma once

#include "engine/core/Format.h"
#include "engine/os/Window.h"
#include "game/save/records/SettingsEnums.h"

namespace Tovemark::Games::Brantlow::ORM {

inline namespace WindowResolutionExtensions {

/// In pixels. Dynamic, and any unknown value, is the desktop's size.
inline Int2 ToVector2Int(WindowResolution resolution) {
    static constexpr std::array<Int2, 7> SIZES{
        {{3840, 2160}, {2560, 1440}, {1920, 1080}, {1600, 900}, {1366, 768}, {1920, 1200}, {1280, 800}}};
    const auto index = static_cast<std::size_t>(resolution);
    return index < SIZES.size() ? SIZES[index] : Window::DesktopSize();
}

inline std::string ToDisplayString(WindowResolution resolution) {
    const Int2 size = ToVector2Int(resolution);
    return Format("{0} x {1}", size.x, size.y);
}

} // namespace WindowResolutionExtensions

/// What a settings row shows for the value of an enumeration.
class EnumDisplayHelper {
public:
    /// Whether it has texts other than its member names.
    static bool IsSupportedEnum(const EnumInfo& enumType) { return &enumType == &EnumInfoOf<WindowResolution>(); }

    static std::string ToDisplayString(const EnumInfo& enumType, long long value) {
        return IsSupportedEnum(enumType) ? ORM::ToDisplayString(static_cast<WindowResolution>(value))
                                         : enumType.NameOf(value);
    }

    template <NamedEnum E> static std::string ToDisplayString(E value) {
        return ToDisplayString(EnumInfoOf<E>(), static_cast<long long>(value));
    }
};

} // namespace Tovemark::Games::Brantlow::ORM
