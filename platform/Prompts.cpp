/*
 * Works out what file dialogs need (filters, a default extension, a start folder) and plays the
 * user for tests. In ScriptedPrompts, each call that wants an answer first records the question in
 * the history and then has Take remove the next scripted answer. OpenFile and SaveFile share
 * Dialog, and only a save passes its name through WithDefaultExt. The script must therefore hold
 * its answers in the very order in which the questions come.
 */
#include "platform/Prompts.h"

#include <stdexcept>
#include <utility>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Empty fields are kept, so "a||b" gives three parts and an empty text gives one empty part.
// ParseFileFilter relies on this to keep descriptions and patterns paired.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

std::string TrimBlanks(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    const size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

}  // namespace

std::vector<FileFilter> ParseFileFilter(const std::string& filter) {
    std::vector<FileFilter> filters;
    if (filter.empty()) return filters;
    const std::vector<std::string> fields = Split(filter, '|');
    // Takes the fields in pairs: "PDB|*.pdb; *.ent|All|*" has four fields and gives two entries,
    // the first with the patterns "*.pdb" and "*.ent".
    for (size_t i = 0; i + 1 < fields.size(); i += 2) {
        FileFilter entry;
        entry.Description = fields[i];
        for (const std::string& pattern : Split(fields[i + 1], ';')) {
            std::string p = TrimBlanks(pattern);
            if (!p.empty()) entry.Patterns.push_back(std::move(p));
        }
        filters.push_back(std::move(entry));
    }
    return filters;
}

std::string WithDefaultExt(const std::string& fileName, const FileDialogOptions& options, int filterIndex) {
    if (options.DefaultExt.empty() || fileName.empty() || fileName.back() == '/') return fileName;
    const std::string name = ExtractFileName(fileName);
    auto endsIn = [&name](const std::string& ext) {
        // The name must be longer than the extension: a bare ".pdb" does not count as ending in it
        // and would become ".pdb.pdb".
        return ext.size() > 1 && name.size() > ext.size() &&
               SameText(std::string_view(name).substr(name.size() - ext.size()), ext);
    };
    if (endsIn("." + options.DefaultExt)) return fileName;
    for (const std::string& known : options.KnownExts)
        if (!known.empty() && endsIn("." + known)) return fileName;
    const std::vector<FileFilter> filters = ParseFileFilter(options.Filter);
    for (size_t f = 0; f < filters.size(); ++f)
        for (const std::string& pattern : filters[f].Patterns) {
            if (pattern == "*" || pattern == "*.*") {
                // f counts from 0 and filterIndex from 1. With "pdb" as default, "x_2.5-4.0A" has
                // the extension ".0A" and stays as it is under a chosen "*", but under a chosen
                // "*.pdb" it becomes "x_2.5-4.0A.pdb".
                if (static_cast<int>(f) + 1 == filterIndex && !ExtractFileExt(name).empty()) return fileName;
            } else if (pattern.size() > 2 && pattern.compare(0, 2, "*.") == 0 &&
                       pattern.find_first_of("*?", 2) == std::string::npos && endsIn(pattern.substr(1))) {
                // A plain pattern counts from every filter, not just the chosen one. Patterns with
                // a further wildcard, such as "*.pd?", name no fixed extension and are passed
                // over.
                return fileName;
            }
        }
    return fileName + "." + options.DefaultExt;
}

// The answer leaves the queue before its kind is compared, so a mismatch uses it up. Both
// exceptions quote the question, so a failing test shows where the script and the program part
// ways.
ScriptedPrompts::Answer ScriptedPrompts::Take(const std::string& kind, const std::string& text) {
    const std::string asked = kind + " \"" + text + "\"";
    if (answers_.empty()) throw std::logic_error("ScriptedPrompts: asked " + asked + " but the script holds no answer");
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    if (answer.Kind != kind) {
        throw std::logic_error("ScriptedPrompts: asked " + asked + " but the script holds " + answer.Kind + " \"" +
                               answer.Value + "\"");
    }
    return answer;
}

// A message expects no answer, so it takes nothing from the script.
void ScriptedPrompts::Message(const std::string& text) { history_.push_back({"Message", text, {}, {}}); }

bool ScriptedPrompts::YesNo(const std::string& text) {
    // Recorded before Take, so the history holds the question even when Take throws.
    history_.push_back({"YesNo", text, {}, {}});
    return Take("YesNo", text).Value == "yes";
}

bool ScriptedPrompts::Question(const std::string& text, const std::string& yesCaption, const std::string& noCaption) {
    history_.push_back({"Question", text, {}, {yesCaption, noCaption}});
    return Take("Question", text).Value == "yes";
}

FileDialogResult ScriptedPrompts::Dialog(const std::string& kind, const FileDialogOptions& options) {
    history_.push_back({kind, options.Title, options, {}});
    const Answer answer = Take(kind, options.Title);
    FileDialogResult result;
    result.Accepted = !answer.Value.empty();
    // An empty answer is Cancel and returns the name the dialog was opened with, untouched by the
    // default extension.
    result.FileName = result.Accepted ? answer.Value : options.FileName;
    // The script cannot choose another filter, so the index offered by the caller comes back.
    result.FilterIndex = options.FilterIndex;
    // As the real dialog hands its answer back.
    if (result.Accepted && kind == "SaveFile") result.FileName = WithDefaultExt(result.FileName, options, result.FilterIndex);
    return result;
}

FileDialogResult ScriptedPrompts::OpenFile(const FileDialogOptions& options) { return Dialog("OpenFile", options); }

FileDialogResult ScriptedPrompts::SaveFile(const FileDialogOptions& options) { return Dialog("SaveFile", options); }

std::string ScriptedPrompts::SelectFolder(const std::string& caption, const std::string& initialDir) {
    FileDialogOptions options;
    options.Title = caption;
    options.InitialDir = initialDir;
    // The options carry the start folder into the history, where a test can check it.
    history_.push_back({"SelectFolder", caption, options, {}});
    return Take("SelectFolder", caption).Value;
}

std::vector<std::string> ScriptedPrompts::Messages() const {
    std::vector<std::string> messages;
    for (const Asked& asked : history_)
        if (asked.Kind == "Message") messages.push_back(asked.Text);
    return messages;
}

std::string DialogStartFolder(const std::string& initialDir) {
    const std::string here = GetCurrentDir();
    auto existing = [&here](std::string folder) -> std::string {
        while (folder.size() > 1 && folder.compare(0, 2, "./") == 0) folder.erase(0, 2);
        // The working folder needs no lookup: an empty result falls through to here at the end.
        // Otherwise, with "/w" as working folder, "./CC" loses its "./" and is tried as "/w/CC".
        if (folder.empty() || folder == ".") return {};
        if (folder.front() != '/') folder = here + "/" + folder;
        while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
        return DirectoryExists(folder) ? folder : std::string();
    };
    std::string found = existing(initialDir);
    // The name is tried as written first, because a backslash is an ordinary character in a file
    // name here. Only then does ".\CC" become "./CC" for a second try.
    if (found.empty() && initialDir.find('\\') != std::string::npos) {
        std::string unix = initialDir;
        for (char& c : unix)
            if (c == '\\') c = '/';
        // Only a relative Windows folder names a place here; "C:/ff71g" is no folder of this system.
        if (unix.size() < 2 || unix[1] != ':') found = existing(unix);
    }
    return found.empty() ? here : found;
}

}  // namespace vexel
