#pragma once
// The one structure the user works on. It exists twice: as PDB-format structure text (string
// lists of fixed-column records) and as the arrays built from that text. Atoms are indexed from
// 0 in the order of the extracted text; atoms refer to each other by their 1-based serials.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/StringList.h"
#include "platform/TextLines.h"
#include "settings/AtomProperties.h"

namespace vexel {

using TConnectivity = std::vector<std::vector<int32_t>>;      // [row][column]
using TDirectionalAngle = std::vector<std::vector<double>>;   // [row][column]
// The partners an atom's column of the neighbour table ConRec holds (rows 1 to 8).
inline constexpr size_t kConRecPartners = 8;
// An element's colour record, shared by every atom of that element, so that a changed element
// colour shows at once on all of them.
using ColorRef = const RGBA*;

// Sizes a table to rows by columns with every element 0.
template <class T>
void SizeTable(std::vector<std::vector<T>>& table, size_t rows, size_t columns) {
    table.assign(rows, std::vector<T>(columns, T{}));
}

// The residue kinds the structure builder counts, in the order of its summary.
enum ResidueType {
    ILE, VAL, GLY, ALA, TYR, PHE, THR, CYS, SER, TRP, ASN, ASP, LEU, MET, GLN, GLU, LYS, ARG, PRO, HIS,
    AMP, GMP, CMP, TMP, UMP, IMP, UnknownResidue, kResidueTypes
};

struct Molecule {
    // ---- Counts ----
    int32_t MaxAtmNum = 0;   // NumATOM + NumHETATM + NumTER; 0: no structure
    int32_t MaxBond = 0;     // always 4 * MaxAtmNum
    int32_t NumATOM = 0, NumTER = 0, NumHETATM = 0, NumCONECT = 0;
    int32_t BondCount = 0;
    int32_t FirstMaxAtmNum = 0, FirstMaxBond = 0, SecondMaxAtmNum = 0, SecondMaxBond = 0;
    int32_t FirstMaxSerNum = 0;
    int32_t UndoFirstMaxAtmNum = 0;

    // ---- Per-atom arrays (length MaxAtmNum) ----
    std::vector<int32_t> AtomSerial;
    std::vector<std::string> AtomSymbol;
    std::vector<double> AtomX, AtomY, AtomZ;
    std::vector<double> AtomRadius;
    std::vector<double> AtomBallRadius, AtomCPKRadius, AtomStickRadius;
    std::vector<ColorRef> AtomColor;
    std::vector<std::string> PDB_RecordName, PDB_AtomName, PDB_ResName, PDB_ChainID, PDB_ResSeq;
    std::vector<std::string> ONIOMLayer;   // "H", "M" or "L"
    // The serial (decimal) of the higher-layer partner of an atom that a link atom replaces, or
    // empty; valid for this model only with MaxAtmNum entries (built by the ONIOM window).
    std::vector<std::string> ONIOMLinkTo;
    std::vector<std::string> SimommLayer;  // "L" or "H"
    std::vector<std::string> FP_Mark, FP_Element, IFP_Mark;
    std::vector<bool> AtomLabelVisible;
    // Full-precision coordinates of readers of exact coordinates, valid while HasInputCoords.
    std::vector<double> InputX, InputY, InputZ;
    std::vector<std::string> CifSiteLabel;

    // ---- Per-bond arrays (length MaxBond) ----
    TConnectivity ConRec;          // 9 rows by MaxAtmNum columns: serial, then up to 8 partners
    TConnectivity BondList;        // 2 rows by MaxBond columns: lower and higher serial
    std::vector<double> BondLength;
    TDirectionalAngle BondAngles;  // 2 rows by MaxBond columns (degrees)
    std::vector<bool> BondMoved;

    // ---- Residues ----
    std::array<int32_t, kResidueTypes> ResidueTypeCount{};
    TStringList ResSeqPDB, ResNamePDB, ChainIDPBD, CAPDB;
    std::vector<std::vector<int32_t>> ResidueMembers;  // atom numbers of each residue
    bool SequentialResidues = false;
    bool PdbFieldsParsed = false;

    // ---- Chains and secondary structure ----
    std::vector<int32_t> TerSerial, TerBondIndex;
    std::vector<int32_t> HelixStartSerial, HelixEndSerial, HelixStartBond, HelixEndBond;
    std::vector<int32_t> SheetStartSerial, SheetEndSerial, SheetStartBond, SheetEndBond;
    std::vector<int32_t> TurnStartSerial, TurnEndSerial, TurnStartBond, TurnEndBond;

    // ---- Structure texts ----
    TStringList PdbBuffer;
    // The lines of the file last loaded, unchanged; only read (the FMO input's $PDB group).
    TextLines OriginalPDBText;
    TStringList PdbRecordBuffer;  // scratch of the extraction: it works on views, so this stays empty
    TStringList ExtractedPdb;
    TStringList EditedPdbText;
    TStringList UndoBuffer;
    TStringList UserSubstituentUndoBuffer;
    TStringList FileBuffer;
    TStringList RenumTable;
    TStringList HetatmSerials;
    TStringList ResidueConect, InputConect, ConectLines, ConectScratch;

    // ---- File names ----
    std::string CurrentFileName;
    std::string CurrentFileDir;
    std::string CaptionFileName;
    std::string CurrDirPDB;

    // ---- Flags of the load road ----
    bool HasInputCoords = false;
    bool PathViewerActive = false;
    bool ModelRecordFound = false;
    bool MissingResiduesNoted = false;
    bool ModelLoaded = false;

    // ---- Display-model flags: exactly one is set ----
    bool BallAndStickMode = true;
    bool CPKMode = false;
    bool StickWithSurfaceMode = false;
    bool StickMode = false;
    bool WireMode = false;
    // Atoms are labelled with their CIF site label instead of their number.
    bool ShowCIFSiteLabel = false;

    // ---- Lists of other tools that a new structure invalidates ----
    TStringList SimommQmAtoms;                    // QM atoms of the QM/MM layer
    std::array<std::vector<int32_t>, 4> FragMem;  // membership of the four local structures
    std::vector<std::vector<int32_t>> FMO_Frag;   // member atoms of each FMO fragment

    // ---- Residue entries of the trapezoidal-quad view ----
    TStringList TQVertexList1, TQVertexList2, TQVertexList3, TQVertexList4, TQSideChainRoots;
    std::vector<RGBA> TQColor;
    std::vector<int32_t> TQResCode;
    std::vector<bool> TQResShown;

    // ---- Added by the loading road (keep additions inside this block) ----

    // ---- Added by the structure builder (keep additions inside this block) ----
    // Line j holds the j-th regular CONECT line of the last build (not the line of atom j);
    // the entries after the last line are empty. Phase 4 reads it.
    std::vector<std::string> AtomConectLines;
    // Atom serials (decimal text) collected by the walks over ConRec; after a build it holds the
    // side chain of the last residue estimated.
    TStringList GroupMemberList;
    // The first side-chain atom of the residue last walked has two non-hydrogen partners other
    // than the alpha carbon.
    bool BetaCarbonBranched = false;
    // Advanced by every build that runs to its end, so that a caller can tell whether a load
    // built a new model or left the one before.
    uint64_t StructureBuilds = 0;

    // ---- Added by the residue templates and hydrogen bonds (keep additions inside this block) ----
    // Hydrogen bonds (phase 5). Column c of HBondTable belongs to the c-th hydrogen of
    // HydrogenList: row 0 its atom number, rows 1-7 its acceptors ascending, 0 for none.
    TStringList HydrogenList;      // index of every "H" atom, as text, in atom order
    int32_t NumHydrogen = 0;
    TConnectivity HBondTable;      // 8 rows by NumHydrogen columns
    TStringList HBondList;         // the report: 8 header lines, then one line per bond
    TStringList HBondDistList, HBondAngleList;  // the last hydrogen's H...acceptor distances and angles
    TStringList HBondSerialList;   // the atom numbers of ConRec row 0, ascending
    TStringList FileBuffer2;       // the last hydrogen's donor numbers (its acceptors go to FileBuffer)

    // ---- Added by the edit core (keep additions inside this block) ----
    // For each serial 1 to MaxAtmNum, its own ConRec column (-1: none); see ConRecColumns.h.
    std::vector<int32_t> OwnConRecColumn;

    // ---- Added by the motion and view point tools (keep additions inside this block) ----

    // ---- Added by the display models (keep additions inside this block) ----

    // ---- Added by the wire models (keep additions inside this block) ----

    // ---- Added by the surfaces and test window (keep additions inside this block) ----

    // ---- Added by the atom and bond dialogs (keep additions inside this block) ----

    // ---- Added by the display setting dialogs (keep additions inside this block) ----

    // ---- Added by the labels, arrows and captures (keep additions inside this block) ----

    // ---- Added by the view tools (keep additions inside this block) ----
    bool operator==(const Molecule&) const = default;
};

}  // namespace vexel
