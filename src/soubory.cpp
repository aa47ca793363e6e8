// The program's files: written aside and renamed into place, read only when plain.
#include "soubory.hpp"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>

#include "platforma.hpp"

namespace {

using platforma::druh;

constexpr int nejvic_odkazu = 40;
// The longest temporary name a signal handler can still remove.
constexpr std::size_t nejdelsi_docasny = 4095;
constexpr const char* text_neni_obycejny = "neni obycejny soubor";
constexpr const char* text_cizi_odkaz = "je to odkaz jineho uzivatele, program ho nenasleduje";

// A unique name next to cil: cil.XXXXXX.tmp with six random letters or digits.
std::string docasne_jmeno(const std::string& cil) {
    static std::mt19937_64 nahoda{std::random_device{}() ^
                                  static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&cil))};
    static constexpr char znaky[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string jmeno = cil + ".";
    for (int i = 0; i < 6; ++i) jmeno.push_back(znaky[nahoda() % (sizeof znaky - 1)]);
    return jmeno + ".tmp";
}

// What a name leads to after its links.
struct konec_odkazu {
    std::string cesta;
    druh co = druh::nic;
    int chyba = 0;  // why it could not be looked at, when co is nic
    int mod = -1;   // the permissions of a file of the user's own
};

// Follows the links of jmeno to the name they lead to. Only links of the user's own
// (or root's) are followed, for reading and for writing alike: another user's link in
// a shared folder must not point the program at the user's files. Empty, with the
// reason in duvod, for another user's link or a loop.
std::optional<konec_odkazu> projdi_odkazy(const char* jmeno, std::string& duvod) {
    konec_odkazu konec{jmeno};
    for (int i = 0; i < nejvic_odkazu; ++i) {
        platforma::udaje_jmena u = platforma::zjisti(konec.cesta);
        if (u.co != druh::odkaz) {
            konec.co = u.co;
            konec.chyba = u.chyba;
            // Another user's permissions are not carried over: a planted file open to
            // all must not make the user's new file open to all.
            if (u.co == druh::soubor && !u.cizi && u.mod >= 0) konec.mod = u.mod & 0777;
            return konec;
        }
        if (u.cizi) {
            duvod = text_cizi_odkaz;
            return std::nullopt;
        }
        int chyba = 0;
        std::string kam = platforma::cil_odkazu(konec.cesta, chyba);
        if (chyba) {
            duvod = popis_chyby(chyba);
            return std::nullopt;
        }
        std::filesystem::path cesta(kam);
        if (cesta.is_relative()) cesta = std::filesystem::path(konec.cesta).parent_path() / cesta;
        konec.cesta = cesta.string();
    }
    duvod = popis_chyby(ELOOP);
    return std::nullopt;
}

std::string popis(int chyba) { return chyba == platforma::neni_obycejny ? text_neni_obycejny : popis_chyby(chyba); }

}  // namespace

void nahlas(std::ostream& chyby, std::string_view soubor, std::string_view co,
            const std::string& duvod) {
    chyby << "soubor \"" << soubor << "\" " << co << ": " << duvod << std::endl;
}

std::string popis_chyby(int cislo_chyby) {
    switch (cislo_chyby) {
    case ENOENT:
        return platforma::pracovni_slozka_smazana() ? "pracovni slozka byla smazana" : "soubor neexistuje";
    case EACCES:
    case EPERM:
        return "pristup odepren";
    case EISDIR:
        return "je to slozka";
    case ENOSPC:
        return "na disku neni misto";
#ifdef EDQUOT
    case EDQUOT:
        return "vycerpana kvota na disku";
#endif
    case EFBIG:
        return "soubor by byl vetsi, nez system dovoluje";
    case EROFS:
        return "disk je jen pro cteni";
    case ELOOP:
        return "prilis mnoho odkazu za sebou";
    case ENAMETOOLONG:
        return "prilis dlouhe jmeno";
    case EIO:
        return "chyba cteni nebo zapisu na disku";
    default:
        return "systemova chyba " + std::to_string(cislo_chyby);
    }
}

novy_soubor::novy_soubor(const char* jmeno, bool textovy, std::ostream& chyby)
    : jmeno_(jmeno), chyby_(chyby) {
    std::string duvod;
    std::optional<konec_odkazu> cil = projdi_odkazy(jmeno, duvod);
    // Only a plain file is replaced, never a folder, a FIFO or a device.
    if (cil && cil->co == druh::slozka) duvod = popis_chyby(EISDIR);
    if (cil && cil->co == druh::jiny) duvod = text_neni_obycejny;
    if (cil && cil->co == druh::nic && cil->chyba != ENOENT) duvod = popis_chyby(cil->chyba);
    if (!duvod.empty()) {
        nahlas(chyby_, jmeno_, "nelze zapsat", duvod);
        return;
    }
    cil_ = cil->cesta;

    int chyba = 0;
    {
        platforma::bez_signalu drz;
        for (int pokus = 0; pokus < 100 && !soubor_; ++pokus) {
            docasny_ = docasne_jmeno(cil_);
            if (docasny_.size() > nejdelsi_docasny) {
                chyba = ENAMETOOLONG;
                break;
            }
            // The replaced file's permissions go on: a page the user made private stays so.
            soubor_ = platforma::vytvor_vyhradne(docasny_, textovy, cil->mod, chyba);
            if (!soubor_ && chyba != EEXIST) break;
        }
        if (soubor_) platforma::oznac_docasny(docasny_);
    }
    if (!soubor_) {
        std::string proc = chyba == ENOENT && !platforma::pracovni_slozka_smazana() ? "slozka neexistuje"
                                                                                     : popis_chyby(chyba);
        nahlas(chyby_, jmeno_, "nelze zapsat", "nelze vytvorit docasny soubor (" + proc + ")");
        docasny_.clear();
    }
}

novy_soubor::~novy_soubor() {
    if (soubor_) {
        std::fclose(soubor_);
        soubor_ = nullptr;
    }
    zahod();
}

void novy_soubor::selhal_zapis() {
    int chyba = errno;
    if (soubor_) {
        std::fclose(soubor_);
        soubor_ = nullptr;
    }
    nahlas(chyby_, jmeno_, "nelze zapsat", popis_chyby(chyba));
    zahod();
}

bool novy_soubor::dokonci() {
    if (!soubor_) return false;
    std::FILE* soubor = soubor_;
    soubor_ = nullptr;
    bool zapsano = std::fflush(soubor) == 0 && !std::ferror(soubor);
    int chyba = errno;
    if (std::fclose(soubor) != 0 && zapsano) {
        zapsano = false;
        chyba = errno;
    }
    if (!zapsano) {
        nahlas(chyby_, jmeno_, "nelze zapsat", popis_chyby(chyba));
        zahod();
        return false;
    }
    bool prejmenovano;
    chyba = 0;
    {
        platforma::bez_signalu drz;
        prejmenovano = platforma::prejmenuj(docasny_, cil_, chyba);
        if (!prejmenovano) platforma::smaz(docasny_);
        platforma::zrus_docasny();
    }
    docasny_.clear();
    if (!prejmenovano) {
        nahlas(chyby_, jmeno_, "nelze nahradit", popis_chyby(chyba));
        return false;
    }
    return true;
}

void novy_soubor::zahod() {
    if (docasny_.empty()) return;
    platforma::bez_signalu drz;
    platforma::smaz(docasny_);
    platforma::zrus_docasny();
    docasny_.clear();
}

otevreny_soubor otevri_pro_cteni(const char* jmeno, std::ostream& chyby) {
    std::string duvod;
    std::optional<konec_odkazu> konec = projdi_odkazy(jmeno, duvod);
    if (!konec) {
        nahlas(chyby, jmeno, "nelze cist", duvod);
        return nullptr;
    }
    if (konec->co == druh::nic) {
        nahlas(chyby, jmeno, "nelze otevrit", popis_chyby(konec->chyba));
        return nullptr;
    }
    if (konec->co != druh::soubor) {
        nahlas(chyby, jmeno, "nelze cist", konec->co == druh::slozka ? popis_chyby(EISDIR) : text_neni_obycejny);
        return nullptr;
    }
    int chyba = 0;
    otevreny_soubor soubor(platforma::otevri_obycejny(konec->cesta, chyba));
    if (!soubor) {
        nahlas(chyby, jmeno, chyba == platforma::neni_obycejny ? "nelze cist" : "nelze otevrit", popis(chyba));
    }
    return soubor;
}
