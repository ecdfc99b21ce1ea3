/*
 * Checks how rich text markup is removed or turned into terminal escape sequences, and how the
 * console log handler uses that when it writes records. The markup tests compare strings directly.
 * The handler tests give it two temporary files as output and error streams, log a few records,
 * and then read the files back whole. A last test looks at the default way a record reaches a
 * handler that only takes formatted messages.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Engine/Debug/Debug.h"
#include "Engine/Debug/RichText.h"

using Engine::ConsoleLogHandler;
using Engine::LogType;
using Engine::RichText;

namespace {

// Two temporary files standing in for stdout and stderr; neither is a terminal.
class ConsoleStreams {
public:
    // std::fclose is the deleter, so both streams are closed with the object, and a file made by
    // std::tmpfile is removed when it is closed.
    ConsoleStreams() : out(std::tmpfile(), &std::fclose), err(std::tmpfile(), &std::fclose) {}
    std::FILE* Out() const { return out.get(); }
    std::FILE* Err() const { return err.get(); }
    // The rewind moves back to the start of what was written, and C also requires such a
    // repositioning between writing to a stream and reading from it. The character is kept in an
    // int so that the byte 0xFF is not mistaken for EOF.
    static std::string Read(std::FILE* file)
    {
        std::string text;
        std::rewind(file);
        for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        return text;
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> err;
};

} // namespace

TEST(RichTextTest, StripsAndRendersTheMarkupAndLeavesOtherAngleBracketsAlone)
{
    struct Case {
        const char* text;
        const char* stripped;
        const char* terminal;
    };
    // On a style change the terminal text resets everything and then sets what is still open. In
    // the nested row, closing the inner colour therefore writes a reset followed by the outer red
    // again. Hex pairs become decimals, so #66ccff is 102;204;255; a short form doubles its
    // digits, and alpha is dropped, so #0f08 gives 0;255;0. A tag left open is reset at the end of
    // the text. Size tags vanish without leaving an escape sequence.
    const Case cases[] = {
        {"<color=#66ccff>Client</color> up", "Client up", "\x1b[0m\x1b[38;2;102;204;255mClient\x1b[0m up"},
        {"<color=red>a<color=#0f08>b</color>c</color>", "abc",
         "\x1b[0m\x1b[38;2;255;0;0ma\x1b[0m\x1b[38;2;0;255;0mb\x1b[0m\x1b[38;2;255;0;0mc\x1b[0m"},
        {"<b>bold</b> <i>it</i> <size=20>big</size>", "bold it big",
         "\x1b[0m\x1b[1mbold\x1b[0m \x1b[0m\x1b[3mit\x1b[0m big"},
        {"<color=#ff8800ff>open", "open", "\x1b[0m\x1b[38;2;255;136;0mopen\x1b[0m"},
        // Not markup: kept as written.
        {"vector<int> a < b <color=nope>x</colour>", "vector<int> a < b <color=nope>x</colour>",
         "vector<int> a < b <color=nope>x</colour>"},
        {"", "", ""},
        // Every tag a label reads goes too: an error window's small print, sizes with decimals, the short colour
        // tag, any letter case, and what <noparse> keeps as written.
        {"Error\n<size=70%>req: auth, ex: down</size>", "Error\nreq: auth, ex: down", "Error\nreq: auth, ex: down"},
        {"<size=12.5>a</size><SIZE=150%>b</Size>", "ab", "ab"},
        {"<#FF0000>red</color> <B>b</B>", "red b", "\x1b[0m\x1b[38;2;255;0;0mred\x1b[0m \x1b[0m\x1b[1mb\x1b[0m"},
        {"<color=\"blue\">q</color>", "q", "\x1b[0m\x1b[38;2;0;0;255mq\x1b[0m"},
        {"<noparse><b>x</b></NOPARSE><i>y</i>", "<b>x</b>y", "<b>x</b>\x1b[0m\x1b[3my\x1b[0m"},
        {"<noparse><size=70%>to the end", "<size=70%>to the end", "<size=70%>to the end"},
        // Still not markup.
        {"<size=70>%</size> <size=%>x <size=-5%>y", "% <size=%>x <size=-5%>y", "% <size=%>x <size=-5%>y"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RichText::Strip(c.text), c.stripped) << c.text;
        EXPECT_EQ(RichText::ToTerminal(c.text), c.terminal) << c.text;
    }
}

TEST(ConsoleLogHandlerTest, PlainRecordsWithoutTheirPlaceUnlessVerboseAndMarkupStrippedOffATerminal)
{
    ConsoleStreams streams;
    ConsoleLogHandler console(streams.Out(), streams.Err());
    console.LogRecord(LogType::Log, "[<color=#66ccff>Client</color>] up", "Main (at src/App/Client/main.cpp:80)");
    console.LogRecord(LogType::Warning, "[Client] slow", "Tick (at src/a.cpp:1)");
    console.LogRecord(LogType::Error, "[Client] broke", "Tick (at src/a.cpp:2)");
    // Affects later records only: the first Log record stays without its place, while the one
    // after this line is followed by it.
    console.SetVerbose(true);
    console.LogRecord(LogType::Log, "[Client] again", "Main (at src/App/Client/main.cpp:81)");
    console.LogFormat(LogType::Log, "no place");
    // Plain records go to the output stream without a prefix. Warnings and errors go to the error
    // stream with a prefix and carry their place even before verbose is set.
    EXPECT_EQ(ConsoleStreams::Read(streams.Out()),
              "[Client] up\n[Client] again\nMain (at src/App/Client/main.cpp:81)\nno place\n");
    EXPECT_EQ(ConsoleStreams::Read(streams.Err()),
              "Warning: [Client] slow\nTick (at src/a.cpp:1)\nError: [Client] broke\nTick (at src/a.cpp:2)\n");
}

TEST(ConsoleLogHandlerTest, ColoursWhenAskedFor)
{
    ConsoleStreams streams;
    ConsoleLogHandler console(streams.Out(), streams.Err());
    // Neither stream is a terminal, so the escape sequences have to be forced. Switching to Never
    // afterwards shows that the setting is applied per message: "y" comes out bare on the same
    // stream.
    console.SetColors(ConsoleLogHandler::Colors::Always);
    console.LogFormat(LogType::Log, "<b>x</b>");
    console.SetColors(ConsoleLogHandler::Colors::Never);
    console.LogFormat(LogType::Log, "<b>y</b>");
    EXPECT_EQ(ConsoleStreams::Read(streams.Out()), "\x1b[0m\x1b[1mx\x1b[0m\ny\n");
}

// A handler that keeps records, such as a log file, gets the whole record, place included.
TEST(ConsoleLogHandlerTest, OtherHandlersGetTheWholeRecord)
{
    // LogRecord is not overridden, so the call below runs the inherited version, which joins
    // message and place with a line break and passes the result to LogFormat. The text is copied
    // into a string because a std::string_view does not own its characters.
    struct Keeper final : Engine::ILogHandler {
        std::string last;
        void LogFormat(LogType, std::string_view message) override { last = message; }
        void LogException(const std::exception_ptr&) override {}
    } keeper;
    keeper.LogRecord(LogType::Log, "[A] b", "C (at d:1)");
    EXPECT_EQ(keeper.last, "[A] b\nC (at d:1)");
}
