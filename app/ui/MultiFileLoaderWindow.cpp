/*
 * Collects dropped file paths in a list, then reads them in turn and hands each resulting snapshot
 * to a window of its own. The path vector is the master copy and the list box is rebuilt from it
 * after a drop or a deletion. Window places are loaded at construction, refreshed from the open
 * windows before a new run, and saved when the loader closes. A running flag keeps a second run
 * from starting and the loader from closing while a reader is at work.
 */
#include "app/ui/MultiFileLoaderWindow.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

#include "app/Workspace.h"
#include "app/ui/SnapshotWindows.h"
#include "platform/Paths.h"
#include "platform/ui/FormPlacement.h"
#include "results/CubeFileList.h"

namespace vexel {

namespace {

// Turns a stored path back into display text; the counterpart of the encodeName call in dropEvent,
// so the stored bytes stay in the file system's encoding.
QString LocalText(const std::string& s) { return QFile::decodeName(QByteArray::fromStdString(s)); }

}  // namespace

TForm89::TForm89(Workspace& ws, SnapshotWindows& windows, StepRunner runStep, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ws_(ws),
      windows_(&windows),
      runStep_(std::move(runStep)) {
    // Closing deletes the object, so code that may outlive the window holds it through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form89");
    setWindowTitle("Load New in Multi File Drag and Drop Mode");
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(QFont("Arial"));
    setFixedSize(414, 307);
    setAcceptDrops(true);  // drops on the list come here too

    ListBox1 = Place(new QListWidget(this), "ListBox1", 8, 8, 398, 137);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Label2 = PlacedLabel(this, "Label2", "Drag-and-drop up to 10 molecular structure files to the above box.  ", 8, 150,
                         398);
    Label3 = PlacedLabel(this, "Label3", "Loadable files :  PDB, CC1, Free formatted / WebLab xyz, MDL mol, ", 8, 170,
                         398);
    Label4 = PlacedLabel(this, "Label4", "Tripos mol2, Tinker XYZ, GAMESS output, Gaussian output, CIF,", 8, 186, 398);
    Label5 = PlacedLabel(this, "Label5", "VCC (Vexel cartesian coordinate) and mixture of them.", 8, 202, 398);
    Label1 = PlacedLabel(this, "Label1", "Structures will be shown separately in multi display mode.", 8, 226, 398);
    Button1 = Place(new QPushButton("Load All and Show", this), "Button1", 8, 256, 130, 41);
    Button2 = Place(new QPushButton("Delete Selected Item(s)", this), "Button2", 142, 256, 150, 41);
    Button3 = Place(new QPushButton("Close", this), "Button3", 296, 256, 110, 41);
    Button3->setToolTip("Positions and sizes of multi display are automatically saved in MultiDisp.ini.");

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    // Without an open ini file the default places apply, and SavePositionSize then writes nothing.
    places_ = ws_.ini.MultiDispIni ? ReadMultiDispPlaces(*ws_.ini.MultiDispIni) : DefaultMultiDispPlaces();
}

bool TForm89::ModelBusy() const {
    return ws_.session.SymmetrizerRunning || ws_.gamess.JobRunning || ws_.session.MOEngineRunning;
}

// Keeps row i of the list equal to entries_[i], which Button2Click relies on. Clearing the list
// also drops the selection.
void TForm89::ShowEntries() {
    ListBox1->clear();
    for (const std::string& e : entries_) ListBox1->addItem(LocalText(e));
}

void TForm89::DropItems(const std::vector<DroppedItem>& items) {
    AddDroppedFiles(entries_, LocalDroppedFiles(items, ws_.log));
    ShowEntries();
}

void TForm89::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers no drop for a drag that was not accepted on entering, so plain text never
    // reaches dropEvent.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TForm89::dropEvent(QDropEvent* event) {
    std::vector<DroppedItem> items;
    for (const QUrl& url : event->mimeData()->urls()) {
        // The local file whole, however long; any other address is named as it came.
        if (url.isLocalFile())
            items.push_back({true, QFile::encodeName(url.toLocalFile()).toStdString()});
        else
            items.push_back({false, url.toString().toStdString()});
    }
    event->acceptProposedAction();
    DropItems(items);
}

void TForm89::Button1Click() {
    if (ModelBusy() || !windows_ || running_) return;
    // Reading a file may let other events run, and this window can be destroyed meanwhile; self
    // then turns null.
    QPointer<TForm89> self(this);
    Button1->setEnabled(false);
    running_ = true;
    // Enabled again on every way out of the run.
    struct EnableAgain {
        QPointer<QPushButton> button;
        QPointer<TForm89> form;
        ~EnableAgain() {
            if (button) button->setEnabled(true);
            if (form) form->running_ = false;
        }
    } enableAgain{Button1, self};
    // The places are taken from the windows still open from the previous run, so this must come
    // before they are closed.
    UpdatePositionSize();
    CloseMultiDisplay();
    // A copy, because a drop handled during a read can change entries_ and would invalidate the
    // path reference below.
    const std::vector<std::string> entries = entries_;
    const size_t count = std::min(entries.size(), kMultiFileEntries);
    for (size_t k = 0; k < count; ++k) {
        const std::string& path = entries[k];
        Snapshot snapshot;
        // The lambda fills snapshot by reference, so the step has to finish before runStep_
        // returns; the snapshot is moved out right after it.
        runStep_([&] {
            ModelContext ctx = ws_.Context();
            snapshot = ReadEntrySnapshot(ctx, path);
        });
        // Checked before places_ or windows_ is used again. The guard object still runs on this
        // return and touches the form and button through QPointers.
        if (!self || !windows_) return;
        // Windows count from 1 but places from 0: the first entry, k = 0, goes to window 1 at
        // places_[0].
        windows_->Show(int(k + 1), std::move(snapshot), ExtractFileName(path), places_[k], path);
    }
    if (ws_.view.FormPaint) ws_.view.FormPaint();
}

// Marks are gathered for the whole list before anything is erased, so indexes do not shift: with
// three entries and the second selected, the marks are false, true, false.
void TForm89::Button2Click() {
    std::vector<bool> selected(entries_.size(), false);
    for (int i = 0; i < ListBox1->count() && size_t(i) < selected.size(); ++i)
        selected[size_t(i)] = ListBox1->item(i)->isSelected();
    DeleteSelectedEntries(entries_, selected);
    ShowEntries();
}

void TForm89::Button3Click() { close(); }

void TForm89::UpdatePositionSize() {
    if (!windows_) return;
    // The qualifier is required, since the member of the same name hides the free function.
    vexel::UpdatePositionSize(places_, windows_->FormIsOpen(), [this](int n) { return windows_->LivePlace(n); });
}

void TForm89::SavePositionSize() {
    if (!windows_ || !ws_.ini.MultiDispIni) return;
    vexel::SavePositionSize(*ws_.ini.MultiDispIni, places_, windows_->FormIsOpen(),
                            [this](int n) { return windows_->LivePlace(n); });
}

void TForm89::CloseMultiDisplay() {
    if (windows_) windows_->CloseAll();
}

void TForm89::closeEvent(QCloseEvent* event) {
    // A run that waits for an answer of a reader goes on with this window.
    if (running_) {
        event->ignore();
        return;
    }
    // The places first, while the snapshot windows still stand where the user left them.
    SavePositionSize();
    CloseMultiDisplay();
    if (windows_) windows_->ReleaseClosed();
    event->accept();
    // Called last, when the places are saved and the snapshot windows have been told to close.
    if (OnClose) OnClose();
}

}  // namespace vexel
