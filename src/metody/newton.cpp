// Newton's method, and the method's run for a menu row, which shows f'(x) of each step.
#include "newton.hpp"

#include <cmath>

#include "cisla.hpp"
#include "texty_jazyka.hpp"

// Follows tangents from x0 until a stopping rule holds, then tries to bracket the root.
// spust_newton obtains the derivative, runs newton, has vysledek_behu word the outcome and puts
// the list of steps in front of it. Throughout the loop h holds f and f' at the newest iterate, so
// one evaluation serves both the tests and the next tangent.
vysledek_iterace newton(const funkce_s_derivaci& f, double x0, const pravidla_zastaveni& p, const krok_metody& krok) {
    vysledek_iterace v;
    hodnota_a_derivace h = f(x0);
    v.vycisleni_f = v.vycisleni_df = 1;
    v.start = {x0, h.f, h.df};
    v.x = x0, v.fx = h.f;
    // Only an exact zero ends the run here; a start merely within the tolerance still takes a
    // step.
    if (h.f == 0) {
        v.konec = konec_iterace::koren_v_krajnim_bode;
        return v;
    }
    const double meritko = std::fabs(x0);
    double x = x0;
    for (int k = 1;; ++k) {
        // A nan value of f is reported ahead of the slope. That can happen only at x0, since a
        // later nan ends the run in the tests below.
        if (h.df == 0 || !std::isfinite(h.df)) {
            v.konec = std::isnan(h.f) ? konec_iterace::mimo_definici : konec_iterace::nulova_derivace;
            return v;
        }
        const double xn = x - h.f / h.df;
        // h is about to be overwritten, and the bracket search needs the value that belongs to x.
        const double fx_pred = h.f;
        h = f(xn);
        ++v.vycisleni_f, ++v.vycisleni_df;
        v.kroky.push_back({xn, h.f, h.df});
        v.x = xn, v.fx = h.f;
        krok(xn, std::fabs(h.f));
        // The order sets the reported reason: a nan iterate counts as divergence before f is
        // looked at, and reaching the tolerance wins over a small step.
        if (diverguje(xn, meritko)) v.konec = konec_iterace::diverguje;
        else if (std::isnan(h.f)) v.konec = konec_iterace::mimo_definici;
        else if (v_presnosti(h.f, p.presnost)) v.konec = konec_iterace::koren;
        else if (maly_krok(xn, x, p.sirka)) v.konec = konec_iterace::maly_krok;
        else if (xn == x) v.konec = konec_iterace::nelze_zpresnit;
        else if (int delka = delka_cyklu(v.kroky, v.start.x)) {
            v.konec = cyklus_v_zaokrouhleni(v.kroky, delka) ? konec_iterace::nelze_zpresnit : konec_iterace::cyklus;
            v.delka_cyklu = delka;
        } else if (k >= p.nejvic_kroku) v.konec = konec_iterace::nejvic_kroku;
        else {
            // x moves only when the run goes on, so after a stop it is still the previous iterate
            // and matches fx_pred.
            x = xn;
            continue;
        }
        if (v.konec != konec_iterace::diverguje && v.konec != konec_iterace::mimo_definici) {
            najdi_interval(v, x, fx_pred, xn, h.f);
            // The last iterates do not straddle the root: look one step to either side.
            if (!v.ma_interval && v.konec != konec_iterace::cyklus) {
                // For x^2 - 2, the iterates 1.416667 and 1.414216 both lie above the root. The
                // step is 0.002451, f at 1.411765 is negative, and the bracket becomes 1.411765 to
                // 1.414216. A step of 0 yields no bracket, as najdi_interval rejects equal points.
                const double d = std::fabs(xn - x);
                const double fl = f(xn - d).f, fp = f(xn + d).f;
                v.vycisleni_f += 2, v.vycisleni_df += 2;
                najdi_interval(v, xn - d, fl, xn, h.f);
                if (!v.ma_interval) najdi_interval(v, xn, h.f, xn + d, fp);
            }
        }
        return v;
    }
}

namespace {

vysledek_metody spust_newton(const funkce_x& f, const zadani_metody& z, const krok_metody& krok) {
    std::optional<funkce_s_derivaci> s_derivaci = derivace_funkce(f);
    if (!s_derivaci) {
        vysledek_metody r;
        r.hodnota = z.body[0];
        r.konec_a = r.konec_b = z.body[0];
        r.stav = "bez_derivace";
        r.vypis = vypis_vysledku::veta;
        r.misto_hodnoty = vypln(texty::newton_bez_derivace);
        return r;
    }
    // The trace shows f'(x) of each iterate: the slope of the next tangent.
    const krok_metody krok_s_derivaci = [&](double x, double y) {
        // The slope is sent before its step. It is computed anew because the sink receives just x
        // and |f|, and the counts in v leave this evaluation out.
        if (z.derivace_kroku) z.derivace_kroku((*s_derivaci)(x).df);
        krok(x, y);
    };
    vysledek_iterace v = newton(*s_derivaci, z.body[0], {z.presnost, z.sirka}, krok_s_derivaci);
    vysledek_metody r = vysledek_behu(v, z);
    // The steps with the tangent's slope, before what is said of the result.
    std::vector<veta> kroky;
    kroky.push_back(vypln(texty::newton_krok, {{"k", "0"}, {"x", cislo_presne(v.start.x)}, {"fx", cislo_presne(v.start.fx)},
                                               {"df", cislo_presne(v.start.dfx)}}));
    for (std::size_t i = 0; i < v.kroky.size(); ++i)
        kroky.push_back(vypln(texty::newton_krok, {{"k", std::to_string(i + 1)}, {"x", cislo_presne(v.kroky[i].x)},
                                                   {"fx", cislo_presne(v.kroky[i].fx)}, {"df", cislo_presne(v.kroky[i].dfx)}}));
    r.zpravy.insert(r.zpravy.begin(), kroky.begin(), kroky.end());
    return r;
}

}  // namespace

const metoda metoda_newton{"newton", druh_metody::koren, &texty::newton_nazev, {&texty::vyzva_x0, nullptr, nullptr},
                           &texty::newton_vysledek, spust_newton};
