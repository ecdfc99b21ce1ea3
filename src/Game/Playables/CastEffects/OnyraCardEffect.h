#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Timeline/Director.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Rect.h"
#include "Game/Battle/BattleLogic/Projectiles.h"
#include "Game/Playables/CastEffects/SkillCard.h"
#include "Game/Subsystems/Tickable/DirectorTickableItem.h"

namespace Engine {
class ComponentSettings;
}

namespace Game::Playables {

class ShootArgs;

// The cast effect of a special card: its card view, a UI timeline that animates the card on the battle overlay
// and a world timeline that plays in the scene and fires the card's projectiles. Both are joined at run time into
// one timeline played faster by `speedFactor` on the battle's World group; when the UI part ends the card is
// told. The card can be lent to a panel, and its place on the screen is where the projectiles leave from.
class OnyraCardEffect final : public Engine::Component {
public:
    static constexpr std::string_view oc_ = "oc_";
    static constexpr std::string_view ResourcesSubfolder = "OnyraCardEffects";
    static constexpr int TickableGroupID = 1;

    Engine::Ref<Engine::Director> totalPlayableDirector;
    Engine::Ref<SkillCard> card;
    Engine::Ref<Engine::Canvas> stubCanvas;
    Engine::Ref<Engine::Camera> stubCanvasCamera;
    Engine::Ref<Engine::Director> uiPlayableDirector;
    Engine::Ref<Engine::Director> worldPlayableDirector;
    float speedFactor = 2.0f;

    static std::string Address(std::string_view kind)
    {
        return std::string(ResourcesSubfolder) + "/" + std::string(kind);
    }

    SkillCard* GetSkillCard() const { return card.Get(); }
    Engine::RectTransform* CardRectTransform() const;
    // Null without the combined director or before the combined timeline is built.
    std::shared_ptr<Engine::TimelineAsset> TotalTimelineAsset() const;
    Engine::PlayState TotalPlayableDirector_State() const;
    // Made on first use, once the combined timeline exists (the item takes its nested directors off the frames).
    DirectorTickableItem& TickableItem();
    Engine::Canvas* NewCanvas() const { return newCanvas.Get(); }

    // Lends the card to `newParent` (its own parent is remembered the first time).
    SkillCard* MoveCardAndReturn(Engine::Transform& newParent);
    void SetCardParentToOld();
    // Plays the combined timeline with shot arguments for the world timeline's shoot clips; a cast still playing
    // starts over.
    void Play(std::shared_ptr<ShootArgs> shootArgs);
    void RebuildTotalTimeline(bool force);

    // The world point one unit before the main camera at the card's place on the screen. Without a borrowed
    // canvas, a camera or a measurable canvas: an error naming the effect, and the card's world position.
    static Engine::Vector3 ResolveStartPosition(const OnyraCardEffect& effect);
    // One set of stub projectiles, one per target, leaving from `from()` at each shot.
    static std::shared_ptr<ShootArgs> CreateShootArgs(std::function<Engine::Vector3()> from,
                                                      const std::vector<Engine::Vector3>& targets);
    static Engine::Vector3 ResolveProjectile(const Engine::Vector3& from, const BattleLogic::IProjectile& projectile);
    // Plays at the targets without a battle.
    void OnClick(const std::vector<Engine::Vector3>& targets);
    // A character of the scene picked at random; none without characters.
    static std::vector<Engine::Vector3> Debug_GetRandomTargets(bool showWarning);
    static void AdjustCardRect(Engine::Rect& rect, float factor, Engine::Vector2 canvasOffset);

    // {"totalPlayableDirector": {"ref": ".", "component": "Director"}, "card": {"ref": "Card", "component":
    //  "SkillCard"}, "stubCanvas": ..., "stubCanvasCamera": ..., "uiPlayableDirector": ...,
    //  "worldPlayableDirector": ..., "speedFactor": 2}; a speed factor that is not positive fails the load.
    static void Read(OnyraCardEffect& effect, const Engine::ComponentSettings& settings);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // kept-empty: OnyraCardEffect::OnTotalTimelineCompleted marks the end of the whole cast; nothing waits on it yet.
    void OnTotalTimelineCompleted() {}
    void OnUITimelineCompleted();

    Engine::Ref<Engine::Transform> oldCardParent;
    Engine::Ref<Engine::Canvas> newCanvas;
    std::unique_ptr<DirectorTickableItem> tickableItem;
};

} // namespace Game::Playables
