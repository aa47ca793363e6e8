// The run's record of its last computation: what was computed, how it ended, and
// which step data file it wrote, so that the chart page can name the run, not guess it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What tells a step data file from any other: its size, its time and a hash of its bytes.
struct otisk_souboru {
    std::uint64_t velikost = 0;
    std::uint64_t hash = 0;
    long long cas = 0;  // the last change, in the file system's own units
    bool operator==(const otisk_souboru& o) const {
        return velikost == o.velikost && hash == o.hash && cas == o.cas;
    }
};

struct zaznam_vypoctu {
    std::string_view metoda;  // the method's id
    std::string_view druh;    // "integrace" or "koren"
    int volba = 0;
    std::string funkce;       // the formula, as the menu shows it
    std::string jmeno;        // "y=", "f(x)=" or nothing
    bool vlastni = false;
    double a = 0, b = 0;      // as the dialog read them
    int panelu = 0;           // of an integral
    double presnost = 0;      // of a root search
    double vysledek = 0;
    std::string vysledek_text;  // as standard output showed it
    std::string_view stav;
    double odhad_chyby = -1;    // -1: none
    double konec_a = 0, konec_b = 0;
    long long kroku = 0;        // step rows written
    std::optional<otisk_souboru> soubor;  // the step data file, when it was written whole
};

// A 64-bit hash of bytes given in pieces of any size: the same value however they
// are cut. Eight bytes at a time, a few times faster than a byte at a time, since a
// step file of a million rows is hashed when written and again when joined.
class hash_bajtu {
public:
    void pridej(std::string_view bajty);
    std::uint64_t hodnota() const;

private:
    void slovo(std::uint64_t w) { h_ = promichej(h_ ^ w); }
    static std::uint64_t promichej(std::uint64_t h) {
        h *= 0x9E3779B97F4A7C15u;
        return h ^ (h >> 29);
    }

    std::uint64_t h_ = 0x243F6A8885A308D3u;
    std::uint64_t delka_ = 0;
    unsigned char zbytek_[8] = {};  // the bytes after the last whole word
};

// A file just written, with the size and hash of what was written and its time now;
// nothing when its time cannot be read.
std::optional<otisk_souboru> otisk_zapsaneho(const char* jmeno, std::uint64_t velikost, std::uint64_t hash);
// The time of a file's last change, in the file system's units from its own epoch
// (which may well make it negative), or nothing.
std::optional<long long> cas_zmeny(const char* jmeno);

// The record as one line of JSON for the page: numbers in the shortest form that reads
// back exactly, what is not finite as "inf", "-inf" or "nan", and no "<" that could end
// the page's script element.
std::string zaznam_json(const zaznam_vypoctu& z);
