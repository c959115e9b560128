#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Every text the program shows besides the designed form's own (formdesign.cpp), in UTF-8, and the
// keys of its commands: each front end shows these and no other. A "%1" or "%2" in a text stands
// for what fillIn() puts there.

// OK's messages about a field that is not a number.
inline constexpr std::string_view AngleMessage
    = "Úhel musí být reálné číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.";
inline constexpr std::string_view CoefficientMessage
    = "a musí být reálné číslo. Stiskněte tlačítko Nové zadání a zadejte znovu.";
// The error of a value too large for the arithmetic; its report closes it with a full stop.
inline constexpr std::string_view OverflowError = "Floating point overflow";

// The question that End asks before the program ends, and its box's title.
inline constexpr std::string_view QuitQuestion = "Opravdu chcete skončit?";
inline constexpr std::string_view QuitTitle = "Confirm";

// The boxes' buttons, captioned alike in every language; the letter after "&" presses the button
// from the keyboard.
inline constexpr std::string_view OkCaption = "OK";
inline constexpr std::string_view YesCaption = "&Yes";
inline constexpr std::string_view NoCaption = "&No";

// What the boxes' signs say to a screen reader where a front end draws its own.
inline constexpr std::string_view StopSignName = "Chyba";
inline constexpr std::string_view WarningSignName = "Upozornění";
inline constexpr std::string_view QuestionSignName = "Otázka";

// The plot's two picture commands, in its context menu, with their keys as portable key-sequence
// text: keys that no browser keeps for itself, and on the desktop also the keys such commands have
// there.
inline constexpr std::string_view PictureMenuName = "Obrázek";
inline constexpr std::string_view CopyPictureText = "Kopírovat obrázek";
inline constexpr std::string_view CopyPictureKeys = "Alt+C";
inline constexpr std::string_view CopyPictureAlsoKeys = "Ctrl+Shift+C";
inline constexpr std::string_view SavePictureText = "Uložit obrázek jako…";
inline constexpr std::string_view SavePictureKeys = "Alt+U";
inline constexpr std::string_view SavePictureAlsoKeys = "Ctrl+S";

// The plot's menu also copies a link that starts the last OK's spiral, and draws that spiral again
// from the start; where the screen is touched, a control beside the plot shares the picture or
// saves it, and another opens the menu.
inline constexpr std::string_view CopyLinkText = "Kopírovat odkaz";
inline constexpr std::string_view CopyLinkKeys = "Alt+L";
inline constexpr std::string_view ReplayText = "Přehrát znovu";
inline constexpr std::string_view ReplayKeys = "Alt+N";
inline constexpr std::string_view SharePictureText = "Sdílet obrázek";
inline constexpr std::string_view MoreCommandsText = "Další příkazy";
inline constexpr std::string_view CopyLinkFailure
    = "Odkaz se nepodařilo zkopírovat do schránky: %1";
// A link carries texts of at most %1 bytes each, as longer ones are no numbers a lesson uses.
inline constexpr std::string_view LinkTooLong
    = "Odkaz nelze vytvořit: text v některém poli je delší než %1 bajtů.";

// The animation of the last OK's spiral, saved as a GIF: the menu's item and its key, the dialog's
// title and file type, where an endless spiral's animation stops (after %1 ticks, at %2 degrees),
// an OK that drew nothing to animate, and the warning when saving fails.
inline constexpr std::string_view SaveAnimationText = "Uložit animaci…";
inline constexpr std::string_view SaveAnimationKeys = "Alt+A";
inline constexpr std::string_view SaveAnimationDialogTitle = "Uložit animaci jako";
inline constexpr std::string_view AnimationFileType = "Animace GIF (*.gif)";
inline constexpr std::string_view AnimationStopped
    = "Spirála roste bez konce, a tak animace končí po %1 krocích, u úhlu %2.";
inline constexpr std::string_view NothingToAnimate
    = "Poslední OK nenakreslilo nic, co by šlo animovat.";
inline constexpr std::string_view AnimationSaveFailure
    = "Animaci se nepodařilo uložit do souboru „%1“: %2";

// The presentation view: the whole form over the whole screen, and back; F11 as well where the
// program has its own full screen (a browser keeps the key for its own, which the page shows as the
// same view).
inline constexpr std::string_view PresentText = "Promítat";
inline constexpr std::string_view PresentDescription
    = "Zobrazí celý formulář přes celou obrazovku, například pro projektor.";
inline constexpr std::string_view PresentKeys = "Ctrl+Shift+F";
inline constexpr std::string_view PresentAlsoKeys = "F11";

// The lesson's controls in the plot's menu, with their keys: pause and continue, one step, the
// speed, the tip's position and the polar grid; what a screen reader is told of a pause and of
// going on, and of a new speed.
inline constexpr std::string_view PauseText = "Pozastavit";
inline constexpr std::string_view ContinueText = "Pokračovat";
inline constexpr std::string_view PauseKeys = "Alt+P";
inline constexpr std::string_view StepText = "Krok";
inline constexpr std::string_view StepKeys = "Alt+K";
inline constexpr std::string_view SpeedText = "Rychlost";
inline constexpr std::string_view SpeedKeys = "Alt+R";
inline constexpr std::string_view ShowPositionText = "Ukazovat polohu";
inline constexpr std::string_view ShowPositionKeys = "Alt+O";
inline constexpr std::string_view ShowGridText = "Ukazovat mřížku";
inline constexpr std::string_view ShowGridKeys = "Alt+M";
inline constexpr std::string_view PausedAnnouncement = "Kreslení je pozastaveno u úhlu %1.";
inline constexpr std::string_view ContinuedAnnouncement = "Kreslení pokračuje.";
inline constexpr std::string_view SpeedAnnouncement = "Rychlost %1.";

// The tip's position over the plot: its angle in degrees and radians, then r = a·φ with a's value
// (%1 degrees, %2 radians, %3 a, %4 r); and the same for a spiral that grows without end.
inline constexpr std::string_view PositionReadout = "φ = %1° = %2 rad   r = %3 · %2 = %4 px";
inline constexpr std::string_view PositionEndless = "%1   (roste bez konce)";
// The polar grid's labels: a circle's r in pixels, a ray's angle in degrees.
inline constexpr std::string_view GridRadiusLabel = "%1 px";
inline constexpr std::string_view GridAngleLabel = "%1°";
inline constexpr std::string_view EndPresentText = "Ukončit promítání";

// Saving the picture: the dialog's title and file type, the name it offers (after the last OK's
// values, with the suffix of the picture or of its animation), and the warnings when saving or
// copying fails, with the reason the system gives.
inline constexpr std::string_view SaveDialogTitle = "Uložit obrázek jako";
inline constexpr std::string_view PictureFileType = "Obrázek PNG (*.png)";
inline constexpr std::string_view PictureSuffix = "png";
inline constexpr std::string_view AnimationSuffix = "gif";
inline constexpr std::string_view PlotFileName = "spirala-%1-%2.%3";
inline constexpr std::string_view SaveFailure = "Obrázek se nepodařilo uložit do souboru „%1“: %2";
inline constexpr std::string_view CopyFailure = "Obrázek se nepodařilo zkopírovat do schránky: %1";
inline constexpr std::string_view EmptyPicture = "prázdný obrázek";

// Why a file could not be written, as the warning names it after its colon (see FileFailure), and
// any other reason, which is the system's own text (%1).
inline constexpr std::string_view NoSpaceReason = "na disku není dost místa";
inline constexpr std::string_view TooLargeReason = "soubor by byl větší, než systém dovoluje";
inline constexpr std::string_view ReadOnlyDiskReason = "disk je jen pro čtení";
inline constexpr std::string_view NoPermissionReason = "nemáte oprávnění k zápisu";
inline constexpr std::string_view NoFolderReason = "cílová složka neexistuje";
inline constexpr std::string_view NameIsFolderReason = "pod tímto jménem už je složka";
inline constexpr std::string_view SystemReason = "systém hlásí chybu „%1“";
// Why the picture or the link could not be copied where the system or the browser gives the
// program no clipboard.
inline constexpr std::string_view ClipboardUnavailable = "schránka tu není k dispozici";

// What the plot shows, for screen readers: hidden, nothing drawn yet, the axes, the spiral drawn
// so far of the angle asked for or without end, complete.
inline constexpr std::string_view PlotHidden = "Obrázek je skrytý.";
inline constexpr std::string_view PlotEmpty = "Prázdná plocha pro obrázek spirály.";
inline constexpr std::string_view PlotAxes = "Žluté osy, spirála zatím není nakreslena.";
inline constexpr std::string_view PlotDrawing = "Spirála nakreslená do %1 z požadovaných %2.";
inline constexpr std::string_view PlotEndless = "Spirála nakreslená do %1, roste bez konce.";
inline constexpr std::string_view PlotComplete = "Spirála je hotová, nakreslená do %1.";

// What the page says to a screen reader of a button pressed while the program is still starting.
inline constexpr std::string_view PreparingText
    = "Program se ještě spouští, tlačítko se provede za okamžik.";

// The page of the web edition once the program has ended where the browser does not let the page
// close itself: its title, heading, how to start again, and the button that does.
inline constexpr std::string_view EndedTitle = "%1 (ukončeno)";
inline constexpr std::string_view EndedHeading = "Program Spirála skončil.";
inline constexpr std::string_view EndedHint
    = "Znovu jej spustíte tlačítkem níže, obnovením stránky (F5) nebo novým otevřením souboru.";
inline constexpr std::string_view RestartCaption = "Spustit znovu";

// The title of the message boxes: the program's file name without its directory, cut at its first
// ".", every letter after the first in lower case.
std::string applicationTitle(std::string_view programPath);

// The page's file may carry any name a download or a mail gave it, so its boxes take the title that
// rule gives the program's own name.
inline constexpr std::string_view ProgramName = "Spirala";

// The text with "%1", "%2", ... replaced by the arguments in order, in one pass: an argument that
// holds a "%2" itself is left as it is.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> arguments);

// Every text above by its name, for a front end that takes them as data (the page).
struct NamedText
{
    std::string_view name;
    std::string_view text;
};
std::span<const NamedText> namedTexts();
