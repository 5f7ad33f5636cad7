/*
 * Lets a test put markup and a style sheet on screen with one call and look elements up by name
 * afterwards. The texts become assets under a fresh name, a scene object shows them, and frames
 * run before control returns.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/ui/ScreenDocument.h"
#include "support/EngineTest.h"

namespace Tovemark::Engine {

/// Shows documents that a test writes out. The panel is 1920 x 1080.
template <class Base = EngineTest> class UiTest : public Base {
protected:
    Ref<Element> Show(std::string_view markup, std::string_view sheet = {}) {
        const std::string name = Format("test/{0}", m_count++);
        this->AddAsset(name + ".css", sheet);
        this->AddAsset(name + ".xml", Format("<UI><Style src='{0}.css'/>{1}</UI>", name, markup));
        const Ref<SceneObject> object = this->Spawn("components: [ScreenDocument: {source: " + name + ".xml}]");
        Base::RunFrames();
        return m_root = object->GetComponent<ScreenDocument>()->Root();
    }

    // Searches only the document shown last; Show must have been called before.
    template <class T = Element> Ref<T> Get(std::string_view name) const { return m_root->Find<T>(name); }

    Ref<Element> m_root;

private:
    int m_count = 0;
};

// GoogleTest finds this by the argument's namespace and uses it for rectangles in failure
// messages.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << Format("({0}, {1}, {2}, {3})", rect.x, rect.y, rect.width, rect.height);
}

} // namespace Tovemark::Engine
