// The platform layer on Linux and other POSIX systems.
#include "platforma.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>

#include "konfigurace.hpp"

namespace platforma {

namespace {

// The temporary file that a signal must not leave behind. A fixed buffer: the signal
// handler may touch nothing else.
char docasny_pro_signal[4096];
std::atomic<int> docasny_existuje{0};  // lock-free: safe in a handler

// Every signal whose default action ends the program, but the faults of the program
// itself (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS), which the
// sanitizers report, and SIGKILL and SIGSTOP, which cannot be caught.
const int uklizeci_signaly[] = {SIGINT,  SIGTERM, SIGHUP,    SIGPIPE, SIGQUIT, SIGUSR1, SIGUSR2,
                                SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
#ifdef SIGPOLL
                                SIGPOLL,
#endif
#ifdef SIGPWR
                                SIGPWR,
#endif
};

// The real-time signals end a program too; their numbers are known only at run time.
template <class F>
void pro_kazdy_uklizeci(F f) {
    for (int s : uklizeci_signaly) f(s);
#ifdef SIGRTMIN
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) f(s);
#endif
}

sigset_t drzene_puvodne;

extern "C" void uklid_a_skonci(int signal) {
    if (docasny_existuje) unlink(docasny_pro_signal);
    // The default action again, so that the program ends as the signal would have
    // ended it: the same exit status for the shell.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

const std::string_view konec_radku = "\n";

udaje_jmena zjisti(const std::string& jmeno) {
    udaje_jmena u;
    struct stat st;
    if (lstat(jmeno.c_str(), &st) != 0) {
        u.chyba = errno;
        return u;
    }
    u.co = S_ISLNK(st.st_mode)   ? druh::odkaz
           : S_ISREG(st.st_mode) ? druh::soubor
           : S_ISDIR(st.st_mode) ? druh::slozka
                                 : druh::jiny;
    u.cizi = st.st_uid != geteuid() && st.st_uid != 0;
    u.mod = static_cast<int>(st.st_mode & 07777);
    u.odkazu = static_cast<int>(st.st_nlink);
    // Its owner can rename names in it; so can everyone where it is writable by others
    // and not sticky.
    u.jini_meni = S_ISDIR(st.st_mode) && (u.cizi || ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX)));
    return u;
}

std::string cil_odkazu(const std::string& jmeno, int& chyba) {
    std::error_code e;
    std::filesystem::path kam = std::filesystem::read_symlink(jmeno, e);
    chyba = e ? e.value() : 0;
    return e ? std::string() : kam.string();
}

std::FILE* vytvor_vyhradne(const std::string& jmeno, bool, int mod, int& chyba) {
    // O_EXCL: an existing file or link is never opened. The mode is given at once, so
    // that the file is never readable by more users than it will be.
    int popisovac = open(jmeno.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                         static_cast<mode_t>(mod & 0666));
    if (popisovac < 0) {
        chyba = errno;
        return nullptr;
    }
    std::FILE* soubor = fdopen(popisovac, "w");
    if (!soubor) {
        chyba = errno;
        close(popisovac);
        unlink(jmeno.c_str());
    }
    return soubor;
}

std::FILE* otevri_obycejny(const std::string& jmeno, udaje_jmena& udaje, int& chyba) {
    // Without O_NONBLOCK a FIFO put there would hold the program until someone writes
    // to it; the name is checked again once open, in case it changed meanwhile.
    int popisovac = open(jmeno.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (popisovac < 0) {
        chyba = errno;
        return nullptr;
    }
    struct stat st;
    if (fstat(popisovac, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(popisovac);
        chyba = neni_obycejny;
        return nullptr;
    }
    udaje.co = druh::soubor;
    udaje.cizi = st.st_uid != geteuid() && st.st_uid != 0;
    udaje.mod = static_cast<int>(st.st_mode & 07777);
    udaje.odkazu = static_cast<int>(st.st_nlink);
    fcntl(popisovac, F_SETFL, fcntl(popisovac, F_GETFL) & ~O_NONBLOCK);
    std::FILE* soubor = fdopen(popisovac, "rb");
    if (!soubor) {
        chyba = errno;
        close(popisovac);
    }
    return soubor;
}

bool prejmenuj(const std::string& z, const std::string& na, int& chyba) {
    if (std::rename(z.c_str(), na.c_str()) == 0) return true;
    chyba = errno;
    return false;
}

bool uloz_na_disk(std::FILE* soubor) { return std::fflush(soubor) == 0 && fsync(fileno(soubor)) == 0; }

void uloz_slozku_na_disk(const std::string& slozka) {
    int popisovac = open(slozka.empty() ? "." : slozka.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (popisovac < 0) return;
    fsync(popisovac);
    close(popisovac);
}

void smaz(const std::string& jmeno) { unlink(jmeno.c_str()); }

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

void oznac_docasny(const std::string& jmeno) {
    if (jmeno.size() >= sizeof docasny_pro_signal) return;
    std::memcpy(docasny_pro_signal, jmeno.c_str(), jmeno.size() + 1);
    docasny_existuje = 1;
}

void zrus_docasny() { docasny_existuje = 0; }

bez_signalu::bez_signalu() {
    sigset_t sada;
    sigemptyset(&sada);
    pro_kazdy_uklizeci([&sada](int s) { sigaddset(&sada, s); });
    sigprocmask(SIG_BLOCK, &sada, &drzene_puvodne);
}

bez_signalu::~bez_signalu() { sigprocmask(SIG_SETMASK, &drzene_puvodne, nullptr); }

bool pauza_systemu(std::ostream&) { return false; }

bool vstup_je_terminal() { return isatty(STDIN_FILENO); }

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
    // A program built but not installed has them only in its sources.
    if (!fs::is_directory(slozka, chyba)) return "px1.html a px2.html ve slozce templates zdrojovych kodu";
    return (slozka / "px1.html").string() + " a px2.html";
}

}  // namespace platforma
