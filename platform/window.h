// The host's window, with its keys and its loudspeaker.
#pragma once

#include <span>
#include <string>

#include "platform/key.h"
#include "platform/screen.h"

// False, without a word on standard error, when there is no display.
bool open_window(const std::string& title);
void close_window();
bool window_is_open();

// The next key. When none has been typed ahead, shows the pixels and sleeps until one comes.
// Throws Break for the break keys and when the window is closed.
Key read_window_key(std::span<const Color> pixels);

// Starts a short tone and returns at once. Silent without an audio device.
void sound_tone();
