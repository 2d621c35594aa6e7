#pragma once
// The questions the program puts to the user: message boxes, Yes/No questions and the file and
// folder dialogs. Core code asks through this interface and never opens a dialog itself; the
// window layer answers with real dialogs, tests answer from a script.
#include <deque>
#include <string>
#include <vector>

namespace vexel {

// A filter is written "description|pattern|description|pattern", patterns separated
// by ";". FilterIndex is 1-based.
struct FileDialogOptions {
    std::string Title;
    std::string InitialDir;
    std::string FileName;
    std::string Filter;
    int FilterIndex = 1;
    std::string DefaultExt;  // without the dot
    // Further extensions (without the dot) that a typed name keeps as it is, beside the default
    // one and those the filters name: a dialog of one file type whose program reads several.
    std::vector<std::string> KnownExts;
};

struct FileDialogResult {
    bool Accepted = false;
    // The chosen file; when the user cancelled, the name the dialog was opened with.
    std::string FileName;
    int FilterIndex = 1;
};

class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void Message(const std::string& text) = 0;
    virtual bool YesNo(const std::string& text) = 0;
    // A question whose two buttons carry their own captions ("Use"/"Discard"); true for the
    // first. Closing the box answers with the second.
    virtual bool Question(const std::string& text, const std::string& yesCaption, const std::string& noCaption) {
        (void)yesCaption;
        (void)noCaption;
        return YesNo(text);
    }
    virtual FileDialogResult OpenFile(const FileDialogOptions& options) = 0;
    virtual FileDialogResult SaveFile(const FileDialogOptions& options) = 0;
    // The chosen folder, empty when cancelled.
    virtual std::string SelectFolder(const std::string& caption, const std::string& initialDir) = 0;
};

// The folder a file dialog opens in: initialDir when it is an existing folder (a relative one,
// also in the Windows form ".\\CC", taken from the working folder), else the working folder.
// A dialog given a folder that does not exist would open at "/" or wherever the last one was.
std::string DialogStartFolder(const std::string& initialDir);

// One filter entry of a dialog: its description and its patterns.
struct FileFilter {
    std::string Description;
    std::vector<std::string> Patterns;
};
// Splits a "description|pattern;pattern|..." filter; an odd last field is ignored.
std::vector<FileFilter> ParseFileFilter(const std::string& filter);

// The name a save dialog hands back: ".DefaultExt" is added unless the name already ends in the
// default extension, in one of KnownExts or in an extension one of the filters names (letter
// case aside). A dot
// inside the name ("..._2.5-4.0A") makes no extension; only under a chosen filter that takes
// every name ("*", "*.*") does any extension count.
std::string WithDefaultExt(const std::string& fileName, const FileDialogOptions& options, int filterIndex);

// Answers from a script, in order, and records what was asked. An answer of the wrong kind, or
// a question with no answer left, throws std::logic_error, so a test sees the surprise.
class ScriptedPrompts : public Prompts {
public:
    struct Asked {
        std::string Kind;  // "Message", "YesNo", "Question", "OpenFile", "SaveFile", "SelectFolder"
        std::string Text;  // the message, question, dialog title or folder caption
        FileDialogOptions Options;
        std::vector<std::string> Buttons;  // a Question's two captions
    };

    void AnswerYes() { PushAnswer({"YesNo", "yes"}); }
    void AnswerNo() { PushAnswer({"YesNo", "no"}); }
    // The first or the second button of a Question.
    void AnswerQuestion(bool first) { PushAnswer({"Question", first ? "yes" : "no"}); }
    // An empty name stands for Cancel.
    void AnswerOpen(const std::string& fileName) { PushAnswer({"OpenFile", fileName}); }
    void AnswerSave(const std::string& fileName) { PushAnswer({"SaveFile", fileName}); }
    void AnswerFolder(const std::string& folder) { PushAnswer({"SelectFolder", folder}); }

    void Message(const std::string& text) override;
    bool YesNo(const std::string& text) override;
    bool Question(const std::string& text, const std::string& yesCaption, const std::string& noCaption) override;
    FileDialogResult OpenFile(const FileDialogOptions& options) override;
    FileDialogResult SaveFile(const FileDialogOptions& options) override;
    std::string SelectFolder(const std::string& caption, const std::string& initialDir) override;

    const std::vector<Asked>& History() const { return history_; }
    // The messages shown, in order.
    std::vector<std::string> Messages() const;
    size_t PendingAnswers() const { return answers_.size(); }

private:
    struct Answer {
        std::string Kind;
        std::string Value;
    };
    void PushAnswer(Answer a) { answers_.push_back(std::move(a)); }
    Answer Take(const std::string& kind, const std::string& text);
    FileDialogResult Dialog(const std::string& kind, const FileDialogOptions& options);

    std::deque<Answer> answers_;
    std::vector<Asked> history_;
};

}  // namespace vexel
