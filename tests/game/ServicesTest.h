#pragma once

#include "app/offline/OfflineGamesService.h"
#include "engine/core/Json.h"
#include "engine/os/Files.h"
#include "game/GameTest.h"
#include "game/platform/services/Services.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow {

/// For tests of the services and what they store, on real files.
class ServicesTest : public GameTest {
protected:
    explicit ServicesTest(App::Profile profile = App::Profile::Desktop) : GameTest(profile) {
        m_gamesService->OnRequest += [this](const std::string& request) { m_requests.push_back(request); };
    }
    ~ServicesTest() override { m_gamesService->OnRequest.Clear(); }

    static void StartServices() {
        Services::Initialize();
        ASSERT_TRUE(RunUntil(&Services::IsInitialized));
    }

    /// Runs frames until the task is done.
    template <class T> static T Finish(const Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Get();
    }

    /// Lets time pass quickly.
    static void Skip(double seconds) {
        Time::Advance(seconds);
        RunFrames(3);
    }

    /// A file of the data directory, or "<none>".
    std::string Stored(const std::string& name) const {
        const std::filesystem::path path = m_dataDir.Path() / name;
        return std::filesystem::exists(path) ? Files::Read(path) : "<none>";
    }

    /// The games service's requests since the last call.
    std::vector<std::string> TakeRequests() { return std::exchange(m_requests, {}); }

private:
    std::vector<std::string> m_requests;
};

class PhoneServicesTest : public ServicesTest {
protected:
    PhoneServicesTest() : ServicesTest(App::Profile::Phone) {}
};

} // namespace Tovemark::Games::Brantlow
