// Leaving a page: the end-of-page prompt "Are these OK <Y/N>? Y" with its key
// table, and Alt-M on the comparable grid pages.
#pragma once

// key: the key that is leaving the page (may be changed). Returns the field to
// go back to, or -1 to leave the page with the key.
int page_end_prompt(int& key);
// -1 on a grid page (the page is left and the transfer question asked), else the field.
int leave_for_listing_import(int field, int key);
