/*
 * Replaces one residue in the lines of a PDB file and saves the result. Mutate splits the input
 * around the residue, builds the new atoms on the old backbone frame, and joins the parts again
 * under new serials with SSBOND and CONECT records adjusted. It works in memory and sets Save only
 * as its last step, so an early return leaves nothing to save but a worksheet line or a message.
 * MakeMutation turns an unreadable coordinate into such a line, and ExecutePointMutation logs,
 * shows messages and then asks where to save.
 */
#include "biopolymer/PointMutation.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "biopolymer/PdbColumns.h"
#include "biopolymer/PdbFileTool.h"
#include "biopolymer/PointMutationLoader.h"
#include "biopolymer/SerialRenumbering.h"
#include "biopolymer/SideChainTemplates.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr double kPi = 3.141592653589793;

// substr clamps to the length of the line, so a line shorter than the head compares unequal and
// does not throw.
bool StartsWith(std::string_view line, std::string_view head) { return line.substr(0, head.size()) == head; }

// A coordinate field that is not a number ends the run with its line.
struct BadCoordinate {
    // The type does not derive from std::exception, so the general handlers here let it pass up to
    // MakeMutation.
    int Line;  // 1-based
    std::string Record;
};

// Reads x, y and z from the fields starting at columns 31, 39 and 47. index counts from 0, the
// reported line from 1.
Vec3 Coordinates(const std::string& line, int index) {
    try {
        return {PdbCoordinate(line, 31), PdbCoordinate(line, 39), PdbCoordinate(line, 47)};
    } catch (const std::exception&) {
        throw BadCoordinate{index + 1, line};
    }
}

// Right-aligns the serial in five columns, so 42 becomes three blanks and "42". A longer number
// would shift the columns behind it, which is why Mutate compares the record count with
// kMaxPdbSerial before it prints a serial.
std::string Serial5(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%5d", n);
    return buf;
}

// Both ends are included; -1 means that no line has been found yet.
struct Range {
    int First = -1, Last = -1;
    bool Found() const { return First >= 0; }
};

// First to last line of a key; line 0 alone when no line has it.
Range KeyRange(const TStringList& lines, const std::string& key) {
    Range r;
    for (int i = 0; i < lines.Count(); ++i)
        if (ResidueKey(lines[i]) == key) {
            if (r.First < 0) r.First = i;
            r.Last = i;
        }
    if (!r.Found()) r.First = r.Last = 0;
    return r;
}

// Trimmed serial of an ATOM or HETATM record -> its first line.
std::unordered_map<std::string, int> AtomSerials(const TStringList& lines) {
    std::unordered_map<std::string, int> m;
    m.reserve(static_cast<size_t>(lines.Count()));
    // emplace keeps the first entry, so a repeated serial stays with its earliest line.
    for (int i = 0; i < lines.Count(); ++i)
        if (IsAtomOrHetatm(lines[i])) m.emplace(Trim(std::string(PdbField(lines[i], 7, 5))), i);
    return m;
}

std::vector<std::string> ConectFields(const std::string& line) {
    std::vector<std::string> f;
    // Counts whole five-column fields after the record name: 16 characters give (16 - 6) / 5 = 2
    // fields. Field 0 is the record's own atom, the others are the atoms bonded to it.
    const int n = (static_cast<int>(line.size()) - 6) / 5;
    for (int k = 0; k < n; ++k) f.emplace_back(PdbField(line, 7 + 5 * k, 5));
    return f;
}

// The serials are those of the input. RebuildConect uses them to cut the bond, while PartnerKey
// finds the SSBOND record and the residue that gets a hydrogen.
struct Disulfide {
    std::string Serial1, Serial2;  // trimmed
    Vec3 SG1, SG2;
    std::string PartnerKey;
    Range PartnerRange;
};

// The SG of the replaced cysteine and the first SG of another residue that its CONECT records
// name, latest record first.
std::optional<Disulfide> FindPartner(const TStringList& lines, const Range& residue, const std::string& key,
                                     const std::unordered_map<std::string, int>& serials) {
    int sgLine = -1;
    for (int i = residue.First; i <= residue.Last; ++i)
        if (PdbField(lines[i], 14, 2) == "SG") {
            sgLine = i;
            break;
        }
    if (sgLine < 0) return std::nullopt;
    Disulfide d;
    d.Serial1 = Trim(std::string(PdbField(lines[sgLine], 7, 5)));
    // Without a numeric serial no CONECT record can be tied to this sulfur, so the cysteine is
    // handled as unbridged.
    if (StrToIntDef(d.Serial1, -1) < 0) return std::nullopt;
    d.SG1 = Coordinates(lines[sgLine], sgLine);
    for (int i = lines.Count() - 1; i >= 0; --i) {
        const std::string& l = lines[i];
        if (!StartsWith(l, "CONECT") || Trim(std::string(PdbField(l, 7, 5))) != d.Serial1) continue;
        const std::vector<std::string> fields = ConectFields(l);
        // Starts at 1 because field 0 is the sulfur of the replaced cysteine itself.
        for (size_t k = 1; k < fields.size(); ++k) {
            const auto it = serials.find(Trim(fields[k]));
            if (it == serials.end()) continue;
            const std::string& partner = lines[it->second];
            // Bonds to atoms other than a sulfur named SG, such as the residue's own CB, are
            // passed over.
            if (PdbField(partner, 13, 4) != " SG " || ResidueKey(partner) == key) continue;
            d.Serial2 = it->first;
            d.SG2 = Coordinates(partner, it->second);
            d.PartnerKey = ResidueKey(partner);
            d.PartnerRange = KeyRange(lines, d.PartnerKey);
            return d;
        }
    }
    return std::nullopt;
}

// Name, chain, number and insertion code of a residue, upper-cased, from its key or from one
// half of an SSBOND record.
std::string ResidueIdentity(std::string_view name, std::string_view chain, std::string_view number,
                            std::string_view insertion) {
    // Cuts or pads each part to its width, giving nine characters in all. A key that lost its
    // trailing blanks thus still equals the identity read from an SSBOND record.
    const std::pair<std::string_view, size_t> parts[] = {{name, 3}, {chain, 1}, {number, 4}, {insertion, 1}};
    std::string s;
    for (const auto& [part, width] : parts) {
        std::string p(part.substr(0, width));
        p.resize(width, ' ');
        s += p;
    }
    return UpperCase(s);
}

std::string KeyIdentity(const std::string& key) {
    const std::string_view k(key);
    // The key holds the name at 0, the chain at 4, the number at 5 and the insertion code at 9.
    // The minimum keeps the start inside a short key, because substr throws when it begins past
    // the end.
    return ResidueIdentity(k.substr(0, 3), k.substr(std::min<size_t>(4, k.size())),
                           k.substr(std::min<size_t>(5, k.size())), k.substr(std::min<size_t>(9, k.size())));
}

// Whether an SSBOND record joins the two residues (in either order).
bool JoinsResidues(const std::string& ssbond, const std::string& a, const std::string& b) {
    const std::string first =
        ResidueIdentity(PdbField(ssbond, 12, 3), PdbField(ssbond, 16, 1), PdbField(ssbond, 18, 4), PdbField(ssbond, 22, 1));
    const std::string second =
        ResidueIdentity(PdbField(ssbond, 26, 3), PdbField(ssbond, 30, 1), PdbField(ssbond, 32, 4), PdbField(ssbond, 36, 1));
    return (first == a && second == b) || (first == b && second == a);
}

// Leaves out the records that join the two residues and numbers the others from 1 without a gap:
// if the second of three is dropped, the third becomes number 2.
std::vector<std::string> RebuildSsbond(const std::vector<std::string>& ss, const std::string& key,
                                       const std::string& partnerKey) {
    const std::string a = KeyIdentity(key), b = KeyIdentity(partnerKey);
    std::vector<std::string> out;
    for (const std::string& l : ss) {
        if (JoinsResidues(l, a, b)) continue;
        char num[16];
        std::snprintf(num, sizeof num, "%4d", static_cast<int>(out.size()) + 1);
        out.push_back("SSBOND" + std::string(num) + std::string(PdbField(l, 11, 25)));
    }
    return out;
}

// The old residue's atoms as the builder takes them; an atom read twice keeps its last line.
struct OldResidue {
    // The optional positions tell a missing atom from one that lies at the origin.
    OldResidueAtoms Atoms;
    std::optional<Vec3> N, CA, C, O, CB, HA;
    bool TERExists = false;
};

OldResidue ReadOldResidue(const TStringList& lines, const Range& r, const std::string& orig) {
    OldResidue o;
    OldResidueAtoms& a = o.Atoms;
    for (int i = r.First; i <= r.Last; ++i) {
        const std::string& l = lines[i];
        if (StartsWith(l, "CONECT")) continue;
        // HETATM records are skipped here as well, so a residue stored only as HETATM yields no
        // frame atoms and Mutate stops with the name of the first missing one.
        if (!StartsWith(l, "ATOM")) {
            if (StartsWith(l, "TER")) o.TERExists = true;
            continue;
        }
        const std::string_view name = PdbField(l, 13, 4);
        std::optional<Vec3>* slot = nullptr;
        // Names are compared with their blanks, which keeps the alpha carbon " CA " apart from
        // calcium "CA  ". Glycine has no CB, so its 2HA fills that slot as a direction for the
        // side chain, and its 1HA serves as HA.
        if (name == " CA ") slot = &o.CA;
        else if (name == " CB " || name == "2HA ") slot = &o.CB;
        else if (name == " HA " || name == "1HA ") slot = &o.HA;
        else if (name == " N  ") slot = &o.N;
        else if (name == " C  ") slot = &o.C;
        else if (name == " O  ") slot = &o.O;
        else if (name == " H  ") slot = &a.H;
        else if (name == " OXT") slot = &a.OXT;
        else if (name == " HXT") slot = &a.HXT;
        else if (name == "1H  ") slot = &a.H1;
        else if (name == "2H  ") slot = &a.H2;
        else if (name == "3H  ") slot = &a.H3;
        else if (name == " CD " && orig == "P") slot = &a.ProCD;
        // Only atoms with a slot have their coordinates parsed, so a bad number in another side
        // chain atom does not stop the run.
        if (slot) *slot = Coordinates(l, i);
    }
    a.orig = orig;
    return o;
}

// The first frame atom the residue lacks, "" when it has them all.
std::string MissingFrameAtom(const OldResidue& o, const std::string& orig) {
    // HA is not in this list: its absence is handled at the end of Mutate with a message of its
    // own. For glycine the CB slot is reported under the name 2HA, which is what the file would
    // have to contain.
    const std::pair<const std::optional<Vec3>*, const char*> need[] = {
        {&o.N, " N  "}, {&o.CA, " CA "}, {&o.C, " C  "}, {&o.O, " O  "}, {&o.CB, orig == "G" ? "2HA " : " CB "}};
    for (const auto& [p, name] : need)
        if (!*p) return name;
    return "";
}

// The renumbering of the kept records: ATOM, HETATM and TER get the next serial.
void AddRenumbered(const std::string& line, int& serial, TStringList& out) {
    // serial holds the last number given out and is raised before use. Atom records keep columns
    // 12 to 54, so the text after the coordinates is cut, and TER keeps columns 12 to 27.
    if (StartsWith(line, "ATOM")) {
        out.Add("ATOM  " + Serial5(++serial) + std::string(PdbField(line, 12, 43)));
    } else if (StartsWith(line, "HETATM")) {
        out.Add("HETATM" + Serial5(++serial) + std::string(PdbField(line, 12, 43)));
    } else if (StartsWith(line, "TER")) {
        out.Add("TER   " + Serial5(++serial) + std::string(PdbField(line, 12, 16)));
    } else {
        out.Add(line);
    }
}

// Must accept the same records that AddRenumbered numbers, otherwise the check against the largest
// serial counts wrongly.
bool Numbered(const std::string& l) { return StartsWith(l, "ATOM") || StartsWith(l, "HETATM") || StartsWith(l, "TER"); }

// CONECT records of the input under the new serials: atoms are matched by chain, number,
// insertion code and coordinate text (columns 21-54), first match on both sides. A record whose
// own atom is gone is dropped whole, so no bond of the removed atom is handed to a neighbour.
std::vector<std::string> RebuildConect(const TStringList& whole, const TStringList& output, const std::string& serial1,
                                       const std::string& serial2,
                                       const std::unordered_map<std::string, int>& serials) {
    // Keys and values are views into the lines of output, so output must stay unchanged while this
    // map is in use. The caller appends the returned records only afterwards.
    std::unordered_map<std::string_view, std::string_view> newSerial;
    newSerial.reserve(static_cast<size_t>(output.Count()));
    // The residue name in columns 18 to 20 is not part of the key, so a backbone atom that keeps
    // its coordinates is still found under the new residue name.
    for (const std::string& l : output)
        if (IsAtomOrHetatm(l)) newSerial.emplace(PdbField(l, 21, 34), PdbField(l, 7, 5));
    std::vector<std::string> records;
    for (const std::string& l : whole) {
        if (!StartsWith(l, "CONECT")) continue;
        std::string entry;
        bool ownAtomKept = true;
        const std::vector<std::string> fields = ConectFields(l);
        for (size_t k = 0; k < fields.size(); ++k) {
            const std::string t = Trim(fields[k]);
            std::string_view found;
            // Both sulfurs of a broken disulfide count as gone, although the partner's is still in
            // the output, so no rebuilt record can carry the old bond. The caller passes "-1" for
            // both when there is no disulfide.
            if (t != serial1 && t != serial2) {
                const auto at = serials.find(t);
                if (at != serials.end()) {
                    const auto it = newSerial.find(PdbField(whole[at->second], 21, 34));
                    if (it != newSerial.end()) found = it->second;
                }
            }
            if (found.empty()) {
                if (k == 0) ownAtomKept = false;
                continue;
            }
            entry += found;
        }
        // Each serial takes five characters, so ten means the atom itself and at least one bonded
        // atom. A record whose bonded atoms are all gone is left out.
        if (ownAtomKept && entry.size() >= 10) records.push_back("CONECT" + entry);
    }
    return records;
}

// The folder only receives intermediate lists, so a failed write becomes a warning and the
// mutation goes on.
void SaveVerbose(const std::string& folder, const char* name, const TStringList& lines,
                 std::vector<std::string>& worksheet) {
    const std::string path = IncludeTrailingPathDelimiter(folder) + name;
    try {
        lines.SaveToFile(path, LineBreak::CRLF);
    } catch (const std::exception& e) {
        worksheet.push_back("Warning: " + path + " could not be written: " + e.what());
    }
}

// Returns "" when all three coordinates fit, otherwise the message for the worksheet.
std::string FitProblem(const std::string& name, const Vec3& p) {
    if (FitsPdbCoordinate(p.x) && FitsPdbCoordinate(p.y) && FitsPdbCoordinate(p.z)) return "";
    return "### Point Mutation : the new atom \"" + name +
           "\" does not fit the columns of a PDB file (-999.999 to 9999.999 Angstrom). Nothing is written.";
}

PointMutationResult Mutate(const PointMutationInput& in) {
    PointMutationResult res;
    const TStringList& whole = *in.WholePDB;
    const std::string& key = in.ResidueKey;
    // The one-letter code selects the special cases below: "C" for a disulfide, "P" for the ring
    // carbon and "G" for the missing CB.
    const std::string orig = Conv3to1(key.substr(0, 3));
    const std::string TL = MutationResidueText(key, in.Target);
    if (SideChainTemplate(in.Target).empty()) {
        res.Worksheet.push_back("### Point Mutation : \"" + in.Target + "\" is none of the twenty residues.");
        return res;
    }
    if (whole.Empty()) return res;

    // Steps 2 and 3.
    const Range range = KeyRange(whole, key);
    if (ResidueKey(whole[range.First]) != key) {
        res.Worksheet.push_back("### Point Mutation : no record of " + TrimRight(key) + ". Nothing is written.");
        return res;
    }
    const std::unordered_map<std::string, int> serials = AtomSerials(whole);
    std::optional<Disulfide> ss;
    if (orig == "C") ss = FindPartner(whole, range, key, serials);

    // Steps 4 to 6.
    std::vector<std::string> REM, SS;
    TStringList PDBPart1, PDBPart2;
    // REMARK and SSBOND records are collected apart because they go to the top of the output.
    // CONECT records are left out since RebuildConect makes them anew from the whole input.
    for (int i = 0; i < range.First; ++i) {
        const std::string& l = whole[i];
        if (StartsWith(l, "REMARK")) REM.push_back(l);
        else if (StartsWith(l, "SSBOND")) SS.push_back(l);
        else if (!StartsWith(l, "CONECT")) PDBPart1.Add(l);
    }
    for (int i = range.Last + 1; i < whole.Count(); ++i) {
        const std::string& l = whole[i];
        // END is dropped here and written once as the last line.
        if (!StartsWith(l, "CONECT") && !StartsWith(l, "END")) PDBPart2.Add(l);
    }
    if (ss) SS = RebuildSsbond(SS, key, ss->PartnerKey);

    // Step 7: the partner's thiol hydrogen, beside its last line.
    if (ss) {
        // Places the hydrogen on the line from the partner's sulfur towards the old one, at 0.64
        // of the distance: sulfurs 2.05 Angstrom apart put it 1.31 Angstrom from SG2, close to an
        // S-H bond.
        const Vec3 hg = ss->SG2 + 0.64 * (ss->SG1 - ss->SG2);
        if (std::string p = FitProblem(" HG ", hg); !p.empty()) {
            res.Worksheet.push_back(p);
            return res;
        }
        std::string pad = ss->PartnerKey;
        // Padding the key to its full length keeps the coordinates in their columns. The serial
        // stays blank, as AddRenumbered fills it in later.
        pad.resize(kResidueKeyLength, ' ');
        const std::string line = "ATOM         HG  " + pad + "   " + PdbCoordinateColumns(hg.x, hg.y, hg.z);
        // Stays null when the partner's lines overlap those of the replaced residue, and then no
        // hydrogen is added.
        TStringList* part = nullptr;
        if (ss->PartnerRange.Last < range.First) part = &PDBPart1;
        else if (ss->PartnerRange.First > range.Last) part = &PDBPart2;
        if (part) {
            // The partner is looked up again by key because line numbers of the whole file do not
            // fit the parts, from which records were taken out. Searching backwards finds its last
            // line; the hydrogen goes behind it, or before it if that line is the TER.
            for (int i = part->Count() - 1; i >= 0; --i) {
                if (ResidueKey((*part)[i]) != ss->PartnerKey) continue;
                part->Insert(StartsWith((*part)[i], "TER") ? i : i + 1, line);
                break;
            }
        }
    }

    // Step 8: the old residue; the frame atoms must be there.
    OldResidue old = ReadOldResidue(whole, range, orig);
    if (const std::string missing = MissingFrameAtom(old, orig); !missing.empty()) {
        res.Worksheet.push_back("### Point Mutation : " + TrimRight(key) + " has no \"" + missing +
                                "\". Nothing is written.");
        return res;
    }
    OldResidueAtoms& atoms = old.Atoms;
    atoms.N = *old.N;
    atoms.CA = *old.CA;
    atoms.C = *old.C;
    atoms.O = *old.O;
    atoms.CB = *old.CB;
    // A missing HA becomes the origin so that the steps below can run; the output built from it is
    // thrown away in step 12.
    atoms.HA = old.HA.value_or(Vec3{});

    // Step 9.
    if (orig == "P" && atoms.ProCD) atoms.ProCD = atoms.N + 0.67 * (*atoms.ProCD - atoms.N);
    // Until here CB holds the position of 2HA. It has to be converted before the frame is computed
    // from it.
    if (orig == "G") atoms.CB = CalcAngles4GLY(atoms.CA, atoms.CB);
    ResidueFrame frame = CalcThetaOmegaPhi(atoms.CA, atoms.CB, atoms.HA);
    // RotNANB is in degrees and Omega in radians, so 90 adds about 1.571.
    frame.Omega += in.RotNANB / 180.0 * kPi;

    // Step 10.
    const std::vector<NewAtom> built = BuildResidue(in.Target, atoms, frame, in.Boxes);
    TStringList AfterMutation;
    // All new atoms are checked before the first line goes to the output, so a misfit leaves the
    // output empty.
    for (const NewAtom& a : built) {
        if (std::string p = FitProblem(a.Name, a.Position); !p.empty()) {
            res.Worksheet.push_back(p);
            return res;
        }
        AfterMutation.Add(NewAtomLine(a, TL));
    }

    // Step 11.
    size_t records = AfterMutation.Lines().size() + (old.TERExists ? 1 : 0);
    for (const std::string& l : PDBPart1) records += Numbered(l) ? 1 : 0;
    for (const std::string& l : PDBPart2) records += Numbered(l) ? 1 : 0;
    if (records > static_cast<size_t>(kMaxPdbSerial)) {
        res.Worksheet = TooManyAtomsLines();
        return res;
    }
    TStringList& out = res.Output;
    out.Lines().reserve(whole.Lines().size() + AfterMutation.Lines().size() + 8);
    for (const std::string& l : REM) out.Add(l);
    for (const std::string& l : SS) out.Add(l);
    if (in.Verbose) {
        SaveVerbose(in.VerboseFolder, "PDBPart1.txt", PDBPart1, res.Worksheet);
        SaveVerbose(in.VerboseFolder, "AfterMutation.txt", AfterMutation, res.Worksheet);
        SaveVerbose(in.VerboseFolder, "PDBPart2.txt", PDBPart2, res.Worksheet);
    }
    // One counter runs through the first part, the new residue, its TER and the second part, so
    // the order of these loops sets the serials.
    int serial = 0;
    for (const std::string& l : PDBPart1) AddRenumbered(l, serial, out);
    // The lines in AfterMutation lack the record name and serial, which are put in front here.
    for (const std::string& l : AfterMutation) out.Add("ATOM  " + Serial5(++serial) + l);
    if (old.TERExists) {
        // The rest of the key after the three-letter name carries chain and number over to the new
        // TER, which names the target residue instead of the old one.
        std::string tail = key.size() > 3 ? key.substr(3) : std::string();
        out.Add("TER   " + Serial5(++serial) + "      " + in.Target + TrimRight(tail));
    }
    for (const std::string& l : PDBPart2) AddRenumbered(l, serial, out);
    // Runs once all atoms are in the output, because the new serials are read from there.
    const std::vector<std::string> conect =
        RebuildConect(whole, out, ss ? ss->Serial1 : std::string("-1"), ss ? ss->Serial2 : std::string("-1"), serials);
    for (const std::string& c : conect) out.Add(c);
    out.Add("END");

    // Step 12 waits for the alpha hydrogen.
    if (!old.HA) {
        res.Messages.push_back(kNoAlphaHydrogenMessage);
        res.Output.Clear();
        return res;
    }
    res.Save = true;
    return res;
}

}  // namespace

PointMutationResult MakeMutation(const PointMutationInput& input) {
    // A null input gives an empty result with no message.
    if (!input.WholePDB) return {};
    try {
        return Mutate(input);
    } catch (const BadCoordinate& b) {
        // Starts a fresh result, so worksheet lines gathered before the bad coordinate are not
        // reported.
        PointMutationResult r;
        r.Worksheet.push_back("### Coordinate is not a number in line " + IntToStr(b.Line) + " : " + b.Record);
        return r;
    }
}

// Returns true only when the file has been written; each other way out logs its reason and returns
// false.
bool SavePointMutation(const TStringList& output, const std::string& dir, const std::string& proposedName,
                       Prompts& prompts, Log& log) {
    const FileDialogResult r = prompts.SaveFile(PdbSaveDialog(dir, proposedName));
    if (!r.Accepted) {
        log.Add("Canceled.");
        return false;
    }
    // The overwrite question is asked only for a name that is not empty and already exists. An
    // empty name counts as canceled.
    if (r.FileName.empty() ||
        (FileExists(r.FileName) && !prompts.YesNo(ExtractFileName(r.FileName) + " already exists. Overwrite?"))) {
        log.Add("*** Point Mutation : Canceled");
        return false;
    }
    try {
        output.SaveToFile(r.FileName, LineBreak::CRLF);
    } catch (const std::exception& e) {
        log.Add("Warning: " + r.FileName + " could not be written: " + e.what());
        return false;
    }
    log.Add("*** Point Mutation : Done");
    return true;
}

void ExecutePointMutation(const PointMutationInput& input, const std::string& dir, const std::string& proposedName,
                          Prompts& prompts, Log& log) {
    PointMutationResult r = MakeMutation(input);
    // The log gets its lines before a message box or the save dialog can hold up the user.
    for (const std::string& l : r.Worksheet) log.Add(l);
    for (const std::string& m : r.Messages) prompts.Message(m);
    if (r.Save) SavePointMutation(r.Output, dir, proposedName, prompts, log);
}

}  // namespace vexel
