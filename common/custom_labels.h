// The office's own labels for the custom screen: each line of the custom label
// file gives one of the screen's twenty fields a prompt, width, kind and decimals.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr int custom_screen = 60;
constexpr int custom_line_chars = 78;   // characters of a line that are read
constexpr int custom_prompt_chars = 25;

// Reads "2-4.FRM", or "CUSTOM.FRM" when that does not exist, from the directory
// (the current one when null) and applies it to the custom screen's fields.
// make_resident, when given, is called first with the custom screen's number
// list so that its value buffers exist at the full length.
void load_custom_labels(void (*make_resident)(const uint8_t* screens), const char* directory = nullptr);
// Applies an open label file to the custom screen's fields.
void apply_custom_labels(std::FILE* file);
