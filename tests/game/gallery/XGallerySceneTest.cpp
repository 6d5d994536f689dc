// Runs the real executable as a player would and checks the picture it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace {

namespace fs = std::filesystem;

// Owns a decoded picture. The pointer stays null when the file can't be loaded, so a test must
// check it before reading pixels.
struct Png {
    SDL_Surface* s = nullptr;
    explicit Png(const fs::path& p) {
        if (SDL_Surface* raw = IMG_Load(p.c_str())) {
            // Converts to one fixed 32-bit layout, whatever the file used, so that At can read
            // whole words and Count can take red from bits 16 to 23, green from 8 to 15 and blue
            // from 0 to 7.
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Png() { SDL_FreeSurface(s); }
    // The pitch is in bytes and is divided by 4 to count pixels: with a pitch of 2560, row 2
    // starts at index 1280. Coordinates are not checked against the size.
    uint32_t At(int x, int y) const { return static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x]; }
    // Pixels in the box for which pred holds.
    template <typename F> int Count(int x0, int y0, int x1, int y1, F pred) const {
        // The right and bottom edges are excluded, so the box 40, 265, 600, 325 covers 560 by 60
        // pixels.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint32_t p = At(x, y);
                if (pred(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                         static_cast<int>(p & 0xFF)))
                    ++n;
            }
        return n;
    }
};

// Runs the game through the shell with dummy video and audio drivers, so no display or sound
// device is needed. Callers quote paths themselves. Zero means success; other values are a raw
// system() status, to be compared with zero only.
int RunGame(const std::string& args) {
    fs::path exe = fs::path(MS_BINARY_DIR) / "monsterschool";
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + exe.string() + "' " + args + " >/dev/null 2>&1";
    return std::system(cmd.c_str());
}

class XGallerySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("ms_gallery_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(XGallerySceneTest, HeadlessGalleryScreenshotShowsPanelsTextAndEmoji) {
    fs::path png = dir / "gallery.png";
    ASSERT_EQ(RunGame("--headless --scene gallery --frames 5 --screenshot '" + png.string() + "' --data-dir '" +
                      dir.string() + "'"),
              0);
    Png img(png);
    ASSERT_TRUE(img.s) << "no PNG at " << png;
    ASSERT_EQ(img.s->w, 640);
    ASSERT_EQ(img.s->h, 1136);

    // Measures the spread between the strongest and weakest channel: (250, 180, 40) gives 210 and
    // counts, while a pale (250, 240, 220) gives 30 and doesn't.
    auto saturated = [](int r, int g, int b) { return std::max({r, g, b}) - std::min({r, g, b}) > 120; };
    auto dark = [](int r, int g, int b) { return r + g + b < 300; };
    auto white = [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; };
    // The row of monster emoji in the panel: vivid colours on a pale panel.
    EXPECT_GT(img.Count(40, 595, 600, 660, saturated), 1500);
    // The body paragraph: dark brown glyphs on cream.
    int ink = img.Count(40, 265, 600, 325, dark);
    EXPECT_GT(ink, 1500);
    // The box has 33600 pixels, so the upper limit fails a picture in which about three quarters
    // of it is dark.
    EXPECT_LT(ink, 25000) << "text, not a dark block";
    // The title: white Chinese glyphs on the orange bar.
    EXPECT_GT(img.Count(90, 125, 550, 170, white), 800);
    // The primary button is green.
    EXPECT_GT(img.Count(60, 360, 300, 420, [](int r, int g, int b) { return g > 150 && r < 110 && b < 110; }), 5000);
    std::set<uint32_t> colours;
    // Samples every third pixel both ways, 379 rows of 214, which is enough to count colours.
    for (int y = 0; y < 1136; y += 3)
        for (int x = 0; x < 640; x += 3) colours.insert(img.At(x, y));
    EXPECT_GT(colours.size(), 2000u) << "not one flat colour";
}

TEST_F(XGallerySceneTest, ScreenshotAtASimulatedTime) {
    fs::path png = dir / "at.png";
    // Twenty steps of 0.1 make 2 simulated seconds, so the requested time of 1.0 falls well inside
    // the run.
    ASSERT_EQ(RunGame("--headless --scene gallery --fixed-dt 0.1 --frames 20 --screenshot '" + png.string() +
                      "@1.0' --data-dir '" + dir.string() + "'"),
              0);
    // The "@1.0" suffix is taken as the time and does not become part of the file name.
    EXPECT_TRUE(fs::exists(png));
    // Bad arguments must end in a failing status: here an unknown scene, below a window size given
    // as a lone number.
    EXPECT_NE(RunGame("--headless --scene nowhere --frames 1 --data-dir '" + dir.string() + "'"), 0);
    EXPECT_NE(RunGame("--headless --window 12 --frames 1"), 0);
}

} // namespace
