// numerika: Simpson integration and interval halving on six built-in functions.
#include <iostream>

#include "konzole.hpp"
#include "menu.hpp"
#include "platforma.hpp"
#include "volby.hpp"

int main(int argc, char** argv) {
    if (argc > 1) return volby(argc, argv, std::cout, std::cerr);
    platforma::hlidej_signaly();
    konec_menu konec = menu(std::cin, std::cout, std::cerr);
    if (konec == konec_menu::volba_konec) pauza(std::cin, std::cout);
    return stav_vystupu(std::cout, std::cerr);
}
