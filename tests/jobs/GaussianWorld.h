#pragma once
// The "Gaussian Input" window over a model loaded through the structure road or read from a
// Gaussian output, with the Gaussian road's state and a scripted user, owned by the test.
#include <memory>
#include <string>
#include <vector>

#include "jobs/GaussianInput.h"
#include "platform/FileIO.h"
#include "results/GaussianOutputReader.h"
#include "tests/model/PdbRoadFixture.h"
#include "tests/results/ResultsWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {

class GaussianWorld : public InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        w.settings.Linux = true;
        w.settings.CurrDirGaussian = TempDir();
        w.settings.Mem = "1GB";
        w.settings.Nproc = "2";
    }

    void LoadPdb(const std::vector<std::string>& lines, const std::string& name = "model.pdb") {
        LoadPdbText(w, test::Lines(lines), name);
    }
    // Ethanol-like chain: C1-C2, C2-O3, O3-H4, C1-H5 with a chlorine on C2 and an isolated H.
    void LoadSmallModel() {
        LoadPdb({Hetatm(1, " C1 ", "LIG", 'A', 1, 0, 0, 0), Hetatm(2, " C2 ", "LIG", 'A', 1, 1.5, 0, 0),
                 Hetatm(3, " O3 ", "LIG", 'A', 1, 2.2, 1.2, 0), Hetatm(4, " H4 ", "LIG", 'A', 1, 3.1, 1.1, 0),
                 Hetatm(5, " H5 ", "LIG", 'A', 1, -0.5, 0.9, 0), Hetatm(6, "CL6 ", "LIG", 'A', 1, 2.1, -1.5, 0),
                 Hetatm(7, " H7 ", "HOH", 'A', 2, 9, 9, 9), Conect({1, 2, 5}), Conect({2, 1, 3, 6}),
                 Conect({3, 2, 4}), Conect({4, 3}), Conect({5, 1}), Conect({6, 2}), "END"},
                "small.pdb");
    }
    void LoadGaussianOutput(const std::string& path) {
        w.mol.CurrentFileName = path;
        ResultsContext rc = w.Rc();
        LoadGaussian(rc);
    }

    GaussianInputEnv Env() {
        GaussianInputEnv env{w.mol,      w.settings, w.session, w.menu,   gauss,
                             remote,     w.log,      w.prompts, TempDir() + "/home/"};
        env.Environment = [this](const std::string& name) { return name == "GAUSS_EXEDIR" ? gaussExedir : ""; };
        env.SesVertexCount = [] { return 0; };
        return env;
    }
    GaussianInputForm& Open() {
        f = std::make_unique<GaussianInputForm>(Env());
        return *f;
    }
    // The route section of the window.
    void Route(const std::vector<std::string>& lines) { f->Controls.SetItems("Memo2", lines); }
    // Saves through the dialog with the given name; returns the lines written.
    std::vector<std::string> Save(const std::string& name = "job.com") {
        w.prompts.AnswerSave(TempDir() + "/" + name);
        EXPECT_TRUE(f->SaveAsGJF());
        TStringList written;
        written.LoadFromFile(TempDir() + "/" + name);
        return written.Lines();
    }

    ResultsWorld w;
    GaussianJobState gauss;
    RemoteServerSettings remote;
    std::string gaussExedir;
    std::unique_ptr<GaussianInputForm> f;
};

}  // namespace vexel::test
