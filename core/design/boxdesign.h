#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the user closed a box: by the button of that name, or by the box's cancel (Esc, the close
// button), which answers as its cancel button does.
enum class Answer { Ok, Yes, No, Copy, Close };

// The sign a box shows beside its text.
enum class BoxIcon { None, Stop, Warning, Question };

struct BoxButton
{
    Answer answer;
    std::string_view caption; // UTF-8; "&" marks the letter that presses it
};

// A QR code's modules, row by row from the top, each row from the left: "1" where dark, "0" where
// light.
using QrModules = std::vector<std::string>;
// The light modules a QR code is drawn with round it on every side, as the standard asks.
inline constexpr int QrQuietZone = 4;

// What a box shows of a link: the link as text, to read, select and copy, and its QR code to scan,
// as large as the box allows, with the name a screen reader gives it. No code where the link is
// too long for one.
struct BoxLink
{
    std::string address;
    std::optional<QrModules> code;
    std::string codeName;
    bool operator==(const BoxLink &) const = default;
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
    // Only a front end that has an address to link to shows a box with a link.
    std::optional<BoxLink> link = std::nullopt;
    bool operator==(const BoxDesign &) const = default;
};

bool operator==(const BoxButton &a, const BoxButton &b);

// A box with one "OK" button that Enter and Esc both press, titled with the application title.
BoxDesign okBox(std::string_view title, std::string_view text, BoxIcon icon);

// End's question: "Opravdu chcete skončit?", Yes the default, Esc answering No.
BoxDesign quitBox();

// The link that starts the last OK's spiral in its view, with "Kopírovat", which copies it, the
// default, and "Zavřít". With its QR code where the link leads to a web page; a link into a file
// shows none, and the box says where it works and how to put the page where pupils reach it. A
// link too long for a code (none given) says so.
BoxDesign linkBox(std::string_view link, std::optional<QrModules> code);
