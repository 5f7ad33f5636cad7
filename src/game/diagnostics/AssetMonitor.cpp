/*
 * Lists the assets being loaded, with their size or progress, in a label on screen. Scan goes
 * through the load operations and makes one AssetObject for each new key. That object measures its
 * asset once loading is done, adds the size to the monitor's total and rewrites its line. Changes
 * only mark the monitor dirty, and OnFrame then builds the text once.
 */
#include "game/diagnostics/AssetMonitor.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/Scenes.h"

namespace Tovemark::Games::Debugging {

AssetObject::AssetObject(std::string key, LoadHandle handle, float percentComplete, AssetMonitor& monitor)
    : m_monitor(monitor), m_key(std::move(key)), m_handle(std::move(handle)), m_percentComplete(percentComplete) {
    if (m_handle.IsValid()) {
        Init();
    }
}

void AssetObject::Init() {
    if (IsDone()) {
        UpdateSize();
    } else {
        // The handler is tied to this object's address, so the object must stay in place while the
        // load runs.
        m_handle.OnCompleted() += Bind(this, &AssetObject::OnCompleted);
        LogToConsole();
    }
}

void AssetObject::OnCompleted(const LoadHandle&) {
    m_percentComplete = 1;
    m_monitor.SetDirty();
    UpdateSize();
}

// Must run once per object, as every call adds to the total. Init therefore either calls it
// directly or leaves it to OnCompleted. A load without a result counts as 0 bytes.
void AssetObject::UpdateSize() {
    const Ref<Asset> asset = m_handle.Result();
    m_size = asset ? static_cast<std::int64_t>(asset->MemorySize()) : 0;
    m_monitor.AddSize(m_size);
    LogToConsole();
}

void AssetObject::LogToConsole() {
    const std::string path = ReplaceAll(m_key, "Assets/", "");
    const bool isPart = path.ends_with(']');
    // "Assets/UI/atlas.png[icon]" gives the name "icon" and the folder "UI/atlas.png", while
    // "Assets/Audio/hit.wav" gives "hit.wav" and "Audio". With no separator, npos + 1 wraps to 0
    // and the whole path becomes the name.
    const std::size_t cut = path.rfind(isPart ? '[' : '/');
    const std::string name = isPart ? ReplaceAll(path.substr(cut + 1), "]", "") : path.substr(cut + 1);
    const std::string folder = cut == path.npos ? "" : path.substr(0, cut);

    if (Status() == LoadStatus::Succeeded) {
        m_debugText = AssetMonitor::FillString(AssetMonitor::FormatSize(m_size), 9) + "\t<b>" + name +
                      "</b> <i><color=#CCCCCC>" + folder + "</color></i>";
    } else if (Status() == LoadStatus::Failed) {
        m_debugText = "<color=red>" + AssetMonitor::FillString("FAILED", 9) + "\t<b>" + name + "</b> <i>" + folder +
                      "</i></color>";
    } else {
        m_debugText = Format("{0:00}%      \t<b>{1}</b> <i><color=#CCCCCC>{2}</color></i>", m_percentComplete * 100,
                             name, folder);
    }
    // The line is always built, because the listing on screen uses it too.
    if (m_monitor.LogToConsole()) {
        Log::Info(m_debugText);
    }
}

void AssetMonitor::Describe(Type<AssetMonitor>& type) {
    type.Field("m_logToConsole", &AssetMonitor::m_logToConsole)
        .Field("m_dontDestroyOnLoad", &AssetMonitor::m_dontDestroyOnLoad);
}

// Each unit starts at 1024 of the one before: 1536 bytes read "KB 1.50". The larger units carry
// colour tags, which FillString leaves out of its count.
std::string AssetMonitor::FormatSize(std::int64_t size) {
    const auto bytes = static_cast<float>(size);
    if (size < 1 << 10) {
        return Format("B {0:0}", size);
    }
    if (size < 1 << 20) {
        return Format("KB {0:0.00}", bytes / 0x1p10f);
    }
    return size < 1 << 30 ? Format("<color=yellow>MB {0:0.00}</color>", bytes / 0x1p20f)
                          : Format("<color=orange>GB {0:0.00}</color>", bytes / 0x1p30f);
}

// Pads to a visible width by skipping markup: "<color=yellow>MB 1.50</color>" shows 7 characters,
// so a length of 9 adds two spaces. A '<' that is never closed counts as a character, and longer
// text is not cut.
std::string AssetMonitor::FillString(std::string str, int length) {
    for (std::size_t at = 0; at < str.size(); ++at) {
        const std::size_t tagEnd = str[at] == '<' ? str.find('>', at) : str.npos;
        length -= tagEnd == str.npos ? 1 : 0;
        at = tagEnd == str.npos ? at : tagEnd;
    }
    return str.append(std::max(length, 0), ' ');
}

void AssetMonitor::Scan() {
    for (const LoadHandle& operation : Assets::Operations()) {
        // Caught inside the loop, so that one failing operation does not keep the rest from being
        // listed.
        try {
            if (operation.IsValid() && !CheckIfMultipleKeys(operation)) {
                List(operation, operation.Progress());
            }
        } catch (const std::exception& failure) {
            Log::Error("Unexpected Type used in AssetMonitor: {0}", failure.what());
            Log::Error(failure.what());
        }
    }
}

void AssetMonitor::SetOut(std::string text) {
    // The label is looked up until it is found and then kept. Until then the text is dropped.
    if (!m_out && m_document) {
        m_out = m_document->Root()->Find<Label>("Out");
    }
    if (m_out) {
        m_out->SetText(std::move(text));
    }
}

void AssetMonitor::OnCreate() {
    if (m_dontDestroyOnLoad) {
        sceneObject()->KeepAcrossScenes();
    }
    for (const Ref<AssetMonitor>& other : Scenes::FindAll<AssetMonitor>()) {
        if (other != this) {
            // When there is another monitor, a persistent one destroys the other's object and a
            // non-persistent one its own.
            Destroy(m_dontDestroyOnLoad ? other->sceneObject() : sceneObject());
        }
    }
    m_document = GetComponent<ScreenDocument>();
}

void AssetMonitor::OnFrame() {
    constexpr float LINE_HEIGHT = 15.1f;
    constexpr float MARGIN = 6;
    if (!m_isDirty) {
        return;
    }
    const float height = m_document ? m_document->Root()->Layout().height : 0;
    m_isDirty = std::isnan(height); // Until the first layout nobody knows how many lines fit.
    // A height of 100 leaves room for 5 whole lines after the margin and one line, which makes 6.
    // Without a document the result is 0 and only the total is shown.
    const int lines = RoundToInt(std::trunc((height - MARGIN - LINE_HEIGHT) / LINE_HEIGHT)) + 1;

    std::string listing;
    // Shows the newest entries: 20 objects and 6 lines start at index 14. The signed size lets the
    // difference fall below 0 before it is raised to 0.
    for (auto i = std::max<std::ptrdiff_t>(0, std::ssize(m_objects) - lines); i < std::ssize(m_objects); ++i) {
        listing += m_objects[i].DebugText() + '\n';
    }
    SetOut(listing + Format("\n<b>Total: {0} | Size: {1}</b>\n", m_objects.size(), FormatSize(m_size)));
}

Routine AssetMonitor::ScanRoutine() {
    while (true) {
        Scan();
        co_await Yield::WaitSeconds(0.1f);
    }
}

// Lists a group's members in its place, each with the progress of the whole group. True tells Scan
// not to list the group itself.
bool AssetMonitor::CheckIfMultipleKeys(const LoadHandle& operation) {
    const std::vector<LoadHandle> members = operation.Members();
    for (const LoadHandle& member : members) {
        List(member, operation.Progress());
    }
    return !members.empty();
}

void AssetMonitor::List(const LoadHandle& operation, float progress) {
    // Later scans meet the same keys again, and insert then reports false. The progress shown is
    // thus the one from the first sighting until the load completes.
    if (s_processedKeys.insert(operation.Key()).second) {
        m_objects.emplace_back(operation.Key(), operation, progress, *this);
        SetDirty();
    }
}

} // namespace Tovemark::Games::Debugging
