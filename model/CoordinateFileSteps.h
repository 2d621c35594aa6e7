#pragma once
// Steps shared by the readers and writers of the program's own Cartesian coordinate files
// (".cc1", ".cc2", ".vcc"): the load with its acceptance test, the load ending of readers that
// write ExtractedPdb themselves and keep exact coordinates, the Save As command, and the checks
// that keep a value inside its fixed columns.
#include <functional>
#include <string>
#include <vector>

#include "model/ModelContext.h"
#include "platform/StringList.h"

namespace vexel {

// The Worksheet texts of one reader.
struct CoordinateFileTexts {
    std::string VerbosePrefix;  // "Cartesian Coordinate File: "
    std::string Separator;      // "-----...New Cartesian Coordinate File-----..."
    std::string NotAccepted;    // "Warning: Loaded file is not a Cartesian coordinate file!"
    std::string NoSuchFile;     // "Warning: File does not exist. : New Cartesian Coordinate File"
    std::string Unreadable;     // a file that exists but cannot be read
};

// The outcome of a reader's acceptance test: a file of its kind, a file of another kind
// (Worksheet warning), or a file of its kind with a field that does not convert (message box).
enum class Acceptance { Accepted, NotAccepted, InvalidFormat };

// Reads CurrentFileName into PdbBuffer; when accept passes, runs convert (which fills
// ExtractedPdb and the counts, and returns false when the rest of the ending is to be skipped)
// and the load ending with exact coordinates. Ends, on every path
// but Cancel's silence, with CheckExternalPrograms, DialogDirChanged and Save enabled.
void LoadCoordinateFile(ModelContext& ctx, const CoordinateFileTexts& texts,
                        const std::function<Acceptance(const TStringList&)>& accept,
                        const std::function<bool(ModelContext&)>& convert);

// Steps 4 to 10 of the load ending for readers that wrote ExtractedPdb and InputX/Y/Z: the
// build, with a field that does not convert reported and the model emptied, and HasInputCoords
// set in place of cleared. Returns false when nothing was built.
bool BuildFromExactCoordinates(ModelContext& ctx);

// The message box of a file whose fields do not convert (or the given message); empties the model.
inline constexpr const char* kInvalidFileFormat = "Warning : Invalid format was found. Please check the loaded file.";
void RejectInvalidFormat(ModelContext& ctx, const std::string& message = kInvalidFileFormat);

// The conversion of the atom pass failed at a field; carries the message to show.
struct FieldRejected {
    std::string Message;
};

// Whether the text of a fixed-width field kept its width (a wider value would push every later
// column along).
inline bool FitsWidth(const std::string& text, size_t width) { return text.size() == width; }

// Throws FieldRejected when the serial or a coordinate would not keep the columns of the short
// atom line "%6s%5d%3s%16s%8.3f%8.3f%8.3f" that the structure builder reads.
void CheckShortAtomLineFields(int line, int serial, double x, double y, double z);

// The lines a writer makes of the model, or the reason it cannot.
using FileTextMaker = std::function<bool(const ModelContext&, TStringList& lines, std::string& refusal)>;

// Save As for the coordinate writers: refuses while local structures are defined by fragment or
// segment; makes the text first (a model that does not fit the format is refused with the
// maker's reason before any question); asks for the name; asks before overwriting; checks the
// interatomic distances; writes; and shows the new name in the caption. The chosen name becomes
// CurrentFileName only once the file is written, so a declined overwrite cannot be repeated
// without a question by a later Save.
void SaveCoordinatesAs(ModelContext& ctx, const std::string& title, const std::string& filter, int filterIndex,
                       const FileTextMaker& make);

// The model's coordinates in the order a writer takes them.
enum class CoordinateSource { GamessPrecise, Input, Atom };

// The first source that is set and holds every atom: GAMESS' unrounded coordinates, then the
// exact ones read from the file, then the model's own.
CoordinateSource PreciseCoordinateSource(const ModelContext& ctx);
void SourceCoordinates(const ModelContext& ctx, CoordinateSource source, size_t atom, double& x, double& y,
                       double& z);

// The number of atoms every per-atom array of the model holds (at most MaxAtmNum).
size_t UsableAtomCount(const Molecule& mol);

// For each serial 1 to MaxAtmNum, the ConRec column whose row 0 holds it (-1 for none).
std::vector<int> ConRecColumnOfSerial(const Molecule& mol);

// Rows 1 to 8 of a ConRec column up to the first empty entry.
std::vector<int> ConRecPartners(const Molecule& mol, int column);

}  // namespace vexel
