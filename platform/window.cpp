/*
 * Shows a picture of colour indexes in an SDL window, turns SDL events into a queue of keys and
 * sounds a beep. Painting and event handling happen only inside await_window_key, which paints
 * when no event is pending, sleeps, and passes what arrives to take_keys. open_window has to
 * succeed before a wait. close_window resets the window, the queue and the speaker together, so
 * that a window can be opened again later.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/code_page.h"
#include "platform/failure.h"

namespace {

SDL_Window* window = nullptr;
SDL_AudioDeviceID speaker = 0;  // open only while a tone sounds, as an open device keeps a thread busy
std::deque<Key> typed_keys;

constexpr int CHECK_INTERVAL_MS = 100;  // while a wait has more than a key to look out for
constexpr int WITHOUT_LIMIT = -1;

// ---- The picture

constexpr std::array<std::uint32_t, 16> PALETTE_RGB = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

using XErrorHandler = int (*)(void* display, void* error);
XErrorHandler usual_x_error_handler = nullptr;

// SDL sends its window wake-up events over a second X connection. A busy server may get to one of them
// only after the window has been closed, and the usual handler would end the program for that.
void forgive_x_errors_after_closing() {
    // A stored handler shows that the replacement is already in place. Installing it twice would
    // store it as its own predecessor, and it would then call itself without end.
    void* const library = usual_x_error_handler == nullptr ? SDL_LoadObject("libX11.so.6") : nullptr;
    if (library != nullptr) {
        const auto set_handler =
            reinterpret_cast<XErrorHandler (*)(XErrorHandler)>(SDL_LoadFunction(library, "XSetErrorHandler"));
        usual_x_error_handler = set_handler([](void* display, void* error) {
            return window_is_open() ? usual_x_error_handler(display, error) : 0;
        });
    }
}

// Only drivers whose display is announced are tried: left to itself, SDL falls back to an invisible one.
bool start_video() {
    forgive_x_errors_after_closing();
    if (std::getenv("DISPLAY") != nullptr && SDL_VideoInit("x11") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        return true;
    }
    return std::getenv("WAYLAND_DISPLAY") != nullptr && std::getenv("XDG_RUNTIME_DIR") != nullptr &&
           SDL_VideoInit("wayland") == 0;
}

// Whole multiples keep the pixels sharp.
int largest_scale(int width, int height) {
    // A space of 1920 x 1040 gives min(3, 2) = 2. One smaller than the screen would give 0, which
    // is raised to 1.
    return std::max(1, std::min(width / SCREEN_WIDTH, height / SCREEN_HEIGHT));
}

void show_pixels(std::span<const Color> pixels) {
    // Fetched anew for each painting, because resizing the window makes the earlier surface
    // invalid.
    SDL_Surface* const surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) {
        fail(std::string("Cannot draw into the window: ") + SDL_GetError());
    }
    const int scale = largest_scale(surface->w, surface->h);
    const int width = SCREEN_WIDTH * scale;
    const int height = SCREEN_HEIGHT * scale;
    // In a surface of 1500 x 1000 the scale is 2, and the picture of 1280 x 960 starts at (110,
    // 20).
    SDL_Rect centred{(surface->w - width) / 2, (surface->h - height) / 2, width, height};

    std::vector<std::uint32_t> rgb(pixels.size());
    std::ranges::transform(pixels, rgb.begin(), [](Color color) { return PALETTE_RGB[color]; });
    // The surface uses the memory of rgb without copying it, so rgb must outlive it. It reads a
    // full 640 x 480 pixels, which the caller's span has to supply.
    SDL_Surface* const picture = SDL_CreateRGBSurfaceWithFormatFrom(
        rgb.data(), SCREEN_WIDTH, SCREEN_HEIGHT, 32, SCREEN_WIDTH * 4, SDL_PIXELFORMAT_RGB888);
    // Blackens the margin that the scaled picture does not cover.
    SDL_FillRect(surface, nullptr, 0);
    SDL_BlitScaled(picture, nullptr, surface, &centred);
    SDL_FreeSurface(picture);
    SDL_UpdateWindowSurface(window);
}

// ---- The keys

struct SpecialKey {
    SDL_Keycode key;
    SDL_Keycode on_keypad;
    Key plain;
    // Replaces the code of plain while Ctrl is held; the extended flag still comes from plain.
    char32_t with_ctrl;
};

constexpr std::array<SpecialKey, 14> SPECIAL_KEYS = {{
    {SDLK_RETURN, SDLK_KP_ENTER, {KEY_ENTER}, KEY_ENTER},
    {SDLK_BACKSPACE, SDLK_KP_BACKSPACE, {KEY_BACKSPACE}, KEY_BACKSPACE},
    {SDLK_TAB, SDLK_KP_TAB, {KEY_TAB}, KEY_TAB},
    {SDLK_ESCAPE, SDLK_ESCAPE, {KEY_ESCAPE}, KEY_ESCAPE},
    {SDLK_LEFT, SDLK_KP_4, {KEY_LEFT, true}, KEY_CTRL_LEFT},
    {SDLK_RIGHT, SDLK_KP_6, {KEY_RIGHT, true}, KEY_CTRL_RIGHT},
    {SDLK_UP, SDLK_KP_8, {KEY_UP, true}, KEY_CTRL_UP},
    {SDLK_DOWN, SDLK_KP_2, {KEY_DOWN, true}, KEY_CTRL_DOWN},
    {SDLK_HOME, SDLK_KP_7, {KEY_HOME, true}, KEY_HOME},
    {SDLK_END, SDLK_KP_1, {KEY_END, true}, KEY_END},
    {SDLK_PAGEUP, SDLK_KP_9, {KEY_PAGE_UP, true}, KEY_PAGE_UP},
    {SDLK_PAGEDOWN, SDLK_KP_3, {KEY_PAGE_DOWN, true}, KEY_PAGE_DOWN},
    {SDLK_INSERT, SDLK_KP_0, {KEY_INSERT, true}, KEY_INSERT},
    {SDLK_DELETE, SDLK_KP_PERIOD, {KEY_DELETE, true}, KEY_DELETE},
}};

// Any other key without a character, such as F1: it ends a wait and means nothing.
constexpr Key OTHER_KEY{0, true};

bool is_modifier(const SDL_Keysym& key) {
    // Pressing Shift or Ctrl on its own must not count as a key, or it would end a wait before the
    // combination is complete.
    return (key.scancode >= SDL_SCANCODE_LCTRL && key.scancode <= SDL_SCANCODE_MODE) ||
           key.sym == SDLK_CAPSLOCK || key.sym == SDLK_NUMLOCKCLEAR || key.sym == SDLK_SCROLLLOCK ||
           key.sym == SDLK_UNKNOWN;
}

bool is_break(const SDL_Keysym& key) {
    // On a Latin layout the letter counts, wherever its key is. On others, such as Cyrillic, no
    // key yields a Latin c, so the position of the key decides.
    const bool is_latin = key.sym < 0x80;
    const bool is_c = is_latin ? key.sym == SDLK_c : key.scancode == SDL_SCANCODE_C;
    return (key.mod & KMOD_CTRL) != 0 && (is_c || key.sym == SDLK_PAUSE || key.sym == SDLK_CANCEL);
}

// A key that types a character is followed by that text, whatever the layout and the state of Num Lock.
bool types_text(const SDL_Keysym& key) {
    // These keys are queued from the table by their key code, so they are ruled out before looking
    // for text.
    if (std::ranges::find(SPECIAL_KEYS, key.sym, &SpecialKey::key) != SPECIAL_KEYS.end()) {
        return false;
    }
    SDL_Event next{};
    // Peeking leaves the event in the queue for take_keys. The text must be the very next keyboard
    // event; if another key event comes first, the text belongs to a different key.
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) == 1 &&
           next.type == SDL_TEXTINPUT;
}

Key key_without_text(const SDL_Keysym& key) {
    for (const SpecialKey& special : SPECIAL_KEYS) {
        // A keypad key gets here only when no text followed it, as with Num Lock off; SDLK_KP_4
        // then means Left.
        if (key.sym == special.key || key.sym == special.on_keypad) {
            return (key.mod & KMOD_CTRL) != 0 ? Key{special.with_ctrl, special.plain.extended}
                                              : special.plain;
        }
    }
    return OTHER_KEY;
}

void take_keys(const SDL_Event& event) {
    // Closing the window acts like the break key, and the exception leaves the wait at once.
    if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && is_break(event.key.keysym))) {
        throw Break{};
    }
    if (event.type == SDL_TEXTINPUT) {
        // One text event can carry several characters, and each becomes a key of its own.
        for (const char32_t character : decode_text(event.text.text)) {
            typed_keys.push_back({character});
        }
    } else if (event.type == SDL_KEYDOWN && !is_modifier(event.key.keysym) && !types_text(event.key.keysym)) {
        // Keys that type text are left out here, since their text event queues them; otherwise
        // they would count twice.
        typed_keys.push_back(key_without_text(event.key.keysym));
    }
}

// ---- The bell

constexpr int SAMPLE_RATE = 22050;
constexpr double TONE_HZ = 800;
// 22050 / 8 = 2756 samples, an eighth of a second; the pause of 1837 samples lasts about a
// twelfth.
constexpr int TONE_SAMPLES = SAMPLE_RATE / 8;
constexpr int PAUSE_SAMPLES = SAMPLE_RATE / 12;  // keeps two beeps apart

void open_speaker() {
    // Where there is no device, the sound libraries complain at length on standard error.
    const int standard_error = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // Diverts standard error for the whole process, so every path has to reach the dup2 below that
    // brings it back.
    dup2(nowhere, STDERR_FILENO);
    const SDL_AudioSpec format{.freq = SAMPLE_RATE, .format = AUDIO_F32SYS, .channels = 1, .samples = 512};
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // The result is 0 on failure: the beep is then skipped and the next one tries again. As no
        // obtained format is asked for, SDL converts the samples to whatever the device needs.
        speaker = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    dup2(standard_error, STDERR_FILENO);
    close(nowhere);
    close(standard_error);
}

void close_speaker_when_silent() {
    // The pause is queued behind the tone, so by the time the queue is empty the tone has been
    // handed over in full.
    if (speaker != 0 && SDL_GetQueuedAudioSize(speaker) == 0) {
        SDL_CloseAudioDevice(speaker);
        speaker = 0;
    }
}

}  // namespace

bool open_window(const std::string& title) {
    if (!start_video()) {
        return false;
    }
    // Stays all zero if the bounds cannot be found, which makes the scale 1.
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int scale = largest_scale(desktop.w, desktop.h);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) {
        fail(std::string("Cannot open a window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window, SCREEN_WIDTH, SCREEN_HEIGHT);
    // SDL turns the screen saver off by default.
    SDL_EnableScreenSaver();
    // Character keys depend on this: they are queued from SDL_TEXTINPUT events.
    SDL_StartTextInput();
    return true;
}

void close_window() {
    if (window != nullptr) {
        // window is null before the destruction starts, so X errors that arrive during it are
        // already forgiven.
        SDL_DestroyWindow(std::exchange(window, nullptr));
        SDL_VideoQuit();
        SDL_Quit();
        typed_keys.clear();
        // SDL_Quit has closed the device, so the old number must not be used again.
        speaker = 0;
    }
}

bool window_is_open() {
    return window != nullptr;
}

void await_window_key(std::span<const Color> pixels, std::optional<int> limit_ms) {
    const Uint32 start = SDL_GetTicks();
    bool is_shown = false;
    // SDL_TICKS_PASSED compares correctly even when the 32-bit millisecond counter wraps around.
    while (typed_keys.empty() && !(limit_ms && SDL_TICKS_PASSED(SDL_GetTicks(), start + *limit_ms))) {
        SDL_Event event{};
        // Pending events are taken first, so a burst of them leads to one painting and not to one
        // for each.
        if (SDL_PollEvent(&event) == 0) {
            if (!is_shown) {
                show_pixels(pixels);
            }
            is_shown = true;
            close_speaker_when_silent();
            // Sleeps until an event comes, unless a sounding tone or a limit calls for a look
            // every 100 ms. A limit can therefore be overrun by about that much.
            SDL_WaitEventTimeout(&event, speaker != 0 || limit_ms ? CHECK_INTERVAL_MS : WITHOUT_LIMIT);
        }
        // A window event, such as a new size or an uncovered part, has the picture painted again
        // at the next idle moment.
        is_shown = is_shown && event.type != SDL_WINDOWEVENT;
        take_keys(event);
    }
}

Key read_window_key(std::span<const Color> pixels) {
    await_window_key(pixels, std::nullopt);
    // Without a limit the wait returns only once a key is queued, so front() is valid.
    const Key key = typed_keys.front();
    typed_keys.pop_front();
    return key;
}

void sound_tone() {
    if (speaker == 0) {
        open_speaker();
    }
    if (speaker != 0) {
        // The samples start as zeros, so those behind the tone are the silent pause.
        std::vector<float> samples(TONE_SAMPLES + PAUSE_SAMPLES);
        for (int i = 0; i < TONE_SAMPLES; ++i) {
            samples[i] = static_cast<float>(0.2 * std::sin(2 * std::numbers::pi * TONE_HZ * i / SAMPLE_RATE));
        }
        // SDL copies the samples, so the vector may go; beeps in quick succession queue up behind
        // each other.
        SDL_QueueAudio(speaker, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
        // A newly opened device is paused and plays nothing until this call.
        SDL_PauseAudioDevice(speaker, 0);
    }
}
