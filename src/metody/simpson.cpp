// Simpson's rule with its error estimate, and the method's run with the words on how
// far its result may be trusted.
#include "simpson.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "cisla.hpp"
#include "rozbor_f.hpp"
#include "texty_jazyka.hpp"

namespace {

double stred_useku(double a, double b) { return a + (b - a) / 2; }

// A number in [0, 1) for panel i, from an integer hash: the same on every platform,
// and with no arithmetic pattern that a panel width could resonate with (a golden-ratio
// sequence has one: some widths put all its nodes on one phase of sin).
std::uint64_t hash_cisla(std::int64_t i) {
    std::uint64_t z = static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15u + 0x2545F4914F6CDD1Du;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

double nahodna_cast(int i) { return static_cast<double>(hash_cisla(i) >> 11) * 0x1p-53; }

// From more panels than this (a count divisible by 4), the checks look at this many
// panels only, one of each of as many equal blocks; see simpson().
constexpr int bloku_kontroly = 16384;

// The inner Lobatto nodes lie at the midpoint +- this part of the panel's width; there
// the four-point rule is exact to degree 5, so it differs from Simpson by about
// Simpson's own error.
const double lobattuv_bod = 1 / std::sqrt(20.0);

// Pairs of probes an odd function is recognised by.
constexpr int dvojic_lichosti = 32;
constexpr int bodu_lichosti = 2 * dvojic_lichosti;

}  // namespace

vysledek_integrace simpson(const funkce_x& funkce, double a, double b, int panelu, const krok_metody& krok) {
    // The first node where f is no finite number is kept, to say where and what.
    double x_mimo = std::nan(""), f_mimo = 0;
    auto vycisli = [&](double x) {
        double y = funkce(x);
        if (!std::isfinite(y) && std::isnan(x_mimo)) x_mimo = x, f_mimo = y;
        return y;
    };
    double h = (b - a) / panelu;
    double soucet = 0;
    // Two-point Gauss nodes lie at the midpoint +- this part of the panel's width.
    const double gaussuv_bod = 0.5 / std::sqrt(3.0);
    double polovina = 0, dvojnasobek = 0, gauss = 0, lobatto = 0, velikost = 0, uzly = 0;
    // The same sums of magnitudes for the other rules: where every node of the rule
    // lies on a zero of f (sin over whole periods), theirs still tell how large f is.
    double velikost_dvojnasobku = 0, velikost_gausse = 0, velikost_lobatta = 0;
    double zacatek_dvojice = a, f_zacatku_dvojice = 0;
    // With many panels the estimate and its rate come from the rule on half and on a
    // quarter of the panels, which share the rule's nodes, and the rule on twice the
    // panels is foretold from those two: no evaluation at all. The Gauss and Lobatto
    // nodes, which catch nodes in phase with f, are then evaluated in both end panels
    // (where a singularity mostly lies) and in one hashed panel of each of
    // bloku_kontroly equal blocks between them: 2 evaluations per panel and 4 per
    // block instead of 8 per panel. Where the error term holds, each checked panel's
    // differences to the other rules are what the halved rule's difference on its pair
    // foretells, and the rules then say what the halved rule says: a sum over a sample
    // cannot show how the panels' errors cancel over the whole interval. Where they
    // are not (nodes in phase with f, a singularity), the checked panel's differences
    // stand for every panel of its block: a phase that repeats from panel to panel
    // shows in any of them.
    const bool vzorkem = panelu > bloku_kontroly && panelu % 4 == 0;
    double ctvrtina = 0, zacatek_ctverice = a, f_zacatku_ctverice = 0, f_stredu_ctverice = 0;
    double rozdil_gausse = 0, rozdil_lobatta = 0, panel_predtim = 0;
    // The checked panels' distance from what the halved rule foretells, and the size of that.
    double mimo_predpoved = 0, predpoved = 0;
    // Checked panels wait for the end of their pair: their differences and their
    // Lobatto rule's share of Simpson's error term.
    struct cekajici {
        double gauss, lobatto, podil;
    } ceka[2];
    int cekajicich = 0;
    // The next panel checked and how many panels it stands for: first the first panel
    // alone, then one of each block, last the last panel alone.
    std::int64_t blok = 0;
    int kontrolovany = 0, panelu_bloku = 1;
    auto dalsi_blok = [&] {
        if (blok == bloku_kontroly) {
            kontrolovany = panelu - 1, panelu_bloku = 1;
            return;
        }
        const std::int64_t vnitrnich = panelu - 2;
        const std::int64_t od = 1 + blok * vnitrnich / bloku_kontroly, po = 1 + (blok + 1) * vnitrnich / bloku_kontroly;
        panelu_bloku = static_cast<int>(po - od);
        kontrolovany = static_cast<int>(od + static_cast<std::int64_t>(hash_cisla(blok) % panelu_bloku));
        ++blok;
    };
    // The panels' ends are reached by adding h again and again, as the step rows
    // show them; rounding may carry that sum past b, where f need not be defined
    // (sqrt(1-x^2) at 1.0000000000000002), so every node is kept inside [a, b] and
    // the last panel ends at b itself.
    const bool vzestupne = b >= a;
    auto za_b = [&](double x) { return vzestupne ? x > b : x < b; };
    // Each panel evaluates f at its midpoint and its end (its start is the panel
    // before's end), at its two quarter points (Simpson on twice the panels: the main
    // estimate, and with the halved rule the rate of convergence), at two Gauss nodes
    // (points no halving of the panels shares) and at two Lobatto nodes (irrational,
    // varying parts of the panel that no regular grid shares): 8 evaluations, 2 for the
    // rule and 6 for its checks. Enough panels need fewer, as said above.
    double f_konce = 0;
    for (int i = 0; i < panelu; ++i) {
        double x1 = i + 1 == panelu || za_b(a + h) ? b : a + h;
        // The weight comes from x1 - a in every panel, not from h / 6: rounding
        // makes them differ, and the result depends on it.
        double k = (x1 - a) / 6;
        double stred = (a + x1) / 2;
        double fa = i == 0 ? vycisli(a) : f_konce;
        double fm = vycisli(stred);
        double f1 = vycisli(x1);
        f_konce = f1;
        double t = fa + fm * 4;
        // The other rules' nodes of a panel a few doubles wide may round past its ends.
        // fmin and fmax are calls to the C library, dear in this loop: comparisons
        // decide where they give the same, and the calls keep what they do with equal
        // values and zeros' signs.
        const double od = a < x1 ? a : x1 < a ? x1 : std::fmin(a, x1);
        const double po = a < x1 ? x1 : x1 < a ? a : std::fmax(a, x1);
        auto fv = [&](double x) { return vycisli(od < x && x < po ? x : std::fmin(std::fmax(x, od), po)); };
        const double panel = (f1 + t) * k;
        soucet = soucet + panel;

        velikost += std::fabs(k) * (std::fabs(fa) + 4 * std::fabs(fm) + std::fabs(f1));
        // A panel a few doubles wide has its midpoint rounded off the middle; the
        // rule then weighs f there by the slope times that shift. Both differences
        // are exact for a panel this narrow.
        double mimo_stred = ((stred - a) - (x1 - stred)) / 2;
        if (mimo_stred != 0) uzly += std::fabs(4 * k * (f1 - fa) / (x1 - a) * mimo_stred);
        if (!vzorkem) {
            const double q1 = fv((a + stred) / 2), q3 = fv((stred + x1) / 2);
            dvojnasobek += k / 2 * (fa + 4 * q1 + 2 * fm + 4 * q3 + f1);
            velikost_dvojnasobku += std::fabs(k) / 2 * (std::fabs(fa) + 4 * std::fabs(q1) + 2 * std::fabs(fm) +
                                                        4 * std::fabs(q3) + std::fabs(f1));
        }
        if (!vzorkem || i == kontrolovany) {
            double odstup = (x1 - a) * gaussuv_bod;
            const double g1 = fv(stred - odstup), g2 = fv(stred + odstup);
            const double g = (x1 - a) / 2 * (g1 + g2);
            // The inner nodes move by up to a tenth around the Lobatto points, at random
            // panel by panel; the weights keep the rule exact for cubics at each position.
            double d = lobattuv_bod * (0.9 + 0.2 * nahodna_cast(i));
            double vaha_uvnitr = 1 / (3 - 12 * d * d);
            double posun_uzlu = (x1 - a) * d;
            const double l1 = fv(stred - posun_uzlu), l2 = fv(stred + posun_uzlu);
            const double l = (x1 - a) * ((0.5 - vaha_uvnitr) * (fa + f1) + vaha_uvnitr * (l1 + l2));
            const double velikost_g = std::fabs(x1 - a) / 2 * (std::fabs(g1) + std::fabs(g2));
            // Both weights are positive for every position of the inner nodes.
            const double velikost_l = std::fabs(x1 - a) * ((0.5 - vaha_uvnitr) * (std::fabs(fa) + std::fabs(f1)) +
                                                           vaha_uvnitr * (std::fabs(l1) + std::fabs(l2)));
            if (!vzorkem) {
                gauss += g, lobatto += l;
                velikost_gausse += velikost_g, velikost_lobatta += velikost_l;
            } else {
                rozdil_gausse += panelu_bloku * (panel - g), rozdil_lobatta += panelu_bloku * (panel - l);
                velikost_gausse += panelu_bloku * velikost_g, velikost_lobatta += panelu_bloku * velikost_l;
                // x^4 on a panel of width 1: Simpson is off by 1/120, this rule by
                // (0.5 - w)/8 + 2 w d^4 - 1/80; the difference's share of Simpson's.
                ceka[cekajicich++] = {panel - g, panel - l,
                                      1 - 120 * ((0.5 - vaha_uvnitr) / 8 + 2 * vaha_uvnitr * d * d * d * d - 1.0 / 80)};
                dalsi_blok();
            }
        }
        // Two neighbouring panels make one panel of the halved rule, with the shared
        // end as its midpoint.
        if (i % 2 == 0) {
            zacatek_dvojice = a;
            f_zacatku_dvojice = fa;
        } else {
            const double dvojice = (x1 - zacatek_dvojice) / 6 * (f_zacatku_dvojice + 4 * fa + f1);
            polovina += dvojice;
            if (cekajicich > 0) {
                // Where the error term holds, each panel of a pair is off by a 30th of
                // the halved rule's difference there; the Gauss rule's error is -2/3
                // of Simpson's.
                const double chyba_panelu = (dvojice - (panel_predtim + panel)) / 30;
                for (int c = 0; c < cekajicich; ++c) {
                    mimo_predpoved += std::fabs(ceka[c].gauss - 5.0 / 3 * chyba_panelu) +
                                      std::fabs(ceka[c].lobatto - ceka[c].podil * chyba_panelu);
                    predpoved += (5.0 / 3 + std::fabs(ceka[c].podil)) * std::fabs(chyba_panelu);
                }
                cekajicich = 0;
            }
        }
        if (vzorkem) {
            panel_predtim = panel;
            if (i % 4 == 0) zacatek_ctverice = a, f_zacatku_ctverice = fa;
            if (i % 4 == 2) f_stredu_ctverice = fa;
            if (i % 4 == 3) ctvrtina += (x1 - zacatek_ctverice) / 6 * (f_zacatku_ctverice + 4 * f_stredu_ctverice + f1);
        }

        // The step pairs the panel's end with the integrand at the panel's start; the
        // row keeps the repeated sum where it stays inside [a, b].
        const double konec_radku = za_b(a + h) ? b : a + h;
        a = x1;
        krok(konec_radku, fa);
    }
    if (panelu % 2 != 0) polovina = std::numeric_limits<double>::quiet_NaN();
    if (vzorkem) {
        if (mimo_predpoved <= 0.5 * predpoved) {
            gauss = soucet - (polovina - soucet) / 9, lobatto = soucet - (polovina - soucet) / 15;
        } else {
            gauss = soucet - rozdil_gausse, lobatto = soucet - rozdil_lobatta;
        }
        // Where the error shrinks by one ratio from each level to the next, the doubled
        // rule lies that ratio closer again. Levels that do not come closer (rounding
        // alone, or f too wild for the panels) say the rule is off by about their
        // difference, as a doubled rule as far off would.
        const double blize = polovina - soucet, predtim = ctvrtina - polovina;
        dvojnasobek = std::fabs(predtim) > std::fabs(blize) ? soucet - blize * (blize / predtim) : soucet - blize;
    }
    const double meritko = std::fmax(std::fmax(velikost, velikost_dvojnasobku), std::fmax(velikost_gausse, velikost_lobatta));
    return {soucet, a, polovina, dvojnasobek, gauss, lobatto, velikost, meritko, uzly, x_mimo, f_mimo};
}

posudek_integrace posud_integral(const vysledek_integrace& v, int panelu) {
    const double s = v.integral;
    if (!std::isfinite(s)) return {duvera_integralu::nekonecny, 0};
    // Each difference estimates the error of s where the rule's error term holds: it
    // shrinks 16 times when the panels are halved, the Gauss rule's is -2/3 of
    // Simpson's, and the Lobatto rule's about none of it.
    const bool s_polovinou = !std::isnan(v.polovina);
    const double rozdily[] = {16.0 / 15 * std::fabs(s - v.dvojnasobek), 0.6 * std::fabs(s - v.gauss),
                              std::fabs(s - v.lobatto), s_polovinou ? std::fabs(v.polovina - s) / 15 : 0};
    double odhad = 0, nejmensi = HUGE_VAL;
    for (int i = 0; i < (s_polovinou ? 4 : 3); ++i) {
        // A rule that left the range of double says nothing good.
        odhad = std::fmax(odhad, std::isnan(rozdily[i]) ? HUGE_VAL : rozdily[i]);
        nejmensi = std::fmin(nejmensi, rozdily[i]);
    }
    // Where the error terms hold, each rule is off to the same side of s's error: the
    // doubled rule, Gauss and Lobatto less than s, the halved rule 16 times more.
    const double smery[] = {s - v.dvojnasobek, s - v.gauss, s - v.lobatto, s_polovinou ? v.polovina - s : 0};
    bool souhlasi = true;
    for (double d : smery) souhlasi = souhlasi && !(d * smery[0] < 0);
    // Recursive summation of n terms may be off by n * epsilon * the sum of their
    // magnitudes: a bound, seldom reached.
    const double zaokrouhleni = v.velikost * std::numeric_limits<double>::epsilon() * panelu;
    const double sum = 4 * zaokrouhleni;
    // Where the error terms hold, the estimates agree. Where they do not (panels too
    // wide, nodes in phase with an oscillation) every rule is as far off as the
    // others, and nothing says which is nearest.
    if ((!souhlasi || odhad > 4 * nejmensi) && odhad > sum && odhad > hranice_duvery * v.velikost) {
        const double rozdily_pravidel[] = {std::fabs(s - v.dvojnasobek), std::fabs(s - v.gauss),
                                           std::fabs(s - v.lobatto), s_polovinou ? std::fabs(s - v.polovina) : 0};
        double rozpeti = 0;
        for (double d : rozdily_pravidel) rozpeti = std::fmax(rozpeti, std::isnan(d) ? HUGE_VAL : d);
        // All rules off to one side and the halved and doubled rules converging at one
        // slower rate: a singular derivative, whose error that rate tells. Elsewhere,
        // where that spread is a noticeable part of the result, the sampled values say
        // no more than their own size.
        // The Gauss and Lobatto rules, of the same order as s, converge at that rate
        // too, so their differences stay within a small multiple of that error.
        const double z_rychlosti = souhlasi && s_polovinou && rozpeti <= 0.25 * std::fabs(s)
                                       ? odhad_z_rychlosti(v.polovina - s, s - v.dvojnasobek, 4)
                                       : std::nan("");
        const double stejneho_radu = std::fmax(rozdily_pravidel[1], rozdily_pravidel[2]);
        if (!std::isnan(z_rychlosti) && stejneho_radu <= 2 * z_rychlosti)
            odhad = std::fmax(odhad, z_rychlosti);
        else if (rozpeti >= hranice_daleko * std::fabs(s))
            odhad = std::fmax(odhad, std::fabs(s) + rozpeti);
    }
    return posudek_z_odhadu(s, odhad + v.uzly, zaokrouhleni, v.velikost, v.meritko);
}

double odhad_z_rychlosti(double polovina_minus_s, double s_minus_dvojnasobek, double rad) {
    // Halving the panels divides the error by 2^rad where the error term holds; a
    // power singularity x^p divides it by 2^(p + 1), down to about 2^0.3 for the
    // integrable ones a user meets. Beyond those bounds the differences are not one
    // rate at work.
    const double pomer = polovina_minus_s / s_minus_dvojnasobek;
    if (!(pomer >= 1.25 && pomer <= 1.5 * std::exp2(rad))) return std::nan("");
    // The errors e, e / pomer, e / pomer^2, ... of s and the finer rules: s's error is
    // the difference to the doubled rule times pomer / (pomer - 1).
    return std::fabs(s_minus_dvojnasobek) * pomer / (pomer - 1);
}

posudek_integrace posudek_z_odhadu(double s, double odhad, double zaokrouhleni, double velikost, double meritko) {
    // The other rules round too: what is below a few rounding bounds says nothing.
    const double sum = 4 * zaokrouhleni;
    const double mez = hranice_duvery * std::fabs(s);
    if (odhad > sum && odhad > mez) {
        // A result near 0 beside the integral of |f| (an odd function on a symmetric
        // interval) has no digits of its own to lose; an estimate small beside that
        // integral still makes it a good 0.
        if (std::fabs(s) <= odhad && std::fabs(s) <= hranice_duvery * velikost && odhad < hranice_poplachu * velikost)
            return {duvera_integralu::nula_v_odhadu, odhad, velikost};
        // Where the rule's own nodes all lie on zeros of f, only the other rules' nodes
        // tell its size, and nodes in phase with f can make every rule's result small:
        // there only an estimate far below that size makes the result a good 0.
        if (std::fabs(s) <= odhad && odhad < hranice_duvery * meritko)
            return {duvera_integralu::nula_v_odhadu, odhad, meritko};
        return {duvera_integralu::odchylka, odhad, velikost};
    }
    if (zaokrouhleni > 0 && std::fabs(s) <= zaokrouhleni)
        return {duvera_integralu::nula_v_zaokrouhleni, zaokrouhleni, velikost};
    if (zaokrouhleni > mez) return {duvera_integralu::zaokrouhleni, zaokrouhleni, velikost};
    return {duvera_integralu::v_poradku, odhad, velikost};
}

namespace {

// Where a result s is called into doubt but every value of f is about as small as
// f's own rounding (a zero written as (1+x)^2-1-2x-x^2), no rule can tell the integral
// from 0: it is 0 within rounding, up to the integral of |f| and that rounding. Else p.
posudek_integrace nula_hodnot(const funkce_x& funkce, double a, double b, double s, const posudek_integrace& p) {
    if (p.stav != duvera_integralu::odchylka) return p;
    // At each of these points the value itself is within f's rounding there, measured
    // over a few thousand doubles: far fewer than the interval holds, so that f's own
    // shape does not pass for rounding.
    double sigma = 0;
    for (double x : {a, stred_useku(a, b), b}) {
        if (!(4096 * (std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x)) < 1e-3 * std::fabs(b - a))) return p;
        const double sigma_x = zaokrouhleni_f(funkce, x), y = funkce(x);
        if (!(std::fabs(y) <= 4 * sigma_x)) return p;
        sigma = std::fmax(sigma, sigma_x);
    }
    const double rozsah = sigma * std::fabs(b - a);
    if (!(p.velikost <= 4 * rozsah)) return p;
    return {duvera_integralu::nula_v_zaokrouhleni, std::fmax(std::fmax(p.chyba, std::fabs(s)), p.velikost + rozsah),
            p.velikost};
}

// A point of [a, b] near which |f| grows without bound (a pole), found by a search for
// the peak of |f| from the largest of a few probes; nan where that peak stays finite.
double pol_funkce(const funkce_x& funkce, double a, double b) {
    const double od = std::fmin(a, b), po = std::fmax(a, b);
    if (!(std::isfinite(od) && std::isfinite(po) && od < po)) return std::nan("");
    // Probes at hashed places; the largest |f| among them lies nearest a pole, if any.
    constexpr int bodu = 64;
    double x[bodu], nejvetsi = -1, x_nejvetsi = od;
    for (int i = 0; i < bodu; ++i) {
        x[i] = od + (po - od) * nahodna_cast(104729 + i);
        const double y = std::fabs(funkce(x[i]));
        if (std::isnan(y)) continue;
        if (y > nejvetsi) nejvetsi = y, x_nejvetsi = x[i];
    }
    if (!(nejvetsi > 0)) return std::nan("");
    // The peak lies between the probes on either side: a golden-section search for it.
    double l = od, r = po;
    for (double xi : x) {
        if (xi < x_nejvetsi) l = std::fmax(l, xi);
        if (xi > x_nejvetsi) r = std::fmin(r, xi);
    }
    const double zlato = (std::sqrt(5.0) - 1) / 2;
    auto velikost = [&](double t) {
        const double y = std::fabs(funkce(t));
        return std::isnan(y) ? -1.0 : y;
    };
    double c = r - zlato * (r - l), d = l + zlato * (r - l), fc = velikost(c), fd = velikost(d);
    for (int i = 0; i < 80 && c < d; ++i) {
        if (std::isinf(fc) || std::isinf(fd)) break;
        if (fc > fd) {
            r = d, d = c, fd = fc, c = r - zlato * (r - l), fc = velikost(c);
        } else {
            l = c, c = d, fc = fd, d = l + zlato * (r - l), fd = velikost(d);
        }
    }
    // A finite peak stays near the probes' largest value; 1/x grows there by about
    // 1e12, and an integrable 1/sqrt(|x|) by about 1e6, which is left alone.
    const double vrchol = std::fmax(fc, fd);
    if (!(vrchol > 1e8 * nejvetsi)) return std::nan("");
    // Near 0 the search goes on to tiny doubles that say no more than 0 does.
    const double pol = fc > fd ? c : d;
    return std::fabs(pol) < 1e-12 * (po - od) ? 0.0 : pol;
}

// A result called 0 (within the estimate, the rounding, or by symmetry) where f has a
// pole inside: no zero can be claimed, the integral need not exist. Else p.
posudek_integrace bez_polu(const funkce_x& funkce, double a, double b, const posudek_integrace& p) {
    const bool nula = p.stav == duvera_integralu::nula_v_odhadu || p.stav == duvera_integralu::nula_v_zaokrouhleni ||
                      p.stav == duvera_integralu::licha;
    if (!nula) return p;
    const double x = pol_funkce(funkce, a, b);
    if (std::isnan(x)) return p;
    return {duvera_integralu::pol, HUGE_VAL, p.velikost, x};
}

// Where a result s is called into doubt but f is odd about the interval's midpoint m,
// f(m + t) = -f(m - t) at pairs of probes to within far less than f's size there, the
// positive and negative parts cancel: the exact integral is 0 (where it exists, which
// bez_polu asks), and s is off by |s| and what the probes' asymmetry allows. Else p.
posudek_integrace licha_funkce(const funkce_x& funkce, double a, double b, double s, const posudek_integrace& p) {
    if (p.stav != duvera_integralu::odchylka) return p;
    const double stred = stred_useku(a, b), pul = stred - a;
    if (!(std::isfinite(stred) && pul != 0)) return p;
    // Pairs at hashed parts of the half-width, which no panel width resonates with.
    // A pole, odd as 1/x or tan, is left to bez_polu.
    double nejvetsi = 0, nesoumernost = 0;
    for (int j = 0; j < dvojic_lichosti; ++j) {
        const double t = pul * (0.02 + 0.96 * nahodna_cast(7919 + j));
        const double vpravo = funkce(stred + t), vlevo = funkce(stred - t);
        if (!std::isfinite(vpravo) || !std::isfinite(vlevo)) return p;
        nesoumernost = std::fmax(nesoumernost, std::fabs(vpravo + vlevo));
        nejvetsi = std::fmax(nejvetsi, std::fmax(std::fabs(vpravo), std::fabs(vlevo)));
    }
    if (!(nejvetsi > 0)) return p;
    // The ends of each pair are rounded apart by an ulp of m: sin(m + t) + sin(m - t)
    // is then about 2 ulp(m) times the slope, far below this.
    if (!(nesoumernost <= 1e-9 * nejvetsi)) return p;
    // The integral is the half-width's integral of f(m + t) + f(m - t): at most the
    // largest of those sums times the half-width from 0.
    return {duvera_integralu::licha, std::fabs(s) + nesoumernost * std::fabs(pul), p.velikost};
}

}  // namespace

posudek_integrace posudek_z_hodnot(const funkce_x& funkce, double a, double b, double s, const posudek_integrace& p) {
    return bez_polu(funkce, a, b, licha_funkce(funkce, a, b, s, nula_hodnot(funkce, a, b, s, p)));
}

zavaznost_chyby zavaznost(const posudek_integrace& p, double integral) {
    const double velikost = std::fabs(integral);
    if (!(p.chyba < hranice_nelze_verit * velikost)) return zavaznost_chyby::nelze_verit;
    if (p.chyba < hranice_poplachu * velikost) return zavaznost_chyby::mala;
    return zavaznost_chyby::velka;
}

int platne_cislice(const posudek_integrace& p, double integral) {
    double cislic = std::floor(std::log10(std::fabs(integral) / p.chyba));
    // Beyond 17 digits a double holds no more.
    if (!(cislic >= 1)) return 1;
    return cislic > 17 ? 17 : static_cast<int>(cislic);
}

std::string_view id_duvery(duvera_integralu stav) {
    switch (stav) {
    case duvera_integralu::v_poradku: return "v_poradku";
    case duvera_integralu::odchylka: return "odchylka";
    case duvera_integralu::nula_v_zaokrouhleni: return "nula_v_zaokrouhleni";
    case duvera_integralu::nula_v_odhadu: return "nula_v_odhadu";
    case duvera_integralu::licha: return "licha";
    case duvera_integralu::pol: return "pol";
    case duvera_integralu::zaokrouhleni: return "zaokrouhleni";
    case duvera_integralu::nekonecny: break;
    }
    return "nekonecny";
}

std::vector<veta> zpravy_duvery(const posudek_integrace& p, double integral) {
    const zavaznost_chyby z = zavaznost(p, integral);
    const bool odhadnuta = p.stav == duvera_integralu::odchylka;
    const std::string chyba = cislo_odhadu(p.chyba);
    if (odhadnuta && z == zavaznost_chyby::mala)
        return {vypln(texty::simpson_cislice, platne_cislice(p, integral), {{"chyba", chyba}})};
    const bool nelze_verit = z == zavaznost_chyby::nelze_verit;
    switch (p.stav) {
    case duvera_integralu::v_poradku:
        break;
    case duvera_integralu::odchylka:
        return {vypln(nelze_verit ? texty::simpson_nelze_verit : texty::simpson_odchylka, {{"chyba", chyba}})};
    case duvera_integralu::nula_v_zaokrouhleni:
        return {vypln(texty::simpson_nula, {{"chyba", chyba}})};
    case duvera_integralu::nula_v_odhadu:
        return {vypln(texty::simpson_nula_v_odhadu, {{"chyba", chyba}, {"velikost", cislo_odhadu(p.velikost)}})};
    case duvera_integralu::licha:
        return {vypln(texty::simpson_licha, {{"chyba", chyba}, {"bodu", std::to_string(bodu_lichosti)}})};
    case duvera_integralu::pol:
        return {vypln(texty::simpson_pol, {{"x", cislo_g(p.x_polu)}})};
    case duvera_integralu::zaokrouhleni:
        return {vypln(texty::simpson_zaokrouhleni, {{"chyba", chyba}})};
    case duvera_integralu::nekonecny:
        break;
    }
    return {};
}

namespace {

// Where f is no finite number, what it does there, and what helps: an end point moved
// inwards, an inner point split at, a stretch left out.
veta veta_mista(const funkce_x& funkce, const vysledek_integrace& v, double a, double b) {
    if (std::isnan(v.x_mimo)) return vypln(texty::simpson_nekonecny);
    const misto_mimo m = rozeber_misto(funkce, v.x_mimo, v.f_mimo, a, b);
    const double druhy_konec = v.x_mimo == a ? b : a;
    const std::string x = cislo_presne(m.x);
    const std::string posun = cislo_g(m.x + (druhy_konec - m.x) * 1e-6);
    const std::string ta = cislo_presne(a), tb = cislo_presne(b);
    switch (m.druh) {
    case druh_mista::mimo_rozsah:
        break;
    case druh_mista::nedefinovana:
        if (m.od == std::fmin(a, b) && m.po == std::fmax(a, b))
            return vypln(texty::simpson_nedefinovana_vsude, {{"x", x}});
        if (!m.bod)
            return vypln(texty::simpson_nedefinovana_usek, {{"od", cislo_g(m.od)}, {"po", cislo_g(m.po)}});
        if (m.krajni) return vypln(texty::simpson_nedefinovana_krajni, {{"x", x}, {"posun", posun}});
        return vypln(texty::simpson_nedefinovana_uvnitr, {{"x", x}, {"a", ta}, {"b", tb}});
    case druh_mista::roste:
        if (m.krajni) return vypln(texty::simpson_roste_krajni, {{"x", x}, {"posun", posun}});
        return vypln(texty::simpson_roste_uvnitr, {{"x", x}, {"a", ta}, {"b", tb}});
    case druh_mista::klesa:
        if (m.krajni) return vypln(texty::simpson_klesa_krajni, {{"x", x}, {"posun", posun}});
        return vypln(texty::simpson_klesa_uvnitr, {{"x", x}, {"a", ta}, {"b", tb}});
    }
    return vypln(texty::simpson_nekonecny);
}

// With few panels the checks sample f at a few points only, and a kink or a bump
// between them passes unseen: the rule on panely_kontroly times the panels looks
// between them, and where it disagrees far beyond the estimate, that difference is
// the estimate.
constexpr int panely_kontroly = 16;

posudek_integrace s_jemnejsimi_dilky(const funkce_x& funkce, double a, double b, int panelu,
                                     const vysledek_integrace& v) {
    const posudek_integrace p = posud_integral(v, panelu);
    if (panelu >= panely_kontroly || p.stav == duvera_integralu::nekonecny) return p;
    const double jemne = simpson(funkce, a, b, panelu * panely_kontroly, [](double, double) {}).integral;
    const double rozdil = std::fabs(v.integral - jemne);
    if (!(rozdil > 4 * p.chyba && rozdil > hranice_duvery * std::fabs(v.integral))) return p;
    return {duvera_integralu::odchylka, rozdil, p.velikost};
}

vysledek_metody spust_simpson(const funkce_x& funkce, const zadani_metody& z, const krok_metody& krok) {
    const double a = z.body[0], b = z.body[1];
    vysledek_integrace v = simpson(funkce, a, b, z.panelu, krok);
    posudek_integrace p =
        posudek_z_hodnot(funkce, a, b, v.integral, s_jemnejsimi_dilky(funkce, a, b, z.panelu, v));
    vysledek_metody r;
    r.hodnota = v.integral;
    r.konec_a = v.konec;
    r.konec_b = b;
    r.stav = id_duvery(p.stav);
    if (p.stav != duvera_integralu::nekonecny) r.odhad_chyby = p.chyba;
    r.zpravy = zpravy_duvery(p, v.integral);
    if (p.stav == duvera_integralu::nekonecny) r.zpravy.push_back(veta_mista(funkce, v, a, b));
    return r;
}

}  // namespace

const metoda metoda_simpson{"simpson", druh_metody::integrace, &texty::simpson_nazev,
                            {&texty::vyzva_dolni_mez, &texty::vyzva_horni_mez, nullptr}, &texty::integral_je,
                            spust_simpson};
