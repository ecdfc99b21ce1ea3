/*
 * Fixes how the CSV reader splits text into heads and rows and how a row converts its cells. A
 * reader is built from text or from ready cells, its items are the rows, and the accessors of an
 * item find a cell by heading and put the table, line and column into their errors. The tests
 * separate three conditions that the accessors treat differently: a heading that is absent, a cell
 * that is empty and a cell that does not parse.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

#include "Game/GameData/GameDataCsvParser/CSVParser.h"
#include "Game/Utils/Exceptions.h"

using Game::CSVParser;

namespace {

using Rows = std::vector<std::vector<std::pair<std::string, std::string>>>;

// Keeps the pairs in order instead of using a map, because headings may repeat: "a,a" over "1,2"
// has to give two pairs named a.
Rows RowsOf(const CSVParser& reader)
{
    Rows rows;
    for (const auto& item : reader.Items()) {
        auto& row = rows.emplace_back();
        for (const auto& [k, v] : item.Pairs()) row.emplace_back(std::string(k), std::string(v));
    }
    return rows;
}

// Folds type and text into one string, so a single comparison checks both. The handler for E must
// come first, since the second would also catch errors derived from std::exception; those of
// another type get a prefix that makes the comparison fail.
template <class E, class F>
std::string MessageOf(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.what();
    } catch (const std::exception& e) {
        return std::string("wrong type: ") + e.what();
    }
    return "(no error)";
}

// Decimal commas for every stream and, where the system has such a locale, for the C functions too.
class CommaDecimals : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups digits by three, so a stream under this locale would write 1234 as 1.234.
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

TEST(CSVParserTest, DialectOfLinesAndCells)
{
    struct Case {
        const char* text;
        std::vector<std::string> heads;
        Rows rows;
    };
    // A short row is filled with "" and surplus cells are dropped: under "a,b" the row "1" gives b
    // an empty cell and "1,2,3" loses the 3. Quotes do not protect a comma, spaces are kept, empty
    // lines give no row and a leading byte order mark is removed.
    const Case cases[] = {
        {"a,b\r\n1,2\r\n", {"a", "b"}, {{{"a", "1"}, {"b", "2"}}}},
        {"a,b\n1\n", {"a", "b"}, {{{"a", "1"}, {"b", ""}}}},
        {"a,b\n1,2,3", {"a", "b"}, {{{"a", "1"}, {"b", "2"}}}},
        {"a,a\n1,2", {"a", "a"}, {{{"a", "1"}, {"a", "2"}}}},
        {"a,b\n\n1,2\n\n", {"a", "b"}, {{{"a", "1"}, {"b", "2"}}}},
        // The first line has no carriage return, so the one of a later line stays in its cell.
        {"a,b\n1,2\r\n", {"a", "b"}, {{{"a", "1"}, {"b", "2\r"}}}},
        {"a,b\r\n1,2\r\r\n\r\n3,4", {"a", "b"}, {{{"a", "1"}, {"b", "2"}}, {{"a", "3"}, {"b", "4"}}}},
        {"a,b\n\"1,2\",3", {"a", "b"}, {{{"a", "\"1"}, {"b", "2\""}}}},
        {"a,b", {"a", "b"}, {}},
        {" a , b\n 1 ,2 ", {" a ", " b"}, {{{" a ", " 1 "}, {" b", "2 "}}}},
        {"\xEF\xBB\xBFkind,x\nk,1", {"kind", "x"}, {{{"kind", "k"}, {"x", "1"}}}},
        {"a,,b\n1,2,3", {"a", "", "b"}, {{{"a", "1"}, {"", "2"}, {"b", "3"}}}},
    };
    for (const auto& c : cases) {
        const CSVParser reader(c.text);
        std::vector<std::string> heads(reader.Heads().begin(), reader.Heads().end());
        EXPECT_EQ(heads, c.heads) << c.text;
        EXPECT_EQ(RowsOf(reader), c.rows) << c.text;
    }

    const CSVParser reader("a,b\n\n1,2\n");
    ASSERT_EQ(reader.Lines().size(), 3u); // the inner empty line is kept in Lines, only the last one dropped
    EXPECT_EQ(reader.Items()[0].Line(), 3);
}

TEST(CSVParserTest, TextsWithoutAHeaderFail)
{
    EXPECT_EQ(MessageOf<std::runtime_error>([] { CSVParser(""); }), "Data is empty");
    EXPECT_EQ(MessageOf<std::runtime_error>([] { CSVParser("", "", "Shared/cubes"); }), "Data is empty [Shared/cubes]");
    EXPECT_EQ(MessageOf<std::runtime_error>([] { CSVParser("\n"); }), "Header is empty [line 1]");
    EXPECT_EQ(MessageOf<std::runtime_error>([] { CSVParser("\na,b\n1,2"); }), "Header is empty [line 1]");
    EXPECT_EQ(MessageOf<std::runtime_error>([] { CSVParser("\r\n1,2\r\n"); }), "Header is empty [line 1]");
}

TEST(CSVParserTest, AccessorsTakeAbsentAndEmptyAsTheirTableSays)
{
    // The second argument is the file name used inside some messages, and the third is the place
    // shown in brackets. The heading x appears twice on purpose.
    const CSVParser reader("kind,lvl,name,empty,flag,x,x\nun_cat,abc,Tom,,TRUE,1,2\n", "pets", "Shared/pets");
    const auto& row = reader.Items().at(0);
    const std::string place = " [Shared/pets, line 2, column 'lvl']";

    EXPECT_EQ(row["name"], "Tom");
    EXPECT_EQ(MessageOf<Game::KeyNotFoundException>([&] { (void)row["nope"]; }),
              "key:nope [Shared/pets, line 2, column 'nope']");
    // For strings an empty cell is a valid value; only an absent heading is an error.
    EXPECT_EQ(row.GetString("empty"), "");
    EXPECT_EQ(MessageOf<CSVParser::CsvParseError>([&] { row.GetString("nope"); }),
              "GetString nope isRequired, kind='un_cat', file='' [Shared/pets, line 2, column 'nope']");
    EXPECT_EQ(MessageOf<CSVParser::CsvParseError>([&] { row.GetStrings("nope", "f"); }),
              "GetStrings nope is Requires, kind='un_cat', file='f' [Shared/pets, line 2, column 'nope']");
    // The optional separates the two cases: no value for an absent heading, "" for an empty cell.
    EXPECT_FALSE(row.TryGetString("nope"));
    EXPECT_EQ(row.TryGetString("empty"), "");
    EXPECT_EQ(row.TryGetStringOrDefault("nope"), "");
    EXPECT_EQ(row.GetValues("x"), (std::vector<std::string_view>{"1", "2"}));
    EXPECT_TRUE(row.GetValues("nope").empty());
    EXPECT_FALSE(row.TryGetStrings("nope"));
    // Counts x twice, once for each column.
    EXPECT_EQ(row.Keys().size(), 7u);

    // Only GetInt falls back to the reader's file name; "" is as absent for GetInt and GetBool.
    EXPECT_EQ(MessageOf<CSVParser::CsvParseError>([&] { row.GetInt("level"); }),
              "GetInt level isRequired, kind='un_cat', file = 'pets' [Shared/pets, line 2, column 'level']");
    EXPECT_EQ(MessageOf<CSVParser::CsvParseError>([&] { row.GetInt("empty", "other"); }),
              "GetInt empty isRequired, kind='un_cat', file = 'other' [Shared/pets, line 2, column 'empty']");
    EXPECT_EQ(MessageOf<CSVParser::CsvParseError>([&] { row.GetInt("lvl"); }),
              "ParseInt lvl error, kind='un_cat', file = 'pets'" + place);
    // The lenient integer getters forgive an absent or empty cell but not a malformed one: "abc"
    // still throws, even where a default exists.
    EXPECT_EQ(MessageOf<CSVParser::CsvParseError>([&] { row.TryGetInt("lvl"); }),
              "ParseInt lvl error, kind='un_cat'" + place);
    EXPECT_EQ(MessageOf<CSVParser::CsvParseError>([&] { row.GetIntOrDefault("lvl"); }),
              "ParseInt lvl error, kind='un_cat'" + place);
    EXPECT_FALSE(row.TryGetInt("level"));
    EXPECT_FALSE(row.TryGetInt("empty"));
    EXPECT_EQ(row.GetIntOrDefault("empty"), 0);
    // With a repeated heading the first cell wins, while GetValues above returns both.
    EXPECT_EQ(row.GetInt("x"), 1);

    EXPECT_TRUE(row.GetBool("flag"));
    EXPECT_EQ(MessageOf<CSVParser::CsvParseError>([&] { row.GetBool("empty"); }),
              "GetBool empty isRequired, kind='un_cat', file = '' [Shared/pets, line 2, column 'empty']");
    EXPECT_EQ(MessageOf<CSVParser::CsvParseError>([&] { row.GetBool("name", "f"); }),
              "GetBool name error, kind='un_cat', file = 'f' [Shared/pets, line 2, column 'name']");
    EXPECT_TRUE(row.GetBoolOrDefault("nope", true));
    EXPECT_EQ(MessageOf<CSVParser::CsvParseError>([&] { row.GetBoolOrDefault("name"); }),
              "TryGetBool name error, kind='un_cat' [Shared/pets, line 2, column 'name']");

    EXPECT_FALSE(row.TryGetFloat("empty"));
    // Text in a float cell raises FormatException, not the CsvParseError of the integer and bool
    // getters.
    EXPECT_THROW(row.TryGetFloat("name"), Game::FormatException);
}

TEST(CSVParserTest, TableWithoutKindColumnNamesAnEmptyKind)
{
    const CSVParser reader("a\n1");
    // Without a kind column the message still has its kind part, left empty; without a place the
    // brackets start at the line.
    EXPECT_EQ(MessageOf<CSVParser::CsvParseError>([&] { reader.Items()[0].GetInt("lvl", "pets"); }),
              "GetInt lvl isRequired, kind='', file = 'pets' [line 2, column 'lvl']");
}

TEST(CSVParserTest, TypedCellsTryIntegerThenFloatThenTruthThenText)
{
    const CSVParser reader("a,b,c,d,e,f,g,h,i,j\n0,-2.25,FALSE, ,1e3,fire,99999999999,1e39,,NaN");
    const auto& row = reader.Items()[0];
    using Object = CSVParser::Object;
    // Each cell takes the first type that fits: "-2.25" fails as an integer and becomes a float,
    // "FALSE" becomes a bool and "fire" stays text. A single space is text too, whereas an empty
    // cell has no value.
    EXPECT_EQ(row.TryGetObject("a"), Object(0));
    EXPECT_EQ(row.TryGetObject("b"), Object(-2.25f));
    EXPECT_EQ(row.TryGetObject("c"), Object(false));
    EXPECT_EQ(row.TryGetObject("d"), Object(std::string(" ")));
    EXPECT_EQ(row.TryGetObject("e"), Object(1000.0f));
    EXPECT_EQ(row.TryGetObject("f"), Object(std::string("fire")));
    EXPECT_EQ(row.TryGetObject("g"), Object(99999999999.0f)); // too long for an integer, fine as a float
    EXPECT_EQ(row.TryGetObject("i"), std::nullopt);
    EXPECT_EQ(row.TryGetObject("nope"), std::nullopt);
    // A number that does not fit a float is a mistake in the table, not a text.
    EXPECT_EQ(MessageOf<Game::OverflowException>([&] { row.TryGetObject("h"); }),
              "Value was either too large or too small for a Single. [line 2, column 'h']");
    EXPECT_THROW(row.TryGetFloat("h"), Game::OverflowException);
    // So is a number that is not finite: as a text it would load and fail only in a battle.
    EXPECT_EQ(MessageOf<Game::FormatException>([&] { row.TryGetObject("j"); }),
              "The input string 'NaN' was not in a correct format. [line 2, column 'j']");
}

TEST(CSVParserTest, CellsNamingANumberThatIsNotFiniteAreNumberErrorsAsTypedCells)
{
    // Letter case, a leading sign and surrounding blanks make no difference to these words.
    for (const std::string cell :
         {"NaN", "nan", "-nan", "+NaN", "Infinity", "-Infinity", "+infinity", "inf", "-INF", " inf ", "\tNaN"}) {
        const CSVParser reader("v\n" + cell);
        const auto& row = reader.Items()[0];
        EXPECT_THROW(row.TryGetObject("v"), Game::FormatException) << cell;
        EXPECT_THROW(row.TryGetFloat("v"), Game::FormatException) << cell;
    }
    // Words that only begin like one stay texts.
    for (const std::string cell : {"info", "nano", "infinite", "naive", "Infinity2", "in f"}) {
        // The whole cell has to match, so "Infinity2" and "in f" remain texts.
        const CSVParser reader("v\n" + cell);
        EXPECT_EQ(reader.Items()[0].TryGetObject("v"), CSVParser::Object(cell)) << cell;
    }
}

TEST(CSVParserTest, NumbersIgnoreTheGlobalLocale)
{
    // The new locale owns the facet and deletes it, so there is no delete here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // A null argument only queries the setting. The result is copied into a string because a later
    // setlocale call may overwrite the buffer it points to.
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    // Returns null and changes nothing when the system lacks this locale; the stream locale is
    // still tested then.
    const bool commaC = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    const CSVParser reader("f,i,c\n1.5, 1234 ,\"1,5\"");
    const auto& row = reader.Items()[0];
    EXPECT_EQ(row.TryGetFloat("f"), 1.5f);
    EXPECT_EQ(row.GetInt("i"), 1234);
    // The quoted "1,5" is split at its comma, so the cell holds a quote and 1, which is text.
    EXPECT_EQ(row.TryGetObject("c"), CSVParser::Object(std::string("\"1")));
    // Puts the process-wide settings back for the tests that follow. The checks above are EXPECT,
    // so a failed one still reaches these lines.
    if (commaC) std::setlocale(LC_NUMERIC, previousC.c_str());
    std::locale::global(previous);
}

TEST(CSVParserTest, RowsFromGivenCellsAndAddedPairs)
{
    // Ready cells follow the same rule as text: the short row is filled up and the long one is
    // cut. No text was read, so Lines is empty.
    const CSVParser reader({"a", "b"}, {{"1"}, {"2", "3", "4"}});
    EXPECT_EQ(RowsOf(reader), (Rows{{{"a", "1"}, {"b", ""}}, {{"a", "2"}, {"b", "3"}}}));
    EXPECT_TRUE(reader.Lines().empty());
    EXPECT_EQ(reader.FileName(), "");

    CSVParser::Item item(reader);
    item.Add("k", "v");
    item.Add("k", "w");
    const CSVParser::Item copy = item;
    EXPECT_EQ(copy.GetValues("k"), (std::vector<std::string_view>{"v", "w"}));
    // An item refers to its reader rather than to a copy of it, and a copied item refers to the
    // same one, so the reader has to outlive them.
    EXPECT_EQ(&copy.Parent(), &reader);
}

TEST(CSVParserTest, RemovesControlSymbols)
{
    // The literal is split because a hex escape takes in every hex digit after it, and the letters
    // c, d and e are such digits. C2 85 is a control character in UTF-8 and goes; C2 A0 is a
    // no-break space and stays.
    EXPECT_EQ(CSVParser::RemoveControlSymbols("a\tb\r\n\x7F"
                                              "c\xC2\x85"
                                              "d\xC2\xA0"
                                              "e"),
              "abcd\xC2\xA0"
              "e");
}
