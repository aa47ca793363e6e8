// sin and pow in 128-bit long double, rounded once to double: where long double has
// 113 bits (WebAssembly), the same as the quadmath version elsewhere.
#include <cmath>

#include "matematika.hpp"

namespace presne {

double sin(double x) { return static_cast<double>(std::sin(static_cast<long double>(x))); }

// The library's long double pow is only its double pow; the catalogue's exponents are
// small whole numbers, and their products are exact or rounded once in 113 bits.
double pow(double x, double n) {
    if (n == 2.0 || n == 3.0) {
        long double x_ = x;
        long double p = x_ * x_;
        return static_cast<double>(n == 2.0 ? p : p * x_);
    }
    return std::pow(x, n);
}

}  // namespace presne
