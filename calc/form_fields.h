// Small helpers the form's calculations share: the text of before-editing
// copy 0, and the screens a calculation makes resident. A field by screen and
// item is form_field (common/form.h).
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

#include "common/form.h"
#include "common/memory.h"
#include "engine/page_engine.h"

// The value text of a field, "" while its screen is not resident.
inline const char* field_text(const field_item& f) { return f.value ? f.value : ""; }

inline bool text_empty(const char* s) { return !s || !*s; }

inline std::string edit_copy() { return before_editing_copy(0); }

// Copy 0 is compared with the field just left by the handlers that run after
// this one (the direct callers of the site area set it this way too).
inline void set_edit_copy(const char* text) {
    if (!work.pre_edit_copy) return;
    std::strncpy(work.pre_edit_copy, text ? text : "", pre_edit_copy_size - 1);
    work.pre_edit_copy[pre_edit_copy_size - 1] = 0;
}

// Starts with y or Y: the Options screen's yes.
inline bool option_yes(const field_item& f) { return f.value && (f.value[0] == 'y' || f.value[0] == 'Y'); }
