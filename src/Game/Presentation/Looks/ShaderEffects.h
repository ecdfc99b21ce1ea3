#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IDisposable.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Game::Subsystems {

// The named looks of a character model, each one material for all its renderers. A look is shown while a
// subscription to it lives; the most recent live subscription wins, and with none left the default look
// returns. An outline colour, once set, survives every change of look.
class ShaderEffects final : public Engine::Component {
public:
    static constexpr const char* OutlineColorProperty = "_OutlineColor";

    struct EffectMaterial {
        std::string Name;
        std::shared_ptr<Engine::Material> Material;
    };

    // kept-name: Subsciption, spelled so on purpose.
    // Keeps its look shown until disposed. Disposing again, or after the model is gone, is a logged no-op.
    class Subsciption final : public Engine::IDisposable {
    public:
        Subsciption(ShaderEffects& parent, std::string effect);
        void Dispose() override;
        const std::string Effect;

    private:
        Engine::Ref<ShaderEffects> parent;
        bool disposed = false;
    };

    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    std::shared_ptr<Engine::Material> defaultMaterial;
    std::vector<EffectMaterial> materials;

    // Shows the look now and keeps it while the subscription lives.
    std::shared_ptr<Engine::IDisposable> ApplyEffect(const std::string& effect);
    // The default look; the subscriptions stay as they are.
    void Restore();
    // kept-name: SetOulineColor, spelled so on purpose.
    void SetOulineColor(Engine::Color color);

    // The look shown; empty for the default.
    const std::string& CurrentEffect() const { return currentEffect; }
    std::size_t LiveSubscriptions() const { return appliedEffects.size(); }
    const std::optional<Engine::Color>& OutlineColor() const { return outlineColor; }

protected:
    void Start() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Show(const std::string& effect);
    void ApplyOutlineColor();
    // False when the subscription was not live.
    bool End(const Subsciption& subscription);

    std::string currentEffect;
    std::vector<const Subsciption*> appliedEffects;
    std::optional<Engine::Color> outlineColor;
};

} // namespace Game::Subsystems
