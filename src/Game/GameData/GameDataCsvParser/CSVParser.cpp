/*
 * Splits a table text into rows of head and cell pairs and reads cells from them as text, numbers
 * or truth values. Heads and cells are mostly views into text that the parser owns, and each item
 * points back to its parser for error places, so the parser must outlive its items and stay where
 * it is. The getters go through Find or GetValues, then convert. Required getters fail on an
 * absent column, and those for numbers and truth values also on an empty cell; the optional ones
 * give nothing or a default there, but still fail on a malformed number or truth value.
 */
#include "Game/GameData/GameDataCsvParser/CSVParser.h"

#include <algorithm>

#include "Game/Utils/Exceptions.h"
#include "Game/Utils/NumberText.h"

namespace Game {

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// Splits at every separator; n separators give n + 1 pieces.
template <class Out>
void SplitInto(std::string_view text, char separator, Out&& out)
{
    // An empty text still yields one empty piece, and a separator at the end yields a last empty
    // one. There is no quoting: a separator between quotation marks splits too.
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            out(text.substr(start));
            return;
        }
        out(text.substr(start, end - start));
        start = end + 1;
    }
}

// "NaN", "Infinity" or "inf" in any letter case, signed or not, with the blanks a number may have around it.
bool NamesANonFiniteNumber(std::string_view text)
{
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // One sign at most is taken off: " -INF " becomes "INF" and matches, while "+-inf" does not.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    const auto is = [text](std::string_view word) {
        // The sizes are compared first, so the comparison cannot run past the word. Only the
        // letters of the text are lowered, so the words passed in must be lower case.
        return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
                   return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
               });
    };
    return is("nan") || is("infinity") || is("inf");
}

std::string Quoted(std::string_view text)
{
    // Appended piece by piece: "'" + std::string(text) makes GCC 12 warn of an overlapping copy.
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

} // namespace

std::string CsvPlace::Suffix() const
{
    std::string parts;
    const auto add = [&parts](const std::string& part) {
        if (!parts.empty()) parts += ", ";
        parts += part;
    };
    if (!source.empty()) add(std::string(source));
    if (line > 0) add("line " + std::to_string(line));
    if (!column.empty()) add("column " + Quoted(column));
    return parts.empty() ? std::string() : " [" + parts + "]";
}

CSVParser::CSVParser(std::string fileData, std::string fileName, std::string source)
    : text(std::move(fileData)), fileName(std::move(fileName)), source(std::move(source))
{
    // Taken from the member, not from the moved parameter: all views made below point into this
    // string, which must not change afterwards.
    std::string_view data = text;
    // Left in place, the mark would become part of the first head, and that column would not be
    // found by its name.
    if (data.starts_with(Utf8ByteOrderMark)) data.remove_prefix(Utf8ByteOrderMark.size());

    SplitInto(data, lineSeparator, [this](std::string_view line) { lines.push_back(line); });
    // A separator at the end of the data leaves one empty last piece, which is no row. Empty data
    // is a single empty piece, so it ends up with no lines and fails next.
    if (lines.back().empty()) lines.pop_back();
    if (lines.empty()) throw CsvParseError("Data is empty" + CsvPlace{this->source, 0, {}}.Suffix());

    // The header decides for the whole table: if it ends in a carriage return, every line loses
    // its trailing ones, and a line holding nothing else then counts as empty.
    if (lines.front().ends_with('\r')) {
        for (auto& line : lines)
            while (line.ends_with('\r')) line.remove_suffix(1);
    }
    if (lines.front().empty()) throw CsvParseError("Header is empty" + CsvPlace{this->source, 1, {}}.Suffix());

    SplitInto(lines.front(), dataSeparator, [this](std::string_view cell) { heads.push_back(cell); });

    items.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty()) continue;
        Item& item = items.emplace_back(*this, static_cast<int>(i + 1));
        item.list.reserve(heads.size());
        std::size_t column = 0;
        // Each row ends up with exactly one pair per head, in head order. With three heads, a row
        // of four cells loses the last, and a row of two gets an empty third.
        SplitInto(line, dataSeparator, [&](std::string_view cell) {
            if (column < heads.size()) item.list.emplace_back(heads[column++], cell);
        });
        for (; column < heads.size(); ++column) item.list.emplace_back(heads[column], std::string_view());
    }
}

// Builds the same rows from cells already split. Here the strings are copied or moved into
// ownedCells and viewed there, so its elements must not move as it grows. Unlike in the text form,
// an empty row is kept, as an item with all its cells empty.
CSVParser::CSVParser(std::vector<std::string> head, const std::vector<std::vector<std::string>>& rows)
{
    for (auto& cell : head) heads.push_back(ownedCells.emplace_back(std::move(cell)));
    items.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Item& item = items.emplace_back(*this, static_cast<int>(r + 2));
        item.list.reserve(heads.size());
        for (std::size_t j = 0; j < heads.size(); ++j) {
            const std::string_view value =
                j < rows[r].size() ? std::string_view(ownedCells.emplace_back(rows[r][j])) : std::string_view();
            item.list.emplace_back(heads[j], value);
        }
    }
}

std::string CSVParser::RemoveControlSymbols(std::string_view input)
{
    std::string out;
    out.reserve(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        // A plain char may be signed; bytes from 0x80 up would then be negative, fall under the
        // 0x20 test and take all text beyond ASCII with them. Tabs and line breaks are below 0x20
        // and go as well.
        const auto byte = static_cast<unsigned char>(input[i]);
        if (byte < 0x20 || byte == 0x7F) continue;
        // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
        if (byte == 0xC2 && i + 1 < input.size()) {
            const auto next = static_cast<unsigned char>(input[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                // Steps over the second byte, and the loop steps on from there, so both bytes are
                // dropped. C2 only ever begins a character in UTF-8, so the pair cannot match
                // inside another one; C2 A0, a no-break space, is kept.
                ++i;
                continue;
            }
        }
        out += input[i];
    }
    return out;
}

CSVParser::Item::Item(const CSVParser& parent, int line) : parent(&parent), line(line) {}

void CSVParser::Item::Add(std::string key, std::string value)
{
    // The pairs hold views, so the added strings need an owner. Copies of an item share it, which
    // keeps their views valid, and a deque leaves existing elements in place when it grows at the
    // end. An added key that already exists does not replace the earlier value: Find still returns
    // the first.
    if (!owned) owned = std::make_shared<std::deque<std::string>>();
    const std::string_view k = owned->emplace_back(std::move(key));
    const std::string_view v = owned->emplace_back(std::move(value));
    list.emplace_back(k, v);
}

// Null means that the column is absent; an empty cell gives a pointer to an empty view, and the
// callers tell the two apart. The first of several equal keys wins. The pointer leads into the
// list, so it should be used before anything is added.
const std::string_view* CSVParser::Item::Find(std::string_view key) const
{
    for (const auto& [k, v] : list)
        if (k == key) return &v;
    return nullptr;
}

// Empty rather than failing without a "kind" column, because the error messages below call it
// while they are being built.
std::string_view CSVParser::Item::Kind() const
{
    return TryGetStringOrDefault("kind");
}

std::string CSVParser::Item::FileOrEmpty(std::optional<std::string_view> file) const
{
    return file ? std::string(*file) : std::string();
}

CsvPlace CSVParser::Item::Place(std::string_view column) const
{
    return CsvPlace{parent->source, line, column};
}

std::string_view CSVParser::Item::operator[](std::string_view key) const
{
    if (const auto* value = Find(key)) return *value;
    throw KeyNotFoundException("key:" + std::string(key) + Place(key).Suffix());
}

// Only an absent column fails; an empty cell is returned as an empty text. The subscript operator
// does the same but throws another exception type.
std::string_view CSVParser::Item::GetString(std::string_view key, std::optional<std::string_view> file) const
{
    if (const auto* value = Find(key)) return *value;
    throw CsvParseError("GetString " + std::string(key) + " isRequired, kind=" + Quoted(Kind()) +
                        ", file=" + Quoted(FileOrEmpty(file)) + Place(key).Suffix());
}

std::optional<std::string_view> CSVParser::Item::TryGetString(std::string_view key) const
{
    if (const auto* value = Find(key)) return *value;
    return std::nullopt;
}

std::string_view CSVParser::Item::TryGetStringOrDefault(std::string_view key) const
{
    const auto* value = Find(key);
    return value ? *value : std::string_view();
}

std::vector<std::string_view> CSVParser::Item::GetStrings(std::string_view key,
                                                          std::optional<std::string_view> file) const
{
    if (auto values = TryGetStrings(key)) return std::move(*values);
    throw CsvParseError("GetStrings " + std::string(key) + " is Requires, kind=" + Quoted(Kind()) +
                        ", file=" + Quoted(FileOrEmpty(file)) + Place(key).Suffix());
}

std::optional<std::vector<std::string_view>> CSVParser::Item::TryGetStrings(std::string_view key) const
{
    // Empty cells count as values, so nothing is returned only when no column has this name.
    auto values = GetValues(key);
    if (values.empty()) return std::nullopt;
    return values;
}

// Heads may repeat, and this is how all their cells are reached: with "item" as the head of two
// columns holding x and y, the result is x, y in column order, where Find would give only x.
std::vector<std::string_view> CSVParser::Item::GetValues(std::string_view key) const
{
    std::vector<std::string_view> values;
    for (const auto& [k, v] : list)
        if (k == key) values.push_back(v);
    return values;
}

std::vector<std::string_view> CSVParser::Item::Keys() const
{
    std::vector<std::string_view> keys;
    keys.reserve(list.size());
    for (const auto& pair : list) keys.push_back(pair.first);
    return keys;
}

std::int32_t CSVParser::Item::GetInt(std::string_view fieldName, std::optional<std::string_view> file) const
{
    // Falls back to the parser's own file name, while the text and truth value getters show an
    // empty name when none is passed.
    const std::string_view fileText = file ? *file : std::string_view(parent->fileName);
    const auto* value = Find(fieldName);
    if (!value || value->empty())
        throw CsvParseError("GetInt " + std::string(fieldName) + " isRequired, kind=" + Quoted(Kind()) +
                            ", file = " + Quoted(fileText) + Place(fieldName).Suffix());
    // A cell that is present but unreadable gets the "ParseInt" message, an absent or empty one
    // "isRequired", so the text tells a wrong value from a missing one.
    if (auto number = NumberText::TryParseInt32(*value)) return *number;
    throw CsvParseError("ParseInt " + std::string(fieldName) + " error, kind=" + Quoted(Kind()) +
                        ", file = " + Quoted(fileText) + Place(fieldName).Suffix());
}

std::optional<std::int32_t> CSVParser::Item::TryGetInt(std::string_view fieldName) const
{
    const auto* value = Find(fieldName);
    // Only an absent or empty cell counts as no value. Malformed text throws, so a typing error in
    // a table does not pass for a missing number.
    if (!value || value->empty()) return std::nullopt;
    if (auto number = NumberText::TryParseInt32(*value)) return number;
    throw CsvParseError("ParseInt " + std::string(fieldName) + " error, kind=" + Quoted(Kind()) +
                        Place(fieldName).Suffix());
}

std::int32_t CSVParser::Item::GetIntOrDefault(std::string_view fieldName) const
{
    // Zero stands for an absent or empty cell only; a malformed one still throws from TryGetInt.
    return TryGetInt(fieldName).value_or(0);
}

bool CSVParser::Item::GetBool(std::string_view fieldName, std::optional<std::string_view> file) const
{
    const auto* value = Find(fieldName);
    if (!value || value->empty())
        throw CsvParseError("GetBool " + std::string(fieldName) + " isRequired, kind=" + Quoted(Kind()) +
                            ", file = " + Quoted(FileOrEmpty(file)) + Place(fieldName).Suffix());
    if (auto truth = NumberText::TryParseBool(*value)) return *truth;
    throw CsvParseError("GetBool " + std::string(fieldName) + " error, kind=" + Quoted(Kind()) +
                        ", file = " + Quoted(FileOrEmpty(file)) + Place(fieldName).Suffix());
}

bool CSVParser::Item::GetBoolOrDefault(std::string_view fieldName, bool def) const
{
    const auto* value = Find(fieldName);
    // The default covers absent and empty cells, not unreadable ones.
    if (!value || value->empty()) return def;
    if (auto truth = NumberText::TryParseBool(*value)) return *truth;
    throw CsvParseError("TryGetBool " + std::string(fieldName) + " error, kind=" + Quoted(Kind()) +
                        Place(fieldName).Suffix());
}

std::optional<float> CSVParser::Item::TryGetFloat(std::string_view fieldName) const
{
    const auto* value = Find(fieldName);
    if (!value || value->empty()) return std::nullopt;
    float number = 0;
    // Overflow and malformed text end in different exception types, neither of them CsvParseError,
    // so a caller catching only that type does not necessarily catch these.
    switch (NumberText::ReadFloat(*value, number)) {
    case NumberText::Status::Ok:
        return number;
    case NumberText::Status::Overflow:
        throw OverflowException("Value was either too large or too small for a Single." + Place(fieldName).Suffix());
    case NumberText::Status::Format:
        break;
    }
    throw FormatException("The input string " + Quoted(*value) + " was not in a correct format." +
                          Place(fieldName).Suffix());
}

std::optional<CSVParser::Object> CSVParser::Item::TryGetObject(std::string_view key) const
{
    const auto* value = Find(key);
    if (!value || value->empty()) return std::nullopt;
    // The order of the readers decides the type. Integer comes first, since the float reader would
    // also take "7" and the value would become a float; "7.5" goes on to the float reader. Text is
    // last because it accepts anything.
    if (auto integer = NumberText::TryParseInt32(*value)) return Object(*integer);
    float number = 0;
    switch (NumberText::ReadFloat(*value, number)) {
    case NumberText::Status::Ok:
        return Object(number);
    case NumberText::Status::Overflow:
        throw OverflowException("Value was either too large or too small for a Single." + Place(key).Suffix());
    // Not an error yet, unlike in TryGetFloat: the cell may still be a truth value or plain text.
    case NumberText::Status::Format:
        break;
    }
    // The words a float reader might take for a number that is not finite are number errors too: a text would
    // load here and fail only when a battle reads the value.
    if (NamesANonFiniteNumber(*value))
        throw FormatException("The input string " + Quoted(*value) + " was not in a correct format." +
                              Place(key).Suffix());
    if (auto truth = NumberText::TryParseBool(*value)) return Object(*truth);
    return Object(std::string(*value));
}

} // namespace Game
