/*
 * Marks a document's root with the class "mobile", tells narrow windows from wide ones, and
 * enlarges font and box sizes by one shared factor.
 */
#pragma once

#include "engine/os/Window.h"
#include "engine/ui/ScreenDocument.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Brantlow::UI {

/// The phone's styling, which every platform gets.
class PlatformStyleHelper {
public:
    static constexpr float WideReferenceAspect = 16.f / 9;
    static constexpr float NarrowReferenceAspect = 4.f / 3;

    static void ApplyToDocument(const ScreenDocument* document) {
        if (document) {
            document->Root()->AddClass("mobile");
        }
    }

    /// Nearer to 4:3 than to 16:9.
    static bool IsNarrowAspectRatio() {
        const Vec2 size = Window::Size();
        // The result is 0 at 16:9 and 1 at 4:3, so the limit lies midway, near 1.556. A 3:2 window
        // gives about 0.63 and counts as narrow.
        return InverseLerp(WideReferenceAspect, NarrowReferenceAspect, size.x / size.y) > 0.5f;
    }

    // Rounds to whole sizes, which ScaleSize does not: 12 becomes 16.8 and then 17.
    static int ScaleFontSize(int baseSize) { return RoundToInt(static_cast<float>(baseSize) * SCALE); }
    static Vec2 ScaleSize(Vec2 baseSize) { return baseSize * SCALE; }

private:
    static constexpr float SCALE = 1.4f;
};

} // namespace Tovemark::Games::Brantlow::UI
