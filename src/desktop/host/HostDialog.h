#pragma once

#include <functional>
#include <string>
#include <vector>

namespace desktop {

// One button of a host dialog: its caption, the answer it gives, and whether it is the
// dialog's main choice (drawn in vermilion).
struct DialogButton {
    std::string caption;
    int answer = 0;
    bool primary = false;
};

// A question or a word from the platform side, drawn in the window in the game's style: a
// title, a message and one to three buttons. The back key gives backAnswer. answered hears the
// choice once, when the dialog closes.
struct HostDialog {
    std::string title;
    std::string message;
    std::vector<DialogButton> buttons;
    int backAnswer = 0;
    std::function<void(int answer)> answered;
};

}  // namespace desktop
