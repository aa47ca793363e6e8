// The platform layer on Linux and other POSIX systems.
#include "platforma.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "konfigurace.hpp"
#include "texty_jazyka.hpp"

namespace platforma {

namespace {

// The temporary file that a signal must not leave behind. A fixed buffer: the signal
// handler may touch nothing else.
char docasny_pro_signal[4096];
std::atomic<int> docasny_existuje{0};  // lock-free: safe in a handler
std::atomic<int> slozka_docasneho{AT_FDCWD};  // the folder it lies in, open

// Every signal whose default action ends the program, but the faults of the program
// itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS), which the
// sanitizers report, and SIGKILL and SIGSTOP, which cannot be caught.
const int uklizeci_signaly[] = {SIGINT,  SIGTERM, SIGHUP,    SIGPIPE, SIGQUIT, SIGUSR1, SIGUSR2,
                                SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
#ifdef SIGSTKFLT
                                SIGSTKFLT,
#endif
#ifdef SIGPOLL
                                SIGPOLL,
#endif
#ifdef SIGPWR
                                SIGPWR,
#endif
};

// The real-time signals end a program too; their numbers are known only at run time.
// Those below SIGRTMIN belong to the C library's threads, which no program may catch.
template <class F>
void pro_kazdy_uklizeci(F f) {
    for (int s : uklizeci_signaly) f(s);
#ifdef SIGRTMIN
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) f(s);
#endif
}

sigset_t drzene_puvodne;

// The length of the progress line on standard error, to be cleared.
volatile sig_atomic_t delka_progresu = 0;

extern "C" void uklid_a_skonci(int signal) {
    if (docasny_existuje) unlinkat(slozka_docasneho, docasny_pro_signal, 0);
    if (delka_progresu > 0) {
        static const char mezery[] = "\r                                                                \r";
        const std::size_t nejvic = sizeof mezery - 3;
        std::size_t zbyva = static_cast<std::size_t>(delka_progresu);
        if (write(STDERR_FILENO, mezery, 1) < 0) zbyva = 0;
        while (zbyva > 0) {
            const std::size_t kus = zbyva < nejvic ? zbyva : nejvic;
            if (write(STDERR_FILENO, mezery + 1, kus) < 0) break;
            zbyva -= kus;
        }
        if (write(STDERR_FILENO, mezery + sizeof mezery - 2, 1) < 0) {
            // Nothing more to do about standard error while the program ends.
        }
    }
    // The default action again, so that the program ends as the signal would have
    // ended it: the same exit status for the shell.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

int popisovac(const slozka& v) { return v.popisovac < 0 ? AT_FDCWD : v.popisovac; }

udaje_jmena udaje_z(const struct stat& st) {
    udaje_jmena u;
    u.co = S_ISLNK(st.st_mode)   ? druh::odkaz
           : S_ISREG(st.st_mode) ? druh::soubor
           : S_ISDIR(st.st_mode) ? druh::slozka
                                 : druh::jiny;
    u.cizi = st.st_uid != geteuid() && st.st_uid != 0;
    u.mod = static_cast<int>(st.st_mode & 07777);
    u.odkazu = static_cast<int>(st.st_nlink);
    u.jini_zapisuji = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    // Its owner can rename names in it; so can everyone where it is writable by others
    // and not sticky.
    u.jini_meni = S_ISDIR(st.st_mode) && (u.cizi || ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX)));
    return u;
}

std::string precti_odkaz(int v, const char* jmeno, int& chyba) {
    std::string kam(256, '\0');
    for (;;) {
        ssize_t n = readlinkat(v, jmeno, kam.data(), kam.size());
        if (n < 0) {
            chyba = errno;
            return {};
        }
        if (static_cast<std::size_t>(n) < kam.size()) {
            kam.resize(static_cast<std::size_t>(n));
            return kam;
        }
        kam.resize(kam.size() * 2);
    }
}

}  // namespace

const std::string_view konec_radku = "\n";

slozka& slozka::operator=(slozka&& jina) noexcept {
    if (this != &jina) {
        if (popisovac >= 0) close(popisovac);
        popisovac = jina.popisovac;
        cesta = std::move(jina.cesta);
        jina.popisovac = -1;
    }
    return *this;
}

slozka::~slozka() {
    if (popisovac >= 0) close(popisovac);
}

udaje_jmena zjisti(const std::string& jmeno) {
    struct stat st;
    if (lstat(jmeno.c_str(), &st) != 0) {
        udaje_jmena u;
        u.chyba = errno;
        return u;
    }
    return udaje_z(st);
}

#ifndef O_PATH
#define O_PATH 0
#endif

cast_cesty otevri_cast(const slozka& v, const std::string& jmeno) {
    cast_cesty c;
    // What is opened is what is asked and used: a link is opened itself, not followed,
    // and a folder's handle then names the next part.
    int otevreny = openat(popisovac(v), jmeno.c_str(), O_PATH | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    if (otevreny < 0 && errno == ELOOP && fstatat(popisovac(v), jmeno.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(st.st_mode)) {
        // A system that cannot open a link itself: read by name.
        c.udaje = udaje_z(st);
        c.odkaz = precti_odkaz(popisovac(v), jmeno.c_str(), c.udaje.chyba);
        if (c.udaje.chyba) c.udaje.co = druh::nic;
        return c;
    }
    if (otevreny < 0 || fstat(otevreny, &st) != 0) {
        c.udaje.chyba = errno;
        if (otevreny >= 0) close(otevreny);
        return c;
    }
    c.udaje = udaje_z(st);
    if (S_ISDIR(st.st_mode)) {
        c.otevrena.popisovac = otevreny;
        return c;
    }
    if (S_ISLNK(st.st_mode)) {
        // By the handle where the system reads a link so; by name otherwise.
        c.odkaz = precti_odkaz(otevreny, "", c.udaje.chyba);
        if (c.udaje.chyba) {
            c.udaje.chyba = 0;
            c.odkaz = precti_odkaz(popisovac(v), jmeno.c_str(), c.udaje.chyba);
        }
        if (c.udaje.chyba) c.udaje.co = druh::nic;
    }
    close(otevreny);
    return c;
}

std::FILE* vytvor_vyhradne(const slozka& v, const std::string& jmeno, bool, int mod, int& chyba) {
    // O_EXCL: an existing file or link is never opened. The mode is given at once, so
    // that the file is never readable by more users than it will be.
    int otevreny = openat(popisovac(v), jmeno.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                          static_cast<mode_t>(mod & 0666));
    if (otevreny < 0) {
        chyba = errno;
        return nullptr;
    }
    std::FILE* soubor = fdopen(otevreny, "w");
    if (!soubor) {
        chyba = errno;
        close(otevreny);
        unlinkat(popisovac(v), jmeno.c_str(), 0);
    }
    return soubor;
}

std::FILE* otevri_obycejny(const slozka& v, const std::string& jmeno, udaje_jmena& udaje, int& chyba) {
    // Without O_NONBLOCK a FIFO put there would hold the program until someone writes
    // to it; the name is checked again once open, in case it changed meanwhile.
    int otevreny = openat(popisovac(v), jmeno.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (otevreny < 0) {
        chyba = errno;
        return nullptr;
    }
    struct stat st;
    if (fstat(otevreny, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(otevreny);
        chyba = neni_obycejny;
        return nullptr;
    }
    udaje = udaje_z(st);
    fcntl(otevreny, F_SETFL, fcntl(otevreny, F_GETFL) & ~O_NONBLOCK);
    std::FILE* soubor = fdopen(otevreny, "rb");
    if (!soubor) {
        chyba = errno;
        close(otevreny);
    }
    return soubor;
}

bool prejmenuj(const slozka& v, const std::string& z, const std::string& na, int& chyba) {
    if (renameat(popisovac(v), z.c_str(), popisovac(v), na.c_str()) == 0) return true;
    chyba = errno;
    return false;
}

bool uloz_na_disk(std::FILE* soubor) { return std::fflush(soubor) == 0 && fsync(fileno(soubor)) == 0; }

void uloz_slozku_na_disk(const slozka& v) {
    // A handle that only names the folder cannot be flushed: the folder is opened for it.
    int otevreny = openat(popisovac(v), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (otevreny < 0) return;
    fsync(otevreny);
    close(otevreny);
}

void smaz(const slozka& v, const std::string& jmeno) { unlinkat(popisovac(v), jmeno.c_str(), 0); }

bool pracovni_slozka_smazana() {
    struct stat st;
    return stat(".", &st) != 0 || st.st_nlink == 0;
}

void zkopiruj_v_jadru([[maybe_unused]] std::FILE* zdroj, [[maybe_unused]] std::FILE* cil) {
#ifdef __linux__
    constexpr std::size_t najednou = std::size_t{1} << 30;
    while (copy_file_range(fileno(zdroj), nullptr, fileno(cil), nullptr, najednou, 0) > 0) {
    }
#endif
}

void hlidej_signaly() {
    pro_kazdy_uklizeci([](int s) {
        struct sigaction puvodni;
        sigaction(s, nullptr, &puvodni);
        // A signal ignored by whoever started the program (nohup, say) stays ignored.
        if (puvodni.sa_handler == SIG_IGN) return;
        struct sigaction akce{};
        akce.sa_handler = uklid_a_skonci;
        sigemptyset(&akce.sa_mask);
        sigaction(s, &akce, nullptr);
    });
    // Past the file size limit a write then fails with EFBIG and is reported, instead
    // of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
}

void oznac_docasny(const slozka& v, const std::string& jmeno) {
    if (jmeno.size() >= sizeof docasny_pro_signal) return;
    std::memcpy(docasny_pro_signal, jmeno.c_str(), jmeno.size() + 1);
    slozka_docasneho = popisovac(v);
    docasny_existuje = 1;
}

void zrus_docasny() { docasny_existuje = 0; }

void radek_progresu(std::size_t delka) { delka_progresu = static_cast<sig_atomic_t>(delka); }

bez_signalu::bez_signalu() {
    sigset_t sada;
    sigemptyset(&sada);
    pro_kazdy_uklizeci([&sada](int s) { sigaddset(&sada, s); });
    sigprocmask(SIG_BLOCK, &sada, &drzene_puvodne);
}

bez_signalu::~bez_signalu() { sigprocmask(SIG_SETMASK, &drzene_puvodne, nullptr); }

bool pauza_systemu(std::ostream&) { return false; }

bool vstup_je_terminal() { return isatty(STDIN_FILENO); }

bool chyby_jsou_terminal() { return isatty(STDERR_FILENO); }

double cas_vlakna() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0) return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string vzory_sablon() {
    // Relative to the program, so that a package unpacked anywhere names its own
    // copies; the configured place serves a program that is not installed yet.
    namespace fs = std::filesystem;
    std::error_code chyba;
    fs::path program = fs::read_symlink("/proc/self/exe", chyba);
    fs::path slozka = NUMERIKA_SLOZKA_SABLON;
    if (!chyba) {
        fs::path vedle = (program.parent_path() / NUMERIKA_SABLONY_OD_PROGRAMU).lexically_normal();
        if (fs::is_directory(vedle, chyba)) slozka = vedle;
    }
    // A program built but not installed has them in its build.
    if (!fs::is_directory(slozka, chyba)) slozka = NUMERIKA_SABLONY_SESTAVENI;
    if (!fs::is_directory(slozka, chyba))
        return vypln(texty::napoveda_vzory_v_sestaveni, {{"px1", "px1.html"}, {"px2", "px2.html"}});
    return vypln(texty::napoveda_vzory_sablon, {{"px1", (slozka / "px1.html").string()}, {"px2", "px2.html"}});
}

}  // namespace platforma
