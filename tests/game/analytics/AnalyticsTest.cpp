/*
 * Checks analytics from the recorded event to the bytes that arrive at a local server, along with
 * what is stored on disk between the two. A test writes any earlier files first, then initializes,
 * since stored ids, seed and queue are read from there. Saving stores the queue and starts an
 * upload that goes on while frames run; the tests hold or refuse the server's answers to look at
 * the states between. The server uses the real clock, while idle times and the upload schedule
 * follow the game's clock, which tests move by hand.
 */
#include "engine/assets/Assets.h"
#include "game/ServicesTest.h"
#include "game/analytics/ABTestHash.h"
#include "game/analytics/ABTestService.h"
#include "game/analytics/AnalyticsEventService.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/LoopbackServer.h"
#include "game/localization/LocalizationManager.h"
#include "game/save/storage/FileSaveService.h"

namespace Tovemark::Games::Analytics {
namespace {

using namespace testing;
using namespace Brantlow;
using namespace std::chrono_literals;

const std::string LEVEL_CHAIN = "11111111-2222-4333-8444-555555555555";

struct AnalyticsThreadTest : ServicesTest {
    // Must be set before analytics starts. The server is a member and so already exists when this
    // body runs.
    AnalyticsThreadTest() { Config::Set("analytics.endpoint", server.Url("/api/live")); }

    // The extra settings are pasted into the asset as YAML, such as "m_mode: Anonymous". The store
    // comes first because the manager is handed a pointer to it.
    void Initialize(const std::string& fields = {}) {
        store.Initialize();
        AddAsset("Analytics.yaml", "{type: AnalyticsSettings, m_idGame: 7, " + fields + "}");
        AnalyticsManager::Initialize(Assets::Load<AnalyticsSettings>("Analytics.yaml"), &store, true);
    }

    /// The network runs on the real clock.
    static void RunUntilReally(const std::function<bool()>& condition) {
        // Gives up after 20 real seconds. The failed ASSERT leaves only this function, so the test
        // itself goes on to its next check.
        const auto limit = std::chrono::steady_clock::now() + 20s;
        for (; !condition(); RunFrames()) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit);
            std::this_thread::sleep_for(1ms);
        }
    }

    // Returns as soon as nothing is being sent, whether the upload was accepted, refused or timed
    // out.
    static void FinishUpload() { RunUntilReally(std::not_fn(&AnalyticsEventService::IsSending)); }
    // Waits for arrival at the server, not for the answer, so it also works while answers are
    // held.
    void AwaitRequests(std::size_t count) const {
        RunUntilReally([&] { return server.Requests().size() >= count; });
    }

    static std::vector<std::string> NamesIn(const Json& events) {
        std::vector<std::string> names;
        for (const Json& event : events.AsArray()) {
            names.push_back(event.At("name").AsString());
        }
        return names;
    }
    // Reads the stored queue, so a test that wants to see new events here has to save first.
    std::vector<std::string> Queued() { return NamesIn(Json::Parse(store.Get("AnalyticsEventQueue"))); }
    Json Posted(std::size_t index) const { return Json::Parse(server.Requests().at(index).body); }

    LoopbackServer server;
    /// Apart from the services, whose start-up would record an event of its own.
    FileSaveService store;
};

TEST_F(AnalyticsThreadTest, StoresAndPostsTheExactForms) {
    m_dataDir.Write("AnalyticsChainIds.save", R"({"level":")" + LEVEL_CHAIN + "\"}");
    // The blanks around the seed must not make it unreadable, as the group B below depends on it.
    m_dataDir.Write("AnalyticsABSeed.save", " 0000000000000000 ");
    Initialize("m_abTestEnabled: true, m_abTestName: abc");
    // Shows up as the event's idle time of 12.5.
    Time::Advance(12.5);
    Time::UseVirtualClock(DateTime::FromCalendar(2024, 3, 5, 7, 8, 9) + TimeSpan::FromSeconds(0.5));
    // A flag set to false is written as false and one left out as null, so the two can be told
    // apart.
    AnalyticsManager::RecordEvent(EventName::LEVEL, "A01",
                                  {.flagA = false, .intA = 3, .floatB = 2, .timespanA = TimeSpan::FromSeconds(83.25)});
    const std::string measures = R"("flagA":false,"flagB":null,"flagC":null,"flagD":null,"intA":3,"intB":null,)"
                                 R"("floatA":null,"floatB":2.0,"timespanA":83.25,"timespanB":null)";
    AnalyticsManager::Save();
    // The stored form keeps the fraction of a second and the Z; the posted one has whole seconds
    // and a blank. A success left open is stored as null but posted as true for this level event,
    // and the empty revenue is not posted.
    EXPECT_EQ(Stored("AnalyticsEventQueue.save"),
              R"([{"timestamp":"2024-03-05T07:08:09.5Z","idle":12.5,"eventType":"level","name":"A01","success":null,)" +
                  measures + R"(,"revenue":{"Item1":0.0,"Item2":null}}])");

    FinishUpload();
    EXPECT_THAT(
        server.Requests(),
        ElementsAre(FieldsAre(
            "POST", "/api/live", "application/json; charset=utf-8",
            R"({"chain":")" + LEVEL_CHAIN + R"(","id_game":7,"version":")" + AnalyticsManager::Version() +
                R"(","platform":"android","eventType":"level","events":[{"timestamp":"2024-03-05 07:08:09","idle":12.5,)"
                R"("name":"A01","testgroup":null,"abtest":"B","success":true,)" +
                measures + "}]}")));
    EXPECT_THAT(Queued(), IsEmpty());

    AnalyticsManager::RecordEvent(EventName::PURCHASE, "hat", {.revenue = {1.5f, "EUR"}});
    AnalyticsManager::SaveOnExit();
    // Read without waiting: SaveOnExit returns only when its request has reached the server.
    EXPECT_THAT(server.Requests().at(1).body, EndsWith(R"("revenue":{"amount":1.5,"currency":"EUR"}}]})"));
    // An empty queue leaves no file behind.
    EXPECT_EQ(Stored("AnalyticsEventQueue.save"), "<none>");
}

TEST_F(AnalyticsThreadTest, NoEventIsLostToARefusalOrSilence) {
    Initialize();
    AnalyticsManager::RecordEvent("level", "one");
    AnalyticsManager::RecordEvent("button", "two");
    AnalyticsManager::RecordEvent("level", "three");
    // The first failure is a refusal; further down the server stays silent instead. Events have to
    // stay queued after both.
    server.status = 500;
    AnalyticsManager::Save();
    FinishUpload();
    EXPECT_THAT(m_log.Warnings(), Each(EndsWith("Status code: 500")));

    server.status = 200;
    server.Hold(true);
    // Short enough for the held request to time out soon. The value is static and outlives the
    // fixture, so it is set again before the upload that should succeed.
    AnalyticsEventService::RequestTimeoutSeconds = 0.2;
    AnalyticsManager::Save();
    FinishUpload();
    AnalyticsManager::SaveOnExit();
    // Still in the order of recording, though uploads are split by type.
    EXPECT_THAT(Queued(), ElementsAre("one", "two", "three"));

    server.Hold(false);
    AnalyticsEventService::RequestTimeoutSeconds = 30;
    AnalyticsManager::Save();
    FinishUpload();
    // The failed tries left requests of their own on the server, so the good ones are counted from
    // the end.
    const std::size_t last = server.Requests().size() - 1;
    // Events of one type travel together in one request, so "three" overtakes "two".
    EXPECT_THAT(NamesIn(Posted(last - 1).At("events")), ElementsAre("one", "three"));
    EXPECT_THAT(NamesIn(Posted(last).At("events")), ElementsAre("two"));
    EXPECT_THAT(Queued(), IsEmpty());
}

TEST_F(AnalyticsThreadTest, PlayGoesOnWhileAnAnswerIsLate) {
    Initialize();
    server.Hold(true);
    AnalyticsManager::RecordEvent("level", "sent");
    AnalyticsManager::Save();
    // Makes sure that the request is out before the frames are run.
    AwaitRequests(1);
    // Frames that waited for the answer would outlast the request's time-out.
    RunFrames(100);
    ASSERT_TRUE(AnalyticsEventService::IsSending());
    // Recorded while another batch is on its way, so the answer to that batch must not remove it.
    AnalyticsManager::RecordEvent("level", "meanwhile");
    AnalyticsManager::Save();
    server.Hold(false);
    FinishUpload();
    EXPECT_THAT(Queued(), ElementsAre("meanwhile"));

    server.Hold(true);
    AnalyticsManager::Save();
    // Resets while an upload is in the air. The late answer belongs to the old queue and must
    // neither bring events back nor take away the new one.
    AnalyticsManager::Reset(false);
    AnalyticsManager::RecordEvent("level", "after the reset");
    server.Hold(false);
    FinishUpload();
    EXPECT_THAT(Queued(), ElementsAre("after the reset"));
    // The reset also gives the type a new chain, so later events cannot be joined to those sent
    // before.
    EXPECT_NE(Json::Parse(store.Get("AnalyticsChainIds")).At("level").AsString(), Posted(0).At("chain").AsString());
}

TEST_F(AnalyticsThreadTest, AnErasureStopsTheUploadAndDeletesAfterIt) {
    Initialize();
    AnalyticsManager::RecordEvent("level", "one");
    AnalyticsManager::RecordEvent("button", "two");
    // Read now, because the erasure removes the ids that the expected paths need.
    const Json chains = Json::Parse(store.Get("AnalyticsChainIds"));
    store.WriteBackup();
    server.Hold(true);
    AnalyticsManager::Save();
    AwaitRequests(1);
    // Called from a worker to show that it need not come from the main thread; frames run
    // meanwhile until it is done.
    Finish(RunOnWorker([] { AnalyticsManager::Disable(true); }));
    AnalyticsManager::RecordEvent("level", "dropped");
    std::this_thread::sleep_for(50ms);
    // The deletion waits for the answer to the running upload; sent earlier, it could be overtaken
    // by the very data it should remove.
    EXPECT_THAT(server.Requests(), SizeIs(1));

    // Even a refused deletion must not keep the next chain from being deleted.
    server.status = 404;
    server.Hold(false);
    // One upload and two deletions. The button event's own upload was still to come and is never
    // sent.
    AwaitRequests(3);
    EXPECT_THAT(server.Requests(),
                ElementsAre(FieldsAre("POST", _, _, _),
                            FieldsAre("DELETE", "/api/live/" + chains.At("level").AsString(), "", ""),
                            FieldsAre("DELETE", "/api/live/" + chains.At("button").AsString(), "", "")));
    // Another save must not write the data back, and the copy in the backup has to be gone as
    // well.
    store.Save();
    for (const auto& entry : std::filesystem::directory_iterator(m_dataDir.Path())) {
        EXPECT_THAT(entry.path().filename().string(), Not(StartsWith("Analytics")));
    }
}

TEST_F(AnalyticsThreadTest, ADamagedQueueCostsNoChainAndAStoredIdCannotSteerADelete) {
    m_dataDir.Write("AnalyticsEventQueue.save", "[{");
    // Only the last entry has the form of an id. The others would alter the path of a request or
    // are no text, so no deletion may be made from them.
    m_dataDir.Write("AnalyticsChainIds.save", R"({"a":"../x","b":"a?b","c":7,"level":")" + LEVEL_CHAIN + "\"}");
    StartServices();
    EXPECT_THAT(m_log.Warnings(), ElementsAre(HasSubstr("unreadable AnalyticsEventQueue")));
    FinishUpload();
    AnalyticsManager::DeleteData();
    AwaitRequests(3);
    // The start-up of the services records this event, whose type has no stored chain and gets a
    // new one.
    EXPECT_THAT(NamesIn(Posted(0).At("events")), ElementsAre("app_open"));
    EXPECT_EQ(server.Requests()[1].path, "/api/live/" + LEVEL_CHAIN);
    // The damaged queue did not cost the stored chain, so there are two deletions, the stored
    // chain first and the new one after it.
    EXPECT_EQ(server.Requests()[2].path, "/api/live/" + Posted(0).At("chain").AsString());
}

TEST_F(AnalyticsThreadTest, AnEventWhoseChainWasLostGetsANewOneAndTheScheduleSendsIt) {
    // The stored event also lacks most fields, and no file holds a chain for its type.
    m_dataDir.Write("AnalyticsEventQueue.save",
                    R"([{"timestamp":"2024-03-05T07:08:09Z","eventType":"level","name":"old"}])");
    Initialize();
    // The first tick sends the old event. At 500 seconds the next upload is not yet due, at 601 it
    // is. Each event is recorded after the tick, so the last one is in neither request.
    for (const double pause : {0, 500, 101}) {
        Skip(pause);
        AnalyticsManager::Tick();
        FinishUpload();
        AnalyticsManager::RecordEvent("level", Format("after {0}", pause));
    }
    EXPECT_THAT(server.Requests(), SizeIs(2));
    EXPECT_THAT(NamesIn(Posted(1).At("events")), ElementsAre("after 0", "after 500"));
    EXPECT_EQ(Posted(0).At("chain").AsString(), Posted(1).At("chain").AsString());
}

TEST_F(AnalyticsThreadTest, AnonymousUploadsShareNoChain) {
    // In immediate mode recording alone starts the upload, so no save is called here.
    Initialize("m_mode: Anonymous, m_updateMode: Immediate");
    for (const char* name : {"one", "two"}) {
        AnalyticsManager::RecordEvent("level", name);
        FinishUpload();
    }
    EXPECT_NE(Posted(0).At("chain").AsString(), Posted(1).At("chain").AsString());
    EXPECT_FALSE(store.Has("AnalyticsChainIds"));
}

TEST_F(AnalyticsThreadTest, AnIdentifiedUserOutlastsAReset) {
    Initialize("m_mode: Identifiable, m_abTestEnabled: true");
    AnalyticsManager::Reset(false);
    AnalyticsManager::RecordEvent("level", "one");
    AnalyticsManager::SaveOnExit();
    // The chain sent is the stored user id itself, which the reset left in place.
    EXPECT_EQ(Posted(0).At("chain").AsString(), Stored("AnalyticsUserId.save"));
    EXPECT_FALSE(store.Has(ABTestService::SEED_KEY));
}

TEST_F(AnalyticsThreadTest, GroupsFollowTheSeedAndTheWeights) {
    // Pinned to the last digit, since a different roll would move players into other groups.
    EXPECT_EQ(ABTestHash::GetRoll(0, "abc"), 0.7828963610414529);
    m_dataDir.Write("AnalyticsABSeed.save", "not hex");
    Initialize();
    // The first two leave one group possible whatever the roll. Weights that add up to nothing,
    // are negative or infinite, or outnumber the letters of the alphabet give no group.
    const std::pair<std::vector<float>, std::optional<std::string>> cases[] = {
        {{0, 1, 0}, "B"}, {{1, 0}, "A"},    {{0, 0}, {}},
        {{1, -1}, {}},    {{INFINITY}, {}}, {std::vector<float>(27, 1), {}}};
    for (const auto& [splits, group] : cases) {
        ABTestService::Load(true, "test", splits);
        EXPECT_EQ(ABTestService::ReportedGroup(), group);
        // Without a reported group the game behaves as in group A.
        EXPECT_TRUE(AB::Is(group.value_or("A")[0]));
    }
    // The unreadable seed was replaced by a new one of 16 hex digits.
    EXPECT_THAT(store.Get(ABTestService::SEED_KEY), MatchesRegex("[0-9a-f]{16}"));
}

// Each parameter names one reason to stay silent, which has to be in place before the services
// start.
struct AnalyticsPrivacyTest : AnalyticsThreadTest, WithParamInterface<std::string> {};

TEST_P(AnalyticsPrivacyTest, NothingIsRecordedOrSent) {
    if (GetParam() == "Setting") {
        m_dataDir.Write("Settings.save", R"({"m_StatisticsEnabled":false})");
    } else if (GetParam() == "Locale") {
        const auto& locales = LocalizationManager::Locales();
        const auto strict = std::ranges::find_if_not(locales, &Locale::AllowPseudonymousAnalytics);
        // Without a locale of this kind the case would test nothing.
        ASSERT_NE(strict, locales.end());
        LocalizationManager::SetCurrentLocale(*strict);
    } else {
        Config::Set("analytics.endpoint", "");
    }
    StartServices();
    AnalyticsManager::RecordEvent("level", "one");
    // Both the regular tick and the exit get a chance to send before the checks.
    Services::Tick();
    AnalyticsManager::SaveOnExit();
    EXPECT_FALSE(AnalyticsEventService::IsSending());
    EXPECT_THAT(server.Requests(), IsEmpty());
    // Looks in the running services' own save, since the fixture's separate store is not
    // initialized here.
    EXPECT_FALSE(Services::Save().Has("AnalyticsEventQueue"));
}

INSTANTIATE_TEST_SUITE_P(ForbiddenBy, AnalyticsPrivacyTest, Values("Setting", "Locale", "NoEndpoint"));

} // namespace
} // namespace Tovemark::Games::Analytics
