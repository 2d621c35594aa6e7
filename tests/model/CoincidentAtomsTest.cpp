// A converter that lost the coordinates writes every atom at the origin. Each atom then lies
// within bonding distance of every other, and a load that collected every such partner would
// write n² CONECT fields (20,000 atoms: 400 million, gigabytes of text). The neighbour table
// keeps eight partners an atom, so the distance rule and the completion of missing bonds collect
// no more, and the structure text stays within eight partners an atom in every format. A few
// hundred atoms show the limit; the loads of 20,000 and more are timed in bench/.
#include <gtest/gtest.h>

#include <functional>

#include "model/CartesianCoordinateFiles.h"
#include "model/CifReader.h"
#include "model/FreeXyzFiles.h"
#include "model/GamessInputReader.h"
#include "model/LoadServices.h"
#include "model/MdlMolReader.h"
#include "model/PdbLoader.h"
#include "model/TinkerXyzReader.h"
#include "model/TriposMol2Reader.h"
#include "model/VccFiles.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "tests/model/CoordinateFileFixture.h"

namespace vexel::test {
namespace {

// Far more partners an atom than the eight kept, and few enough for the three-digit count fields
// of the ".cc1"/".cc2" and MDL V2000 files.
constexpr int kAtoms = 300;

const char* SymbolOf(int k) { return k % 3 == 2 ? "H" : k % 3 == 1 ? "O" : "C"; }

struct Format_ {
    const char* Name;
    const char* File;
    std::function<std::string(int)> Text;
    void (*Load)(ModelContext&);
};

std::string Repeat(int n, const std::function<std::string(int)>& line) {
    std::string text;
    text.reserve(static_cast<size_t>(n) * 80);
    for (int k = 0; k < n; ++k) text += line(k) + "\n";
    return text;
}

std::vector<Format_> Formats() {
    return {
        {"PDB", "zero.pdb",
         [](int n) { return Repeat(n, [](int k) { return Hetatm(k + 1, Format("%2s", SymbolOf(k)), "LIG", 'A', 1); }); },
         LoadPDB},
        {"Tinker XYZ", "zero.xyz",
         [](int n) {
             return IntToStr(n) + " lost coordinates\n" + Repeat(n, [](int k) {
                        return Format("%6d  %-3s%12.6f%12.6f%12.6f%6d", k + 1, SymbolOf(k), 0.0, 0.0, 0.0, 1);
                    });
         },
         LoadTinker},
        {"free-format XYZ", "zero.xyz",
         [](int n) {
             return IntToStr(n) + "\nlost coordinates\n" +
                    Repeat(n, [](int k) { return std::string(SymbolOf(k)) + "  0.000000  0.000000  0.000000"; });
         },
         LoadFFXYZ},
        {"Cartesian coordinate", "zero.cc1",
         [](int n) {
             return Format("%3d", n) + "\n" + Repeat(n, [](int k) { return CcLine(SymbolOf(k), k + 1, 0, 0, 0, 60); });
         },
         LoadCC12},
        {"vcc", "zero.vcc",
         [](int n) {
             return "Vexel Cartesian Coordinate : zero.vcc\n" + IntToStr(n) + "\n" +
                    Repeat(n, [](int k) { return VccLine(SymbolOf(k), k + 1, 0, 0, 0); });
         },
         LoadVCC},
        {"MDL molfile", "zero.mol",
         [](int n) {
             return "zero\n  lost coordinates\n\n" + Format("%3d%3d  0  0  0  0  0  0  0  0999 V2000\n", n, 0) +
                    Repeat(n, [](int k) {
                        return Format("%10.4f%10.4f%10.4f %-3s 0  0  0  0  0  0  0  0  0  0  0  0", 0.0, 0.0, 0.0,
                                      SymbolOf(k));
                    }) +
                    "M  END\n";
         },
         LoadMDLMol},
        {"Tripos mol2", "zero.mol2",
         [](int n) {
             return "@<TRIPOS>MOLECULE\nzero\n" + Format(" %d 0 0 0 0\n", n) + "SMALL\nNO_CHARGES\n\n@<TRIPOS>ATOM\n" +
                    Repeat(n, [](int k) {
                        return Format("%7d %-8s%10.4f%10.4f%10.4f %-8s 1  UNL1  0.0000", k + 1,
                                      std::string(SymbolOf(k)) + "1", 0.0, 0.0, 0.0, SymbolOf(k));
                    });
         },
         LoadTriposMol2},
        {"CIF", "zero.cif",
         [](int n) {
             return "data_zero\n_cell_length_a 10\n_cell_length_b 10\n_cell_length_c 10\n_cell_angle_alpha 90\n"
                    "_cell_angle_beta 90\n_cell_angle_gamma 90\nloop_\n_atom_site_label\n_atom_site_type_symbol\n"
                    "_atom_site_fract_x\n_atom_site_fract_y\n_atom_site_fract_z\n" +
                    Repeat(n, [](int k) { return Format("%s%d %s 0.0 0.0 0.0", SymbolOf(k), k + 1, SymbolOf(k)); });
         },
         LoadCIF},
        {"GAMESS input", "zero.inp",
         [](int n) {
             return " $CONTRL COORD=UNIQUE $END\n $DATA\nlost coordinates\nC1\n" + Repeat(n, [](int k) {
                        const char* s = SymbolOf(k);
                        return Format(" %s %.1f 0.0 0.0 0.0", s, s[0] == 'H' ? 1.0 : s[0] == 'O' ? 8.0 : 6.0);
                    }) +
                    " $END\n";
         },
         LoadGamessInput},
    };
}

// The partner fields of the CONECT lines of a structure text.
size_t PartnerFields(const TStringList& text, size_t& lines) {
    size_t fields = 0;
    lines = 0;
    for (const std::string& line : text) {
        if (line.compare(0, 6, "CONECT") != 0) continue;
        ++lines;
        fields += line.size() > 11 ? (line.size() - 11 + 4) / 5 : 0;
    }
    return fields;
}

class CoincidentAtoms : public InOwnFolder {};

TEST_F(CoincidentAtoms, LoadInEveryFormatWithAtMostEightPartnersAnAtom) {
    for (const Format_& f : Formats()) {
        SCOPED_TRACE(f.Name);
        ModelWorld w;
        w.mol.CurrentFileName = WriteTempFile(f.File, f.Text(kAtoms));
        ModelContext ctx = w.Context();
        f.Load(ctx);

        const Molecule& m = w.mol;
        ASSERT_EQ(m.MaxAtmNum, kAtoms);
        // Every atom is bonded: to the eight lowest atoms it can bond to.
        ASSERT_EQ(m.ConRec.size(), 9u);
        EXPECT_EQ(m.ConRec[0][0], 1);
        EXPECT_EQ(m.ConRec[8][0], 9);  // C 1: O 2, H 3, C 4 ... the eight after it
        EXPECT_EQ(m.ConRec[0][static_cast<size_t>(kAtoms - 1)], kAtoms);
        EXPECT_NE(m.ConRec[8][static_cast<size_t>(kAtoms - 1)], 0);
        EXPECT_EQ(m.ConRec[1][2], 1);  // H 3 bonds to C 1, not to another hydrogen
        EXPECT_EQ(m.ConRec[3][2], 4);
        // A bounded text: at most one CONECT line and eight partner fields an atom, where
        // collecting every partner would give kAtoms - 1 fields an atom.
        size_t lines = 0;
        const size_t fields = PartnerFields(m.ExtractedPdb, lines);
        EXPECT_LE(lines, static_cast<size_t>(kAtoms));
        EXPECT_LE(fields, 8u * static_cast<size_t>(kAtoms));
        EXPECT_GE(fields, 4u * static_cast<size_t>(kAtoms));
        // A bond is listed from the column of its lower atom, and every column holds the lowest
        // partners: only the first atoms give bonds.
        EXPECT_GT(m.BondCount, 0);
        EXPECT_LT(m.BondCount, 8 * 9);
        // The distance check warns of the atoms at one point.
        ModelContext check = w.Context();
        CheckInteratomicDistance(check);
        EXPECT_TRUE(w.log.Contains("### Small Interatomic Distance Encountered! ###"));
    }
}

}  // namespace
}  // namespace vexel::test
