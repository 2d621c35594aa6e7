/*
 * Collects the paths of dropped cube files and hands them to one merge. entries_ is the master
 * copy and ListBox1 mirrors it row by row, so a row number is also an index into entries_. Drops
 * and deletions change entries_ first and then rebuild the rows. While a merge runs, merging_
 * turns away drops, a second merge and closing, so the flag has to be cleared before the window
 * can go.
 */
#include "results/ui/CubeListWindow.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "app/Workspace.h"
#include "results/CubeFileList.h"
#include "results/GaussianCubeOrbitals.h"

namespace vexel {

TForm85::TForm85(Workspace& ws, std::function<void(const std::function<void()>&)> runStep, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      ws_(ws),
      runStep_(std::move(runStep)) {
    setObjectName("Form85");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Gaussian Cube MO List ");
    setFixedSize(418, 404);
    move(6, 254);
    QFont font("Arial");
    font.setPixelSize(12);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x00));  // olive
    setPalette(pal);
    setAutoFillBackground(true);
    setAcceptDrops(true);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(8, 7, 400, 333);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setSortingEnabled(false);
    ListBox1->setAcceptDrops(false);  // drops go to the window

    Label4 = new QLabel("Drag-and-drop Gaussian cube MO files here to add to the list.", this);
    Label4->setObjectName("Label4");
    Label4->move(43, 352);
    QPalette white = Label4->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label4->setPalette(white);
    Label4->adjustSize();

    Button2 = new QPushButton("Delete Selected Item(s)", this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(80, 373, 154, 25);
    Button1 = new QPushButton("Load All", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(246, 373, 85, 25);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TForm85::~TForm85() = default;

// Clearing the widget also loses its selection, so a caller that wants to keep it must read
// Selection() first and put it back with Select().
void TForm85::ShowEntries() {
    ListBox1->clear();
    for (const std::string& p : entries_) ListBox1->addItem(QString::fromStdString(p));
}

// The mask has one flag per entry, not per row, and rows without an entry are ignored. With three
// entries and only the middle row highlighted it is {false, true, false}.
std::vector<bool> TForm85::Selection() const {
    std::vector<bool> selected(entries_.size(), false);
    for (int i = 0; i < ListBox1->count() && size_t(i) < selected.size(); ++i)
        selected[size_t(i)] = ListBox1->item(i)->isSelected();
    return selected;
}

void TForm85::Select(const std::vector<bool>& selected) {
    for (int i = 0; i < ListBox1->count() && size_t(i) < selected.size(); ++i)
        ListBox1->item(i)->setSelected(selected[size_t(i)]);
}

// The mask is taken before the rebuild and applied by row number, so it fits only while the old
// entries keep their rows. A mask of 3 flags over 5 rows touches rows 0 to 2 and leaves the other
// two unselected. When nothing was added, the rows stay untouched.
void TForm85::DropFiles(const std::vector<std::string>& paths) {
    if (merging_) return;
    const std::vector<bool> selected = Selection();
    if (AddDroppedCubeFiles(entries_, paths) == 0) return;
    ShowEntries();
    Select(selected);
}

void TForm85::dragEnterEvent(QDragEnterEvent* e) {
    if (!merging_ && e->mimeData()->hasUrls()) e->acceptProposedAction();
}

// URLs that are not local files are skipped. toStdString yields UTF-8, which fromStdString in
// ShowEntries reads back, so the two must stay a pair.
void TForm85::dropEvent(QDropEvent* e) {
    std::vector<std::string> paths;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    DropFiles(paths);
    e->acceptProposedAction();
}

void TForm85::Button2Click() {
    DeleteSelectedEntries(entries_, Selection());
    ShowEntries();
}

void TForm85::Button1Click() {
    if (merging_) return;
    merging_ = true;
    CubeMergeFailed = false;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    CubeMergeResult result;
    const std::vector<std::string> paths = entries_;  // the number of entries is taken once
    // The step takes paths and result by reference and result is read straight afterwards, so
    // runStep_ must finish the step before it returns.
    runStep_([this, &paths, &result] {
        ResultsContext rc = ws_.ResultsCtx();
        result = GaussCubeMO_Multi(rc, paths);
        ws_.menuItems["LoadGaussianCubesforMOsinMultiFileMode1"].Enabled = true;
    });
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    // This must come before close() below, because closeEvent ignores a close while merging_ is
    // set.
    merging_ = false;
    if (result.Failed) {
        CubeMergeFailed = true;
        Select(SelectionAfterRefusal(Selection(), result.Entry));
        // A refusal whose Entry is no row, such as -1, scrolls nowhere.
        if (result.Entry >= 0 && result.Entry < ListBox1->count()) ListBox1->scrollToItem(ListBox1->item(result.Entry));
        if (!result.Box.empty() && ws_.prompts) ws_.prompts->Message(result.Box);
        return;
    }
    close();
}

void TForm85::closeEvent(QCloseEvent* e) {
    // No window message is handled while the merge runs; it never ends under a closing window.
    if (merging_) {
        e->ignore();
        return;
    }
    e->accept();
    // The callback is moved out and the member emptied before the call, so it runs once even if it
    // leads to another close.
    if (OnClose) {
        auto done = std::move(OnClose);
        OnClose = nullptr;
        done();
    }
}

}  // namespace vexel
