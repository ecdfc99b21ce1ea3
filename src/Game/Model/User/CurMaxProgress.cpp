/*
 * Derives a bar fraction from the two observables; the percentage and the debug text both build on
 * that clamped fraction.
 */
#include "Game/Model/User/CurMaxProgress.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Game/Utils/NumberText.h"

namespace Game {

float CurMaxProgress::Normalized() const
{
    // Float division lets a zero maximum through: 5 over 0 is infinity, which clamps to a full
    // bar.
    const float quotient = static_cast<float>(Cur()) / static_cast<float>(Max());
    if (std::isnan(quotient)) return 1.0f;
    return std::clamp(quotient, 0.0f, 1.0f);
}

int CurMaxProgress::Percent() const
{
    const float percent = Normalized() * 100.0f;
    return static_cast<int>(NumberText::RoundToEven(static_cast<double>(percent)));
}

std::string CurMaxProgress::ToString() const
{
    return fmt::format("[CurMaxProgress: Cur={0}, Max={1}, Normalized={2}]", Cur(), Max(),
                       NumberText::Format(Normalized()));
}

} // namespace Game
