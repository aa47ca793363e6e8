// The run's record, and how a step data file is recognised again.
#include "zaznam.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cisla.hpp"

namespace {

// Little-endian whatever the processor, so that every build gets the same value;
// written out, as compilers make it one load.
std::uint64_t precti_slovo(const unsigned char* b) {
    return std::uint64_t{b[0]} | std::uint64_t{b[1]} << 8 | std::uint64_t{b[2]} << 16 | std::uint64_t{b[3]} << 24 |
           std::uint64_t{b[4]} << 32 | std::uint64_t{b[5]} << 40 | std::uint64_t{b[6]} << 48 |
           std::uint64_t{b[7]} << 56;
}

}  // namespace

void hash_bajtu::pridej(std::string_view bajty) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(bajty.data());
    std::size_t n = bajty.size();
    std::size_t v_zbytku = static_cast<std::size_t>(delka_ % 8);
    delka_ += n;
    if (v_zbytku) {
        std::size_t doplnit = std::min(n, 8 - v_zbytku);
        std::memcpy(zbytek_ + v_zbytku, b, doplnit);
        b += doplnit, n -= doplnit;
        if (v_zbytku + doplnit < 8) return;
        slovo(precti_slovo(zbytek_));
    }
    for (; n >= 8; b += 8, n -= 8) slovo(precti_slovo(b));
    std::memcpy(zbytek_, b, n);
}

std::uint64_t hash_bajtu::hodnota() const {
    std::uint64_t h = h_;
    std::size_t v_zbytku = static_cast<std::size_t>(delka_ % 8);
    if (v_zbytku) {
        unsigned char posledni[8] = {};
        std::memcpy(posledni, zbytek_, v_zbytku);
        h = promichej(h ^ precti_slovo(posledni));
    }
    // The length tells apart files that differ only by trailing zero bytes.
    h = promichej(h ^ delka_);
    h = (h ^ (h >> 32)) * 0xD6E8FEB86659FD93u;
    return h ^ (h >> 32);
}

std::optional<long long> cas_zmeny(const char* jmeno) {
    std::error_code chyba;
    auto cas = std::filesystem::last_write_time(jmeno, chyba);
    if (chyba) return std::nullopt;
    return static_cast<long long>(cas.time_since_epoch().count());
}

std::optional<otisk_souboru> otisk_zapsaneho(const char* jmeno, std::uint64_t velikost, std::uint64_t hash) {
    std::optional<long long> cas = cas_zmeny(jmeno);
    if (!cas) return std::nullopt;
    return otisk_souboru{velikost, hash, *cas};
}

namespace {

std::string retezec(std::string_view s) {
    std::string j = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            j += '\\';
            j += static_cast<char>(c);
        } else if (c < 0x20 || c == '<') {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", c);
            j += u;
        } else {
            j += static_cast<char>(c);
        }
    }
    return j + "\"";
}

std::string cislo(double x) {
    if (std::isnan(x)) return "\"nan\"";
    if (std::isinf(x)) return x < 0 ? "\"-inf\"" : "\"inf\"";
    return cislo_presne(x);
}

}  // namespace

std::string zaznam_json(const zaznam_vypoctu& z) {
    std::string j = "{\"metoda\":" + retezec(z.metoda) + ",\"druh\":" + retezec(z.druh) +
                    ",\"volba\":" + std::to_string(z.volba) + ",\"funkce\":" + retezec(z.funkce) +
                    ",\"jmeno\":" + retezec(z.jmeno) + ",\"vlastni\":" + (z.vlastni ? "true" : "false") +
                    ",\"a\":" + cislo(z.a) + ",\"b\":" + cislo(z.b);
    if (z.druh == "integrace") {
        j += ",\"panelu\":" + std::to_string(z.panelu);
    } else {
        j += ",\"presnost\":" + cislo(z.presnost);
    }
    j += ",\"vysledek\":" + cislo(z.vysledek) + ",\"vysledek_text\":" + retezec(z.vysledek_text) +
         ",\"stav\":" + retezec(z.stav);
    // An infinite estimate is none: the page would show it as "Infinity".
    if (z.odhad_chyby >= 0 && std::isfinite(z.odhad_chyby)) j += ",\"odhad_chyby\":" + cislo(z.odhad_chyby);
    if (z.druh != "integrace") j += ",\"konec_a\":" + cislo(z.konec_a) + ",\"konec_b\":" + cislo(z.konec_b);
    j += ",\"kroku\":" + std::to_string(z.kroku) + "}";
    return j;
}
