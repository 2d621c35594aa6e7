#pragma once
// Files and folders. Paths are built with "/"; a folder name ends with "/".
#include <string>
#include <string_view>

namespace vexel {

// The program folder: $VEXEL_HOME when set, else ~/.local/share/vexel/; always ends with "/"
// and is created when missing. Every INI file and the "PDB" folder live there.
std::string ProgramDir();

std::string IncludeTrailingPathDelimiter(std::string_view dir);
std::string ExcludeTrailingPathDelimiter(std::string_view dir);
// The folder part with its trailing "/" ("" for a bare name).
std::string ExtractFilePath(std::string_view path);
// The folder part without the trailing "/".
std::string ExtractFileDir(std::string_view path);
std::string ExtractFileName(std::string_view path);
// The extension with its dot (".pdb"), "" when there is none.
std::string ExtractFileExt(std::string_view path);
// Replaces (or adds, or with "" removes) the extension; ext includes its dot.
std::string ChangeFileExt(std::string_view path, std::string_view ext);
// Rewrites a path written for Windows ("PDB\IRCResults\") with "/".
std::string ToSlashes(std::string_view path);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and its parents; true when it exists afterwards.
bool ForceDirectories(const std::string& dir);
bool DeleteFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
std::string GetCurrentDir();
bool SetCurrentDir(const std::string& dir);

}  // namespace vexel
