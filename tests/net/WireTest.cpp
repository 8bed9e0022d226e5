/*
 * Checks the wire layer one piece at a time: cutting a byte stream into lines, parsing a line as a
 * JSON object, splitting host and port, signing log-ins, and turning JSON into an event. The tests
 * share no state, and each builds its own input. The last one joins two pieces by feeding what the
 * line writer produces back into the parser.
 */
#include "net/Wire.hpp"

#include "net/Event.hpp"

#include <gtest/gtest.h>

namespace {

using net::wire::LineBuffer;

TEST(WireLines, SplitsOnNewlinesAcrossChunks)
{
    LineBuffer buffer;
    std::string line;
    // The 12 bytes are the first line with its newline (8) plus the first 4 bytes of the second,
    // so the cut falls inside a line. Those 4 bytes must survive the NeedMore answer below,
    // because the next append only supplies the rest.
    buffer.append("{\"a\":1}\n{\"b\"", 12);
    ASSERT_EQ(buffer.next(line, 100), LineBuffer::Status::Line);
    EXPECT_EQ(line, "{\"a\":1}");
    EXPECT_EQ(buffer.next(line, 100), LineBuffer::Status::NeedMore);
    buffer.append(":2}\r\n\n", 6);
    ASSERT_EQ(buffer.next(line, 100), LineBuffer::Status::Line);
    EXPECT_EQ(line, "{\"b\":2}") << "a trailing carriage return is not part of the line";
    // The second newline directly follows the first, so an empty line is due. It must be reported
    // as Line, not NeedMore, or a reader would stop early.
    ASSERT_EQ(buffer.next(line, 100), LineBuffer::Status::Line);
    EXPECT_EQ(line, "");
    EXPECT_EQ(buffer.buffered(), 0U);
}

TEST(WireLines, ALineOverTheCapIsTooLongWithOrWithoutItsNewline)
{
    std::string line;
    LineBuffer open;
    // One byte over the cap of 100. With no newline in sight the buffer must already give up,
    // otherwise a line that never ends could grow without limit.
    const std::string big(101, 'x');
    open.append(big.data(), big.size());
    EXPECT_EQ(open.next(line, 100), LineBuffer::Status::TooLong);

    // Here the line is complete, but finding its newline must not excuse its length.
    LineBuffer closed;
    const std::string bigLine = big + "\n";
    closed.append(bigLine.data(), bigLine.size());
    EXPECT_EQ(closed.next(line, 100), LineBuffer::Status::TooLong);
}

TEST(WireJson, OnlyObjectsOfBoundedDepthAreAccepted)
{
    // Brackets inside a string value are plain text, so this object is one level deep.
    EXPECT_TRUE(net::wire::parseObject(R"({"op":"sendChat","text":"[[[[ not nesting ]]]]"})"));
    const struct {
        const char* label;
        std::string text;
    } rejected[] = {
        {"not JSON", "hello"},
        {"an array", "[1,2]"},
        {"a number", "42"},
        {"cut short", R"({"op":)"},
        {"too deep", std::string(40, '[') + std::string(40, ']')},
        {"bad UTF-8", "{\"text\":\"\xff\xfe\"}"},
    };
    for (const auto& each : rejected) {
        EXPECT_FALSE(net::wire::parseObject(each.text)) << each.label;
    }
}

TEST(WireAddresses, HostPortForms)
{
    using net::wire::parseHostPort;
    EXPECT_EQ(parseHostPort("127.0.0.1:7420"), (std::pair<std::string, int>{"127.0.0.1", 7420}));
    // An IPv6 address contains colons itself, so the brackets mark where the host ends; they are
    // not part of the result.
    EXPECT_EQ(parseHostPort("[::1]:80"), (std::pair<std::string, int>{"::1", 80}));
    // Port 0 is accepted because a listener uses it to ask the system for a free port.
    EXPECT_EQ(parseHostPort("lan-box:0"), (std::pair<std::string, int>{"lan-box", 0}));
    // In order: nothing at all, no port, no host, an empty port, a port that is not a number, one
    // above 65535, a missing colon after the bracket, and a negative port.
    for (const char* bad : {"", "host", ":80", "host:", "host:http", "host:70000", "[::1]80", "host:-1"}) {
        EXPECT_FALSE(parseHostPort(bad)) << bad;
    }
}

TEST(WireSignature, DependsOnEveryPartAndComparesExactly)
{
    using net::wire::signLogin;
    const std::string base = signLogin("secret", "app", "user", 100, "n");
    EXPECT_EQ(base.size(), 64U);
    EXPECT_EQ(base, signLogin("secret", "app", "user", 100, "n"));
    // Each variant changes one character or digit of one argument, in argument order, so a part
    // left out of the signature would show up as an equal pair.
    for (const std::string& other :
         {signLogin("secreT", "app", "user", 100, "n"), signLogin("secret", "apq", "user", 100, "n"),
          signLogin("secret", "app", "usex", 100, "n"), signLogin("secret", "app", "user", 101, "n"),
          signLogin("secret", "app", "user", 100, "m")}) {
        EXPECT_NE(base, other);
        EXPECT_FALSE(net::wire::signaturesEqual(base, other));
    }
    EXPECT_TRUE(net::wire::signaturesEqual(base, base));
    // Two empty strings are equal as text, yet this must be false so that an absent signature
    // cannot match another absent one.
    EXPECT_FALSE(net::wire::signaturesEqual("", ""));
    EXPECT_FALSE(net::wire::signaturesEqual(base, base.substr(1)));
}

TEST(WireEvents, FieldsOfTheWrongTypeKeepTheirDefaults)
{
    // A list of pairs that each start with a string becomes a JSON object, while the three-element
    // list becomes an array. The number in sender and the string in result have the wrong type and
    // are ignored; the 1 inside the list is dropped without losing its neighbours.
    const auto event = net::eventFromWire(
        {{"ev", "onChatReceived"}, {"sender", 7}, {"text", "hi"}, {"result", "0"}, {"list", {"a", 1, "b"}}});
    EXPECT_EQ(event.event, "onChatReceived");
    EXPECT_EQ(event.sender, "");
    EXPECT_EQ(event.text, "hi");
    EXPECT_EQ(event.result, net::result::Success);
    EXPECT_EQ(event.list, (std::vector<std::string>{"a", "b"}));
}

} // namespace

namespace {

TEST(WireLineWriter, WritesWhatTheParserReadsBack)
{
    // These texts need care when written: quotes, backslashes, control characters that would break
    // the line framing, text that itself looks like JSON, and multi-byte UTF-8.
    const std::string texts[] = {"",
                                 "plain",
                                 "quote \" and backslash \\",
                                 "line\nfeed\ttab\r\x01\x1f",
                                 "{\"x\":[1000]}",
                                 "\xc3\xa9t\xc3\xa9 \xe2\x9c\x93"};
    for (const std::string& text : texts) {
        const std::string line =
            net::wire::LineWriter().text("ev", "onChatReceived").text("text", text).number("n", -42).finish();
        ASSERT_EQ(line.back(), '\n');
        // The newline is framing, not JSON, so it is removed first, as a line reader would do.
        const auto parsed = net::wire::parseObject(line.substr(0, line.size() - 1));
        ASSERT_TRUE(parsed) << line;
        EXPECT_EQ(parsed->at("text"), text);
        EXPECT_EQ(parsed->at("n"), -42);
        // Exactly ev, text and n: nothing inside the text leaked out as a further field.
        EXPECT_EQ(parsed->size(), 3U);
    }
}

} // namespace
