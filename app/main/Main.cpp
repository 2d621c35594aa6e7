// Start-up of the program. The main window joins here; until then the program prepares its
// program folder and exits.
#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstring>

#include "platform/Paths.h"
#include "platform/Version.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s\n", vexel::ProgramVersion);
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vexel");
    QApplication::setApplicationVersion("27.6.1.64");
    // Qt takes the user's locale; every number the program reads or writes uses ".".
    std::setlocale(LC_NUMERIC, "C");

    const std::string home = vexel::ProgramDir();
    std::fprintf(stderr, "%s: program folder %s\n", vexel::ProgramVersion, home.c_str());
    if (argc > 1) std::fprintf(stderr, "%s: opening files comes with the main window: %s\n", vexel::ProgramVersion, argv[1]);
    return 0;
}
