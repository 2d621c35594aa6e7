#pragma once
// The temporary folder of one benchmark run: made on first use with a "home" folder inside that
// VEXEL_HOME points to, and removed with everything in it when the program ends, so the large
// generated outputs do not pile up in the temporary folder run after run.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vexel::bench {

inline const std::filesystem::path& BenchFolder(const std::string& stem) {
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder{[&] {
        const auto dir = std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "home");
        setenv("VEXEL_HOME", (dir / "home").c_str(), 1);
        return dir;
    }()};
    return folder.path;
}

}  // namespace vexel::bench
