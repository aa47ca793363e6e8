// The program's files: written aside and renamed into place, read only when plain.
#include "soubory.hpp"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <vector>

#include "platforma.hpp"

namespace {

using platforma::druh;

constexpr int nejvic_odkazu = 40;
// The longest temporary name a signal handler can still remove.
constexpr std::size_t nejdelsi_docasny = 4095;
constexpr const char* text_neni_obycejny = "neni obycejny soubor";
constexpr const char* text_cizi_odkaz = "je to odkaz jineho uzivatele, program ho nenasleduje";
constexpr const char* text_odkaz_v_cizi_slozce =
    "je to odkaz ve slozce, kde ho muze zmenit jiny uzivatel, program ho nenasleduje";
constexpr const char* text_cizi_soubor = "patri jinemu uzivateli, program ho nepouzije";
constexpr const char* text_vic_jmen = "ma vice pevnych odkazu, program ho nepouzije";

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
    std::string slozka;  // the folder it lies in; empty for the working folder
    druh co = druh::nic;
    int chyba = 0;                     // why it could not be looked at, when co is nic
    int mod = platforma::mod_noveho;   // the permissions a new file may have at most
};

konec_odkazu popis_konce(std::string cesta, std::string slozka, const platforma::udaje_jmena& u) {
    konec_odkazu konec{std::move(cesta), std::move(slozka), u.co, u.chyba};
    // Only a file of the user's own with no other name passes its permissions on, and
    // only to narrow them: a file open to all that another user planted or
    // hard-linked there must not make the new file open to all.
    if (u.co == druh::soubor && !u.cizi && u.odkazu == 1 && u.mod >= 0) konec.mod &= u.mod;
    return konec;
}

std::string pres(const std::filesystem::path& cast, const char* proc) {
    return "odkaz vede pres \"" + cast.string() + "\", " + proc + ", program ho nenasleduje";
}

// Follows the links of jmeno, a part of the path at a time, to the name they lead
// to. A link is followed only when nobody else can change where it leads: each link
// and each folder on the way belongs to the user or root, and none of them lies in a
// folder where another user can rename or replace names. So no other user can
// point the program at the user's files, for reading or for writing, neither before
// the check nor after it. Empty, with the reason in duvod, otherwise.
std::optional<konec_odkazu> projdi_odkazy(const char* jmeno, std::string& duvod) {
    namespace fs = std::filesystem;
    platforma::udaje_jmena u = platforma::zjisti(jmeno);
    if (u.co != druh::odkaz) return popis_konce(jmeno, "", u);

    fs::path slozka;                      // where the walk is, with no link in it
    std::vector<fs::path> zbyva{jmeno};   // the parts still to walk, the next last
    int odkazu = 0;
    while (!zbyva.empty()) {
        const fs::path cast = zbyva.back();
        zbyva.pop_back();
        const fs::path cesta = slozka / cast;
        u = platforma::zjisti(cesta.string());
        const bool vlastni_jmeno = cesta == jmeno;
        if (u.co == druh::odkaz || !zbyva.empty()) {
            if (u.co == druh::nic && u.chyba == ENOENT) {
                duvod = "odkaz vede do slozky \"" + cesta.string() + "\", ktera neexistuje";
                return std::nullopt;
            }
            if (u.co == druh::nic || (u.co != druh::odkaz && u.co != druh::slozka)) {
                duvod = popis_chyby(u.co == druh::nic ? u.chyba : ENOTDIR);
                return std::nullopt;
            }
            if (u.cizi) {
                duvod = vlastni_jmeno ? text_cizi_odkaz : pres(cesta, "ktery patri jinemu uzivateli");
                return std::nullopt;
            }
            // Nobody can rename "..", but the names in a folder another user can change.
            if (cast != ".." && platforma::zjisti(slozka.empty() ? "." : slozka.string()).jini_meni) {
                duvod = vlastni_jmeno ? text_odkaz_v_cizi_slozce
                                      : pres(cesta, "ktery lezi ve slozce, kde ho muze zmenit jiny uzivatel");
                return std::nullopt;
            }
        }
        if (u.co != druh::odkaz) {
            if (!zbyva.empty()) {
                slozka = cesta;
                continue;
            }
            return popis_konce(cesta.string(), slozka.string(), u);
        }
        if (++odkazu > nejvic_odkazu) {
            duvod = popis_chyby(ELOOP);
            return std::nullopt;
        }
        int chyba = 0;
        fs::path kam = platforma::cil_odkazu(cesta.string(), chyba);
        if (chyba) {
            duvod = popis_chyby(chyba);
            return std::nullopt;
        }
        if (kam.has_root_path()) {
            slozka = kam.root_path();
            kam = kam.relative_path();
        }
        std::vector<fs::path> casti;
        for (const fs::path& c : kam)
            if (!c.empty() && c != ".") casti.push_back(c);
        zbyva.insert(zbyva.end(), casti.rbegin(), casti.rend());
    }
    // A link to a root folder alone.
    return popis_konce(slozka.string(), slozka.parent_path().string(), platforma::zjisti(slozka.string()));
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
    case EMFILE:
    case ENFILE:
        return "prilis mnoho otevrenych souboru";
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
        return "soubor drzi jiny program";
    case ENOTDIR:
        return "cesta vede pres neco, co neni slozka";
    default:
        return "systemova chyba " + std::to_string(cislo_chyby);
    }
}

novy_soubor::novy_soubor(const char* jmeno, bool textovy, std::ostream& chyby, bool na_disk)
    : jmeno_(jmeno), chyby_(chyby), na_disk_(na_disk) {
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
    slozka_ = cil->slozka;

    int chyba = 0;
    {
        platforma::bez_signalu drz;
        for (int pokus = 0; pokus < 100 && !soubor_; ++pokus) {
            docasny_ = docasne_jmeno(cil_);
            if (docasny_.size() > nejdelsi_docasny) {
                chyba = ENAMETOOLONG;
                break;
            }
            // The replaced file's permissions narrow the new one's: a page the user made
            // private stays so, from the moment it is created.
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
    // Flushed to the disk before the rename where asked, so that a power cut leaves
    // the old file or the new one, never an empty one.
    bool zapsano = (na_disk_ ? platforma::uloz_na_disk(soubor) : std::fflush(soubor) == 0) && !std::ferror(soubor);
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
    if (na_disk_) platforma::uloz_slozku_na_disk(slozka_);
    return true;
}

void novy_soubor::zahod() {
    if (docasny_.empty()) return;
    platforma::bez_signalu drz;
    platforma::smaz(docasny_);
    platforma::zrus_docasny();
    docasny_.clear();
}

otevreny_soubor otevri_pro_cteni(const char* jmeno, std::ostream& chyby, bool jen_vlastni) {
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
    platforma::udaje_jmena udaje;
    otevreny_soubor soubor(platforma::otevri_obycejny(konec->cesta, udaje, chyba));
    if (!soubor) {
        nahlas(chyby, jmeno, chyba == platforma::neni_obycejny ? "nelze cist" : "nelze otevrit", popis(chyba));
        return nullptr;
    }
    // Asked of the file that was opened, so that nothing swapped in after a check counts.
    if (jen_vlastni && (udaje.cizi || udaje.odkazu != 1)) {
        nahlas(chyby, jmeno, "nelze pouzit", udaje.cizi ? text_cizi_soubor : text_vic_jmen);
        return nullptr;
    }
    return soubor;
}
