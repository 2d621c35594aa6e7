#pragma once
// A world for the readers of molfiles, mol2 and CIF files: a caption that the test can read,
// a model already on show for the failures that must keep it, and the lines of the structure
// text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ModelContext.h"
#include "platform/StringList.h"
#include "platform/Version.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {

class StructureFileReading : public InOwnFolder {
protected:
    ModelWorld w;
    std::string caption;

    void SetUp() override {
        InOwnFolder::SetUp();
        w.view.SetCaption = [this](const std::string& c) { caption = c; };
    }

    // Runs a reader on a file as the opening by kind does: CurrentFileName first.
    void Load(void (*reader)(ModelContext&), const std::string& path) {
        w.mol.CurrentFileName = path;
        ModelContext ctx = w.Context();
        reader(ctx);
    }
    void LoadText(void (*reader)(ModelContext&), const std::string& name, const std::string& text) {
        Load(reader, WriteTempFile(name, text));
    }

    // A water from a PDB file, on show before the file under test is read.
    void LoadPreviousModel() {
        LoadPdbText(w, Lines(Water()), "previous.pdb");
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
        w.log.Clear();
    }
    // The caption of a failed load: the name shown before it, always after "...".
    static std::string CaptionBackTo(const std::string& previousName) {
        return std::string(ProgramVersion) + "     ..." + previousName;
    }

    std::vector<std::string> Extracted() const {
        std::vector<std::string> out;
        for (const std::string& l : w.mol.ExtractedPdb) out.push_back(l);
        return out;
    }
    int CountRecords(const std::string& record) const {
        int n = 0;
        for (const std::string& l : w.mol.ExtractedPdb) n += l.compare(0, 6, record) == 0;
        return n;
    }
};

}  // namespace vexel::test
