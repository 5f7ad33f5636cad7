/*
 * Moves style values over real time from what is shown to what the cascade asks for. Apply drops
 * the runs whose target has changed, starts runs for properties that differ, and ends by calling
 * Advance, which writes the values of the present moment into the style. Between two cascades
 * Advance alone carries the runs on and reports the effects of what it changed. A run keeps copies
 * of both its ends, so it does not depend on the styles it was started from.
 */
#include "engine/ui/style/Transitions.h"

#include "engine/core/Time.h"

namespace Tovemark::Engine {
namespace {

template <class T>
concept Blendable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Color> ||
                    std::same_as<T, Length> || std::same_as<T, Length2>;

// As t is not clamped, an ease that goes past 1 would carry the value beyond its end.
template <class T> T Blend(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, t);
}

/// An end that is auto counts as 0 on the way.
Length Blend(const Length& from, const Length& to, float t) {
    // Units and share blend apart: halfway from 10 units to 50 percent is 5 units plus 25 percent.
    Length length = Length::Percent(Blend(from.percent, to.percent, t));
    length.pixels = Blend(from.pixels, to.pixels, t);
    return length;
}

Length2 Blend(const Length2& from, const Length2& to, float t) {
    return {Blend(from.x, to.x, t), Blend(from.y, to.y, t)};
}

StyleValue BlendValues(const StyleValue& from, const StyleValue& to, float t) {
    return std::visit(
        [&]<class T>(const T& start) -> StyleValue {
            if constexpr (Blendable<T>) {
                return Blend(start, std::get<T>(to), t);
            }
            return to;
        },
        from);
}

/// An offset of auto is near enough 0 to slide from; a size of auto is not.
bool CanBlend(StyleId id, const StyleValue& value) {
    const Length* length = std::get_if<Length>(&value);
    const bool isOffset = id == StyleId::Left || id == StyleId::Top || id == StyleId::Right || id == StyleId::Bottom;
    return std::visit([]<class T>(const T&) { return Blendable<T>; }, value) &&
           (isOffset || !length || !length->isAuto);
}

/// Short lists repeat.
template <class T> T Entry(const std::vector<T>& list, std::size_t index, T fallback) {
    // With two entries, index 3 gives entry 1.
    return list.empty() ? fallback : list[index % list.size()];
}

/// The last entry that covers the property; no list at all covers everything.
std::optional<std::size_t> EntryFor(std::string_view property, const std::vector<std::string>& names) {
    // Going backwards lets later names win: with "all, opacity", opacity takes entry 1 and width
    // entry 0.
    for (std::size_t i = names.size(); i-- > 0;) {
        if (names[i] == property || names[i] == "all") {
            return i;
        }
    }
    return names.empty() ? std::optional<std::size_t>(0) : std::nullopt;
}

} // namespace

void Transitions::Apply(const ComputedStyle& shown, ComputedStyle& target) {
    // Has to come before the search for new starts: a property with a new target is then free to
    // set out again from what is shown, while one with the same target keeps its run and its start
    // time.
    std::erase_if(m_running,
                  [&](const Running& running) { return StyleProperty::Of(running.id).get(target) != running.to; });
    // Without durations and delays, new values show at once; runs already under way still go on
    // through Advance.
    if (!target.transitionDuration.empty() || !target.transitionDelay.empty()) {
        for (const StyleProperty& property : StyleProperty::All()) {
            if (property.differs(shown, target) &&
                std::ranges::find(m_running, property.id, &Running::id) == m_running.end()) {
                Start(property, shown, target);
            }
        }
    }

    // The target still holds the end values here. Without this call a run that has just started
    // would show its end first.
    Advance(target);
}

int Transitions::Advance(ComputedStyle& style) {
    const double now = Time::UnscaledNow();
    int effects = 0;
    const auto show = [&](const Running& running, const StyleValue& value) {
        const StyleProperty& property = StyleProperty::Of(running.id);
        // A value that stays the same adds no effects, so a run waiting out its delay asks for no
        // new layout.
        if (property.get(style) != value) {
            property.set(style, value);
            effects |= property.EffectsOfChange();
        }
    };
    std::erase_if(m_running, [&](const Running& running) {
        // A duration of 0 ends here as soon as the delay is over, so the division below never
        // meets a zero.
        const bool isDone = now >= running.start + running.duration;
        if (isDone) {
            // Sets the target itself and not a blend, which brings back an auto that blending
            // turns into 0.
            show(running, running.to);
        }
        return isDone;
    });
    for (const Running& running : m_running) {
        // During the delay t stays 0, which holds the start value. With a start of 10, a duration
        // of 0.5 and a present time of 10.1, t is 0.2.
        const float t = now > running.start ? static_cast<float>(now - running.start) / running.duration : 0;
        show(running, BlendValues(running.from, running.to, Evaluate(running.ease, t)));
    }
    return effects;
}

void Transitions::Start(const StyleProperty& property, const ComputedStyle& shown, const ComputedStyle& target) {
    const std::optional<std::size_t> entry = EntryFor(property.name, target.transitionProperty);
    StyleValue from = property.get(shown);
    StyleValue to = property.get(target);
    // If the property is not covered or an end cannot be blended, no run is added and the target's
    // value shows at once.
    if (entry && CanBlend(property.id, from) && CanBlend(property.id, to)) {
        // The one index picks from all three lists, each repeating by its own length: entry 2 with
        // durations 0.2 and 0.5 takes 0.2.
        m_running.push_back({property.id, std::move(from), std::move(to),
                             Time::UnscaledNow() + Entry(target.transitionDelay, *entry, 0.f),
                             Entry(target.transitionDuration, *entry, 0.f),
                             Entry(target.transitionEasing, *entry, Ease::OutQuad)});
    }
}

} // namespace Tovemark::Engine
