// numerika built by Emscripten: the console program's run, in a web page or under
// node. Each place is a platform of its own, two stream buffers for the program's
// input and output: under node the process's real standard input, output and error,
// byte for byte; in the page the input line and the transcript.
#include <emscripten.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>

#include "beh.hpp"
#include "graf.hpp"
#include "kroky.hpp"
#include "zaznam.hpp"

namespace {

// clang-format off
// Under node the console program; a script that hands in its own input is a page.
EM_JS(int, v_node, (), { return ENVIRONMENT_IS_NODE && !Module["numerikaPrecti"] ? 1 : 0; });

// Under node, whether a person types the input: only then the closing pause waits.
EM_JS(int, node_vstup_z_terminalu, (), { return require("tty").isatty(0) ? 1 : 0; });
// Under node, whether standard error is a terminal, where a progress line is rewritten.
EM_JS(int, node_chyby_v_terminalu, (), { return require("tty").isatty(2) ? 1 : 0; });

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

// Writes the bytes to the process's standard output (kanal 1) or error (2).
EM_JS(void, node_zapis, (int kanal, const char* text, int delka), {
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
});

// Up to nejvic bytes of the lines the user sent in the page; waits for the next line
// when none is left. 0 when the page has no more input for this run.
EM_ASYNC_JS(int, stranka_precti, (char* kam, int nejvic), {
  var bajty = await Module["numerikaPrecti"](nejvic);
  if (!bajty) return 0;
  HEAPU8.set(bajty, kam);
  return bajty.length;
});

// Hands the bytes of standard output (kanal 1) or error (2) to the page.
EM_JS(void, stranka_zapis, (int kanal, const char* text, int delka), {
  Module["numerikaZapis"](kanal, HEAPU8.slice(text, text + delka));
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

// Standard output or error, passed on in pieces of up to 4 KiB.
class vystupni_buffer : public std::streambuf {
public:
    using zapis_fn = void (*)(int kanal, const char* text, int delka);
    vystupni_buffer(int kanal, zapis_fn zapis) : kanal_(kanal), zapis_(zapis) {
        setp(buffer_, buffer_ + sizeof buffer_);
    }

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
        if (pptr() > pbase()) zapis_(kanal_, pbase(), static_cast<int>(pptr() - pbase()));
        setp(buffer_, buffer_ + sizeof buffer_);
        return 0;
    }

private:
    int kanal_;
    zapis_fn zapis_;
    char buffer_[4096];
};

// Standard input. As at a console, all that was written shows before the program
// waits for more.
class vstupni_buffer : public std::streambuf {
public:
    vstupni_buffer(std::ostream& vystup, std::ostream& chyby) : vystup_(vystup), chyby_(chyby) {}

protected:
    // Up to nejvic bytes into kam; 0 at the end of the input.
    virtual int precti(char* kam, int nejvic) = 0;

    int underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        vystup_.flush();
        chyby_.flush();
        int n = precti(buffer_, sizeof buffer_);
        if (n <= 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + n);
        return traits_type::to_int_type(*gptr());
    }

private:
    std::ostream& vystup_;
    std::ostream& chyby_;
    char buffer_[4096];
};

class vstup_node : public vstupni_buffer {
public:
    using vstupni_buffer::vstupni_buffer;

protected:
    int precti(char* kam, int nejvic) override { return node_precti(kam, nejvic); }
};

// The page shows the chart of every computation as it is done: before the program
// waits for a line, a new step file is joined with the built-in templates, in a
// folder of its own so that the user's folder gets no graf.html before choice 7. The
// chart gets the run's record, as choice 7 would give it, while the step file is the
// one the record names.
class nahled_grafu {
public:
    // The run's record after a computation: the next chart carries it.
    void zaznam(const zaznam_vypoctu& z) {
        zaznam_ = z;
        novy_zaznam_ = true;
    }

    void obnov() {
        struct stat st;
        if (stat(soubor_kroku_jmeno, &st) != 0) return;
        if (!novy_zaznam_ && st.st_ino == posledni_.st_ino && st.st_mtime == posledni_.st_mtime &&
            st.st_size == posledni_.st_size)
            return;
        posledni_ = st;
        novy_zaznam_ = false;
        std::error_code chyba;
        std::filesystem::path slozka = std::filesystem::current_path(chyba);
        if (chyba) return;
        std::filesystem::create_directories(nahledy, chyba);
        const std::filesystem::path kopie = std::filesystem::path(nahledy) / soubor_kroku_jmeno;
        if (!zkopiruj(soubor_kroku_jmeno, kopie.c_str(), st)) return;
        // The copy has a time of its own: the record names the file it was copied from,
        // whose bytes the join then checks in the copy.
        std::optional<zaznam_vypoctu> z = zaznam_;
        if (z && z->soubor) {
            std::optional<long long> cas = cas_zmeny(soubor_kroku_jmeno);
            std::optional<long long> cas_kopie = cas_zmeny(kopie.c_str());
            if (cas && cas_kopie && *cas == z->soubor->cas)
                z->soubor->cas = *cas_kopie;
            else
                z.reset();
        }
        std::filesystem::current_path(nahledy, chyba);
        std::ostringstream zahozene_chyby;
        sestav_graf(zahozene_chyby, z ? &*z : nullptr);
        std::filesystem::current_path(slozka, chyba);
        ukaz_graf((std::string(nahledy) + "/graf.html").c_str());
    }

private:
    // The file whole, in one read and one write, with its permissions: the page's
    // memory file system then makes the copy in one piece, where a copy in pieces
    // grows it again and again (and the library's copy_file goes a byte at a time,
    // most of the time a large chart took).
    static bool zkopiruj(const char* odkud, const char* kam, const struct stat& st) {
        std::string obsah(static_cast<std::size_t>(st.st_size), '\0');
        int vstup = open(odkud, O_RDONLY);
        if (vstup < 0) return false;
        std::size_t precteno = 0;
        while (precteno < obsah.size()) {
            ssize_t n = read(vstup, obsah.data() + precteno, obsah.size() - precteno);
            if (n <= 0) break;
            precteno += static_cast<std::size_t>(n);
        }
        close(vstup);
        if (precteno != obsah.size()) return false;
        int vystup = open(kam, O_WRONLY | O_CREAT | O_TRUNC, st.st_mode & 0777);
        if (vystup < 0) return false;
        fchmod(vystup, st.st_mode & 0777);  // a copy left by an earlier run
        std::size_t zapsano = 0;
        while (zapsano < obsah.size()) {
            ssize_t n = write(vystup, obsah.data() + zapsano, obsah.size() - zapsano);
            if (n <= 0) break;
            zapsano += static_cast<std::size_t>(n);
        }
        return close(vystup) == 0 && zapsano == obsah.size();
    }

    static constexpr const char* nahledy = "/numerika-nahled";
    struct stat posledni_ {};
    std::optional<zaznam_vypoctu> zaznam_;
    bool novy_zaznam_ = false;
};

class vstup_stranky : public vstupni_buffer {
public:
    using vstupni_buffer::vstupni_buffer;

    void obnov_nahled() { nahled_.obnov(); }
    void zaznam(const zaznam_vypoctu& z) { nahled_.zaznam(z); }

protected:
    int precti(char* kam, int nejvic) override {
        nahled_.obnov();
        return stranka_precti(kam, nejvic);
    }

private:
    nahled_grafu nahled_;
};

int beh_pod_node(int argc, char** argv) {
    vystupni_buffer vystupni(1, node_zapis), chybovy(2, node_zapis);
    std::ostream vystup(&vystupni), chyby(&chybovy);
    chyby.setf(std::ios::unitbuf);
    vstup_node vstupni(vystup, chyby);
    std::istream vstup(&vstupni);
    return beh(argc, argv, {vstup, vystup, chyby, node_vstup_z_terminalu() != 0, node_chyby_v_terminalu() != 0});
}

// The page's input never ends at a prompt and it has no pause: it says itself that
// the program ended.
int beh_ve_strance(int argc, char** argv) {
    vystupni_buffer vystupni(1, stranka_zapis), chybovy(2, stranka_zapis);
    std::ostream vystup(&vystupni), chyby(&chybovy);
    chyby.setf(std::ios::unitbuf);
    vstup_stranky vstupni(vystup, chyby);
    std::istream vstup(&vstupni);
    // Standard error is the page's own: it shows a progress line as its progress bar.
    int stav = beh(argc, argv,
                   {vstup, vystup, chyby, false, true, [&vstupni](const zaznam_vypoctu& z) { vstupni.zaznam(z); }});
    vstupni.obnov_nahled();  // the last computation may come with choice 0 on its line
    return stav;
}

}  // namespace

int main(int argc, char** argv) {
    return skonci(v_node() ? beh_pod_node(argc, argv) : beh_ve_strance(argc, argv));
}
