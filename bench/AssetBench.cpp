#include "Bench.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

namespace Tovemark::Bench {
namespace {

using namespace Engine;

std::vector<std::string> LevelModels() {
    std::vector<std::string> models;
    for (const auto& [path, file] : Catalog::AllFiles()) {
        if (path.starts_with("levels/models/") && path.ends_with(".yaml")) {
            models.push_back(path);
        }
    }
    return models;
}

/// What the main thread does to make each level's model from text that has been parsed, with nothing else loaded.
void BuildLevelModels(benchmark::State& state) {
    const std::vector<std::string> models = LevelModels();
    for (const std::string& model : models) {
        Assets::LoadAsync(model).WaitForCompletion().Release();
    }
    for (auto _ : state) {
        state.PauseTiming();
        AssetCache::Clear();
        state.ResumeTiming();
        for (const std::string& model : models) {
            Assets::LoadAsync(model).WaitForCompletion().Release();
        }
    }
    state.counters["models"] = static_cast<double>(models.size());
    AssetCache::Clear();
}
BENCHMARK(BuildLevelModels)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Tovemark::Bench
