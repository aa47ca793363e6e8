// A long computation at a real terminal (a pseudo-terminal): the estimate before the
// work, one progress line rewritten in place, and Ctrl-C that clears it, ends the
// program by the signal and leaves no file behind; with standard error in a file, the
// estimate alone. Every wait is for what the program shows, with a deadline only
// against a hang.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pomocne.hpp"

namespace {

using prubeh_u_terminalu = v_ciste_slozce;

// Some forty evaluations of sin and cos a node: a million panels take tens of seconds.
std::string draha_funkce() {
    std::string f = "sin(x)*cos(x)^2";
    for (int i = 0; i < 39; ++i) f += "+sin(x)*cos(x)^2";
    return f;
}

struct terminal {
    pid_t pid = -1;
    int pty = -1;
    std::string videno;  // all the terminal showed

    // The program at the terminal; standard error to the file chyby where given.
    explicit terminal(const std::string& chyby = "") {
        pid = forkpty(&pty, nullptr, nullptr, nullptr);
        if (pid == 0) {
            if (!chyby.empty()) {
                int f = open(chyby.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                dup2(f, 2);
            }
            const std::string f = draha_funkce();
            execl(NUMERIKA_PROGRAM, NUMERIKA_PROGRAM, "--panelu", "1000000", "--funkce", f.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~terminal() {
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (pty >= 0) close(pty);
    }
    // Reads until hotovo says the terminal shows enough; false at the deadline or the end.
    template <class F>
    bool cekej(F hotovo) {
        const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!hotovo(videno)) {
            if (std::chrono::steady_clock::now() > konec) return false;
            pollfd p{pty, POLLIN, 0};
            if (poll(&p, 1, 1000) < 0) return false;
            if (!(p.revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            ssize_t n = read(pty, buffer, sizeof buffer);
            if (n <= 0) return hotovo(videno);
            videno.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }
    bool cekej_na(const std::string& text) {
        return cekej([&](const std::string& v) { return v.find(text) != std::string::npos; });
    }
    void napis(const std::string& text) { ASSERT_EQ(write(pty, text.data(), text.size()), static_cast<ssize_t>(text.size())); }
    // Ctrl-C as typed, and how the program ended.
    int prerus() {
        napis("\x03");
        cekej([](const std::string&) { return false; });  // to the end of its output
        int stav = 0;
        waitpid(pid, &stav, 0);
        pid = -1;
        return stav;
    }
};

std::vector<std::string> soubory_slozky() {
    std::vector<std::string> jmena;
    for (const auto& s : std::filesystem::directory_iterator(".")) jmena.push_back(s.path().filename().string());
    return jmena;
}

TEST_F(prubeh_u_terminalu, odhad_radek_progresu_a_ctrl_c) {
    terminal t;
    ASSERT_GT(t.pid, 0);
    ASSERT_TRUE(t.cekej_na("0-konec programu:"));
    t.napis("8\n0 2\n");
    ASSERT_TRUE(t.cekej_na("prerusite ho klavesami Ctrl+C\r\n")) << t.videno;
    const std::size_t odhad = t.videno.find("vypocet potrva asi ");
    ASSERT_NE(odhad, std::string::npos) << t.videno;
    EXPECT_NE(t.videno.find(" (1000000 dilku); prerusite ho klavesami Ctrl+C\r\n", odhad), std::string::npos);
    // Two progress lines, each written over the one before.
    ASSERT_TRUE(t.cekej([&](const std::string& v) {
        std::size_t prvni = v.find("vypocet: hotovo ", odhad);
        return prvni != std::string::npos && v.find("\rvypocet: hotovo ", prvni) != std::string::npos;
    })) << t.videno;
    const int stav = t.prerus();
    EXPECT_TRUE(WIFSIGNALED(stav) && WTERMSIG(stav) == SIGINT) << stav;
    // Nothing ended a line after the estimate; the last progress line was written over
    // with spaces, so the shell's next line starts on a clean one.
    const std::string po_odhadu = t.videno.substr(t.videno.find("Ctrl+C\r\n", odhad) + 8);
    EXPECT_EQ(po_odhadu.find('\n'), std::string::npos) << po_odhadu;
    const std::size_t posledni = po_odhadu.rfind("vypocet: hotovo ");
    ASSERT_NE(posledni, std::string::npos);
    const std::size_t konec_radku = po_odhadu.find('\r', posledni);
    ASSERT_NE(konec_radku, std::string::npos);
    const std::string smazani = "\r" + std::string(konec_radku - posledni, ' ') + "\r";
    EXPECT_NE(po_odhadu.find(smazani, konec_radku), std::string::npos) << po_odhadu;
    // No step file half written, nor its temporary.
    EXPECT_TRUE(soubory_slozky().empty()) << soubory_slozky().front();
}

TEST_F(prubeh_u_terminalu, mimo_terminal_jen_odhad) {
    const std::string chyby = (std::filesystem::temp_directory_path() / ("numerika-chyby-" + std::to_string(getpid()))).string();
    {
        terminal t(chyby);
        ASSERT_GT(t.pid, 0);
        ASSERT_TRUE(t.cekej_na("0-konec programu:"));
        t.napis("8\n0 2\n");
        ASSERT_TRUE(t.cekej_na("vloz horni b : "));
        // The estimate is in the file once the work has begun.
        std::string zapsano;
        ASSERT_TRUE(t.cekej([&](const std::string&) {
            std::ifstream f(chyby);
            std::stringstream s;
            s << f.rdbuf();
            zapsano = s.str();
            return zapsano.find('\n') != std::string::npos;
        }));
        t.prerus();
        std::ifstream f(chyby);
        std::stringstream s;
        s << f.rdbuf();
        const std::string vse = s.str();
        EXPECT_EQ(vse.rfind("vypocet potrva asi ", 0), 0u) << vse;
        EXPECT_EQ(vse.find('\r'), std::string::npos) << vse;
        EXPECT_EQ(vse.find("hotovo"), std::string::npos) << vse;
    }
    std::filesystem::remove(chyby);
}

}  // namespace
