#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Model/RegenerableValue/ExReactiveProperty.h"
#include "game_proto.regenerable_value.pb.h"

namespace Game {

class Logger;

// The client side of a value that grows back with model time (pet health, enemy health, special-card
// energy). The server sends a record: the value, the model time it was true and whether it grows. This
// object keeps the stored fields as observable mirrors and publishes the value extrapolated to the model time
// now, refreshed on every model-time tick and every stored change while the value regenerates.
//
// The record lives in its owner (a pet record, a card record, a monster); it is read and replaced only through
// the owner's accessors. The growth rule is the owner's too (`calcExtrapolatedValue`), built on the shared
// formulas below. Regeneration never writes the record.
class RegenerableValue {
public:
    // The owner's record, or nullptr when it has none.
    using Getter = std::function<PRegenerableValue*()>;
    using Setter = std::function<void(const PRegenerableValue&)>;
    using Extrapolation = std::function<int()>;
    using DebugText = std::function<std::string()>;

    // The first three are required (ArgumentNullException of "protoValueGetter", "protoValueSetter",
    // "calcExtrapolatedValue"); a getter that gives no record is an ArgumentNullException of "protoValue".
    RegenerableValue(Getter protoValueGetter, Setter protoValueSetter, Extrapolation calcExtrapolatedValue,
                     DebugText debugStringGetter = nullptr);
    ~RegenerableValue();
    RegenerableValue(const RegenerableValue&) = delete;
    RegenerableValue& operator=(const RegenerableValue&) = delete;

    int Value() const { return GetProto().value(); }
    double ValueChangedTime() const { return GetProto().valuechangedtime(); }
    PRegenerableValueMode ValueMode() const { return GetProto().valuemode(); }

    const Engine::IReadOnlyReactiveProperty<int>& ValueRP() const { return valueRP; }
    const Engine::IReadOnlyReactiveProperty<double>& ValueChangedTimeRP() const { return valueChangedTimeRP; }
    const Engine::IReadOnlyReactiveProperty<PRegenerableValueMode>& ValueModeRP() const { return valueModeRP; }
    // Made on first use; from then on it follows the model time while the value regenerates.
    const Engine::IReadOnlyReactiveProperty<int>& ExtrapolatedValueRP();

    // Seconds since the value was stored: model time now minus the change time while regenerating, 0 when
    // still; any other mode logs "Unexpected mode=..." and gives 0.
    double ValueDeltaTime() const;

    // Applies a new record: stores it silently, announces value, change time and mode once each (changed or
    // not), then switches regeneration by its mode.
    void ChangeValue(const PRegenerableValue& protoValue);
    const PRegenerableValue& GetProto() const;

    bool IsDisposed() const { return disposed; }
    // Stops regenerating and writes the still mode into the record. A second call logs a warning.
    void Dispose();

    // valueRegen per interval seconds, counted linearly and truncated, added to the value and clamped to
    // 0..maxValue. The quotient is taken in double precision and rounded to float, the product in float: the
    // numbers the server computes. An interval that is not a positive finite number, or a negative increase,
    // logs a warning and adds nothing. The product saturates at the int range.
    // The debug text is made only for a warning, so the tick of many values builds no texts.
    static int CalcExtrapolatedValue(int valueRegen, float valueRegenTimeInterval, int value, int maxValue,
                                     double valueDeltaTime, const DebugText& debugInfo);
    static int CalcExtrapolatedValue(int valueRegen, float valueRegenTimeInterval, int value, int maxValue,
                                     double valueDeltaTime, const std::string& debugInfo);
    // value + deltaValue clamped to 0..maxValue, without overflow.
    static int CalcNewValue(int value, int maxValue, int deltaValue);
    // Seconds until maxValue is reached, in double precision; negative once full. No value ("never") when the
    // step is not positive or the interval not a positive finite number.
    static std::optional<double> CalcTimeToFullValue(int valueRegen, float valueRegenTimeInterval, int value,
                                                     int maxValue, double valueDeltaTime);
    // The change time of a freshly made record: the model time now.
    static double CalcValueChangedTimeForNew();

    static const Logger& logger();

private:
    void Store(const PRegenerableValue& protoValue, bool silently);
    void SetValueField(int value);
    void SetChangedTimeField(double time);
    void SetModeField(PRegenerableValueMode mode);
    void SwitchRegen(PRegenerableValueMode mode);
    void RefreshExtrapolated();
    std::string DebugString() const;
    PRegenerableValue& MutableProto();

    Getter protoValueGetter;
    Setter protoValueSetter;
    Extrapolation calcExtrapolatedValue;
    DebugText debugStringGetter;
    ExReactiveProperty<int> valueRP;
    ExReactiveProperty<double> valueChangedTimeRP;
    ExReactiveProperty<PRegenerableValueMode> valueModeRP;
    std::optional<Engine::ReactiveProperty<int>> extrapolatedValueRP;
    Engine::Subscription nowSubscription;
    Engine::Subscription valueSubscription;
    bool silently = false;
    bool disposed = false;
};

} // namespace Game
