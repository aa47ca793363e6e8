// Interval halving, and the method's run with the words on what its values say about
// roots.
#include "puleni.hpp"

#include <cmath>
#include <utility>

#include "cisla.hpp"
#include "texty_jazyka.hpp"

vysledek_puleni puleni(const funkce_x& f, double a, double b, double presnost, const krok_metody& krok) {
    // Halving a double interval cannot take more than about 2100 steps; this cap is
    // only a second guard behind the stop on a midpoint that cannot move.
    constexpr int nejvic_kroku = 10000;
    const double a0 = a, b0 = b;
    // Each point is evaluated once: fa and fb follow the end points as they move.
    double fa = f(a), fb = f(b);
    const double fa0 = fa, fb0 = fb;
    double m, fm, r;
    double nejmensi_r = HUGE_VAL, x_nejmensi = a;
    int kroku = 0;
    do {
        m = (b + a) / 2;
        fm = f(m);
        // The four rules in this order, each seeing the end points as the ones before
        // it left them; all comparisons strict, so 0 and nan fire none.
        if (fm > 0 && fb > 0) b = m, fb = fm;
        if (fm < 0 && fa < 0) a = m, fa = fm;
        if (fm < 0 && fb < 0) b = m, fb = fm;
        if (fm > 0 && fa > 0) a = m, fa = fm;
        r = fm < 0 ? -fm : fm;
        if (r < nejmensi_r) nejmensi_r = r, x_nejmensi = m;
        krok(m, r);
        // Without a change of sign the rules may leave the next midpoint where this
        // one is; the residual would then never drop.
    } while (r > presnost && (b + a) / 2 != m && ++kroku < nejvic_kroku);

    vysledek_puleni v{m, a, b, konec_puleni::koren, 0, fa, fb, fm, nejmensi_r, x_nejmensi};
    if (std::isfinite(m) && r <= presnost) return v;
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

// What the values seen say about roots, after the result or the reason there is none.
// An end point already named on standard output is not named again.
void zpravy_o_korenech(std::vector<veta>& zpravy, const vysledek_puleni& v, bool neuspech, double uz_jmenovany) {
    koreny_puleni z = ohraniceni_korene(v);
    if (z.presny) {
        zpravy.push_back(vypln(texty::puleni_presny_koren, {{"x", cislo_presne(v.x)}}));
    } else if (neuspech && z.intervalu > 0) {
        zpravy.push_back(interval_vety(z.intervalu > 1 ? texty::puleni_zmena_znamenka_dva : texty::puleni_zmena_znamenka,
                                       z.intervaly, z.intervalu));
    } else if (z.intervalu > 0) {
        zpravy.push_back(interval_vety(z.intervalu > 1 ? texty::puleni_dva_intervaly_korene
                                                       : texty::puleni_interval_korene,
                                       z.intervaly, z.intervalu));
    } else if (!neuspech && z.nul == 0) {
        zpravy.push_back(vypln(texty::puleni_bez_intervalu));
    }
    for (int i = 0; i < z.nul; ++i) {
        if (z.nuly[i] == uz_jmenovany) continue;
        interval_korene okoli = okoli_nuly(z.nuly[i]);
        zpravy.push_back(vypln(texty::puleni_nula_v_krajnim_bode, {{"x", cislo_presne(z.nuly[i])},
                                                                   {"od", cislo_presne(okoli.od)},
                                                                   {"po", cislo_presne(okoli.po)}}));
    }
}

vysledek_metody spust_puleni(const funkce_x& f, const zadani_metody& z, const krok_metody& krok) {
    vysledek_puleni v = puleni(f, z.body[0], z.body[1], z.presnost, krok);
    vysledek_metody r;
    r.hodnota = v.x;
    r.konec_a = v.a;
    r.konec_b = v.b;
    r.stav = id_stavu(v.konec);
    const double nic = std::nan("");
    switch (v.konec) {
    case konec_puleni::koren:
        zpravy_o_korenech(r.zpravy, v, false, nic);
        break;
    case konec_puleni::nelze_zpresnit:
        r.zpravy.push_back(vypln(texty::puleni_nelze_zpresnit, {{"presnost", cislo_presne(z.presnost)},
                                                                {"r", cislo_odhadu(v.nejmensi_r)},
                                                                {"x", cislo_presne(v.x_nejmensi)}}));
        zpravy_o_korenech(r.zpravy, v, false, nic);
        break;
    case konec_puleni::skok: {
        bool vzestupne = v.a < v.b;
        r.vypis = vypis_vysledku::nic;
        r.zpravy.push_back(vypln(texty::puleni_skok, {{"x", cislo_presne(v.x)},
                                                      {"z", cislo_odhadu(vzestupne ? v.fa : v.fb)},
                                                      {"na", cislo_odhadu(vzestupne ? v.fb : v.fa)}}));
        break;
    }
    case konec_puleni::koren_v_krajnim_bode:
        r.vypis = vypis_vysledku::veta;
        r.misto_hodnoty = vypln(texty::puleni_koren_v_krajnim_bode, {{"x", cislo_g(v.krajni_bod)}});
        zpravy_o_korenech(r.zpravy, v, true, v.krajni_bod);
        break;
    case konec_puleni::stejne_znamenko:
        r.vypis = vypis_vysledku::veta;
        // When the midpoint showed a change of sign, the halves with it follow on
        // standard error and the line does not leave it open whether there is a root.
        r.misto_hodnoty = vypln(ohraniceni_korene(v).intervalu == 0 ? texty::puleni_stejne_znamenko_mozna
                                                                    : texty::puleni_stejne_znamenko);
        zpravy_o_korenech(r.zpravy, v, true, nic);
        break;
    case konec_puleni::mimo_rozsah:
        r.vypis = vypis_vysledku::veta;
        r.misto_hodnoty = vypln(texty::puleni_mimo_rozsah);
        break;
    }
    return r;
}

}  // namespace

const metoda metoda_puleni{"puleni", druh_metody::koren, &texty::puleni_nazev,
                           {&texty::vyzva_x1, &texty::vyzva_x2, nullptr}, &texty::puleni_vysledek, spust_puleni};
