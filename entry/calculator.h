// The calculator window (Alt-= in a field): one input line whose arithmetic
// expression is evaluated at every key that ends the line, and F3 to put the
// total into the field's text, at the editor's caret or in place of the text.
#pragma once

// Runs the window. 1 when the user left with F3 and the total went into
// text_buffer: caret is then the editor's caret after the total. 0 after Esc
// (text_buffer and the editor's caret as they were). The calculator lays out
// its own input line, so the caller lays the field out again before editing it.
int calculator_popup(int& caret);

// Decimals the total shows for an input text: the longest run of digits
// directly after a '.', at most 8.
int calculator_decimals(const char* text);

// Plugs the calculator into the page engine's Alt-= key.
void use_calculator();
