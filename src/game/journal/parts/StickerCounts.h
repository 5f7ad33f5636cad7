#pragma once

#include "engine/ui/Element.h"
#include "game/Prelude.h"

// These fill the parts "CountIcon", "CountNumber" and "CountTotal" below an element, and skip what is missing.
namespace Tovemark::Games::Brantlow::UI::StickerCounts {

/// The counter under the book, which hides on the opening pages.
void ShowForChapter(Element* counter, char chapter);

/// A line of the table of contents, whose name ends in its world's key. One that names no world stays as authored.
void UpdateChapterItem(Element& item, const std::function<bool(char world)>& isLocked);

} // namespace Tovemark::Games::Brantlow::UI::StickerCounts
