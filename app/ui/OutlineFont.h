#pragma once
// The labels' 3-D text: one display list per character code, each drawing the filled glyph
// outline extruded 0.01 deep along -z (one em is one unit) and then advancing along +x.
#include <string>

namespace vexel {

class OutlineFont {
public:
    // Builds the 256 lists in the current context from the face `face`, bold or in its thinnest
    // weight; a face that is not installed is replaced by Liberation Sans. List base + code draws
    // the character of that byte in the Windows ANSI code page (0x80 is the euro sign). Returns
    // the list base (FontListBase).
    unsigned BuildFont(const std::string& face, bool bold = true);
    // Deletes the lists; the context that built them must be current.
    void KillFont();
    // Draws one character (the first byte of `text`) and advances the model-view matrix.
    void GLPrint(const std::string& text) const;
    unsigned FontListBase() const { return base_; }

private:
    unsigned base_ = 0;
};

}  // namespace vexel
