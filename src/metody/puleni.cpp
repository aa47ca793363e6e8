// Interval halving, and the method's run with the words on what its values say about
// roots.
#include "puleni.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include "cisla.hpp"
#include "derivace.hpp"
#include "rozbor_f.hpp"
#include "texty_jazyka.hpp"

namespace {

// Half of |b - a|, also where the difference is beyond the range of double.
double polovina_intervalu(double a, double b) {
    double d = std::fabs(b - a) / 2;
    if (std::isinf(d)) d = std::fabs(b / 2 - a / 2);
    return d;
}

}  // namespace

int kroku_pro_sirku(double a, double b, double sirka) {
    if (!(sirka > 0) || !std::isfinite(a) || !std::isfinite(b)) return 0;
    // Halving is exact, so counting the halvings is the same as the loop's test.
    double h = polovina_intervalu(a, b);
    int n = 1;
    while (h > sirka) h /= 2, ++n;
    return n;
}

vysledek_puleni puleni(const funkce_x& funkce, double a, double b, double presnost, const krok_metody& krok,
                       double sirka) {
    // Halving a double interval cannot take more than about 2100 steps; this cap is
    // only a second guard behind the stop on a midpoint that cannot move.
    constexpr int nejvic_kroku = 10000;
    const double a0 = a, b0 = b;
    // Each point is evaluated once: fa and fb follow the end points as they move.
    double fa = funkce(a), fb = funkce(b);
    const double fa0 = fa, fb0 = fb;
    double m, fm, r, polovina;
    double nejmensi_r = HUGE_VAL, x_nejmensi = a;
    // The width rule holds only while the ends bracket a change of sign.
    const bool podle_sirky = sirka > 0 && ((fa0 < 0 && fb0 > 0) || (fa0 > 0 && fb0 < 0));
    bool sirka_dosazena = false;
    int kroku = 0;
    do {
        polovina = polovina_intervalu(a, b);
        m = stred_intervalu(a, b);
        fm = funkce(m);
        // The four rules in this order, each seeing the end points as the ones before
        // it left them; all comparisons strict, so 0 and nan fire none.
        if (fm > 0 && fb > 0) b = m, fb = fm;
        if (fm < 0 && fa < 0) a = m, fa = fm;
        if (fm < 0 && fb < 0) b = m, fb = fm;
        if (fm > 0 && fa > 0) a = m, fa = fm;
        r = fm < 0 ? -fm : fm;
        if (r < nejmensi_r) nejmensi_r = r, x_nejmensi = m;
        krok(m, r);
        sirka_dosazena = podle_sirky && polovina <= sirka && !std::isnan(r);
        // Without a change of sign the rules may leave the next midpoint where this
        // one is; the residual would then never drop.
    } while (r > presnost && !sirka_dosazena && stred_intervalu(a, b) != m && ++kroku < nejvic_kroku);

    vysledek_puleni v{m, a, b, konec_puleni::koren, 0, fa, fb, fm, nejmensi_r, x_nejmensi};
    v.polovina = polovina;
    const bool v_presnosti = r <= presnost;
    v.zastaveni = v_presnosti && sirka_dosazena ? zastaveni_puleni::obe
                  : v_presnosti                 ? zastaveni_puleni::presnost
                                                : zastaveni_puleni::sirka;
    if (std::isfinite(m) && (v_presnosti || sirka_dosazena)) return v;
    // Why no root was found, from the values at the end points as given.
    if (fa0 == 0 || fb0 == 0) {
        v.konec = konec_puleni::koren_v_krajnim_bode;
        v.krajni_bod = fa0 == 0 ? a0 : b0;
    } else if ((fa0 > 0 && fb0 > 0) || (fa0 < 0 && fb0 < 0)) {
        v.konec = konec_puleni::stejne_znamenko;
    } else if (!std::isfinite(m) || std::isnan(r) || std::isnan(fa) || std::isnan(fb)) {
        v.konec = konec_puleni::mimo_rozsah;
    } else {
        // A change of sign closed in on down to neighbouring doubles. Through a zero,
        // the values there are f's rounding and the slope between them is f's own;
        // across a jump or a pole the slope over one unit in the last place is
        // beyond any the whole interval showed.
        double sklon = std::fabs(fb - fa) / std::fabs(b - a);
        double sklon0 = std::fabs(fb0 - fa0) / std::fabs(b0 - a0);
        bool skok = std::isfinite(sklon0) ? !(sklon <= 1e6 * sklon0) : !std::isfinite(sklon);
        v.konec = skok ? konec_puleni::skok : konec_puleni::nelze_zpresnit;
    }
    return v;
}

koreny_puleni ohraniceni_korene(const vysledek_puleni& v) {
    koreny_puleni k;
    if (v.fx == 0) k.presny = true;
    struct bod {
        double x, y;
    };
    bod body[] = {{v.a, v.fa}, {v.x, v.fx}, {v.b, v.fb}};
    if (body[2].x < body[0].x) std::swap(body[0], body[2]);
    for (int i = 0; i < 2; ++i) {
        const bod& p = body[i];
        const bod& q = body[i + 1];
        if (p.x == q.x) continue;
        if ((p.y < 0 && q.y > 0) || (p.y > 0 && q.y < 0)) {
            // Adding 0 turns -0 into 0, which reads better and bounds the same.
            k.intervaly[k.intervalu++] = {std::fmin(p.x, q.x) + 0.0, std::fmax(p.x, q.x) + 0.0};
        }
    }
    for (const bod& p : {body[0], body[2]}) {
        if (p.y == 0 && p.x != v.x && (k.nul == 0 || k.nuly[0] != p.x)) k.nuly[k.nul++] = p.x;
    }
    return k;
}

interval_korene okoli_nuly(double x) {
    return {std::nextafter(x, -HUGE_VAL) + 0.0, std::nextafter(x, HUGE_VAL) + 0.0};
}

double stred_intervalu(double a, double b) {
    double m = (b + a) / 2;
    // Only where the sum overflows: elsewhere the midpoint stays as the trace has it.
    if (std::isinf(m) && std::isfinite(a) && std::isfinite(b)) m = a / 2 + b / 2;
    return m;
}

namespace {

bool opacna_znamenka(double u, double v) { return (u < 0 && v > 0) || (u > 0 && v < 0); }

// From x outwards (smer -1 or 1), the nearest point where the computed f is beyond
// mez with the sign znamenko: past it, the exact f keeps that sign too. Steps double
// from one unit in the last place, at most up to hranice; nan when none was found.
double za_zaokrouhlenim(const funkce_x& funkce, double x, int smer, double mez, double znamenko, double hranice,
                        bool s_hranici) {
    double d = 0;
    // From the smallest spacing up to the whole range of double takes about 2100 steps.
    for (int i = 0; i < 2200; ++i) {
        // The neighbouring double first, then distances doubling from there.
        double y = i == 0 ? std::nextafter(x, smer * HUGE_VAL) : x + smer * d;
        d = i == 0 ? std::fabs(y - x) * 2 : d * 2;
        if (smer * (y - hranice) > 0) y = hranice;
        double fy = funkce(y);
        if (std::isnan(fy)) return std::nan("");
        if (std::fabs(fy) > std::fmax(mez, s_hranici ? hranice_zaokrouhleni(funkce, y) : 0))
            return fy * znamenko > 0 ? y : std::nan("");
        if (y == hranice) return std::nan("");
    }
    return std::nan("");
}

// Rounding of f around x as the claims use it: a few times the measured spread, and
// never below what rounding the values themselves carry. With s_hranici never below
// the bound that the expression's own operations give either.
double mez_zaokrouhleni(const funkce_x& funkce, double x, double fp, double fq, bool s_hranici) {
    double sigma = zaokrouhleni_f(funkce, x);
    double mez = std::fmax(6 * sigma, s_hranici ? hranice_zaokrouhleni(funkce, x) : 0);
    double hodnoty = std::fmin(std::fabs(fp), std::fabs(fq));
    if (std::isfinite(hodnoty)) mez = std::fmax(mez, 4 * std::numeric_limits<double>::epsilon() * hodnoty);
    return mez;
}

// The spread is measured over about 3000 doubles around x: a claim that reaches
// further leans on rounding it did not see, which need not look like noise (the
// expanded (x-1)^3 is 0 over a stretch near 1 and 4 units of 1e-16 off further out).
// There the expression's own bound decides.
bool dal_nez_mereni(double x, double od, double po) {
    return po - od > 4096 * (std::nextafter(std::fabs(x), HUGE_VAL) - std::fabs(x));
}

}  // namespace

tvrzeni_korene over_zmenu_znamenka(const funkce_x& funkce, double p, double fp, double q, double fq, double a0,
                                   double b0) {
    if (q < p) std::swap(p, q), std::swap(fp, fq);
    const double p0 = p, q0 = q;
    const double sklon0 = std::fabs(fq - fp) / (q - p);
    // Halving to neighbouring doubles; a midpoint of 0 or nan ends it there.
    for (int i = 0; i < 2200; ++i) {
        double m = stred_intervalu(p, q);
        if (m == p || m == q) break;
        double fm = funkce(m);
        if (fm == 0) {
            tvrzeni_korene t = over_nulu(funkce, m);
            // A computed 0 inside a change of sign: a root lies on one of its sides,
            // and within the bracket unless f's rounding is wider.
            if (t.druh != druh_tvrzeni::koren || (t.od >= p0 && t.po <= q0)) return {druh_tvrzeni::koren, p0, q0, m, 0, p0, q0};
            return {druh_tvrzeni::koren, std::fmin(t.od, p0), std::fmax(t.po, q0), m, t.zaokrouhleni, p0, q0, true};
        }
        if (std::isnan(fm)) return {druh_tvrzeni::nedefinovana, p0, q0, m, 0, p0, q0};
        if (opacna_znamenka(fp, fm)) {
            q = m, fq = fm;
        } else {
            p = m, fp = fm;
        }
    }
    // Through a zero, the values at neighbouring doubles are f's rounding and the
    // slope between them is f's own; across a jump or a pole they stay far from 0
    // and the slope over one unit in the last place is beyond any the bracket showed.
    // A jump's slope grows as the bracket shrinks, so a bracket already narrow (a
    // search stopped by --sirka) shows it by fewer than 1e6 times.
    const double sklon = std::fabs(fq - fp) / (q - p);
    const double nasobek = std::fmin(1e6, std::fmax(4.0, (q0 - p0) / (q - p) / 4));
    const bool strmy = std::isfinite(sklon0) ? !(sklon <= nasobek * sklon0) : !std::isfinite(sklon);
    // Through a zero the values shrink with the bracket; across a jump they do not.
    const double fa0 = funkce(a0), fb0 = funkce(b0);
    const double meritko = std::fmin(std::fabs(fa0), std::fabs(fb0));
    const bool daleko = std::fmin(std::fabs(fp), std::fabs(fq)) > 1e-3 * (std::isfinite(meritko) ? meritko : 0);
    if (strmy && daleko) {
        // The side nearer the pole: the larger |f|, or 0 itself where both overflowed.
        double x = std::fabs(fp) > std::fabs(fq) ? p : std::fabs(fq) > std::fabs(fp) ? q : std::fabs(p) < std::fabs(q) ? p : q;
        return {druh_tvrzeni::skok, p0, q0, x + 0.0, 0, p0, q0};
    }
    // The exact f has the computed sign wherever the computed |f| is beyond its
    // rounding: the root lies between the nearest such points.
    const double dolni = std::fmin(a0, b0), horni = std::fmax(a0, b0);
    double mez = 0, od = p, po = q;
    for (bool s_hranici : {false, true}) {
        mez = mez_zaokrouhleni(funkce, p, fp, fq, s_hranici);
        od = p, po = q;
        if (!(std::fabs(fp) > mez)) {
            double y = za_zaokrouhlenim(funkce, p, -1, mez, fp, dolni, s_hranici);
            od = std::isnan(y) ? dolni : y;
        }
        if (!(std::fabs(fq) > mez)) {
            double y = za_zaokrouhlenim(funkce, q, 1, mez, fq, horni, s_hranici);
            po = std::isnan(y) ? horni : y;
        }
        if (!dal_nez_mereni(p, od, po)) break;
    }
    // Within the bracket the search named, the bracket itself is the better bound.
    if (od >= p0 && po <= q0) return {druh_tvrzeni::koren, p0, q0, p, 0, p0, q0};
    return {druh_tvrzeni::koren, std::fmin(od, p0), std::fmax(po, q0), p, mez, p0, q0, true};
}

tvrzeni_korene over_nulu(const funkce_x& funkce, double x) {
    const interval_korene okoli = okoli_nuly(x);
    // The sides: the first values beyond the rounding, within a few thousandths of x.
    const double dosah = std::fmax(std::fabs(x) * 1e-3, 1e-3);
    double mez = 0, vlevo = std::nan(""), vpravo = std::nan(""), f_vlevo = 0, f_vpravo = 0;
    for (bool s_hranici : {false, true}) {
        mez = mez_zaokrouhleni(funkce, x, funkce(okoli.od), funkce(okoli.po), s_hranici);
        vlevo = vpravo = std::nan("");
        for (int smer : {-1, 1}) {
            double d = 0;
            for (int i = 0; i < 2200 && d <= dosah; ++i) {
                double y = i == 0 ? std::nextafter(x, smer * HUGE_VAL) : x + smer * d;
                d = i == 0 ? std::fabs(y - x) * 2 : d * 2;
                double fy = funkce(y);
                if (std::isnan(fy)) break;
                if (std::fabs(fy) > std::fmax(mez, s_hranici ? hranice_zaokrouhleni(funkce, y) : 0)) {
                    (smer < 0 ? vlevo : vpravo) = y;
                    (smer < 0 ? f_vlevo : f_vpravo) = fy;
                    break;
                }
            }
        }
        if (!std::isnan(vlevo) && !std::isnan(vpravo) && !dal_nez_mereni(x, vlevo, vpravo)) break;
    }
    if (!std::isnan(vlevo) && !std::isnan(vpravo) && opacna_znamenka(f_vlevo, f_vpravo)) {
        const bool tesne = vlevo >= okoli.od && vpravo <= okoli.po;
        // Where f is 0 over a stretch its rounding shows first in the values that
        // leave 0.
        const double velikost = std::fmax(mez, std::fmin(std::fabs(f_vlevo), std::fabs(f_vpravo)));
        return {druh_tvrzeni::koren, vlevo + 0.0, vpravo + 0.0, x, velikost, vlevo + 0.0, vpravo + 0.0, !tesne};
    }
    return {druh_tvrzeni::nula_double, x, x, x, mez, x, x, false, std::isnan(vlevo) || std::isnan(vpravo)};
}

namespace {

std::string_view id_stavu(konec_puleni konec) {
    switch (konec) {
    case konec_puleni::koren: return "koren";
    case konec_puleni::stejne_znamenko: return "stejne_znamenko";
    case konec_puleni::koren_v_krajnim_bode: return "koren_v_krajnim_bode";
    case konec_puleni::mimo_rozsah: return "mimo_rozsah";
    case konec_puleni::nelze_zpresnit: return "nelze_zpresnit";
    case konec_puleni::skok: break;
    }
    return "skok";
}

veta interval_vety(const text& t, const interval_korene* intervaly, int pocet) {
    if (pocet > 1)
        return vypln(t, {{"od", cislo_presne(intervaly[0].od)}, {"po", cislo_presne(intervaly[0].po)},
                         {"od2", cislo_presne(intervaly[1].od)}, {"po2", cislo_presne(intervaly[1].po)}});
    return vypln(t, {{"od", cislo_presne(intervaly[0].od)}, {"po", cislo_presne(intervaly[0].po)}});
}

// The sentence of a checked claim other than a plain root in the search's bracket.
veta veta_tvrzeni(const tvrzeni_korene& t) {
    switch (t.druh) {
    case druh_tvrzeni::koren:
        return vypln(texty::puleni_interval_zaokrouhleni,
                     {{"od", cislo_presne(t.vypocteno_od)}, {"po", cislo_presne(t.vypocteno_po)},
                      {"chyba", cislo_odhadu(t.zaokrouhleni)}, {"od2", cislo_presne(t.od)}, {"po2", cislo_presne(t.po)}});
    case druh_tvrzeni::skok:
        return vypln(texty::puleni_interval_skok,
                     {{"od", cislo_presne(t.od)}, {"po", cislo_presne(t.po)}, {"x", cislo_presne(t.x)}});
    case druh_tvrzeni::nedefinovana:
        return vypln(texty::puleni_interval_nedefinovana,
                     {{"od", cislo_presne(t.od)}, {"po", cislo_presne(t.po)}, {"x", cislo_presne(t.x)}});
    case druh_tvrzeni::nula_double:
        break;
    }
    if (t.nula_kolem) return vypln(texty::puleni_nula_podteceni, {{"x", cislo_presne(t.x)}});
    return vypln(texty::puleni_nula_double, {{"x", cislo_presne(t.x)}, {"chyba", cislo_odhadu(t.zaokrouhleni)}});
}

// A root in the search's bracket, as checked: the bracket itself when nothing widened it.
bool cisty_koren(const tvrzeni_korene& t) { return t.druh == druh_tvrzeni::koren && !t.rozsireno; }

// The words on a point where the computed f is 0: a root where f changes sign around
// it, with the interval the check found (for a midpoint, an exact root where that is
// the neighbouring doubles), else what the check found.
veta veta_nuly(const tvrzeni_korene& t, bool krajni) {
    if (t.druh == druh_tvrzeni::koren && krajni)
        return vypln(texty::puleni_nula_v_krajnim_bode,
                     {{"x", cislo_presne(t.x)}, {"od", cislo_presne(t.od)}, {"po", cislo_presne(t.po)}});
    if (cisty_koren(t)) return vypln(texty::puleni_presny_koren, {{"x", cislo_presne(t.x)}});
    if (t.druh == druh_tvrzeni::koren)
        return vypln(texty::puleni_nula_zaokrouhleni, {{"x", cislo_presne(t.x)}, {"chyba", cislo_odhadu(t.zaokrouhleni)},
                                                       {"od", cislo_presne(t.od)}, {"po", cislo_presne(t.po)}});
    return veta_tvrzeni(t);
}

// What the values seen say about roots, after the result or the reason there is none;
// each change of sign and each computed 0 checked with further values of f. An end
// point already named on standard output is not named again. The width of the widest
// root's interval when the values showed such intervals and nothing else, else nan.
double zpravy_o_korenech(std::vector<veta>& zpravy, const funkce_x& funkce, const vysledek_puleni& v, bool neuspech,
                       double uz_jmenovany, double a0, double b0, double fa0, double fb0) {
    koreny_puleni z = ohraniceni_korene(v);
    double sirka_korene = std::nan("");
    if (z.presny) {
        zpravy.push_back(veta_nuly(over_nulu(funkce, v.x), false));
    } else if (z.intervalu > 0) {
        const double fx[] = {v.fa, v.fx, v.fb};
        const double xs[] = {v.a, v.x, v.b};
        tvrzeni_korene t[2];
        bool ciste = true;
        for (int i = 0; i < z.intervalu; ++i) {
            double fp = 0, fq = 0;
            for (int j = 0; j < 3; ++j) {
                if (xs[j] == z.intervaly[i].od) fp = fx[j];
                if (xs[j] == z.intervaly[i].po) fq = fx[j];
            }
            t[i] = over_zmenu_znamenka(funkce, z.intervaly[i].od, fp, z.intervaly[i].po, fq, a0, b0);
            ciste = ciste && cisty_koren(t[i]);
        }
        if (ciste)
            for (int i = 0; i < z.intervalu; ++i)
                sirka_korene = std::fmax(sirka_korene, z.intervaly[i].po - z.intervaly[i].od);
        if (ciste) {
            const text& veta = neuspech ? (z.intervalu > 1 ? texty::puleni_zmena_znamenka_dva : texty::puleni_zmena_znamenka)
                                        : (z.intervalu > 1 ? texty::puleni_dva_intervaly_korene
                                                           : texty::puleni_interval_korene);
            zpravy.push_back(interval_vety(veta, z.intervaly, z.intervalu));
        } else {
            for (int i = 0; i < z.intervalu; ++i)
                zpravy.push_back(cisty_koren(t[i]) ? interval_vety(texty::puleni_interval_korene, &z.intervaly[i], 1)
                                                   : veta_tvrzeni(t[i]));
        }
    } else if (!neuspech) {
        const bool stejne = (fa0 > 0 && fb0 > 0) || (fa0 < 0 && fb0 < 0);
        zpravy.push_back(vypln(stejne ? texty::puleni_bez_intervalu_stejne_znamenko : texty::puleni_bez_intervalu,
                               {{"x", cislo_g(v.x)}}));
    }
    for (int i = 0; i < z.nul; ++i) {
        if (z.nuly[i] == uz_jmenovany) continue;
        zpravy.push_back(veta_nuly(over_nulu(funkce, z.nuly[i]), true));
    }
    return z.nul == 0 ? sirka_korene : std::nan("");
}

// Which rule ended a search with a width asked for, and for the default |f| rule
// alone, how far the root may still be and how to get it closer.
void zpravy_o_zastaveni(std::vector<veta>& zpravy, const vysledek_puleni& v, const zadani_metody& z,
                        double sirka_korene) {
    const std::string presnost = cislo_presne(z.presnost), sirka = cislo_presne(z.sirka);
    const std::string r = cislo_odhadu(std::fabs(v.fx)), polovina = cislo_odhadu(v.polovina);
    if (z.sirka > 0) {
        switch (v.zastaveni) {
        case zastaveni_puleni::sirka:
            zpravy.push_back(vypln(texty::puleni_zastavila_sirka, {{"polovina", polovina}, {"sirka", sirka}, {"r", r}}));
            break;
        case zastaveni_puleni::presnost:
            // With the width asked for alone, only an exact 0 stops first: said already.
            if (z.presnost > 0)
                zpravy.push_back(vypln(texty::puleni_zastavila_presnost,
                                       {{"r", r}, {"presnost", presnost}, {"polovina", polovina}, {"sirka", sirka}}));
            break;
        case zastaveni_puleni::obe:
            zpravy.push_back(vypln(texty::puleni_zastavily_obe,
                                   {{"r", r}, {"presnost", presnost}, {"polovina", polovina}, {"sirka", sirka}}));
            break;
        }
        return;
    }
    if (!std::isnan(sirka_korene) && z.presnost == vychozi_presnost)
        zpravy.push_back(vypln(texty::puleni_jen_vychozi_presnost,
                               {{"presnost", presnost}, {"sirka", cislo_odhadu(sirka_korene)}}));
}

// Where f is not a finite number at x, and what helps.
veta veta_mista(const funkce_x& funkce, double x, double fx, double a0, double b0) {
    const misto_mimo m = rozeber_misto(funkce, x, fx, a0, b0);
    switch (m.druh) {
    case druh_mista::mimo_rozsah:
        return vypln(texty::puleni_mimo_rozsah);
    case druh_mista::roste:
    case druh_mista::klesa:
        return vypln(texty::puleni_roste, {{"x", cislo_presne(m.x)}});
    case druh_mista::nedefinovana:
        break;
    }
    if (m.od == std::fmin(a0, b0) && m.po == std::fmax(a0, b0))
        return vypln(texty::puleni_nedefinovana_vsude, {{"x", cislo_presne(m.x)}});
    if (!m.bod) return vypln(texty::puleni_nedefinovana_usek, {{"od", cislo_g(m.od)}, {"po", cislo_g(m.po)}});
    return vypln(m.krajni ? texty::puleni_nedefinovana_krajni : texty::puleni_nedefinovana_uvnitr,
                 {{"x", cislo_presne(m.x)}});
}

vysledek_metody spust_puleni(const funkce_x& funkce, const zadani_metody& z, const krok_metody& krok) {
    const double a0 = z.body[0], b0 = z.body[1];
    const int kroku_predem = kroku_pro_sirku(a0, b0, z.sirka);
    vysledek_puleni v = puleni(funkce, a0, b0, z.presnost, krok, z.sirka);
    vysledek_metody r;
    r.hodnota = v.x;
    r.konec_a = v.a;
    r.konec_b = v.b;
    r.stav = id_stavu(v.konec);
    const double nic = std::nan("");
    const double fa0 = funkce(a0), fb0 = funkce(b0);
    switch (v.konec) {
    case konec_puleni::koren: {
        // Not where only an exact 0 stopped a search for a width alone: fewer steps
        // than planned, said by the words on that 0.
        if (kroku_predem > 0 && (z.presnost > 0 || v.zastaveni != zastaveni_puleni::presnost))
            r.zpravy.push_back(vypln(z.presnost > 0 ? texty::puleni_kroku_nejvyse : texty::puleni_kroku_predem,
                                     kroku_predem, {{"sirka", cislo_presne(z.sirka)},
                                                    {"polovina", cislo_odhadu(std::fabs(b0 - a0) / 2)}}));
        const double sirka_korene = zpravy_o_korenech(r.zpravy, funkce, v, false, nic, a0, b0, fa0, fb0);
        zpravy_o_zastaveni(r.zpravy, v, z, sirka_korene);
        break;
    }
    case konec_puleni::nelze_zpresnit:
        if (z.sirka > 0)
            r.zpravy.push_back(vypln(texty::puleni_sirku_nelze, {{"sirka", cislo_presne(z.sirka)},
                                                                 {"polovina", cislo_odhadu(v.polovina)},
                                                                 {"x", cislo_presne(v.x)}}));
        else
            r.zpravy.push_back(vypln(texty::puleni_nelze_zpresnit, {{"presnost", cislo_presne(z.presnost)},
                                                                    {"r", cislo_odhadu(v.nejmensi_r)},
                                                                    {"x", cislo_presne(v.x_nejmensi)}}));
        zpravy_o_korenech(r.zpravy, funkce, v, false, nic, a0, b0, fa0, fb0);
        break;
    case konec_puleni::skok: {
        bool vzestupne = v.a < v.b;
        r.vypis = vypis_vysledku::nic;
        r.zpravy.push_back(vypln(texty::puleni_skok, {{"x", cislo_presne(v.x)},
                                                      {"z", cislo_odhadu(vzestupne ? v.fa : v.fb)},
                                                      {"na", cislo_odhadu(vzestupne ? v.fb : v.fa)}}));
        break;
    }
    case konec_puleni::koren_v_krajnim_bode: {
        r.vypis = vypis_vysledku::veta;
        tvrzeni_korene t = over_nulu(funkce, v.krajni_bod);
        r.misto_hodnoty = vypln(t.druh == druh_tvrzeni::koren ? texty::puleni_koren_v_krajnim_bode
                                                              : texty::puleni_krajni_nula_double,
                                {{"x", cislo_g(v.krajni_bod)}});
        if (t.druh != druh_tvrzeni::koren) r.zpravy.push_back(veta_nuly(t, true));
        zpravy_o_korenech(r.zpravy, funkce, v, true, v.krajni_bod, a0, b0, fa0, fb0);
        break;
    }
    case konec_puleni::stejne_znamenko:
        r.vypis = vypis_vysledku::veta;
        // When the midpoint showed a change of sign, the halves with it follow on
        // standard error and the line does not leave it open whether there is a root.
        r.misto_hodnoty = vypln(ohraniceni_korene(v).intervalu == 0 ? texty::puleni_stejne_znamenko_mozna
                                                                    : texty::puleni_stejne_znamenko);
        zpravy_o_korenech(r.zpravy, funkce, v, true, nic, a0, b0, fa0, fb0);
        break;
    case konec_puleni::mimo_rozsah: {
        r.vypis = vypis_vysledku::veta;
        // The first value that was no finite number: an end point's, else the midpoint's.
        const double x = !std::isfinite(fa0) ? a0 : !std::isfinite(fb0) ? b0 : v.x;
        const double fx = !std::isfinite(fa0) ? fa0 : !std::isfinite(fb0) ? fb0 : v.fx;
        const misto_mimo m = rozeber_misto(funkce, x, fx, a0, b0);
        if (m.druh == druh_mista::mimo_rozsah || !std::isfinite(v.x)) {
            r.misto_hodnoty = vypln(texty::puleni_mimo_rozsah);
        } else {
            r.misto_hodnoty = vypln(texty::puleni_nedefinovana, {{"x", cislo_presne(x)}});
            r.zpravy.push_back(veta_mista(funkce, x, fx, a0, b0));
            zpravy_o_korenech(r.zpravy, funkce, v, true, nic, a0, b0, fa0, fb0);
        }
        break;
    }
    }
    return r;
}

}  // namespace

const metoda metoda_puleni{"puleni", druh_metody::koren, &texty::puleni_nazev,
                           {&texty::vyzva_x1, &texty::vyzva_x2, nullptr}, &texty::puleni_vysledek, spust_puleni};
