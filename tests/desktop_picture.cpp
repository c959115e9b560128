// The picture as the plot shows it, with the grid, as the desktop paints the core's composition of
// it, for the page's tests to hold the page's picture against:
//   spirala_desktop_picture <angle> <coefficient> <position: 0 or 1> <PNG file>
//       [<kept angle> <kept coefficient>]
// of the spiral of those texts replayed until complete, the tip's position shown or not, and the
// spiral of the kept texts kept for comparison.
#include "comparedspiral.h"
#include "gifcheck.h"
#include "plotpicture.h"
#include "shownpicture.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 5 && argc != 7) {
        std::fprintf(stderr,
            "usage: %s <angle> <coefficient> <position: 0 or 1> <PNG file> "
            "[<kept angle> <kept coefficient>]\n",
            argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    Replay replay({argv[1], argv[2]});
    while (piecesRemain(replay.state))
        replay.tick();
    PlotOverlay overlay = shownOverlay(
        replay.state, replay.area.clientSize(), std::strcmp(argv[3], "1") == 0, false);
    if (argc == 7) {
        const std::optional<KeptSpiral> kept
            = comparedSpiral({argv[5], argv[6]}, replay.area.clientSize());
        if (!kept) {
            std::fprintf(stderr, "%s and %s draw no spiral to keep\n", argv[5], argv[6]);
            return 2;
        }
        overlay.kept = std::make_shared<const std::vector<KeptSpiral>>(1, *kept);
    }
    const Drawing picture = shownPicture(replay.state, replay.area, overlay);
    return drawingPicture(picture, ShownPictureScale).save(QString::fromLocal8Bit(argv[4])) ? 0 : 1;
}
