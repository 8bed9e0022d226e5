#pragma once

#include "engine/core/ListenerId.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Display;
class Input;

struct AlertInfo {
    int id = 0;
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

// Native alerts, drawn by the engine over everything. Modal: while one is up, touches
// reach only the alert. Several may be open; the newest is on top and answers first.
//
// Each alert is an ordinary group in Display::overlay(): a dim rectangle over the whole
// screen, a rounded panel, the title and the wrapped message in the system font, and one
// rounded rectangle per button whose `name` is the button's label (so a script can tap
// "OK"). The back key goes to the topmost alert only: a cancelable one is cancelled
// (callback with 0), any other swallows it, so it never reaches the game under an alert.
// A callback runs after its alert has been taken down, so it may show the next alert.
class Alerts final {
public:
    // buttonIndex is 1-based; 0 means the alert was cancelled (back key, where allowed).
    using Callback = std::function<void(int buttonIndex)>;

    Alerts(Display& display, Input& input);
    ~Alerts();

    int show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
             Callback onAnswer = {}, bool cancelable = false);
    // Closes an alert without calling its callback.
    void cancel(int id);
    // Presses button n (1-based) of the topmost alert; false when there is none or no such button.
    bool press(int buttonIndex);
    // The back key: cancels the topmost alert when it is cancelable. True when it did.
    bool back();
    [[nodiscard]] bool isOpen() const { return !m_open.empty(); }
    // Open alerts, oldest first (the last is on top).
    [[nodiscard]] std::vector<AlertInfo> open() const;

private:
    struct Entry;
    void build(Entry& entry);
    // Takes the alert down and then runs its callback (when `notify`).
    void close(int id, int buttonIndex, bool notify);
    Display& m_display;
    Input& m_input;
    std::vector<std::unique_ptr<Entry>> m_open;
    int m_nextId = 1;
    ListenerId m_keyListener = 0;
};

} // namespace engine
