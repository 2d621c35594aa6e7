#include "app/ui/FrameCaptures.h"

#include <QApplication>
#include <QPointer>

#include "app/CaptureRules.h"
#include "app/Workspace.h"
#include "app/ui/MainViewPanel.h"
#include "platform/Paths.h"
#include "settings/ExceptionReport.h"

namespace vexel {

namespace {

void ReportSaveFailure(Workspace& ws, const std::string& path) {
    ReportException("Cannot save the picture " + path, ws.settings, ws.log, *ws.prompts);
}

// Saves one numbered frame; a picture that could not be read is skipped.
FrameResult SaveFrame(Workspace& ws, const QImage& img, const std::string& path) {
    if (img.isNull()) return FrameResult::NotCopied;
    if (SavePicture(img, path, ws.settings.asPNG)) return FrameResult::Saved;
    ReportSaveFailure(ws, path);
    return FrameResult::SaveFailed;
}

}  // namespace

QImage GrabMainView(MainGLView& view) {
    const QImage grabbed = view.grabFramebuffer();
    if (grabbed.isNull()) return grabbed;
    // The pictures carry no alpha. The framebuffer's alpha is left by blending (see-through
    // parts keep less than 1) and the screen ignores it: its colour values are what is shown.
    // A conversion to an opaque format would divide them by that alpha and brighten every
    // see-through part, so the alpha is set to opaque instead, the colours kept as they are.
    QImage img = grabbed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) line[x] |= 0xff000000u;
    }
    img.reinterpretAsFormat(QImage::Format_RGB32);
    return img;
}

void CaptureScreen(Workspace& ws, MainGLView& view) {
    const QImage img = GrabMainView(view);
    const bool png = ws.settings.asPNG;
    FileDialogOptions o;
    o.Title = ScreenshotDialogTitle(png);
    o.FileName = "";
    o.Filter = kSaveDialog1Filter;
    o.FilterIndex = png ? kPngFilterIndex : kBitmapFilterIndex;
    // A name typed without an extension takes the picture's, not that of a structure file.
    o.DefaultExt = png ? "png" : "bmp";
    const FileDialogResult r = ws.prompts->SaveFile(o);
    if (!r.Accepted || r.FileName.empty()) return;
    if (FileExists(r.FileName) && !ws.prompts->YesNo(OverwriteQuestion(r.FileName))) return;
    if (img.isNull() || !SavePicture(img, r.FileName, png)) ReportSaveFailure(ws, r.FileName);
}

int VibMolCapture(Workspace& ws, MainViewPanel& panel) {
    QPointer<MainViewPanel> alive(&panel);
    SessionState& s = ws.session;
    const int largest = VibCaptureLargestFrame(s.VibFrameCount);
    int saved = 0;
    for (int i = 0; i <= largest; ++i) {
        ws.globals.CaptureFrameNumber = i;
        const std::string path = FrameFileName(ws.globals.CaptureFolder, largest, i, ws.settings.asPNG);
        const FrameResult r = SaveFrame(ws, GrabMainView(*panel.View()), path);
        if (r == FrameResult::SaveFailed) break;
        if (r == FrameResult::Saved) ++saved;
        StepAnimationFrame(s.AnimFrameIndex, s.VibAnimationBackward, s.VibFrameCount);
        panel.FormPaint();
        QApplication::processEvents();
        if (!alive) break;  // the main window closed under the loop
    }
    return saved;
}

FrameResult RotMolCapture(Workspace& ws, MainGLView& view) {
    const ViewState& v = ws.viewState;
    const std::string path = FrameFileName(ws.globals.CaptureFolder, RotCaptureLargestFrame(v.RotCaptureFrames),
                                           v.RotCaptureCount, ws.settings.asPNG);
    return SaveFrame(ws, GrabMainView(view), path);
}

FrameResult OptMolCapture(Workspace& ws, MainGLView& view) {
    const int largest = OptCaptureLargestFrame(int(ws.session.OptGeomLineList.Count()));
    const std::string path =
        FrameFileName(ws.globals.CaptureFolder, largest, ws.globals.CaptureFrameNumber, ws.settings.asPNG);
    return SaveFrame(ws, GrabMainView(view), path);
}

int PIEDACapture(Workspace& ws, const ChartCaptureSource& chart) {
    if (!chart.PositionCount || !chart.SetPosition || !chart.Grab) return 0;
    const int count = chart.PositionCount();
    int saved = 0;
    for (int n = 1; n <= count; ++n) {
        chart.SetPosition(n);
        QApplication::processEvents();
        const std::string path = ChartFrameFileName(ws.globals.CaptureFolder, n, ws.settings.asPNG);
        const FrameResult r = SaveFrame(ws, chart.Grab(), path);
        if (r == FrameResult::SaveFailed) break;
        if (r == FrameResult::Saved) ++saved;
    }
    return saved;
}

}  // namespace vexel
