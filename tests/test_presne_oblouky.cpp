// The fast asin, acos and atan against libquadmath's 128-bit values: the error of each
// path measured against the bound it hands to the rounding test, on many arguments over
// the whole domain; the functions bit for bit against the 128-bit value rounded once (what
// they gave before the fast paths); and the arguments with a value of their own.
#include <quadmath.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "matematika.hpp"
#include "matematika_rychle_oblouky.hpp"

namespace {

using presne::rychle::odhad;

std::uint64_t bity(double y) {
    std::uint64_t b;
    std::memcpy(&b, &y, sizeof b);
    return b;
}

bool stejne(double a, double b) { return bity(a) == bity(b) || (a != a && b != b); }

double nahodne(std::mt19937_64& n, double od, double po) { return std::uniform_real_distribution<double>(od, po)(n); }

// 2^u for u uniform in [od, po): every binade alike.
double logaritmicky(std::mt19937_64& n, double od, double po) { return std::exp2(nahodne(n, od, po)); }

double se_znamenkem(std::mt19937_64& n, double x) { return n() & 1 ? -x : x; }

// A few units in the last place from x, either way.
double vedle(std::mt19937_64& n, double x) {
    for (int k = static_cast<int>(n() % 8); k > 0; --k) x = std::nextafter(x, n() & 1 ? 10.0 : -10.0);
    return x;
}

// asin and acos: the whole interval, next to +-1 (where 1 - x^2 cancels), tiny ones,
// next to where the two formulas meet.
double argument_asin(std::mt19937_64& n) {
    switch (n() % 5) {
        case 0: return nahodne(n, -1, 1);
        case 1: return se_znamenkem(n, 1 - logaritmicky(n, -53, -1));
        case 2: return se_znamenkem(n, logaritmicky(n, -60, 0));
        case 3: return se_znamenkem(n, vedle(n, presne::rychle::oblouky::hranice_asin));
        default: return se_znamenkem(n, logaritmicky(n, -1075, -20));
    }
}

// atan: every exponent, ordinary ones, next to 1 and next to the table's midpoints
// (i + 1/2)/128 and their reciprocals, where the nearest entry changes.
double argument_atan(std::mt19937_64& n) {
    double stred = (static_cast<double>(n() % 128) + 0.5) / 128;
    switch (n() % 5) {
        case 0: return se_znamenkem(n, logaritmicky(n, -1075, 1024));
        case 1: return se_znamenkem(n, logaritmicky(n, -30, 60));
        case 2: return nahodne(n, -10, 10);
        case 3: return se_znamenkem(n, vedle(n, n() & 1 ? 1.0 : stred));
        default: return se_znamenkem(n, vedle(n, 1 / stred));
    }
}

struct funkce {
    const char* nazev;
    double (*presna)(double);
    bool (*rychla)(double, double&);
    __float128 (*q)(__float128);
    // The double-double path where it is taken, for its error.
    bool (*v_mezich)(double);
    odhad (*dd)(double);
    double (*argument)(std::mt19937_64&);
};

const funkce funkce_tabulky[] = {
    {"asin", presne::asin, presne::rychle::asin, asinq,
     [](double x) { return std::fabs(x) >= 0x1p-27 && std::fabs(x) < 1; },
     [](double x) { odhad v = presne::rychle::oblouky::oblouk_dd(std::fabs(x), false); return x < 0 ? odhad{-v.h, -v.l, v.chyba} : v; },
     argument_asin},
    {"acos", presne::acos, presne::rychle::acos, acosq, [](double x) { return std::fabs(x) < 1; },
     [](double x) { return presne::rychle::oblouky::oblouk_dd(x, true); }, argument_asin},
    {"atan", presne::atan, presne::rychle::atan, atanq,
     [](double x) { return std::fabs(x) >= 0x1p-27 && std::fabs(x) < 0x1p54; },
     [](double x) { odhad v = presne::rychle::oblouky::atan_dd(std::fabs(x)); return x < 0 ? odhad{-v.h, -v.l, v.chyba} : v; },
     argument_atan},
};

// On many arguments: |h + l - the 128-bit value| must stay within a quarter of the
// bound handed to the rounding test (a bound that is too tight shows here long before
// it rounds wrongly), and the function must give the 128-bit value rounded, bit for bit,
// whether the fast path decided or not.
int nahodne_argumenty(int& hodnot) {
    int chyb = 0;
    for (const funkce& f : funkce_tabulky) {
        std::mt19937_64 nahoda(38);
        double nejvic = 0, relativne = 0;
        int poctu = 0, rozhodnuto = 0, jinak = 0;
        for (int i = 0; i < 200000; ++i) {
            double x = f.argument(nahoda);
            __float128 presne = f.q(x);
            double ocekavano = static_cast<double>(presne);
            ++hodnot;
            double y = f.presna(x), z;
            if (!stejne(y, ocekavano) && ++jinak <= 10)
                std::printf("FAIL %s(%a): got %a, expected %a\n", f.nazev, x, y, ocekavano);
            if (f.rychla(x, z)) ++rozhodnuto;
            if (!f.v_mezich(x)) continue;
            odhad v = f.dd(x);
            __float128 odchylka = fabsq((__float128(v.h) + __float128(v.l)) - presne);
            double pomer = static_cast<double>(odchylka / __float128(v.chyba));
            ++poctu;
            if (pomer > nejvic) nejvic = pomer;
            if (presne != 0 && static_cast<double>(odchylka / fabsq(presne)) > relativne)
                relativne = static_cast<double>(odchylka / fabsq(presne));
            if (!(pomer <= 0.25) && ++chyb <= 10)
                std::printf("FAIL %s(%a): the fast path is off by %.3g of its bound\n", f.nazev, x, pomer);
        }
        chyb += jinak;
        std::printf("the fast %s is off by at most %.3g of its bound (2^%.1f relatively) in %d arguments; "
                    "it decided %d of 200000, %d results differ\n",
                    f.nazev, nejvic, relativne > 0 ? std::log2(relativne) : -999.0, poctu, rozhodnuto, jinak);
    }
    return chyb;
}

// Arguments with a value of their own: zeros keep their sign, |x| > 1 and NaN give NaN,
// the ends of the intervals, subnormals, where the paths change.
int zvlastni_argumenty(int& hodnot) {
    constexpr double nekonecno = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double pi_pul = 0x1.921fb54442d18p0, pi = 0x1.921fb54442d18p1;
    // x, and asin x, acos x, atan x in the order of funkce_tabulky.
    struct pripad {
        double x, hodnoty[3];
    };
    const pripad pripady[] = {
        {0.0, {0.0, pi_pul, 0.0}},
        {-0.0, {-0.0, pi_pul, -0.0}},
        {1.0, {pi_pul, 0.0, 0x1.921fb54442d18p-1}},
        {-1.0, {-pi_pul, pi, -0x1.921fb54442d18p-1}},
        {nekonecno, {nan, nan, pi_pul}},
        {-nekonecno, {nan, nan, -pi_pul}},
        {nan, {nan, nan, nan}},
        {0x1.0000000000001p0, {nan, nan, 0x1.921fb54442d19p-1}},
        {-2.0, {nan, nan, -0x1.1b6e192ebbe44p0}},
        {0x1p-1074, {0x1p-1074, pi_pul, 0x1p-1074}},
        {-0x1p-1022, {-0x1p-1022, pi_pul, -0x1p-1022}},
        {0x1.fffffffffffffp-28, {0x1.fffffffffffffp-28, 0x1.921fb52442d18p0, 0x1.fffffffffffffp-28}},
        {0x1p54, {nan, nan, pi_pul}},
        {0x1.fffffffffffffp53, {nan, nan, pi_pul}},
        {std::numeric_limits<double>::max(), {nan, nan, pi_pul}},
    };
    int chyb = 0;
    for (const pripad& p : pripady) {
        for (int j = 0; j < 3; ++j) {
            const funkce& f = funkce_tabulky[j];
            double ocekavano = p.hodnoty[j];
            ++hodnot;
            double y = f.presna(p.x);
            if (!stejne(y, ocekavano) || !stejne(y, static_cast<double>(f.q(p.x)))) {
                std::printf("FAIL %s(%a): got %a, expected %a, 128-bit %a\n", f.nazev, p.x, y, ocekavano,
                            static_cast<double>(f.q(p.x)));
                ++chyb;
            }
        }
    }
    return chyb;
}

}  // namespace

int main() {
    int hodnot = 0;
    int chyb = zvlastni_argumenty(hodnot) + nahodne_argumenty(hodnot);
    std::printf("%d passed, %d failed\n", hodnot - chyb, chyb);
    return chyb == 0 ? 0 : 1;
}
