/*
 * Checks how typed text and keys travel from the engine's input to the one field or box that holds
 * the keyboard, and which events come out. A focused input reports "began", then "edited" for each
 * change, and "ended" when it gives up the focus. A field also reports "submitted" on a new line,
 * where a box inserts it. The tests write events into one shared log, so the order between two
 * fields can be checked as well.
 */
#include "engine/ui/Keyboard.hpp"
#include "engine/ui/TextBox.hpp"
#include "engine/ui/TextField.hpp"
#include "tests/engine/ui/UiHarness.hpp"

#include <string>
#include <vector>

namespace engine::test {
namespace {

class TextInputTest : public UiTest {
protected:
    // Records "<name>:<phase>:<text>" for every user-input event.
    std::function<void(const UserInputEvent&)> recorder(const std::string& name)
    {
        // The name is captured by value because the returned function lives on after the reference
        // parameter is gone.
        return [this, name](const UserInputEvent& e) { log.push_back(name + ":" + toString(e.phase) + ":" + e.text); };
    }
    std::vector<std::string> log;
};

TEST_F(TextInputTest, EventsComeInOrderAndReturnSubmitsAField)
{
    auto search = TextField::create(
        engine, {.x = -2000, .y = -2000, .returnKey = "enter", .listener = recorder("f"), .name = "search"});
    EXPECT_FALSE(search->hasFocus());
    engine.input().textInput("ignored"); // nobody has the keyboard
    EXPECT_TRUE(log.empty());

    search->setFocus(); // far off-screen, and still it types
    engine.input().textInput("ab");
    // One call can carry text and a return. The letter is entered first, then the new line submits
    // the field and is not added to its text.
    engine.input().textInput("c\n");
    search->clearFocus();
    EXPECT_EQ(log,
              (std::vector<std::string>{"f:began:", "f:edited:ab", "f:edited:abc", "f:submitted:abc", "f:ended:abc"}));
    EXPECT_EQ(search->text(), "abc");
    EXPECT_EQ(search->returnKey(), "enter");
}

TEST_F(TextInputTest, OneFieldHoldsTheKeyboardAtATime)
{
    auto a = TextField::create(engine, {.x = 320, .y = 200, .listener = recorder("a")});
    auto b = TextField::create(engine, {.x = 320, .y = 400, .listener = recorder("b")});
    tapObject(*a->view()); // a touch on an editable field gives it the keyboard
    engine.input().textInput("1");
    // Taking the focus ends the other field first, so "a:ended:1" comes before "b:began:".
    b->setFocus();
    engine.input().textInput("2");
    EXPECT_EQ(log, (std::vector<std::string>{"a:began:", "a:edited:1", "a:ended:1", "b:began:", "b:edited:2"}));
    EXPECT_EQ(Keyboard::of(engine).focus(), b);
    EXPECT_FALSE(a->hasFocus());
}

TEST_F(TextInputTest, TextBoxTakesNewLinesAndNeverSubmits)
{
    auto box = TextBox::create(engine, {.width = 600,
                                        .font = font::pixel,
                                        .fontSize = 16,
                                        .textColor = {0.8f, 0.8f, 0.8f, 1.0f},
                                        .hasBackground = false,
                                        .text = "Enter Text",
                                        .listener = recorder("box")});
    box->setFocus();
    box->setText(""); // the game empties it (no event), as the lobby's composer does on its first edit
    // The input is split at the new line into three edits: "hi", the line break by itself, then
    // "there".
    engine.input().textInput("hi\nthere");
    engine.input().key("Return");
    EXPECT_EQ(box->text(), "hi\nthere\n");
    EXPECT_EQ(log, (std::vector<std::string>{"box:began:Enter Text", "box:edited:hi", "box:edited:hi\n",
                                             "box:edited:hi\nthere", "box:edited:hi\nthere\n"}));
}

TEST_F(TextInputTest, BackspaceRemovesWholeCharactersAndKeysAreSwallowedOnlyWhileFocused)
{
    int gameKeys = 0;
    engine.input().addKeyListener([&](const KeyEvent&) {
        ++gameKeys;
        return false;
    });
    // The last letter takes two bytes in UTF-8, C3 A9. Removing a single byte would leave a broken
    // character behind.
    auto field = TextField::create(engine, {.text = "caf\xC3\xA9", .listener = recorder("f")});
    engine.input().key("backspace");
    EXPECT_EQ(gameKeys, 1); // no field holds the keyboard
    EXPECT_EQ(field->text(), "caf\xC3\xA9");

    field->setFocus();
    engine.input().key("backspace");
    EXPECT_EQ(field->text(), "caf");
    // A backspace may also arrive as a character in the text. Two of them turn "caf" into "c".
    engine.input().textInput("\b\b");
    EXPECT_EQ(field->text(), "c");
    EXPECT_EQ(gameKeys, 1);
    engine.input().key("Return");
    // Submitting does not give up the keyboard, or "ended" would be last here.
    EXPECT_EQ(log.back(), "f:submitted:c");
}

TEST_F(TextInputTest, NonEditableAndRemovedFieldsTakeNoKeyboard)
{
    auto field = TextField::create(engine, {.x = 320, .y = 300, .isEditable = false, .listener = recorder("f")});
    // Neither a direct call nor a tap gives a read-only field the keyboard, and no event is logged
    // for the attempts.
    field->setFocus();
    tapObject(*field->view());
    engine.input().textInput("x");
    EXPECT_FALSE(field->hasFocus());
    EXPECT_TRUE(field->text().empty());

    field->setEditable(true);
    field->setFocus();
    engine.input().textInput("y");
    field->setEditable(false); // losing editability takes the keyboard away
    engine.input().textInput("z");
    EXPECT_EQ(field->text(), "y");

    field->setEditable(true);
    field->setFocus();
    // Removal frees the keyboard but sends no "ended", so the log stops at the second "began".
    // Switching off editing, above, did send one.
    field->removeSelf();
    engine.input().textInput("w");
    EXPECT_EQ(field->text(), "y");
    EXPECT_EQ(Keyboard::of(engine).focus(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"f:began:", "f:edited:y", "f:ended:y", "f:began:y"}));
}

TEST_F(TextInputTest, PlaceholderShowsOnlyWhileEmpty)
{
    auto field = TextField::create(engine, {.placeholder = "Search", .name = "search"});
    // Relies on the placeholder being the second child of the field's view; the assertion stops
    // the test if something else is there.
    auto placeholder = std::dynamic_pointer_cast<Text>(field->view()->child(1));
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->text(), "Search");
    EXPECT_TRUE(placeholder->isVisible);
    // The placeholder follows the text alone; the field never has the focus here.
    field->setText("abc");
    EXPECT_FALSE(placeholder->isVisible);
    field->setText("");
    EXPECT_TRUE(placeholder->isVisible);
}

} // namespace
} // namespace engine::test
