#pragma once
// What the display-model commands change in the "Graphics Quality" dialog while it is open.
namespace vexel {

class TMainForm;

// Which slice-and-stack controls of the dialog are enabled after a model command.
enum class GraphicsQualityControls { BallAndStick, CPK, None };

// Does nothing while the dialog is closed.
void UpdateGraphicsQualityDialog(TMainForm& form, GraphicsQualityControls enabled);

}  // namespace vexel
