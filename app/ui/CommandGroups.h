#pragma once
// The main-menu commands of the view's tools and dialogs, one group per file. Each group binds
// its items with TMainForm::Bind when the main window is created.
namespace vexel {

class TMainForm;

void BindMotionCommands(TMainForm& form);          // MotionCommands.cpp: Lissajous motion, auto zoom, view point controller
void BindDisplayModelCommands(TMainForm& form);    // DisplayModelCommands.cpp: the model handlers
void BindWireModelCommands(TMainForm& form);       // WireModelCommands.cpp: wire schemes, chain and residue filters
void BindSurfaceCommands(TMainForm& form);         // SurfaceCommands.cpp: surfaces, OpenGL test window
void BindAtomBondDialogCommands(TMainForm& form);  // AtomBondDialogCommands.cpp: Atom and Bond Properties
void BindDisplaySettingCommands(TMainForm& form);  // DisplaySettingCommands.cpp: display setting dialogs, lights
void BindLabelCaptureCommands(TMainForm& form);    // LabelCaptureCommands.cpp: label and arrow dialogs, captures
void BindViewToolCommands(TMainForm& form);        // ViewToolCommands.cpp: other view commands, information windows
void BindGamessCommands(TMainForm& form);          // jobs/ui/GamessCommands.cpp: the GAMESS options window

}  // namespace vexel
