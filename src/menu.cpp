// The menu loop: shows the menu, reads a choice, runs its task, until the user ends.
#include "menu.hpp"

#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cisla.hpp"
#include "cteni.hpp"
#include "katalog.hpp"
#include "program.hpp"

namespace {

constexpr std::string_view text_dolni_mez = "vloz dolni mez a : ";
constexpr std::string_view text_horni_mez = "vloz horni b : ";
constexpr std::string_view text_integral = "integral je: ";
constexpr std::string_view text_x1 = "vloz x1: \n";
constexpr std::string_view text_x2 = "vloz x2: \n";
// When the midpoint showed a change of sign, the halves with it follow on standard error
// and the line does not leave it open whether there is a root.
constexpr std::string_view text_stejne_znamenko =
    "na intervalu nebyl nalezen koren: funkce ma v obou krajnich bodech stejne znamenko, "
    "pulenim se ke koreni nelze priblizit";
constexpr std::string_view text_stejne_znamenko_mozna = " (uvnitr ale koren byt muze)";
constexpr std::string_view text_mimo_rozsah =
    "na intervalu nebyl nalezen koren: cisla prekrocila rozsah typu double";
constexpr std::string_view text_koren_v_krajnim_bode_pred =
    "pulenim nebyl nalezen koren, ale krajni bod x = ";
constexpr std::string_view text_koren_v_krajnim_bode_za = " je koren";

// How far a result may be trusted, on the error stream after the result.
constexpr std::string_view text_odchylka_pred = "integral muze byt daleko od presne hodnoty: odhad chyby je ";
constexpr std::string_view text_odchylka_za =
    " (dilky jsou na tuto funkci prilis siroke); pomuze vic dilku (--panelu N) nebo kratsi interval";
constexpr std::string_view text_daleko = "integral muze byt daleko od presne hodnoty: ";
constexpr std::string_view text_posunuty_konec_stred = " misto v b (chyba muze byt az ";
constexpr std::string_view text_posunuty_konec_za = "); pomuze mene dilku (--panelu N)";
constexpr std::string_view text_nelze_verit = "vysledku nelze verit: ";
constexpr std::string_view text_nelze_verit_odchylka_pred = "vysledku nelze verit: odhad chyby je ";
constexpr std::string_view text_nelze_verit_odchylka_za =
    ", srovnatelny s vysledkem samym (dilky jsou na tuto funkci prilis siroke); pomuze vic dilku (--panelu N) "
    "nebo kratsi interval";
constexpr std::string_view text_posunuty_konec = "meze dilku se zaokrouhluji a posledni dilek konci v ";
constexpr std::string_view text_cislice_pred = "vysledek plati asi na ";
constexpr std::string_view text_cislice_jedna = " platnou cislici (odhad chyby ";
constexpr std::string_view text_cislice_malo = " platne cislice (odhad chyby ";
constexpr std::string_view text_cislice_hodne = " platnych cislic (odhad chyby ";
constexpr std::string_view text_nula_pred = "integral je v mezich zaokrouhleni nula: zaokrouhleni muze byt az ";
constexpr std::string_view text_zaokrouhleni_pred = "integral muze byt zatizen zaokrouhlenim az ";
constexpr std::string_view text_zaokrouhleni_za = " (scitaji se velka cisla opacnych znamenek)";
constexpr std::string_view text_nekonecny =
    "integral neni konecne cislo: cisla prekrocila rozsah typu double";
constexpr std::string_view text_interval_korene = "koren lezi v intervalu <";
constexpr std::string_view text_dalsi_interval_korene = "> a dalsi v intervalu <";
constexpr std::string_view text_bez_intervalu =
    "|f(x)| je v mezich presnosti, ale interval, na kterem funkce meni znamenko, znam neni";
constexpr std::string_view text_presny_koren_pred = "x = ";
constexpr std::string_view text_presny_koren_za = " je presny koren: f(x) = 0";
constexpr std::string_view text_nula_v_krajnim_bode_pred = "krajni bod x = ";
constexpr std::string_view text_nula_v_krajnim_bode_za = " je koren: f(x) = 0 (presny koren lezi v intervalu <";
// A search that could not close in, but whose midpoint showed a change of sign.
constexpr std::string_view text_zmena_znamenka_pred = "funkce ale meni znamenko v intervalu <";
constexpr std::string_view text_zmena_znamenka_dalsi = "> i v intervalu <";
constexpr std::string_view text_zmena_znamenka_za_jeden = "> (spojita funkce tam ma koren); zacnete puleni v nem";
constexpr std::string_view text_zmena_znamenka_za_dva =
    "> (spojita funkce tam ma koren); zacnete puleni v jednom z nich";
constexpr std::string_view text_nelze_zpresnit_pred = "presnosti ";
constexpr std::string_view text_nelze_zpresnit_stred = " nelze dosahnout: nejmensi |f(x)| je ";
constexpr std::string_view text_nelze_zpresnit_x = " (v x = ";
constexpr std::string_view text_nelze_zpresnit_za = "), cisla double se ke koreni bliz nedostanou";
constexpr std::string_view text_skok_pred = "na intervalu nebyl nalezen koren: v x = ";
constexpr std::string_view text_skok_stred = " funkce meni znamenko skokem, ne pruchodem nulou (f skace z ";
constexpr std::string_view text_skok_na = " na ";
constexpr std::string_view text_volba_pred = "volba ";
constexpr std::string_view text_volba_za = " v nabidce neni";

struct konzole {
    std::istream& vstup;
    std::ostream& vystup;
    std::ostream& chyby;
    const nastaveni_menu& nastaveni;
};

struct interval {
    double a;
    double b;
};

// One end point, or nothing when the input ended; at a terminal that also ends the
// prompt's line.
std::optional<double> mez(konzole& k, std::string_view vyzva) {
    std::optional<double> x = nacti_mez(k.vstup, k.vystup, k.chyby, vyzva);
    if (!x && k.nastaveni.terminal && !vyzva.empty() && vyzva.back() != '\n') k.chyby << std::endl;
    return x;
}

// Both end points, or nothing when the input ended.
std::optional<interval> nacti_interval(konzole& k, std::string_view vyzva_a,
                                       std::string_view vyzva_b) {
    std::optional<double> a = mez(k, vyzva_a);
    if (!a) return std::nullopt;
    std::optional<double> b = mez(k, vyzva_b);
    if (!b) return std::nullopt;
    return interval{*a, *b};
}

// A small error tells how many digits hold; a large one, why and what helps.
void zprava_duvery(konzole& k, const posudek_integrace& p, const vysledek_integrace& v) {
    const zavaznost_chyby z = zavaznost(p, v.integral);
    const bool odhadnuta = p.stav == duvera_integralu::odchylka || p.stav == duvera_integralu::posunuty_konec;
    if (odhadnuta && z == zavaznost_chyby::mala) {
        int cislic = platne_cislice(p, v.integral);
        k.chyby << text_cislice_pred << cislic
                << (cislic == 1 ? text_cislice_jedna : cislic < 5 ? text_cislice_malo : text_cislice_hodne)
                << cislo_odhadu(p.chyba) << ')' << std::endl;
        return;
    }
    switch (p.stav) {
    case duvera_integralu::v_poradku:
        break;
    case duvera_integralu::odchylka:
        if (z == zavaznost_chyby::nelze_verit) {
            k.chyby << text_nelze_verit_odchylka_pred << cislo_odhadu(p.chyba) << text_nelze_verit_odchylka_za
                    << std::endl;
        } else {
            k.chyby << text_odchylka_pred << cislo_odhadu(p.chyba) << text_odchylka_za << std::endl;
        }
        break;
    case duvera_integralu::posunuty_konec:
        k.chyby << (z == zavaznost_chyby::nelze_verit ? text_nelze_verit : text_daleko) << text_posunuty_konec
                << cislo_presne(v.konec) << text_posunuty_konec_stred << cislo_odhadu(p.chyba)
                << text_posunuty_konec_za << std::endl;
        break;
    case duvera_integralu::nula_v_zaokrouhleni:
        k.chyby << text_nula_pred << cislo_odhadu(p.chyba) << std::endl;
        break;
    case duvera_integralu::zaokrouhleni:
        k.chyby << text_zaokrouhleni_pred << cislo_odhadu(p.chyba) << text_zaokrouhleni_za << std::endl;
        break;
    case duvera_integralu::nekonecny:
        k.chyby << text_nekonecny << std::endl;
        break;
    }
}

bool integrace(konzole& k, program& problem, const funkce_katalogu& funkce) {
    k.vystup << nadpis(funkce) << std::endl;
    std::optional<interval> meze = nacti_interval(k, text_dolni_mez, text_horni_mez);
    if (!meze) return false;
    problem.zadej(meze->a, meze->b, funkce.volba);
    vysledek_integrace v = problem.integrace_s(k.chyby, k.nastaveni.panelu);
    posudek_integrace p = posud_integral(v, meze->a, meze->b, k.nastaveni.panelu);
    k.vystup << text_integral << cislo_g(v.integral) << '\n';
    // The message follows the result's own line, before the blank line.
    if (p.stav != duvera_integralu::v_poradku) {
        k.vystup.flush();
        zprava_duvery(k, p, v);
    }
    k.vystup << std::endl;
    return true;
}

std::string interval_text(const interval_korene& i) { return cislo_presne(i.od) + "; " + cislo_presne(i.po); }

// What the values seen say about roots, after the result or the reason there is none.
// An end point already named on standard output is not named again.
void zpravy_o_korenech(konzole& k, const vysledek_puleni& v, bool neuspech, double uz_jmenovany) {
    koreny_puleni z = ohraniceni_korene(v);
    if (z.presny) {
        k.chyby << text_presny_koren_pred << cislo_presne(v.x) << text_presny_koren_za << std::endl;
    } else if (neuspech && z.intervalu > 0) {
        k.chyby << text_zmena_znamenka_pred << interval_text(z.intervaly[0]);
        if (z.intervalu > 1) k.chyby << text_zmena_znamenka_dalsi << interval_text(z.intervaly[1]);
        k.chyby << (z.intervalu > 1 ? text_zmena_znamenka_za_dva : text_zmena_znamenka_za_jeden) << std::endl;
    } else if (z.intervalu > 0) {
        k.chyby << text_interval_korene << interval_text(z.intervaly[0]);
        if (z.intervalu > 1) k.chyby << text_dalsi_interval_korene << interval_text(z.intervaly[1]);
        k.chyby << '>' << std::endl;
    } else if (!neuspech && z.nul == 0) {
        k.chyby << text_bez_intervalu << std::endl;
    }
    for (int i = 0; i < z.nul; ++i) {
        if (z.nuly[i] == uz_jmenovany) continue;
        k.chyby << text_nula_v_krajnim_bode_pred << cislo_presne(z.nuly[i]) << text_nula_v_krajnim_bode_za
                << interval_text(okoli_nuly(z.nuly[i])) << ">)" << std::endl;
    }
}

void vysledek_korene(konzole& k, const funkce_katalogu& funkce, const vysledek_puleni& v) {
    const double nic = std::nan("");
    switch (v.konec) {
    case konec_puleni::koren:
        k.vystup << funkce.popisek << cislo_g(v.x) << std::endl;
        zpravy_o_korenech(k, v, false, nic);
        break;
    case konec_puleni::nelze_zpresnit:
        k.vystup << funkce.popisek << cislo_g(v.x) << std::endl;
        k.chyby << text_nelze_zpresnit_pred << cislo_presne(k.nastaveni.presnost) << text_nelze_zpresnit_stred
                << cislo_odhadu(v.nejmensi_r) << text_nelze_zpresnit_x << cislo_presne(v.x_nejmensi)
                << text_nelze_zpresnit_za << std::endl;
        zpravy_o_korenech(k, v, false, nic);
        break;
    case konec_puleni::skok: {
        bool vzestupne = v.a < v.b;
        k.chyby << text_skok_pred << cislo_presne(v.x) << text_skok_stred << cislo_odhadu(vzestupne ? v.fa : v.fb)
                << text_skok_na << cislo_odhadu(vzestupne ? v.fb : v.fa) << ')' << std::endl;
        break;
    }
    case konec_puleni::koren_v_krajnim_bode:
        k.vystup << text_koren_v_krajnim_bode_pred << cislo_g(v.krajni_bod) << text_koren_v_krajnim_bode_za
                 << std::endl;
        zpravy_o_korenech(k, v, true, v.krajni_bod);
        break;
    case konec_puleni::stejne_znamenko:
        k.vystup << text_stejne_znamenko;
        if (ohraniceni_korene(v).intervalu == 0) k.vystup << text_stejne_znamenko_mozna;
        k.vystup << std::endl;
        zpravy_o_korenech(k, v, true, nic);
        break;
    case konec_puleni::mimo_rozsah:
        k.vystup << text_mimo_rozsah << std::endl;
        break;
    }
}

bool hledani_korene(konzole& k, program& problem, const funkce_katalogu& funkce) {
    // The heading is followed by an empty line.
    k.vystup << nadpis(funkce) << '\n' << std::endl;
    std::optional<interval> meze = nacti_interval(k, text_x1, text_x2);
    if (!meze) return false;
    problem.zadej(meze->a, meze->b, funkce.volba);
    vysledek_korene(k, funkce, problem.program_intervalu(k.vystup, k.chyby, k.nastaveni.presnost));
    return true;
}

// The task of a row other than the end. False when the input ended inside it.
bool spust_ulohu(konzole& k, program& problem, const funkce_katalogu& radek) {
    switch (radek.druh) {
    case druh_ulohy::integrace:
        return integrace(k, problem, radek);
    case druh_ulohy::koren:
        return hledani_korene(k, problem, radek);
    case druh_ulohy::sestava:
        problem.sestava(k.chyby);
        return true;
    case druh_ulohy::konec:
        break;
    }
    return true;
}

}  // namespace

konec_menu menu(std::istream& vstup, std::ostream& vystup, std::ostream& chyby,
                const nastaveni_menu& nastaveni) {
    konzole k{vstup, vystup, chyby, nastaveni};
    // Every task sets the fields it uses.
    program problem(nastaveni.funkce);
    for (;;) {
        vystup << nastaveni.funkce.menu() << std::flush;
        std::optional<volba_menu> volba = nacti_volbu(vstup, chyby);
        if (!volba) return konec_menu::konec_vstupu;
        const funkce_katalogu* radek = nastaveni.funkce.volba(volba->cislo);
        if (!radek) {
            chyby << text_volba_pred << ukazka(volba->text, nejdelsi_ukazka) << text_volba_za << std::endl;
            if (volba->cislo == vlastni_integral || volba->cislo == vlastni_koren)
                chyby << jak_zadat_funkci("x^2-2") << std::endl;
            continue;
        }
        if (radek->druh == druh_ulohy::konec) return konec_menu::volba_konec;
        if (!spust_ulohu(k, problem, *radek)) return konec_menu::konec_vstupu;
    }
}
