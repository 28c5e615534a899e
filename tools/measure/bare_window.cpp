// bare_window: the floor the game's start-up time and memory are compared with. Opens a window of the
// game's size with SDL's accelerated renderer (the same driver the game gets), as a program that links
// nothing but SDL, and clears and presents frames at 60 a second until it is ended (or for --frames=N).
// Prints "bare_window: first frame at <CLOCK_MONOTONIC ms>" once its first frame is presented and, with
// --print-frames-every=N, "bare_window: frame <count> cpu <process CPU ms> at <CLOCK_MONOTONIC ms>" after
// every N-th frame, as the game prints its own.
//
//   bare_window [--frames=N] [--width=W --height=H] [--print-frames-every=N]   (default 540 x 960, like the game)
#include <SDL.h>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

double ClockMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

long Option(std::string_view arg, std::string_view name, long value) {
    if (!arg.starts_with(name)) return value;
    return std::strtol(arg.substr(name.size()).data(), nullptr, 10);
}

}  // namespace

int main(int argc, char** argv) {
    long frames = -1;
    long width = 540;
    long height = 960;
    long printEvery = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        frames = Option(arg, "--frames=", frames);
        width = Option(arg, "--width=", width);
        height = Option(arg, "--height=", height);
        printEvery = Option(arg, "--print-frames-every=", printEvery);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare_window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(width), static_cast<int>(height),
                                          SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    bool quit = false;
    for (long frame = 0; !quit && (frames < 0 || frame < frames); ++frame) {
        const Uint64 start = SDL_GetTicks64();
        for (SDL_Event event; SDL_PollEvent(&event);) quit = quit || event.type == SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 40, 40, 60, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) {
            std::printf("bare_window: first frame at %.3f\n", ClockMs(CLOCK_MONOTONIC));
            std::fflush(stdout);
        }
        if (printEvery > 0 && (frame + 1) % printEvery == 0) {
            std::printf("bare_window: frame %ld cpu %.3f at %.3f\n", frame + 1, ClockMs(CLOCK_PROCESS_CPUTIME_ID),
                        ClockMs(CLOCK_MONOTONIC));
            std::fflush(stdout);
        }
        const Uint64 spent = SDL_GetTicks64() - start;
        if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
