/*
 * Registers the UI's types and file formats, and hooks input, scheduled calls, layout and drawing
 * into the engine's frame. In the layout phase the screen's panel is updated first, then those of
 * the documents in the world. The overlay event draws the screen's panel alone.
 */
#include "engine/ui/InstallUi.h"

#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Frame.h"
#include "engine/ui/DocumentRenderer.h"
#include "engine/ui/ScreenDocument.h"
#include "engine/ui/ScreenInput.h"
#include "engine/ui/controls/Image.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/paint/PanelView.h"

namespace Tovemark::Engine {
namespace {

void UpdatePanels() {
    UiPanel::Screen().Update();
    // By index: a geometry callback may switch documents on or off.
    for (std::size_t i = 0; i < ScreenDocument::InWorld().size(); ++i) { // NOLINT(modernize-loop-convert)
        ScreenDocument::InWorld()[i]->Root()->GetPanel()->Update();
    }
}

void DrawScreenPanel() {
    // Made at the first draw and kept from then on, so the view persists between frames.
    static PanelView view;
    view.Draw(UiPanel::Screen(), UiPanel::ScreenScale());
}

} // namespace

void InstallUi() {
    RegisterFontTypes();
    // Markup looks its tags up among the registered types, so an element has to be registered
    // before a file can name it.
    Types::Register<DocumentRenderer, Element, Image, Label, PanelSettings, ScreenDocument, ScrollView, Slider>();
    Assets::RegisterFileType<Markup>(".xml");
    Assets::RegisterFileType<StyleSheet>(".css");

    ScreenInput::Install();
    Frame::On(Phase::UiScheduler) += &Scheduler::Run;
    Frame::On(Phase::Layout) += &UpdatePanels;
    Graphics::OnDrawOverlay += &DrawScreenPanel;
}

} // namespace Tovemark::Engine
