#pragma once
// "Find Neighboring Fragments" (TForm137) and the "Neighboring FMO Fragments Viewer" (TForm138):
// the finder's widgets over its control model, its result grid as a table model that formats
// only the rows shown, and the viewer, an OpenGL window with an orientation of its own that
// draws the finder's snapshot through the local-structure viewer core. The viewer belongs to the
// finder and goes with it.
#include <QAbstractTableModel>
#include <QOpenGLWidget>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "app/NeighbouringFragmentsView.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/OutlineFont.h"
#include "fmo/NeighbouringFragmentsFinder.h"

class QScrollBar;
class QTableView;

namespace vexel {

class ControlModelWidgets;
class TForm138;
class TMainForm;
struct Workspace;

class NFGridModel : public QAbstractTableModel {
public:
    NFGridModel(const NeighbouringFragmentsFinder& finder, QObject* parent)
        : QAbstractTableModel(parent), finder_(finder) {}
    void Reload();
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const NeighbouringFragmentsFinder& finder_;
};

class NFGLView : public QOpenGLWidget {
public:
    NFGLView(TForm138& viewer, QWidget* parent);
    ~NFGLView() override;
    // One frame drawn and finished at once (tests, benchmarks).
    void RenderNow();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    TForm138& viewer_;
};

class TForm138 : public QWidget {
public:
    TForm138(Workspace& ws, const NeighbouringFragmentsFinder& finder, QWidget* owner);
    ~TForm138() override;

    QScrollBar* ScrollBar1 = nullptr;  // zoom, -400 .. 400
    NFGLView* View = nullptr;
    NFViewState state;
    GlPrimitives prim;
    OutlineFont font;
    // Called when a close request hides the viewer.
    std::function<void()> Hidden;

    void FormPaint();
    void ScrollBar1Change();
    void FormMouseWheelDown();
    void FormMouseWheelUp();
    void FormMouseMove(bool left, bool shift, bool alt, int x, int y);
    void Drawscene(int width, int height);
    void SetupContext();
    // The list drawn, rebuilt when the snapshot, the neighbour, the labels or the marks change.
    const LocalStructureDrawList& DrawList();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Workspace& ws_;
    const NeighbouringFragmentsFinder& finder_;
    LocalStructureDrawList list_;
    struct Key {
        unsigned long long generation = ~0ull;
        int32_t neig = -2;
        bool labels = false;
        size_t marked = ~size_t{0};
        bool operator==(const Key&) const = default;
    } built_;
};

class TForm137 : public QWidget {
public:
    using StepRunner = std::function<void(const std::function<void()>&)>;
    TForm137(Workspace& ws, StepRunner runStep, QWidget* owner);
    ~TForm137() override;

    NeighbouringFragmentsFinder& core() { return *core_; }
    TForm138* Form138() const { return viewer_.data(); }
    QTableView* StringGrid1 = nullptr;
    NFGridModel* Grid = nullptr;

    void Sync();
    void Handle(const std::function<void(ControlModel&)>& action);
    // The fragmentation or the model changed.
    void ModelChanged();
    // A close from inside a running step (the FMO panel's close).
    void CloseInStep();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Workspace& ws_;
    StepRunner runStep_;
    std::unique_ptr<NeighbouringFragmentsFinder> core_;
    ControlModelWidgets* widgets_ = nullptr;
    QPointer<TForm138> viewer_;
    bool closed_ = false, closingInStep_ = false;
};

// FindNeighboringFragments1Click: "No FMO fragment" without fragments; otherwise the finder
// (with its hidden viewer) is created and shown, and the command disabled. Returns the finder,
// or null.
TForm137* OpenNeighbouringFragments(Workspace& ws, TForm137::StepRunner runStep, QWidget* owner);

// Binds "Find Neighboring Fragments" and fills the hooks: the FMO panel's close closes the
// finder; a new fragment definition, a load or a rebuilt model clears its result.
void BindNeighbouringFragmentsCommand(TMainForm& form);

}  // namespace vexel
