#pragma once

#include "engine/scene/Scenes.h"
#include "game/journal/JournalAdventure.h"
#include "game/journal/panel/Panel.h"
#include "game/save/SaveGame.h"
#include "game/ui/GameUiTest.h"

namespace Tovemark::Games::Brantlow::UI {

/// The real menu scene on the campaign of tests/campaign. Its flat pages are 0 title, 1 contents; A: 2-3 story,
/// 4 levels 21-24 (23 is secret), 5 levels 25-28, 6-7 ending; B: 8 levels 41-45, 9 links; C: 10 level 51, 11 empty;
/// Z: 12 bonus levels 61-63 for 12, 18 and 24 stickers of A, 13 empty.
class JournalTest : public GameUiTest {
protected:
    JournalTest() : GameUiTest(BuildFolder() / "test-campaign") {}

    /// Unlocks the levels, with that many stickers which the book has already shown.
    static void Earn(int firstId, int lastId, int stickers) {
        for (int id = firstId; id <= lastId; ++id) {
            const std::shared_ptr<LevelData> level = LevelData::GetLevelById(id, true);
            level->SetIsUnlocked(true);
            level->SetTaskOneCompleted(stickers >= 1);
            level->SetTaskTwoCompleted(stickers >= 2);
            level->SetTaskThreeCompleted(stickers >= 3);
            level->ClaimTasks();
        }
    }

    template <class Book = JournalAdventure>
    Ref<Book> OpenBook(const char* scene = "MainMenu", GameState state = GameState::LevelSelect) {
        const Task<> load = Scenes::Load(scene);
        RunFrames(2);
        const Ref<Book> book = Scenes::FindFirst<Book>();
        m_root = book->Root();
        ApplyState({}, state);
        RunSeconds(0.3);
        return book;
    }

    static void Reopen(GameState state = GameState::LevelSelect) {
        ApplyState({}, GameState::MainMenu);
        RunSeconds(0.6);
        ApplyState({}, state);
        RunSeconds(0.3);
    }

    /// A key, and the page turn that it may start.
    static void Key(const std::string& name) {
        Press("<Keyboard>/" + name);
        RunSeconds(0.2);
    }

    /// The layouts on show, as "A4|B4".
    std::string Spread() const {
        const auto layout = [this](const char* side) { return ReplaceAll(Get(side)->Child(0)->Name(), "Page_", ""); };
        return layout("PageL") + "|" + layout("PageR");
    }

    Ref<Panel> PanelOf(int levelId) const {
        const std::vector<Ref<Panel>> panels = m_root->FindAll<Panel>();
        return panels.at(std::ranges::find(panels, levelId, &Panel::LevelId) - panels.begin());
    }

    /// The levels whose panels look selected.
    std::vector<int> Selected() const {
        std::vector<int> ids;
        for (const Ref<Panel>& panel : m_root->FindAll<Panel>()) {
            if (panel->IsSelected()) {
                ids.push_back(panel->LevelId());
            }
        }
        return ids;
    }
};

} // namespace Tovemark::Games::Brantlow::UI
