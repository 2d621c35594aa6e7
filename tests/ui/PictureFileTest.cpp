// Pictures the user saves are written whole or not at all: a save that fails half way (a full
// disk, a file-size limit) keeps the picture that was there and leaves no cut file.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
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
QImage Noise(int width, int height, unsigned seed) {
    QImage img(width, height, QImage::Format_RGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) img.setPixel(x, y, qRgb(int(random() % 256), int(random() % 256), int(random() % 256)));
    return img;
}
QImage Noise(int size, unsigned seed) { return Noise(size, size, seed); }

// The picture encoded by Qt in the format, as the save is to write it.
std::string Encoded(const QImage& img, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !img.save(&buffer, format)) return {};
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// The picture's pixels as rows of 8-bit red, green and blue, without padding.
std::string RgbRows(const QImage& img) {
    const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    std::string rows;
    for (int y = 0; y < rgb.height(); ++y)
        rows.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), size_t(rgb.width()) * 3);
    return rows;
}

// What ImageMagick, a reader other than Qt, makes of a picture file: its format and size
// ("PNG 37 23") and its pixels as RgbRows gives them. A file it finds fault with, warnings
// included (a cut file), gives "refused: " and what it said.
std::string ReadByImageMagick(const std::string& path) {
    const std::string said = path + ".said", pixels = path + ".rgb";
    std::string refusal;
    const auto run = [&](const std::string& program, const std::vector<std::string>& arguments) {
        ProcessOptions o;
        o.Program = program;
        o.Arguments = arguments;
        o.StdoutFile = said;
        o.StderrToStdout = true;
        const ProcessResult r = RunProcess(o);
        if (r.ExitCode != 0) refusal = "refused: " + program + " exited with " + std::to_string(r.ExitCode) + ": " + ReadFileBytes(said);
        return r.ExitCode == 0;
    };
    if (!run("identify", {"-regard-warnings", "-format", "%m %w %h", path})) return refusal;
    const std::string header = ReadFileBytes(said);
    if (!run("convert", {"-regard-warnings", path, "-depth", "8", "rgb:" + pixels})) return refusal;
    return header + "\n" + ReadFileBytes(pixels);
}

bool InCI() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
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

// Each format a picture is offered in saves what was drawn, to the last byte: the file is the
// picture as Qt encodes it, byte for byte, and ImageMagick reads it back, without a warning, as
// the same pixels. The picture has an odd width, so that a bitmap's rows end in padding.
TEST(SavePicture, ASavedPictureIsWhatWasDrawnToItsLastByte) {
    const std::string dir = test::TempDir();
    struct Format {
        const char* Name;
        bool Png;
        const char* Qt;
        const char* Magick;
    };
    const Format formats[] = {{"PNG", true, "PNG", "PNG"}, {"bitmap", false, "BMP", "BMP3"}};
    const QImage img = Noise(37, 23, 11);
    const bool magick = ProgramAvailable("identify") && ProgramAvailable("convert");
    for (const Format& f : formats) {
        SCOPED_TRACE(f.Name);
        const std::string path = dir + "/drawn." + (f.Png ? "png" : "bmp");
        ASSERT_TRUE(SavePicture(img, path, f.Png));
        const std::string encoded = Encoded(img, f.Qt);
        ASSERT_FALSE(encoded.empty());
        const std::string saved = ReadFileBytes(path);
        EXPECT_EQ(saved.size(), encoded.size());
        EXPECT_TRUE(saved == encoded) << "the saved file is not the picture as encoded";
        if (magick) {
            const std::string read = ReadByImageMagick(path);
            EXPECT_TRUE(read == std::string(f.Magick) + " 37 23\n" + RgbRows(img)) << read.substr(0, read.find('\n'));
        }
    }
    if (!magick) {
        if (InCI()) FAIL() << "ImageMagick (identify, convert) is not installed; build.sh installs it (Debian imagemagick)";
        GTEST_SKIP() << "ImageMagick (identify, convert) not installed; the pictures were not read back by another reader";
    }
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
