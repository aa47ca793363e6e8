// sin and pow in 128-bit precision, rounded once to double.
#include "matematika.hpp"

#include <quadmath.h>

namespace presne {

double sin(double x) { return static_cast<double>(sinq(x)); }

double pow(double x, double n) { return static_cast<double>(powq(x, n)); }

}  // namespace presne
