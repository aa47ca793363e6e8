// The platform layer on Windows.
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <aclapi.h>
#include <fcntl.h>
#include <io.h>
#include <sddl.h>

#include "platforma.hpp"

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <system_error>

#include "texty_jazyka.hpp"

#ifdef _MSC_VER
#pragma comment(lib, "advapi32")
#endif

namespace platforma {

namespace fs = std::filesystem;

namespace {

// The temporary file that Ctrl-C or a closed console must not leave behind.
char docasny_pro_signal[4096];
std::atomic<int> docasny_existuje{0};

// Ctrl-C, Ctrl-Break and closing the console window: the temporary file goes, then
// the default handling ends the program. The handler runs on a thread of its own.
// The length of the progress line on standard error, to be cleared.
std::atomic<std::size_t> delka_progresu{0};

BOOL WINAPI uklid_a_skonci(DWORD) {
    if (docasny_existuje) DeleteFileA(docasny_pro_signal);
    if (std::size_t delka = delka_progresu) {
        std::string prazdny = "\r" + std::string(delka, ' ') + "\r";
        DWORD zapsano = 0;
        WriteFile(GetStdHandle(STD_ERROR_HANDLE), prazdny.data(), static_cast<DWORD>(prazdny.size()), &zapsano, nullptr);
    }
    return FALSE;
}

int errno_z(DWORD chyba) {
    switch (chyba) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
        return ENOENT;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EAGAIN;  // another program holds the file
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    default:
        return EIO;
    }
}

// The user the program runs as: the user of its token.
PSID uzivatel_procesu() {
    static const std::unique_ptr<BYTE[]> uzivatel = [] {
        std::unique_ptr<BYTE[]> sid;
        HANDLE token;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return sid;
        DWORD delka = 0;
        GetTokenInformation(token, TokenUser, nullptr, 0, &delka);
        std::unique_ptr<BYTE[]> udaje(new BYTE[delka ? delka : 1]);
        if (delka && GetTokenInformation(token, TokenUser, udaje.get(), delka, &delka)) {
            PSID s = reinterpret_cast<TOKEN_USER*>(udaje.get())->User.Sid;
            DWORD velikost = GetLengthSid(s);
            sid.reset(new BYTE[velikost]);
            if (!CopySid(velikost, sid.get(), s)) sid.reset();
        }
        CloseHandle(token);
        return sid;
    }();
    return uzivatel.get();
}

// The system's own accounts, which stand where root stands on POSIX: SYSTEM,
// Administrators and the installer service that owns the system's folders.
bool je_system(PSID sid) {
    static const std::unique_ptr<void, decltype(&LocalFree)> instalator = [] {
        PSID s = nullptr;
        ConvertStringSidToSidW(L"S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464", &s);
        return std::unique_ptr<void, decltype(&LocalFree)>(s, &LocalFree);
    }();
    return IsWellKnownSid(sid, WinLocalSystemSid) || IsWellKnownSid(sid, WinBuiltinAdministratorsSid) ||
           (instalator && EqualSid(sid, instalator.get()));
}

bool je_uzivatel(PSID sid) {
    PSID ja = uzivatel_procesu();
    return ja && EqualSid(sid, ja);
}

// Rights that change a file or remove it, and the rights on a folder that let its
// names be replaced: adding a file (under a name freed or renamed away) or deleting
// any name in it. Taking over or changing the permissions gives every right.
constexpr DWORD meni_soubor = FILE_WRITE_DATA | FILE_APPEND_DATA | DELETE | FILE_DELETE_CHILD | WRITE_DAC | WRITE_OWNER;
constexpr DWORD meni_jmena = FILE_ADD_FILE | FILE_DELETE_CHILD | WRITE_DAC | WRITE_OWNER;

// Fills in what the security descriptor of the open handle tells: the owner, and
// whether another user than the owner, the user and the system's accounts is allowed
// to change the file or the names in the folder. A system that keeps no security
// there (FAT, some network drives) tells nothing, which says nobody else may.
void udaje_zabezpeceni(HANDLE h, udaje_jmena& u) {
    PSID vlastnik = nullptr;
    PACL pravidla = nullptr;
    PSECURITY_DESCRIPTOR popis = nullptr;
    if (GetSecurityInfo(h, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION, &vlastnik,
                        nullptr, &pravidla, nullptr, &popis) != ERROR_SUCCESS)
        return;
    std::unique_ptr<void, decltype(&LocalFree)> uvolni(popis, &LocalFree);
    if (!vlastnik || !IsValidSid(vlastnik)) return;
    u.cizi = !je_uzivatel(vlastnik) && !je_system(vlastnik);
    DWORD prava_jinych = 0;
    if (!pravidla) {
        prava_jinych = FILE_ALL_ACCESS;  // no list of rules: everyone may do everything
    } else {
        GENERIC_MAPPING mapovani = {FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE, FILE_ALL_ACCESS};
        for (DWORD i = 0; i < pravidla->AceCount; ++i) {
            ACE_HEADER* hlavicka = nullptr;
            if (!GetAce(pravidla, i, reinterpret_cast<void**>(&hlavicka))) continue;
            // Only what is allowed counts: a denial is taken as not there, which at
            // worst refuses a file that was safe. Rules only for what the folder holds
            // do not apply to the folder.
            if (hlavicka->AceType != ACCESS_ALLOWED_ACE_TYPE || (hlavicka->AceFlags & INHERIT_ONLY_ACE)) continue;
            auto* pravidlo = reinterpret_cast<ACCESS_ALLOWED_ACE*>(hlavicka);
            PSID kdo = &pravidlo->SidStart;
            if (EqualSid(kdo, vlastnik) || je_uzivatel(kdo) || je_system(kdo)) continue;
            DWORD maska = pravidlo->Mask;
            MapGenericMask(&maska, &mapovani);
            prava_jinych |= maska;
        }
    }
    u.jini_zapisuji = (prava_jinych & meni_soubor) != 0;
    // Its owner can rename names in it, as on POSIX; so can whoever may add or delete them.
    u.jini_meni = u.co == druh::slozka && (u.cizi || (prava_jinych & meni_jmena) != 0);
}

}  // namespace

const std::string_view konec_radku = "\r\n";

// What Windows tells of a name: its kind, its names, and from its security descriptor
// its owner and who else may change it. Permissions are not carried over to a new
// file, which takes its folder's.
udaje_jmena zjisti(const std::string& jmeno) {
    udaje_jmena u;
    std::error_code chyba;
    fs::file_status stav = fs::symlink_status(jmeno, chyba);
    if (fs::is_symlink(stav)) {
        u.co = druh::odkaz;
    } else if (fs::is_regular_file(stav)) {
        u.co = druh::soubor;
        std::uintmax_t odkazu = fs::hard_link_count(jmeno, chyba);
        if (!chyba) u.odkazu = static_cast<int>(odkazu);
    } else if (fs::is_directory(stav)) {
        u.co = druh::slozka;
    } else if (fs::exists(stav)) {
        u.co = druh::jiny;
    } else {
        u.chyba = chyba && chyba != std::errc::no_such_file_or_directory ? chyba.value() : ENOENT;
        return u;
    }
    // The name itself, a link not followed; a folder needs the backup flag to be opened.
    HANDLE h = CreateFileW(fs::path(jmeno).wstring().c_str(), READ_CONTROL,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        udaje_zabezpeceni(h, u);
        CloseHandle(h);
    }
    return u;
}

// Windows keeps no handle of a folder here: a folder is its path, and every part is
// looked at by name.
slozka& slozka::operator=(slozka&& jina) noexcept {
    popisovac = -1;
    cesta = std::move(jina.cesta);
    return *this;
}

slozka::~slozka() = default;

namespace {

fs::path v_slozce(const slozka& v, const std::string& jmeno) {
    return v.cesta.empty() ? fs::path(jmeno) : fs::path(v.cesta) / jmeno;
}

}  // namespace

cast_cesty otevri_cast(const slozka& v, const std::string& jmeno) {
    cast_cesty c;
    const fs::path cesta = v_slozce(v, jmeno);
    c.udaje = zjisti(cesta.string());
    if (c.udaje.co == druh::odkaz) {
        std::error_code e;
        c.odkaz = fs::read_symlink(cesta, e).string();
        if (e) {
            c.udaje.co = druh::nic;
            c.udaje.chyba = e.value();
        }
    }
    if (c.udaje.co == druh::slozka) c.otevrena.cesta = cesta.string();
    return c;
}

std::FILE* vytvor_vyhradne(const slozka& v, const std::string& nazev, bool textovy, int, int& chyba) {
    const fs::path jmeno = v_slozce(v, nazev);
    // Shared for deleting, so that the console handler can remove it while it is open.
    HANDLE soubor = CreateFileW(jmeno.wstring().c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (soubor == INVALID_HANDLE_VALUE) {
        chyba = errno_z(GetLastError());
        return nullptr;
    }
    int popisovac = _open_osfhandle(reinterpret_cast<intptr_t>(soubor),
                                    _O_WRONLY | (textovy ? _O_TEXT : _O_BINARY));
    if (popisovac < 0) {
        CloseHandle(soubor);
        DeleteFileW(jmeno.wstring().c_str());
        chyba = EIO;
        return nullptr;
    }
    std::FILE* vysledek = _fdopen(popisovac, textovy ? "w" : "wb");
    if (!vysledek) {
        chyba = errno;
        _close(popisovac);
        DeleteFileW(jmeno.wstring().c_str());
    }
    return vysledek;
}

std::FILE* otevri_obycejny(const slozka& v, const std::string& nazev, udaje_jmena& udaje, int& chyba) {
    const fs::path jmeno = v_slozce(v, nazev);
    std::error_code e;
    if (!fs::is_regular_file(fs::status(jmeno, e))) {
        chyba = e ? e.value() : neni_obycejny;
        return nullptr;
    }
    HANDLE otevreny = CreateFileW(jmeno.wstring().c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (otevreny == INVALID_HANDLE_VALUE) {
        chyba = errno_z(GetLastError());
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(otevreny, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(otevreny);
        chyba = neni_obycejny;
        return nullptr;
    }
    udaje.co = druh::soubor;
    udaje.odkazu = static_cast<int>(info.nNumberOfLinks);
    udaje_zabezpeceni(otevreny, udaje);
    int popisovac = _open_osfhandle(reinterpret_cast<intptr_t>(otevreny), _O_RDONLY | _O_BINARY);
    if (popisovac < 0) {
        CloseHandle(otevreny);
        chyba = EIO;
        return nullptr;
    }
    std::FILE* soubor = _fdopen(popisovac, "rb");
    if (!soubor) {
        chyba = errno;
        _close(popisovac);
    }
    return soubor;
}

bool uloz_na_disk(std::FILE* soubor) {
    if (std::fflush(soubor) != 0) return false;
    if (FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(soubor))))) return true;
    errno = errno_z(GetLastError());
    return false;
}

// The rename itself is written through (MOVEFILE_WRITE_THROUGH); Windows has no
// flush of a folder.
void uloz_slozku_na_disk(const slozka&) {}

bool prejmenuj(const slozka& v, const std::string& z, const std::string& na, int& chyba) {
    if (MoveFileExW(v_slozce(v, z).wstring().c_str(), v_slozce(v, na).wstring().c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH))
        return true;
    chyba = errno_z(GetLastError());
    return false;
}

void smaz(const slozka& v, const std::string& jmeno) { DeleteFileW(v_slozce(v, jmeno).wstring().c_str()); }

bool pracovni_slozka_smazana() { return false; }  // Windows does not delete a folder a program works in

void zkopiruj_v_jadru(std::FILE*, std::FILE*) {}

void hlidej_signaly() { SetConsoleCtrlHandler(uklid_a_skonci, TRUE); }

void radek_progresu(std::size_t delka) { delka_progresu = delka; }

void oznac_docasny(const slozka& v, const std::string& nazev) {
    const std::string jmeno = v_slozce(v, nazev).string();
    if (jmeno.size() >= sizeof docasny_pro_signal) return;
    std::memcpy(docasny_pro_signal, jmeno.c_str(), jmeno.size() + 1);
    docasny_existuje = 1;
}

void zrus_docasny() { docasny_existuje = 0; }

// Windows has no signal masks; the console handler only reads a name that is whole.
bez_signalu::bez_signalu() {}
bez_signalu::~bez_signalu() {}

bool pauza_systemu(std::ostream& vystup) {
    vystup.flush();
    std::fflush(stdout);
    static_cast<void>(std::system("PAUSE"));
    return true;
}

bool vstup_je_terminal() { return _isatty(_fileno(stdin)) != 0; }

bool chyby_jsou_terminal() { return _isatty(_fileno(stderr)) != 0; }

// The thread's own times tick only every 15.6 ms here, too coarse for a unit of work.
double cas_vlakna() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string vzory_sablon() {
    return vypln(texty::napoveda_vzory_u_programu, {{"px1", "px1.html"}, {"px2", "px2.html"}, {"program", "numerika.exe"}});
}

}  // namespace platforma
