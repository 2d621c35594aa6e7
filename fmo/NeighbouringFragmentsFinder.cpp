/*
 * Connects the neighbour search to a set of named controls, the result grid and the viewer's
 * state. Form137Create has to come first, because the other functions address the controls by
 * name. "Find" runs FindNF, which stores Result, rewrites the shared NFMem and then builds Shot
 * from both. Choosing a neighbour only changes flags in Shot, and saving reads Shot together with
 * NFMem. The handlers hold the finder by reference, so it must neither move nor be destroyed while
 * its controls can still fire.
 */
#include "fmo/NeighbouringFragmentsFinder.h"

#include <algorithm>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

void Repaint(NeighbouringFragmentsFinder& f) {
    if (f.env.RepaintViewer) f.env.RepaintViewer();
}

void GridChanged(NeighbouringFragmentsFinder& f) {
    if (f.GridChanged) f.GridChanged();
}

// The list shows fragment numbers from 1 while neig is 0-based, so "7" sets neig to 6. The binary
// search relies on NearFrag being ascending. No new search is run.
void ComboBox2Change(NeighbouringFragmentsFinder& f) {
    // A text that names no found fragment changes nothing.
    int32_t n = 0;
    if (!TryStrToInt(Trim(f.Controls.Text("ComboBox2")), n) ||
        !std::binary_search(f.Result.NearFrag.begin(), f.Result.NearFrag.end(), n))
        return;
    f.neig = n - 1;
    SetNFNeighbour(f.Shot, f.Result, f.neig);
    Repaint(f);
}

}  // namespace

void Form137Create(NeighbouringFragmentsFinder& f) {
    ControlModel& m = f.Controls;
    m.Add("ComboBox1", ControlOf(ControlKind::List));
    m.Add("Label6", ControlOf(ControlKind::Label, "Reference Fragment is drawn in red."));
    m.Add("CheckBox5", ControlOf(ControlKind::CheckBox, "Long Range ( up to 200 Angstroms )"));
    m.Add("ScrollBar1", ScrollBarOf(1, 500, 25, 10));
    m.Add("Edit1", ControlOf(ControlKind::Edit, "2.5"));
    ControlState inBetween = ControlOf(ControlKind::CheckBox, "Find Fragment(s) in between");
    inBetween.Checked = true;
    m.Add("CheckBox3", inBetween);
    m.Add("ScrollBar2", ScrollBarOf(1, 500, 40, 10));
    m.Add("Edit2", ControlOf(ControlKind::Edit, "4.0"));
    m.Add("Label7", ControlOf(ControlKind::Label, "( Angstroms )"));
    m.Add("Button1", ControlOf(ControlKind::Button, "Find"));
    m.Add("Button2", ControlOf(ControlKind::Button, "Open Viewer", false));
    m.Add("CheckBox1", ControlOf(ControlKind::CheckBox, "Show Numeric Labels"));
    m.Add("ComboBox2", ControlOf(ControlKind::List));
    m.Add("Button4", ControlOf(ControlKind::Button, "Save Neighboring Fragments As PDB", false));
    m.Add("CheckBox2", ControlOf(ControlKind::CheckBox, "Renumber to make serial number serial"));
    // These agree with the initial texts of Edit1 and Edit2. FindNF reads the numbers, not the
    // texts, so whatever changes a bound has to set both.
    f.MinD = 2.5;
    f.MaxD = 4.0;

    // Slider positions are tenths of an Angstrom: position 33 gives 3.3.
    m.OnChange("ScrollBar1", [&f] {
        f.MinD = f.Controls.Position("ScrollBar1") / 10.0;
        f.Controls.SetText("Edit1", FloatToStr(f.MinD));
        f.Controls.SetEnabled("Button4", false);
    });
    m.OnChange("ScrollBar2", [&f] {
        f.MaxD = f.Controls.Position("ScrollBar2") / 10.0;
        f.Controls.SetText("Edit2", FloatToStr(f.MaxD));
    });
    // MaxD keeps its value while the box is unchecked; the search then uses MinD alone.
    m.OnClick("CheckBox3", [&f] {
        f.Controls.SetEnabled({"Label7", "ScrollBar2", "Edit2"}, f.Controls.Checked("CheckBox3"));
    });
    m.OnClick("CheckBox5", [&f] {
        // In tenths, 2000 is 200 Angstroms and 500 is 50.
        const int top = f.Controls.Checked("CheckBox5") ? 2000 : 500;
        f.Controls.SetRange("ScrollBar1", 1, top);
        f.Controls.SetRange("ScrollBar2", 1, top);
    });
    // The suggested file name takes its reference from this text, so after a change it would no
    // longer describe the last result; the export waits for the next search.
    m.OnChange("ComboBox1", [&f] { f.Controls.SetEnabled("Button4", false); });
    m.OnChange("ComboBox2", [&f] { ComboBox2Change(f); });
    m.OnClick("CheckBox1", [&f] {
        f.showNL = f.Controls.Checked("CheckBox1");
        Repaint(f);
    });
    m.OnClick("Button1", [&f] { FindNF(f); });
    // The flag is flipped before ShowViewer is called, so the callback already sees the new state.
    m.OnClick("Button2", [&f] {
        f.ViewerVisible = !f.ViewerVisible;
        f.Controls.SetText("Button2", f.ViewerVisible ? "Close Viewer" : "Open Viewer");
        if (f.env.ShowViewer) f.env.ShowViewer(f.ViewerVisible);
    });
    m.OnClick("Button4", [&f] { SaveNFasPDB(f); });
}

void FillReferenceList(NeighbouringFragmentsFinder& f) {
    // Uses the same clamp as the search, so the list offers no number that the search would refuse
    // for the same model.
    const int32_t count =
        std::clamp<int32_t>(f.env.session.NumFrag, 0, static_cast<int32_t>(f.env.mol.FMO_Frag.size()));
    f.Controls.SetNumberedItems("ComboBox1", count);
    f.Controls.SetItemIndex("ComboBox1", 0);
}

void Form137Opened(NeighbouringFragmentsFinder& f) {
    f.env.menu.FindNeighboringFragments1.Enabled = false;
    FillReferenceList(f);
}

void FindNF(NeighbouringFragmentsFinder& f) {
    ControlModel& m = f.Controls;
    const NeighbouringFragmentsEnv& e = f.env;
    // 1. No messages are pumped: the search is short, and nothing can close the window under it.
    m.SetEnabled({"Button1", "Button4"}, false);
    NeighbouringFragmentsOptions o{m.Text("ComboBox1"), f.MinD, f.MaxD, m.Checked("CheckBox3")};
    NeighbouringFragmentsResult r = FindNeighbouringFragments(e.mol, e.session.NumFrag, o);
    if (!r.Ran) {
        // The list may still offer the fragments of an earlier model.
        m.SetEnabled("Button1", true);
        e.prompts.Message(r.Problem);
        return;
    }
    // 2., 3.
    f.Result = std::move(r);
    f.ref = f.Result.ref;
    // Must come before RefreshNF, which picks the atoms to show from these marks.
    MarkNFMem(f.Result, std::max(e.mol.MaxAtmNum, 0), e.NFMem);
    if (f.Result.RowCount == 0) {
        // 4.
        f.GridRows = 2;
        m.SetItems("ComboBox2", {});
    } else {
        // 5.
        f.GridRows = f.Result.RowCount + 1;
        std::vector<std::string> items;
        items.reserve(f.Result.NearFrag.size());
        for (int32_t n : f.Result.NearFrag) items.push_back(IntToStr(n));
        m.SetItems("ComboBox2", std::move(items));
        m.SetItemIndex("ComboBox2", 0);
        // Rows exist only if a fragment was found, so front() is valid here.
        f.neig = f.Result.NearFrag.front() - 1;
        m.SetEnabled("Button2", true);
    }
    GridChanged(f);
    // 6.
    f.Shot = RefreshNF(e.mol, f.Result, e.NFMem);
    // After a search without rows neig keeps its old value, but no fragment is selected then, so
    // nothing is highlighted.
    SetNFNeighbour(f.Shot, f.Result, f.neig);
    Repaint(f);
    m.SetEnabled({"Button1", "Button4"}, true);
}

void SaveNFasPDB(NeighbouringFragmentsFinder& f) {
    const ControlModel& m = f.Controls;
    const NeighbouringFragmentsEnv& e = f.env;
    FileDialogOptions o;
    o.FileName = NFSuggestedName(e.mol.CurrentFileName, m.Text("ComboBox1"), m.Text("Edit1"), m.Text("Edit2"),
                                 m.Checked("CheckBox3"));
    o.Title = "Save Neighboring Fragments As PDB";
    o.InitialDir = e.mol.CurrentFileDir;
    o.Filter = "PDB file ( *.pdb )|*.pdb";
    o.FilterIndex = 1;
    o.DefaultExt = "pdb";
    const FileDialogResult chosen = e.prompts.SaveFile(o);
    if (!chosen.Accepted || chosen.FileName.empty()) return;
    if (FileExists(chosen.FileName) && !e.prompts.YesNo(ExtractFileName(chosen.FileName) + " already exists. Overwrite?"))
        return;
    const bool renumber = m.Checked("CheckBox2");
    TStringList lines;
    std::string problem;
    // The lines are complete before the file is opened for writing, so a value that does not fit
    // its column leaves an existing file untouched.
    if (!NFPdbLines(f.Shot, e.NFMem, renumber, lines, problem)) {
        e.prompts.Message(problem);
        return;
    }
    if (renumber) e.log.Add("Renumbering HETATM serial numbers...");
    lines.SaveToFile(chosen.FileName, LineBreak::CRLF);
}

void ResetNFForNewModel(NeighbouringFragmentsFinder& f) {
    f.Result = NeighbouringFragmentsResult{};
    f.Shot = NeighbouringFragmentsSnapshot{};
    // With NFMem empty, NFShownMarked is false for every atom, so marks of the old model cannot
    // carry over to the new one.
    f.env.NFMem.clear();
    f.GridRows = 2;
    f.ref = f.neig = 0;
    f.Controls.SetItems("ComboBox2", {});
    f.Controls.SetEnabled("Button4", false);
    FillReferenceList(f);
    GridChanged(f);
    Repaint(f);
}

// Only records that the viewer is gone and does not call ShowViewer. If the flag stayed true, the
// next click on Button2 would hide the viewer instead of opening it.
void NFViewerHidden(NeighbouringFragmentsFinder& f) {
    f.ViewerVisible = false;
    f.Controls.SetText("Button2", "Open Viewer");
}

void Form137Close(NeighbouringFragmentsFinder& f) {
    f.env.menu.FindNeighboringFragments1.Enabled = true;
    // The flag is tested before it is cleared, so ShowViewer is called only when the viewer is
    // open.
    if (f.ViewerVisible && f.env.ShowViewer) f.env.ShowViewer(false);
    f.ViewerVisible = false;
}

}  // namespace vexel
