// The one way the tests run the real program: in the working folder, its input on
// standard input, its output captured aside or sent where the test says.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct nastaveni_behu {
    std::vector<std::string> argumenty;
    // Files for standard output and error; empty: captured aside, never in a folder.
    std::string vystup;
    std::string chyby;
    // Standard input from this file instead of a pipe.
    std::string vstup_ze_souboru;
    mode_t maska = 022;
    rlim_t nejvetsi_soubor = RLIM_INFINITY;
    rlim_t pamet = RLIM_INFINITY;  // bytes of address space
    bool jako_nikdo = false;       // as user and group 65534; needs root
    // Every change of a file's mode fails: whatever mode a file of the program has,
    // it got when it was created, and never was wider.
    bool bez_zmeny_prav = true;
    std::string program = NUMERIKA_PROGRAM;
};

struct beh {
    int stav;    // as from waitpid
    int navrat;  // the exit status; -1 when a signal ended the program
    std::string vystup;
    std::string chyby;
};

// Starts the program; vstup is the write end of its standard input, open until the
// caller closes it (-1 with vstup_ze_souboru). With posluchac, every rename of the run
// waits for the caller (cekej_na_prejmenovani, pust); -1 there when it cannot.
pid_t spust(const nastaveni_behu& n, int& vstup, int* posluchac = nullptr);

// Waits until the held run asks to rename, which it does once its file is whole;
// false when it ended without.
bool cekej_na_prejmenovani(int posluchac, std::uint64_t& pozadavek);
// Lets the held rename go; the descriptor is closed, so that no later rename waits.
void pust(int posluchac, std::uint64_t pozadavek);

// Writes text to the program's input; false when it has stopped reading.
bool posli(int vstup, std::string_view text);

// Waits for the program and reads what it wrote.
beh dokonci(pid_t pid, const nastaveni_behu& n);

// Runs the program with text as its whole input.
beh spust_se_vstupem(std::string_view text, const nastaveni_behu& n = {});

// Runs the program at a terminal (script(1), without echo) with text typed and then
// Ctrl-D; vystup is all the terminal showed. False when there is no script(1).
bool je_terminal();
beh spust_u_terminalu(std::string_view text, const std::vector<std::string>& argumenty = {});

// The menu as the program shows it: all it writes before any input.
const std::string& menu_programu();
