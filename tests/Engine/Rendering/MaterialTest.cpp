/*
 * Checks how renderers share, copy and clone materials, how shaders are found by name, and how
 * material assets are read from JSON. The renderer tests compare pointers to tell a shared
 * material from a private copy, and compare property values to see which renderers a write
 * reaches. DrawingMaterial leaves the sharing as it is while GetMaterial gives the renderer a
 * copy, so the order of the calls decides what is shared.
 */
#include <gmock/gmock.h>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Resources/AssetCache.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/World/ShapeRenderer.h"
#include "Engine/World/WorldSystem.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::ShapeRenderer;

class MaterialTest : public RuntimeTest {
protected:
    // A null material leaves the renderer unassigned, so it draws with the world's default one.
    ShapeRenderer& Make(const char* name, const std::shared_ptr<Material>& material)
    {
        auto* renderer = Engine::GameObject::Create(name)->AddComponent<ShapeRenderer>();
        if (material) renderer->SetSharedMaterial(material);
        return *renderer;
    }
};

TEST_F(MaterialTest, ReadingARenderersMaterialCopiesItOnceAndWritingTheSharedOneReachesTheRest)
{
    const auto shared = std::make_shared<Material>("Unlit/Color");
    shared->SetName("Grid");
    ShapeRenderer& a = Make("A", shared);
    ShapeRenderer& b = Make("B", shared);

    // Written before any GetMaterial call, so both renderers still draw with this one object.
    shared->SetFloat("_Glow", 1.0f);
    EXPECT_EQ(a.DrawingMaterial()->GetFloat("_Glow"), 1.0f);
    EXPECT_EQ(b.DrawingMaterial()->GetFloat("_Glow"), 1.0f);

    const auto own = a.GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a.GetMaterial(), own) << "one copy, made once";
    EXPECT_EQ(a.SharedMaterial(), own) << "the copy is what the renderer draws with";
    EXPECT_EQ(own->Name(), "Grid (Instance)");
    EXPECT_EQ(own->ShaderName(), "Unlit/Color");
    EXPECT_EQ(own->GetFloat("_Glow"), 1.0f);

    // The two writes go opposite ways: 5 on the copy must leave the shared 1 alone, and red on the
    // shared one must reach b but not a.
    own->SetFloat("_Glow", 5.0f);
    shared->SetColor(Color::Red());
    EXPECT_EQ(shared->GetFloat("_Glow"), 1.0f) << "the copy is the renderer's alone";
    EXPECT_EQ(b.DrawingMaterial(), shared);
    EXPECT_EQ(b.DrawingMaterial()->GetColor(), Color::Red());
    EXPECT_EQ(a.DrawingMaterial()->GetColor(), Color::White()) << "a copy no longer shares";

    // Assigning drops the renderer's copy. The local pointer keeps the old one alive, so its
    // address can't be reused and the comparison below means something.
    a.SetSharedMaterial(shared);
    EXPECT_FALSE(a.HasOwnMaterial());
    EXPECT_NE(a.GetMaterial(), own) << "a new shared material gives a new copy on the next read";
}

TEST_F(MaterialTest, WithoutAMaterialTheDefaultOneIsCopiedNotChanged)
{
    ShapeRenderer& plain = Make("Plain", nullptr);
    const auto fallback = runtime->World().DefaultMaterial();
    EXPECT_EQ(plain.DrawingMaterial(), fallback);
    // Painting the default itself would recolor each renderer without a material, which the fresh
    // one made below would show.
    plain.GetMaterial()->SetColor(Color::Black());
    EXPECT_EQ(fallback->GetColor(), Color::White());
    EXPECT_EQ(Make("Other", nullptr).DrawingMaterial()->GetColor(), Color::White());
}

TEST_F(MaterialTest, ACloneGetsItsOwnCopyOfAnOwnMaterialAndSharesTheShared)
{
    const auto shared = std::make_shared<Material>();
    ShapeRenderer& withOwn = Make("Own", shared);
    withOwn.GetMaterial()->SetFloat("_X", 2.0f);
    ShapeRenderer& sharing = Make("Sharing", shared);
    auto& ownCopy = Engine::ObjectCloner::Clone(withOwn);
    auto& sharingCopy = Engine::ObjectCloner::Clone(sharing);
    EXPECT_TRUE(ownCopy.HasOwnMaterial());
    // A different pointer with the same 2 means the private material was copied. If it were
    // shared, a write through one renderer would change the other.
    EXPECT_NE(ownCopy.GetMaterial(), withOwn.GetMaterial());
    EXPECT_EQ(ownCopy.GetMaterial()->GetFloat("_X"), 2.0f);
    EXPECT_EQ(sharingCopy.SharedMaterial(), shared);
}

TEST_F(MaterialTest, ShadersAreNamesAndSourceTextIsRefused)
{
    LogCapture log;
    EXPECT_NE(Engine::Shader::Find("Unlit/Color"), nullptr);
    EXPECT_EQ(Engine::Shader::Find("Nobody/Knows"), nullptr);
    // Registering the bare name is enough for Find to succeed.
    runtime->World().RegisterShader("Game/Water");
    EXPECT_NE(Engine::Shader::Find("Game/Water"), nullptr);
    EXPECT_EQ(Engine::Shader::FromSource("Shader \"X\" { SubShader { Pass { } } }"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "never compiled"));

    Material material("Unlit/Color");
    // Null is also what a failed Find gives, so a lookup that misses leaves the material with the
    // shader it had.
    material.SetShader(nullptr);
    EXPECT_EQ(material.ShaderName(), "Unlit/Color");
}

TEST_F(MaterialTest, MaterialAssetsReadTheirPropertiesStrictly)
{
    TempFolder root;
    // _Tint lists three numbers, and its alpha is filled in as 1.
    WriteFile(root.Path() / "Materials" / "Grid.json", R"({"kind": "material", "shader": "Unlit/Color",
        "color": "#FF000080", "floats": {"_Glow": 0.5}, "colors": {"_Tint": [0, 1, 0]}, "renderQueue": 3000})");
    WriteFile(root.Path() / "Materials" / "Bad.json", R"({"kind": "material", "shaderSource": "Shader {}"})");
    // Declared after the folder and therefore destroyed before it, while the path it was given
    // still exists.
    ScopedResourcesRoot scoped(root.Path());
    const auto grid = runtime->Assets().Load<Material>("Materials/Grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Name(), "Grid");
    EXPECT_EQ(grid->GetColor().ToHex(), "#FF000080");
    EXPECT_EQ(grid->GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(grid->GetColor("_Tint"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(grid->RenderQueue(), 3000);
    EXPECT_TRUE(grid->HasProperty("_Glow"));
    EXPECT_FALSE(grid->HasProperty("_Nope"));
    EXPECT_THROW(runtime->Assets().LoadOrThrow("Materials/Bad", Material::kind), Engine::AssetError);
}

} // namespace
} // namespace TestSupport
