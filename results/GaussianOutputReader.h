#pragma once
// Opening a Gaussian output (".out" or ".log"): the program generation, every optimisation
// step in the orientation the user chose (written as step files for the optimisation history),
// the last step as the model, the step energies, the gradients and the dipole moment.
#include <string>
#include <vector>

#include "results/GaussianMarkers.h"
#include "results/ResultsContext.h"
#include "results/StructureRoad.h"

namespace vexel {

// File > "Load New Gaussian Output ( *.out/*.log )": asks for the file (starting in
// CurrDirGaussian when that folder exists), then LoadGaussian.
void LoadNewGaussianClick(ResultsContext& rc);

// The reader on the file named by CurrentFileName; also the hook that opening by extension
// calls for a ".out" or ".log" file that names Gaussian. Its closing steps (the dialog folder
// flag and the menu items that follow the model) run on every path. A read that fails part way
// (a field that is no number, a last table running to the end of the output with fewer rows
// than the table before it in its job or than the job's "NAtoms=", or with no row at all)
// keeps the previous model, its text and the old step files, and says why in the Worksheet.
void LoadGaussian(ResultsContext& rc);

// The orientation choice, the step lists, the step list and every step's geometry, on
// GaussianOutLines with the version flags set and PdbBuffer cleared. Every table is read before
// any file is touched: a field that is no number throws EConvertError with nothing written.
// Otherwise the old step files are deleted through the old list, the new ones written with
// their list, and the last step's lines left in PdbBuffer (its unrounded coordinates in
// GaussPreciseX/Y/Z and InputX/Y/Z).
void LoadGaussianOutput(ResultsContext& rc);
void LoadGaussianOutput(ResultsContext& rc, const GaussianMarks& marks);

// The rows of the geometry table whose header is line `header`: from five lines below it up to
// the first line holding 22 dashes. closed tells whether that line was found; without it the
// rows run to the next geometry table's header or to the end of the output.
std::vector<int> GeometryTableRows(const TStringList& lines, int header, bool& closed);

// The rows of that table as every road reads them. A table without its closing line that runs
// to the end of the output (toEnd) is measured in its own job: one with fewer whole rows is an
// output still being written, or cut by a copy, and EConvertError says where it ends. One that
// nothing measures is cut when the output ends before its first row (inside its header lines).
std::vector<int> MeasuredGeometryTableRows(const TStringList& lines, const GaussianMarks& marks, int header,
                                           bool& closed, bool& toEnd);

// How many of the rows of a table that the end of the output cuts are whole: a last row shorter
// than the first was cut inside.
int WholeTableRows(const TStringList& lines, const std::vector<int>& rows);

// The atom count a table of line `header` should reach: the table before it in the same job
// (GaussianJobStart), else that job's first "NAtoms=" line; -1 when the job gives neither. The
// input and the standard orientation list the same atoms, so either measures the other (a job's
// first standard table follows its input table before any "NAtoms=" line is printed); the
// Z-matrix orientation also lists dummy atoms. Of any other line (a section heading), the atoms
// of the job's geometry before it.
int ExpectedTableAtoms(const TStringList& lines, const GaussianMarks& marks, int header);

// One atom of a table row, in the columns of the generation (Gaussian 90 and 94 print
// narrower tables). Throws EConvertError for a field that is no number.
RoadAtom GaussianTableAtom(const std::string& row, bool gaussian90or94);

// The last dipole moment of the output into GaussianResults::Dipole, with its Worksheet lines;
// false (Dipole untouched) when the line after the last "Dipole moment" line holds none.
bool ReadGaussianDipole(ResultsContext& rc, const GaussianMarks& marks);

}  // namespace vexel
