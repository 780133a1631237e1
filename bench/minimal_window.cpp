// The least a window program of the game's kind does before its first frame: SDL's video
// started, a 540 x 960 window (the game's default), one font opened and a line of text drawn
// into the window's own surface, shown once. It prints a line then, as the game does after
// its first frame, and bench_startup times the game's window start against it.
//
// Like the game on a machine without a GPU, it asks for the window's surface without a GL
// texture behind it: by default SDL shows a window surface through an OpenGL renderer, which
// on a software rasteriser (Mesa's llvmpipe under Xvfb) costs several times the rest of the
// program's start.
//
//   minimal_window [FONT]
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

int main(int argc, char** argv) {
  const char* fontPath = argc > 1 ? argv[1] : INKROLL_BENCH_FONT;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "minimal_window: no video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                        SDL_WINDOW_SHOWN);
  TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(fontPath, 48) : nullptr;
  SDL_Surface* screen = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (font == nullptr || screen == nullptr) {
    std::fprintf(stderr, "minimal_window: no window or no font: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 60, 150, 220));
  if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Start", SDL_Color{255, 255, 255, 255})) {
    SDL_Rect at{(screen->w - text->w) / 2, (screen->h - text->h) / 2, text->w, text->h};
    SDL_BlitSurface(text, nullptr, screen, &at);
    SDL_FreeSurface(text);
  }
  SDL_UpdateWindowSurface(window);
  std::printf("first frame\n");
  std::fflush(stdout);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
