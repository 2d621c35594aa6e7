/*
 * Asks for an output file through the shared open dialog, where an empty result means cancelled,
 * and shortens long paths for display.
 */
#include "elg/ElgOutputDialog.h"

#include "model/OpenDialogFilter.h"

namespace vexel {

std::string ChooseElgOutput(Prompts& prompts, const std::string& title, int filterIndex) {
    FileDialogOptions options;
    options.FileName = "";
    options.Title = title;
    options.Filter = kOpenDialog1Filter;
    options.FilterIndex = filterIndex;
    const FileDialogResult result = prompts.OpenFile(options);
    return result.Accepted ? result.FileName : std::string();
}

std::string ShownElgPath(const std::string& path) {
    // A path of 75 characters is shown as 63: three dots and its end, which holds the file name.
    return path.size() > 60 ? "..." + path.substr(path.size() - 60) : path;
}

}  // namespace vexel
