// Run on the target platform (Windows under Wine): the console and step-row number
// formats give the same digits as on Linux, whatever the C runtime's printf does.
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "cisla.hpp"

namespace {

struct ocekavani {
    double x;
    const char* g;
    const char* lf;
};

const ocekavani tabulka[] = {
    {8, "8", "8.000000"},
    {-0.5, "-0.5", "-0.500000"},
    {7.1415926, "7.14159", "7.141593"},
    {1e6, "1e+06", "1000000.000000"},
    {123456, "123456", "123456.000000"},
    {1e-5, "1e-05", "0.000010"},
    {0.0001, "0.0001", "0.000100"},
    {1e100, "1e+100", "10000000000000000159028911097599180468360808563945281389781327557747838772170381060813469985856815104.000000"},
    {-1e-300, "-1e-300", "-0.000000"},
    {2.75, "2.75", "2.750000"},
    {0.4375, "0.4375", "0.437500"},
    {std::numeric_limits<double>::infinity(), "inf", "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf", "-inf"},
};

}  // namespace

int main() {
    int chyb = 0;
    for (const ocekavani& o : tabulka) {
        if (cislo_g(o.x) != o.g || cislo_pevne(o.x, 6) != o.lf) {
            std::printf("FAIL %s: got %s and %s\n", o.g, cislo_g(o.x).c_str(), cislo_pevne(o.x, 6).c_str());
            ++chyb;
        }
    }
    // For information: where this platform's own printf would have differed.
    int jinak = 0;
    for (const ocekavani& o : tabulka) {
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%g", o.x);
        if (buffer != std::string(o.g)) {
            if (jinak++ == 0) std::printf("the C runtime's printf differs, e.g. %%g of %s gives %s\n", o.g, buffer);
        }
    }
    std::printf("%d passed, %d failed\n", static_cast<int>(std::size(tabulka)) - chyb, chyb);
    return chyb == 0 ? 0 : 1;
}
