#pragma once
// The path viewers and their energy plots: "IRC Data Viewer" (Form27) with "IRC Energy Plot"
// (Form52), "Gaussian Trajectory Viewer" (Form50) with "Trajectory Energy Plot" (Form51),
// "Gamess MD Trajectory Viewer" (Form157) with its plot (Form158), "PES Scan Data Viewer"
// (Form87) and the optimisation history window (Form100). Each playback window owns one
// timer whose ticks move a PathPlayback; the position slider is the one road by which a point
// is shown. What they do to the model lives in results/PathViewers.h, the plots in
// results/PathPlot.h; these classes bind controls to them.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/PixelDrawing.h"
#include "results/OptimizationSummary.h"
#include "results/PathPlayback.h"
#include "results/PathPlot.h"
#include "results/PathViewers.h"
#include "results/ViewerLaunchers.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace vexel {

class TMainForm;
class TForm27;
class TForm50;
class TForm157;
class TForm87;
class TForm100;

// The open path viewers of the main window, the shuttle directions of the run, and the guard
// that tells a viewer's own point loads from a new load (which closes every path viewer).
class PathViewerWindows : public QObject {
public:
    explicit PathViewerWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm27> Form27;
    QPointer<TForm50> Form50;
    QPointer<TForm157> Form157;
    QPointer<TForm87> Form87;
    QPointer<TForm100> Form100;
    PlaybackDirections Directions;
    int OwnLoads = 0;  // above 0 while a viewer loads its own point file
    void CloseAll();
};

// A paint box that draws a core picture.
class PixelBox : public QWidget {
public:
    PixelBox(QWidget* parent, const char* name, int width, int height, std::function<PixelDrawing()> source);
    PixelDrawing Drawing() const { return source_(); }

protected:
    void paintEvent(class QPaintEvent* event) override;

private:
    std::function<PixelDrawing()> source_;
};

// The controls of the playback pattern: the switches, the interval slider and the timer.
struct PlaybackControls {
    QCheckBox* Animation = nullptr;  // "Show Animation"
    QCheckBox* Shuttle = nullptr;    // "Shuttle Mode", enabled while the animation is on
    QScrollBar* Interval = nullptr;  // tenths of a second
    QLineEdit* IntervalText = nullptr;
    QTimer* Timer = nullptr;
};

class TForm52;

class TForm27 : public QWidget {
    Q_OBJECT
public:
    TForm27(TMainForm& mainForm, PathViewerWindows& windows, const IrcViewerPreset& preset);
    ~TForm27() override;
    PathPlayback& Playback() { return playback_; }
    TForm52* Plot() const;
    void Timer1Timer();  // one tick of the timer

    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QLabel *Label6 = nullptr, *Label7 = nullptr;
    QCheckBox *CheckBox3 = nullptr, *CheckBox4 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    void ScrollBar1Change(int position);
    void Button2Click();

    TMainForm& main_;
    PathViewerWindows& windows_;
    PathPlayback playback_;
    QPointer<TForm52> plot_;
    bool tmpAutoZoom = true;
    bool closing_ = false;
};

class TForm52 : public QWidget {
    Q_OBJECT
public:
    TForm52(TForm27& viewer, const IrcPlot& plot, bool fromFchk, std::function<void()> saveText);
    void SetMarker(int index);
    PixelDrawing Drawing() const;

    PixelBox* PaintBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    std::function<void()> Closed;

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    IrcPlot plot_;
    int IRCLine = 0;  // the marked point
};

// The trajectory and MD plots: curves of the energies, each normalised by itself or by one
// chosen energy, with the maroon marker.
class TEnergyCurvesPlot : public QWidget {
    Q_OBJECT
public:
    struct Curve {
        const char* Caption;
        const std::vector<double>* Values;
        int Color;
        bool Checked;
    };
    TEnergyCurvesPlot(QWidget* owner, const char* objectName, const char* caption, const char* axisCaption,
                      double lastTime, std::vector<Curve> curves, std::vector<const char*> basisItems,
                      std::function<void()> saveText);
    void SetMarker(int index);
    PixelDrawing Drawing() const;

    PixelBox* PaintBox1 = nullptr;
    std::vector<QCheckBox*> CheckBoxes;
    std::vector<QRadioButton*> RadioGroup1;  // the curves' own, then "itself"
    QLabel* Label3 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    std::function<void()> Closed;

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    void RadioGroup1Click(int basis);
    std::vector<Curve> curves_;
    std::vector<PlotSeries> series_;
    int TimeLine = 0;
};

// "Trajectory Energy Plot" (the four energies of a Gaussian trajectory) and the MD energy plot.
class TForm51 : public TEnergyCurvesPlot {
    Q_OBJECT
public:
    using TEnergyCurvesPlot::TEnergyCurvesPlot;
};
class TForm158 : public TEnergyCurvesPlot {
    Q_OBJECT
public:
    using TEnergyCurvesPlot::TEnergyCurvesPlot;
};

// "Gaussian Trajectory Viewer" and "Gamess MD Trajectory Viewer".
class TTrajectoryViewer : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Gaussian, GamessMd };
    TTrajectoryViewer(TMainForm& mainForm, PathViewerWindows& windows, Kind kind);
    ~TTrajectoryViewer() override;
    PathPlayback& Playback() { return playback_; }
    TEnergyCurvesPlot* Plot() const;
    void Timer1Timer();

    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr;
    std::vector<QLineEdit*> Values;  // Edit2 on
    QLineEdit* Edit1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    bool Show(int position);
    void ScrollBar1Change(int position);
    void Button2Click();

    TMainForm& main_;
    PathViewerWindows& windows_;
    Kind kind_;
    PathPlayback playback_;
    QPointer<TEnergyCurvesPlot> plot_;
    bool closing_ = false;
};

class TForm50 : public TTrajectoryViewer {
    Q_OBJECT
public:
    TForm50(TMainForm& mainForm, PathViewerWindows& windows) : TTrajectoryViewer(mainForm, windows, Kind::Gaussian) {}
};
class TForm157 : public TTrajectoryViewer {
    Q_OBJECT
public:
    TForm157(TMainForm& mainForm, PathViewerWindows& windows) : TTrajectoryViewer(mainForm, windows, Kind::GamessMd) {}
};

class TForm87 : public QWidget {
    Q_OBJECT
public:
    TForm87(TMainForm& mainForm, const PesScanPreset& preset);
    ~TForm87() override;
    PixelDrawing Drawing() const;

    QScrollBar* ScrollBar1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    PixelBox* PaintBox1 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    bool ScrollBar1Change(int position);

    TMainForm& main_;
    PesScanPreset preset_;
    PlotSeries profile_;
    bool closing_ = false;
};

class TForm100 : public QWidget {
    Q_OBJECT
public:
    TForm100(TMainForm& mainForm, PathViewerWindows& windows, const OptimizationSummaryPreset& preset);
    ~TForm100() override;
    PathPlayback& Playback() { return playback_; }
    PixelDrawing Drawing() const;
    void Timer1Timer();
    int Selected() const { return selected_; }

    PixelBox* PaintBox1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;
    std::vector<QRadioButton*> RadioGroup1;  // " Energy", "Max Grad", "RMS Grad"
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    QPushButton* Button1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    HistorySeries Series() const;
    void Refill();  // the list box and the colour of the chosen series
    void RadioGroup1Click(int item);
    void CheckBox3Click();
    void Select(int step);
    void Button1Click();

    TMainForm& main_;
    PathViewerWindows& windows_;
    PathPlayback playback_;
    std::string base_;
    int selected_ = -1, shift_ = 0;
    bool tmpAutoZoom = true;
    bool closing_ = false;
    bool capturing_ = false;  // the capture loop runs
};

}  // namespace vexel
