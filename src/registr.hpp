// Every numerical method of the program, in the order the user's own function gets
// its menu rows.
#pragma once

#include <cstddef>
#include <string_view>

#include "metoda.hpp"

extern const metoda* const vsechny_metody[];
extern const std::size_t pocet_metod;

// The method of an id, or nullptr.
const metoda* najdi_metodu(std::string_view id);
