// numerika built by Emscripten: the console program's menu, in a web page or under
// node. Its standard input, output and error are streams of this file's own, filled
// and drained by JavaScript: in the page by the input line and the transcript, under
// node by the process's real standard input, output and error, byte for byte.
#include <emscripten.h>

#include <sys/stat.h>

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <system_error>

#include "konzole.hpp"
#include "kroky.hpp"
#include "menu.hpp"
#include "program.hpp"
#include "volby.hpp"

namespace {

// clang-format off
// Under node the console program; a script that hands in its own input is a page.
EM_JS(int, v_node, (), { return ENVIRONMENT_IS_NODE && !Module["numerikaPrecti"] ? 1 : 0; });

// Under node, whether a person types the input: only then the closing pause waits.
EM_JS(int, node_vstup_z_terminalu, (), { return require("tty").isatty(0) ? 1 : 0; });

// Up to nejvic bytes of the process's standard input; 0 at its end. A pipe that node
// has made non-blocking answers EAGAIN until data comes: wait a little and ask again.
EM_JS(int, node_precti, (char* kam, int nejvic), {
  var fs = require("fs");
  var buffer = Buffer.alloc(nejvic);
  for (;;) {
    try {
      var n = fs.readSync(0, buffer, 0, nejvic, null);
      HEAPU8.set(buffer.subarray(0, n), kam);
      return n;
    } catch (e) {
      if (e.code === "EOF") return 0;
      if (e.code !== "EAGAIN") throw e;
      Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 20);
    }
  }
});

// Up to nejvic bytes of the lines the user sent in the page; waits for the next line
// when none is left. 0 when the page has no more input for this run.
EM_ASYNC_JS(int, stranka_precti, (char* kam, int nejvic), {
  var bajty = await Module["numerikaPrecti"](nejvic);
  if (!bajty) return 0;
  HEAPU8.set(bajty, kam);
  return bajty.length;
});

// Writes the bytes to standard output (kanal 1) or standard error (2).
EM_JS(void, zapis, (int kanal, const char* text, int delka), {
  if (!Module["numerikaZapis"]) {
    var fs = require("fs");
    var zbyva = Buffer.from(HEAPU8.subarray(text, text + delka));
    while (zbyva.length > 0) {
      try {
        zbyva = zbyva.subarray(fs.writeSync(kanal, zbyva));
      } catch (e) {
        if (e.code !== "EAGAIN") throw e;
        Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 20);
      }
    }
  } else {
    Module["numerikaZapis"](kanal, HEAPU8.slice(text, text + delka));
  }
});

// The page's chart of the last computation is at this path now.
EM_JS(void, ukaz_graf, (const char* cesta), {
  if (Module["numerikaGraf"]) Module["numerikaGraf"](UTF8ToString(cesta));
});
// The run is over. The page hears it here: Emscripten's own exit callbacks do not
// come after main ends in a resumed call.
EM_JS(int, skonci, (int stav), {
  if (Module["numerikaKonec"]) Module["numerikaKonec"](stav);
  return stav;
});
// clang-format on

class vystupni_buffer : public std::streambuf {
public:
    explicit vystupni_buffer(int kanal) : kanal_(kanal) { setp(buffer_, buffer_ + sizeof buffer_); }

protected:
    int overflow(int c) override {
        sync();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override {
        if (pptr() > pbase()) zapis(kanal_, pbase(), static_cast<int>(pptr() - pbase()));
        setp(buffer_, buffer_ + sizeof buffer_);
        return 0;
    }

private:
    int kanal_;
    char buffer_[4096];
};

// The page shows the chart of every computation as it is done: before the program
// waits for a line, a new step file is joined with the built-in templates, in a
// folder of its own so that the user's folder gets no graf.html before choice 7.
class nahled_grafu {
public:
    void obnov() {
        struct stat st;
        if (stat(soubor_kroku_jmeno, &st) != 0) return;
        if (st.st_ino == posledni_.st_ino && st.st_mtime == posledni_.st_mtime &&
            st.st_size == posledni_.st_size)
            return;
        posledni_ = st;
        std::error_code chyba;
        std::filesystem::path slozka = std::filesystem::current_path(chyba);
        if (chyba) return;
        std::filesystem::create_directories(nahledy, chyba);
        std::filesystem::copy_file(soubor_kroku_jmeno, std::filesystem::path(nahledy) / soubor_kroku_jmeno,
                                   std::filesystem::copy_options::overwrite_existing, chyba);
        if (chyba) return;
        std::filesystem::current_path(nahledy, chyba);
        std::ostringstream zahozene_chyby;
        program{}.sestava(zahozene_chyby);
        std::filesystem::current_path(slozka, chyba);
        ukaz_graf((std::string(nahledy) + "/graf.html").c_str());
    }

private:
    static constexpr const char* nahledy = "/numerika-nahled";
    struct stat posledni_ {};
};

class vstupni_buffer : public std::streambuf {
public:
    vstupni_buffer(std::ostream& vystup, std::ostream& chyby, bool node)
        : vystup_(vystup), chyby_(chyby), node_(node) {}

    void obnov_nahled() { nahled_.obnov(); }

protected:
    int underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        // As at a console: all that was written shows before the program waits.
        vystup_.flush();
        chyby_.flush();
        int n;
        if (node_) {
            n = node_precti(buffer_, sizeof buffer_);
        } else {
            nahled_.obnov();
            n = stranka_precti(buffer_, sizeof buffer_);
        }
        if (n <= 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + n);
        return traits_type::to_int_type(*gptr());
    }

private:
    std::ostream& vystup_;
    std::ostream& chyby_;
    bool node_;
    nahled_grafu nahled_;
    char buffer_[4096];
};

}  // namespace

int main(int argc, char** argv) {
    bool node = v_node() != 0;
    vystupni_buffer vystupni(1);
    vystupni_buffer chybovy(2);
    std::ostream vystup(&vystupni);
    std::ostream chyby(&chybovy);
    chyby.setf(std::ios::unitbuf);
    vstupni_buffer vstupni(vystup, chyby, node);
    std::istream vstup(&vstupni);

    int navrat;
    std::optional<nastaveni_menu> nastaveni = proved_volby(argc, argv, vystup, chyby, navrat);
    if (!nastaveni) return skonci(navrat);
    // Only a person at a terminal under node ends the input at a prompt; the page's
    // input never ends.
    nastaveni->terminal = node && node_vstup_z_terminalu();
    konec_menu konec = menu(vstup, vystup, chyby, *nastaveni);
    if (!node) vstupni.obnov_nahled();  // the last computation may come with choice 0 on its line
    // The page has no pause: it says itself that the program ended.
    if (konec == konec_menu::volba_konec && nastaveni->terminal) pauza(vstup, vystup);
    return skonci(stav_vystupu(vystup, chyby));
}
