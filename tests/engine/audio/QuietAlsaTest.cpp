#include "engine/audio/QuietAlsa.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

// On a machine without a sound card, opening audio through ALSA made ALSA print its own error
// lines to the terminal. With a card there is nothing to see, and the test says so.
TEST(QuietAlsaTest, OpeningAudioWithoutACardPrintsNothing) {
    if (!dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD) && !dlopen("libasound.so.2", RTLD_NOW))
        GTEST_SKIP() << "no ALSA library here";
    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "alsa", 1);

    std::string path = std::string(MS_BINARY_DIR) + "/quiet-alsa-stderr.txt";
    std::fflush(stderr);
    int keep = dup(STDERR_FILENO);
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, STDERR_FILENO);
    close(file);

    eng::QuietAlsaErrors();
    bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (opened) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);

    std::fflush(stderr);
    dup2(keep, STDERR_FILENO);
    close(keep);
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    std::ifstream in(path);
    std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    if (opened) GTEST_SKIP() << "this machine has a sound device";
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}
