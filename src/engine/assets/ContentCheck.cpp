/*
 * Loads every catalogued file, then runs the registered rules over the loaded assets and returns
 * the collected mistakes. Each load and each rule runs inside Try, so a std::exception becomes a
 * line and the next step still runs.
 */
#include "engine/assets/ContentCheck.h"

#include "engine/assets/AssetCache.h"

namespace Tovemark::Engine {
namespace {

std::vector<ContentCheck::Rule> s_rules;

} // namespace

void ContentCheck::AddRule(Rule rule) {
    s_rules.push_back(rule);
}

std::vector<std::string> ContentCheck::Run() {
    ContentCheck check;
    for (const auto& file : Catalog::AllFiles()) {
        check.Try([&] { check.m_assets.emplace_back(AssetCache::Acquire(file.first)); });
    }
    // Rules come after all the loads, so that All can offer a rule every asset that loaded.
    for (const Rule rule : s_rules) {
        check.Try([&] { rule(check); });
    }
    return check.m_mistakes;
}

void ContentCheck::Report(const DataNode& place, std::string_view mistake) {
    Add(place.Place() + ": " + std::string(mistake));
}

void ContentCheck::Try(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& mistake) {
        Add(mistake.what());
    }
}

void ContentCheck::Add(std::string line) {
    // A broken file fails everything that uses it with the same line.
    if (std::ranges::find(m_mistakes, line) == m_mistakes.end()) {
        m_mistakes.push_back(std::move(line));
    }
}

} // namespace Tovemark::Engine
