// Forward-mode differentiation of a compiled expression.
#include "derivace.hpp"

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "gramatika.hpp"
#include "matematika.hpp"

namespace {

using operace = vyraz::operace;

struct dvojice {
    double f, df;
};

// The derivative of a^b: with a constant exponent b a^(b-1) a', which also holds at
// a = 0; otherwise a^b (b' ln a + b a'/a).
double derivace_mocniny(dvojice a, dvojice b, double hodnota) {
    if (b.df == 0) return a.df == 0 ? 0 : b.f * mocnina(a.f, b.f - 1) * a.df;
    const double z_exponentu = b.df * prirozeny_logaritmus(a.f);
    return hodnota * (a.df == 0 ? z_exponentu : z_exponentu + b.f * a.df / a.f);
}

// The derivative of a function of the grammar at u, times u'. Every function of the
// grammar has its case here: a new one without it fails the build (-Wswitch).
double derivace_funkce_gramatiky(double (*funkce)(double), double u, double hodnota, double du) {
    if (du == 0) return 0;
    const gramatika::funkce_vyrazu* f = nullptr;
    for (const gramatika::funkce_vyrazu& g : gramatika::funkce_gramatiky)
        if (g.hodnota == funkce) {
            f = &g;
            break;
        }
    if (!f) return std::nan("");
    using id = gramatika::id_funkce;
    double d = std::nan("");
    switch (f->id) {
        case id::sin: d = kosinus(u); break;
        case id::cos: d = -sinus(u); break;
        case id::tan: d = 1 + hodnota * hodnota; break;
        case id::asin: d = 1 / odmocnina(1 - u * u); break;
        case id::acos: d = -1 / odmocnina(1 - u * u); break;
        case id::atan: d = 1 / (1 + u * u); break;
        case id::sinh: d = hyperbolicky_kosinus(u); break;
        case id::cosh: d = hyperbolicky_sinus(u); break;
        case id::tanh: d = 1 - hodnota * hodnota; break;
        case id::exp: d = hodnota; break;
        case id::ln: d = 1 / u; break;
        case id::log: d = 1 / (u * prirozeny_logaritmus(10)); break;
        case id::sqrt: d = 0.5 / hodnota; break;
        case id::cbrt: d = 1 / (3 * hodnota * hodnota); break;
        case id::cot: d = -(1 + hodnota * hodnota); break;
        case id::acot: d = -1 / (1 + u * u); break;
        // |u| has no derivative at 0.
        case id::abs: d = u > 0 ? 1 : u < 0 ? -1 : std::nan(""); break;
    }
    return d * du;
}

}  // namespace

hodnota_a_derivace derivace(const vyraz& v, double x) {
    std::vector<dvojice> z;
    z.reserve(v.hloubka() + 1);
    auto vrch = [&z]() -> dvojice& { return z.back(); };
    auto vezmi = [&z]() {
        dvojice d = z.back();
        z.pop_back();
        return d;
    };
    // The values are computed by the same operations in the same order as the
    // expression's own evaluation, so f is the value the other methods see.
    for (const vyraz::instrukce& i : v.program()) {
        switch (i.kod) {
        case operace::cislo: z.push_back({i.cislo, 0}); break;
        case operace::promenna: z.push_back({x, 1}); break;
        case operace::plus: { dvojice b = vezmi(); vrch() = {vrch().f + b.f, vrch().df + b.df}; break; }
        case operace::minus: { dvojice b = vezmi(); vrch() = {vrch().f - b.f, vrch().df - b.df}; break; }
        case operace::krat: {
            dvojice b = vezmi(), a = vrch();
            vrch() = {a.f * b.f, a.df * b.f + a.f * b.df};
            break;
        }
        case operace::deleno: {
            dvojice b = vezmi(), a = vrch();
            vrch() = {a.f / b.f, (a.df * b.f - a.f * b.df) / (b.f * b.f)};
            break;
        }
        case operace::mocnina: {
            dvojice b = vezmi(), a = vrch();
            double h = mocnina(a.f, b.f);
            vrch() = {h, derivace_mocniny(a, b, h)};
            break;
        }
        case operace::plus_x: vrch() = {vrch().f + x, vrch().df + 1}; break;
        case operace::minus_x: vrch() = {vrch().f - x, vrch().df - 1}; break;
        case operace::krat_x: vrch() = {vrch().f * x, vrch().df * x + vrch().f}; break;
        case operace::deleno_x: { dvojice a = vrch(); vrch() = {a.f / x, (a.df * x - a.f) / (x * x)}; break; }
        case operace::plus_c: vrch().f = vrch().f + i.cislo; break;
        case operace::minus_c: vrch().f = vrch().f - i.cislo; break;
        case operace::krat_c: vrch() = {vrch().f * i.cislo, vrch().df * i.cislo}; break;
        case operace::deleno_c: vrch() = {vrch().f / i.cislo, vrch().df / i.cislo}; break;
        case operace::zaporne: vrch() = {-vrch().f, -vrch().df}; break;
        case operace::na_druhou:
        case operace::na_treti:
        case operace::na_konstantu: {
            const double n = i.kod == operace::na_druhou ? 2.0 : i.kod == operace::na_treti ? 3.0 : i.cislo;
            dvojice a = vrch();
            vrch() = {mocnina(a.f, n), derivace_mocniny(a, {n, 0}, 0)};
            break;
        }
        case operace::funkce: {
            dvojice a = vrch();
            double h = i.funkce(a.f);
            vrch() = {h, derivace_funkce_gramatiky(i.funkce, a.f, h, a.df)};
            break;
        }
        }
    }
    return {z.back().f, z.back().df};
}

namespace {

struct s_chybou {
    double f, chyba;  // the computed value, and a bound on its distance from the exact one
};

// A unit roundoff: + - * / and sqrt round to nearest; the elementary functions and
// powers, correctly rounded or the C library's, are given a whole unit in the last
// place.
constexpr double u = std::numeric_limits<double>::epsilon() / 2;
constexpr double ulp_funkce = 2 * u;

// An error e of the argument u0 moved through a function whose derivative there is
// d: first order, doubled for the curvature over [u0 - e, u0 + e]; a derivative that
// is no number (|u| at 0, sqrt at 0) gives no bound unless e is 0.
double preneseno(double d, double e) {
    if (e == 0) return 0;
    const double p = 2 * std::fabs(d) * e;
    return std::isnan(p) ? HUGE_VAL : p;
}

}  // namespace

double hranice_zaokrouhleni(const vyraz& v, double x) {
    std::vector<s_chybou> z;
    z.reserve(v.hloubka() + 1);
    auto vrch = [&z]() -> s_chybou& { return z.back(); };
    auto vezmi = [&z]() {
        s_chybou d = z.back();
        z.pop_back();
        return d;
    };
    // A constant that is a whole number is exact; another was rounded when read.
    auto konstanta = [](double c) { return s_chybou{c, std::floor(c) == c ? 0 : u * std::fabs(c)}; };
    auto soucet = [](double h, double ea, double eb) { return s_chybou{h, ea + eb + u * std::fabs(h)}; };
    auto soucin = [](double a, double ea, double b, double eb) {
        const double h = a * b;
        return s_chybou{h, std::fabs(a) * eb + std::fabs(b) * ea + ea * eb + u * std::fabs(h)};
    };
    auto podil = [](double a, double ea, double b, double eb) {
        const double h = a / b;
        if (!(std::fabs(b) > eb)) return s_chybou{h, HUGE_VAL};
        return s_chybou{h, (ea + std::fabs(h) * eb) / (std::fabs(b) - eb) + u * std::fabs(h)};
    };
    auto mocnina_s_chybou = [](s_chybou a, s_chybou b) {
        const double h = mocnina(a.f, b.f);
        double e = ulp_funkce * std::fabs(h);
        if (a.chyba != 0) e += preneseno(b.f * mocnina(a.f, b.f - 1), a.chyba);
        if (b.chyba != 0) e += preneseno(h * prirozeny_logaritmus(std::fabs(a.f)), b.chyba);
        return s_chybou{h, e};
    };
    // The same operations in the same order as the expression's own evaluation.
    for (const vyraz::instrukce& i : v.program()) {
        switch (i.kod) {
        case operace::cislo: z.push_back(konstanta(i.cislo)); break;
        case operace::promenna: z.push_back({x, 0}); break;
        case operace::plus: { s_chybou b = vezmi(); vrch() = soucet(vrch().f + b.f, vrch().chyba, b.chyba); break; }
        case operace::minus: { s_chybou b = vezmi(); vrch() = soucet(vrch().f - b.f, vrch().chyba, b.chyba); break; }
        case operace::krat: { s_chybou b = vezmi(); vrch() = soucin(vrch().f, vrch().chyba, b.f, b.chyba); break; }
        case operace::deleno: { s_chybou b = vezmi(); vrch() = podil(vrch().f, vrch().chyba, b.f, b.chyba); break; }
        case operace::mocnina: { s_chybou b = vezmi(); vrch() = mocnina_s_chybou(vrch(), b); break; }
        case operace::plus_x: vrch() = soucet(vrch().f + x, vrch().chyba, 0); break;
        case operace::minus_x: vrch() = soucet(vrch().f - x, vrch().chyba, 0); break;
        case operace::krat_x: vrch() = soucin(vrch().f, vrch().chyba, x, 0); break;
        case operace::deleno_x: vrch() = podil(vrch().f, vrch().chyba, x, 0); break;
        case operace::plus_c: {
            const s_chybou c = konstanta(i.cislo);
            vrch() = soucet(vrch().f + c.f, vrch().chyba, c.chyba);
            break;
        }
        case operace::minus_c: {
            const s_chybou c = konstanta(i.cislo);
            vrch() = soucet(vrch().f - c.f, vrch().chyba, c.chyba);
            break;
        }
        case operace::krat_c: {
            const s_chybou c = konstanta(i.cislo);
            vrch() = soucin(vrch().f, vrch().chyba, c.f, c.chyba);
            break;
        }
        case operace::deleno_c: {
            const s_chybou c = konstanta(i.cislo);
            vrch() = podil(vrch().f, vrch().chyba, c.f, c.chyba);
            break;
        }
        case operace::zaporne: vrch().f = -vrch().f; break;
        case operace::na_druhou:
        case operace::na_treti:
        case operace::na_konstantu: {
            const double n = i.kod == operace::na_druhou ? 2.0 : i.kod == operace::na_treti ? 3.0 : i.cislo;
            vrch() = mocnina_s_chybou(vrch(), {n, 0});
            break;
        }
        case operace::funkce: {
            s_chybou a = vrch();
            const double h = i.funkce(a.f);
            // |u| moves by no more than u does.
            const double d = nazev_funkce_vyrazu(i.funkce) == "abs" ? 1 : derivace_funkce_gramatiky(i.funkce, a.f, h, 1);
            vrch() = {h, preneseno(d, a.chyba) + ulp_funkce * std::fabs(h)};
            break;
        }
        }
    }
    return z.back().chyba;
}

double hranice_zaokrouhleni(const funkce_x& f, double x) {
    const vyraz* v = f.target<vyraz>();
    return v ? hranice_zaokrouhleni(*v, x) : 0;
}

std::optional<funkce_s_derivaci> derivace_funkce(const funkce_x& f) {
    const vyraz* v = f.target<vyraz>();
    if (!v) return std::nullopt;
    // Valid as long as f: the expression is the one f holds.
    return funkce_s_derivaci([v](double x) { return derivace(*v, x); });
}
