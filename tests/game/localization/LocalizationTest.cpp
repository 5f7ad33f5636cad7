/*
 * Checks text lookup, placeholder filling, spans of time and dates in several languages, and how a
 * change of locale reaches those who depend on it. LocaleString is tried alone with plain
 * arguments; the other tests go through LocalizationManager, whose current locale decides the
 * wording that the helpers and the scene components give.
 */
#include "engine/os/Preferences.h"
#include "game/GameTest.h"
#include "game/localization/DateTimeExtensions.h"
#include "game/localization/TextLocalization.h"
#include "game/localization/TimeSpanExtensions.h"
#include "game/model/ShoeType.h"

namespace Tovemark::Games {
namespace {

using namespace testing;
using LocalizationTest = GameTest;

std::string Elapsed(int days, int maxUnits, bool showWeeks) {
    return TimeSpanExtensions::ToLocalizedRelativeTimeString({days * TimeSpan::DAY}, maxUnits, showWeeks);
}

TEST_F(LocalizationTest, FillsPlaceholdersInOrderOfFirstAppearance) {
    const std::tuple<const char*, LocaleArgs, const char*> cases[] = {
        {"{b} {a} {b}", {1, 2}, "1 2 1"},
        {"{a=x} {b=y}", {1}, "1 y"},
        {"{a=x} {b=y}", {nullptr, 2}, "{a} {b}"},
        {"{a}-{b}", {1}, "1-"},
        {"{n:000}", {"12"}, "012"},
        {"{n:000}", {2.5f}, "002"},
        {"{n:000}", {true}, "True"},
        {"{n:0.0} {t:mm}", {false, Brantlow::ORM::ShoeType::Fire}, "False Fire"},
        {"{x:abc} {open", {7}, "7 {open"},
    };
    // Arguments go to names as they first appear, so in the first case b gets 1 and a gets 2. A
    // missing argument falls back to the default or to nothing, but a null first argument leaves
    // both placeholders unfilled, even b, which has a 2.
    for (const auto& [text, args, expected] : cases) {
        EXPECT_EQ(LocaleString("k", text).Resolve(args[0], args[1], args[2]), expected) << text;
    }
    EXPECT_THROW(LocaleString("k", "{n:000}").Resolve("abc"), FormatError);
    EXPECT_THROW(LocaleString("k", "{}"), std::invalid_argument);

    const LocaleString sameHash("k", "{a}/{b}");
    // A hash of 31 * first + second is 31 for both (0, 31) and (1, 0). A result remembered by such
    // a hash alone would come back wrong the second time.
    EXPECT_EQ(sameHash.Resolve(0, 31), "0/31");
    EXPECT_EQ(sameHash.Resolve(1, 0), "1/0");
}

TEST_F(LocalizationTest, KeepsAStoredCodeThatNoLocaleHas) {
    Preferences::Set("Locale", "xx");
    EXPECT_EQ(LocalizationManager::CurrentLocale()->Code(), "en");
    LocalizationManager::SetLocale("yy");
    // Just one error is logged: falling back from the stored xx to en is silent.
    EXPECT_THAT(m_log.Errors(), ElementsAre("Locale with code 'yy' not found."));
    EXPECT_EQ(Preferences::Get("Locale"), "xx");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("NoSuchTable", "Task_Win"), "Finish the level");
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("UI", "NoSuchKey"), "NoSuchKey");
}

TEST_F(LocalizationTest, ObserversOfAChangeGetTimesInTheNewLanguage) {
    // Forty days are a month of 30 and 10 more, which make 1 week and 3 days. Without weeks the
    // third unit is hours, shown even at 0.
    EXPECT_EQ(Elapsed(40, 3, true), "1 month 1 week 3 days");
    EXPECT_EQ(Elapsed(40, 3, false), "1 month 10 days 0 hours");
    std::string seen;
    // The text is made inside the handler, so the new language must be in force before the event
    // is raised.
    LocalizationManager::OnLocaleChanged += [&](const Sender&, Ref<Locale>) { seen = Elapsed(40, 3, false); };
    LocalizationManager::SetLocale("fr");
    EXPECT_EQ(seen, "1 mois 10 jours 0 heure");
    LocalizationManager::SetLocale("ja");
    EXPECT_EQ(seen, "1か月 10日 0時間");
    EXPECT_EQ(ToLocalizedString(DateTime::FromCalendar(2026, 3, 4, 5, 6)), "2026年03月04日05:06");
}

TEST_F(LocalizationTest, ADocumentCatchesUpWhenItIsActivatedAgain) {
    AddAsset("Sign.xml", "<UI><Label/></UI>");
    const auto sign = Spawn("components: [ScreenDocument: {source: Sign.xml}, TextLocalization: {m_Text: Task_Win}, "
                            "ScreenDocumentLocaleClass]");
    sign->SetActive(false);
    LocalizationManager::SetLocale("de");
    sign->SetActive(true);
    const Ref<Element> root = sign->GetComponent<ScreenDocument>()->Root();
    EXPECT_EQ(root->Find<Label>()->Text(), "Schaffe das Level");
    // The class of the earlier locale must be gone, not just joined by the new one.
    EXPECT_THAT(root->Classes(), ElementsAre("locale--de"));
}

} // namespace
} // namespace Tovemark::Games
