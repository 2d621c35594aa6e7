// Pictures the user saves are written whole or not at all: a save that fails half way (a full
// disk, a file-size limit) keeps the picture that was there and leaves no cut file.
#include <QColor>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "platform/FileIO.h"
#include "platform/Process.h"
#include "platform/ui/PictureFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

namespace fs = std::filesystem;

// Noise, so that neither format packs the picture below the limit of the tests.
QImage Noise(int size, unsigned seed) {
    QImage img(size, size, QImage::Format_RGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) img.setPixel(x, y, qRgb(int(random() % 256), int(random() % 256), int(random() % 256)));
    return img;
}

std::set<std::string> Entries(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// What a child process that starts as the program does says of a save under a 4 KB file-size
// limit: "saved", or the reason the save gave.
std::string SaveUnderTheLimit(const QImage& img, const std::string& path, bool png) {
    return test::SaidUnderFileSizeLimitInChild(4096, [&] {
        std::string error;
        return SavePicture(img, path, png, &error) ? std::string("saved") : error;
    });
}

TEST(SavePicture, APictureIsWrittenInTheFormatAsked) {
    const std::string dir = test::TempDir();
    for (bool png : {true, false}) {
        SCOPED_TRACE(png);
        // The format is the one asked for, whatever the name says.
        const std::string path = dir + (png ? "/shot.bmp" : "/shot.png");
        const QImage img = Noise(40, 7);
        ASSERT_TRUE(SavePicture(img, path, png));
        QImageReader reader(QString::fromStdString(path));
        EXPECT_EQ(reader.format(), png ? "png" : "bmp");
        const QImage back = reader.read();
        ASSERT_EQ(back.size(), img.size());
        EXPECT_EQ(back.pixel(13, 29), img.pixel(13, 29));
    }
    std::string error;
    EXPECT_FALSE(SavePicture(Noise(8, 1), dir + "/no/such/folder.png", true, &error));
    EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << error;
    EXPECT_FALSE(SavePicture(QImage(), dir + "/null.png", true));
    EXPECT_FALSE(fs::exists(dir + "/null.png"));
}

// Over an earlier picture of the name, the save past the limit is refused with the reason and the
// earlier picture stays byte for byte, with nothing beside it; to a new name nothing is left.
TEST(SavePicture, ASavePastTheFileSizeLimitKeepsTheEarlierPicture) {
    struct Case {
        const char* Name;
        bool Png;
        bool Earlier;
    };
    const Case cases[] = {
        {"PNG over a picture", true, true},
        {"bitmap over a picture", false, true},
        {"PNG to a new name", true, false},
        {"bitmap to a new name", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string dir = test::TempDir() + "/" + std::to_string(&c - cases);
        fs::create_directories(dir);
        const std::string path = dir + (c.Png ? "/view.png" : "/view.bmp");
        std::string earlier;
        if (c.Earlier) {
            ASSERT_TRUE(SavePicture(Noise(20, 3), path, c.Png));
            earlier = ReadFileBytes(path);
            ASSERT_LT(earlier.size(), 4096u);
        }
        const std::string said = SaveUnderTheLimit(Noise(100, 5), path, c.Png);
        EXPECT_NE(said.find(std::strerror(EFBIG)), std::string::npos) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
        if (c.Earlier) {
            EXPECT_EQ(ReadFileBytes(path), earlier);
            EXPECT_EQ(Entries(dir), std::set<std::string>{fs::path(path).filename().string()});
        } else {
            EXPECT_EQ(Entries(dir), std::set<std::string>{});
        }
    }
}

}  // namespace
}  // namespace vexel
