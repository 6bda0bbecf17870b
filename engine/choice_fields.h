// Fields that are marked rather than typed: check boxes, choice groups,
// rating rows with their "other" text, and pick lists. A group is its head
// followed by its members (kind 4); each position holds one mark or nothing.
#pragma once
#include <array>

#include "common/form.h"

constexpr int choice_set_rows = 13;
constexpr int choice_set_width = 16;
// The keys that mark a position: a key's place in the row (from 1) is the
// position it marks. Groups use the row of their member count.
extern const std::array<char[choice_set_width], choice_set_rows> choice_sets;
// Shifted position keys: positions 1 to 9 in this order.
extern const char shifted_position_keys[];

// One key on a check box, a group head or a kind-12 field; n is the group's
// number of positions (0 for single fields). Returns the field to go on from:
// the field itself, field + 1 after a single field, field + n after a group.
int edit_choice_field(field_item* list, text_layout_row* layouts, int field, int key, int n);
// Edits a rating head's "other" text in place.
void edit_other_text(field_item& head);
// Draws a marked field of the list (a check box, a group head or member, a
// kind-12 field) as the page shows it: each box its mark in colour 7 or "_" in
// colour 6. A head draws its members' boxes too, or its "other" text with "_"
// up to the group's last box; the texts between the boxes are left alone.
// Returns the number of members drawn with the head.
int draw_mark_field(const field_item* list, int field);
