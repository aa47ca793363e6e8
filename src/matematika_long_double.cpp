// The accurate functions in WebAssembly, whose long double is IEEE's 128-bit type:
// the trigonometric ones from the C library's long double versions, exp, log, pow and
// theirs from the core the quadmath build shares (the library's long double exp, log
// and pow are only its double ones).
#include <cmath>
#include <limits>

#include "matematika.hpp"
#include "matematika_128.hpp"
#include "matematika_rychle_odmocnina.hpp"
#include "matematika_rychle_oblouky.hpp"

static_assert(std::numeric_limits<long double>::digits == 113,
              "the accurate functions need a 128-bit long double");

namespace presne {

double sin(double x) {
    if (double y; rychle::sin(x, y)) return y;
    return static_cast<double>(std::sin(static_cast<long double>(x)));
}
double cos(double x) {
    if (double y; rychle::cos(x, y)) return y;
    return static_cast<double>(std::cos(static_cast<long double>(x)));
}
double tan(double x) {
    if (double y; rychle::tan(x, y)) return y;
    return static_cast<double>(std::tan(static_cast<long double>(x)));
}
double asin(double x) {
    if (double y; rychle::asin(x, y)) return y;
    return static_cast<double>(std::asin(static_cast<long double>(x)));
}
double acos(double x) {
    if (double y; rychle::acos(x, y)) return y;
    return static_cast<double>(std::acos(static_cast<long double>(x)));
}
double atan(double x) {
    if (double y; rychle::atan(x, y)) return y;
    return static_cast<double>(std::atan(static_cast<long double>(x)));
}
double sinh(double x) { return jadro::sinh_d<long double>(x); }
double cosh(double x) { return jadro::cosh_d<long double>(x); }
double tanh(double x) { return jadro::tanh_d<long double>(x); }
double exp(double x) { return jadro::exp_d<long double>(x); }
double log(double x) { return jadro::log_d<long double>(x); }
double log10(double x) { return jadro::log10_d<long double>(x); }
double pow(double x, double n) { return jadro::pow_d<long double>(x, n); }

double cbrt(double x) {
    if (double y; rychle::cbrt(x, y)) return y;
    return static_cast<double>(std::cbrt(static_cast<long double>(x)));
}

}  // namespace presne
