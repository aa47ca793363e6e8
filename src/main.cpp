// numerika at a console: the process's own streams, signals and memory, around one run.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>

#include "beh.hpp"
#include "platforma.hpp"
#include "po_radcich.hpp"
#include "texty_jazyka.hpp"

namespace {

// Written without allocating: memory is what is missing.
const char* const text_pamet = texty::nedostatek_pameti.jedno.data();

// Memory set aside for the exception that reports the lack of memory: where the C++
// library's own reserve could not be made, throwing would end the program at once,
// with the temporary file left behind.
void* rezerva = nullptr;
constexpr std::size_t velikost_rezervy = 64 * 1024;

void dosla_pamet() {
    std::free(rezerva);
    rezerva = nullptr;
    std::set_new_handler(nullptr);
    throw std::bad_alloc();
}

int spust(int argc, char** argv) {
    // Messages in one piece each: a line written between two of another program's
    // stays whole. Put back before the stream outlives the buffer.
    std::streambuf* puvodni = std::cerr.rdbuf();
    po_radcich chyby_po_radcich(puvodni);
    struct vrat_buffer {
        std::streambuf* puvodni;
        ~vrat_buffer() { std::cerr.rdbuf(puvodni); }
    } vrat{puvodni};
    std::cerr.rdbuf(&chyby_po_radcich);

    platforma::hlidej_signaly();
    return beh(argc, argv, {std::cin, std::cout, std::cerr, platforma::vstup_je_terminal(),
                           platforma::chyby_jsou_terminal()});
}

}  // namespace

int main(int argc, char** argv) {
    rezerva = std::malloc(velikost_rezervy);
    if (rezerva == nullptr) {
        std::fputs(text_pamet, stderr);
        return 1;
    }
    std::set_new_handler(dosla_pamet);
    try {
        return spust(argc, argv);
    } catch (const std::bad_alloc&) {
        // Caught, so that the stack unwinds and the temporary file goes with it.
        std::cout.flush();
        std::fputs(text_pamet, stderr);
        return 1;
    }
}
