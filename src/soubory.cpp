// The program's files: written aside and renamed into place, read only when plain.
#include "soubory.hpp"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <system_error>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr int nejvic_odkazu = 40;
constexpr const char* text_neni_obycejny = "neni obycejny soubor";
constexpr const char* text_cizi_odkaz = "je to odkaz jineho uzivatele, program ho nenasleduje";

// The temporary file that a signal must not leave behind. A fixed buffer: the signal
// handler may touch nothing else.
char docasny_pro_signal[4096];
std::atomic<int> docasny_existuje{0};  // lock-free: safe in a handler and across threads

#ifdef _WIN32
// Windows has no signal masks; its console handler runs on a thread of its own.
class bez_signalu {
public:
    bez_signalu() {}
    ~bez_signalu() {}
};
#else
// Holds back the signals that clean up while the temporary file and its name in
// docasny_pro_signal could disagree.
class bez_signalu {
public:
    bez_signalu() {
        sigset_t sada;
        sigemptyset(&sada);
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&sada, s);
        sigprocmask(SIG_BLOCK, &sada, &puvodni_);
    }
    ~bez_signalu() { sigprocmask(SIG_SETMASK, &puvodni_, nullptr); }
    bez_signalu(const bez_signalu&) = delete;
    bez_signalu& operator=(const bez_signalu&) = delete;

private:
    sigset_t puvodni_;
};
#endif

#ifdef _WIN32
// Ctrl-C, Ctrl-Break and closing the console window: the temporary file goes, then
// the default handling ends the program.
BOOL WINAPI uklid_a_skonci(DWORD) {
    if (docasny_existuje) DeleteFileA(docasny_pro_signal);
    return FALSE;
}
#else
extern "C" void uklid_a_skonci(int signal) {
    if (docasny_existuje) unlink(docasny_pro_signal);
    // The default action again, so that the program ends as the signal would have
    // ended it: the same exit status for the shell.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif


// A unique name next to cil: cil.XXXXXX.tmp with six random letters or digits.
std::string docasne_jmeno(const std::string& cil) {
    static std::mt19937_64 nahoda{std::random_device{}() ^
                                  static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&cil))};
    static constexpr char znaky[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string jmeno = cil + ".";
    for (int i = 0; i < 6; ++i) jmeno.push_back(znaky[nahoda() % (sizeof znaky - 1)]);
    return jmeno + ".tmp";
}

enum class druh { nic, soubor, slozka, jiny };

// What a name leads to after its links.
struct konec_odkazu {
    std::string cesta;
    druh co = druh::nic;
    int chyba = 0;  // why it could not be looked at, when co is nic
    int mod = -1;   // the permissions of a file of the user's own
};

// Follows the links of jmeno to the name they lead to. Only links of the user's own
// (or root's) are followed, for reading and for writing alike: another user's link in
// a shared folder must not point the program at the user's files. Empty, with the
// reason in duvod, for another user's link or a loop.
std::optional<konec_odkazu> projdi_odkazy(const char* jmeno, std::string& duvod) {
    konec_odkazu konec{jmeno};
    for (int i = 0; i < nejvic_odkazu; ++i) {
        std::error_code chyba;
#ifdef _WIN32
        // Making a link takes privileges on Windows, and owners are not cheap to ask.
        fs::file_status stav = fs::symlink_status(konec.cesta, chyba);
        if (!fs::is_symlink(stav)) {
            if (fs::is_regular_file(stav)) {
                konec.co = druh::soubor;
            } else if (fs::is_directory(stav)) {
                konec.co = druh::slozka;
            } else if (fs::exists(stav)) {
                konec.co = druh::jiny;
            } else {
                konec.chyba = chyba && chyba != std::errc::no_such_file_or_directory ? chyba.value() : ENOENT;
            }
            return konec;
        }
#else
        struct stat st;
        if (lstat(konec.cesta.c_str(), &st) != 0) {
            konec.chyba = errno;
            return konec;
        }
        if (!S_ISLNK(st.st_mode)) {
            konec.co = S_ISREG(st.st_mode) ? druh::soubor : S_ISDIR(st.st_mode) ? druh::slozka : druh::jiny;
            // Another user's permissions are not carried over: a planted file open to
            // all must not make the user's new file open to all.
            if (S_ISREG(st.st_mode) && st.st_uid == geteuid()) konec.mod = static_cast<int>(st.st_mode & 0777);
            return konec;
        }
        if (st.st_uid != geteuid() && st.st_uid != 0) {
            duvod = text_cizi_odkaz;
            return std::nullopt;
        }
#endif
        fs::path kam = fs::read_symlink(konec.cesta, chyba);
        if (chyba) {
            duvod = popis_chyby(chyba.value());
            return std::nullopt;
        }
        if (kam.is_relative()) kam = fs::path(konec.cesta).parent_path() / kam;
        konec.cesta = kam.string();
    }
    duvod = popis_chyby(ELOOP);
    return std::nullopt;
}

// Creates the file exclusively: an existing file or link of that name is never opened.
int vytvor_vyhradne(const std::string& jmeno, bool textovy) {
#ifdef _WIN32
    // Shared for deleting, so that the console handler can remove it while it is open.
    HANDLE soubor = CreateFileW(fs::path(jmeno).wstring().c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (soubor == INVALID_HANDLE_VALUE) {
        DWORD chyba = GetLastError();
        errno = chyba == ERROR_FILE_EXISTS || chyba == ERROR_ALREADY_EXISTS ? EEXIST
                : chyba == ERROR_ACCESS_DENIED                              ? EACCES
                : chyba == ERROR_PATH_NOT_FOUND || chyba == ERROR_FILE_NOT_FOUND ? ENOENT
                : chyba == ERROR_DISK_FULL || chyba == ERROR_HANDLE_DISK_FULL    ? ENOSPC
                : chyba == ERROR_WRITE_PROTECT                                  ? EROFS
                                                                                : EIO;
        return -1;
    }
    int popisovac = _open_osfhandle(reinterpret_cast<intptr_t>(soubor),
                                    _O_WRONLY | (textovy ? _O_TEXT : _O_BINARY));
    if (popisovac < 0) {
        CloseHandle(soubor);
        DeleteFileW(fs::path(jmeno).wstring().c_str());
        errno = EIO;
    }
    return popisovac;
#else
    static_cast<void>(textovy);
    // 0666 less the umask: the mode any new file of the user's gets.
    return open(jmeno.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
#endif
}

void smaz(const std::string& jmeno) {
    std::error_code chyba;
    fs::remove(jmeno, chyba);
}

}  // namespace

bool pracovni_slozka_smazana() {
#ifdef _WIN32
    return false;  // Windows does not delete a folder that a program works in
#else
    struct stat st;
    return stat(".", &st) != 0 || st.st_nlink == 0;
#endif
}

void nahlas(std::ostream& chyby, std::string_view soubor, std::string_view co,
            const std::string& duvod) {
    chyby << "soubor \"" << soubor << "\" " << co << ": " << duvod << std::endl;
}

std::string popis_chyby(int cislo_chyby) {
    switch (cislo_chyby) {
    case ENOENT:
        return pracovni_slozka_smazana() ? "pracovni slozka byla smazana" : "soubor neexistuje";
    case EACCES:
    case EPERM:
        return "pristup odepren";
    case EISDIR:
        return "je to slozka";
    case ENOSPC:
        return "na disku neni misto";
#ifdef EDQUOT
    case EDQUOT:
        return "vycerpana kvota na disku";
#endif
    case EFBIG:
        return "soubor by byl vetsi, nez system dovoluje";
    case EROFS:
        return "disk je jen pro cteni";
    case ELOOP:
        return "prilis mnoho odkazu za sebou";
    case ENAMETOOLONG:
        return "prilis dlouhe jmeno";
    case EIO:
        return "chyba cteni nebo zapisu na disku";
    default:
        return "systemova chyba " + std::to_string(cislo_chyby);
    }
}

novy_soubor::novy_soubor(const char* jmeno, bool textovy, std::ostream& chyby)
    : jmeno_(jmeno), chyby_(chyby) {
    std::string duvod;
    std::optional<konec_odkazu> cil = projdi_odkazy(jmeno, duvod);
    // Only a plain file is replaced, never a folder, a FIFO or a device.
    if (cil && cil->co == druh::slozka) duvod = popis_chyby(EISDIR);
    if (cil && cil->co == druh::jiny) duvod = text_neni_obycejny;
    if (cil && cil->co == druh::nic && cil->chyba != ENOENT) duvod = popis_chyby(cil->chyba);
    if (!duvod.empty()) {
        nahlas(chyby_, jmeno_, "nelze zapsat", duvod);
        return;
    }
    cil_ = cil->cesta;
    mod_ = cil->mod;

    int popisovac = -1;
    int chyba = 0;
    {
        bez_signalu drz;
        for (int pokus = 0; pokus < 100 && popisovac < 0; ++pokus) {
            docasny_ = docasne_jmeno(cil_);
            if (docasny_.size() >= sizeof docasny_pro_signal) {
                errno = ENAMETOOLONG;
                break;
            }
            popisovac = vytvor_vyhradne(docasny_, textovy);
            if (popisovac < 0 && errno != EEXIST) break;
        }
        chyba = errno;
        if (popisovac >= 0) {
            std::memcpy(docasny_pro_signal, docasny_.c_str(), docasny_.size() + 1);
            docasny_existuje = 1;
        }
    }
    if (popisovac < 0) {
        std::string proc = chyba == ENOENT && !pracovni_slozka_smazana() ? "slozka neexistuje"
                                                                           : popis_chyby(chyba);
        nahlas(chyby_, jmeno_, "nelze zapsat", "nelze vytvorit docasny soubor (" + proc + ")");
        docasny_.clear();
        return;
    }
#ifndef _WIN32
    // The replaced file's permissions go on: a page the user made private stays so.
    if (mod_ >= 0) static_cast<void>(fchmod(popisovac, static_cast<mode_t>(mod_)));
    soubor_ = fdopen(popisovac, "w");
#else
    soubor_ = _fdopen(popisovac, textovy ? "w" : "wb");
#endif
    if (!soubor_) {
        chyba = errno;
#ifdef _WIN32
        _close(popisovac);
#else
        close(popisovac);
#endif
        nahlas(chyby_, jmeno_, "nelze zapsat", popis_chyby(chyba));
        zahod();
    }
}

novy_soubor::~novy_soubor() {
    if (soubor_) {
        std::fclose(soubor_);
        soubor_ = nullptr;
    }
    zahod();
}

void novy_soubor::selhal_zapis() {
    int chyba = errno;
    if (soubor_) {
        std::fclose(soubor_);
        soubor_ = nullptr;
    }
    nahlas(chyby_, jmeno_, "nelze zapsat", popis_chyby(chyba));
    zahod();
}

bool novy_soubor::dokonci() {
    if (!soubor_) return false;
    std::FILE* soubor = soubor_;
    soubor_ = nullptr;
    bool zapsano = std::fflush(soubor) == 0 && !std::ferror(soubor);
    int chyba = errno;
    if (std::fclose(soubor) != 0 && zapsano) {
        zapsano = false;
        chyba = errno;
    }
    if (!zapsano) {
        nahlas(chyby_, jmeno_, "nelze zapsat", popis_chyby(chyba));
        zahod();
        return false;
    }
    std::error_code chyba_prejmenovani;
    {
        bez_signalu drz;
        // On Windows this replaces an existing file too (MoveFileEx).
        fs::rename(docasny_, cil_, chyba_prejmenovani);
        if (chyba_prejmenovani) smaz(docasny_);
        docasny_existuje = 0;
    }
    docasny_.clear();
    if (chyba_prejmenovani) {
        nahlas(chyby_, jmeno_, "nelze nahradit", popis_chyby(chyba_prejmenovani.value()));
        return false;
    }
    return true;
}

void novy_soubor::zahod() {
    if (docasny_.empty()) return;
    bez_signalu drz;
    smaz(docasny_);
    docasny_existuje = 0;
    docasny_.clear();
}

otevreny_soubor otevri_pro_cteni(const char* jmeno, std::ostream& chyby) {
    std::string duvod;
    std::optional<konec_odkazu> konec = projdi_odkazy(jmeno, duvod);
    if (!konec) {
        nahlas(chyby, jmeno, "nelze cist", duvod);
        return nullptr;
    }
    if (konec->co == druh::nic) {
        nahlas(chyby, jmeno, "nelze otevrit", popis_chyby(konec->chyba));
        return nullptr;
    }
    if (konec->co != druh::soubor) {
        nahlas(chyby, jmeno, "nelze cist", konec->co == druh::slozka ? popis_chyby(EISDIR) : text_neni_obycejny);
        return nullptr;
    }
#ifdef _WIN32
    otevreny_soubor soubor(std::fopen(konec->cesta.c_str(), "rb"));
    if (!soubor) nahlas(chyby, jmeno, "nelze otevrit", popis_chyby(errno));
    return soubor;
#else
    // Checked again once open, in case the name changed meanwhile; without
    // O_NONBLOCK a FIFO put there would hold the program until someone writes to it.
    int popisovac = open(konec->cesta.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (popisovac < 0) {
        nahlas(chyby, jmeno, "nelze otevrit", popis_chyby(errno));
        return nullptr;
    }
    struct stat st;
    if (fstat(popisovac, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(popisovac);
        nahlas(chyby, jmeno, "nelze cist", text_neni_obycejny);
        return nullptr;
    }
    fcntl(popisovac, F_SETFL, fcntl(popisovac, F_GETFL) & ~O_NONBLOCK);
    otevreny_soubor soubor(fdopen(popisovac, "rb"));
    if (!soubor) {
        int chyba = errno;
        close(popisovac);
        nahlas(chyby, jmeno, "nelze otevrit", popis_chyby(chyba));
    }
    return soubor;
#endif
}

void hlidej_signaly() {
#ifdef _WIN32
    SetConsoleCtrlHandler(uklid_a_skonci, TRUE);
#else
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        struct sigaction puvodni;
        sigaction(s, nullptr, &puvodni);
        // A signal ignored by whoever started the program (nohup, say) stays ignored.
        if (puvodni.sa_handler == SIG_IGN) continue;
        struct sigaction akce{};
        akce.sa_handler = uklid_a_skonci;
        sigemptyset(&akce.sa_mask);
        sigaction(s, &akce, nullptr);
    }
    // Past the file size limit a write then fails with EFBIG and is reported, instead
    // of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
