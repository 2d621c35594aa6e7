#pragma once
// "Partially Extracted 2D Map of FMO Fragment Interaction" (Form127): a rectangle of the PIEDA
// map with its own magnification, saved as a PNG or bitmap picture rendered off-screen. The
// state and rules are the core's ExtractedMap, held by the family.
#include <QImage>
#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "fmo/MapLevels.h"
#include "fmo/PiedaMap.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;

namespace vexel {

class PiedaMapFamily;
struct Workspace;

// What the partially extracted map of a family (PIEDA, PA, FA) reads from and tells its family.
struct ExtractedMapBinding {
    Workspace* ws = nullptr;
    ExtractedMap* extracted = nullptr;
    std::function<int()> Count;                // the family's fragments or segments
    std::function<MapQuantity()> Quantity;     // the map's choice, FMO2 only
    std::function<MapSource(const MapQuantity&)> Source;
    std::function<std::string()> Name;         // the output's name in the proposed picture name
    std::function<void()> Changed;             // a range changed: the family follows
    std::function<void()> Closed;              // the map's "extracted" box cleared
    std::string ObjectName = "Form127", Caption = "Partially Extracted 2D Map of FMO Fragment Interaction";
    std::string Section = "Form127", KeyPrefix = "F127_";  // "WinPos.ini"
};

class TForm127 : public QWidget {
    Q_OBJECT
public:
    TForm127(PiedaMapFamily& family, QWidget* owner);
    TForm127(ExtractedMapBinding binding, QWidget* owner);
    ~TForm127() override;

    void Sync();
    // The whole rectangle as the window paints it; a null image when it cannot be held.
    QImage Picture() const;
    void Button1Click();  // "Save As"

    QWidget* PaintBox1 = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QRadioButton *Png = nullptr, *Bitmap = nullptr;  // RadioGroup1
    std::array<QComboBox*, 4> Range{};               // ComboBox1 .. ComboBox4

protected:
    void closeEvent(class QCloseEvent* event) override;
    void resizeEvent(class QResizeEvent* event) override;

private:
    void Build();
    ExtractedMapBinding b_;
    bool syncing_ = false;
};

// The cells of a rectangle of the extracted map as it paints them (also for the saved picture).
void PaintExtractedMap(class QPainter& p, const ExtractedMapBinding& family, const class QRect& area);

}  // namespace vexel
