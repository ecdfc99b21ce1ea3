#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Quaternion.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Presentation/Preview/PreviewCharacters.h"
#include "Game/Presentation/Preview/PreviewWorldSettings.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"

namespace Engine {
class Camera;
class RenderTexture;
class Shader;
class Transform;
} // namespace Engine

namespace Game {
class IFogStateData;
}

namespace Game::Presentation::Preview {

// One character alone in a small scene of its own, drawn by its camera into a texture a dialog shows. A dialog
// displays a kind on its own behalf (it is the owner); only that owner, or a forced call, hides it. While it is
// up the world runs at quality 2 with the preview's lightmaps and fog and its floor takes no touches. The
// character plays its greeting variant when it has one ("<kind>_hi") and cycles: the begin animation once, then
// "idle_collection" three times and "collection_action", over and over. Of displays overlapping while their
// models load, the newest wins: an older one gives back what it loaded.
class Simple3DView final : public MonoSingleton<Simple3DView> {
public:
    static constexpr const char* victory = "victory";
    static constexpr const char* idle_collection = "idle_collection";
    static constexpr const char* idle_collection_begin = "idle_collection_begin";
    static constexpr const char* collection_action = "collection_action";
    static constexpr int NeedIterationsForPhase3 = 3;
    static constexpr const char* BorderShaderName = "Tarnwick/UnlitBorder";
    static constexpr const char* NewShaderName = "Unlit/Texture";

    // What the preview scene gives it.
    struct Parts {
        Engine::Ref<Engine::Transform> cameraPivot;
        Engine::Ref<Engine::Camera> camera;
        Engine::Ref<Engine::Transform> characterContainer;
        std::shared_ptr<const IFogStateData> FogState;
    };
    void Configure(Parts value) { parts = std::move(value); }

    // A missing owner or kind fails at once with an argument-null error naming it. The kind shown already is
    // left as it is, whoever asks. Fails when the kind's model cannot be loaded.
    Engine::Task<> Display(const void* owner, std::string kind, int tickableGroupId,
                           bool isDestroyCharacterImmediately);
    void TryHide(const void* owner);
    // kept-name: needReturnSerrings, spelled so on purpose.
    void ForceHide(bool isDestroyCharacter, bool needReturnSerrings);
    void FixRenderTexture(std::shared_ptr<Engine::RenderTexture> renderTexture);
    // "victory", then the callback (also when the preview is hidden meanwhile), then the cycle without its begin
    // animation unless the preview was hidden or another routine took over. Completes once the cycle is started.
    Engine::Task<> PlayVictoryAndThenIdle(std::function<void()> onVictoryFinished);

    bool HasCharacter() const { return static_cast<bool>(character); }
    bool Character_IsDestroyed() const { return characterSet && !character; }
    Playables::ObjectAnimations* Character() const { return character.Get(); }
    Engine::Transform* CameraPivot() const { return parts.cameraPivot.Get(); }
    const void* CurrentOwner() const { return currentOwner; }
    const std::optional<std::string>& CurrentKind() const { return currentKind; }
    std::shared_ptr<const Engine::Shader> NewShader();

    // The characters come from a pool of the preview's own unless others are installed.
    void SetCharacters(std::shared_ptr<IPreviewCharacters> value);
    IPreviewCharacters& Characters();
    PreviewWorldSettings& WorldSettings() { return worldSettings; }

protected:
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override { return target.AddComponent<Simple3DView>(); }

private:
    using Model = IPreviewCharacters::Model;

    static Engine::Task<> Show(Engine::Ref<Simple3DView> self, const void* owner, std::string kind, int tickableGroupId,
                               bool isDestroyCharacterImmediately);
    static Engine::Task<Model> Load(std::shared_ptr<IPreviewCharacters> characters, std::string kind);
    void Hide(const void* owner, bool force, bool isDestroyCharacter, bool needReturnSettings);
    void Place(const Model& loaded, const std::string& kind, int tickableGroupId);
    void DestroyCharacter();
    void TryFixShader();
    static Engine::Task<bool> PlayAsync(Engine::Ref<Simple3DView> self, std::string animName,
                                        Engine::CancellationToken cancellationToken);
    static Engine::Task<> PlayIdle(Engine::Ref<Simple3DView> self, bool playBegin,
                                   Engine::CancellationToken cancellationToken);
    static Engine::Task<> Victory(Engine::Ref<Simple3DView> self, Engine::CancellationToken cancellationToken,
                                  std::function<void()> onVictoryFinished);
    Engine::CancellationToken CreateCancellationTokenSource();
    void ClearCancellationTokenSource();
    // True while `character` is live and no other display or hide has come since `display`.
    bool IsCurrent(std::uint64_t display) const { return display == displays; }

    Parts parts;
    Model character;
    bool characterSet = false;
    const void* currentOwner = nullptr;
    std::optional<std::string> currentKind;
    std::optional<std::vector<std::pair<Engine::Ref<Engine::GameObject>, int>>> obj_BaseLayer_Dict;
    std::unique_ptr<Engine::CancellationTokenSource> cancellationTokenSource;
    std::optional<Engine::Quaternion> startedCameraPivotRotation;
    std::shared_ptr<const Engine::Shader> newShader;
    std::shared_ptr<IPreviewCharacters> characters;
    PreviewWorldSettings worldSettings;
    // Counts displays and hides, so a display resumed after a newer one knows it is stale.
    std::uint64_t displays = 0;
};

} // namespace Game::Presentation::Preview
