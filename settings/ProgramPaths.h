#pragma once
// Paths of the outside programs as the user types them: Windows paths ("C:\gamess\gamess.exe")
// kept for jobs prepared for a Windows machine, and Unix paths ("/usr/local/gamess/rungms").
// A program is kept as a folder and a file name; these helpers split, join and test them.
#include <functional>
#include <string>
#include <string_view>

namespace vexel {

// The folder and file-name parts by the Windows file-name rules: the split is at the last "\"
// or drive colon, and the folder keeps its trailing "\" only when it is a drive root ("C:\").
std::string WindowsExtractFileDir(std::string_view path);
std::string WindowsExtractFileName(std::string_view path);

// The split used for the program paths typed into the locations window. A path without "/"
// is split by the Windows rules; a path with "/" is a Unix path, split at its last "/" or "\"
// with the folder given in "/" form ("/usr/local/gamess", "/" for "/rungms").
std::string My_ExtractFileDir(std::string_view path);
std::string My_ExtractFileName(std::string_view path);

// The drive of a path: "C:" for "c:\msms\msms.exe" (as written), "\\server\share" for a UNC
// path, "" for a path without a drive (every Unix path).
std::string ExtractFileDrive(std::string_view path);
// True when the path starts with a drive letter and colon.
bool HasDriveLetter(std::string_view path);

// The text between the quotes when the text begins and ends with a double quote (a lone
// quote gives ""); any other text unchanged.
std::string StripEnclosingQuotes(std::string_view text);

// The full path of a program from its folder and file name: joined with "/" when the folder is
// a Unix folder, else with "\"; no separator is doubled when the folder already ends with one.
std::string ProgramPath(std::string_view folder, std::string_view fileName);

// The Linux name of a program named as on Windows: without its ".exe" (any case), in lower case
// ("Protein.exe" -> "protein").
std::string LinuxProgramName(std::string_view windowsName);

// The file of a program named as on Windows ("minimize.exe", "MOPAC2016.exe") or as here, in
// folder: under its Linux name when fileExists finds that file, else under the name as given;
// "" when neither is there.
std::string FindProgramInFolder(std::string_view folder, std::string_view name,
                                const std::function<bool(const std::string&)>& fileExists);

// The scratch folder of GAMESS (US) that USERSCR names: a full path ("/scr/gamess") as it
// stands, any other name below the GAMESS folder.
std::string GamessScratchFolder(std::string_view gamessFolder, std::string_view userscr);

// A folder is a root folder when its text is shorter than 4 characters ("C:\", "/", "").
bool IsRootFolder(std::string_view folder);

// True when needle occurs in text without regard to ASCII letter case.
bool ContainsText(std::string_view text, std::string_view needle);

}  // namespace vexel
