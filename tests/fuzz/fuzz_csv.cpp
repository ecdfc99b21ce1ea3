// Feeds arbitrary bytes to the reader of the design tables. Whatever reads must be whole: one pair per header
// cell in every row, in header order, each row from a non-empty line; every accessor either answers or fails
// with one of the reader's own errors. The reader never logs, so nothing here is noise.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Game/GameData/GameDataCsvParser/CSVParser.h"
#include "Game/Utils/Exceptions.h"

namespace {

using Game::CSVParser;

template <class F>
void Expecting(F&& f)
{
    try {
        f();
    } catch (const CSVParser::CsvParseError&) {
    } catch (const Game::KeyNotFoundException&) {
    } catch (const Game::FormatException&) {
    } catch (const Game::OverflowException&) {
    }
}

void Exercise(const CSVParser::Item& row, std::string_view key)
{
    Expecting([&] { (void)row[key]; });
    Expecting([&] { (void)row.GetString(key, "f"); });
    (void)row.TryGetString(key);
    (void)row.TryGetStringOrDefault(key);
    Expecting([&] { (void)row.GetStrings(key); });
    (void)row.GetValues(key);
    Expecting([&] { (void)row.GetInt(key); });
    Expecting([&] { (void)row.TryGetInt(key); });
    Expecting([&] { (void)row.GetBool(key); });
    Expecting([&] { (void)row.GetBoolOrDefault(key, true); });
    Expecting([&] { (void)row.TryGetFloat(key); });
    Expecting([&] { (void)row.TryGetObject(key); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const CSVParser reader(text, "fuzz", "Shared/fuzz");
        const auto& heads = reader.Heads();
        if (heads.empty() || reader.Lines().empty()) std::abort();
        std::size_t lastLine = 1;
        for (const auto& row : reader.Items()) {
            if (row.Count() != heads.size()) std::abort();
            if (static_cast<std::size_t>(row.Line()) <= lastLine ||
                row.Line() > static_cast<int>(reader.Lines().size()))
                std::abort();
            lastLine = static_cast<std::size_t>(row.Line());
            if (reader.Lines()[lastLine - 1].empty()) std::abort();
            for (std::size_t i = 0; i < heads.size(); ++i)
                if (row.Pairs()[i].first != heads[i]) std::abort();
            for (const auto key : heads) Exercise(row, key);
            Exercise(row, "kind");
        }
        (void)CSVParser::RemoveControlSymbols(text);
    } catch (const std::runtime_error& e) {
        // Only the two reader errors of a text without a header.
        const std::string_view message = e.what();
        if (!message.starts_with("Data is empty") && !message.starts_with("Header is empty")) std::abort();
    }
    return 0;
}
