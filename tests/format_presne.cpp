// The shortest exact form of a number is the same text in every build: a table of
// what std::to_chars writes on Linux, checked where the program runs (natively and
// under node), and, where the library has to_chars, the printf form made without it
// against to_chars on many numbers of every size.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "cisla.hpp"

namespace {

struct ocekavani {
    double x;
    const char* text;
};

const double nekonecno = std::numeric_limits<double>::infinity();

const ocekavani tabulka[] = {
    {0.0, "0"},
    {-0.0, "-0"},
    {10, "10"},
    {-10, "-10"},
    {1000, "1000"},
    {-1000, "-1000"},
    {10000, "10000"},
    {100000, "1e+05"},
    {123456, "123456"},
    {1e7, "1e+07"},
    {1.5e7, "1.5e+07"},
    {1e15, "1e+15"},
    {1000000000001000, "1000000000001000"},
    {9007199254740992, "9007199254740992"},
    {1e22, "1e+22"},
    {1e23, "1e+23"},
    {1.2345678901234568e+20, "123456789012345683968"},
    {0.1, "0.1"},
    {0.001, "0.001"},
    {0.0001, "1e-04"},
    {1.5e-5, "1.5e-05"},
    {1.23e-5, "1.23e-05"},
    {-0.5, "-0.5"},
    {2.75, "2.75"},
    {4.35, "4.35"},
    {1.0 / 3, "0.3333333333333333"},
    {100000.5, "100000.5"},
    {5e-324, "5e-324"},
    {2.2250738585072014e-308, "2.2250738585072014e-308"},
    {1.7976931348623157e308, "1.7976931348623157e+308"},
    {8.673617379884035e-19, "8.673617379884035e-19"},
    {1.5e300, "1.5e+300"},
    {nekonecno, "inf"},
    {-nekonecno, "-inf"},
    {std::numeric_limits<double>::quiet_NaN(), "nan"},
};

}  // namespace

int main() {
    int chyb = 0;
    for (const ocekavani& o : tabulka) {
        std::string presne = cislo_presne(o.x), bez = cislo_presne_printf(o.x);
        if (presne != o.text || bez != o.text) {
            std::printf("FAIL %s: cislo_presne %s, printf form %s\n", o.text, presne.c_str(), bez.c_str());
            ++chyb;
        }
    }
    int porovnano = 0;
#ifdef __cpp_lib_to_chars
    // Random bit patterns cover every exponent; small integers and short decimals are
    // what the program mostly writes.
    std::mt19937_64 nahoda(27);
    for (int i = 0; i < 300000; ++i) {
        double x;
        if (i % 3 == 0) {
            std::uint64_t bity = nahoda();
            std::memcpy(&x, &bity, sizeof x);
        } else if (i % 3 == 1) {
            x = static_cast<double>(static_cast<std::int64_t>(nahoda() >> (nahoda() % 64))) * (i % 2 ? 1 : -1);
        } else {
            x = static_cast<double>(static_cast<std::int64_t>(nahoda() % 2000000) - 1000000) *
                std::pow(10.0, static_cast<int>(nahoda() % 40) - 20);
        }
        // Powers of two, where the gap below x is half the gap above.
        if (i < 2098) x = std::ldexp(1.0, i - 1074);
        if (std::isnan(x)) continue;
        char buffer[64];
        std::string ocekavane(buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
        std::string bez = cislo_presne_printf(x);
        ++porovnano;
        if (bez != ocekavane) {
            if (++chyb < 20) std::printf("FAIL %.17g: to_chars %s, printf form %s\n", x, ocekavane.c_str(), bez.c_str());
        }
    }
#endif
    std::printf("%d in the table, %d compared with to_chars, %d failed\n",
                static_cast<int>(std::size(tabulka)), porovnano, chyb);
    return chyb == 0 ? 0 : 1;
}
