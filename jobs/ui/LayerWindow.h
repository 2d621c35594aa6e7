#pragma once
// What the ONIOM and SIMOMM layer windows share: a tool window of the main window, freed when it
// closes; closed by its core's Apply or Cancel or by its frame (which keeps the clicked layers);
// cancelled by a rebuild of the model under it, whose layers its copy no longer describes.
#include <QWidget>

#include <functional>

namespace vexel {

class LayerWindow : public QWidget {
public:
    // formClose and modelRebuilt are the core's steps; closed: the window is gone (the pick
    // receiver is to be dropped, the menu shown again).
    LayerWindow(QWidget* owner, std::function<void()> formClose, std::function<void()> modelRebuilt,
                std::function<void()> closed);

    // The model was rebuilt: the window is cancelled and closes.
    void ModelRebuilt();
    bool Done() const { return done_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> formClose_, modelRebuilt_, closed_;
    bool done_ = false;
};

}  // namespace vexel
