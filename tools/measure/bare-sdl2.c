/* The yardstick for tools/measure-speed: the least an SDL2 program does to show a 1280 x 720
 * picture. It opens a window and a renderer (SDL's usual choice, or the software one when
 * SDL_RENDER_DRIVER=software, shown without OpenGL, as the game does), loads nothing, clears to the felt's green, presents, writes
 * "first frame shown" to standard error and then waits for events, idle, until closed.
 *
 *   bare-sdl2 --frames N   also draws N full-window copies of a 1280 x 720 picture and prints
 *                          the median milliseconds per frame (the cost of one opaque picture).
 */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int compareDoubles(const void* a, const void* b) {
    const double x = *(const double*)a;
    const double y = *(const double*)b;
    return (x > y) - (x < y);
}

static double framesMedian(SDL_Renderer* renderer, int frames) {
    SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, 1280, 720);
    Uint32* pixels = malloc(1280 * 720 * sizeof(Uint32));
    double* times = malloc((size_t)frames * sizeof(double));
    for (int i = 0; i < 1280 * 720; ++i) {
        pixels[i] = 0xFF1E6432u ^ (Uint32)(i % 7);
    }
    SDL_UpdateTexture(picture, NULL, pixels, 1280 * (int)sizeof(Uint32));
    const double tick = 1000.0 / (double)SDL_GetPerformanceFrequency();
    for (int i = 0; i < frames; ++i) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, NULL, NULL);
        SDL_RenderFlush(renderer);
        times[i] = (double)(SDL_GetPerformanceCounter() - start) * tick;
    }
    qsort(times, (size_t)frames, sizeof(double), compareDoubles);
    const double median = times[frames / 2];
    free(times);
    free(pixels);
    SDL_DestroyTexture(picture);
    return median;
}

int main(int argc, char** argv) {
    int frames = 0;
    if (argc == 3 && strcmp(argv[1], "--frames") == 0) {
        frames = atoi(argv[2]);
    }
    const char* driver = SDL_getenv("SDL_RENDER_DRIVER");
    if (driver && strcmp(driver, "software") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "bare-sdl2: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1280, 720, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
    if (!renderer) {
        fprintf(stderr, "bare-sdl2: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 30, 100, 50, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    fprintf(stderr, "first frame shown\n");
    if (frames > 0) {
        printf("%.3f\n", framesMedian(renderer, frames));
        return 0;
    }
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) {
            break;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
