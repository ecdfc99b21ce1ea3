/*
 * Feeds formulas as text to a FormulaEvaluator and checks the value and error text it hands back.
 * A formula that cannot be read gives NaN with an error, while one that reads may still give a
 * non-finite value, so callers need IsFinite as well as the error.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Engine/Text/FormulaEvaluator.h"

using Engine::FormulaEvaluator;

TEST(FormulaEvaluatorTest, WorksOutOrdinaryArithmetic)
{
    FormulaEvaluator evaluator;
    // 7/2 giving 3.5 rules out integer division, and -4+1 giving -3 shows that the minus binds to
    // the 4 alone; -(4+1) would be -5.
    const struct {
        const char* formula;
        double value;
    } cases[] = {
        {"10*2", 20.0}, {"2*10", 20.0},     {"(1+2)*3", 9.0},  {"7/2", 3.5},         {"2^3", 8.0},
        {"-4+1", -3.0}, {"min(3, 5)", 3.0}, {"sqrt(16)", 4.0}, {"1.5*1000", 1500.0},
    };
    for (const auto& c : cases) {
        const auto result = evaluator.Evaluate(c.formula);
        EXPECT_TRUE(result.error.empty()) << c.formula << ": " << result.error;
        EXPECT_DOUBLE_EQ(result.value, c.value) << c.formula;
    }
}

TEST(FormulaEvaluatorTest, AFormulaThatDoesNotReadIsNaNWithTheParsersText)
{
    FormulaEvaluator evaluator;
    for (const char* formula : {"?s.x*2", "1+", "", "(2", "abc"}) {
        const auto result = evaluator.Evaluate(formula);
        EXPECT_TRUE(std::isnan(result.value)) << formula;
        EXPECT_FALSE(result.error.empty()) << formula;
        EXPECT_FALSE(result.IsFinite());
    }
    // The evaluator is still usable after a failure.
    EXPECT_DOUBLE_EQ(evaluator.Evaluate("1+1").value, 2.0);
}

TEST(FormulaEvaluatorTest, NonFiniteResultsReadButAreNotFinite)
{
    FormulaEvaluator evaluator;
    const auto infinite = evaluator.Evaluate("1/0");
    EXPECT_TRUE(infinite.error.empty());
    EXPECT_TRUE(std::isinf(infinite.value));
    // The error is empty here, so IsFinite has to look at the value itself.
    EXPECT_FALSE(infinite.IsFinite());
    const auto notANumber = evaluator.Evaluate("sqrt(-1)");
    EXPECT_TRUE(std::isnan(notANumber.value));
    EXPECT_FALSE(notANumber.IsFinite());
}
