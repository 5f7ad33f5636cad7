#pragma once

#include "engine/assets/Asset.h"

namespace Tovemark::Engine {

/// Loads all content and tries it against the rules that would otherwise fail in silence.
class ContentCheck {
public:
    using Rule = void (*)(ContentCheck& check);

    /// A rule reports mistakes with Report, or by throwing ContentError.
    static void AddRule(Rule rule);

    /// One line for each mistake, beginning with its file and line.
    static std::vector<std::string> Run();

    /// Every file that loaded as a T.
    template <class T> std::vector<Ref<T>> All() const {
        std::vector<Ref<T>> found;
        for (const Ref<Asset>& asset : m_assets) {
            if (const Ref<T> match = asset.As<T>()) {
                found.push_back(match);
            }
        }
        return found;
    }

    void Report(const DataNode& place, std::string_view mistake);
    void Report(const Asset& asset, std::string_view mistake) { Report(asset.Origin(), mistake); }
    /// Reports what `step` throws, so that a rule can go on to its next asset.
    void Try(const std::function<void()>& step);

private:
    void Add(std::string line);

    std::vector<Ref<Asset>> m_assets;
    std::vector<std::string> m_mistakes;
};

} // namespace Tovemark::Engine
