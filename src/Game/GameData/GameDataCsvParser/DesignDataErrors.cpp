/*
 * Raises the error being handled again as its own type with a longer message. RethrowWithSuffix
 * finds the type by rethrowing into a ladder of handlers, and Throw wraps a copy of the caught
 * error in WithMessage, so outer handlers of that type still match.
 */
#include "Game/GameData/GameDataCsvParser/DesignDataErrors.h"

#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

// The same error with a longer message: a copy of the original that answers what() with the new text, so
// handlers of the original type still catch it.
template <class E>
class WithMessage final : public E {
public:
    WithMessage(const E& error, std::string text) : E(error), text(std::move(text)) {}
    // Being virtual, this also answers through a base reference, so nested calls add up: "x" with
    // " [a]" and then " [b]" ends as "x [a] [b]".
    const char* what() const noexcept override { return text.c_str(); }

private:
    std::string text;
};

template <class E>
[[noreturn]] void Throw(const E& error, const std::string& suffix)
{
    throw WithMessage<E>(error, std::string(error.what()) + suffix);
}

} // namespace

// A new error type derived from std::runtime_error needs its own handler above the last one, which
// would otherwise raise it as a plain std::runtime_error.
void RethrowWithSuffix(const std::string& suffix)
{
    // Most derived types first.
    try {
        throw;
    } catch (const CSVParser::CsvParseError& e) {
        Throw(e, suffix);
    } catch (const GameDataCsvParser::CsvParseError& e) {
        Throw(e, suffix);
    } catch (const GameDictionary::Error& e) {
        Throw(e, suffix);
    } catch (const Logger::AssertException& e) {
        Throw(e, suffix);
    } catch (const ArgumentNullException& e) {
        Throw(e, suffix);
    } catch (const ArgumentOutOfRangeException& e) {
        Throw(e, suffix);
    } catch (const ArgumentException& e) {
        Throw(e, suffix);
    } catch (const KeyNotFoundException& e) {
        Throw(e, suffix);
    } catch (const IndexOutOfRangeException& e) {
        Throw(e, suffix);
    } catch (const InvalidCastException& e) {
        Throw(e, suffix);
    } catch (const FormatException& e) {
        Throw(e, suffix);
    } catch (const OverflowException& e) {
        Throw(e, suffix);
    } catch (const InvalidOperationException& e) {
        Throw(e, suffix);
    } catch (const NotImplementedException& e) {
        Throw(e, suffix);
    } catch (const std::runtime_error& e) {
        Throw(e, suffix);
    }
}

} // namespace Game
