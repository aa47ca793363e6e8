// The accurate functions where GCC has libquadmath (Linux, MinGW-w64): the
// trigonometric ones from it, exp, log, pow and theirs from the core the web build
// shares, in __float128.
#include "matematika.hpp"

#include <quadmath.h>

#include "matematika_128.hpp"
#include "matematika_rychle_odmocnina.hpp"
#include "matematika_rychle_oblouky.hpp"

namespace presne {

using ctyrnasobna = __float128;

double sin(double x) {
    if (double y; rychle::sin(x, y)) return y;
    return static_cast<double>(sinq(x));
}
double cos(double x) {
    if (double y; rychle::cos(x, y)) return y;
    return static_cast<double>(cosq(x));
}
double tan(double x) {
    if (double y; rychle::tan(x, y)) return y;
    return static_cast<double>(tanq(x));
}
double asin(double x) {
    if (double y; rychle::asin(x, y)) return y;
    return static_cast<double>(asinq(x));
}
double acos(double x) {
    if (double y; rychle::acos(x, y)) return y;
    return static_cast<double>(acosq(x));
}
double atan(double x) {
    if (double y; rychle::atan(x, y)) return y;
    return static_cast<double>(atanq(x));
}
double sinh(double x) { return jadro::sinh_d<ctyrnasobna>(x); }
double cosh(double x) { return jadro::cosh_d<ctyrnasobna>(x); }
double tanh(double x) { return jadro::tanh_d<ctyrnasobna>(x); }
double exp(double x) { return jadro::exp_d<ctyrnasobna>(x); }
double log(double x) { return jadro::log_d<ctyrnasobna>(x); }
double log10(double x) { return jadro::log10_d<ctyrnasobna>(x); }
double pow(double x, double n) { return jadro::pow_d<ctyrnasobna>(x, n); }

double cbrt(double x) {
    if (double y; rychle::cbrt(x, y)) return y;
    return static_cast<double>(cbrtq(x));
}

}  // namespace presne
