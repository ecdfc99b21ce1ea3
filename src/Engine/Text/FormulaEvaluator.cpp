/*
 * Evaluates formulas with one muParser parser kept for the evaluator's lifetime, turning the
 * parser's exceptions into an error text beside a NaN value.
 */
#include "Engine/Text/FormulaEvaluator.h"

#include <cmath>
#include <limits>

#include <muParser.h>

namespace Engine {

class FormulaEvaluator::Parser {
public:
    mu::Parser parser;
};

bool FormulaEvaluator::Result::IsFinite() const
{
    return std::isfinite(value);
}

FormulaEvaluator::FormulaEvaluator() : parser(std::make_unique<Parser>()) {}

FormulaEvaluator::~FormulaEvaluator() = default;

FormulaEvaluator::Result FormulaEvaluator::Evaluate(std::string_view formula)
{
    try {
        parser->parser.SetExpr(std::string(formula));
        // muParser parses on the first Eval, so syntax errors surface here too.
        return {parser->parser.Eval(), {}};
    } catch (const mu::Parser::exception_type& error) {
        return {std::numeric_limits<double>::quiet_NaN(), error.GetMsg()};
    }
}

} // namespace Engine
