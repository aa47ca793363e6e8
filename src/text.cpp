// Filling the catalogue's sentences.
#include "text.hpp"

#include <cstdlib>

namespace {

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
        for (const hodnota_textu& h : hodnoty)
            if (h.jmeno == jmeno) nalezena = &h;
        if (nalezena) {
            vysledek += nalezena->text;
        } else {
            vysledek.append(veta, otevreno, zavreno - otevreno + 1);
        }
        i = zavreno + 1;
    }
    vysledek.append(veta, i, std::string_view::npos);
    return vysledek;
}

}  // namespace

std::string_view tvar(const text& t, long long n) {
    if (t.nekolik.empty()) return t.jedno;
    long long m = std::llabs(n);
    if (m == 1) return t.jedno;
    if (m >= 2 && m <= 4) return t.nekolik;
    return t.mnoho;
}

std::string vypln(const text& t, std::initializer_list<hodnota_textu> hodnoty) { return dosad(t.jedno, hodnoty); }

std::string vypln(const text& t, long long n, std::initializer_list<hodnota_textu> hodnoty) {
    std::string s = dosad(tvar(t, n), hodnoty);
    return dosad(s, {{"n", std::to_string(n)}});
}
