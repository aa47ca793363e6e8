// The platform layer's file rules, asked directly where a run of the program cannot
// reach them (a random temporary name, a name swapped after its check): each case
// fails when the code of its rule is deleted.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>

#include "platforma.hpp"
#include "pomocne.hpp"
#include "soubory.hpp"

namespace {

namespace fs = std::filesystem;

using platforma_soubory = v_ciste_slozce;

unsigned prava(const char* jmeno) { return static_cast<unsigned>(fs::status(jmeno).permissions()); }

// Runs f in a child process and returns its wait status: a call that hangs is ended
// by SIGALRM, a bound on a failure, not a wait for success.
int v_potomkovi(const std::function<int()>& f) {
    pid_t pid = fork();
    if (pid == 0) {
        alarm(10);
        _exit(f());
    }
    int stav = -1;
    waitpid(pid, &stav, 0);
    return stav;
}

// The temporary file is created exclusively: a file or a link planted under its name
// is never opened, written or followed.
TEST_F(platforma_soubory, vytvor_vyhradne_nic_neotevre) {
    struct pripad {
        const char* nazev;
        std::function<void()> priprav;
    };
    const pripad pripady[] = {
        {"planted file", [] { zapis("novy.tmp", "cizi obsah"); }},
        {"planted hard link", [] { fs::create_hard_link("obet.txt", "novy.tmp"); }},
        {"planted link", [] { fs::create_symlink("obet.txt", "novy.tmp"); }},
        {"planted dangling link", [] { fs::create_symlink("kam.txt", "novy.tmp"); }},
        {"planted folder", [] { fs::create_directory("novy.tmp"); }},
    };
    for (const pripad& c : pripady) {
        zapis("obet.txt", "tajne");
        c.priprav();
        const std::string pred = fs::is_regular_file(fs::symlink_status("novy.tmp")) ? precti("novy.tmp") : "";
        int chyba = 0;
        std::FILE* soubor = platforma::vytvor_vyhradne({}, "novy.tmp", false, platforma::mod_noveho, chyba);
        EXPECT_EQ(soubor, nullptr) << c.nazev;
        if (soubor) {
            std::fputs("zapsano", soubor);
            std::fclose(soubor);
        }
        EXPECT_EQ(chyba, EEXIST) << c.nazev;
        EXPECT_EQ(precti("obet.txt"), "tajne") << c.nazev;
        EXPECT_FALSE(fs::exists("kam.txt")) << c.nazev;
        if (fs::is_regular_file(fs::symlink_status("novy.tmp"))) {
            EXPECT_EQ(precti("novy.tmp"), pred) << c.nazev;
        }
        fs::remove_all("novy.tmp");
    }
}

// The mode given is the most the file gets, less the umask.
TEST_F(platforma_soubory, vytvor_vyhradne_s_modem) {
    const struct {
        int mod;
        mode_t maska;
        unsigned prava;
    } pripady[] = {{0666, 022, 0644}, {0600, 022, 0600}, {0644, 077, 0600}, {0755, 0, 0644}};
    for (const auto& c : pripady) {
        mode_t puvodni = umask(c.maska);
        int chyba = 0;
        std::FILE* soubor = platforma::vytvor_vyhradne({}, "novy.tmp", false, c.mod, chyba);
        umask(puvodni);
        ASSERT_NE(soubor, nullptr);
        std::fclose(soubor);
        EXPECT_EQ(prava("novy.tmp"), c.prava) << std::oct << c.mod << " under " << c.maska;
        fs::remove("novy.tmp");
    }
}

// A piece of the page is read only when it is a plain file once open: a FIFO nobody
// writes to, a folder or a device is refused at once. The name is what the check
// before the open saw as a plain file; it may have been swapped since.
TEST_F(platforma_soubory, otevri_obycejny_jen_soubor) {
    ASSERT_EQ(mkfifo("fifo", 0644), 0);
    fs::create_directory("slozka");
    const char* jmena[] = {"fifo", "slozka", "/dev/null", "/dev/zero"};
    for (const char* jmeno : jmena) {
        int stav = v_potomkovi([jmeno] {
            int chyba = 0;
            platforma::udaje_jmena u;
            std::FILE* soubor = platforma::otevri_obycejny({}, jmeno, u, chyba);
            return soubor == nullptr && chyba == platforma::neni_obycejny ? 0 : 1;
        });
        EXPECT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 0)
            << jmeno << (WIFSIGNALED(stav) ? ": the open waited" : ": opened");
    }
}

// What the open file is, not what its name was: the owner's rules ask it.
TEST_F(platforma_soubory, otevri_obycejny_udaje_souboru) {
    zapis("sablona.html", "<p>");
    int chyba = 0;
    platforma::udaje_jmena u;
    otevreny_soubor soubor(platforma::otevri_obycejny({}, "sablona.html", u, chyba));
    ASSERT_TRUE(soubor);
    EXPECT_EQ(u.co, platforma::druh::soubor);
    EXPECT_EQ(u.odkazu, 1);
    EXPECT_FALSE(u.cizi);
    fs::create_hard_link("sablona.html", "druhe_jmeno.html");
    otevreny_soubor druhy(platforma::otevri_obycejny({}, "sablona.html", u, chyba));
    EXPECT_EQ(u.odkazu, 2);
}

// Which folders let another user rename or replace the names in them.
TEST_F(platforma_soubory, slozky_kde_meni_jini) {
    const struct {
        const char* nazev;
        fs::perms prava;
        bool cizi;
        bool jini_meni;
    } pripady[] = {
        {"own, writable by the owner", fs::perms(0755), false, false},
        {"own, writable by the group", fs::perms(0775), false, true},
        {"own, open to all", fs::perms(0777), false, true},
        {"own, sticky and open to all", fs::perms(01777), false, false},
        {"root's, sticky and open to all", fs::perms(01777), true, false},
        {"another user's, sticky", fs::perms(01777), true, true},
        {"another user's, closed", fs::perms(0755), true, true},
    };
    for (const auto& c : pripady) {
        fs::create_directory("s");
        fs::permissions("s", c.prava);
        bool korenova = std::string(c.nazev).rfind("root", 0) == 0;
        if (c.cizi) {
            if (geteuid() != 0) {
                std::printf("skipped \"%s\": needs root to make another user's folder\n", c.nazev);
                fs::remove("s");
                continue;
            }
            ASSERT_EQ(lchown("s", korenova ? 0 : 65534, 0), 0);
        }
        EXPECT_EQ(platforma::zjisti("s").jini_meni, c.jini_meni) << c.nazev;
        fs::remove("s");
    }
}

TEST(popis_chyby, systemove_chyby_slovy) {
    EXPECT_EQ(popis_chyby(EMFILE), "prilis mnoho otevrenych souboru");
    EXPECT_EQ(popis_chyby(EAGAIN), "soubor drzi jiny program");
    EXPECT_EQ(popis_chyby(EWOULDBLOCK), "soubor drzi jiny program");
    EXPECT_EQ(popis_chyby(ENOTDIR), "cesta vede pres neco, co neni slozka");
}

}  // namespace
