// The host's window, with its keys and its loudspeaker.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/key.h"
#include "platform/screen.h"

// False, without a word on standard error, when there is no display.
bool open_window(const std::string& title);
void close_window();
bool window_is_open();

// Unless a key has been typed ahead, shows the pixels and sleeps until one comes or the time is up. The
// key stays to be read. Throws Break for the break keys and when the window is closed.
void await_window_key(std::span<const Color> pixels, std::optional<int> limit_ms);

// Awaits the next key and takes it.
Key read_window_key(std::span<const Color> pixels);

// Starts a short tone and returns at once. Silent without an audio device.
void sound_tone();
