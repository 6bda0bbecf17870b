// One program run's screen and keyboard. With RPT_KEYSCRIPT naming a key script
// file, keys come from the script and the screen is headless (a script with a
// fault is refused: its message goes to standard error and the program exits
// with code 2; with RPT_KEYSCRIPT_POSITION naming a file, programs run one
// after another share the script, each going on where the one before stopped);
// otherwise the terminal is used when standard input and output
// are terminals, and a headless screen with ended input when they are not.
// A terminal that cannot show the screen (TERM unset, dumb, or without cursor
// addressing) is refused: a message on standard error, exit code 1.
#pragma once

namespace session {

void begin();
// The loader: keep the terminal's alternate screen for the whole chain of
// programs (they are told through the environment); left on end().
void hold_screen();
// Hand the terminal to a child program and take it back afterwards.
void suspend();
void resume();
// Restore the terminal; safe to call more than once.
void end();
// With RPT_SCREENDUMP naming a file, append the screen's text dump to it, headed
// by a line "=== screen"; with RPT_SCREENDUMP_ATTRS=1 the attribute plane follows.
void dump_screen();
// The terminal renderer is in use.
bool on_terminal();

}  // namespace session
