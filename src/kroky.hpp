// The step data file: its name, the row the computations write, the row grammar that
// choice 7 checks, and the header row that the chart page puts before the rows.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdilene.hpp"
#include "zaznam.hpp"

constexpr const char* soubor_kroku_jmeno = "pomoc.txt";

// The decimals of every number in a row, from data/sdilene.json: the writer, the
// grammar and the chart page's resolution all follow it.
constexpr int desetinna_mista_kroku = sdilene::desetinna_mista_kroku;

// A number as the rows write it: fixed, with desetinna_mista_kroku decimals; inf,
// -inf, nan or -nan when it is not finite.
std::string cislo_kroku(double x);

// ",[x ,y" newline "]". The newline comes before the closing bracket, so that the
// rows continue the list the header row begins.
std::string radek_kroku(double x, double y);

// The longest row: two numbers of the largest double's length.
constexpr std::size_t nejdelsi_radek_kroku =
    6 + 2 * (1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + desetinna_mista_kroku);

// The same row written at kam, which has room for nejdelsi_radek_kroku bytes; returns
// its end. The writer's way, without allocating.
char* zapis_radek_kroku(char* kam, double x, double y);

// The header row of the chart page, in the platform's line ends.
std::string radek_hlavicky();

// Checks a step data file piece by piece as it is read: only rows the way the
// computations write them (exactly the numbers cislo_kroku writes) may reach a page,
// where a template may well run the list as code. Carriage returns of a file written
// on Windows and an editor's newline after the last row are accepted.
class kontrola_kroku {
public:
    // False at the first line that cannot be part of a step file, and ever after.
    bool pridej(std::string_view text);
    // True when what was added is a whole step file and nothing else.
    bool konec() const;
    // The line that failed, or the last line.
    long long cislo_radku() const { return cislo_radku_; }

private:
    bool zkontroluj(std::string_view radek);
    bool posledni_radek(std::string_view radek) const;
    bool radek_v_poradku(std::string_view radek) const;

    std::string radek_;
    long long cislo_radku_ = 1;
    bool uzavreno_ = false;
    bool vadny_ = false;
};

// True when text is a whole step file.
bool jsou_radky_kroku(std::string_view text);

class novy_soubor;

// The step data file as a computation writes it anew: it replaces the old one only
// when complete. When it cannot be written the computation still runs, and the
// problem is told once on chyby. Rows are gathered in one buffer and written in
// large blocks.
class soubor_kroku {
public:
    explicit soubor_kroku(std::ostream& chyby);
    ~soubor_kroku();
    soubor_kroku(const soubor_kroku&) = delete;
    soubor_kroku& operator=(const soubor_kroku&) = delete;

    void zapis(double x, double y);
    // True when the new file took the old one's place.
    bool zavri();

    // Of the bytes written to the file so far, as they are on the disk (with the
    // carriage returns a Windows text file gets): their hash_bajtu and their
    // number. Rows still in the buffer are not yet written.
    std::uint64_t otisk() const { return hash_.hodnota(); }
    std::uint64_t velikost() const { return velikost_; }

private:
    void vyprazdni();

    std::unique_ptr<novy_soubor> soubor_;
    std::vector<char> buffer_;
    std::size_t plno_ = 0;
    hash_bajtu hash_;
    std::vector<char> s_cr_;  // a block as a Windows text file holds it
    std::uint64_t velikost_ = 0;
};
