// Console number input and output, and the closing pause.
#pragma once

#include <iosfwd>
#include <streambuf>
#include <optional>
#include <string>
#include <string_view>

struct volba_menu {
    int cislo;
    std::string text;  // as typed, for a message
};

// A menu choice; empty at end of input. A token that is not a whole number is
// reported on chyby and read as 0, which ends the program; an integer beyond int's
// range comes back as -1, which is no menu item either.
std::optional<volba_menu> nacti_volbu(std::istream& vstup, std::ostream& chyby);

// A finite decimal number written as the end points are (a decimal point or comma),
// or nothing. A number too close to zero for a double reads as 0.
std::optional<double> desetinne_cislo(std::string_view text);

// Writes the prompt and reads one end point, with a decimal point or comma. A token
// that is not a finite decimal number is reported on chyby, the rest of its line is
// dropped and the prompt is written again; so is a number that would read as 0 but
// is not zero. Empty at end of input.
std::optional<double> nacti_mez(std::istream& vstup, std::ostream& vystup,
                                std::ostream& chyby, std::string_view vyzva);

// Text the user typed, as it may be shown again on one line: at most nejvic
// characters, the unprintable ones as '?', and "..." where it was longer.
std::string ukazka(std::string_view text, std::size_t nejvic);
// How much of a rejected token a message shows; a cut token is always longer.
constexpr std::size_t nejdelsi_ukazka = 24;

// Passes what a stream writes on to cil a whole line at a time, so that each message
// reaches the console in one piece, not in as many as it has parts.
class po_radcich : public std::streambuf {
public:
    explicit po_radcich(std::streambuf* cil) : cil_(cil) {}
    ~po_radcich() override;
    po_radcich(const po_radcich&) = delete;
    po_radcich& operator=(const po_radcich&) = delete;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool posli(std::size_t kolik);

    std::streambuf* cil_;
    std::string cekajici_;
};

std::string cislo_g(double x);   // as %g: 6 significant digits
std::string cislo_lf(double x);  // as %lf: fixed, 6 decimals
// The shortest text that reads back as exactly x.
std::string cislo_presne(double x);
// With 2 significant digits, as an estimate deserves.
std::string cislo_odhadu(double x);

// Keeps a console window open until the user has read it.
void pauza(std::istream& vstup, std::ostream& vystup);

// The exit status of a run that is done with its output: 0 when all of vystup was
// written; otherwise 1, and chyby says so, because a full disk or a closed console
// must not pass for a run that showed its results.
int stav_vystupu(std::ostream& vystup, std::ostream& chyby);
