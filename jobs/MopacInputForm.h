#pragma once
// "MOPAC Input Options" (TForm61) and "MOPAC Custom Keywords" (TForm62) without their widgets:
// the atom grid in Cartesian or Z-matrix form, the input written under a chosen name, and
// "Execute Calculation", which writes "Vexel.dat" and the job into the MOPAC folder, runs MOPAC
// as a waited child or on its own, and reads this run's "Vexel.out" back into the model.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "jobs/MopacInput.h"
#include "jobs/ZMatrixScan.h"
#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/ControlModel.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "settings/MenuState.h"
#include "settings/Settings.h"

namespace vexel {

// Everything the window reads or sets besides its own controls.
struct MopacInputEnv {
    Molecule& mol;                 // the model; CurrentFileName is swapped for the read-back
    const Settings& settings;      // MOPACBase, MOPACExeName, MOPAC_Custom1 ... 20, Linux
    SessionState& session;         // MopacJobLaunched, ZMatrixMode, LoadMopacOptimizedGeometry
    MenuState& menu;
    Log& log;
    Prompts& prompts;
    ViewHooks& view;               // the caption and the redraw
    std::string MOPACDrive;        // the batch file's first line
    bool& ShowAtomNumber;          // the main view's numeric labels and their menu item
    MenuItemState& ShowAtomNumber1;
    bool& ZMatrixCellSelected;     // a row is marked in the main view
    std::array<int, 4>& ZMatSelAtom;
    bool* Running = nullptr;       // the job mark that the main window's guards read
    std::function<void()> WhileWaiting = {};  // keeps the windows working during a child run
    std::function<void()> Released = {};      // the menu item "MOPAC2016" enabled again
    std::string Shell = "/bin/bash";          // what runs "Vexel.sh"
};

class MopacInputForm;

// TForm62: twenty preset keyword lines; choosing one copies it into "Keywords".
class MopacCustomKeywordsForm {
public:
    explicit MopacCustomKeywordsForm(MopacInputForm& owner);
    void RadioGroup1Click();
    void FormClose();  // "Custom Keywords" enabled again

    MopacInputForm& owner;
    ControlModel Controls;
    bool Closed = false;
    static constexpr const char* kCaption = "MOPAC Custom Keywords";
};

class MopacInputForm {
public:
    // TMainForm.MOPACClick and FormCreate: the boxes and the grid from the model, the numeric
    // labels on, "Execute Calculation" enabled when the executable exists and atoms are there.
    explicit MopacInputForm(MopacInputEnv env);
    MopacInputForm(const MopacInputForm&) = delete;
    MopacInputForm& operator=(const MopacInputForm&) = delete;
    ~MopacInputForm();

    void CheckBox1Click();  // "Z-Matrix"
    void StringGrid1SelectCell(int col, int row);
    // The user typed into a cell (the number column and the header row take no text).
    void StringGrid1SetEditText(int col, int row, const std::string& text);
    void Button6Click();  // "Redefine Connectivity"
    void Button1Click();  // "Execute Calculation"
    void Button2Click();  // "Close"
    MopacCustomKeywordsForm& Button3Click();  // "Custom Keywords"
    bool Button4Click();  // "Save As MOPAC Input"; true when a file was written
    void FormClose();

    // TForm61.MakeMOPACInput into s; false (message shown) when a cell is no number.
    bool MakeMOPACInput();
    MopacInputOptions InputOptions() const;
    bool ExecuteAllowed() const;  // the enabling rule of "Execute Calculation"
    int AtomRows() const;         // the rows the grid and the model both have

    MopacInputEnv env;
    ControlModel Controls;
    std::string Caption;      // the executable's name without extension + " Input Options"
    MopacGrid Grid;           // StringGrid1
    ScanZMatrix ZMatrix;      // ZM_B, ZM_A, ZM_T, ZM_NABC of the last build or redefinition
    TStringList s;            // the input lines
    std::unique_ptr<MopacCustomKeywordsForm> Form62;
    bool Closed = false;

    static constexpr const char* kInvalidConnectivity = "Invalid connectivity for the Z-matrix.";
    static constexpr const char* kNoBaseName = "Please specify the base file name.";
    static constexpr const char* kNoReader = "MOPAC outputs cannot be read yet";

private:
    void FillCartesianRows();
    void FillZMatrixRows(int from);
    void RunJob(const std::string& base, const std::string& program);
    bool ReadBack();
};

// Whether the output at path is one the MOPAC reader takes as a finished job with a geometry
// ("== MOPAC DONE ==" and a Cartesian coordinate block it can read); false with the reason.
bool MopacOutputUsable(const std::string& path, std::string& why);

}  // namespace vexel
