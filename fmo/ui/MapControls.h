#pragma once
// The controls the three 2-D maps have in common (the PIEDA map Form118, the partition-analysis
// map Form160 and the fluctuation-analysis map Form176): the caption and mode labels, the
// legend column of 13 level panels and their boundary labels, the magnification, the row and
// column boxes, the map's own quantity boxes, the threshold band, "Crossed Cursor Boxes",
// "Show Partially Extracted Map", "Colored Fragment Model", the alpha of the hidden fragments and
// the reference colour. One builder places them where each map's form has them, one mirror shows
// the map's state in them, one set of handlers runs the rules they share, and one routine draws
// the map's overlays.
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QScrollBar;
class QWidget;

namespace vexel {

struct ExtractedMap;
struct MapLegend;
struct PiedaMap;
class TForm117;

// The named controls; a map form derives from this, so every control is reached by its name.
struct MapControls {
    QLabel *Label1 = nullptr, *Label3 = nullptr, *Label10 = nullptr, *Label17 = nullptr;
    QLabel *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr;
    std::array<QLabel*, 13> LegendLabel{};      // Label18, 19, 20, 21, 22, 29, 23, 30, 24 .. 28
    std::array<QPushButton*, 13> LevelPanel{};  // Panel13, Panel1 .. Panel5, Panel11, Panel6 .. Panel10, Panel14
    QWidget *Panel12 = nullptr, *Panel15 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr, *ScrollBar4 = nullptr,
               *ScrollBar5 = nullptr, *ScrollBar6 = nullptr, *ScrollBar7 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
              *Edit11 = nullptr, *Edit12 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
              *CheckBox9 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button1 = nullptr;
};

// Which map's form: the PA and FA maps move the threshold group and what follows it up, into the
// place of their hidden quantity boxes (which the PA map keeps for "Interfragment Distance").
enum class MapForm { Pieda, Partition, Fluctuation };
void BuildMapControls(QWidget* form, MapControls& c, MapForm which);

// The map's state in the shared controls: the legend (with the panels in panelColours, the
// TColor of each level), the boxes, the band, the reference colour and the alpha.
void MirrorMapControls(MapControls& c, const PiedaMap& m, const MapLegend& legend,
                       const std::array<int, 13>& panelColours, bool colouredModelEnabled);

// The handlers the maps share. Run wraps a rule: nothing while the form mirrors its state, else
// the rule, then the form's own follow-up (mirror, repaint). Row gives the row fragment the
// reference colour goes to; ViewChanged redraws the 3-D view once; Colors is the colour dialog.
struct MapControlRules {
    std::function<void(const std::function<void()>& rule)> Run;
    std::function<void(int component, int position)> ReferenceMoved;
    std::function<void(int position)> AlphaMoved;
    std::function<TForm117*()> Colors;
};
void ConnectMapControls(QWidget* form, MapControls& c, PiedaMap& m, const MapControlRules& rules);

// The left and top border (unless the map shows Delta Q), the crossed cursor boxes and the
// outline of the partially extracted map, over a map of side pixels.
void DrawMapOverlays(QPainter& painter, const PiedaMap& m, int side, const ExtractedMap& extracted, bool border);

}  // namespace vexel
