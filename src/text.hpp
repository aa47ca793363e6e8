// A sentence of the message catalogue: whole, with named {placeholders}, in one form or
// in the three Czech plural forms. The sentences themselves are in texty/, one folder
// per language; the build makes texty_jazyka.hpp of them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

struct text {
    std::string_view jedno;    // the only form, or the form for 1
    std::string_view nekolik;  // 2 to 4; empty for a sentence without plural forms
    std::string_view mnoho;    // 0, 5 and more, and numbers that are not whole

    constexpr text(std::string_view veta) : jedno(veta) {}
    constexpr text(std::string_view j, std::string_view n, std::string_view m) : jedno(j), nekolik(n), mnoho(m) {}
};

// A placeholder's name and what goes in its place.
struct hodnota_textu {
    std::string_view jmeno;
    std::string text;

    hodnota_textu(std::string_view j, std::string t) : jmeno(j), text(std::move(t)) {}
    hodnota_textu(std::string_view j, std::string_view t) : jmeno(j), text(t) {}
    hodnota_textu(std::string_view j, const char* t) : jmeno(j), text(t) {}
};

// The sentence with every {name} replaced by its value; a {name} without a value stays.
std::string vypln(const text& t, std::initializer_list<hodnota_textu> hodnoty = {});
// The plural form for n, with {n} replaced by n itself besides the other values.
std::string vypln(const text& t, long long n, std::initializer_list<hodnota_textu> hodnoty = {});
// The form for n: 1; 2 to 4; the rest.
std::string_view tvar(const text& t, long long n);
