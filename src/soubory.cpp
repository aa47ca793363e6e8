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
#include "texty_jazyka.hpp"

namespace {

using platforma::druh;

constexpr int nejvic_odkazu = 40;
// The longest temporary name a signal handler can still remove.
constexpr std::size_t nejdelsi_docasny = 4095;
// A unique name next to cil: cil.XXXXXX.tmp with six random letters or digits.
std::string docasne_jmeno(const std::string& cil) {
    static std::mt19937_64 nahoda{std::random_device{}() ^
                                  static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&cil))};
    static constexpr char znaky[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string jmeno = cil + ".";
    for (int i = 0; i < 6; ++i) jmeno.push_back(znaky[nahoda() % (sizeof znaky - 1)]);
    return jmeno + ".tmp";
}

// What a name leads to after its links: the folder its last part lies in, open, and
// what that part is there.
struct konec_odkazu {
    platforma::slozka slozka;
    platforma::udaje_jmena udaje_slozky;
    std::string jmeno;      // the last part
    druh co = druh::nic;
    int chyba = 0;          // why it could not be looked at, when co is nic
    bool cizi = false;
    int mod = platforma::mod_noveho;  // the permissions a new file may have at most
};

// A reason that names a part of the way.
std::string na_ceste(const text& veta, const std::filesystem::path& cast) {
    return vypln(veta, {{"cesta", cast.string()}});
}

// Follows the links of jmeno, a part at a time, each part opened through the folder
// before it, to the folder its last part lies in. A link is followed only when
// nobody else can change where it leads: each link and each folder on the way
// belongs to the user or root, none of them lies in a folder where another user can
// rename or replace names, and ".." leaves only a folder nobody else can move. The
// last part reached through a link is held to the same. What is checked is the
// handle then used, so nothing swapped in after a check counts. Empty, with the
// reason in duvod, otherwise.
std::optional<konec_odkazu> projdi_odkazy(const char* jmeno, std::string& duvod) {
    namespace fs = std::filesystem;
    platforma::cast_cesty kde = platforma::otevri_cast({}, ".");
    if (kde.udaje.co != druh::slozka) {
        duvod = popis_chyby(kde.udaje.chyba ? kde.udaje.chyba : ENOTDIR);
        return std::nullopt;
    }
    fs::path kde_text;                  // the way so far, for the messages
    std::vector<fs::path> zbyva;        // the parts still to walk, the next last
    auto pridej = [&](fs::path kam) {
        if (kam.has_root_path()) {
            platforma::cast_cesty koren = platforma::otevri_cast({}, kam.root_path().string());
            if (koren.udaje.co != druh::slozka) {
                duvod = popis_chyby(koren.udaje.chyba ? koren.udaje.chyba : ENOTDIR);
                return false;
            }
            kde = std::move(koren);
            kde_text = kam.root_path();
            kam = kam.relative_path();
        }
        std::vector<fs::path> casti;
        for (const fs::path& c : kam)
            if (!c.empty() && c != ".") casti.push_back(c);
        zbyva.insert(zbyva.end(), casti.rbegin(), casti.rend());
        return true;
    };
    if (!pridej(jmeno)) return std::nullopt;

    konec_odkazu konec;
    konec.co = druh::slozka;  // a link to a folder alone ends on it
    int odkazu = 0;
    fs::path cesta = kde_text;
    while (!zbyva.empty()) {
        const fs::path cast = zbyva.back();
        zbyva.pop_back();
        const bool posledni = zbyva.empty();
        const bool jmeno_samo = odkazu == 0 && posledni;
        cesta = kde_text / cast;
        // Whoever can move a folder decides where its ".." leads.
        if (cast == ".." && !posledni && (kde.udaje.cizi || kde.udaje.jini_zapisuji)) {
            duvod = na_ceste(texty::soubor_odkaz_ven_z_cizi_slozky, cesta);
            return std::nullopt;
        }
        platforma::cast_cesty c = platforma::otevri_cast(kde.otevrena, cast.string());
        const platforma::udaje_jmena& u = c.udaje;
        if (u.co == druh::odkaz || !posledni) {
            if (u.co == druh::nic && u.chyba == ENOENT) {
                duvod = na_ceste(texty::soubor_odkaz_do_zadne_slozky, cesta);
                return std::nullopt;
            }
            if (u.co == druh::nic || (u.co != druh::odkaz && u.co != druh::slozka)) {
                duvod = popis_chyby(u.co == druh::nic ? u.chyba : ENOTDIR);
                return std::nullopt;
            }
            if (u.cizi) {
                duvod = jmeno_samo ? vypln(texty::soubor_cizi_odkaz) : na_ceste(texty::soubor_odkaz_pres_cizi, cesta);
                return std::nullopt;
            }
            // Nobody can rename "..", but the names in a folder another user can change.
            if (cast != ".." && kde.udaje.jini_meni) {
                duvod = jmeno_samo ? vypln(texty::soubor_odkaz_v_cizi_slozce)
                                    : na_ceste(texty::soubor_odkaz_pres_cizi_slozku, cesta);
                return std::nullopt;
            }
        }
        if (u.co == druh::slozka && !posledni) {
            kde = std::move(c);
            kde_text = cesta;
            continue;
        }
        if (u.co == druh::odkaz) {
            if (++odkazu > nejvic_odkazu) {
                duvod = popis_chyby(ELOOP);
                return std::nullopt;
            }
            if (!pridej(c.odkaz)) return std::nullopt;
            konec.co = druh::slozka;
            cesta = kde_text;
            continue;
        }
        konec.jmeno = cast.string();
        konec.co = u.co;
        konec.chyba = u.chyba;
        konec.cizi = u.cizi;
        // Only a file of the user's own with no other name passes its permissions on,
        // and only to narrow them: a file open to all that another user planted or
        // hard-linked there must not make the new file open to all.
        if (u.co == druh::soubor && !u.cizi && u.odkazu == 1 && u.mod >= 0) {
            konec.mod &= u.mod;
        }
    }
    if (odkazu > 0 && kde.udaje.jini_meni) {
        duvod = na_ceste(texty::soubor_odkaz_na_cizi_slozku, cesta);
        return std::nullopt;
    }
    konec.slozka = std::move(kde.otevrena);
    konec.udaje_slozky = kde.udaje;
    return konec;
}

std::string popis(int chyba) {
    return chyba == platforma::neni_obycejny ? vypln(texty::soubor_neni_obycejny) : popis_chyby(chyba);
}

}  // namespace

void nahlas(std::ostream& chyby, std::string_view soubor, const text& veta, const std::string& duvod) {
    chyby << vypln(veta, {{"soubor", soubor}, {"duvod", duvod}}) << std::endl;
}

void nahlas(std::ostream& chyby, std::string_view soubor, const text& veta) {
    chyby << vypln(veta, {{"soubor", soubor}}) << std::endl;
}

std::string popis_chyby(int cislo_chyby) {
    switch (cislo_chyby) {
    case ENOENT:
        return vypln(platforma::pracovni_slozka_smazana() ? texty::soubor_pracovni_slozka_smazana : texty::soubor_neexistuje);
    case EACCES:
    case EPERM:
        return vypln(texty::soubor_pristup_odepren);
    case EISDIR:
        return vypln(texty::soubor_je_slozka);
    case ENOSPC:
        return vypln(texty::soubor_disk_plny);
#ifdef EDQUOT
    case EDQUOT:
        return vypln(texty::soubor_kvota);
#endif
    case EFBIG:
        return vypln(texty::soubor_prilis_velky);
    case EROFS:
        return vypln(texty::soubor_disk_jen_pro_cteni);
    case ELOOP:
        return vypln(texty::soubor_mnoho_odkazu);
    case ENAMETOOLONG:
        return vypln(texty::soubor_dlouhe_jmeno);
    case EIO:
        return vypln(texty::soubor_chyba_disku);
    case EMFILE:
    case ENFILE:
        return vypln(texty::soubor_mnoho_otevrenych);
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
        return vypln(texty::soubor_drzi_jiny_program);
    case ENOTDIR:
        return vypln(texty::soubor_cesta_pres_neslozku);
    default:
        return vypln(texty::soubor_systemova_chyba, {{"cislo", std::to_string(cislo_chyby)}});
    }
}

novy_soubor::novy_soubor(const char* jmeno, bool textovy, std::ostream& chyby, bool na_disk)
    : jmeno_(jmeno), chyby_(chyby), na_disk_(na_disk) {
    std::string duvod;
    std::optional<konec_odkazu> cil = projdi_odkazy(jmeno, duvod);
    // Only a plain file is replaced, never a folder, a FIFO or a device, and never a
    // file of another user's.
    if (cil && cil->co == druh::slozka) duvod = popis_chyby(EISDIR);
    if (cil && cil->co == druh::jiny) duvod = vypln(texty::soubor_neni_obycejny);
    if (cil && cil->co == druh::nic && cil->chyba != ENOENT) duvod = popis_chyby(cil->chyba);
    if (cil && cil->co == druh::soubor && cil->cizi) duvod = vypln(texty::soubor_cizi_nenahradi);
    if (!duvod.empty()) {
        nahlas(chyby_, jmeno_, texty::soubor_nelze_zapsat, duvod);
        return;
    }
    slozka_ = std::move(cil->slozka);
    cil_ = cil->jmeno;
    // Where others can rename or delete names, the file is private, whatever file of
    // the user's now has the name: a member may have deleted a page the user made
    // private, or renamed another of the user's files onto it, and neither may make
    // the steps readable by the group. The old file can still narrow it.
    int mod = cil->mod;
    if (cil->udaje_slozky.jini_meni) mod &= 0600;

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
            soubor_ = platforma::vytvor_vyhradne(slozka_, docasny_, textovy, mod, chyba);
            if (!soubor_ && chyba != EEXIST) break;
        }
        if (soubor_) platforma::oznac_docasny(slozka_, docasny_);
    }
    if (!soubor_) {
        std::string proc = chyba == ENOENT && !platforma::pracovni_slozka_smazana()
                               ? vypln(texty::soubor_slozka_neexistuje)
                               : popis_chyby(chyba);
        nahlas(chyby_, jmeno_, texty::soubor_nelze_zapsat, vypln(texty::soubor_bez_docasneho, {{"duvod", proc}}));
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
    nahlas(chyby_, jmeno_, texty::soubor_nelze_zapsat, popis_chyby(chyba));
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
        nahlas(chyby_, jmeno_, texty::soubor_nelze_zapsat, popis_chyby(chyba));
        zahod();
        return false;
    }
    bool prejmenovano;
    chyba = 0;
    {
        platforma::bez_signalu drz;
        prejmenovano = platforma::prejmenuj(slozka_, docasny_, cil_, chyba);
        if (!prejmenovano) platforma::smaz(slozka_, docasny_);
        platforma::zrus_docasny();
    }
    docasny_.clear();
    if (!prejmenovano) {
        nahlas(chyby_, jmeno_, texty::soubor_nelze_nahradit, popis_chyby(chyba));
        return false;
    }
    if (na_disk_) platforma::uloz_slozku_na_disk(slozka_);
    return true;
}

void novy_soubor::zahod() {
    if (docasny_.empty()) return;
    platforma::bez_signalu drz;
    platforma::smaz(slozka_, docasny_);
    platforma::zrus_docasny();
    docasny_.clear();
}

otevreny_soubor otevri_pro_cteni(const char* jmeno, std::ostream& chyby, pro_stranku co) {
    std::string duvod;
    std::optional<konec_odkazu> konec = projdi_odkazy(jmeno, duvod);
    if (!konec) {
        nahlas(chyby, jmeno, texty::soubor_nelze_cist, duvod);
        return nullptr;
    }
    if (konec->co == druh::nic) {
        nahlas(chyby, jmeno, texty::soubor_nelze_otevrit, popis_chyby(konec->chyba));
        return nullptr;
    }
    if (konec->co != druh::soubor) {
        nahlas(chyby, jmeno, texty::soubor_nelze_cist,
               konec->co == druh::slozka ? popis_chyby(EISDIR) : vypln(texty::soubor_neni_obycejny));
        return nullptr;
    }
    const bool sablona = co == pro_stranku::sablona;
    if (sablona && konec->udaje_slozky.jini_meni) {
        nahlas(chyby, jmeno, texty::soubor_nelze_pouzit, vypln(texty::soubor_sablona_v_cizi_slozce));
        return nullptr;
    }
    // The working folder was reached by a path, before the program started: whoever
    // can rename names in the folder it lies in could have put another folder of the
    // user's there, with other files of the user's as templates. A folder that cannot
    // be looked at tells nothing.
    if (sablona && platforma::otevri_cast({}, "..").udaje.jini_meni) {
        nahlas(chyby, jmeno, texty::soubor_nelze_pouzit, vypln(texty::soubor_pracovni_v_cizi_slozce));
        return nullptr;
    }
    int chyba = 0;
    platforma::udaje_jmena udaje;
    otevreny_soubor soubor(platforma::otevri_obycejny(konec->slozka, konec->jmeno, udaje, chyba));
    if (!soubor) {
        nahlas(chyby, jmeno, chyba == platforma::neni_obycejny ? texty::soubor_nelze_cist : texty::soubor_nelze_otevrit,
               popis(chyba));
        return nullptr;
    }
    // Asked of the file that was opened, so that nothing swapped in after a check counts.
    const text* proc = udaje.cizi                         ? &texty::soubor_cizi
                       : sablona && udaje.odkazu != 1     ? &texty::soubor_vic_jmen
                       : sablona && udaje.jini_zapisuji   ? &texty::soubor_meni_jini
                                                          : nullptr;
    if (proc) {
        nahlas(chyby, jmeno, texty::soubor_nelze_pouzit, vypln(*proc));
        return nullptr;
    }
    return soubor;
}
