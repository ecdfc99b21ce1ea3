#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Skins/CharacterProgressbarsSettings.h"

namespace Game::Elements {

namespace CharacterProgressbarTypes {
using Value = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;

// A live value over a fixed maximum, an optional second value drawn at the end of the filled part, and
// optional segments of so many units each.
class Model {
public:
    Model() = default;
    Model(Value curValue, Value extraValue, int maxValue, int singleBarSize, bool needShowBars,
          CharacterProgressbarSkin skin, std::function<std::string()> debugInfoGetter = {});

    Value CurValue;
    Value ExtraValue;
    int MaxValue = 0;
    int SingleBarSize = 0;
    bool NeedShowBars = false;
    CharacterProgressbarSkin Skin;
    std::function<std::string()> DebugInfoGetter;

    // Subscriptions made through the model, shared by its copies; disposed by `Clear`.
    void SubscribeToCurValue(std::function<void(int)> action);
    void SubscribeToExtraValue(std::function<void(int)> action);
    void Clear();

private:
    std::shared_ptr<Engine::CompositeDisposable> disposables = std::make_shared<Engine::CompositeDisposable>();
};
} // namespace CharacterProgressbarTypes

// The thin bar over a character in the world: the mask's edge follows the live value, an extra part at the end
// of the filled length shows the second value, and segments with separators cut the bar into fixed units.
// Not a view of the view base: `Init` shows a model, `Clear` forgets it.
class CharacterProgressbar final : public Engine::Component {
public:
    using Model = CharacterProgressbarTypes::Model;
    static constexpr const char* BarItemName = "BarItem";
    static constexpr const char* BarItemSeparatorName = "BarItemSeparator";

    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::RectTransform> barMask;
    Engine::Ref<Engine::Image> barBackground;
    Engine::Ref<Engine::RectTransform> extraFiller;
    Engine::Ref<Engine::RectTransform> barItems;
    Engine::Color separatorColor{1.0f, 1.0f, 1.0f, 80.0f / 255.0f};
    float separatorWidth = 25.0f;

    // Shows the model, clearing the earlier one. A maximum of 0 or less shows an empty bar and segments of 0
    // or less none, each with an error.
    void Init(Model newModel);
    // Forgets the model, its segments and this bar's subscriptions; without a model it does nothing.
    void Clear();
    void RefreshProgress();
    const std::optional<Model>& CurrentModel() const { return model; }

protected:
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void CreateBars(int maxValue, int singleBarSize);
    void CreateBarItem(int weight);
    void DestroyBars();

    std::optional<Model> model;
    // This bar's own subscriptions: copies of a model may be shown by other bars, which keep theirs.
    Engine::CompositeDisposable subscriptions;
    LatestSpriteRequest backgroundRequest;
    LatestSpriteRequest barRequest;
};

} // namespace Game::Elements
