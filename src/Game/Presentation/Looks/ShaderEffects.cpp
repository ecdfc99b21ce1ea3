/*
 * Swaps one shared material across a model's renderers and keeps a list of live subscriptions that
 * decides which one. ApplyEffect shows a look and adds its subscription at the back; Dispose comes
 * back through End, which removes the entry and shows the new last one or the default. Show and
 * Restore both finish by writing the outline colour again, since they have just replaced the
 * materials that carried it.
 */
#include "Game/Presentation/Looks/ShaderEffects.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Utils/Logger.h"

namespace Game::Subsystems {

namespace {

Logger& Log()
{
    static Logger& log = Logger::Create("ShaderEffects");
    return log;
}

} // namespace

ShaderEffects::Subsciption::Subsciption(ShaderEffects& parent, std::string effect)
    : Effect(std::move(effect)), parent(&parent)
{
}

void ShaderEffects::Subsciption::Dispose()
{
    // A look ends once; the battle may end it again while a state goes, or after the model went back to its pool.
    if (disposed) {
        Log().LogWarning(fmt::format("stop because the look {0} was ended already", Effect));
        return;
    }
    disposed = true;
    ShaderEffects* owner = parent.Get();
    if (!owner) {
        Log().LogWarning(fmt::format("stop because the model of the look {0} is gone", Effect));
        return;
    }
    if (!owner->End(*this)) Log().LogWarning(fmt::format("stop because the look {0} was not live", Effect));
}

std::shared_ptr<Engine::IDisposable> ShaderEffects::ApplyEffect(const std::string& effect)
{
    Show(effect);
    auto subscription = std::make_shared<Subsciption>(*this, effect);
    // The list keeps the plain address, while the caller gets the owning pointer. Entries are told
    // apart by address, so two subscriptions to one look end separately.
    appliedEffects.push_back(subscription.get());
    return subscription;
}

bool ShaderEffects::End(const Subsciption& subscription)
{
    const auto found = std::find(appliedEffects.begin(), appliedEffects.end(), &subscription);
    if (found == appliedEffects.end()) return false;
    appliedEffects.erase(found);
    const std::string next = appliedEffects.empty() ? std::string() : appliedEffects.back()->Effect;
    // Ending a look below the top changes nothing on screen: with A then B applied, ending A
    // leaves B last and already shown, while ending B brings A back.
    if (next == currentEffect) return true;
    if (next.empty())
        Restore();
    else
        Show(next);
    return true;
}

void ShaderEffects::Show(const std::string& effect)
{
    const auto entry = std::find_if(materials.begin(), materials.end(),
                                    [&](const EffectMaterial& material) { return material.Name == effect; });
    // A name without an entry puts a null material on the renderers, and ApplyOutlineColor then
    // skips them.
    std::shared_ptr<Engine::Material> material = entry != materials.end() ? entry->Material : nullptr;
    for (auto& renderer : renderers)
        if (auto* alive = renderer.Get()) alive->SetSharedMaterial(material);
    currentEffect = effect;
    ApplyOutlineColor();
}

void ShaderEffects::Restore()
{
    for (auto& renderer : renderers)
        if (auto* alive = renderer.Get()) alive->SetSharedMaterial(defaultMaterial);
    currentEffect.clear();
    ApplyOutlineColor();
}

void ShaderEffects::SetOulineColor(Engine::Color color)
{
    outlineColor = color;
    ApplyOutlineColor();
}

void ShaderEffects::ApplyOutlineColor()
{
    if (!outlineColor) return;
    for (auto& renderer : renderers) {
        auto* alive = renderer.Get();
        if (!alive || !alive->SharedMaterial()) continue;
        alive->GetMaterial()->SetColor(OutlineColorProperty, *outlineColor);
    }
}

void ShaderEffects::Start()
{
    currentEffect.clear();
}

// The copy shares the materials and takes over the outline colour, but it gets no subscriptions
// and no current look.
Engine::Component* ShaderEffects::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ShaderEffects>();
    copy->renderers = renderers;
    copy->defaultMaterial = defaultMaterial;
    copy->materials = materials;
    copy->outlineColor = outlineColor;
    return copy;
}

// CopyTo leaves the copy's references on the original's renderers; here each one goes through the
// clone map.
void ShaderEffects::RemapReferences(const Engine::CloneMap& map)
{
    for (auto& renderer : renderers) renderer = map.Remap(renderer);
}

} // namespace Game::Subsystems
