// A table-driven shift-reduce parser over the grammar
//    1 expression -> expression + term      7 factor  -> signed
//    2 expression -> expression - term      8 signed  -> - operand
//    3 expression -> term                   9 signed  -> operand
//    4 term       -> term * factor         10 operand -> primary
//    5 term       -> term / factor         11 primary -> ( expression )
//    6 term       -> factor                12 primary -> number
// with a stack of at most 20 entries; every failure gives 0.0.
#include "calc/expression.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/field_number.h"

expression_counts expr_counts;

namespace {

// Scanner tokens.
enum token : uint8_t {
    tok_plus = 0,
    tok_minus = 1,
    tok_times = 2,   // '*' or 'X'
    tok_divide = 3,
    tok_open = 6,
    tok_close = 7,
    tok_number = 8,
    tok_end = 11,
    tok_other = 12,   // a lone '.'
};
constexpr int token_count = 13;

// Left sides of the rules.
enum symbol : uint8_t { sym_expression, sym_term, sym_factor, sym_signed, sym_operand, sym_primary };

struct rule {
    symbol left;
    uint8_t length;   // symbols on the right side
};
constexpr std::array<rule, 13> rules = {{
    {sym_expression, 0},   // unused: rules count from 1
    {sym_expression, 3}, {sym_expression, 3}, {sym_expression, 1},
    {sym_term, 3},       {sym_term, 3},       {sym_term, 1},
    {sym_factor, 1},     {sym_signed, 2},     {sym_signed, 1},
    {sym_operand, 1},    {sym_primary, 3},    {sym_primary, 1},
}};

constexpr int state_count = 31;
constexpr uint8_t error_state = 30;   // every action in it is an error
constexpr size_t stack_limit = 20;

// An action: 0 error, accept, shift to a state, or reduce by a rule.
enum action_kind : uint8_t { act_error, act_accept, act_shift, act_reduce };
struct action {
    action_kind kind = act_error;
    uint8_t arg = 0;
};
using action_table = std::array<std::array<action, token_count>, state_count>;

constexpr action shift(uint8_t s) { return {act_shift, s}; }
constexpr action reduce(uint8_t r) { return {act_reduce, r}; }

constexpr action_table make_actions() {
    action_table t{};
    // Where an operand is expected: at the start, after '(' and after an operator.
    for (uint8_t s : {0, 9, 12, 13, 14, 15}) {
        t[s][tok_number] = shift(10);
        t[s][tok_minus] = shift(5);
        t[s][tok_open] = shift(9);
    }
    // After a leading minus: no second minus.
    t[5][tok_number] = shift(10);
    t[5][tok_open] = shift(9);
    // A complete expression at the bottom, and one inside parentheses.
    t[1][tok_minus] = shift(13);
    t[1][tok_plus] = shift(12);
    t[1][tok_end] = {act_accept, 0};
    t[19][tok_minus] = shift(13);
    t[19][tok_plus] = shift(12);
    t[19][tok_close] = shift(27);
    // A term that may still take '*' or '/'.
    for (auto [s, r] : {std::array<uint8_t, 2>{2, 3}, {21, 1}, {22, 2}}) {
        for (auto& a : t[s]) a = reduce(r);
        t[s][tok_times] = shift(14);
        t[s][tok_divide] = shift(15);
    }
    // Finished right sides reduce on every token.
    for (auto [s, r] : {std::array<uint8_t, 2>{3, 6}, {4, 7}, {6, 9}, {8, 10}, {10, 12}, {17, 8},
                        {23, 4}, {24, 5}, {27, 11}})
        for (auto& a : t[s]) a = reduce(r);
    return t;
}
constexpr action_table actions = make_actions();

struct entry {
    uint8_t state = 0;
    double value = 0.0;
};

// One evaluation.
struct parser {
    std::string text;   // upper-cased copy of the caller's text
    size_t pos = 0;
    int token = tok_end;
    std::array<entry, stack_limit> stack{};
    int top = -1;
    bool error = false;
    bool accept = false;
    entry slot;   // the number just scanned, or a reduction's result
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int expr_scan(parser& p) {
    static constexpr std::string_view wanted = "0123456789.+-*X/()";
    while (p.pos < p.text.size() && wanted.find(p.text[p.pos]) == std::string_view::npos) ++p.pos;
    if (p.pos >= p.text.size()) return tok_end;
    const char c = p.text[p.pos];
    if (is_digit(c) || c == '.') {
        const size_t start = p.pos;
        bool dot = false;
        while (p.pos < p.text.size()) {
            const char d = p.text[p.pos];
            if (d == '.') {
                if (dot) break;
                dot = true;
            } else if (!is_digit(d) && d != ',') {
                break;
            }
            ++p.pos;
        }
        if (p.pos - start == 1 && c == '.') return tok_other;
        if (p.pos < p.text.size() && p.text[p.pos] == 'K') ++p.pos;
        ++expr_counts.number_count;
        // The whole run, however long, so a long number keeps its value.
        const std::string run = p.text.substr(start, p.pos - start);
        p.slot.value = parse_field_number(run.c_str(), static_cast<int>(run.size()));
        return tok_number;
    }
    ++p.pos;
    switch (c) {
        case '+': return tok_plus;
        case '-': return tok_minus;
        case 'X': ++expr_counts.x_count; return tok_times;
        case '*': return tok_times;
        case '/': return tok_divide;
        case '(': return tok_open;
        default: return tok_close;   // ')', the last character the skip lets through
    }
}

void expr_push(parser& p, entry e) {
    if (p.top + 1 >= static_cast<int>(stack_limit)) {
        p.error = true;
        return;
    }
    p.stack[static_cast<size_t>(++p.top)] = e;
}

// Pops n entries and gives the first of them; the popped entries stay readable
// above the new top until the next push.
const entry* expr_pop(parser& p, int n) {
    if (p.top + 1 < n) {
        p.error = true;
        return nullptr;
    }
    p.top -= n;
    return &p.stack[static_cast<size_t>(p.top + 1)];
}

uint8_t expr_goto(symbol left, uint8_t from) {
    switch (left) {
        case sym_expression:
            return from == 0 ? 1 : from == 9 ? 19 : error_state;
        case sym_term:
            return (from == 0 || from == 9) ? 2 : from == 12 ? 21 : from == 13 ? 22 : error_state;
        case sym_factor:
            return (from == 0 || from == 9 || from == 12 || from == 13) ? 3
                   : from == 14                                         ? 23
                   : from == 15                                         ? 24
                                                                        : error_state;
        case sym_signed:
            return (from == 0 || from == 9 || (from >= 12 && from <= 15)) ? 4 : error_state;
        case sym_operand:
            return from == 5 ? 17 : (from == 0 || from == 9 || (from >= 12 && from <= 15)) ? 6 : error_state;
        case sym_primary:
            return (from == 0 || from == 5 || from == 9 || (from >= 12 && from <= 15)) ? 8 : error_state;
    }
    return error_state;
}

void expr_shift(parser& p, uint8_t state) {
    p.slot.state = state;
    expr_push(p, p.slot);
    p.token = expr_scan(p);
}

void expr_reduce(parser& p, int r) {
    const rule& ru = rules[static_cast<size_t>(r)];
    const entry* v = expr_pop(p, ru.length);
    if (!v) return;
    double value = 0.0;
    switch (r) {
        case 1: value = v[0].value + v[2].value; break;
        case 2: value = v[0].value - v[2].value; break;
        case 4: value = v[0].value * v[2].value; break;
        case 5:
            if (v[2].value == 0.0) {
                p.error = true;
                return;
            }
            value = v[0].value / v[2].value;
            break;
        case 8: value = -v[1].value; break;
        case 11: value = v[1].value; break;
        default: value = v[0].value; break;   // 3, 6, 7, 9, 10, 12: the one symbol
    }
    p.slot.value = value;
    p.slot.state = expr_goto(ru.left, p.stack[static_cast<size_t>(p.top)].state);
    expr_push(p, p.slot);
}

}  // namespace

double expr_parse(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (text.size() > expression_max_length) return 0.0;
    parser p;
    p.text.assign(text);
    for (char& c : p.text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    expr_push(p, entry{0, 0.0});
    p.token = expr_scan(p);
    while (!p.accept && !p.error) {
        const uint8_t s = p.stack[static_cast<size_t>(p.top)].state;
        const action a = s < state_count ? actions[s][static_cast<size_t>(p.token)] : action{};
        switch (a.kind) {
            case act_shift: expr_shift(p, a.arg); break;
            case act_reduce: expr_reduce(p, a.arg); break;
            case act_accept: p.accept = true; break;
            case act_error: p.error = true; break;
        }
    }
    if (p.error) return 0.0;
    const double v = p.stack[static_cast<size_t>(p.top)].value;
    // Numbers too large for a double give no usable result either.
    return std::isfinite(v) ? v : 0.0;
}

double evaluate_expression(std::string_view text) {
    expr_counts = expression_counts{};
    return expr_parse(text);
}
