#pragma once
// A user who answers every prompt of a benchmarked step at once: messages are dropped, questions
// answered yes, dialogs cancelled.
#include "platform/Prompts.h"

namespace vexel::bench {

class SilentPrompts : public Prompts {
public:
    void Message(const std::string&) override {}
    bool YesNo(const std::string&) override { return true; }
    FileDialogResult OpenFile(const FileDialogOptions&) override { return {}; }
    FileDialogResult SaveFile(const FileDialogOptions&) override { return {}; }
    std::string SelectFolder(const std::string&, const std::string&) override { return {}; }
};

}  // namespace vexel::bench
