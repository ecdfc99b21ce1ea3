/*
 * Keeps an owner's regenerating record and its observable mirrors in step, and derives the grown
 * value from them. A new record is stored, copied silently into the mirrors, announced field by
 * field, and then its mode decides whether regeneration runs. While it runs, model-time ticks and
 * announcements of the stored value both call the owner's growth rule, whose result goes to the
 * extrapolated property. That property is created on demand, and until then there is no
 * subscription to the model time.
 */
#include "Game/Model/RegenerableValue/RegenerableValue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "Game/Model/User/ModelTime.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game {

namespace {

// The float nearest to a double, with values beyond the float range held at its ends (a plain conversion
// of such a value is undefined).
float ToFloatSaturated(double value)
{
    constexpr double max = std::numeric_limits<float>::max();
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(std::clamp(value, -max, max));
}

// Truncated toward zero, held at the int range; NaN gives 0.
int TruncToIntSaturated(float value)
{
    if (std::isnan(value)) return 0;
    // The bound is 2^31, which a float holds exactly, while the largest int has no exact float.
    // The next float below it, 2147483520, still fits an int.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

const Logger& RegenerableValue::logger()
{
    static const Logger& instance = Logger::Create("RegenerableValue");
    return instance;
}

RegenerableValue::RegenerableValue(Getter getter, Setter setter, Extrapolation extrapolation, DebugText debugText)
    : protoValueGetter(std::move(getter)), protoValueSetter(std::move(setter)),
      calcExtrapolatedValue(std::move(extrapolation)), debugStringGetter(std::move(debugText))
{
    // The checks read the members because the parameters have already been moved from.
    if (!protoValueGetter) throw ArgumentNullException("protoValueGetter");
    if (!protoValueSetter) throw ArgumentNullException("protoValueSetter");
    if (!calcExtrapolatedValue) throw ArgumentNullException("calcExtrapolatedValue");
    // The getter runs during construction, so the owner's record must already be reachable through
    // it.
    const PRegenerableValue* current = protoValueGetter();
    if (!current) throw ArgumentNullException("protoValue");
    // Passes the owner's own record, so the setter is not called and only the mirrors are filled.
    Store(*current, false);
}

RegenerableValue::~RegenerableValue() = default;

const PRegenerableValue& RegenerableValue::GetProto() const
{
    const PRegenerableValue* current = protoValueGetter();
    if (!current) throw ArgumentNullException("protoValue");
    return *current;
}

PRegenerableValue& RegenerableValue::MutableProto()
{
    PRegenerableValue* current = protoValueGetter();
    if (!current) throw ArgumentNullException("protoValue");
    return *current;
}

const Engine::IReadOnlyReactiveProperty<int>& RegenerableValue::ExtrapolatedValueRP()
{
    // The property must exist before the switch below, which returns without subscribing when
    // there is none.
    if (!extrapolatedValueRP) {
        extrapolatedValueRP.emplace(0);
        extrapolatedValueRP->SetValue(Value());
        SwitchRegen(ValueMode());
    }
    return *extrapolatedValueRP;
}

double RegenerableValue::ValueDeltaTime() const
{
    // Mode and change time come from the mirrors, not the record. Both are updated before anything
    // is announced, so an observer that calls this gets a matching pair.
    switch (valueModeRP.Value()) {
    case PRegenerableValueMode_Regen:
        return ModelTime::Singleton().Now().Value() - valueChangedTimeRP.Value();
    case PRegenerableValueMode_Default:
        return 0;
    default:
        logger().LogError(fmt::format("Unexpected mode={}, debug: '{}'",
                                      ProtoEntitiesExtensions::EnumName(valueModeRP.Value()), DebugString()));
        return 0;
    }
}

void RegenerableValue::ChangeValue(const PRegenerableValue& protoValue)
{
    // A copy: the argument may be the owner's record itself, which storing overwrites.
    const PRegenerableValue next = protoValue;
    Store(next, true);
    // By now the record and all three mirrors hold the new state, so an observer of one field can
    // read the others. The old subscriptions are still active here, and a refresh they trigger
    // already works from the new record.
    valueRP.SetValueAndForceNotify(valueRP.Value());
    valueChangedTimeRP.SetValueAndForceNotify(valueChangedTimeRP.Value());
    valueModeRP.SetValueAndForceNotify(valueModeRP.Value());
    SwitchRegen(next.valuemode());
}

void RegenerableValue::Dispose()
{
    if (disposed) logger().LogWarning(fmt::format("already disposed, this={}", DebugString()));
    // The still mode also leaves the extrapolated property, if it was made, at the plain stored
    // value.
    SwitchRegen(PRegenerableValueMode_Default);
    disposed = true;
}

void RegenerableValue::Store(const PRegenerableValue& protoValue, bool quietly)
{
    // Compares addresses, not contents: the setter is skipped only when the argument is the record
    // that the getter returns.
    if (&protoValue != protoValueGetter()) protoValueSetter(protoValue);
    silently = quietly;
    // Fetched again after the setter, because the fields must be read from the record the owner
    // holds now.
    const PRegenerableValue& stored = GetProto();
    SetValueField(stored.value());
    SetChangedTimeField(stored.valuechangedtime());
    SetModeField(stored.valuemode());
    silently = false;
}

void RegenerableValue::SetValueField(int value)
{
    // The record is written before the mirror, since an announcement can run the growth rule at
    // once and that rule may read the record.
    MutableProto().set_value(value);
    if (silently)
        valueRP.SetValueSilently(value);
    else
        valueRP.SetValue(value);
}

void RegenerableValue::SetChangedTimeField(double time)
{
    MutableProto().set_valuechangedtime(time);
    // Unlike value and mode, a change time stored aloud is announced even when it is equal to the
    // old one.
    if (silently)
        valueChangedTimeRP.SetValueSilently(time);
    else
        valueChangedTimeRP.SetValueAndForceNotify(time);
}

void RegenerableValue::SetModeField(PRegenerableValueMode mode)
{
    MutableProto().set_valuemode(mode);
    if (silently)
        valueModeRP.SetValueSilently(mode);
    else
        valueModeRP.SetValue(mode);
}

void RegenerableValue::SwitchRegen(PRegenerableValueMode mode)
{
    // After a new record this repeats the mode just stored, so the mirror sees no change and does
    // not announce it twice.
    SetModeField(mode);
    // The old subscriptions go first; otherwise each new regenerating record would add another
    // refresh per tick.
    nowSubscription.Dispose();
    valueSubscription.Dispose();
    if (!extrapolatedValueRP) return;
    // Any mode other than regenerating counts as still here, including one that the delta time
    // reports as unexpected.
    if (mode != PRegenerableValueMode_Regen) {
        extrapolatedValueRP->SetValue(Value());
        return;
    }
    // Both sources send their current value on subscribing, so the value is brought up to date at once.
    nowSubscription = ModelTime::Singleton().Now().Subscribe([this](const double&) { RefreshExtrapolated(); });
    // Both callbacks capture this object by plain pointer, so they must not run after it is gone.
    valueSubscription = valueRP.Subscribe([this](const int&) { RefreshExtrapolated(); });
}

void RegenerableValue::RefreshExtrapolated()
{
    if (extrapolatedValueRP) extrapolatedValueRP->SetValue(calcExtrapolatedValue());
}

std::string RegenerableValue::DebugString() const
{
    return debugStringGetter ? debugStringGetter() : std::string();
}

int RegenerableValue::CalcExtrapolatedValue(int valueRegen, float valueRegenTimeInterval, int value, int maxValue,
                                            double valueDeltaTime, const std::string& debugInfo)
{
    // The text is captured by reference, which holds because the callee uses it only during this
    // call.
    return CalcExtrapolatedValue(valueRegen, valueRegenTimeInterval, value, maxValue, valueDeltaTime,
                                 DebugText([&debugInfo] { return debugInfo; }));
}

int RegenerableValue::CalcExtrapolatedValue(int valueRegen, float valueRegenTimeInterval, int value, int maxValue,
                                            double valueDeltaTime, const DebugText& debugInfo)
{
    const auto text = [&debugInfo] { return debugInfo ? debugInfo() : std::string(); };
    int deltaValue = 0;
    float totalCoef = 0;
    // Written as a negated comparison so that NaN is rejected along with zero and negative
    // intervals.
    if (!(valueRegenTimeInterval > 0) || !std::isfinite(valueRegenTimeInterval)) {
        logger().LogWarning(fmt::format("Invalid {}:{}, {}:{}, {}:'{}'", "valueRegenTimeInterval",
                                        NumberText::Format(valueRegenTimeInterval), "valueRegen", valueRegen,
                                        "debugInfo", text()));
    } else {
        // With 2 per 60 seconds and 100 seconds passed, the quotient is about 1.67, the product
        // 3.33 and the increase 3, so a value of 5 with maximum 10 becomes 8. Saturating keeps the
        // quotient from being infinite, so a regeneration step of 0 gives 0 and not NaN.
        totalCoef = ToFloatSaturated(valueDeltaTime / static_cast<double>(valueRegenTimeInterval));
        const float product = static_cast<float>(valueRegen) * totalCoef;
        deltaValue = TruncToIntSaturated(product);
    }
    // Reached when the clock is behind the change time by at least one whole point. A smaller lag
    // truncates to 0 and passes without a warning.
    if (deltaValue < 0) {
        logger().LogWarning(fmt::format("Invalid {}:{}, {}:{}, {}:{}, ", "deltaValue", deltaValue, "valueRegen",
                                        valueRegen, "totalCoef", NumberText::Format(totalCoef)) +
                            fmt::format("{}:{}, {}:{}, {}:'{}'", "valueDeltaTime", NumberText::Format(valueDeltaTime),
                                        "valueRegenTimeInterval", NumberText::Format(valueRegenTimeInterval),
                                        "debugInfo", text()));
        deltaValue = 0;
    }
    return CalcNewValue(value, maxValue, deltaValue);
}

int RegenerableValue::CalcNewValue(int value, int maxValue, int deltaValue)
{
    // The sum is taken in 64 bits, so a saturated increase cannot overflow. The lower bound is
    // applied last, so a negative maximum gives 0, and a value already above the maximum is cut
    // down to it.
    const std::int64_t sum = static_cast<std::int64_t>(value) + deltaValue;
    return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(sum, maxValue)));
}

std::optional<double> RegenerableValue::CalcTimeToFullValue(int valueRegen, float valueRegenTimeInterval, int value,
                                                            int maxValue, double valueDeltaTime)
{
    if (valueRegen <= 0 || !(valueRegenTimeInterval > 0) || !std::isfinite(valueRegenTimeInterval)) return std::nullopt;
    // Going from 5 to 10 at 2 per 60 seconds takes 150 seconds; with 90 already passed, 60 remain.
    // Converting the maximum to double first avoids both int overflow and integer division.
    const double result =
        (static_cast<double>(maxValue) - value) / valueRegen * valueRegenTimeInterval - valueDeltaTime;
    if (!std::isfinite(result)) return std::nullopt;
    return result;
}

double RegenerableValue::CalcValueChangedTimeForNew()
{
    return ModelTime::Singleton().Now().Value();
}

} // namespace Game
