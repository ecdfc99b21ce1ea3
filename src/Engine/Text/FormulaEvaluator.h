#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Ordinary arithmetic formulas (numbers, + - * / ^, parentheses, the common functions sin, sqrt, min, ...)
// worked out to a double. A formula that does not read, or whose result is not a finite number, is reported
// through the result rather than thrown: callers that show formulas to players decide themselves what a bad
// one means. One evaluator keeps its parser between calls; it is not safe to share across threads.
class FormulaEvaluator {
public:
    struct Result {
        // NaN when the formula does not read; otherwise the value, which may still be NaN or infinite.
        double value = 0.0;
        // The parser's own description of what is wrong; empty when the formula read.
        std::string error;

        bool IsFinite() const;
    };

    FormulaEvaluator();
    ~FormulaEvaluator();
    FormulaEvaluator(const FormulaEvaluator&) = delete;
    FormulaEvaluator& operator=(const FormulaEvaluator&) = delete;

    Result Evaluate(std::string_view formula);

private:
    class Parser;
    std::unique_ptr<Parser> parser;
};

} // namespace Engine
