#pragma once

#include "engine/ui/ScreenDocument.h"
#include "engine/ui/controls/Label.h"
#include "game/diagnostics/PerformanceData.h"

namespace Tovemark::Games::Debugging {

/// Shows each field of the data in the element of the same name, in the document on its object: a figure as a label's
/// text, a chart as a background, a switch as the display.
class PerformanceBinding : public Component {
public:
    static void Describe(Type<PerformanceBinding>& type) { type.Field("m_Data", &PerformanceBinding::m_Data); }

private:
    void OnCreate() override {
        m_root = GetComponent<ScreenDocument>()->Root();
        m_Data->PropertyChanged += Bind(this, &PerformanceBinding::Refresh);
        Refresh(*m_Data, {});
    }

    void OnDestroyed() override { m_Data->PropertyChanged -= Bind(this, &PerformanceBinding::Refresh); }

    void Refresh(const PerformanceData& data, std::string_view changed) {
        data.ForEachField([&](std::string_view name, const auto& value) {
            if (const Ref<Element> element = changed.empty() || name == changed ? m_root->Find(name) : nullptr) {
                Show(*element, value);
            }
        });
    }

    static void Show(Element& element, bool shown) { element.SetDisplayed(shown); }
    static void Show(Element& element, const Ref<Texture>& chart) { element.SetStyle(Style::BackgroundImage, chart); }
    static void Show(Element& element, const auto& figure) {
        dynamic_cast<Label&>(element).SetText(Format("{0}", figure));
    }

    Ref<PerformanceData> m_Data;
    Ref<Element> m_root;
};

} // namespace Tovemark::Games::Debugging
