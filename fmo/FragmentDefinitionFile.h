#pragma once
// The fragment definition file (".def"): the bonds to cut and, per fragment, its charge,
// subsystem, name, layer and active flag, then the atoms of the active fragments. The text is
// written whole (CR LF line ends, a line end after the last line) and read back by the rules
// below; the load adds its pairs to the current fractioning points and hands the per-fragment
// values to the next definition run.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fmo/FmoPanelModel.h"
#include "platform/Log.h"
#include "platform/StringList.h"

namespace vexel {

// The 50-character ruler under the header of the definition and non-bonded point files.
inline constexpr const char* kDefinitionRuler = "----+----+----+----+----+----+----+----+----+----+";

// What tells the definition files of the FMO panels and the elongation window apart: the first
// line, the sections written and read, the dialogs, and how strictly a file is read.
struct DefinitionFlavour {
    const char* Header;  // line 1, before ProgramVersion
    bool AllSections;    // false: only the bond pairs and the charges are written and read
    const char* SaveTitle;
    const char* LoadTitle;
    int SaveFilter, OpenFilter;  // entries of the shared save and open dialogs' filter lists
    bool Subsystems = true;      // "[Fragment Subsystem]" is written and read
    bool ElgHeader = true;       // "ELG fragment definition" also identifies a file
    // A file whose line 1 identifies nothing still gives its active atoms (into preFMO_ActiveAtom).
    bool UnidentifiedReadsActiveAtoms = false;
    // An empty file, or a section that reaches the last line without its closing line, is invalid.
    bool EndOfFileIsInvalid = false;
    // "[Active Fragment]" and "[Active Atom]" are written and read.
    bool ActiveSections = true;
    // A section whose heading is missing makes the file invalid (else it is read from where the
    // previous one ended); an empty file is invalid too.
    bool MissingSectionInvalid = false;
    // The high-layer choices a layer "2" opens.
    std::vector<std::string> SecondLayerControls = {"ComboBox13", "ComboBox14", "ComboBox16",
                                                    "ComboBox23", "ComboBox24", "ComboBox33"};
    // Reading past the last line (an empty file, a section still open at the end, as the
    // elongation tools' layout leaves its missing sections) ends the load with the program's
    // error report; what the sections before it gave stays.
    bool PastEndIsAnError = false;
};
// The FMO 5.5 panel's layout, and the one of the FMO 5.3 and 5.4 panels: no subsystems, only
// "FMO fragment definition" identifies a file, and it is read strictly.
extern const DefinitionFlavour kFmoDefinition;
extern const DefinitionFlavour kFmoNoSubsystemDefinition;
// FMO 4.1's: its own header; bonds, charges, names and layers only; every heading required.
extern const DefinitionFlavour kFmo41Definition;

// What a definition file holds, its atom numbers checked against the model.
struct FragmentDefinitionValues {
    std::vector<std::pair<std::string, std::string>> PairTexts;  // the pair columns as read, trimmed
    std::vector<std::pair<int32_t, int32_t>> Pairs;  // (BDA, BAA) serials, file order
    std::vector<int32_t> Charge, Subsystem, Layer, ActiveFrag, ActiveAtom;
    std::vector<std::string> Name;
    bool SecondLayer = false;  // a layer field reads exactly "2"
    // How far the reading came: the pair rows collected (1), then the charge, subsystem, name,
    // layer, active fragment and active atom sections read and converted (2 to 7).
    int SectionsRead = 0;
};

enum class DefinitionRead {
    NotADefinition,  // line 1 holds no definition header: the file is ignored
    Invalid,         // a field is not an integer, or a serial lies outside the model
    Read,
    ActiveAtomsOnly,  // no definition header, but the layout reads its active atoms
    RanPastEnd,       // a flavour that takes it as an error read past the last line
};

// Reads the lines of a definition file. A section is found by its bracketed title (first
// occurrence from line 1, letter case ignored); a missing one is read from where the previous
// one ended. A section ends at a line that is empty after trimming, at a line starting with
// "[", or at the end of the file. Integer rows of 5 to 50 characters give five-column fields,
// name rows of 10 to 50 characters ten-column fields; a name row of any other length (a name
// of more than ten characters) is split at its blanks. Pair serials must lie in 1..maxAtom.
// A flavour without all sections stops after the charges; one without subsystems skips that
// section, and one with them refuses a file that has names but no subsystem section (the
// layout of the FMO 5.4, 5.3 and 4.1 panels). A strict flavour refuses an empty file and a section that runs to the end of the file.
// With PastEndIsAnError the reading stops there (RanPastEnd), SectionsRead telling how far it came.
DefinitionRead ReadFragmentDefinition(const std::vector<std::string>& lines, int32_t maxAtom,
                                      FragmentDefinitionValues& out, const DefinitionFlavour& flavour = kFmoDefinition);

// The file text of the current fragmentation: the bonded lines of FMOBND_List (those of
// exactly 20 characters that are not non-bonded points), then every per-fragment array whole.
// Every FMOBND_List line of another length logs "### WARNING : Invalid Bond Fractioning Point
// Found."; badPairLines is set when one was met. A row holding a name of more than ten
// characters puts a blank before each of its names of ten or more (and one more blank in front
// when the row would still be 10 to 50 characters long in steps of ten), so that the row is
// split at blanks when read.
std::string FragmentDefinitionText(const FmoState& fmo, const TStringList& nonBonded, Log& log,
                                   bool* badPairLines = nullptr, const DefinitionFlavour& flavour = kFmoDefinition);

// A field of decimal digits with an optional sign (no hexadecimal, no blanks) that fits 32 bits.
bool DecimalInteger(const std::string& text, int32_t& value);

// Integer rows of ten "%5d" fields and name rows of five "%10s" fields (see above).
std::vector<std::string> IntegerRows(const std::vector<int32_t>& values);
std::vector<std::string> NameRows(const std::vector<std::string>& names);

// What a load did besides the state: the message boxes it asks for, in order, and whether the
// definition run may be enabled.
struct DefinitionLoadResult {
    DefinitionRead Status = DefinitionRead::NotADefinition;
    std::vector<std::string> Messages;
    int PairsAdded = 0, PairsSkipped = 0;
    bool SecondLayer = false;  // a layer "2" was read: the high-layer choices are opened
    bool PairsMarked = false;  // the pair rows were read and marked
    std::string PastEndError;  // RanPastEnd: the error the load ends with
};

// The load on top of the current fractioning points: each pair marks its BDA "A" and its BAA
// "B" and is appended to Paired1 and Paired2 unless that pair is there already (a second load
// of the same file adds nothing); BDAs that are neither C nor S are listed as unsupported and
// logged with "HOP"; the six preFMO arrays are replaced; a layer "2" switches the second layer
// on (FMO_TwoLayer). An invalid file changes nothing; the caller resets the panel. With verbose,
// the lists read so far are saved under bare names in the current folder, also from an invalid
// file: "FMOFPDEF_A.txt" and "FMOFPDEF_B.txt" (the pair columns), "preFMO_Charge.txt" and
// "preFMO_FragName.txt", "preFMO_FragLayer.txt", "preFMO_ActiveFrag.txt", "preFMO_ActiveAtom.txt".
// A flavour without all sections replaces preFMO_Charge alone and asks for no message. Of a file
// read for its active atoms only, preFMO_ActiveAtom alone is replaced, when it had them. A read
// that ran past the last line (RanPastEnd) applies the sections before that one.
DefinitionLoadResult ApplyFragmentDefinition(FmoFragmentation& f, FragmentationLists& work,
                                             const std::vector<std::string>& lines, bool hop, Log& log,
                                             bool verbose = false, const DefinitionFlavour& flavour = kFmoDefinition);

// The pair (BDA, BAA) is in Paired1/Paired2 at the same place.
bool HasPair(const FragmentationLists& work, const std::string& bda, const std::string& baa);
// Every Paired1 BDA that is neither C nor S: FP_Element takes its symbol and it is appended to
// UnsupportedBDAList unless listed already (a pair defined by hand, an earlier load); with "HOP"
// the Worksheet line of one or more such BDAs.
void ListUnsupportedBdas(FmoFragmentation& f, FragmentationLists& work, bool hop, Log& log);

}  // namespace vexel
