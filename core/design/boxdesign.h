#pragma once

#include <string>
#include <string_view>
#include <vector>

// How the user closed a box: by the button of that name, or by the box's cancel (Esc, the close
// button), which answers as its cancel button does.
enum class Answer { Ok, Yes, No };

// The sign a box shows beside its text.
enum class BoxIcon { None, Stop, Warning, Question };

struct BoxButton
{
    Answer answer;
    std::string_view caption; // UTF-8; "&" marks the letter that presses it
};

// A modal box as the program designs it: each front end shows it as it stands, with the buttons in
// this order, Enter pressing the default and Esc the cancel button.
struct BoxDesign
{
    std::string title; // UTF-8
    std::string text;
    BoxIcon icon;
    std::vector<BoxButton> buttons;
    Answer defaultButton;
    Answer cancelButton;
    bool operator==(const BoxDesign &) const = default;
};

bool operator==(const BoxButton &a, const BoxButton &b);

// A box with one "OK" button that Enter and Esc both press, titled with the application title.
BoxDesign okBox(std::string_view title, std::string_view text, BoxIcon icon);

// End's question: "Opravdu chcete skončit?", Yes the default, Esc answering No.
BoxDesign quitBox();
