// The methods' registry, made from the shared data's list of methods: adding a method
// is adding its module and its line there.
#include "registr.hpp"

#include "registr_metod.inc"

const std::size_t pocet_metod = sizeof vsechny_metody / sizeof vsechny_metody[0];

const metoda* najdi_metodu(std::string_view id) {
    for (std::size_t i = 0; i < pocet_metod; ++i)
        if (vsechny_metody[i]->id == id) return vsechny_metody[i];
    return nullptr;
}
