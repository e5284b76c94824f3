#pragma once

#include <functional>
#include <string>

// What a phone would show natively, drawn over the game.
namespace tide7::overlay {

// A line of text that fades away by itself.
void showMessage(const std::string& text);

struct Dialog {
    std::string title;
    std::string content;
    // Smaller, below the content.
    std::string footnote;
    // The button "host_confirm".
    std::string confirm;
    // The button "host_cancel"; none when this is empty.
    std::string cancel;
    std::function<void()> onConfirm;
};

// Takes every touch and the back key until it is answered. Dialogs wait their turn.
void showDialog(Dialog dialog);

}  // namespace tide7::overlay
