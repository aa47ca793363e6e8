// The chart page: the head template, the header row, the step data file and the tail
// template joined byte for byte, written aside and put in place only when whole.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "graf.hpp"
#include "katalog.hpp"
#include "kroky.hpp"
#include "platforma.hpp"
#include "sablony.hpp"
#include "soubory.hpp"
#include "texty_jazyka.hpp"

namespace {

constexpr const char* hlavicka_jmeno = "px1.html";
constexpr const char* paticka_jmeno = "px2.html";
constexpr const char* graf_jmeno = "graf.html";

// Where the built-in tail template holds the run's record; null when there is none.
constexpr std::string_view misto_zaznamu = "<script type=\"application/json\" id=\"zaznam\">null</script>";
constexpr std::string_view zaznam_nic = "null";

// A piece of the chart page: a file of the user's, or a built-in template.
struct dil_grafu {
    const char* jmeno;
    otevreny_soubor soubor;
    std::string_view vestaveny;
};

// The copy has a large buffer of its own; stdio's would only add a second copy.
void bez_bufferu(std::FILE* soubor) { std::setvbuf(soubor, nullptr, _IONBF, 0); }

// A template goes into a page that runs it, the step file into its data: only what
// nobody else could have put or changed there is used.
bool otevri(dil_grafu& dil, std::ostream& chyby, pro_stranku co) {
    dil.soubor = otevri_pro_cteni(dil.jmeno, chyby, co);
    if (!dil.soubor) return false;
    bez_bufferu(dil.soubor.get());
    return true;
}

bool zapis_text(std::string_view text, novy_soubor& cil) {
    if (std::fwrite(text.data(), 1, text.size(), cil.soubor()) == text.size()) return true;
    cil.selhal_zapis();
    return false;
}

// Copies the piece whole and unchanged, through a fixed buffer: a template of any
// size is streamed, never held in memory. The step data file is checked on its way,
// and its size and hash taken.
bool zapis_dil(const dil_grafu& dil, novy_soubor& cil, std::ostream& chyby,
               kontrola_kroku* kontrola = nullptr, hash_bajtu* hash = nullptr, std::uint64_t* velikost = nullptr) {
    if (!dil.soubor) return zapis_text(dil.vestaveny, cil);
    if (!kontrola) platforma::zkopiruj_v_jadru(dil.soubor.get(), cil.soubor());
    auto vadny_radek = [&] {
        nahlas(chyby, dil.jmeno, texty::soubor_nelze_pouzit,
               vypln(texty::soubor_vadny_radek_kroku, {{"radek", std::to_string(kontrola->cislo_radku())}}));
        return false;
    };
    static char buffer[1 << 18];
    std::size_t precteno;
    while ((precteno = std::fread(buffer, 1, sizeof buffer, dil.soubor.get())) > 0) {
        std::string_view kus(buffer, precteno);
        if (kontrola && !kontrola->pridej(kus)) return vadny_radek();
        if (hash) hash->pridej(kus), *velikost += kus.size();
        if (!zapis_text(kus, cil)) return false;
    }
    if (std::ferror(dil.soubor.get())) {
        nahlas(chyby, dil.jmeno, texty::soubor_nelze_cist, popis_chyby(errno));
        return false;
    }
    if (kontrola && !kontrola->konec()) return vadny_radek();
    return true;
}

// The name itself, a link not followed: a template whose link leads nowhere is told,
// not silently replaced by the built-in one.
bool existuje(const char* jmeno) {
    platforma::udaje_jmena u = platforma::zjisti(jmeno);
    return u.co != platforma::druh::nic || u.chyba != ENOENT;
}

// The built-in tail template, with the record in its place when the step data file
// just copied is the one the record names: the same bytes, the same time.
bool zapis_paticku(const dil_grafu& paticka, novy_soubor& cil, std::ostream& chyby, const zaznam_vypoctu* zaznam,
                   otisk_souboru videny) {
    std::size_t misto = paticka.vestaveny.find(misto_zaznamu);
    if (paticka.soubor || !zaznam || !zaznam->soubor || misto == std::string_view::npos)
        return zapis_dil(paticka, cil, chyby);
    std::optional<long long> cas = cas_zmeny(soubor_kroku_jmeno);
    if (cas) videny.cas = *cas;
    if (!cas || !(videny == *zaznam->soubor)) return zapis_dil(paticka, cil, chyby);
    std::size_t hodnota = paticka.vestaveny.find(zaznam_nic, misto);
    return zapis_text(paticka.vestaveny.substr(0, hodnota), cil) && zapis_text(zaznam_json(*zaznam), cil) &&
           zapis_text(paticka.vestaveny.substr(hodnota + zaznam_nic.size()), cil);
}

}  // namespace

void sestav_graf(std::ostream& chyby, const zaznam_vypoctu* zaznam, const std::string& vypocty) {
    dil_grafu hlavicka{hlavicka_jmeno, nullptr, vychozi_hlavicka};
    dil_grafu kroky{soubor_kroku_jmeno, nullptr, {}};
    dil_grafu paticka{paticka_jmeno, nullptr, vychozi_paticka};

    // A new user has no templates: the built-in pair serves then. One template
    // without the other is a mistake, and mixing the two kinds gives a broken page.
    bool ma_hlavicku = existuje(hlavicka_jmeno);
    if (ma_hlavicku != existuje(paticka_jmeno)) {
        nahlas(chyby, ma_hlavicku ? paticka_jmeno : hlavicka_jmeno, texty::soubor_sablona_chybi);
        return;
    }
    // Only when nothing is there: a folder that cannot be read has its own message.
    if (!existuje(soubor_kroku_jmeno) && !platforma::pracovni_slozka_smazana()) {
        chyby << vypln(texty::graf_bez_kroku, {{"volby", vypocty.empty() ? vestaveny_katalog().seznam_vypoctu() : vypocty}})
              << std::endl;
        return;
    }
    // Every piece is opened before the page is begun, and the page is written aside
    // and put in place only when complete, so that a good old page is never lost.
    if (ma_hlavicku && !otevri(hlavicka, chyby, pro_stranku::sablona)) return;
    if (!otevri(kroky, chyby, pro_stranku::kroky)) return;
    if (ma_hlavicku && !otevri(paticka, chyby, pro_stranku::sablona)) return;

    novy_soubor graf(graf_jmeno, false, chyby, true);
    if (!graf) return;
    bez_bufferu(graf.soubor());
    kontrola_kroku kontrola;
    hash_bajtu hash;
    otisk_souboru videny;
    bool hotovo = zapis_dil(hlavicka, graf, chyby) && zapis_text(radek_hlavicky(), graf) &&
                  zapis_dil(kroky, graf, chyby, &kontrola, &hash, &videny.velikost);
    videny.hash = hash.hodnota();
    if (hotovo && zapis_paticku(paticka, graf, chyby, zaznam, videny) && graf.dokonci()) {
        // The full path in the system's own form, for the user to open.
        std::error_code chyba_slozky;
        std::filesystem::path slozka = std::filesystem::current_path(chyba_slozky);
        chyby << vypln(texty::graf_ulozen, {{"cesta", (slozka / graf_jmeno).string()}}) << std::endl;
    }
}
