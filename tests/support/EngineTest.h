#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiation.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <mutex>

namespace Tovemark::Engine {

/// A folder that is deleted with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return m_path; }
    /// Writes a file below it and gives the full path.
    std::filesystem::path Write(const std::string& name, std::string_view text) const;

private:
    std::filesystem::path m_path;
};

/// Collects the log, from every thread, for as long as it lives.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<std::string> Lines(LogLevel level) const;
    std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }
    std::vector<std::string> Warnings() const { return Lines(LogLevel::Warning); }

private:
    mutable std::mutex m_mutex;
    std::vector<std::pair<LogLevel, std::string>> m_entries;
};

/// The folder that holds the binaries and the baked content.
std::filesystem::path BuildFolder();

/// The real engine, headless, on the virtual clock, with the baked content and an empty data directory.
/// A test fails when an exception escapes a callback, unless it says so in `m_expectedFaults`.
/// There can be one in a process: run tests through CTest, or one at a time with --gtest_filter.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);
    /// Runs frames until the condition holds; false when the time is up first.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Adds a content file, or hides the baked one of that path.
    void AddAsset(const std::string& path, std::string_view text);
    /// Clones the template written in `yaml` into the scene.
    Ref<SceneObject> Spawn(std::string_view yaml);

    TempFolder m_dataDir;
    LogCapture m_log;
    int m_expectedFaults = 0;

private:
    TempFolder m_assets;
    int m_assetCount = 0;
};

/// Matches a Vec3 within a distance.
MATCHER_P2(IsNear, expected, distance, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(Vec3(arg), Vec3(expected)) <= distance;
}

} // namespace Tovemark::Engine
