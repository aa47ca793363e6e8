// Hard arguments of sin(x), pow(x, 2) and pow(x, 3) with their correctly rounded values.
// Written by tests/presne_hodnoty.py (python3-mpmath, mpmath 1.3.0):
// squares and cubes exact in integers, sines at 4000 bits (checked at 6000), each
// rounded once to the nearest double, ties to even. Do not edit; run the script.
#pragma once

#include <limits>

struct presna_hodnota {
    const char* nazev;
    double x;
    double sinus;      // sin(x)
    double na_druhou;  // pow(x, 2)
    double na_treti;   // pow(x, 3)
};

inline constexpr double nekonecno = std::numeric_limits<double>::infinity();

// Each row: the argument and the three values in hex, then in decimal (%.17g).
inline constexpr presna_hodnota presne_hodnoty[] = {
    // x = 1000000000: sin 0.54584344944869956, x^2 1e+18, x^3 1e+27
    {"1e9", 0x1.dcd6500000000p+29, 0x1.1778cae83c69bp-1, 0x1.bc16d674ec800p+59, 0x1.9d971e4fe8402p+89},
    // x = 1000000000000: sin -0.61123870237688949, x^2 9.9999999999999998e+23, x^3 1e+36
    {"1e12", 0x1.d1a94a2000000p+39, -0x1.38f4477984352p-1, 0x1.a784379d99db4p+79, 0x1.812f9cf7920e3p+119},
    // x = 1000000000000000: sin 0.85827279317023586, x^2 1e+30, x^3 9.9999999999999993e+44
    {"1e15", 0x1.c6bf526340000p+49, 0x1.b76f88136cebap-1, 0x1.93e5939a08ceap+99, 0x1.66bb7f0435c9ep+149},
    // x = 1000000000000000.1: sin 0.78759397079634941, x^2 1.0000000000000003e+30, x^3 1.0000000000000004e+45
    {"1e15 + 0.125", 0x1.c6bf526340001p+49, 0x1.933f845631b71p-1, 0x1.93e5939a08cecp+99, 0x1.66bb7f0435ca1p+149},
    // x = 1e+18: sin -0.99296932074040511, x^2 1e+36, x^3 1.0000000000000001e+54
    {"1e18", 0x1.bc16d674ec800p+59, -0x1.fc66798d05d2ep-1, 0x1.812f9cf7920e3p+119, 0x1.4e1878814c9cep+179},
    // x = 1e+22: sin -0.85220084976718879, x^2 1.0000000000000001e+44, x^3 9.9999999999999995e+65
    {"1e22", 0x1.0f0cf064dd592p+73, -0x1.b453ab76bf397p-1, 0x1.1efc659cf7d4cp+146, 0x1.2fdbb0e39fb47p+219},
    // x = -1e+22: sin 0.85220084976718879, x^2 1.0000000000000001e+44, x^3 -9.9999999999999995e+65
    {"-1e22", -0x1.0f0cf064dd592p+73, 0x1.b453ab76bf397p-1, 0x1.1efc659cf7d4cp+146, -0x1.2fdbb0e39fb47p+219},
    // x = 1.0000000000001e+22: sin -0.13022686911459605, x^2 1.0000000000002001e+44, x^3 1.0000000000003e+66
    {"1.0000000000001e22", 0x1.0f0cf064dd76fp+73, -0x1.0ab4627f42e49p-3, 0x1.1efc659cf813ep+146, 0x1.2fdbb0e3a018bp+219},
    // x = 1.0000000000000001e+300: sin -0.81788191211590855, x^2 inf, x^3 inf
    {"1e300", 0x1.7e43c8800759cp+996, -0x1.a2c16b010e385p-1, nekonecno, nekonecno},
    // x = 1.7976931348623157e+308: sin 0.004961954789184062, x^2 inf, x^3 inf
    {"largest double", 0x1.fffffffffffffp+1023, 0x1.452fc98b34e97p-8, nekonecno, nekonecno},
    // x = -1.7976931348623157e+308: sin -0.004961954789184062, x^2 inf, x^3 -inf
    {"-largest double", -0x1.fffffffffffffp+1023, -0x1.452fc98b34e97p-8, nekonecno, -nekonecno},
    // x = 3.1415926535897931: sin 1.2246467991473532e-16, x^2 9.869604401089358, x^3 31.006276680299816
    {"double nearest pi", 0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53, 0x1.3bd3cc9be45dep+3, 0x1.f019b59389d7bp+4},
    // x = 1640781029691587.2: sin -1.5341819046573603e-16, x^2 2.6921623873957854e+30, x^3 4.4172489740882182e+45
    {"near a multiple of pi at 1.6e15", 0x1.7512069b7430dp+50, -0x1.61c21d74e1f63p-53, 0x1.0fd6c442f74f2p+101, 0x1.8c2710137a0f3p+151},
    // x = 3.4695543121747819e+21: sin -8.2051237183894692e-17, x^2 1.2037807125130625e+43, x^3 4.1765825620125269e+64
    {"near a multiple of pi at 3.5e21", 0x1.782b7a20df6d4p+71, -0x1.7a6500ca6d83bp-54, 0x1.145fdf1168cfbp+143, 0x1.961bbf95375d4p+214},
    // x = 1.241672507613542e+308: sin -2.5862875052104481e-17, x^2 inf, x^3 inf
    {"near a multiple of pi at 1.2e308", 0x1.61a3db8c8d129p+1023, -0x1.dd15f96b823f2p-56, nekonecno, nekonecno},
    // x = 5.3193726483265414e+255: sin 1, x^2 inf, x^3 inf
    {"6381956970095103 * 2^797", 0x1.6ac5b262ca1ffp+849, 0x1.0000000000000p+0, nekonecno, nekonecno},
    // x = 1.3407807929942596e+154: sin 0.96991919316844011, x^2 1.7976931348623155e+308, x^3 inf
    {"largest with a finite square", 0x1.fffffffffffffp+511, 0x1.f0993f9cd7a1ep-1, 0x1.ffffffffffffep+1023, nekonecno},
    // x = 1.3407807929942597e+154: sin 0.99057865836580183, x^2 inf, x^3 inf
    {"smallest with an infinite square", 0x1.0000000000000p+512, 0x1.fb2d203b97e5ep-1, nekonecno, nekonecno},
    // x = 5.6438030941223613e+102: sin 0.99789709482875921, x^2 3.1852513365225138e+205, x^3 1.7976931348623151e+308
    {"largest with a finite cube", 0x1.428a2f98d728ap+341, 0x1.feec5e3620389p-1, 0x1.965fea53d6e3ap+682, 0x1.ffffffffffffcp+1023},
    // x = 5.6438030941223623e+102: sin 0.63827876585996646, x^2 3.1852513365225151e+205, x^3 inf
    {"smallest with an infinite cube", 0x1.428a2f98d728bp+341, 0x1.46cc79723318ap-1, 0x1.965fea53d6e3dp+682, nekonecno},
    // x = -5.6438030941223623e+102: sin -0.63827876585996646, x^2 3.1852513365225151e+205, x^3 -inf
    {"-smallest with an infinite cube", -0x1.428a2f98d728bp+341, -0x1.46cc79723318ap-1, 0x1.965fea53d6e3dp+682, -nekonecno},
    // x = 1e+103: sin -0.99931018023953522, x^2 1e+206, x^3 inf
    {"1e103", 0x1.1dbf316b346e8p+342, -0x1.ffa5957d60994p-1, 0x1.3ef342d37a408p+684, nekonecno},
    // x = 94906267: sin -0.14680334251330365, x^2 9007199515875288, x^3 8.5483968217593093e+23
    {"square an exact tie", 0x1.6a09e6c000000p+26, -0x1.2ca73b184e14dp-3, 0x1.0000007c84becp+53, 0x1.6a09e7701886bp+79},
    // x = 208065: sin -0.44407838972430724, x^2 43291044225, x^3 9007351116674624
    {"cube an exact tie", 0x1.9660800000000p+17, -0x1.c6bc7c42e7ac0p-2, 0x1.428b1d3020000p+35, 0x1.00011add69b20p+53},
    // x = -208065: sin 0.44407838972430724, x^2 43291044225, x^3 -9007351116674624
    {"-cube an exact tie", -0x1.9660800000000p+17, 0x1.c6bc7c42e7ac0p-2, 0x1.428b1d3020000p+35, -0x1.00011add69b20p+53},
    // x = -2.5: sin -0.59847214410395655, x^2 6.25, x^3 -15.625
    {"-2.5", -0x1.4000000000000p+1, -0x1.326af0dcfcab1p-1, 0x1.9000000000000p+2, -0x1.f400000000000p+3},
    // x = -1.0000000000000001e-05: sin -9.9999999998333335e-06, x^2 1.0000000000000002e-10, x^3 -1.0000000000000003e-15
    {"-1e-5", -0x1.4f8b588e368f1p-17, -0x1.4f8b588e1e8a2p-17, 0x1.b7cdfd9d7bdbcp-34, -0x1.203af9ee75617p-50},
    // x = 9.9999999999999999e-161: sin 9.9999999999999999e-161, x^2 9.9998886718268301e-321, x^3 0
    {"1e-160, subnormal square", 0x1.67e9c127b6e74p-532, 0x1.67e9c127b6e74p-532, 0x0.00000000007e8p-1022, 0.0},
    // x = 1.351817985853457e-108: sin 1.351817985853457e-108, x^2 1.8274118668768975e-216, x^3 4.9406564584124654e-324
    {"smallest with a nonzero cube", 0x1.965fea53d6e3dp-359, 0x1.965fea53d6e3dp-359, 0x1.428a2f98d728cp-717, 0x0.0000000000001p-1022},
    // x = 2.2250738585072014e-308: sin 2.2250738585072014e-308, x^2 0, x^3 0
    {"smallest normal", 0x1.0000000000000p-1022, 0x1.0000000000000p-1022, 0.0, 0.0},
    // x = 4.9406564584124654e-324: sin 4.9406564584124654e-324, x^2 0, x^3 0
    {"smallest subnormal", 0x0.0000000000001p-1022, 0x0.0000000000001p-1022, 0.0, 0.0},
    // x = -4.9406564584124654e-324: sin -4.9406564584124654e-324, x^2 0, x^3 -0
    {"-smallest subnormal", -0x0.0000000000001p-1022, -0x0.0000000000001p-1022, 0.0, -0.0},
    // x = -0: sin -0, x^2 0, x^3 -0
    {"-0", -0.0, -0.0, 0.0, -0.0},
};
