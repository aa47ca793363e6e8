// Messages reach the console a whole line at a time.
#include "po_radcich.hpp"

po_radcich::~po_radcich() { posli(cekajici_.size()); }

bool po_radcich::posli(std::size_t kolik) {
    if (kolik == 0) return true;
    bool v_poradku = cil_->sputn(cekajici_.data(), static_cast<std::streamsize>(kolik)) ==
                     static_cast<std::streamsize>(kolik);
    cekajici_.erase(0, kolik);
    return v_poradku;
}

po_radcich::int_type po_radcich::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    char znak = traits_type::to_char_type(c);
    return xsputn(&znak, 1) == 1 ? c : traits_type::eof();
}

std::streamsize po_radcich::xsputn(const char* s, std::streamsize n) {
    cekajici_.append(s, static_cast<std::size_t>(n));
    // A line rewritten in place (a progress line) ends with a carriage return.
    std::size_t konec = cekajici_.find_last_of("\n\r");
    if (konec != std::string::npos && !posli(konec + 1)) return 0;
    return n;
}

// A flush sends only whole lines: the rest of a line follows with its end.
int po_radcich::sync() { return cil_->pubsync(); }
