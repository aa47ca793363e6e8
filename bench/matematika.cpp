// Time per evaluation of each function of the expressions' grammar: the C library's
// and the accurate one, on typical arguments (what the sessions mostly meet) and on
// huge ones (where the fast paths give way to the 128-bit path), with the share of
// evaluations the fast path decided.
// Without arguments: the whole table, each figure the median of five timings.
// With "FUNKCE typicke|velke knihovna|presna N": only N evaluations of that one, for
// timing the whole process from outside.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "matematika.hpp"
#include "matematika_rychle.hpp"
#include "matematika_rychle_oblouky.hpp"
#include "matematika_rychle_odmocnina.hpp"

namespace {

// Benchmarks pairs of double functions from one table, where a row joins a C library call, its
// accurate counterpart, the fast path alone and two argument ranges. For a chosen range, vytvor
// builds one argument set, ns_na_vycisleni times each of the two functions over it through
// spocitej, and podil_rychlych runs the fast path over the same set outside the timing. Both
// figures and the share in a table cell therefore describe identical inputs. The single-function
// mode of main shares vytvor and spocitej but takes no time itself.
struct funkce {
    const char* nazev;
    double (*knihovni)(double, double);
    double (*presna)(double, double);
    bool (*rychle)(double, double, double&);  // the fast path alone, for its share
    // Arguments: x from 10^od to 10^po (or linearly when linearne), with random
    // sign when se_znamenkem; y for pow.
    struct rozsah {
        // The same pair means different things by mode: -3 and 3 give 0.001 to 1000 as powers of
        // ten, but -3 to 3 when linearne is set.
        double od, po;
        bool linearne, se_znamenkem;
    } typicke, velke;
};

// Cycles through eight exponents by index, whole and fractional, positive and negative. The 100000
// arguments divide evenly, so each exponent is used 12500 times.
double mocnitel(std::size_t i) {
    static const double y[] = {0.5, -1.5, 2.5, 0.3, 3, -2, 1.7, 7};
    return y[i % 8];
}

// One-argument functions take an ignored second double so that one pointer type fits all rows. The
// huge ranges keep results finite: x^2 stops at 10^150 and x^3 at 10^100, both giving 10^300, and
// x^y reaches at most (10^40)^7 = 10^280. The x^y ranges carry no sign, so its fast path gets x
// directly, while x^2 and x^3 pass the absolute value.
const funkce tabulka[] = {
    {"sin", [](double x, double) { return std::sin(x); }, [](double x, double) { return presne::sin(x); },
     [](double x, double, double& y) { return presne::rychle::sin(x, y); }, {-10, 10, true, false},
     {6, 22, false, true}},
    {"cos", [](double x, double) { return std::cos(x); }, [](double x, double) { return presne::cos(x); },
     [](double x, double, double& y) { return presne::rychle::cos(x, y); }, {-10, 10, true, false},
     {6, 22, false, true}},
    {"tan", [](double x, double) { return std::tan(x); }, [](double x, double) { return presne::tan(x); },
     [](double x, double, double& y) { return presne::rychle::tan(x, y); }, {-10, 10, true, false},
     {6, 22, false, true}},
    {"asin", [](double x, double) { return std::asin(x); }, [](double x, double) { return presne::asin(x); },
     [](double x, double, double& y) { return presne::rychle::asin(x, y); }, {-1, 1, true, false}, {-1, 1, true, false}},
    {"acos", [](double x, double) { return std::acos(x); }, [](double x, double) { return presne::acos(x); },
     [](double x, double, double& y) { return presne::rychle::acos(x, y); }, {-1, 1, true, false}, {-1, 1, true, false}},
    {"atan", [](double x, double) { return std::atan(x); }, [](double x, double) { return presne::atan(x); },
     [](double x, double, double& y) { return presne::rychle::atan(x, y); }, {-10, 10, true, false}, {6, 22, false, true}},
    {"sinh", [](double x, double) { return std::sinh(x); }, [](double x, double) { return presne::sinh(x); },
     [](double x, double, double& y) { return presne::rychle::sinh(x, y); }, {-5, 5, true, false},
     {-700, 700, true, false}},
    {"cosh", [](double x, double) { return std::cosh(x); }, [](double x, double) { return presne::cosh(x); },
     [](double x, double, double& y) { return presne::rychle::cosh(x, y); }, {-5, 5, true, false},
     {-700, 700, true, false}},
    {"tanh", [](double x, double) { return std::tanh(x); }, [](double x, double) { return presne::tanh(x); },
     [](double x, double, double& y) { return presne::rychle::tanh(x, y); }, {-3, 3, true, false},
     {-700, 700, true, false}},
    {"exp", [](double x, double) { return std::exp(x); }, [](double x, double) { return presne::exp(x); },
     [](double x, double, double& y) { return presne::rychle::exp(x, y); }, {-20, 20, true, false},
     {-745, 709, true, false}},
    {"ln", [](double x, double) { return std::log(x); }, [](double x, double) { return presne::log(x); },
     [](double x, double, double& y) { return presne::rychle::log(x, y); }, {-3, 3, false, false},
     {-300, 300, false, false}},
    {"log", [](double x, double) { return std::log10(x); }, [](double x, double) { return presne::log10(x); },
     [](double x, double, double& y) { return presne::rychle::log10(x, y); }, {-3, 3, false, false},
     {-300, 300, false, false}},
    // cot and acot are one operation on tan and atan; cbrt starts from the C library's.
    {"cot", [](double x, double) { return 1 / std::tan(x); }, [](double x, double) { return 1 / presne::tan(x); },
     [](double x, double, double& y) { return presne::rychle::tan(x, y); }, {-10, 10, true, false},
     {6, 22, false, true}},
    {"acot", [](double x, double) { return 1.5707963267948966 - std::atan(x); },
     [](double x, double) { return 1.5707963267948966 - presne::atan(x); },
     [](double x, double, double& y) { return presne::rychle::atan(x, y); }, {-10, 10, true, false},
     {6, 22, false, true}},
    {"cbrt", [](double x, double) { return std::cbrt(x); }, [](double x, double) { return presne::cbrt(x); },
     [](double x, double, double& y) { return presne::rychle::cbrt(x, y); }, {-3, 3, false, true},
     {-300, 300, false, true}},
    {"x^2", [](double x, double) { return std::pow(x, 2.0); }, [](double x, double) { return mocnina(x, 2.0); },
     [](double x, double, double& y) { return presne::rychle::pow_abs(std::fabs(x), 2, y); },
     {-3, 3, false, true}, {-150, 150, false, true}},
    {"x^3", [](double x, double) { return std::pow(x, 3.0); }, [](double x, double) { return mocnina(x, 3.0); },
     [](double x, double, double& y) { return presne::rychle::pow_abs(std::fabs(x), 3, y); },
     {-3, 3, false, true}, {-100, 100, false, true}},
    {"x^y", [](double x, double y) { return std::pow(x, y); }, [](double x, double y) { return presne::pow(x, y); },
     [](double x, double y, double& v) { return presne::rychle::pow_abs(x, y, v); }, {-1, 2, false, false},
     {-40, 40, false, false}},
};

// Parallel arrays: x[j] and y[j] form one call, so both must have the same length.
struct argumenty {
    std::vector<double> x, y;
};

argumenty vytvor(const funkce& f, const funkce::rozsah& r) {
    // The fixed seed gives the same arguments on each call with the same row and range, so runs of
    // one build can be compared.
    std::mt19937_64 nahoda(38);
    std::uniform_real_distribution<double> u(r.od, r.po);
    argumenty a;
    for (std::size_t i = 0; i < 100000; ++i) {
        // Drawing the exponent uniformly gives each decade equal weight: a draw of 2.5 becomes
        // about 316. A linear draw from 10^6 to 10^22 would almost never fall below 10^20.
        double v = r.linearne ? u(nahoda) : std::pow(10.0, u(nahoda));
        // The extra draw happens only for signed ranges; an odd integer makes the value negative.
        if (r.se_znamenkem && nahoda() % 2) v = -v;
        a.x.push_back(v);
        // The others get 0 as a filler, because spocitej and podil_rychlych read y at every index.
        a.y.push_back(std::strcmp(f.nazev, "x^y") == 0 ? mocnitel(i) : 0.0);
    }
    return a;
}

// Evaluations over the arguments, repeated; the sum keeps them from being optimised away.
double spocitej(double (*g)(double, double), const argumenty& a, long long kolik) {
    // Being volatile, the sum is loaded and stored at each step. That cost is part of both
    // timings, so it pulls their ratio slightly towards 1.
    volatile double soucet = 0;
    std::size_t n = a.x.size();
    for (long long i = 0; i < kolik; ++i) {
        // Wraps round when more evaluations are asked for than there are arguments: 300000 over
        // 100000 makes three passes. The set must not be empty, or this divides by zero.
        std::size_t j = static_cast<std::size_t>(i) % n;
        soucet = soucet + g(a.x[j], a.y[j]);
    }
    return soucet;
}

double ns_na_vycisleni(double (*g)(double, double), const argumenty& a) {
    std::vector<double> casy;
    for (int opakovani = 0; opakovani < 5; ++opakovani) {
        // A steady clock cannot be set back or forward during a round, so a system time change
        // does not distort it.
        auto zacatek = std::chrono::steady_clock::now();
        spocitej(g, a, 300000);
        std::chrono::duration<double, std::nano> trvani = std::chrono::steady_clock::now() - zacatek;
        // The divisor must match the count passed to spocitej above.
        casy.push_back(trvani.count() / 300000);
    }
    std::sort(casy.begin(), casy.end());
    // Index 2 is the middle of five sorted values, so up to two slow rounds cannot set the result;
    // it has to change along with the number of rounds.
    return casy[2];
}

// Counts the calls in which the fast path returned true and gives them as a percentage: 75000 of
// 100000 is 75. The value left in y is ignored.
double podil_rychlych(const funkce& f, const argumenty& a) {
    if (f.rychle == nullptr) return 0;
    std::size_t rozhodnuto = 0;
    double y;
    for (std::size_t i = 0; i < a.x.size(); ++i) rozhodnuto += f.rychle(a.x[i], a.y[i], y);
    return 100.0 * static_cast<double>(rozhodnuto) / static_cast<double>(a.x.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5) {
        for (const funkce& f : tabulka) {
            if (std::strcmp(f.nazev, argv[1]) != 0) continue;
            // Any word other than velke selects the typical range, just as any word other than
            // presna below selects the C library.
            argumenty a = vytvor(f, std::strcmp(argv[2], "velke") == 0 ? f.velke : f.typicke);
            spocitej(std::strcmp(argv[3], "presna") == 0 ? f.presna : f.knihovni, a, std::atoll(argv[4]));
            // The process time seen from outside also includes building the 100000 arguments, a
            // fixed cost that weighs less as N grows.
            return 0;
        }
        std::fprintf(stderr, "no function %s\n", argv[1]);
        // Reached only when no row has the given name, which is compared exactly, including case.
        return 2;
    }
    std::printf("ns per evaluation, median of 5; fast: evaluations the fast path decided\n");
    std::printf("%-5s | %-38s | %-38s\n", "", "typical arguments", "huge arguments");
    std::printf("%-5s | %8s %8s %6s %8s | %8s %8s %6s %8s\n", "", "C lib", "accurate", "ratio", "fast", "C lib",
                "accurate", "ratio", "fast");
    for (const funkce& f : tabulka) {
        std::printf("%-5s", f.nazev);
        // Typical comes first, to match the column groups of the heading.
        for (const funkce::rozsah* r : {&f.typicke, &f.velke}) {
            argumenty a = vytvor(f, *r);
            double knihovni = ns_na_vycisleni(f.knihovni, a), presna = ns_na_vycisleni(f.presna, a);
            // A ratio above 1 means the accurate function is slower: 10 ns against 25 ns prints
            // 2.5.
            std::printf(" | %8.1f %8.1f %6.1f %7.2f%%", knihovni, presna, presna / knihovni, podil_rychlych(f, a));
        }
        std::printf("\n");
    }
}
