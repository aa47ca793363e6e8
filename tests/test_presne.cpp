// The accurate sin and pow against the correctly rounded values of hard arguments, bit
// for bit. Runs with the other tests on Linux and on the target under Wine; for
// information it also says how far this platform's own sin and pow are from the table.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "matematika.hpp"
#include "presne_hodnoty.hpp"

namespace {

std::uint64_t bity(double y) {
    std::uint64_t b;
    std::memcpy(&b, &y, sizeof b);
    return b;
}

// Position of y among the ordered doubles, so that neighbours differ by one.
std::int64_t poradi(double y) {
    const std::uint64_t znamenko = std::uint64_t{1} << 63;
    std::uint64_t b = bity(y);
    return (b & znamenko) ? -static_cast<std::int64_t>(b & ~znamenko) : static_cast<std::int64_t>(b);
}

// Units in the last place between a and b; -0 and +0 are one apart, as their bits differ.
double ulp_od(double a, double b) {
    if (bity(a) == bity(b)) return 0;
    if (a == 0 && b == 0) return 1;
    std::int64_t pa = poradi(a), pb = poradi(b);
    // In unsigned arithmetic: from -inf to +inf does not fit in a signed difference.
    std::uint64_t rozdil = pa > pb ? static_cast<std::uint64_t>(pa) - static_cast<std::uint64_t>(pb)
                                   : static_cast<std::uint64_t>(pb) - static_cast<std::uint64_t>(pa);
    return static_cast<double>(rozdil);
}

struct funkce {
    const char* nazev;
    double (*presna)(double);
    double (*knihovni)(double);
    double presna_hodnota::*ocekavano;
};

const funkce funkce_tabulky[] = {
    {"sin", [](double x) { return presne::sin(x); }, [](double x) { return std::sin(x); },
     &presna_hodnota::sinus},
    {"pow(x, 2)", [](double x) { return presne::pow(x, 2.0); }, [](double x) { return std::pow(x, 2.0); },
     &presna_hodnota::na_druhou},
    {"pow(x, 3)", [](double x) { return presne::pow(x, 3.0); }, [](double x) { return std::pow(x, 3.0); },
     &presna_hodnota::na_treti},
};

}  // namespace

int main() {
    int chyb = 0, hodnot = 0;
    for (const funkce& f : funkce_tabulky) {
        int jinak = 0;
        double nejvic = 0;
        const char* kde = "";
        for (const presna_hodnota& h : presne_hodnoty) {
            double ocekavano = h.*f.ocekavano;
            double y = f.presna(h.x);
            ++hodnot;
            if (bity(y) != bity(ocekavano)) {
                std::printf("FAIL %s of %s: got %.17g, expected %.17g (%.0f ulp)\n", f.nazev, h.nazev, y,
                            ocekavano, ulp_od(y, ocekavano));
                ++chyb;
            }
            // Through a volatile, so that the compiler cannot work the value out itself.
            volatile double x = h.x;
            double odchylka = ulp_od(f.knihovni(x), ocekavano);
            if (odchylka > 0) ++jinak;
            if (odchylka > nejvic) nejvic = odchylka, kde = h.nazev;
        }
        if (jinak > 0) {
            std::printf("the C library's %s differs in %d of %d rows, by up to %.3g ulp (%s)\n", f.nazev, jinak,
                        static_cast<int>(std::size(presne_hodnoty)), nejvic, kde);
        } else {
            std::printf("the C library's %s is correctly rounded in all %d rows\n", f.nazev,
                        static_cast<int>(std::size(presne_hodnoty)));
        }
    }
    std::printf("%d passed, %d failed\n", hodnot - chyb, chyb);
    return chyb == 0 ? 0 : 1;
}
