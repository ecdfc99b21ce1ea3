// The support form's e-mail check on addresses of the longest legal length: valid ones, an international
// domain, and near misses that make a backtracking matcher try hard before it refuses.
#include <string>

#include <benchmark/benchmark.h>

#include "Game/UI/Settings/RegexUtilities.h"

namespace {

std::string Labels(int count)
{
    std::string labels;
    for (int i = 0; i < count; ++i) labels += "abc.";
    return labels;
}

// 64 characters before "@", the rest up to 254.
const std::string local(64, 'a');
const std::string valid = local + "@" + Labels(44) + "example.com";
const std::string badEnd = local + "@" + Labels(44) + "example.c";
const std::string badLocal = std::string(30, 'a') + "." + std::string(31, 'b') + "..@" + Labels(44) + "example.com";
const std::string international = local + "@" + Labels(40) + "пример.рф";

void Check(benchmark::State& state, const std::string& email, bool expected)
{
    for (auto _ : state) {
        const bool result = Game::RegexUtilities::IsValidEmail(email);
        if (result != expected) state.SkipWithError("wrong answer");
        benchmark::DoNotOptimize(result);
    }
}

void BM_EmailValid(benchmark::State& state)
{
    Check(state, valid, true);
}
void BM_EmailNearMissDomain(benchmark::State& state)
{
    Check(state, badEnd, false);
}
void BM_EmailNearMissLocal(benchmark::State& state)
{
    Check(state, badLocal, false);
}
void BM_EmailInternational(benchmark::State& state)
{
    Check(state, international, true);
}

BENCHMARK(BM_EmailValid);
BENCHMARK(BM_EmailNearMissDomain);
BENCHMARK(BM_EmailNearMissLocal);
BENCHMARK(BM_EmailInternational);

} // namespace

BENCHMARK_MAIN();
