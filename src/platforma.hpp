// What differs between the systems the program runs on: files, signals, the console
// and where the program lies. One implementation per system, chosen by the build
// (platforma_posix.cpp, platforma_windows.cpp); nothing above it asks which system it
// runs on.
#pragma once

#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace platforma {

// The line end of the text the program writes itself into a binary file.
extern const std::string_view konec_radku;

enum class druh { nic, soubor, slozka, odkaz, jiny };

// One name as it is, a link not followed. What the system cannot tell keeps its
// default, which never says that another user may change it: a system without owners
// has no name of another user.
struct udaje_jmena {
    druh co = druh::nic;
    int chyba = 0;              // errno, when co is nic
    bool cizi = false;          // belongs to neither the user nor root (on Windows SYSTEM or Administrators)
    int mod = -1;               // permission bits, where the system keeps them
    int odkazu = 1;             // hard links: the names the file has
    bool jini_zapisuji = false; // another user may write it (a folder: add names to it) or remove it
    bool jini_meni = false;     // a folder in which another user can rename or replace names
};
udaje_jmena zjisti(const std::string& jmeno);

// An open folder, in which names are looked at, created, renamed and removed: a
// handle where the system has them, so that nothing swapped in after a check counts.
// An empty one stands for the working folder as the system names it.
class slozka {
public:
    slozka() = default;
    slozka(slozka&& jina) noexcept { *this = std::move(jina); }
    slozka& operator=(slozka&& jina) noexcept;
    slozka(const slozka&) = delete;
    slozka& operator=(const slozka&) = delete;
    ~slozka();

    // For the platform layer: the descriptor (-1 for none), or the path.
    int popisovac = -1;
    std::string cesta;
};

// One part of a path, looked at through the folder before it: what was opened (a link
// not followed), where a link leads, and a folder's own handle.
struct cast_cesty {
    udaje_jmena udaje;
    std::string odkaz;     // when udaje.co is odkaz
    slozka otevrena;       // when udaje.co is slozka
};
cast_cesty otevri_cast(const slozka& v, const std::string& jmeno);

// The permissions a new file gets when no old file passes its own on.
constexpr int mod_noveho = 0666;
// Creates jmeno in v exclusively: an existing file or link of that name is never
// opened. The file is created with the permissions mod less the umask, never wider
// for a moment. Null, with errno in chyba, on failure.
std::FILE* vytvor_vyhradne(const slozka& v, const std::string& jmeno, bool textovy, int mod, int& chyba);

// Returned in chyba for a name that is no plain file.
constexpr int neni_obycejny = -1;
// Opens jmeno in v for reading only if it is a plain file once open; a FIFO or a
// device is refused without waiting on it. udaje describe the file that was opened
// (not the name, which may have changed meanwhile). Null, with errno or
// neni_obycejny in chyba.
std::FILE* otevri_obycejny(const slozka& v, const std::string& jmeno, udaje_jmena& udaje, int& chyba);

// Writes what is buffered and waits until the disk holds it; false, with errno.
bool uloz_na_disk(std::FILE* soubor);
// Waits until the disk holds the names in the folder (a rename done there).
void uloz_slozku_na_disk(const slozka& v);

// Puts z in the place of na, both in v, replacing it; errno in chyba on failure.
bool prejmenuj(const slozka& v, const std::string& z, const std::string& na, int& chyba);
void smaz(const slozka& v, const std::string& jmeno);

// True when the folder the program works in has been deleted under it.
bool pracovni_slozka_smazana();

// Lets the system copy what it can without passing it through the program; what it
// does not copy, and every fault, is left to the caller's plain copy.
void zkopiruj_v_jadru(std::FILE* zdroj, std::FILE* cil);

// The temporary file a signal must remove before the program ends, and the signal
// handling that does it. A file too large for the limits is then reported as a
// write error instead of ending the program.
void hlidej_signaly();
// The folder stays open until zrus_docasny.
void oznac_docasny(const slozka& v, const std::string& jmeno);  // call within bez_signalu
void zrus_docasny();
// The progress line now shown on standard error, delka characters long (0: none): a
// signal that ends the program clears it, so that the shell's next line starts clean.
void radek_progresu(std::size_t delka);

// Holds back the signals that clean up while the temporary file and its record
// could disagree.
class bez_signalu {
public:
    bez_signalu();
    ~bez_signalu();
    bez_signalu(const bez_signalu&) = delete;
    bez_signalu& operator=(const bez_signalu&) = delete;
};

// Waits for the user before the program ends, where the system's console has its own
// way (PAUSE); false where it has none.
bool pauza_systemu(std::ostream& vystup);
bool vstup_je_terminal();
bool chyby_jsou_terminal();
// Seconds of the processor this thread has used, which another process running in
// between does not add to; the steady clock where the system has no fine such clock.
double cas_vlakna();

// Where the installed copies of the built-in templates are, for the help.
std::string vzory_sablon();

}  // namespace platforma
