#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/ScriptableObjectSingleton.h"

namespace Game {

// The look of one kind of floating message. Colours are written "#RRGGBB" or "#RRGGBBAA"; the font style as
// flag names joined by "|" ("Bold|Italic", "Normal").
class FlyingMessageSkin {
public:
    const Engine::Color& Color() const { return color; }
    bool UseColorGradient() const { return useColorGradient; }
    const Engine::ColorGradient& ColorGradient() const { return colorGradient; }
    Engine::FontStyle FontStyle() const { return fontStyle; }
    int FontSize() const { return fontSize; }
    const std::string& Material() const { return material; }

    // `where` names the skin in errors.
    void Read(const nlohmann::json& json, const std::string& where);

    Engine::Color color = Engine::Color::White();
    bool useColorGradient = false;
    Engine::ColorGradient colorGradient;
    Engine::FontStyle fontStyle = Engine::FontStyle::Normal;
    int fontSize = 40;
    std::string material;
};

// The skins of the message kinds.
class FlyingMessageSkinsBank {
public:
    const FlyingMessageSkin& DamageSkin() const { return damageSkin; }
    const FlyingMessageSkin& EnemyDamageSkin() const { return enemyDamageSkin; }
    const FlyingMessageSkin& CriticalDamageSkin() const { return criticalDamageSkin; }
    const FlyingMessageSkin& EnemyCriticalDamageSkin() const { return enemyCriticalDamageSkin; }
    const FlyingMessageSkin& HealingSkin() const { return healingSkin; }
    const FlyingMessageSkin& StateSkin() const { return stateSkin; }
    const FlyingMessageSkin& InfoSkin() const { return infoSkin; }
    const FlyingMessageSkin& PositiveInfoSkin() const { return positiveInfoSkin; }
    const FlyingMessageSkin& NegativeInfoSkin() const { return negativeInfoSkin; }
    // Damage, enemy damage, critical, enemy critical, healing, state, info: the positive and negative
    // information skins are left out.
    std::vector<const FlyingMessageSkin*> Skins() const;

    void Read(const nlohmann::json& json, const std::string& where);

    FlyingMessageSkin damageSkin;
    FlyingMessageSkin enemyDamageSkin;
    FlyingMessageSkin criticalDamageSkin;
    FlyingMessageSkin enemyCriticalDamageSkin;
    FlyingMessageSkin healingSkin;
    FlyingMessageSkin stateSkin;
    FlyingMessageSkin infoSkin;
    FlyingMessageSkin positiveInfoSkin;
    FlyingMessageSkin negativeInfoSkin;
};

// One emitter preset, in reference pixels. The view animates with its own constants, not with the scale and
// durations kept here.
class FlyingMessageEmitterSettings {
public:
    float ReferenceFontSize() const { return referenceFontSize; }
    float Speed() const { return speed; }
    const std::vector<Engine::Vector2>& PositionOffsets() const { return positionOffsets; }

    void Read(const nlohmann::json& json, const std::string& where);

    float referenceFontSize = 100.0f;
    float scaleFactor = 1.2f;
    float scaleDuration = 0.2f;
    float moveDuration = 0.4f;
    float speed = 100.0f;
    std::vector<Engine::Vector2> positionOffsets;
};

class FlyingMessageEmitterSettingsBank {
public:
    const FlyingMessageEmitterSettings& Damage() const { return damage; }
    const FlyingMessageEmitterSettings& State() const { return state; }
    const FlyingMessageEmitterSettings& Mana() const { return mana; }
    const FlyingMessageEmitterSettings& Info() const { return info; }
    const FlyingMessageEmitterSettings& Debug() const { return debug; }
    // Damage, state, mana, debug, info.
    std::vector<const FlyingMessageEmitterSettings*> Settings() const;

    void Read(const nlohmann::json& json, const std::string& where);

    FlyingMessageEmitterSettings damage;
    FlyingMessageEmitterSettings state;
    FlyingMessageEmitterSettings mana;
    FlyingMessageEmitterSettings info;
    FlyingMessageEmitterSettings debug;
};

// What the floating-message manager builds on: the template of its views (an object template's path), the
// skins, the emitter presets and the resolution their pixels refer to. One settings asset,
// "FlyingMessagesManagerSettings/FlyingMessagesManagerSettings/FlyingMessagesManagerSettings.asset".
class FlyingMessagesManagerSettings final : public ScriptableObjectSingleton<FlyingMessagesManagerSettings> {
public:
    static constexpr const char* Path = "FlyingMessagesManagerSettings/FlyingMessagesManagerSettings";

    struct Resolution {
        int x = 1920;
        int y = 1080;
    };

    const std::string& Prototype() const { return prototype; }
    const FlyingMessageSkinsBank& SkinsBank() const { return skinsBank; }
    const FlyingMessageEmitterSettingsBank& EmitterSettingsBank() const { return emitterSettingsBank; }
    Resolution ReferenceScreenResolution() const { return referenceScreenResolution; }

    // Fails naming the asset's path when there is none.
    std::vector<std::shared_ptr<FlyingMessagesManagerSettings>> GetSuitableObjects() override;
    void OnInitialize() override {}
    void Deserialize(const nlohmann::json& json) override;

private:
    std::string prototype;
    FlyingMessageSkinsBank skinsBank;
    FlyingMessageEmitterSettingsBank emitterSettingsBank;
    Resolution referenceScreenResolution;
};

} // namespace Game
