// Running without a window: keys come from standard input, one per byte, and all text that is written
// to the screen also goes to standard output, the transcript.
#pragma once

#include <string>
#include <string_view>

#include "platform/key.h"

// Is standard input a file or a pipe?
bool input_is_redirected();

// Takes two file descriptors. Until it is called there is no transcript.
void use_streams(int input, int output);

// Both fail when the input has ended, and read no further than they must: `start` and the programs
// that it runs share the input.
Key read_stream_key();
std::string read_stream_line();

void transcribe(std::string_view text);
void transcribe_bell();

// A typed reply and its line end, unless a terminal has already shown them.
void transcribe_reply(std::string_view reply);

// Ends the current line, unless it is empty.
void start_transcript_line();

void flush_transcript();
