// numerika: Simpson integration and interval halving on six built-in functions.
#include <iostream>

#include "konzole.hpp"
#include "menu.hpp"

int main() {
    menu(std::cin, std::cout, std::cerr);
    pauza(std::cin, std::cout);
    return 0;
}
