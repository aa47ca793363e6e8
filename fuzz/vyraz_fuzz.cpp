// libFuzzer target: arbitrary bytes as the text of the user's own function. Whatever
// it holds (UTF-8 or not), the parser answers with a program or one message and a
// place, quickly, and the program evaluates without reading out of its stack.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "vyraz.hpp"

namespace {

void selhani(const char* proc) {
    std::fprintf(stderr, "invariant broken: %s\n", proc);
    std::abort();
}

bool stejne(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// One line without control characters; it may show a UTF-8 character as typed.
bool jedna_radka(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if ((c >= 0 && c < 0x20) || c == 0x7f) return false;
    return true;
}

const double body[] = {0.0, -0.0, 1.0, -2.5, 1e-300, 1e300, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    preklad_vyrazu p = preloz_vyraz(text);
    if (!p.funkce) {
        if (p.chyba.pozice > text.size()) selhani("the place of an error lies beyond the text");
        if (!jedna_radka(p.chyba.zprava)) selhani("an error message is not one printable line");
        std::string popis = popis_chyby(text, p.chyba);
        std::size_t radku = 0;
        for (char c : popis) radku += c == '\n';
        if (radku != 3 || popis.back() != '\n') selhani("the description of an error is not three lines");
        if (text.size() > nejdelsi_vyraz && p.chyba.pozice != nejdelsi_vyraz)
            selhani("a text over the length limit was parsed");
        return 0;
    }
    if (text.size() > nejdelsi_vyraz) selhani("a text over the length limit compiled");
    if (p.funkce->hloubka() == 0 || p.funkce->hloubka() > nejdelsi_vyraz)
        selhani("the evaluation holds more values than its stack");
    // Spaces may stand anywhere: one more at the end changes nothing.
    std::optional<vyraz> s_mezerou;
    if (text.size() < nejdelsi_vyraz) {
        s_mezerou = preloz_vyraz(std::string(text) + " ").funkce;
        if (!s_mezerou) selhani("a trailing space made a valid expression invalid");
        if (s_mezerou->zapis() != p.funkce->zapis()) selhani("a trailing space changed how it is read");
    }
    for (double x : body) {
        double y = (*p.funkce)(x);
        if (!stejne(y, (*p.funkce)(x))) selhani("two evaluations at the same x differ");
        if (s_mezerou && !stejne(y, (*s_mezerou)(x))) selhani("a trailing space changed the value");
    }
    return 0;
}
