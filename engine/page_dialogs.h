// Leaving a page: the end-of-page prompt "Are these OK <Y/N>? Y" with its key
// table, and Alt-M on the comparable grid pages.
#pragma once

// key: the key that is leaving the page (may be changed). Returns the field to
// go back to, or -1 to leave the page with the key.
int page_end_prompt(int& key);
// -1 on a grid page (the page is left and the transfer question asked), else the field.
int leave_for_listing_import(int field, int key);
// F2 in a page or at its prompt: save report and addenda and stay; a save
// that fails says so on the status line (the previous file is unchanged).
void save_and_stay();
