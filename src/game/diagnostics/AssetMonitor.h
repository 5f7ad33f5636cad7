#pragma once

#include "engine/assets/LoadHandle.h"
#include "engine/ui/ScreenDocument.h"
#include "engine/ui/controls/Label.h"
#include "game/Prelude.h"

namespace Tovemark::Games::Debugging {

class AssetMonitor;

/// One line of the monitor's listing: a load's progress, size or failure, its name and its folder.
class AssetObject : public Object {
public:
    AssetObject(std::string key, LoadHandle handle, float percentComplete, AssetMonitor& monitor);

    const std::string& Key() const { return m_key; }
    const LoadHandle& Handle() const { return m_handle; }
    LoadStatus Status() const { return m_handle.Status(); }
    /// As it was when the load was found, and 1 once it is over.
    float PercentComplete() const { return m_percentComplete; }
    bool IsDone() const { return m_handle.IsDone(); }
    std::int64_t Size() const { return m_size; }
    const std::string& DebugText() const { return m_debugText; }

private:
    void Init();
    void OnCompleted(const LoadHandle& handle);
    void UpdateSize();
    /// Builds the line, and logs it if the monitor says so.
    void LogToConsole();

    AssetMonitor& m_monitor;
    std::string m_key;
    LoadHandle m_handle;
    float m_percentComplete;
    std::int64_t m_size = 0;
    std::string m_debugText;
};

/// Lists the asset system's requests, each once in the whole run, in the label "Out" of the document on its object.
class AssetMonitor : public Component {
public:
    static void Describe(Type<AssetMonitor>& type);

    static std::string FormatSize(std::int64_t size);
    /// Pads with blanks until that many characters show; markup tags do not count.
    static std::string FillString(std::string str, int length);

    void Scan();
    void SetDirty() { m_isDirty = true; }
    void AddSize(std::int64_t size) { m_size += size; }
    bool LogToConsole() const { return m_logToConsole; }

    std::string Out() const { return m_out ? m_out->Text() : std::string(); }
    void SetOut(std::string text);

private:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(ScanRoutine()); }
    void OnFrame() override;

    Routine ScanRoutine();
    /// Lists the members of a group; false for any other request.
    bool CheckIfMultipleKeys(const LoadHandle& operation);
    void List(const LoadHandle& operation, float progress);

    static inline std::set<std::string> s_processedKeys;

    Ref<ScreenDocument> m_document;
    Ref<Label> m_out;
    std::deque<AssetObject> m_objects;
    bool m_isDirty = true;
    std::int64_t m_size = 0;
    bool m_logToConsole = false;
    bool m_dontDestroyOnLoad = false;
};

} // namespace Tovemark::Games::Debugging
