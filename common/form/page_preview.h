// A text picture of one page of the form as the page engine draws it: frame,
// decoration, labels, prompts and every field, either empty or with each
// field holding its own field identifier.
#pragma once
#include <string>

#include "common/form/form_pages.h"

// "AA-1" for the page, "AA-1-23" for one of its items (from 1).
std::string page_name(const form_page& p);
std::string field_identifier(const form_page& p, int item);

// Draws the page into screen memory and returns the screen as text.
std::string preview_page(const form_page& p, bool filled);
// Both pictures with a heading each: what the golden file of the page holds.
std::string preview_text(const form_page& p);
