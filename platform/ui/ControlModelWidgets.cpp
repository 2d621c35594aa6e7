/*
 * Keeps Qt widgets and a ControlModel in step. A user's action on a bound widget becomes a call on
 * the model under the name given to Bind or BindGroup, mostly passed through handle_, which
 * decides what surrounds it. Sync goes the other way and copies the model's state into widgets,
 * radio groups and following labels, while syncing_ and signal blockers keep that copy from being
 * taken for user input. The model is fetched anew through model_ for each action and each Sync,
 * and while it is null both do nothing.
 */
#include "platform/ui/ControlModelWidgets.h"

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QCheckBox>
#include <QListView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>

#include <memory>
#include <QStringList>

namespace vexel {

namespace {

// Both directions are Latin-1: a typed character outside it does not survive the trip into the
// model.
QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toLatin1().toStdString(); }

// The items "1" ... count of a numbered list, made when asked for: a list of every atom of a
// large model holds no strings.
class NumberedListModel : public QAbstractListModel {
public:
    explicit NumberedListModel(QObject* parent) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : count_; }
    // An editable combo box reads its items through EditRole, a plain one through DisplayRole, so
    // both must answer. Row 0 gives "1".
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        return QString::number(index.row() + 1);
    }
    void SetCount(int count) {
        // A reset disturbs the box's selection and text, so an unchanged count must not cause one.
        if (count == count_) return;
        beginResetModel();
        count_ = count;
        endResetModel();
    }

private:
    int count_ = 0;
};

void ShowNumberedList(const ControlState& c, QComboBox* box) {
    // The class has no Q_OBJECT, so qobject_cast could not tell it from other models. The first
    // call installs the model as the box's child; later calls find it again.
    auto* model = dynamic_cast<NumberedListModel*>(box->model());
    if (!model) {
        model = new NumberedListModel(box);
        box->setModel(model);
        // Uniform sizes let the view measure one row instead of every row of a long list.
        if (auto* view = qobject_cast<QListView*>(box->view())) view->setUniformItemSizes(true);
    }
    model->SetCount(c.NumberedCount);
    // The index goes first because setting it overwrites the edit text. With ItemIndex -1 and a
    // typed Text, the other order would lose the text.
    if (box->currentIndex() != c.ItemIndex) box->setCurrentIndex(c.ItemIndex);
    if (box->currentText() != Q(c.Text)) box->setEditText(Q(c.Text));
}

}  // namespace

ControlModelWidgets::ControlModelWidgets(QObject* parent, std::function<ControlModel*()> model,
                                         std::function<void(const std::function<void(ControlModel&)>&)> handle)
    : QObject(parent), model_(std::move(model)), handle_(std::move(handle)) {}

void ControlModelWidgets::Bind(const std::string& name, QWidget* widget) {
    widgets_.emplace_back(name, widget);
    // The actions passed in capture the slot's arguments by reference, so handle_ must call them
    // before it returns and never store them.
    auto run = [this](std::function<void(ControlModel&)> action) {
        if (syncing_ || !model_()) return;
        handle_(action);
    };
    if (auto* c = qobject_cast<QComboBox*>(widget)) {
        // activated reports only the user's choices, and also the choice of the item already
        // current.
        connect(c, &QComboBox::activated, this,
                [run, name](int index) { run([&](ControlModel& m) { m.UserSelectItem(name, index); }); });
        // The line edit exists only while the box is editable, so a box must be made editable
        // before it is bound.
        if (c->lineEdit())
            connect(c->lineEdit(), &QLineEdit::textEdited, this, [run, name](const QString& text) {
                run([&](ControlModel& m) { m.UserSetText(name, S(text)); });
            });
    } else if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        connect(e, &QLineEdit::textEdited, this,
                [run, name](const QString& text) { run([&](ControlModel& m) { m.UserSetText(name, S(text)); }); });
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        // textChanged also fires when the program sets the text, so the syncing_ test matters
        // here.
        connect(memo, &QPlainTextEdit::textChanged, this, [this, name, memo] {
            if (syncing_ || !model_()) return;
            std::vector<std::string> lines;
            for (const QString& line : memo->toPlainText().split('\n')) lines.push_back(S(line));
            // Splitting an empty memo yields one empty string; it is stored as no lines at all.
            if (lines.size() == 1 && lines[0].empty()) lines.clear();
            // Typing runs no rule; the memo is not redrawn under the cursor.
            model_()->SetItems(name, lines);
        });
    } else if (auto* b = qobject_cast<QCheckBox*>(widget)) {
        // clicked, unlike toggled, stays silent when setChecked is called.
        connect(b, &QCheckBox::clicked, this,
                [run, name](bool checked) { run([&](ControlModel& m) { m.UserSetChecked(name, checked); }); });
    } else if (auto* r = qobject_cast<QRadioButton*>(widget)) {
        // The model keeps a group's buttons exclusive; Qt's own grouping would clear one first.
        r->setAutoExclusive(false);
        // Without auto-exclusion, a click on the checked button clears it on screen; the next Sync
        // sets it again if the model still has it checked.
        connect(r, &QRadioButton::clicked, this, [run, name] { run([&](ControlModel& m) { m.UserClick(name); }); });
    } else if (auto* p = qobject_cast<QPushButton*>(widget)) {
        connect(p, &QPushButton::clicked, this, [run, name] { run([&](ControlModel& m) { m.UserClick(name); }); });
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        // valueChanged fires for setValue too, so Sync has to silence the bar while it moves it.
        connect(bar, &QScrollBar::valueChanged, this,
                [run, name](int value) { run([&](ControlModel& m) { m.UserSetPosition(name, value); }); });
    }
}

// A button's place in the list is the item index it selects, so the buttons must come in the order
// of the model's items.
void ControlModelWidgets::BindGroup(const std::string& name, std::vector<QRadioButton*> buttons, QGroupBox* box) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setAutoExclusive(false);
        connect(buttons[i], &QRadioButton::clicked, this, [this, name, i] {
            if (syncing_ || !model_()) return;
            handle_([&](ControlModel& m) { m.UserSelectItem(name, static_cast<int>(i)); });
        });
    }
    groups_.push_back(Group{name, std::move(buttons), box});
}

void ControlModelWidgets::Follow(QLabel* label, const std::string& control) { labels_.emplace_back(label, control); }

// Shows the state by the widget's type and returns false for a type it does not handle. It blocks
// no signals itself; a caller whose widget is bound must do so. Enabling is left to the caller as
// well.
bool ShowControlState(const ControlState& c, QWidget* widget) {
    if (auto* box = qobject_cast<QComboBox*>(widget); box && c.Kind == ControlKind::NumberedList) {
        ShowNumberedList(c, box);
    } else if (box) {
        QStringList items;
        for (const std::string& item : c.Items) items << Q(item);
        QStringList shown;
        for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
        // Refilling drops the selection and the edit text, so it happens only when the items
        // differ.
        if (shown != items) {
            box->clear();
            box->addItems(items);
        }
        if (box->currentIndex() != c.ItemIndex) box->setCurrentIndex(c.ItemIndex);
        if (box->currentText() != Q(c.Text)) box->setEditText(Q(c.Text));
    } else if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        // setText moves the cursor to the end, which would disturb typing if it ran on unchanged
        // text.
        if (e->text() != Q(c.Text)) e->setText(Q(c.Text));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(widget)) {
        QStringList lines;
        for (const std::string& line : c.Items) lines << Q(line);
        // Setting the text resets the cursor and the undo history, hence the comparison first.
        if (m->toPlainText() != lines.join('\n')) m->setPlainText(lines.join('\n'));
    } else if (auto* b = qobject_cast<QCheckBox*>(widget)) {
        b->setText(Q(c.Text));
        b->setChecked(c.Checked);
    } else if (auto* r = qobject_cast<QRadioButton*>(widget)) {
        r->setText(Q(c.Text));
        r->setChecked(c.Checked);
    } else if (auto* p = qobject_cast<QPushButton*>(widget)) {
        p->setText(Q(c.Text));
    } else if (auto* l = qobject_cast<QLabel*>(widget)) {
        l->setText(Q(c.Text));
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        // The range must precede the value, which is clamped to it: with an old range of 0 to 10,
        // a new position of 50 would end as 10.
        bar->setRange(c.Min, c.Max);
        bar->setPageStep(c.LargeChange);
        bar->setValue(c.Position);
    } else {
        return false;
    }
    return true;
}

// Relies on Sync having found a model and blocked the widget's signals.
void ControlModelWidgets::SyncOne(const std::string& name, QWidget* widget) {
    const ControlState& c = (*model_())[name];
    widget->setEnabled(c.Enabled);
    ShowControlState(c, widget);
}

void ControlModelWidgets::Sync() {
    ControlModel* m = model_();
    if (!m) return;
    // A blocker silences the bound widget itself but not, say, the line edit inside a combo box;
    // the flag turns away what still gets through.
    syncing_ = true;
    for (const auto& [name, widget] : widgets_) {
        const QSignalBlocker block(widget);
        SyncOne(name, widget);
    }
    for (const auto& [name, buttons, box] : groups_) {
        const ControlState& c = (*m)[name];
        // A group without a title of its own keeps the one its window gave the box.
        if (box && !c.Caption.empty() && box->title() != Q(c.Caption)) box->setTitle(Q(c.Caption));
        for (size_t i = 0; i < buttons.size(); ++i) {
            const QSignalBlocker block(buttons[i]);
            buttons[i]->setEnabled(c.Enabled);
            // A group's items are its buttons' captions.
            if (i < c.Items.size() && buttons[i]->text() != Q(c.Items[i])) buttons[i]->setText(Q(c.Items[i]));
            // An ItemIndex of -1 clears every button, which works because BindGroup switched
            // auto-exclusion off: Qt will not uncheck the checked button of an exclusive group.
            buttons[i]->setChecked(static_cast<int>(i) == c.ItemIndex);
        }
    }
    // Only the enabled state follows the control; the label's text is left alone.
    for (const auto& [label, control] : labels_) label->setEnabled((*m)[control].Enabled);
    syncing_ = false;
}

// Answers from the model, not from what the widget shows, so the result holds even before a Sync.
// The first binding that matches the widget decides.
std::optional<std::string> ControlModelWidgets::CaptionOf(const QWidget* widget) const {
    const ControlModel* m = model_();
    if (!m) return std::nullopt;
    for (const auto& [name, w] : widgets_) {
        if (w != widget) continue;
        // Edits, lists and scroll bars hold contents rather than a caption, so they give nothing.
        const bool captioned = qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w);
        if (!captioned) return std::nullopt;
        return (*m)[name].Text;
    }
    for (const auto& [name, buttons, box] : groups_) {
        const ControlState& c = (*m)[name];
        if (box && box == widget) return c.Caption.empty() ? std::nullopt : std::optional<std::string>(c.Caption);
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i] == widget) {
                // With three buttons and two items, the third button has no caption in the model.
                if (i < c.Items.size()) return c.Items[i];
                return std::nullopt;
            }
    }
    return std::nullopt;
}

void SetUpFormWindow(QWidget* window, const char* objectName, const char* caption) {
    window->setObjectName(objectName);
    window->setWindowTitle(QString::fromLatin1(caption));
    QFont font("Arial");
    // A pixel size keeps the text the same height whatever the screen's logical DPI; child widgets
    // inherit the font unless they set their own.
    font.setPixelSize(12);
    window->setFont(font);
}

ControlModelWidgets* ClosingWindowWidgets(QWidget* window, std::function<ControlModel*()> model,
                                          std::function<bool()> closed) {
    // The handler needs the object it is being passed to, which does not exist yet, so it shares
    // this holder, filled once the constructor returns. The holder owns nothing: the window, as
    // parent, deletes the object.
    auto self = std::make_shared<ControlModelWidgets*>(nullptr);
    auto* widgets = new ControlModelWidgets(
        window, model, [window, self, model, closed](const std::function<void(ControlModel&)>& action) {
            ControlModel* m = model();
            if (!m) return;
            action(*m);
            // Asked after the action, which may itself have ended the form. Closing can delete the
            // window and these widgets with it, so nothing is synced or touched afterwards.
            if (closed()) {
                window->close();
                return;
            }
            (*self)->Sync();
        });
    *self = widgets;
    return widgets;
}

}  // namespace vexel
