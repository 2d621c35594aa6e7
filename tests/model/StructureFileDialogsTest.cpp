// The load and save dialogs of the structure files open the main window's shared dialogs with
// their whole filter lists, on the entry of their own format, so that "All files ( *.* )" and the
// other kinds stay one choice away (a PDB entry saved as ".brk", a molfile called ".sdf").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CartesianCoordinateFiles.h"
#include "model/CifReader.h"
#include "model/FreeXyzFiles.h"
#include "model/GamessInputReader.h"
#include "model/MdlMolReader.h"
#include "model/PdbLoader.h"
#include "model/PdbWriter.h"
#include "model/SecondMolecule.h"
#include "model/TinkerXyzReader.h"
#include "model/TriposMol2Reader.h"
#include "model/VccFiles.h"
#include "tests/model/StructureFileReaderFixture.h"
#include "tests/support/DialogFilters.h"

namespace vexel::test {
namespace {

struct DialogCase {
    const char* Command;
    void (*Click)(ModelContext&);
    const char* Title;
    const char* Entry;  // the entry the dialog opens with
};

class StructureFileDialogs : public StructureFileReading {
protected:
    // Runs each command with its dialog cancelled and checks what the dialog offered: the
    // shared list (of entries, the second one named secondEntry) on the command's own entry.
    void ExpectDialogs(const std::vector<DialogCase>& cases, bool save, size_t entries, const char* secondEntry) {
        for (const DialogCase& c : cases) {
            SCOPED_TRACE(c.Command);
            const size_t before = w.prompts.History().size();
            if (save) w.prompts.AnswerSave("");
            else w.prompts.AnswerOpen("");
            ModelContext ctx = w.Context();
            c.Click(ctx);
            ASSERT_EQ(w.prompts.History().size(), before + 1);
            const auto& asked = w.prompts.History().back();
            EXPECT_EQ(asked.Kind, save ? "SaveFile" : "OpenFile");
            EXPECT_EQ(asked.Text, c.Title);
            EXPECT_EQ(SelectedFilterEntry(asked.Options), c.Entry);
            const std::vector<std::string> offered = OfferedFilters(asked.Options);
            ASSERT_EQ(offered.size(), entries);
            EXPECT_EQ(offered[1], secondEntry);
        }
    }
};

TEST_F(StructureFileDialogs, LoadDialogsOfferTheSharedListOnTheirOwnEntry) {
    ExpectDialogs(
        {
            {"New1", New1Click, "Load new PDB File", "PDB files ( *.pdb/*.ent )|*.pdb;*.PDB;*.ent;*ENT"},
            {"LoadNewCartesianCoordinateFilecc1cc21", LoadNewCartesianCoordinateFilecc1cc21Click,
             "Load new Cartesian Coordinate 1/2 File", "Cartesian coordinate ( *.cc1/*.cc2 ) |*.cc1;*.cc2"},
            {"LoadNewVCC1", LoadNewVCC1Click, "Load new Vexel Cartesian Coordinate File",
             "Vexel Cartesian Format ( *.vcc )|*.vcc;*.VCC"},
            {"LoadNewFreeFormattedXYZFilexyz1", LoadNewFreeFormattedXYZFilexyz1Click, "Load new Free Format XYZ File",
             "Free formatted / WebLab XYZ ( *.xyz )|*.xyz"},
            {"LoadNewMDLMOLFilemol1", LoadNewMDLMOLFilemol1Click, "Load new MDL Molfile",
             "MDL Molfile ( *.mol )|*.mol;*.MOL"},
            {"LoadNewTriposMol2Filemol21", LoadNewTriposMol2Filemol21Click, "Load new Tripos Mol2 file",
             "Tripos Mol2 files ( *.mol2 )|*.mol2;*.MOL2"},
            {"LoadNewCIFFilecif1", LoadNewCIFFilecif1Click, "Load new CIF File", "CIF ( *.cif )|*.cif;*.CIF"},
            {"LoadNewGAMESSInput1", LoadNewGAMESSInput1Click, "Load GAMESS input file",
             "Gamess Input ( *.inp )|*.inp;*.INP"},
            {"LoadNewTinkerXYZ", LoadNewTinkerXYZClick, "Load new Tinker (*.xyz) File",
             "Tinker xyz files ( *.xyz )|*.xyz"},
            {"Rendezvous2", Rendezvous2Click, "Load another PDB File",
             "PDB files ( *.pdb/*.ent )|*.pdb;*.PDB;*.ent;*ENT"},
        },
        false, 25, "All files ( *.* )");
}

TEST_F(StructureFileDialogs, SaveAsDialogsOfferTheSharedListOnTheirOwnEntry) {
    LoadText(LoadFFXYZ, "pair.xyz", Lines({"2", "", "C 0.0 0.0 0.0", "O 1.2 0.0 0.0"}));
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    ExpectDialogs(
        {
            {"SaveAsPDB", SaveAsPDBClick, "Save As PDB", "PDB file ( *.pdb )|*.pdb"},
            {"SaveAsCC2", SaveAsCC2Click, "Save As Cartesian Coordinate 2", "Cartesian coodinate 2 ( *.cc2 )|*.cc2"},
            {"SaveAsVCC", SaveAsVCCClick, "Save As Vexel Cartesian Coordinate",
             "Vexel cartesian coordinate ( *.vcc )|*.vcc"},
            {"SaveasWebLab1", SaveasWebLab1Click, "Save As XYZ", "XYZ ( *.xyz )|*.xyz"},
        },
        true, 19, "Text file ( *.txt )");
    EXPECT_EQ(w.mol.MaxAtmNum, 2);  // nothing was written or reloaded
}

}  // namespace
}  // namespace vexel::test
