#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Game {

// Where a design-table error was found, written after its message: " [Shared/pets.csv/un_cat, line 3, column
// 'level']". Parts that are not known are left out; nothing known gives "".
struct CsvPlace {
    std::string_view source;
    int line = 0;
    std::string_view column;

    std::string Suffix() const;
};

// The reader of one design table: a comma-separated text, one record per line, the first line naming the
// cells. No quoting, no escaping, no trimming: a quotation mark is an ordinary character and every comma
// separates. Lines end at a line feed; one trailing empty line is dropped; carriage returns are stripped from
// the ends of all lines only when the first line ends in one. A leading UTF-8 byte-order mark is dropped, so
// a table saved by an editor that writes one still names its first column. Empty lines are skipped; a short
// line is padded with "" cells and cells beyond the header are ignored.
//
// The reader keeps the text and hands out views into it: rows and the views they give are valid while the
// reader lives, which is why a reader is neither copied nor moved. It never logs; every failure is an
// exception whose message ends with the place (the reader's source, the row's line and the column).
class CSVParser {
public:
    static constexpr char lineSeparator = '\n';
    static constexpr char dataSeparator = ',';

    // The error of the row accessors.
    class CsvParseError : public std::runtime_error {
    public:
        explicit CsvParseError(const std::string& message) : std::runtime_error(message) {}
    };

    // A typed cell: an integer, else a float, else a truth value, else the text.
    using Object = std::variant<std::int32_t, float, bool, std::string>;

    // One row: (key, value) pairs in column order, one per header cell; a header named several times gives
    // several pairs of that key. Keys compare exactly; single-value lookups take the first pair of the key.
    class Item {
    public:
        explicit Item(const CSVParser& parent, int line = 0);

        void Add(std::string key, std::string value);

        // The cell; a missing column is a KeyNotFoundException "key:" + key.
        std::string_view operator[](std::string_view key) const;
        // The cell ("" accepted); a missing column fails with "GetString {key} isRequired, ...".
        std::string_view GetString(std::string_view key, std::optional<std::string_view> file = std::nullopt) const;
        // Nothing for a missing column; "" is a value.
        std::optional<std::string_view> TryGetString(std::string_view key) const;
        std::string_view TryGetStringOrDefault(std::string_view key) const;
        // Every cell of the key in column order, "" included; a missing column fails with "GetStrings ...".
        std::vector<std::string_view> GetStrings(std::string_view key,
                                                 std::optional<std::string_view> file = std::nullopt) const;
        std::optional<std::vector<std::string_view>> TryGetStrings(std::string_view key) const;
        std::vector<std::string_view> GetValues(std::string_view key) const;
        std::vector<std::string_view> Keys() const;

        // A missing column and "" fail with "GetInt ... isRequired"; a cell that is no 32-bit integer with
        // "ParseInt ... error". Without a file the reader's file name stands in the message.
        std::int32_t GetInt(std::string_view fieldName, std::optional<std::string_view> file = std::nullopt) const;
        // Nothing for a missing column or ""; a cell that is no integer fails with "ParseInt ... error".
        std::optional<std::int32_t> TryGetInt(std::string_view fieldName) const;
        std::int32_t GetIntOrDefault(std::string_view fieldName) const;
        bool GetBool(std::string_view fieldName, std::optional<std::string_view> file = std::nullopt) const;
        bool GetBoolOrDefault(std::string_view fieldName, bool def = false) const;
        // Nothing for a missing column or ""; a cell that is no float fails with a FormatException, one beyond
        // the float range with an OverflowException.
        std::optional<float> TryGetFloat(std::string_view fieldName) const;
        // Nothing for a missing column or ""; else the typed cell. A number-shaped cell beyond the float range
        // fails like TryGetFloat rather than passing as text.
        std::optional<Object> TryGetObject(std::string_view key) const;

        const CSVParser& Parent() const { return *parent; }
        // The row's line in the text (the header is line 1); 0 for a row not read from a text.
        int Line() const { return line; }
        CsvPlace Place(std::string_view column = {}) const;
        std::size_t Count() const { return list.size(); }
        const std::vector<std::pair<std::string_view, std::string_view>>& Pairs() const { return list; }

    private:
        friend class CSVParser;

        const std::string_view* Find(std::string_view key) const;
        std::string_view Kind() const;
        std::string FileOrEmpty(std::optional<std::string_view> file) const;

        const CSVParser* parent;
        int line;
        std::vector<std::pair<std::string_view, std::string_view>> list;
        // Backs the pairs added by Add; shared by copies of the row.
        std::shared_ptr<std::deque<std::string>> owned;
    };

    // Reads the whole text. `fileName` is the name the accessor messages give; `source`, the resource path
    // for the places of errors. Fails with "Data is empty" for a text without a line and with "Header is
    // empty" for one whose first line is empty (its rows would be read against one unnamed column).
    explicit CSVParser(std::string fileData, std::string fileName = "", std::string source = "");
    // Rows from given cells: one pair per header cell, "" where a row is shorter, extra cells ignored.
    CSVParser(std::vector<std::string> head, const std::vector<std::vector<std::string>>& rows);

    CSVParser(const CSVParser&) = delete;
    CSVParser& operator=(const CSVParser&) = delete;

    const std::vector<std::string_view>& Lines() const { return lines; }
    const std::vector<std::string_view>& Heads() const { return heads; }
    const std::vector<Item>& Items() const { return items; }
    const std::string& FileName() const { return fileName; }
    const std::string& Source() const { return source; }

    // The input without the control characters U+0000 to U+001F and U+007F to U+009F.
    static std::string RemoveControlSymbols(std::string_view input);

private:
    std::string text;
    std::deque<std::string> ownedCells;
    std::vector<std::string_view> lines;
    std::vector<std::string_view> heads;
    std::vector<Item> items;
    std::string fileName;
    std::string source;
};

} // namespace Game
