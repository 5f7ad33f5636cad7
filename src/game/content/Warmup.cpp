/*
 * Loads assets in the background through routines, either as a batch or one template for a single
 * object. The batch first walks its references in order, then its labels, in parallel or
 * staggered, and goes on to the single sprites whenever a loaded asset is a sprite map. Progress
 * is kept in counters that the routines raise as loads finish.
 */
#include "game/content/Warmup.h"

#include "engine/scene/Instantiation.h"
#include "engine/scene/Template.h"
#include "game/model/definitions/AutoSpritemap.h"

namespace Tovemark::Games::Brantlow::ORM {
namespace {

/// A sprite map lies next to its sheet.
LoadHandle LoadSprite(std::string_view mapLocation, std::string_view name) {
    // A map at UI/Icons.asset and the name Star give UI/Icons.png[Star].
    return Assets::LoadAsync(Format("{0}[{1}]", ReplaceAll(mapLocation, ".asset", ".png"), name));
}

} // namespace

// The handles are taken by value so that the routine owns them while it is suspended. An empty
// list is done at once.
Routine AssetHandleHelper::WaitUntilAllDone(std::vector<LoadHandle> handles) {
    co_await Yield::Until([&] { return std::ranges::all_of(handles, &LoadHandle::IsDone); });
}

void Warmup::Describe(Type<Warmup>& type) {
    type.Field("m_WarmupOnStart", &Warmup::m_WarmupOnStart)
        .Field("m_LoadInParallel", &Warmup::m_LoadInParallel)
        .Field("m_Assets", &Warmup::m_Assets)
        .Field("m_Labels", &Warmup::m_Labels);
}

void Warmup::Preheat() {
    // With nothing to load, the count is 0 and this is warm from the start, so no routine runs.
    // The flag stops a second call from starting a second one.
    if (!IsWarm() && !std::exchange(m_hasStarted, true)) {
        StartRoutine(WarmupAssets());
    }
}

void Warmup::CancelWarmup() {
    // Clearing the flag lets Preheat start again from the first reference.
    if (std::exchange(m_hasStarted, false)) {
        StopAllRoutines();
        m_loadedCount = 0;
    }
}

void Warmup::OnFirstFrame() {
    if (m_WarmupOnStart) {
        Preheat();
    }
}

Routine Warmup::WarmupAssets() {
    for (AssetReference& asset : m_Assets) {
        // References load one after another even when labels are set to load in parallel.
        co_await asset.LoadAsync();
        ++m_loadedCount;
    }
    co_await (m_LoadInParallel ? LoadLabelsParalell() : LoadLabelsStaggered());
}

Routine Warmup::LoadLabelsParalell() {
    std::vector<LoadHandle> loads;
    for (const std::string& label : m_Labels) {
        // Every load of every label is started here, before the first wait.
        std::ranges::transform(Assets::Locations(label), std::back_inserter(loads), &Assets::LoadAllAsync);
    }
    co_await AssetHandleHelper::WaitUntilAllDone(loads);
    for (const LoadHandle& load : loads) {
        for (const Ref<AutoSpritemap>& spritemap : load.Results<AutoSpritemap>()) {
            // The maps are taken in turn, but the sprites within one map load together.
            co_await LoadSpriteMapParalell(spritemap, load.Key());
        }
        m_loadedCount += static_cast<int>(load.Results().size());
    }
}

Routine Warmup::LoadLabelsStaggered() {
    for (const std::string& label : m_Labels) {
        for (const std::string& location : Assets::Locations(label)) {
            const LoadHandle load = Assets::LoadAllAsync(location);
            co_await load;
            for (const Ref<AutoSpritemap>& spritemap : load.Results<AutoSpritemap>()) {
                co_await LoadSpriteMapStaggered(spritemap, location);
            }
            m_loadedUndertheHoodCount += static_cast<int>(load.Results().size());
        }
        // A label counts once, after all its assets are in: 2 references and 3 labels end at 5,
        // which equals Count().
        ++m_loadedCount;
    }
}

Routine Warmup::LoadSpriteMapParalell(Ref<AutoSpritemap> spritemap, std::string location) {
    std::vector<LoadHandle> loads;
    for (const std::string& name : spritemap->SpriteNames()) {
        loads.push_back(LoadSprite(location, name));
    }
    co_await AssetHandleHelper::WaitUntilAllDone(loads);
    m_loadedUndertheHoodCount += static_cast<int>(loads.size());
}

Routine Warmup::LoadSpriteMapStaggered(Ref<AutoSpritemap> spritemap, std::string location) {
    for (const std::string& name : spritemap->SpriteNames()) {
        co_await LoadSprite(location, name);
        ++m_loadedUndertheHoodCount;
    }
}

void Lazyload::OnFirstFrame() {
    if (m_Reference.KeyIsValid()) {
        StartRoutine(Load());
    }
}

Routine Lazyload::Load() {
    co_await m_Reference.LoadAsync();
    const Ref<Template> model = m_Reference.Handle().Result<Template>();
    // The result is empty if the load gave no template, and then nothing is placed.
    if (!model) {
        Log::Error("Failed to load asset: {0}", m_Reference.Address());
        co_return;
    }
    // Read after the wait, so the pose is the one this object has when the load ends.
    const Pose here{transform()->Position(), transform()->Rotation()};
    // Replaces whatever local scale the new object came with.
    Instantiate(model->Root(), sceneObject(), here)->transform()->SetLocalScale(Vec3(1));
}

} // namespace Tovemark::Games::Brantlow::ORM
