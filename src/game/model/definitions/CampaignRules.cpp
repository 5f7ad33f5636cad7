/*
 * Validates the authored levels, worlds and journal against each other and reports broken rules to
 * a ContentCheck, together with an asset to look at. CheckCampaign builds a CampaignCheck, whose
 * field initialisers load the content, and Run then goes through the levels one by one before it
 * turns to the rules that span worlds and pages. A broken rule is reported and the run goes on, so
 * one run can list several faults, and a later check must not assume that an earlier one held.
 */
#include "game/model/definitions/CampaignRules.h"

#include "engine/scene/Template.h"
#include "game/content/LevelModel.h"
#include "game/content/ShoeStore.h"
#include "game/model/LevelState.h"
#include "game/model/definitions/JournalDefinition.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

/// The one level, besides the credits, that a boss leads into without a visit to the book.
constexpr int SECOND_FINAL_BOSS_ID = 52;

// Blocks until the whole label has loaded, so that the field initialisers below end with complete
// lists and the checks can stay synchronous.
template <class T> std::vector<Ref<T>> LoadLabel(const std::string& label) {
    return Assets::LoadAllAsync(label).WaitForCompletion().Results<T>();
}

class CampaignCheck {
public:
    explicit CampaignCheck(ContentCheck& check) : m_check(check) {}

    void Run() {
        for (const Ref<LevelDefinition>& level : m_levels) {
            CheckIdentity(*level);
            CheckShoes(*level);
            CheckGoals(*level);
            CheckTasks(*level);
            CheckModel(*level);
            CheckPlace(*level);
        }
        // A missing level has no asset to name, so the journal stands in for it in the report.
        for (const int id : {LevelState::FIRST_LEVEL_ID, LevelState::CREDITS_LEVEL_ID, SECOND_FINAL_BOSS_ID}) {
            Require(Find(id), *m_journal, Format("the label 'Levels' needs a level with the id {0}", id));
        }
        CheckWorlds();
        CheckPages();
    }

private:
    // The arguments are evaluated before the call, whether the rule holds or not. A condition must
    // therefore guard its own dereferences, and a side effect in the message takes place on
    // success too.
    void Require(bool holds, const Asset& asset, std::string_view rule) {
        if (!holds) {
            m_check.Report(asset, rule);
        }
    }

    // Gives the first match in load order, or null. CheckIdentity builds on that: if two levels
    // share the id 30, both lookups return the first, so the comparison of addresses fails for the
    // second and only that one is reported.
    Ref<LevelDefinition> Find(int id) const {
        const auto found = std::ranges::find(m_levels, id, &LevelDefinition::Id);
        return found == m_levels.end() ? nullptr : *found;
    }

    void CheckIdentity(const LevelDefinition& level) {
        // A locked bonus level travels as its negated id, and -1 means no level.
        Require(level.Id() > 1 && Find(level.Id()) == &level, level, "a level's id must be unique and above 1");
        // PureName strips this same prefix, and FindWorld falls back on the first character of
        // m_Ref. With the code "A01", the name "A01_Hill" passes and "A01Hill" does not. The test
        // for an empty code is needed because a name that starts with "_" would otherwise pass.
        Require(!level.Ref().empty() && level.Name().starts_with(level.Ref() + "_"), level,
                "a level's file must be named <m_Ref>_<name>");
        Require(!level.IsSecret() || !level.IsBonus(), level, "a level cannot be both secret and bonus");
        Require(!level.IsBoss() || level.BossName().IsSet(), level, "a boss needs m_BossName");
    }

    void CheckShoes(const LevelDefinition& level) {
        const std::vector<ShoeType>& shoes = level.ShoePattern();
        Require(!shoes.empty() && shoes.size() <= ShoePattern::SLOTS && std::ranges::count(shoes, ShoeType::None) == 0,
                level, "m_ShoePattern needs 1 to 5 shoes, none of them None");
        // Whichever store comes first serves every scene after it, so each must have every shoe that a level shoots.
        for (const Ref<ShoeStore>& store : m_shoeStores) {
            for (const ShoeType shoe : shoes) {
                // None passes here because the rule above has already reported it; one slip then
                // gives one report instead of another for each store.
                Require(shoe == ShoeType::None || store->ShoeProjectileTemplates().Contains(shoe), level,
                        Format("m_ShoePattern names the shoe {0}, which has no projectile template in the ShoeStore",
                               shoe));
            }
        }
    }

    void CheckGoals(const LevelDefinition& level) {
        Require(!level.Goals().empty() && level.Goals().size() <= LevelState::MAX_GOALS, level,
                "a level needs 1 to 10 goals");
        for (const Goal& goal : level.Goals()) {
            Require(!goal.SuccessTexts().empty() && goal.SuccessTexts().size() <= LevelState::MAX_GOAL_TEXTS, level,
                    "a goal needs 1 to 6 success texts");
            // NO_LEVEL marks a goal that leads nowhere; any other number has to be the id of a
            // loaded level.
            Require(goal.NextLevel() == Goal::NO_LEVEL || Find(goal.NextLevel()), level,
                    Format("a goal leads to level {0}, which does not exist", goal.NextLevel()));
        }
    }

    void CheckTasks(const LevelDefinition& level) {
        Require(level.Tasks().size() == LevelDefinition::TASK_COUNT, level, "a level needs exactly three tasks");
        for (const LevelTask& task : level.Tasks()) {
            const Condition& condition = task.Condition();
            const ConditionType type = condition.Type();
            Require(type != ConditionType::ObjectEnabled && type != ConditionType::ObjectVariable, level,
                    "a task cannot depend on an object");
            // The value is an index from zero: with two goals, 0 and 1 pass and 2 fails. The
            // signed size keeps a negative value from being converted to a large unsigned one.
            if (type == ConditionType::Goal) {
                Require(condition.IntValue() >= 0 && condition.IntValue() < std::ssize(level.Goals()), level,
                        "a task names a goal that the level does not have");
            } else if (type != ConditionType::None) {
                Require(condition.Operator() != Operator::None, level, "a task that compares needs m_Operator");
            }
            // TextParams is empty for a text without a placeholder, and also for a condition that
            // counts neither time nor shoes. The two flags are thus equal, and the rule broken,
            // when a placeholder has nothing to fill it. A time task whose text has no placeholder
            // passes.
            Require(task.Text().IsSet() && task.Text().HasParams() != task.TextParams()[0].IsNone(), level,
                    "a task needs a text, with a placeholder only when it counts time or shoes");
        }
    }

    // The level is not const because asking for the camera points loads its model, waits for it
    // and keeps it. An empty list can mean no model or a model without points, so the message
    // names both.
    void CheckModel(LevelDefinition& level) {
        Require(!level.OverlayCameraTransforms().empty(), level,
                "the root of m_LevelReference needs a LevelModel with an overlay camera point");
    }

    void CheckPlace(const LevelDefinition& level) {
        long listings = 0;
        for (const JournalPage& page : m_journal->Pages()) {
            // Summed over the pages, so a level listed twice fails whether the entries share a
            // page or not. Entries are compared by object, not by id.
            listings += std::ranges::count(page.Levels(), &level);
        }
        Require(listings == (level.Id() == LevelState::CREDITS_LEVEL_ID ? 0 : 1), level,
                "the credits belong on no page of the journal, and every other level on exactly one");

        // A single goal that leads here is not enough. Tally::Add in the journal follows the same
        // rule and hands a number on to a secret level only from a level with several goals.
        const auto branchesHere = [&](const Ref<LevelDefinition>& other) {
            return other->Goals().size() > 1 && std::ranges::count(other->Goals(), level.Id(), &Goal::NextLevel) > 0;
        };
        Require(!level.IsSecret() || std::ranges::any_of(m_levels, branchesHere), level,
                "a secret level must be reached from a level with several goals");
    }

    void CheckWorlds() {
        std::string keys;
        for (const Ref<WorldDefinition>& world : LoadLabel<WorldDefinition>("Worlds")) {
            keys += world->Key();
            // The chapters B and C open through the boss of the world before them, see
            // JournalChapter::IsEarned.
            Require(std::ranges::any_of(LevelsOf(world->Key()), &LevelDefinition::IsBoss), *world,
                    "a world needs a boss on its pages");
        }
        // The keys were joined in the order of loading, so this one comparison covers missing,
        // extra, repeated and misplaced worlds: A, C, B, Z gives "ACBZ" and fails.
        Require(keys == "ABCZ", *m_journal, "the label 'Worlds' must list A, B, C and Z, in that order");
        const LevelDefinition::List first = LevelsOf('A');
        Require(!first.empty() && first.front()->Id() == LevelState::FIRST_LEVEL_ID, *m_journal,
                "world A must begin with level 21");
    }

    // Joins the pages of a world in book order. Get serves as the filter that drops empty entries,
    // so callers may dereference what they receive.
    LevelDefinition::List LevelsOf(char world) const {
        LevelDefinition::List levels;
        for (const JournalPage& page : m_journal->Pages()) {
            if (page.WorldKey() == world) {
                std::ranges::copy_if(page.Levels(), std::back_inserter(levels), &Ref<LevelDefinition>::Get);
            }
        }
        return levels;
    }

    void CheckPages() {
        int pagesInChapters = 0;
        for (const auto& [key, chapter] : m_journal->ChapterMap()) {
            pagesInChapters += static_cast<int>(chapter.Pages().size());
            Require(chapter.Pages().size() % 2 == 0, *m_journal, Format("chapter {0} needs an even page count", key));
        }
        // ChapterMap keeps only the last run of a world. Pages in the order A A B B A A leave two
        // for A and two for B, and 4 differs from the page count of 6.
        Require(pagesInChapters == m_journal->PageCount(), *m_journal, "the pages of a world must be consecutive");

        for (int index = 0; const JournalPage& page : m_journal->Pages()) {
            const bool fits =
                !IsGameModeLayout(page.Layout()) && std::ssize(page.Levels()) == LevelNumber(page.Layout());
            // Empty entries are refused only for layouts that use a panel controller; elsewhere
            // they just count towards the size.
            const bool hasGap = UsePanelController(page.Layout()) && std::ranges::count(page.Levels(), nullptr) > 0;
            // The index advances inside the message, which works because the message is built for
            // fitting pages too. Pages are numbered from 0.
            Require(fits && !hasGap, *m_journal,
                    Format("the levels of page {0} do not match its layout {1}", index++, page.Layout()));
        }
    }

    // Static, as it runs while the object is still being constructed and may use nothing but its
    // argument.
    static std::vector<Ref<ShoeStore>> ShoeStores(const ContentCheck& check) {
        std::vector<Ref<ShoeStore>> stores;
        for (const Ref<Template>& file : check.All<Template>()) {
            std::ranges::copy(file->Root().GetComponentsInChildren<ShoeStore>(true), std::back_inserter(stores));
        }
        return stores;
    }

    // Fields are initialised in the order of declaration, so m_check has to stay above
    // m_shoeStores, which reads it.
    ContentCheck& m_check;
    LevelDefinition::List m_levels = LoadLabel<LevelDefinition>("Levels");
    Ref<JournalDefinition> m_journal = Assets::Load<JournalDefinition>("Journal");
    std::vector<Ref<ShoeStore>> m_shoeStores = ShoeStores(m_check);
};

} // namespace

void CheckCampaign(ContentCheck& check) {
    CampaignCheck(check).Run();
}

} // namespace Tovemark::Games::Brantlow::ORM
