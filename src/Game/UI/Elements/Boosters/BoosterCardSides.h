#pragma once

#include <string>

#include "Engine/Objects/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Game::Elements {

namespace BoosterCardBackSideTypes {
struct Model {
    explicit Model(std::string icon = {}) : Icon(std::move(icon)) {}
    std::string Icon;
};
} // namespace BoosterCardBackSideTypes

// The back of a closed booster card: the card's own back picture, or one of the fixed looks of the gold, pet
// fragment and special-card backs.
class BoosterCardBackSide final : public AbstractView<BoosterCardBackSideTypes::Model> {
public:
    using Model = BoosterCardBackSideTypes::Model;
    static constexpr const char* goldIcon = "ca_gold.boosters.ui";
    static constexpr const char* petFragmentIcon = "ca_pet_fragment.boosters.ui";
    static constexpr const char* onyraIcon = "ca_onyra.boosters.ui";

    struct Parts {
        Engine::Ref<Engine::RectTransform> defaultContainer;
        Engine::Ref<Engine::Image> defaultIcon;
        // Shared by the gold and pet-fragment looks.
        Engine::Ref<Engine::RectTransform> case1Container;
        Engine::Ref<Engine::Image> moneyIcon;
        Engine::Ref<Engine::Image> petFragmentIcon;
        Engine::Ref<Engine::RectTransform> onyraContainer;
    };
    Parts& GetParts() { return parts; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Parts parts;
    LatestSpriteRequest request;
};

namespace BoosterChargeViewTypes {
struct Model {
    std::string Icon;
    bool IsOn = false;
};
} // namespace BoosterChargeViewTypes

// One charge pip of the booster screen, lit while its charge is available.
class BoosterChargeView final : public AbstractView<BoosterChargeViewTypes::Model> {
public:
    using Model = BoosterChargeViewTypes::Model;
    static constexpr const char* upIcon = "br_charge_triangle_up.common.ui";
    static constexpr const char* downIcon = "br_charge_triangle_down.common.ui";

    Engine::Ref<Engine::Image> icon;
    std::string disabledMaterial;

    // The pips alternate up and down from an upward first; those below the available count are lit.
    static Model CreateModel(int chargeIndex, int availableCardsCount);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    LatestSpriteRequest request;
};

} // namespace Game::Elements
