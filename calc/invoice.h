// The invoice page: five detail lines of a description and an amount, the
// total, a sales-tax rate and amount, the amount paid and the amount due. The
// four field-exit hooks keep the arithmetic current and skip empty lines.
#pragma once

int invoice_total(int next_field, int key);       // amounts: the total, then tax and due
int invoice_tax(int next_field, int key);         // total and rate: the tax
int invoice_balance(int next_field, int key);     // amounts to paid: the due
int flow_invoice_lines(int next_field, int key);  // descriptions: past empty lines to the total
