/*
 * Photographs levels from their templates and gathers the pictures into PNG sheets, each with a
 * table of where its drawings lie. RenderLevelPreviews opens the window, then has one Studio stage
 * the levels in turn: a wide shot finds how much of the view a level fills, and a second, aimed by
 * that, becomes the preview. AddPreview makes a rimmed picture and a silhouette of it, and
 * WriteSheet lays them out in a grid once all levels are done. The shots share the Studio's
 * cameras, so each sets their aim anew.
 */
#include "app/previews/LevelPreviews.h"

#include "app/previews/Cutout.h"
#include "engine/core/Json.h"
#include "engine/os/Files.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/Instantiation.h"
#include "engine/scene/Template.h"
#include "game/model/definitions/LevelDefinition.h"

namespace Tovemark::App {
namespace {

using namespace Games::Brantlow;

/// A preview is the middle of a larger picture, which makes its ink lines bolder.
constexpr int WINDOW_SIZE = 1024;
constexpr int PREVIEW_SIZE = 512;
constexpr int SHEET_COLUMNS = 4;
/// How much of the preview the level spans; the rest is for its rim.
constexpr float FILL = 0.92f;
constexpr float WIDE_ANGLE = 40;

using Drawings = std::vector<std::pair<std::string, Cutout>>;

Color Palette(std::string_view name) {
    return ParseColor(name).value();
}

/// Two cameras in one place, before a black sky and a white one.
class Studio {
public:
    /// None when there is nothing to see.
    std::optional<Cutout> Photograph(const SceneObject& level) {
        const Ref<SceneObject> stage = Stage(level);
        // The level before left the cameras turned and zoomed, so they go back to rest before
        // anything is measured.
        Aim(m_restingAim, WIDE_ANGLE);
        std::optional<Cutout> picture;
        if (const std::optional<Rect> extent = Expose(WINDOW_SIZE).Extent()) {
            const float spread = std::tan(glm::radians(WIDE_ANGLE / 2));
            const Vec2 centre = Vec2(extent->x + extent->width / 2, extent->y + extent->height / 2) * spread;
            // Half the longer side as a tangent, widened for FILL, and doubled because the preview
            // is the middle 512 of 1024 pixels. A centred level with an extent of 1 gives 0.5 *
            // 0.364 / 0.92 * 2 = 0.396, a field of view of about 43 degrees.
            const float reach =
                std::max(extent->width, extent->height) / 2 * spread / FILL * WINDOW_SIZE / PREVIEW_SIZE;
            // Multiplied on the right, so the cameras turn about their own axes and not the
            // world's.
            Aim(m_restingAim * FromEuler(glm::degrees(Vec3(-std::atan(centre.y), std::atan(centre.x), 0))),
                2 * glm::degrees(std::atan(reach)));
            picture = Expose(PREVIEW_SIZE);
        }
        // Done for an empty picture too, or this level would still stand in the next one's shots.
        Destroy(stage);
        Destruction::Run();
        return picture;
    }

private:
    /// A copy of the level with only its looks.
    static Ref<SceneObject> Stage(const SceneObject& level) {
        const Ref<SceneObject> stage = SceneObject::Create("Stage");
        // Inactive before the level is copied into it, so that the copy does not come to life with
        // its scripts still on it.
        stage->SetActive(false);
        Instantiate(level, stage);
        // The renderers take over the meshes first, as the next loop removes the filters.
        for (const Ref<MeshFilter>& filter : stage->GetComponentsInChildren<MeshFilter>(true)) {
            filter->sceneObject()->AddComponent<MeshRenderer>()->SetSharedMesh(filter->SharedMesh());
        }
        for (const Ref<Component>& component : stage->GetComponentsInChildren<Component>(true)) {
            if (!component.As<Transform>() && !component.As<MeshRenderer>()) {
                Destroy(component);
            }
        }
        // The removal has to be complete before the stage is switched on.
        Destruction::Run();
        stage->SetActive(true);
        return stage;
    }

    void Aim(Quat rotation, float fieldOfView) const {
        m_tripod->transform()->SetRotation(rotation);
        for (const Ref<Camera>& camera : m_tripod->GetComponentsInChildren<Camera>(true)) {
            camera->SetFieldOfView(fieldOfView);
        }
    }

    // One sky is on at a time, and both shots show the same view. The braces fix the order, black
    // before white.
    Cutout Expose(int size) const {
        const auto before = [this](std::string_view sky) {
            m_tripod->Find(sky)->SetActive(true);
            std::unique_ptr<Texture> picture = Graphics::Capture();
            m_tripod->Find(sky)->SetActive(false);
            return picture;
        };
        return {*before("Black"), *before("White"), size};
    }

    Ref<SceneObject> m_tripod = Instantiate(Assets::Load<Template>("journal/PreviewCamera.yaml")->Root());
    // Must stay below m_tripod: members are initialised in the order they are declared, and this
    // one reads it.
    Quat m_restingAim = m_tripod->transform()->Rotation();
};

// Takes the picture by value because it draws on it, while the caller may add the same one to two
// sheets. The silhouette is copied between the rims, so it has the ink rim but not the white one.
void AddPreview(Drawings& sheet, const std::string& name, Cutout picture) {
    picture.AddRim(2, Palette("ink"));
    Cutout silhouette = picture;
    silhouette.ShadeIn(Palette("pencil"), Palette("#8b847c"));
    picture.AddRim(9, Palette("white"));
    sheet.emplace_back(name, std::move(picture));
    sheet.emplace_back(name + "_Shilouette", std::move(silhouette));
}

void WriteSheet(const std::filesystem::path& file, const Drawings& drawings) {
    // Rounds up, so that 5 drawings get (5 + 3) / 4 = 2 rows.
    const int rows = (static_cast<int>(drawings.size()) + SHEET_COLUMNS - 1) / SHEET_COLUMNS;
    Texture sheet(Int2(SHEET_COLUMNS, rows) * PREVIEW_SIZE);
    Json table = Json::Object();
    for (int index = 0; const auto& [name, drawing] : drawings) {
        const Int2 fromTop = Int2(index % SHEET_COLUMNS, index / SHEET_COLUMNS) * PREVIEW_SIZE;
        // The table counts from the top, the texture from the bottom. In a sheet of two rows,
        // drawing 5 is at (512, 512) in the table and is copied to y = 1024 - 512 - 512 = 0.
        drawing.CopyTo(sheet, {fromTop.x, sheet.Size().y - PREVIEW_SIZE - fromTop.y});
        table.Set(name, Json::Object({{"rect", Json::Array{fromTop.x, fromTop.y, PREVIEW_SIZE, PREVIEW_SIZE}},
                                      {"slice", Json::Array(4, 0)}}));
        ++index;
    }
    Files::Write(file, EncodePng(sheet));
    Files::Write(file.string() + ".sprites", table.Dump());
}

} // namespace

void RenderLevelPreviews(const std::filesystem::path& folder) {
    Window::Open("Previews", Int2(WINDOW_SIZE));
    Studio studio;
    std::map<std::string, Drawings> sheets;
    for (const Ref<LevelDefinition>& level :
         Assets::LoadAllAsync("Levels").WaitForCompletion().Results<LevelDefinition>()) {
        const Ref<Template> model = Assets::Load<Template>(level->LevelReference().Address());
        // A level without a model, or with nothing to see, is left out and does not count as its
        // world's first.
        if (const std::optional<Cutout> picture = model ? studio.Photograph(model->Root()) : std::nullopt) {
            const std::string world = level->Ref().substr(0, 1);
            // This reference outlives the insertion of "Modes" below, since a std::map does not
            // move its elements.
            Drawings& sheet = sheets["World" + world];
            // A world's first level also stands for the world, on chapter tiles.
            if (sheet.empty()) {
                AddPreview(sheets["Modes"], world, *picture);
            }
            AddPreview(sheet, level->Ref(), *picture);
        }
    }
    std::filesystem::create_directories(folder);
    for (const auto& [name, drawings] : sheets) {
        WriteSheet(folder / Format("SP_Preview_{0}.png", name), drawings);
    }
}

} // namespace Tovemark::App
