// The built-in chart templates, compiled in from templates/ at build time.
#pragma once

#include <string_view>

extern const std::string_view vychozi_hlavicka;  // templates/px1.html.in, its texts put in
extern const std::string_view vychozi_paticka;   // templates/px2.html
