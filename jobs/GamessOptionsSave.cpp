#include "jobs/GamessOptionsSave.h"

namespace vexel {

SavedGamessOptions ReadSavedGamessOptions(const ControlModel& m) {
    SavedGamessOptions o;
    o.icharg = m.Text("ComboBox1");
    o.mult = m.Text("ComboBox2");
    o.scftyp = m.Text("ComboBox3");
    o.runtyp = m.Text("ComboBox4");
    o.maxit = m.Text("ComboBox5");
    o.timlim = m.Text("Edit1");
    o.memory = m.Text("Edit2");
    o.opttol = m.Text("ComboBox6");
    o.nstep = m.Text("ComboBox7");
    o.method = m.Text("ComboBox19");
    o.hess = m.Text("ComboBox22");
    o.gbasis = m.Text("ComboBox8");
    o.ngauss = m.Text("ComboBox9");
    o.exetyp = m.Text("ComboBox10");
    o.damp = m.Text("ComboBox11");
    o.shift = m.Text("ComboBox12");
    o.rstrct = m.Text("ComboBox26");
    o.dirscf = m.Text("ComboBox34");
    o.local = m.Text("ComboBox13");
    o.guess = m.Text("ComboBox14");
    o.irest = m.Text("ComboBox15");
    o.mesh = m.Text("ComboBox17");
    o.pace = m.Text("ComboBox16");
    o.saddle = m.Text("ComboBox20");
    o.forwrd = m.Text("ComboBox21");
    o.npoint = m.Text("Edit4");
    o.stride = m.Text("Edit5");
    o.dfttyp = m.Text("ComboBox18");
    o.dftb = m.Text("ComboBox35");
    o.ieden = m.Checked("CheckBox1") ? "1" : "0";
    o.iepot = m.Checked("CheckBox2") ? "1" : "0";
    o.homominus = m.Text("ComboBox29");
    o.lumoplus = m.Text("ComboBox30");
    return o;
}

void Button3Click(GamessOptions& f) {
    SaveGamessOptions(ReadSavedGamessOptions(f.Controls), f.env.settings, f.env.settingsIni);
}

}  // namespace vexel
