#pragma once

#include "engine/assets/Assets.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::ORM {

class AutoSpritemap;

class AssetHandleHelper {
public:
    static Routine WaitUntilAllDone(std::vector<LoadHandle> handles);
};

/// Loads assets ahead of need and holds on to them: a list of references, then everything under some labels, with the
/// sprites of any sprite map among those. Labels load all at once, or staggered, one asset at a time.
class Warmup : public SuperBehaviour {
public:
    static void Describe(Type<Warmup>& type);

    /// Relative to the references alone, so labels take it past 1.
    float Progress() const { return static_cast<float>(m_loadedCount) / static_cast<float>(m_Assets.size()); }
    bool IsWarm() const { return m_loadedCount >= Count(); }
    bool HasStarted() const { return m_hasStarted; }
    int Count() const { return static_cast<int>(m_Assets.size() + m_Labels.size()); }
    int CountIncludingSubAssets() const { return m_loadedCount + m_loadedUndertheHoodCount; }

    void Preheat();
    void CancelWarmup();

private:
    void OnFirstFrame() override;

    Routine WarmupAssets();
    Routine LoadLabelsParalell();
    Routine LoadLabelsStaggered();
    Routine LoadSpriteMapParalell(Ref<AutoSpritemap> spritemap, std::string location);
    Routine LoadSpriteMapStaggered(Ref<AutoSpritemap> spritemap, std::string location);

    int m_loadedCount = 0;
    int m_loadedUndertheHoodCount = 0;
    bool m_hasStarted = false;
    bool m_WarmupOnStart = false;
    bool m_LoadInParallel = true;
    std::vector<AssetReference> m_Assets;
    std::vector<std::string> m_Labels;
};

/// Loads a template after the scene has begun, and places it below itself.
class Lazyload : public SuperBehaviour {
public:
    static void Describe(Type<Lazyload>& type) { type.Field("m_Reference", &Lazyload::m_Reference); }

private:
    void OnFirstFrame() override;
    Routine Load();

    AssetReference m_Reference;
};

} // namespace Tovemark::Games::Brantlow::ORM
