/*
 * Loads the numbered brush images and turns each into an 8 x 8 block of colours for the charts.
 */
#include <QCoreApplication>
#include <QImage>

#include "app/Workspace.h"
#include "fmo/ui/ChartControls.h"
#include "settings/ShippedFiles.h"

namespace vexel {

std::vector<PixelPattern> LoadChartPatterns(Workspace& ws, int count) {
    const std::string exe = QCoreApplication::applicationFilePath().toStdString();
    std::vector<PixelPattern> patterns;
    for (int n = 1; n <= count; ++n) {
        QImage img(QString::fromStdString(BrushPatternPath(ws.ProgramDir, n, exe)));
        // A larger image is accepted, but only its top left 8 x 8 pixels are used. One bad file
        // discards the patterns already read.
        if (img.isNull() || img.width() < 8 || img.height() < 8) {
            ws.prompts->Message(std::string("8x8 bitmap files are required for drawing bar with patterns.") + "\r\n" +
                                "Place them in the Brush_BMP folder at the base folder of Vexel.");
            return {};
        }
        PixelPattern p;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) p.Pixels[y * 8 + x] = static_cast<int>(img.pixel(x, y) & 0xFFFFFF);
        // Pixels are stored row by row, and the mask drops the alpha byte.
        patterns.push_back(p);
    }
    return patterns;
}

}  // namespace vexel
