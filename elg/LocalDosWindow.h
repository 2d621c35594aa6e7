#pragma once
// "Visualize Local DOS" (TForm179) without its widgets: the LDOS file, the cursor, the
// magnification, the atom and unit ranges and their scales, and the picture they make.
#include <functional>
#include <string>
#include <vector>

#include "elg/LocalDos.h"
#include "elg/LocalDosPicture.h"
#include "platform/ControlModel.h"
#include "platform/Log.h"
#include "platform/PixelDrawing.h"
#include "platform/Prompts.h"
#include "results/ElgUnitReader.h"
#include "settings/MenuState.h"

namespace vexel {

struct LocalDosEnv {
    Prompts& prompts;
    Log& log;
    MenuState& menu;  // VisualizeLocalDOS1
    ElgUnits& units;  // the unit table of the ELG output loaded last
    std::function<void()> Repaint = {};
};

class LocalDosForm {
public:
    // FormCreate; sets LocalDosOpen. The caller has disabled the menu item.
    explicit LocalDosForm(LocalDosEnv env);
    LocalDosForm(const LocalDosForm&) = delete;
    LocalDosForm& operator=(const LocalDosForm&) = delete;

    // A new unit table was read while the window is open: "Sum of Units" follows it.
    void UnitsChanged();
    // Releases the window: the menu item comes back, LocalDosOpen is cleared. Runs once.
    void FormClose();
    // PaintBox1Paint.
    PixelDrawing Picture() const;

    LocalDosEnv env;
    ControlModel Controls;
    std::string ELG_LDOS;
    bool IsLdosOutput = false;
    LdosData Data;
    std::vector<double> LDOS_Atoms, LDOS_Units;
    int curr = 0, fac1 = 1;
    double fac2 = 1, fac3 = 1, fac4 = 1;
    int m1 = 0, m2 = 0, u1 = 0, u2 = 0;
    bool Closed = false;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ScrollBar2Change();
    void ShowValue(const char* edit, const std::vector<double>& values);
    bool BothSelected(const char* a, const char* b) const;
    void WriteSideFiles();
    void Repaint();
};

}  // namespace vexel
