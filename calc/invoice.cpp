/*
 * Carries a change through the invoice: the amounts make the total, the total and rate make the
 * tax, and these less the amount paid make the due. Each result is stored in its field before the
 * next step reads it, so the order total, tax, due matters. The hooks share entry.current_field to
 * find the field just left, and return next_field as it came unless an empty line is skipped.
 */
#include "calc/invoice.h"

#include "engine/field_values.h"
#include "calc/form_fields.h"
#include "engine/hook_dispatch.h"
#include "common/console.h"
#include "engine/entry_state.h"

namespace {

constexpr int invoice_screen = 54;
// Items as the user sees them.
constexpr int first_amount = 8, amount_step = 2, amount_lines = 5;
constexpr int total_item = 17, rate_item = 18, tax_item = 19, paid_item = 20, due_item = 21;

field_item& item(int n) { return form_field(invoice_screen, n); }

// The field just left is as it was before the edit.
bool left_unchanged(int key) {
    // With no current field there is nothing to compare, so the calculation goes ahead.
    if (entry.current_field < 0) return false;
    return field_unchanged(field_text(item(entry.current_field + 1)), key);
}

void write(int n, double value) {
    field_item& f = item(n);
    set_field_number(f, value);
    redisplay_field(f);
}

double number(int n) { return get_field_number(item(n)); }

bool blank(const field_item& f) { return *skip_blanks(field_text(f)) == 0; }

}  // namespace

int invoice_total(int next_field, int key) {
    if (left_unchanged(key)) return next_field;
    double total = 0;
    for (int line = 0; line < amount_lines; ++line) total += number(first_amount + line * amount_step);
    write(total_item, total);
    // Both calls test the same field with the same key again, so they run whenever this hook got
    // this far.
    invoice_tax(next_field, key);
    invoice_balance(next_field, key);
    return next_field;
}

int invoice_tax(int next_field, int key) {
    if (left_unchanged(key)) return next_field;
    // The rate is a percentage: 7.5 on 350 gives 26.25.
    write(tax_item, number(rate_item) / 100 * number(total_item));
    return next_field;
}

int invoice_balance(int next_field, int key) {
    if (left_unchanged(key)) return next_field;
    // The tax as stored, after its formatting to cents.
    write(due_item, number(total_item) + number(tax_item) - number(paid_item));
    return next_field;
}

int flow_invoice_lines(int next_field, int key) {
    const int description = entry.current_field + 1;
    if (description < 1 || description >= total_item) return next_field;
    // Both halves of the line must be empty, so an amount without a description is not passed
    // over. The result is an index from 0, one below the item number.
    if (blank(item(description)) && blank(item(description + 1)) && is_forward_move(next_field, key))
        return total_item - 1;
    return next_field;
}
