#pragma once
// Crystallographic information files: the sites of the first _atom_site loop, turned from
// fractional into Cartesian coordinates with the cell parameters, bonded by the distance bond
// rule. No symmetry operation is applied: the model is the asymmetric unit as written.
#include <string>

#include "model/ModelContext.h"

namespace vexel {

// "CIF File ( *.cif )": asks for the file and loads it.
void LoadNewCIFFilecif1Click(ModelContext& ctx);

// Loads the CIF file named by CurrentFileName as the new model.
void LoadCIF(ModelContext& ctx);

struct CifCell {
    double a = 0, b = 0, c = 0;              // Angstrom
    double alpha = 0, beta = 0, gamma = 0;   // degrees
};

// The cell as a frame with a along x and b in the x-y plane. Valid is false for a cell that
// spans no volume (a length not above 0, an angle outside 0 to 180 degrees, or angles that
// cannot meet: the volume term is not positive).
struct CifFrame {
    bool Valid = false;
    double cosAlpha = 0, cosBeta = 0, cosGamma = 0, sinGamma = 0, V = 0;
};
CifFrame MakeCifFrame(const CifCell& cell);

// The Cartesian coordinates of a fractional point in a valid frame.
void CifFractionalToCartesian(const CifCell& cell, const CifFrame& frame, double fx, double fy, double fz, double& x,
                              double& y, double& z);

// A number of the file with its uncertainty "(...)" removed: "0.3412(4)" gives "0.3412".
std::string RemoveCifUncertainty(const std::string& value);

// The element text of a site: the characters of its type symbol (or, without that column, its
// label) before the first digit, without a trailing charge sign. An empty text, one that begins
// with a digit and CIF's "?" and "." fall back from the type symbol to the label, then to "X";
// a text longer than three characters becomes the element it begins with, or "X".
std::string CifElementText(const std::string& typeSymbol, bool hasTypeColumn, const std::string& label);

}  // namespace vexel
