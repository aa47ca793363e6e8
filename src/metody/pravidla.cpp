// What the rules of order 2 share: the assessment of their results and the run of
// their menu rows.
#include "pravidla.hpp"

#include <cmath>
#include <limits>

#include "cisla.hpp"
#include "texty_jazyka.hpp"

namespace {

const krok_metody bez_kroku = [](double, double) {};

}  // namespace

posudek_integrace posud_pravidlo(pravidlo p, const funkce_x& f, double a, double b, int panelu,
                                 const vysledek_pravidla& v) {
    const double s = v.integral;
    if (!std::isfinite(s)) return {duvera_integralu::nekonecny, 0};
    // Each difference estimates the signed error of s where the error term of order 2
    // holds: it shrinks 4 times when the panels are halved, and the midpoint rule's is
    // -1/2 of the trapezoid rule's.
    const bool lichobezniky_ = p == &lichobezniky;
    const vysledek_pravidla v_dvojnasobku = p(f, a, b, panelu * 2, bez_kroku);
    const vysledek_pravidla v_jineho = (lichobezniky_ ? obdelniky : lichobezniky)(f, a, b, panelu, bez_kroku);
    const double dvojnasobek = v_dvojnasobku.integral, jine = v_jineho.integral;
    // How large f is, from every rule's nodes: those of one rule may all lie on zeros
    // of f (sin over whole periods).
    double meritko = std::fmax(v.velikost, std::fmax(v_dvojnasobku.velikost, v_jineho.velikost));
    double odhady[3] = {(s - dvojnasobek) * 4 / 3, lichobezniky_ ? (s - jine) * 2 / 3 : (s - jine) / 3, 0};
    int pocet = 2;
    const bool s_polovinou = panelu % 2 == 0;
    double polovina = 0;
    if (s_polovinou) {
        const vysledek_pravidla v_poloviny = p(f, a, b, panelu / 2, bez_kroku);
        polovina = v_poloviny.integral;
        meritko = std::fmax(meritko, v_poloviny.velikost);
    }
    if (s_polovinou) odhady[pocet++] = (polovina - s) / 3;
    double odhad = 0, nejmensi = HUGE_VAL;
    bool souhlasi = true;
    for (int i = 0; i < pocet; ++i) {
        const double d = std::fabs(odhady[i]);
        odhad = std::fmax(odhad, std::isnan(d) ? HUGE_VAL : d);
        nejmensi = std::fmin(nejmensi, d);
        souhlasi = souhlasi && !(odhady[i] * odhady[0] < 0);
    }
    const double zaokrouhleni = v.velikost * std::numeric_limits<double>::epsilon() * panelu;
    const double sum = 4 * zaokrouhleni;
    // Where the error term does not hold the estimates disagree. The halved and doubled
    // rules converging at one slower rate, all off to one side, are a singular
    // derivative, whose error that rate tells; elsewhere nothing says which rule is
    // nearest, and the result says no more than the spread allows.
    if ((!souhlasi || odhad > 4 * nejmensi) && odhad > sum && odhad > hranice_duvery * v.velikost) {
        const double z_rychlosti = souhlasi && s_polovinou && odhad <= 0.25 * std::fabs(s)
                                       ? odhad_z_rychlosti(polovina - s, s - dvojnasobek, 2)
                                       : std::nan("");
        // The other rule of order 2 converges at that rate too.
        if (!std::isnan(z_rychlosti) && std::fabs(s - jine) <= 2 * z_rychlosti)
            odhad = std::fmax(odhad, z_rychlosti);
        else if (odhad >= hranice_daleko * std::fabs(s))
            odhad = std::fmax(odhad, std::fabs(s) + odhad);
    }
    return posudek_z_odhadu(s, odhad, zaokrouhleni, v.velikost, meritko);
}

vysledek_metody spust_pravidlo(pravidlo p, const funkce_x& f, const zadani_metody& z, const krok_metody& krok) {
    const double a = z.body[0], b = z.body[1];
    vysledek_pravidla v = p(f, a, b, z.panelu, krok);
    posudek_integrace posudek = posudek_z_hodnot(f, a, b, v.integral, posud_pravidlo(p, f, a, b, z.panelu, v));
    vysledek_metody r;
    r.hodnota = v.integral;
    r.konec_a = v.konec;
    r.konec_b = b;
    r.stav = id_duvery(posudek.stav);
    if (posudek.stav != duvera_integralu::nekonecny) r.odhad_chyby = posudek.chyba;
    r.zpravy = zpravy_duvery(posudek, v.integral);
    return r;
}
