// Filling the catalogue's sentences.
#include "text.hpp"

#include <cstdio>
#include <cstdlib>

namespace {

#ifndef NDEBUG
[[noreturn]] void spatne_vyplneno(const char* co, std::string_view jmeno, std::string_view veta) {
    // A string_view need not end in a zero byte, so both are printed with an explicit length.
    std::fprintf(stderr, "text: %s {%.*s}: %.*s\n", co, static_cast<int>(jmeno.size()), jmeno.data(),
                 static_cast<int>(veta.size()), veta.data());
    std::abort();
}

bool jmenuje(const text& t, std::string_view misto) {
    for (std::string_view forma : {t.jedno, t.nekolik, t.mnoho})
        if (forma.find(misto) != std::string_view::npos) return true;
    return false;
}
#endif

// A value the code gives and no form of the sentence names, or a placeholder of the
// sentence the code gives no value for, means the two have parted: in a debug build
// (the suite under the sanitizers) that stops the run, where a test sees it.
void over(const text& t, std::string_view veta, std::initializer_list<hodnota_textu> hodnoty, bool s_cislem) {
#ifndef NDEBUG
    // Looked for in all three forms, because a value may have its place in one plural form and be
    // absent from another.
    for (const hodnota_textu& h : hodnoty)
        if (!jmenuje(t, "{" + std::string(h.jmeno) + "}")) spatne_vyplneno("no place for", h.jmeno, t.jedno);
    for (std::size_t i = veta.find('{'); i != std::string_view::npos; i = veta.find('{', i + 1)) {
        std::size_t konec = veta.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_", i + 1);
        // Only a lower-case name closed at once by } counts as a placeholder. A lone {, an empty
        // {} or a name starting with a digit, as in {2x}, is plain text here.
        if (konec == std::string_view::npos || veta[konec] != '}' || konec == i + 1 || veta[i + 1] < 'a' ||
            veta[i + 1] > 'z')
            continue;
        std::string_view jmeno = veta.substr(i + 1, konec - i - 1);
        // The numbered vypln passes no n among the values; it fills {n} afterwards from its own
        // argument.
        if (s_cislem && jmeno == "n") continue;
        bool dano = false;
        for (const hodnota_textu& h : hodnoty) dano = dano || h.jmeno == jmeno;
        if (!dano) spatne_vyplneno("no value for", jmeno, veta);
    }
#else
    static_cast<void>(t);
    static_cast<void>(veta);
    static_cast<void>(hodnoty);
    static_cast<void>(s_cislem);
#endif
}

std::string dosad(std::string_view veta, std::initializer_list<hodnota_textu> hodnoty) {
    std::string vysledek;
    vysledek.reserve(veta.size() + 32);
    std::size_t i = 0;
    while (i < veta.size()) {
        std::size_t otevreno = veta.find('{', i);
        if (otevreno == std::string_view::npos) break;
        std::size_t zavreno = veta.find('}', otevreno);
        if (zavreno == std::string_view::npos) break;
        vysledek.append(veta, i, otevreno - i);
        std::string_view jmeno = veta.substr(otevreno + 1, zavreno - otevreno - 1);
        const hodnota_textu* nalezena = nullptr;
        // With two values of one name the last one wins, since the search does not stop.
        for (const hodnota_textu& h : hodnoty)
            if (h.jmeno == jmeno) nalezena = &h;
        if (nalezena) {
            vysledek += nalezena->text;
        } else {
            // Kept with its braces, which is what lets {n} survive the first filling in the
            // numbered vypln and be found by the second.
            vysledek.append(veta, otevreno, zavreno - otevreno + 1);
        }
        i = zavreno + 1;
    }
    // i is at most veta.size() here, so after a closing } at the very end this appends nothing.
    vysledek.append(veta, i, std::string_view::npos);
    return vysledek;
}

}  // namespace

std::string_view tvar(const text& t, long long n) {
    // Tested before n, so a sentence with one form gives it for any number.
    if (t.nekolik.empty()) return t.jedno;
    long long m = std::llabs(n);
    // The sign plays no part: -1 takes the form for 1 and -3 the form for 2 to 4.
    if (m == 1) return t.jedno;
    if (m >= 2 && m <= 4) return t.nekolik;
    return t.mnoho;
}

std::string vypln(const text& t, std::initializer_list<hodnota_textu> hodnoty) {
    over(t, t.jedno, hodnoty, false);
    return dosad(t.jedno, hodnoty);
}

std::string vypln(const text& t, long long n, std::initializer_list<hodnota_textu> hodnoty) {
    over(t, tvar(t, n), hodnoty, true);
    std::string s = dosad(tvar(t, n), hodnoty);
    return dosad(s, {{"n", std::to_string(n)}});
}
