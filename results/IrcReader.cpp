#include "results/IrcReader.h"

#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/GamessAtomLabel.h"
#include "results/MarkerScan.h"
#include "results/PathBonds.h"
#include "results/StructureRoad.h"

namespace vexel {

namespace {

constexpr const char* kInfoMarker = "BEGIN IRC INFORMATION PACKET";
constexpr const char* kDataMarker = "IRC DATA PACKET FOR STEP";

const char* MarkerOf(bool info) { return info ? kInfoMarker : kDataMarker; }
const char* GradientOf(bool info) { return info ? "MASS-WEIGHTED GRADIENT" : "QM MASS-WTD GRAD"; }
int FirstAtomOffset(bool info) { return info ? 3 : 4; }

bool Has(const TStringList& lines, int i, const char* marker) {
    return i >= 0 && i < lines.Count() && ContainsNoCase(lines[i], marker);
}

RoadAtom PacketAtom(const std::string& l, bool info) {
    const double f = info ? kBohrToAngstrom : 1.0;
    return {GamessRowLabel(l, 1, 2, 15), StrToFloat(Field(l, 16, 35)) * f, StrToFloat(Field(l, 36, 55)) * f,
            StrToFloat(Field(l, 56, 75)) * f};
}

std::string IrcFolder() { return ProgramDir() + "PDB/IRCResults/"; }

// Every point of the file holds the atoms of the first: a point whose coordinates end at
// another count (a row printed twice or lost) is named, with the line of its packet. A point
// that the end of the file cuts before its gradient is no such point. Empty when all agree.
std::string PointOfAnotherSize(const TStringList& lines, const IrcPackets& p) {
    const char* marker = MarkerOf(p.InfoFormat);
    const char* gradient = GradientOf(p.InfoFormat);
    for (int m = p.FirstMarker; m >= 0 && m < lines.Count(); ++m) {
        if (!ContainsNoCase(lines[m], marker)) continue;
        const int a = m + FirstAtomOffset(p.InfoFormat);
        for (int i = a; i < lines.Count() && !ContainsNoCase(lines[i], marker); ++i) {
            if (!ContainsNoCase(lines[i], gradient)) continue;
            if (i - a != p.AtomCount)
                return "the point of line " + IntToStr(m + 1) + " holds " + IntToStr(i - a) +
                       " atoms where the first holds " + IntToStr(p.AtomCount) + ".";
            break;
        }
    }
    return std::string();
}

// What stops the count of complete packets when more than blank lines follow the last of them:
// the line where the next packet would begin, and whether the file ends inside that packet. A
// running or stopped IRC job writes its points one packet at a time, so its file may end anywhere
// in the last, even inside its marker line (a last line that begins as the first marker's line
// does). Anything else there (a stray line, a row of the packet before doubled or lost) is not a
// packet where the one before it ends.
struct PacketStop {
    int Line = -1;  // -1: the file holds nothing after its complete packets
    bool Cut = false;
};

bool BlankFrom(const TStringList& lines, int from) {
    for (int i = from; i < lines.Count(); ++i)
        if (!Trim(lines[i]).empty()) return false;
    return true;
}

PacketStop StopOfPackets(const TStringList& lines, const IrcPackets& p) {
    if (p.Count < 1) return {};
    const int m = p.FirstMarker + p.Count * p.Length();
    if (BlankFrom(lines, m)) return {};
    const std::string& first = lines[p.FirstMarker];
    const std::string& next = lines[m];
    const bool opensPacket = ContainsNoCase(next, MarkerOf(p.InfoFormat)) ||
                             (m == lines.Count() - 1 && first.compare(0, next.size(), next) == 0);
    return {m, opensPacket && m + p.Length() > lines.Count()};
}

std::string PointsRead(int count) {
    return "the " + IntToStr(count) +
           (count == 1 ? " complete point before it is read." : " complete points before it are read.");
}

}  // namespace

IrcPackets FindIrcPackets(const TStringList& lines) {
    IrcPackets p;
    bool any = false;
    for (const std::string& l : lines) {
        if (ContainsNoCase(l, kInfoMarker)) {
            p.InfoFormat = true;
            any = true;
        } else if (ContainsNoCase(l, kDataMarker)) {
            p.InfoFormat = false;
            any = true;
        }
    }
    if (!any) return p;
    const char* marker = MarkerOf(p.InfoFormat);
    for (int i = 0; i < lines.Count() && p.FirstMarker < 0; ++i)
        if (ContainsNoCase(lines[i], marker)) p.FirstMarker = i;
    const int a = p.FirstMarker + FirstAtomOffset(p.InfoFormat);
    int H = -1;
    for (int i = a; i < lines.Count() && H < 0; ++i) {
        if (Has(lines, i, GradientOf(p.InfoFormat))) H = i;
        if (ContainsNoCase(lines[i], kInfoMarker) || ContainsNoCase(lines[i], kDataMarker)) break;
    }
    if (H < 0) return p;
    p.AtomCount = H - a;
    const int len = p.Length();
    for (int m = p.FirstMarker; m + len <= lines.Count(); m += len) {
        if (!Has(lines, m, marker) || !Has(lines, m + p.AtomCount + FirstAtomOffset(p.InfoFormat), GradientOf(p.InfoFormat)))
            break;
        ++p.Count;
    }
    return p;
}

bool IsIrcPointFileName(const std::string& name) {
    if (name.size() < 9 || name.compare(0, 4, "IRC_") != 0 || name.compare(name.size() - 4, 4, ".pdb") != 0)
        return false;
    for (size_t i = 4; i + 4 < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

void LoadNewGAMESSIRCdatairc1Click(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    IrcData& irc = rc.results.irc;
    Log& log = ctx.log;
    // A file that gives no model leaves the caption on the model on show. The file decides
    // before anything shows: until its first point is read whole, the Worksheet holds the road's
    // lines and the caption waits, and a refusal leaves the model, the result sets and the
    // current file name as they were.
    const std::string previousName = mol.CaptionFileName;
    PendingLoad load(ctx);
    load.Keep(rc.results);
    try {
        // 2
        mol.CurrentFileName = AskOpenFileName(ctx, "Load new Firefly/WinGamess IRC Data", ctx.settings.CurrDirGamess,
                                              "Firefly and WinGamess IRC (*.irc, *.trj)|*.irc;*.trj|All (*.*)|*.*");
        const std::string name = mol.CurrentFileName;
        if (ctx.menu.Verbose1.Checked && !name.empty()) log.Add("GAMESS IRC Data: " + name);
        // 3
        if (!FileExists(name)) {
            if (!name.empty()) {
                log.Add("Warning: File does not exist : GAMESS IRC data");
                CaptionBackTo(ctx, previousName);
            }
        } else {
            // 4
            rc.gamess().CurrDirGamess = ExtractFilePath(name);
            SetCaptionFromFileName(ctx, name);
            log.Add("------------------New GAMESS IRC Data------------------");
            TStringList lines;
            if (!lines.TryLoadFromFile(name)) throw EFOpenError("The IRC data file cannot be read.");
            // 5, 6
            const IrcPackets p = FindIrcPackets(lines);
            if (p.FirstMarker < 0) {
                log.Add("Warning: Loaded file does not contain IRC data!");
                CaptionBackTo(ctx, previousName);
            } else if (const std::string other = PointOfAnotherSize(lines, p); !other.empty()) {
                load.Refuse("##### The IRC data file cannot be loaded: " + other);
            } else {
                log.Add("Number of IRC Point: " + IntToStr(p.Count));
                if (const PacketStop stop = StopOfPackets(lines, p); stop.Line >= 0)
                    log.Add(stop.Cut ? "Warning: The IRC data file ends inside the packet of line " +
                                           IntToStr(stop.Line + 1) + "; " + PointsRead(p.Count)
                                     : "Warning: Line " + IntToStr(stop.Line + 1) +
                                           " of the IRC data file is not where the packet before it ends; " +
                                           PointsRead(p.Count));
                // 7: the first point's atoms, all read before the model changes.
                std::vector<RoadAtom> atoms;
                if (p.Count > 0) {
                    const int a = p.FirstMarker + FirstAtomOffset(p.InfoFormat);
                    for (int i = a; i < a + p.AtomCount; ++i) atoms.push_back(PacketAtom(lines[i], p.InfoFormat));
                }
                std::string problem;
                if (atoms.empty()) {
                    load.Refuse({"MaxAtmNum = 0 : There is no atom.",
                                 "##### The IRC data file cannot be loaded: its first point, the packet of line " +
                                     IntToStr(p.FirstMarker + 1) + ", is not whole."});
                } else if (!RoadAtomsFit(atoms, problem)) {
                    throw EConvertError(problem);
                } else {
                    // 8, 9
                    load.Take();
                    mol.PdbBuffer.Clear();
                    AppendRoadStructure(atoms, ctx.settings, mol.PdbBuffer);
                    if (BuildRoadModel(ctx, "MaxAtmNum = 0 : There is no atom.")) {
                        ctx.session.HasGamessPreciseCoords = false;
                        mol.HasInputCoords = false;
                        irc = IrcData{};
                        irc.IrcDataLines = std::move(lines);
                        irc.IrcInfoPacketFormat = p.InfoFormat;
                        irc.IrcPointCount = p.Count;
                        irc.IrcFirstMarker = p.FirstMarker;
                        irc.IrcAtomCount = p.AtomCount;
                        MenuState& m = ctx.menu;
                        m.NormalModeViewer1.Enabled = false;
                        m.MolecularOrbitalViewer1.Enabled = false;
                        m.ElDensandElPot1.Enabled = false;
                        m.CUBEMOViewer1.Enabled = false;
                        m.ADMPBOMDTrajectoryViewer1.Enabled = false;
                        m.IRCDataViewer1.Enabled = true;
                    }
                }
            }
        }
    } catch (const Exception& e) {
        // A file whose first point cannot be read is refused; once the file was taken the
        // words go to the Worksheet and the caption returns to the model on show.
        const bool taken = load.Decided() && !load.Refused();
        load.Refuse(std::string("##### The IRC data file cannot be loaded: ") + e.what());
        if (taken) CaptionBackTo(ctx, previousName);
    }
    // 10
    FinishRoad(ctx);
}

bool ParseIRCdata(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    const Molecule& mol = ctx.mol;
    IrcData& irc = rc.results.irc;
    const TStringList& lines = irc.IrcDataLines;
    const bool info = irc.IrcInfoPacketFormat;
    const int N = irc.IrcAtomCount, count = irc.IrcPointCount;
    if (count < 1 || N != mol.MaxAtmNum || static_cast<int>(mol.AtomSymbol.size()) < N) {
        ctx.log.Add("##### The IRC data does not belong to the current model; the points are not read.");
        return false;
    }
    // 1, 2: every point is read before anything is kept or written.
    const int len = 2 * N + (info ? 4 : 5);
    IrcData d = irc;
    d.IrcX.assign(static_cast<size_t>(count), {});
    d.IrcY.assign(static_cast<size_t>(count), {});
    d.IrcZ.assign(static_cast<size_t>(count), {});
    d.IrcEnergy.assign(static_cast<size_t>(count), 0.0);
    d.IrcGradient.assign(static_cast<size_t>(count), 0.0);
    d.IrcBondLength.assign(static_cast<size_t>(count), {});
    d.IrcBondAngles.assign(static_cast<size_t>(count), {});
    try {
        for (int i = 0; i < count; ++i) {
            const int m = irc.IrcFirstMarker + i * len;
            const size_t k = static_cast<size_t>(i);
            d.IrcEnergy[k] = info ? StrToFloat(Field(lines[m + 1], 33, 52)) : StrToFloat(Field(lines[m + 2], 43, 62));
            d.IrcGradient[k] = info ? StrToFloat(Field(lines[m + N + 3], 36, 48))
                                    : StrToFloat(Field(lines[m + N + 4], 35, 47));
            const int a = m + FirstAtomOffset(info);
            for (int j = 0; j < N; ++j) {
                const RoadAtom at = PacketAtom(lines[a + j], info);
                d.IrcX[k].push_back(at.X);
                d.IrcY[k].push_back(at.Y);
                d.IrcZ[k].push_back(at.Z);
            }
            // 3
            MeasureFrameBonds(mol, d.IrcX[k], d.IrcY[k], d.IrcZ[k], d.IrcBondLength[k], d.IrcBondAngles[k]);
        }
    } catch (const EConvertError& e) {
        ctx.log.Add(std::string("##### A point of the IRC data cannot be read: ") + e.what());
        return false;
    }
    // 4: only the files this reader writes, and only in its folder.
    const std::string folder = IrcFolder();
    ForceDirectories(folder);
    TStringList old;
    if (FileExists(folder + "IRCResultsList.txt") && old.TryLoadFromFile(folder + "IRCResultsList.txt"))
        for (const std::string& entry : old) {
            const std::string n = Trim(entry);
            if (IsIrcPointFileName(n)) DeleteFile(folder + n);
        }
    // 5, 6
    TStringList list;
    for (int i = 0; i < count; ++i) {
        const size_t k = static_cast<size_t>(i);
        std::vector<RoadAtom> atoms;
        for (int j = 0; j < N; ++j) {
            const size_t q = static_cast<size_t>(j);
            atoms.push_back({mol.AtomSymbol[q], d.IrcX[k][q], d.IrcY[k][q], d.IrcZ[k][q]});
        }
        TStringList text;
        AppendRoadStructure(atoms, ctx.settings, text);
        const std::string name = "IRC_" + IntToStr(i + 1) + ".pdb";
        try {
            text.SaveToFile(folder + name);
            list.Add(name);
        } catch (const EFCreateError&) {
            ctx.log.Add("Warning: " + name + " cannot be written.");
        }
    }
    if (!list.Empty()) {
        try {
            list.SaveToFile(folder + "IRCResultsList.txt");
        } catch (const EFCreateError&) {
            ctx.log.Add("Warning: IRCResultsList.txt cannot be written.");
        }
    }
    d.IrcDataReady = true;
    irc = std::move(d);
    return true;
}

}  // namespace vexel
