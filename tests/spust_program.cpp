// The one runner of the real program for the tests.
#include "spust_program.hpp"

#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// Files that catch standard output and error, already unlinked, by the program's pid.
struct zachyceni {
    int vystup = -1;
    int chyby = -1;
};
std::map<pid_t, zachyceni> zachycene;

int anonymni_soubor() {
    std::string vzor = (fs::temp_directory_path() / "numerika-beh-XXXXXX").string();
    int fd = mkostemp(vzor.data(), O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("no temporary file for the program's output");
    unlink(vzor.c_str());
    return fd;
}

std::string precti_fd(int fd) {
    std::string text;
    char buffer[65536];
    ssize_t n;
    for (off_t kde = 0; (n = pread(fd, buffer, sizeof buffer, kde)) > 0; kde += n)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// Only a plain file: /dev/full would never end.
std::string precti_soubor(const std::string& cesta) {
    std::error_code chyba;
    if (!fs::is_regular_file(cesta, chyba)) return "";
    int fd = open(cesta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "";
    std::string text = precti_fd(fd);
    close(fd);
    return text;
}

// Gives akce to the system calls volani and lets every other call through.
long filtruj(const std::vector<unsigned>& volani, unsigned akce, unsigned priznaky) {
    const std::size_t n = volani.size();
    std::vector<sock_filter> filtr{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (std::size_t i = 0; i < n; ++i)
        filtr.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, volani[i], static_cast<unsigned char>(n - i), 0));
    filtr.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filtr.push_back(BPF_STMT(BPF_RET | BPF_K, akce));
    sock_fprog program{static_cast<unsigned short>(filtr.size()), filtr.data()};
    return syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, priznaky, &program);
}

// From here on every rename waits until whoever holds the returned descriptor lets
// it go: a run is held with its new file whole, right before it takes its place.
int drz_prejmenovani() {
    std::vector<unsigned> volani = {__NR_renameat, __NR_renameat2,
#ifdef __NR_rename
                                    __NR_rename,
#endif
    };
    return static_cast<int>(filtruj(volani, SECCOMP_RET_USER_NOTIF, SECCOMP_FILTER_FLAG_NEW_LISTENER));
}

// One byte with room for one descriptor beside it.
struct zprava_s_popisovacem {
    char znak = 'x';
    iovec kus{&znak, 1};
    alignas(cmsghdr) char prostor[CMSG_SPACE(sizeof(int))] = {};
    msghdr zprava{};

    zprava_s_popisovacem() {
        zprava.msg_iov = &kus;
        zprava.msg_iovlen = 1;
        zprava.msg_control = prostor;
        zprava.msg_controllen = sizeof prostor;
    }
    zprava_s_popisovacem(const zprava_s_popisovacem&) = delete;
    zprava_s_popisovacem& operator=(const zprava_s_popisovacem&) = delete;
};

void posli_popisovac(int soket, int popisovac) {
    zprava_s_popisovacem z;
    cmsghdr* hlavicka = CMSG_FIRSTHDR(&z.zprava);
    hlavicka->cmsg_level = SOL_SOCKET;
    hlavicka->cmsg_type = SCM_RIGHTS;
    hlavicka->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(hlavicka), &popisovac, sizeof(int));
    static_cast<void>(sendmsg(soket, &z.zprava, 0));
}

int prijmi_popisovac(int soket) {
    zprava_s_popisovacem z;
    if (recvmsg(soket, &z.zprava, 0) != 1) return -1;
    cmsghdr* hlavicka = CMSG_FIRSTHDR(&z.zprava);
    if (!hlavicka || hlavicka->cmsg_type != SCM_RIGHTS) return -1;
    int popisovac;
    std::memcpy(&popisovac, CMSG_DATA(hlavicka), sizeof(int));
    return popisovac;
}

std::vector<sock_filter> filtr_zmeny_prav() {
    const unsigned volani[] = {__NR_fchmod, __NR_fchmodat,
#ifdef __NR_chmod
                               __NR_chmod,
#endif
#ifdef __NR_fchmodat2
                               __NR_fchmodat2,
#endif
    };
    const unsigned n = sizeof volani / sizeof volani[0];
    std::vector<sock_filter> filtr{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (unsigned i = 0; i < n; ++i)
        filtr.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, volani[i], static_cast<unsigned char>(n - i), 0));
    filtr.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filtr.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM));
    return filtr;
}

}  // namespace

pid_t spust(const nastaveni_behu& n, int& vstup, int* posluchac) {
    // Everything the child needs is made here: the test may delete the working folder
    // under the program, and the child allocates nothing.
    zachyceni z;
    if (n.vystup.empty()) z.vystup = anonymni_soubor();
    if (n.chyby.empty()) z.chyby = anonymni_soubor();
    const std::string vystup_cesta = n.vystup.empty() ? "" : fs::absolute(n.vystup).string();
    const std::string chyby_cesta = n.chyby.empty() ? "" : fs::absolute(n.chyby).string();
    std::vector<char*> argv{const_cast<char*>(n.program.c_str())};
    for (const std::string& a : n.argumenty) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<sock_filter> filtr = filtr_zmeny_prav();
    sock_fprog seccomp{static_cast<unsigned short>(filtr.size()), filtr.data()};

    int roura[2] = {-1, -1};
    if (n.vstup_ze_souboru.empty() && pipe2(roura, O_CLOEXEC) != 0) return -1;
    int sokety[2] = {-1, -1};
    if (posluchac && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sokety) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        int vstup_programu = n.vstup_ze_souboru.empty() ? roura[0] : open(n.vstup_ze_souboru.c_str(), O_RDONLY);
        int vystup = z.vystup >= 0 ? z.vystup : open(vystup_cesta.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int chyby = z.chyby >= 0 ? z.chyby : open(chyby_cesta.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (vstup_programu < 0 || vystup < 0 || chyby < 0) _exit(126);
        dup2(vstup_programu, 0);
        dup2(vystup, 1);
        dup2(chyby, 2);
        // Whoever started the tests may ignore or hold some signals; the program must not.
        for (int s = 1; s < NSIG; ++s) signal(s, SIG_DFL);
        sigset_t zadne;
        sigemptyset(&zadne);
        sigprocmask(SIG_SETMASK, &zadne, nullptr);
        umask(n.maska);
        rlimit limit{n.nejvetsi_soubor, n.nejvetsi_soubor};
        setrlimit(RLIMIT_FSIZE, &limit);
        rlimit bez_vypisu{0, 0};  // SIGQUIT and SIGXCPU leave no core file in the folder
        setrlimit(RLIMIT_CORE, &bez_vypisu);
        if (n.jako_nikdo) {
            const uid_t nikdo = 65534;
            if (setgroups(0, nullptr) != 0 || setgid(nikdo) != 0 || setuid(nikdo) != 0) _exit(126);
        }
        if (n.bez_zmeny_prav && (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
                                 prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &seccomp) != 0))
            _exit(126);
        if (posluchac) {
            int drzeni = drz_prejmenovani();
            if (drzeni < 0) _exit(125);
            posli_popisovac(sokety[1], drzeni);
            close(drzeni);
        }
        rlimit pamet{n.pamet, n.pamet};
        setrlimit(RLIMIT_AS, &pamet);
        execv(argv[0], argv.data());
        _exit(127);  // as a shell says that the program could not be started
    }
    if (roura[0] >= 0) close(roura[0]);
    vstup = roura[1];
    if (posluchac) {
        close(sokety[1]);
        *posluchac = pid > 0 ? prijmi_popisovac(sokety[0]) : -1;
        close(sokety[0]);
    }
    if (pid > 0) zachycene[pid] = z;
    return pid;
}

// Waits until the held run asks to rename, which it does once its file is whole;
// false when it ended without.
bool cekej_na_prejmenovani(int posluchac, std::uint64_t& pozadavek) {
    seccomp_notif dotaz{};
    if (ioctl(posluchac, SECCOMP_IOCTL_NOTIF_RECV, &dotaz) != 0) return false;
    pozadavek = dotaz.id;
    return true;
}

// Lets the held rename go; the descriptor is closed, so that no later rename waits.
void pust(int posluchac, std::uint64_t pozadavek) {
    seccomp_notif_resp odpoved{};
    odpoved.id = pozadavek;
    odpoved.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    static_cast<void>(ioctl(posluchac, SECCOMP_IOCTL_NOTIF_SEND, &odpoved));
    close(posluchac);
}

bool posli(int vstup, std::string_view text) {
    // A program that has stopped reading gets no more, and the test no SIGPIPE.
    struct sigaction ignoruj {}, puvodni {};
    ignoruj.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignoruj, &puvodni);
    while (!text.empty()) {
        ssize_t n = write(vstup, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    sigaction(SIGPIPE, &puvodni, nullptr);
    return text.empty();
}

beh dokonci(pid_t pid, const nastaveni_behu& n) {
    int stav = -1;
    waitpid(pid, &stav, 0);
    beh b{stav, WIFEXITED(stav) ? WEXITSTATUS(stav) : -1, "", ""};
    zachyceni z = zachycene[pid];
    zachycene.erase(pid);
    b.vystup = z.vystup >= 0 ? precti_fd(z.vystup) : precti_soubor(n.vystup);
    b.chyby = z.chyby >= 0 ? precti_fd(z.chyby) : precti_soubor(n.chyby);
    for (int fd : {z.vystup, z.chyby})
        if (fd >= 0) close(fd);
    return b;
}

beh spust_se_vstupem(std::string_view text, const nastaveni_behu& n) {
    int vstup;
    pid_t pid = spust(n, vstup);
    if (pid < 0) throw std::runtime_error("the program could not be started");
    if (vstup >= 0) {
        posli(vstup, text);
        close(vstup);
    }
    return dokonci(pid, n);
}

bool je_terminal() { return std::system("command -v script > /dev/null") == 0; }

beh spust_u_terminalu(std::string_view text, const std::vector<std::string>& argumenty) {
    // Without echo: typed input echoed by the terminal would land among the program's
    // lines wherever the timing puts it.
    if (text.find('\'') != std::string_view::npos) throw std::invalid_argument("no ' in typed text");
    std::string prikaz = "\"" + std::string(NUMERIKA_PROGRAM) + "\"";
    for (const std::string& a : argumenty) prikaz += " \"" + a + "\"";
    prikaz = "printf '%s' '" + std::string(text) + "' | script -qec 'stty -echo; " + prikaz + "' /dev/null";
    FILE* terminal = popen(prikaz.c_str(), "r");
    if (!terminal) throw std::runtime_error("script(1) could not be started");
    std::string vystup;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, terminal)) > 0;) vystup.append(buffer, n);
    int stav = pclose(terminal);
    return {stav, WIFEXITED(stav) ? WEXITSTATUS(stav) : -1, vystup, ""};
}

const std::string& menu_programu() {
    static const std::string menu = spust_se_vstupem("").vystup;
    return menu;
}
