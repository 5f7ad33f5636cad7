/*
 * Fades the tagged ground renderers to one colour by tweening a property block that they all
 * share. The first living renderer decides the colour property and the starting colour for the
 * rest.
 */
#include "game/content/GroundColorHelper.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Scenes.h"

namespace Tovemark::Games::Brantlow::ORM {

void GroundColorHelper::ChangeGroundColor(Color target, float duration, Ease ease, const Callback& onComplete) {
    const Renderers* renderers = GetGroundRenderer();
    if (EmptyOrDestroyed(renderers)) {
        return;
    }
    // The check above has shown that one renderer is alive, so the search cannot reach the end.
    const Renderer& first = **std::ranges::find_if(*renderers, &Ref<Renderer>::Get);
    const Material& material = *first.SharedMaterial();
    const std::string property = material.HasProperty(Material::BASE_COLOR) ? Material::BASE_COLOR : Material::COLOR;
    if (!material.HasProperty(property)) {
        return;
    }

    m_propertyBlock = first.GetPropertyBlock();
    const Color own = m_propertyBlock.GetColor(property);
    // A default Color in the block is taken to mean no override, and the fade then starts from the
    // material's own colour.
    const Color start = own == Color() ? material.GetColor(property) : own;
    // Compares the squared distance: one channel off by 1/255 gives about 0.000015 and still
    // fades. Below the limit the callback runs at once and no signal is raised.
    if (const Vec4 change = target.ToVec4() - start.ToVec4(); glm::dot(change, change) < 1e-10f) {
        onComplete();
        return;
    }

    // The list is copied, so a new search during the fade does not change whom it paints;
    // renderers destroyed meanwhile are skipped.
    const auto paint = [renderers = *renderers, property](Color color) {
        m_propertyBlock.SetColor(property, color);
        for (const Ref<Renderer>& renderer : renderers) {
            if (renderer) {
                renderer->SetPropertyBlock(m_propertyBlock);
            }
        }
    };
    Tween::Value(start, target, duration, paint).SetEase(ease).OnComplete(onComplete);
    OnGroundColorChanged.Invoke(nullptr, {target, duration, ease});
}

const GroundColorHelper::Renderers* GroundColorHelper::GetGroundRenderer() {
    if (EmptyOrDestroyed(&m_groundRenderers)) {
        const std::vector<Ref<SceneObject>> grounds = Scenes::FindAllWithTag("Ground");
        if (grounds.empty()) {
            return nullptr;
        }
        m_groundRenderers.clear();
        for (const Ref<SceneObject>& ground : grounds) {
            if (const Ref<Renderer> renderer = ground->GetComponent<Renderer>()) {
                m_groundRenderers.push_back(renderer);
            }
        }
    }
    return &m_groundRenderers;
}

bool GroundColorHelper::EmptyOrDestroyed(const Renderers* renderers) {
    return !renderers || std::ranges::none_of(*renderers, &Ref<Renderer>::Get);
}

} // namespace Tovemark::Games::Brantlow::ORM
