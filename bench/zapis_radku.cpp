// The floor for a computation's step rows: a plain loop that computes the rows of
// choice 1 (sin(x)*(2+x), the C library's sin) on [a, b] in the given number of panels
// and writes them to pomoc.txt, formatted by to_chars into a 1 MiB buffer and written
// by fwrite: the same bytes as the program's step file, without the program.
// Usage: zapis_radku A B PANELU
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    double a = std::atof(argv[1]), b = std::atof(argv[2]);
    int panelu = std::atoi(argv[3]);
    double h = (b - a) / panelu;
    std::FILE* soubor = std::fopen("pomoc.txt", "w");
    if (!soubor) return 1;
    std::vector<char> buffer((1 << 20) + 1000);
    std::size_t plno = 0;
    for (int i = 0; i < panelu; ++i) {
        double fa = std::sin(a) * (2 + a);
        a = a + h;
        char* kam = buffer.data() + plno;
        *kam++ = ',', *kam++ = '[';
        kam = std::to_chars(kam, kam + 400, a, std::chars_format::fixed, 6).ptr;
        *kam++ = ' ', *kam++ = ',';
        kam = std::to_chars(kam, kam + 400, fa, std::chars_format::fixed, 6).ptr;
        *kam++ = '\n', *kam++ = ']';
        plno = static_cast<std::size_t>(kam - buffer.data());
        if (plno >= (1 << 20)) std::fwrite(buffer.data(), 1, plno, soubor), plno = 0;
    }
    std::fwrite(buffer.data(), 1, plno, soubor);
    return std::fclose(soubor) == 0 ? 0 : 1;
}
