/*
 * Drives the screen's UI from script steps: the verbs click, tap, wait for, check or dump
 * elements. Those that name an element look it up by path in the tree as it is displayed at that
 * moment, then turn its bounds into device events or compare its text. AddUiVerbs puts the
 * functions into the table of verbs, and DisplayedElements offers the same list of elements to
 * other code.
 */
#include "app/script/ScriptedDevices.h"
#include "app/script/Verbs.h"
#include "engine/core/Json.h"
#include "engine/os/Files.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/controls/Label.h"

namespace Tovemark::App {
namespace {

// Goes depth first, a parent before its children, which gives the back-to-front order. No display,
// zero opacity or a zero scale rules out the whole subtree; hidden visibility leaves out just the
// element itself, because a child can still be visible.
void CollectDisplayed(const Element& parent, std::vector<Ref<Element>>& found) {
    for (const Ref<Element>& child : parent.Children()) {
        const ComputedStyle& style = child->Resolved();
        if (style.display != DisplayStyle::None && style.opacity > 0 && style.scale.x * style.scale.y != 0) {
            if (style.visibility == VisibilityStyle::Visible) {
                found.push_back(child);
            }
            CollectDisplayed(*child, found);
        }
    }
}

/// What a player can see below an element, back to front.
std::vector<Ref<Element>> Displayed(const Element& parent = UiPanel::Screen().Root()) {
    std::vector<Ref<Element>> found;
    CollectDisplayed(parent, found);
    return found;
}

/// By a name, or by names that lie within each other: "Option1" or "QualityChoice/Option1". Of several the one in
/// front counts.
Ref<Element> FindDisplayed(const std::string& path) {
    // A name may lie at any depth below the match before it. That match is not taken back: if the
    // frontmost QualityChoice has no Option1, one further back is not tried.
    Ref<Element> found = &UiPanel::Screen().Root();
    for (const std::string& name : Split(path, '/')) {
        const std::vector<Ref<Element>> all = found ? Displayed(*found) : std::vector<Ref<Element>>();
        const auto last = std::find_if(all.rbegin(), all.rend(), [&](Element* each) { return each->Name() == name; });
        found = last == all.rend() ? nullptr : *last;
    }
    return found;
}

Ref<Element> RequireDisplayed(const ScriptStep& step) {
    const Ref<Element> element = FindDisplayed(step.Word(0));
    if (!element) {
        step.Fail("no element '" + step.Word(0) + "' is displayed");
    }
    return element;
}

/// A label's text, or that of all displayed labels below another element.
std::string TextOf(const Ref<Element>& element) {
    std::string text;
    // Texts are joined without a separator, so labels "2" and "x" give "2x".
    for (const Ref<Element>& each : element.As<Label>() ? std::vector{element} : Displayed(*element)) {
        text += each.As<Label>() ? each.As<Label>()->Text() : "";
    }
    return text;
}

Vec2 ScreenCentre(const ScriptStep& step) {
    return ScriptedDevices::FromTopLeft(RequireDisplayed(step)->PanelBounds().Center() * UiPanel::ScreenScale());
}

Routine Click(const ScriptStep& step) {
    co_await ScriptedDevices::Click(ScreenCentre(step));
}

Routine Tap(const ScriptStep& step) {
    // Taken once, so the finger is lifted where it went down even if the element moves in the
    // frame between.
    const Vec2 point = ScreenCentre(step);
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        DeviceEvents::Push(FingerChange{0, phase, point});
        co_await Yield::NextFrame;
    }
}

Routine UntilVisible(const ScriptStep& step) {
    // The condition holds `step` by reference, so the step has to outlive the routine.
    return step.Until([&step] { return FindDisplayed(step.Word(0)) != nullptr; },
                      step.Number(1, ScriptStep::DEFAULT_TIMEOUT), [] { return "it is not displayed"; });
}

Routine UntilHidden(const ScriptStep& step) {
    // An element that does not exist counts as hidden, too.
    return step.Until([&step] { return !FindDisplayed(step.Word(0)); }, step.Number(1, ScriptStep::DEFAULT_TIMEOUT),
                      [] { return "it is displayed"; });
}

Routine ExpectText(const ScriptStep& step) {
    if (const std::string text = TextOf(RequireDisplayed(step)); text != step.Word(1)) {
        step.Fail("the text is '" + text + "'");
    }
    co_return;
}

Routine Dump(const ScriptStep& step) {
    Json::Array elements;
    for (const Ref<Element>& element : Displayed()) {
        const Rect bounds = element->PanelBounds();
        const Vec4 pixels = Vec4(bounds.Min(), bounds.Size()) * UiPanel::ScreenScale();
        // The rectangle is a corner and a size in pixels, without the FromTopLeft that clicks go
        // through. Only labels get a text, so a container does not repeat those below it.
        elements.push_back(Json::Object({{"name", element->Name()},
                                         {"classes", Json::Array(element->Classes().begin(), element->Classes().end())},
                                         {"rect", Json::Array{pixels.x, pixels.y, pixels.z, pixels.w}},
                                         {"text", element.As<Label>() ? TextOf(element) : ""}}));
    }
    Files::Write(step.Word(0), Json(elements).Dump());
    co_return;
}

} // namespace

std::vector<Ref<Element>> DisplayedElements() {
    return Displayed();
}

void AddUiVerbs(ScriptVerbs& verbs) {
    verbs.insert({{"click", Click},
                  {"tap", Tap},
                  {"until visible", UntilVisible},
                  {"until hidden", UntilHidden},
                  {"expect text", ExpectText},
                  {"dump", Dump}});
}

} // namespace Tovemark::App
