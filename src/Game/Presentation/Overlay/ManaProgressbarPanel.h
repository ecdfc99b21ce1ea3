#pragma once

#include <memory>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class CurvedImage;
class Image;
class Text;
} // namespace Engine

namespace Game::Presentation {

namespace ManaProgressbarPanelTypes {

using IntRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;

struct Model {
    Model() = default;
    // A missing stream is an ArgumentNullException naming it.
    Model(IntRP cur, IntRP max);
    // Two constants that never change.
    Model(int cur, int max);

    IntRP Cur;
    IntRP Max;
};

} // namespace ManaProgressbarPanelTypes

// A vertical mana gauge: the full filler slides down by the empty fraction of its height, its curved surface
// following it every frame.
class ManaProgressbarPanel final : public AbstractView<ManaProgressbarPanelTypes::Model> {
public:
    using Model = ManaProgressbarPanelTypes::Model;

    Engine::Ref<Engine::Image> filler;
    Engine::Ref<Engine::CurvedImage> fillerCurvedImage;
    Engine::Ref<Engine::Text> amountText;

    // The empty fraction of the gauge, 0 to 1; a maximum of none is an empty gauge.
    static float EmptyOf(int cur, int max);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    void Update() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RefreshElements();
};

} // namespace Game::Presentation
