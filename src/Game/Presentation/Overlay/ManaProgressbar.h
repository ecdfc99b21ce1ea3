#pragma once

#include <memory>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class Text;
}

namespace Game::Elements {
class ExtraFiller1;
}

namespace Game::Presentation {

namespace ManaProgressbarTypes {

using FloatRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<float>>;
using IntRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;

// The player side's mana for one battle. The view writes the last two fields, so a model is shared, not copied.
class Model {
public:
    // A missing stream is an ArgumentNullException naming it.
    Model(FloatRP cur, IntRP max);
    // Two constants that never change.
    Model(float cur, int max);

    FloatRP Cur;
    IntRP Max;
    bool IsWasFirstFix = false;
    float PrevNormalizedProgress = 0.0f;
};

} // namespace ManaProgressbarTypes

// The battle's mana as two fillers: a fall shows at once on the front one while the back one slides down after
// it; a rise moves both. The whole mana over the maximum, at most one refresh a frame.
class ManaProgressbar final : public AbstractView<std::shared_ptr<ManaProgressbarTypes::Model>> {
public:
    using Model = ManaProgressbarTypes::Model;
    using ModelPtr = std::shared_ptr<Model>;

    Engine::Ref<Elements::ExtraFiller1> mainFiller;
    Engine::Ref<Elements::ExtraFiller1> bgFiller;
    Engine::Ref<Engine::Text> curProgressText;
    Engine::Ref<Engine::Text> maxProgressText;
    Engine::Ref<Engine::Text> titleText;

    // The filled fraction for a mana value: the whole part over the maximum, nothing for a maximum of none.
    static float TargetOf(float cur, int max);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RefreshElements();
};

} // namespace Game::Presentation
