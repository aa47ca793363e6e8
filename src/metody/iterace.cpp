// The stopping rules of the iterative root methods and the sentences of their results.
#include "iterace.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cisla.hpp"
#include "texty_jazyka.hpp"

// Decides when an iterative root search ends, and turns the finished run into the result shown to
// the user. A method such as newton fills a vysledek_iterace step by step, tries the tests in its
// own order and stores the reason that applies. najdi_interval then adds a bracket if the signs at
// two points allow one, and vysledek_behu reads the record to choose between a value with messages
// and a sentence in its place. Nothing is kept between calls. A nan argument makes v_presnosti and
// maly_krok false but diverguje true.
bool v_presnosti(double fx, double presnost) { return std::fabs(fx) <= presnost; }

// A width of 0 switches the rule off, so even a step of exactly 0 is left to the caller's own
// test.
bool maly_krok(double x, double predchozi, double sirka) { return sirka > 0 && std::fabs(x - predchozi) <= sirka; }

// The comparison is negated so that a nan iterate counts as divergence. The floor of 1 keeps the
// limit at 1e12 for starts near 0; a start of 50 gives 5e13.
bool diverguje(double x, double meritko) { return !(std::fabs(x) <= 1e12 * std::fmax(1.0, meritko)); }

// Searches backwards by exact equality, so the nearest match gives the shortest period; j = -1
// stands for the start. With start 0 and iterates 1, 0, k is 1 and the match at j = -1 returns 2.
// The list must not be empty.
int delka_cyklu(const std::vector<krok_iterace>& kroky, double start) {
    const int k = static_cast<int>(kroky.size()) - 1;
    const double x = kroky.back().x;
    for (int j = k - 2; j >= -1; --j)
        if ((j < 0 ? start : kroky[static_cast<std::size_t>(j)].x) == x) return k - j;
    return 0;
}

// The last delka iterates hold every point of the cycle once, even when it began at the start,
// because the final iterate equals that point.
bool cyklus_v_zaokrouhleni(const std::vector<krok_iterace>& kroky, int delka) {
    double nejmensi = HUGE_VAL, nejvetsi = -HUGE_VAL;
    const std::size_t od = kroky.size() > static_cast<std::size_t>(delka) ? kroky.size() - static_cast<std::size_t>(delka) : 0;
    for (std::size_t i = od; i < kroky.size(); ++i) {
        nejmensi = std::fmin(nejmensi, kroky[i].x);
        nejvetsi = std::fmax(nejvetsi, kroky[i].x);
    }
    // Epsilon times the larger magnitude is one to two spacings of doubles there. denorm_min keeps
    // the limit above 0 when that product underflows.
    const double ulp = std::numeric_limits<double>::epsilon() * std::fmax(std::fabs(nejmensi), std::fabs(nejvetsi));
    return nejvetsi - nejmensi <= 8 * std::fmax(ulp, std::numeric_limits<double>::denorm_min());
}

// The signs must be strictly opposite: a 0 or nan value leaves v as it was, so a bracket found
// earlier survives a failed call. The points may come in either order.
void najdi_interval(vysledek_iterace& v, double x1, double f1, double x2, double f2) {
    if (x1 == x2 || !((f1 < 0 && f2 > 0) || (f1 > 0 && f2 < 0))) return;
    v.ma_interval = true;
    // Adding 0 turns -0 into 0, which reads better and bounds the same.
    v.od = std::fmin(x1, x2) + 0.0;
    v.po = std::fmax(x1, x2) + 0.0;
}

std::string_view id_stavu(konec_iterace konec) {
    switch (konec) {
    case konec_iterace::koren: return "koren";
    case konec_iterace::maly_krok: return "maly_krok";
    case konec_iterace::nulova_derivace: return "nulova_derivace";
    case konec_iterace::vodorovna_secna: return "vodorovna_secna";
    case konec_iterace::mimo_definici: return "mimo_definici";
    case konec_iterace::diverguje: return "diverguje";
    case konec_iterace::cyklus: return "cyklus";
    case konec_iterace::uvaznuti: return "uvaznuti";
    case konec_iterace::nelze_zpresnit: return "nelze_zpresnit";
    case konec_iterace::nejvic_kroku: return "nejvic_kroku";
    case konec_iterace::stejne_znamenko: return "stejne_znamenko";
    case konec_iterace::koren_v_krajnim_bode: break;
    }
    return "koren_v_krajnim_bode";
}

namespace {

std::string kroku_text(const vysledek_iterace& v) { return std::to_string(v.kroky.size()); }

veta interval(const vysledek_iterace& v) {
    return vypln(texty::puleni_interval_korene, {{"od", cislo_presne(v.od)}, {"po", cislo_presne(v.po)}});
}

}  // namespace

// The value is filled in for every ending; vypis_vysledku::veta marks the endings where
// misto_hodnoty is to stand in its place. Without a bracket both ends collapse to x.
vysledek_metody vysledek_behu(const vysledek_iterace& v, const zadani_metody& z) {
    vysledek_metody r;
    r.hodnota = v.x;
    r.konec_a = v.ma_interval ? v.od : v.x;
    r.konec_b = v.ma_interval ? v.po : v.x;
    r.stav = id_stavu(v.konec);
    const long long n = static_cast<long long>(v.kroky.size());
    const std::string x = cislo_presne(v.x), fx = cislo_odhadu(std::fabs(v.fx)), presnost = cislo_presne(z.presnost);
    // Only a point where f changes sign or |f| is within the tolerance is called a root.
    const bool koren = v_presnosti(v.fx, z.presnost) || v.ma_interval;
    switch (v.konec) {
    case konec_iterace::koren:
        r.zpravy.push_back(vypln(texty::iterace_presnost, n, {{"r", fx}, {"presnost", presnost}}));
        break;
    case konec_iterace::maly_krok: {
        // The iterate before the last sits at n - 2; after a single step it is the start, which
        // kroky does not hold.
        const double d = std::fabs(v.x - (n > 1 ? v.kroky[static_cast<std::size_t>(n - 2)].x : v.start.x));
        if (koren) {
            r.zpravy.push_back(vypln(texty::iterace_sirka, n, {{"d", cislo_odhadu(d)}, {"sirka", cislo_presne(z.sirka)}, {"r", fx}}));
        } else {
            r.vypis = vypis_vysledku::veta;
            r.misto_hodnoty = vypln(texty::iterace_sirka_bez_korene, {{"x", x}, {"d", cislo_odhadu(d)}, {"sirka", cislo_presne(z.sirka)},
                                                                      {"r", fx}, {"presnost", presnost}});
        }
        break;
    }
    case konec_iterace::nelze_zpresnit:
        // The same sentence serves both outcomes: beside the value when a root is known, in place
        // of it otherwise.
        if (!koren) r.vypis = vypis_vysledku::veta;
        (koren ? r.zpravy.emplace_back() : r.misto_hodnoty) =
            vypln(texty::iterace_nelze_zpresnit, {{"x", x}, {"r", fx}, {"presnost", presnost}});
        break;
    case konec_iterace::nulova_derivace: {
        // The slope can already fail at the starting point, when kroky is still empty.
        const krok_iterace& k = n > 0 ? v.kroky.back() : v.start;
        r.vypis = vypis_vysledku::veta;
        r.misto_hodnoty = vypln(texty::iterace_nulova_derivace, {{"x", cislo_presne(k.x)}, {"df", cislo_presne(k.dfx)}});
        break;
    }
    case konec_iterace::vodorovna_secna: {
        const double x1 = n > 1 ? v.kroky[static_cast<std::size_t>(n - 2)].x : v.start.x;
        r.vypis = vypis_vysledku::veta;
        r.misto_hodnoty = vypln(texty::iterace_vodorovna_secna, {{"x1", cislo_presne(x1)}, {"x2", x}, {"fx", cislo_presne(v.fx)}});
        break;
    }
    case konec_iterace::mimo_definici:
        r.vypis = vypis_vysledku::veta;
        r.misto_hodnoty = vypln(texty::iterace_mimo_definici, n, {{"x", x}});
        break;
    case konec_iterace::diverguje:
        r.vypis = vypis_vysledku::veta;
        r.misto_hodnoty = vypln(texty::iterace_diverguje, n, {{"x", x}});
        break;
    case konec_iterace::cyklus:
        r.vypis = vypis_vysledku::veta;
        // j is the number of the earlier iterate that x_n repeats: n = 6 with a period of 2 names
        // x_4, and 0 names the start.
        r.misto_hodnoty = vypln(texty::iterace_cyklus, v.delka_cyklu,
                                {{"x", x}, {"k", kroku_text(v)}, {"j", std::to_string(n - v.delka_cyklu)}});
        break;
    case konec_iterace::uvaznuti:
        r.vypis = vypis_vysledku::veta;
        r.misto_hodnoty = vypln(texty::iterace_uvaznuti, v.drzeno_kroku,
                                {{"konec", cislo_presne(v.drzeny_konec)}, {"od", cislo_presne(v.od)}, {"po", cislo_presne(v.po)}});
        break;
    case konec_iterace::nejvic_kroku:
        r.vypis = vypis_vysledku::veta;
        r.misto_hodnoty = vypln(texty::iterace_nejvic_kroku, n, {{"x", x}, {"r", fx}, {"presnost", presnost}});
        break;
    case konec_iterace::stejne_znamenko:
        r.vypis = vypis_vysledku::veta;
        r.misto_hodnoty = vypln(texty::iterace_stejne_znamenko);
        break;
    case konec_iterace::koren_v_krajnim_bode:
        r.vypis = vypis_vysledku::veta;
        r.misto_hodnoty = vypln(texty::iterace_koren_v_bode, {{"x", x}});
        break;
    }
    // Where the run found a change of sign, the bracket follows; uvaznuti names it already.
    if (v.ma_interval && v.konec != konec_iterace::uvaznuti && v.konec != konec_iterace::koren_v_krajnim_bode)
        r.zpravy.push_back(interval(v));
    return r;
}

double rad_konvergence(const std::vector<double>& x) {
    // The last steps above the rounding of x: below it the steps are noise.
    std::vector<double> d;
    for (std::size_t i = 1; i < x.size(); ++i) {
        const double krok = std::fabs(x[i] - x[i - 1]);
        if (!std::isfinite(krok)) return std::nan("");
        // The first step lost in rounding ends the collection, so later steps are ignored even if
        // they are larger.
        if (krok > 16 * std::numeric_limits<double>::epsilon() * std::fabs(x[i])) d.push_back(krok);
        else break;
    }
    // Two ratios need three steps, hence at least four values in x.
    if (d.size() < 3) return std::nan("");
    const double d1 = d[d.size() - 3], d2 = d[d.size() - 2], d3 = d[d.size() - 1];
    // This is the divisor, so it must stay clear of 0: the limit -0.05 asks d2 to be below about
    // 95% of d1. Steps 0.1, 0.01, 0.0001 give log 0.01 / log 0.1 = 2.
    const double dolni = std::log(d2 / d1);
    // Steps that do not shrink show no order.
    if (!(dolni < -0.05)) return std::nan("");
    return std::log(d3 / d2) / dolni;
}
