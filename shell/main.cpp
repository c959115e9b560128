#include "application.h"
#include "commandline.h"
#include "tform1.h"
#include "windowfont.h"

#include <QIcon>

#include <cstdlib>

int main(int argc, char *argv[])
{
    if (const auto code = answerCommandLine(argc, argv, stdout, stderr))
        return *code;
    const std::unique_ptr<QApplication> app = openDisplay(argc, argv);
    if (!app)
        return EXIT_FAILURE;
    app->setWindowIcon(QIcon(QStringLiteral(":/icons/spirala.png")));
    // The whole program speaks in the window's font, message boxes included. A new field lays out
    // its empty text in the application font before it takes its own, so this also spares loading
    // a second font at start-up.
    QApplication::setFont(windowFont());
    // Task bars match the window with its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(SPIRALA_APP_ID));

    TForm1 Form1;
    Form1.show();
    return app->exec();
}
