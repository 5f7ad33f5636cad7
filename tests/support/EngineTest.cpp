/*
 * Gives each test a running engine and the means to feed and watch it. The fixture's constructor
 * fixes clock and random seed, then starts the runtime on a temporary data folder; its destructor
 * stops the runtime before the members go, so log capture and folders outlast the shutdown. In
 * between, tests advance frames by hand and mount content from a second temporary folder.
 */
#include "support/EngineTest.h"

#include "engine/assets/AssetCache.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"

#include <fstream>

namespace Tovemark::Engine {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "brantlow-test-XXXXXX";
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer.
    m_path = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name, std::string_view text) const {
    std::filesystem::path file = m_path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

LogCapture::LogCapture() {
    // The sink holds a pointer to this object, so the destructor has to clear it.
    Log::SetSink([this](LogLevel level, const std::string& message, const std::string& context) {
        const std::lock_guard lock(m_mutex);
        m_entries.emplace_back(level, message);
        std::cerr << "log: " << message << (context.empty() ? "" : " (" + context + ")") << '\n';
    });
}

LogCapture::~LogCapture() {
    Log::SetSink({});
}

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> lines;
    for (const auto& [entryLevel, message] : m_entries) {
        if (entryLevel == level) {
            lines.push_back(message);
        }
    }
    return lines;
}

std::filesystem::path BuildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

EngineTest::EngineTest() {
    static bool s_started = false;
    // exchange returns the old value: false for the first fixture, true for a second one, which
    // throws.
    if (std::exchange(s_started, true)) {
        throw std::logic_error("Each engine test needs a process of its own: run them with ctest.");
    }
    Time::UseVirtualClock();
    Random() = RandomStream(1);
    Runtime::Start({.version = "1.2.3",
                    .persistentDataPath = m_dataDir.Path(),
                    .dataPath = BuildFolder() / "assets",
                    .headless = true,
                    .scripted = true});
}

EngineTest::~EngineTest() {
    Runtime::Stop();
    EXPECT_EQ(Log::FaultCount(), m_expectedFaults);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame::Run();
    }
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(RoundToInt(seconds / Time::VIRTUAL_FRAME));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the deadline, so one that already holds returns true without
    // running a frame.
    for (const double deadline = Time::RealTime() + seconds; !condition(); Frame::Run()) {
        if (Time::RealTime() >= deadline) {
            return false;
        }
    }
    return true;
}

void EngineTest::AddAsset(const std::string& path, std::string_view text) {
    // A new numbered folder per call, starting at 1, keeps a repeated path from overwriting the
    // earlier file.
    const std::string layer = std::to_string(++m_assetCount);
    m_assets.Write(layer + '/' + path, text);
    Catalog::Mount(m_assets.Path() / layer);
}

Ref<SceneObject> EngineTest::Spawn(std::string_view yaml) {
    // The count is read before AddAsset raises it: the first spawn is Spawned0.yaml in folder 1.
    const std::string path = Format("Spawned{0}.yaml", m_assetCount);
    AddAsset(path, yaml);
    return Instantiate(dynamic_cast<Template&>(*AssetCache::Acquire(path)).Root());
}

} // namespace Tovemark::Engine
