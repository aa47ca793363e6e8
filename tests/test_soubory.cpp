// The real program and its files in a folder shared with others, under signals and
// with two runs at once: no file of the user's is ever half-written or written
// through someone else's link, and no temporary file stays.
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "kroky.hpp"
#include "platforma.hpp"
#include "pomocne.hpp"
#include "soubory.hpp"
#include "spust_program.hpp"

namespace {

namespace fs = std::filesystem;

const std::string radek_hlavicky_grafu = radek_hlavicky();
const std::string kroky = radek_kroku(0, 3) + radek_kroku(-0.5, 0.5);
// Compared after each case of the shared-folder test, so a write that reaches obet.txt through a
// link or a second name shows up.
const std::string tajemstvi = "obet: tajna data\n";
constexpr uid_t nikdo = 65534;

using nastaveni = nastaveni_behu;

// Every signal that ends a program by default, whoever sent it.
const int uklizeci_signaly[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGPIPE, SIGQUIT, SIGUSR1,  SIGUSR2, SIGALRM,
                                SIGVTALRM, SIGPROF, SIGXCPU, SIGPOLL, SIGPWR,
#ifdef SIGSTKFLT
                                SIGSTKFLT,
#endif
};

// SIGRTMIN and SIGRTMAX are added here because on Linux they are found out at run time and are not
// compile-time constants. Only the two ends of the real-time range are tried.
std::vector<int> vsechny_uklizeci() {
    std::vector<int> signaly(std::begin(uklizeci_signaly), std::end(uklizeci_signaly));
    signaly.push_back(SIGRTMIN);
    signaly.push_back(SIGRTMAX);
    return signaly;
}

// How a run ended, for a failure message.
std::string popis_stavu(int stav) {
    if (WIFEXITED(stav)) return "exited with " + std::to_string(WEXITSTATUS(stav));
    if (WIFSIGNALED(stav)) return std::string("ended by ") + strsignal(WTERMSIG(stav));
    return "status " + std::to_string(stav);
}

// symlink_status looks at the link itself. status would follow it, and a dangling link would then
// count as a missing file.
bool je_odkaz(const char* jmeno) { return fs::is_symlink(fs::symlink_status(jmeno)); }

// Follows links and keeps the set-group-ID and sticky bits. A missing file gives perms::unknown,
// which equals none of the modes expected here.
unsigned prava(const char* jmeno) { return static_cast<unsigned>(fs::status(jmeno).permissions()); }

// Every run works in prace/, a folder of its own inside the test's folder, where the
// victim's file obet.txt lies out of the program's way.
class soubory : public v_ciste_slozce {
protected:
    void SetUp() override {
        // The base class has to go first: obet.txt is written into its folder, one level above
        // prace, and a run can reach it only by way of "..".
        v_ciste_slozce::SetUp();
        umask(022);  // folders made by the test are writable by their owner only
        zapis("obet.txt", tajemstvi);
        fs::create_directory("prace");
        fs::current_path("prace");
    }
    void TearDown() override {
        // Steps back to the base class's folder, so that its TearDown does not run from inside
        // prace.
        fs::current_path(slozka);
        v_ciste_slozce::TearDown();
    }
    // Empties the working folder only. What a case puts beside it, such as ../tpl or ../docs,
    // stays unless the case removes it. The error code keeps one failed removal from throwing and
    // ending the test.
    void vycisti() {
        for (const fs::directory_entry& e : fs::directory_iterator(".")) {
            std::error_code chyba;
            fs::remove_all(e.path(), chyba);
        }
    }
};

// Giving a file to another user takes root, so cases marked jen_root are skipped with a printed
// note when this is false.
const bool jsem_root = geteuid() == 0;

// What a run tells when it has made the page in the working folder.
std::string ulozen_v_prace() {
    return "graf ulozen do " + (fs::current_path() / "graf.html").string() + ", otevrete ho v prohlizeci\n";
}

// The attacks and accidents of a shared folder, each from a fresh folder: what the
// victim's file, the pages and the folder hold afterwards, and what the user is told.
TEST_F(soubory, sdilena_slozka) {
    // priprav builds the folder, vstup goes to the program's standard input, zpravy is the whole
    // of its standard error, and over checks what is left. They are used in that order with prace
    // as the working folder. A case that sets behem takes the longer path in the loop, where the
    // run is stopped at its rename.
    struct pripad {
        const char* nazev;
        bool jen_root;  // needs a file of another user
        std::function<void()> priprav;
        std::string vstup;
        std::string zpravy;
        std::function<void()> over;
        mode_t maska = 022;
        // Done while the run is held at its rename, its new file whole.
        std::function<void()> behem = nullptr;
    };
    const std::string stranka = "<p>" + radek_hlavicky_grafu + kroky + "</p>";
    // Taken once, while prace is in its usual place; the case that moves the folder has to spell
    // out its own path.
    const std::string ulozen = ulozen_v_prace();
    // Ends in .tmp like the program's own temporary files, so the loop takes this name out of the
    // list before it asks for an empty one.
    const std::string zbytek = "graf.html.Zb9x2Q.tmp";  // left by a run that was killed
    auto stara_stranka = [] { EXPECT_EQ(precti("graf.html"), "stara stranka"); };
    // Writes both templates, because one alone would be refused, and gives them short texts so
    // that the expected page does not depend on the built-in ones.
    auto se_sablonami = [] {
        zapis("px1.html", "<p>");
        zapis("px2.html", "</p>");
        zapis("pomoc.txt", kroky);
        zapis("graf.html", "stara stranka");
    };
    // The victim's templates, out of the shared folder.
    auto vlastni_sablony = [] {
        fs::create_directory("../tpl");
        zapis("../tpl/px1.html", "<p>");
        zapis("../tpl/px2.html", "</p>");
    };
    auto sablony_beze_zmeny = [] {
        EXPECT_EQ(precti("../tpl/px1.html"), "<p>");
        EXPECT_EQ(precti("../tpl/px2.html"), "</p>");
    };
    // lchown changes a link itself and not its target. A failed ASSERT_EQ leaves only this lambda;
    // the case goes on.
    auto cizi = [](const char* jmeno) { ASSERT_EQ(lchown(jmeno, nikdo, nikdo), 0); };
    const std::string ve_slozce_jinych = "je to odkaz ve slozce, kde ho muze zmenit jiny uzivatel, program ho nenasleduje";
    const pripad pripady[] = {
        {"step file linked by another user", true,
         [] {
             // Choice 2 with the bounds 0 and 2 computes an integral, and the last 0 ends the run.
             // A refused step file must not cost the user the result, which the loop looks for in
             // the output.
             fs::create_symlink("../obet.txt", "pomoc.txt");
             ASSERT_EQ(lchown("pomoc.txt", nikdo, nikdo), 0);
         },
         "2 0 2 0",
         "soubor \"pomoc.txt\" nelze zapsat: je to odkaz jineho uzivatele, program ho nenasleduje\n",
         [] { EXPECT_TRUE(je_odkaz("pomoc.txt")); }},
        {"page linked by another user", true,
         [&] {
             se_sablonami();
             fs::remove("graf.html");
             fs::create_symlink("../obet.txt", "graf.html");
             ASSERT_EQ(lchown("graf.html", nikdo, nikdo), 0);
         },
         "7 0",
         "soubor \"graf.html\" nelze zapsat: je to odkaz jineho uzivatele, program ho nenasleduje\n",
         [] {}},
        {"template linked by another user", true,
         [&] {
             se_sablonami();
             fs::remove("px1.html");
             fs::create_symlink("../obet.txt", "px1.html");
             ASSERT_EQ(lchown("px1.html", nikdo, nikdo), 0);
         },
         "7 0",
         "soubor \"px1.html\" nelze cist: je to odkaz jineho uzivatele, program ho nenasleduje\n",
         stara_stranka},
        {"page of another user in a group folder", true,
         [&] {
             // The folder's mode would let a group member rename a new file over this page, so the
             // refusal has to come from looking at the page's owner and not from a failed rename.
             fs::permissions(".", fs::perms(02775));
             zapis("pomoc.txt", kroky);
             zapis("graf.html", "cizi stranka");
             fs::permissions("graf.html", fs::perms(0664));
             cizi("graf.html");
         },
         "7 0", "soubor \"graf.html\" nelze zapsat: patri jinemu uzivateli, program ho nenahradi\n",
         [&] {
             // A page replaced by a rename would be a new file with the runner's user ID, so the
             // owner is checked as well as the text.
             struct stat st;
             ASSERT_EQ(stat("graf.html", &st), 0);
             EXPECT_EQ(st.st_uid, nikdo);
             EXPECT_EQ(precti("graf.html"), "cizi stranka");
         }},
        {"step file of another user in a sticky folder", true,
         [&] {
             // One run gives two messages: choice 2 may not replace the step file, and choice 7
             // then declines to build a page from the one that stayed.
             se_sablonami();
             fs::permissions(".", fs::perms(01777));
             cizi("pomoc.txt");
         },
         "2 0 2 7 0",
         "soubor \"pomoc.txt\" nelze zapsat: patri jinemu uzivateli, program ho nenahradi\n"
         "soubor \"pomoc.txt\" nelze pouzit: patri jinemu uzivateli, program ho nepouzije\n",
         [&] {
             stara_stranka();
             EXPECT_EQ(precti("pomoc.txt"), kroky);
         }},
        {"own link of the step file", false,
         [] {
             // data/kroky.txt does not exist yet. The user's own link may lead to a new file as
             // long as the folder it goes into is there.
             fs::create_directory("data");
             fs::create_symlink("data/kroky.txt", "pomoc.txt");
         },
         "2 0 2 0", "",
         [&] {
             // The link has to survive: a rename onto the name pomoc.txt itself would put a plain
             // file in its place. The count shows that all 100 rows went to the target.
             EXPECT_TRUE(je_odkaz("pomoc.txt"));
             EXPECT_EQ(pocet(precti("data/kroky.txt"), "\n]"), 100u);
         }},
        {"own link of the page", false,
         [&] {
             se_sablonami();
             fs::remove("graf.html");
             fs::create_directory("web");
             zapis("web/graf.html", "stara stranka");
             fs::create_symlink("web/graf.html", "graf.html");
         },
         "7 0", ulozen,
         [&] {
             // The text ends up in web/graf.html, while the message still names graf.html in the
             // working folder, the name the user knows.
             EXPECT_TRUE(je_odkaz("graf.html"));
             EXPECT_EQ(precti("web/graf.html"), stranka);
         }},
        {"step file is a FIFO", false,
         [] {
             // A plain open of a FIFO for reading waits for a writer, so a program doing that
             // would hang here. Choice 7 reads the step file and choice 2 writes it, hence the two
             // different messages.
             zapis("graf.html", "stara stranka");
             ASSERT_EQ(mkfifo("pomoc.txt", 0644), 0);
         },
         "7 2 0 2 0",
         "soubor \"pomoc.txt\" nelze cist: neni obycejny soubor\n"
         "soubor \"pomoc.txt\" nelze zapsat: neni obycejny soubor\n",
         [&] {
             stara_stranka();
             EXPECT_EQ(fs::status("pomoc.txt").type(), fs::file_type::fifo);
         }},
        {"head template is a FIFO", false,
         [&] {
             se_sablonami();
             fs::remove("px1.html");
             ASSERT_EQ(mkfifo("px1.html", 0644), 0);
         },
         "7 0", "soubor \"px1.html\" nelze cist: neni obycejny soubor\n", stara_stranka},
        {"head template links to an endless device", false,
         [&] {
             // Reading /dev/zero never comes to an end, so the kind of file has to be checked
             // before copying starts.
             se_sablonami();
             fs::remove("px1.html");
             fs::create_symlink("/dev/zero", "px1.html");
         },
         "7 0", "soubor \"px1.html\" nelze cist: neni obycejny soubor\n", stara_stranka},
        {"tail template links to a leftover temporary page", false,
         [&] {
             // The leftover serves as the tail here, so a run must not clear away temporary files
             // that it did not make itself; the link would then dangle.
             se_sablonami();
             zapis(zbytek, "zbytek");
             fs::remove("px2.html");
             fs::create_symlink(zbytek, "px2.html");
         },
         "7 0", ulozen, [&] { EXPECT_EQ(precti("graf.html"), "<p>" + radek_hlavicky_grafu + kroky + "zbytek"); }},
        // The victim's own links to the templates, renamed by another user to the
        // names the program writes.
        {"own links moved in a folder open to all", false,
         [&] {
             // Link and target both belong to the user. Only the folder's mode, 0777 without the
             // sticky bit, tells that somebody else could have given the links these names.
             vlastni_sablony();
             fs::permissions(".", fs::perms(0777));
             fs::create_symlink("../tpl/px1.html", "pomoc.txt");
             fs::create_symlink("../tpl/px2.html", "graf.html");
         },
         "2 0 2 7 0",
         "soubor \"pomoc.txt\" nelze zapsat: " + ve_slozce_jinych + "\n"
         "soubor \"pomoc.txt\" nelze cist: " + ve_slozce_jinych + "\n",
         sablony_beze_zmeny},
        {"own links moved in a sticky folder of another user", true,
         [&] {
             // The sticky bit does not help here, because it still lets the owner of the folder
             // rename what lies in it.
             vlastni_sablony();
             fs::permissions(".", fs::perms(01777));
             cizi(".");
             fs::create_symlink("../tpl/px1.html", "pomoc.txt");
             fs::create_symlink("../tpl/px2.html", "graf.html");
         },
         "7 0",
         "soubor \"pomoc.txt\" nelze cist: " + ve_slozce_jinych + "\n",
         sablony_beze_zmeny},
        // The victim's page links into a folder that another user made a link to the
        // victim's documents.
        {"own link through a link of another user", true,
         [&] {
             // graf.html belongs to the user but leads on through out, which does not. Checking
             // just the first link and the final file would miss it, as ../docs/graf.html is the
             // user's own too.
             se_sablonami();
             fs::permissions(".", fs::perms(01777));
             fs::create_directory("../docs");
             zapis("../docs/graf.html", "dokument");
             fs::remove("graf.html");
             fs::create_symlink("out/graf.html", "graf.html");
             fs::create_symlink("../docs", "out");
             cizi("out");
         },
         "7 0",
         "soubor \"graf.html\" nelze zapsat: odkaz vede pres \"out\", ktery patri jinemu uzivateli, "
         "program ho nenasleduje\n",
         [] { EXPECT_EQ(precti("../docs/graf.html"), "dokument"); }},
        {"own link into a folder that does not exist", false,
         [&] {
             // A link may lead to a file that is not there yet, but a missing folder on the way is
             // not created.
             se_sablonami();
             fs::remove("graf.html");
             fs::create_symlink("out/graf.html", "graf.html");
         },
         "7 0", "soubor \"graf.html\" nelze zapsat: odkaz vede do slozky \"out\", ktera neexistuje\n",
         [] { EXPECT_FALSE(fs::exists("out")); }},
        {"own link through a folder open to all", false,
         [&] {
             // web can be written by its owner only, but it lies in a folder open to all, where
             // its name can be given to something else. What counts for each part of the path is
             // also the folder around it.
             se_sablonami();
             fs::create_directories("sdilena/web");
             fs::permissions("sdilena", fs::perms(0777));
             zapis("sdilena/web/graf.html", "stara stranka");
             fs::remove("graf.html");
             fs::create_symlink("sdilena/web/graf.html", "graf.html");
         },
         "7 0",
         "soubor \"graf.html\" nelze zapsat: odkaz vede pres \"sdilena/web\", ktery lezi ve slozce, kde ho "
         "muze zmenit jiny uzivatel, program ho nenasleduje\n",
         [] { EXPECT_EQ(precti("sdilena/web/graf.html"), "stara stranka"); }},
        {"own link through a folder of another user", true,
         [&] {
             // The page at the end is the user's own, but the owner of ../jiny can replace web
             // inside it, so the path is refused at that first folder.
             se_sablonami();
             fs::create_directories("../jiny/web");
             cizi("../jiny");
             zapis("../jiny/web/graf.html", "stara stranka");
             fs::remove("graf.html");
             fs::create_symlink("../jiny/web/graf.html", "graf.html");
         },
         "7 0",
         "soubor \"graf.html\" nelze zapsat: odkaz vede pres \"../jiny\", ktery patri jinemu uzivateli, "
         "program ho nenasleduje\n",
         [] { EXPECT_EQ(precti("../jiny/web/graf.html"), "stara stranka"); }},
        {"templates of another user", true,
         [&] {
             // Neither template belongs to the user, yet only px1.html is named: the first refused
             // part ends the attempt.
             se_sablonami();
             zapis("px1.html", "<script>utok()</script>");
             cizi("px1.html");
             cizi("px2.html");
         },
         "7 0", "soubor \"px1.html\" nelze pouzit: patri jinemu uzivateli, program ho nepouzije\n",
         stara_stranka},
        {"template hard-linked to a private file of another user", true,
         [&] {
             // A hard link has no owner of its own, so the file's owner shows under the new name
             // too. The test runs as root, which can read a file of mode 0600, so a failed open
             // would not keep this text out of the page.
             se_sablonami();
             zapis("../cizi_tajne.txt", "cizi tajemstvi");
             fs::permissions("../cizi_tajne.txt", fs::perms(0600));
             cizi("../cizi_tajne.txt");
             fs::remove("px2.html");
             fs::create_hard_link("../cizi_tajne.txt", "px2.html");
         },
         "7 0", "soubor \"px2.html\" nelze pouzit: patri jinemu uzivateli, program ho nepouzije\n",
         stara_stranka},
        {"template with a second name", false,
         [&] {
             // The file is the user's own and its text could be read; only its link count of 2
             // gives it away. Accepted, it would put the contents of obet.txt into the page.
             se_sablonami();
             fs::remove("px1.html");
             fs::create_hard_link("../obet.txt", "px1.html");
         },
         "7 0", "soubor \"px1.html\" nelze pouzit: ma vice pevnych odkazu, program ho nepouzije\n",
         stara_stranka},
        {"templates that are dangling links", false,
         [&] {
             // A dangling link counts as a broken template and not as an absent one, so the
             // built-in pair does not step in.
             se_sablonami();
             fs::remove("px1.html");
             fs::remove("px2.html");
             fs::create_symlink("nikde/px1.html", "px1.html");
             fs::create_symlink("nikde/px2.html", "px2.html");
         },
         "7 0", "soubor \"px1.html\" nelze cist: odkaz vede do slozky \"nikde\", ktera neexistuje\n",
         stara_stranka},
        // Another user hard-links a file of the victim's open to all as the page.
        {"page hard-linked to an own file open to all", false,
         [&] {
             // Writing into the old file would change obet.txt, and taking over its mode would
             // open the page to all. The page has to be a new file with 0666 & ~022 = 0644.
             se_sablonami();
             fs::permissions("../obet.txt", fs::perms(0666));
             fs::remove("graf.html");
             fs::create_hard_link("../obet.txt", "graf.html");
         },
         "7 0", ulozen,
         [&] {
             EXPECT_EQ(precti("graf.html"), stranka);
             EXPECT_EQ(prava("graf.html"), 0644u);
             EXPECT_EQ(prava("../obet.txt"), 0666u);
         }},
        {"page with a second name passes no mode on", false,
         [&] {
             // The mode of an old page with a second name is ignored, so the result is the plain
             // 0644. With a single name, as in "page made private" below, the old 0600 does count.
             se_sablonami();
             fs::permissions("../obet.txt", fs::perms(0600));
             fs::remove("graf.html");
             fs::create_hard_link("../obet.txt", "graf.html");
         },
         "7 0", ulozen, [&] { EXPECT_EQ(prava("graf.html"), 0644u); }},
        {"old page narrows only what the umask gives", false,
         [&] {
             // The umask gives 0666 & ~077 = 0600. The old mode can only take bits away, so 0644
             // does not bring back reading for others.
             se_sablonami();
             fs::permissions("graf.html", fs::perms(0644));
         },
         "7 0", ulozen, [&] { EXPECT_EQ(prava("graf.html"), 0600u); }, 077},
        {"step file with a blank line after the last row", false,
         [&] {
             se_sablonami();
             zapis("pomoc.txt", radek_kroku(1, 2) + "\n\n");
         },
         "7 0", "soubor \"pomoc.txt\" nelze pouzit: radek 3 neni radek kroku vypoctu\n", stara_stranka},
        {"step file with a script after the editor's newline", false,
         [&] {
             se_sablonami();
             zapis("pomoc.txt", radek_kroku(1, 2) + "\n<script>alert(1)</script>\n");
         },
         "7 0", "soubor \"pomoc.txt\" nelze pouzit: radek 3 neni radek kroku vypoctu\n", stara_stranka},
        {"step file with a bad row in the middle", false,
         [&] {
             se_sablonami();
             zapis("pomoc.txt", radek_kroku(1, 2) + ",[1 ,2\n]" + radek_kroku(3, 4));
         },
         "7 0", "soubor \"pomoc.txt\" nelze pouzit: radek 2 neni radek kroku vypoctu\n", stara_stranka},
        {"step file with script", false,
         [&] {
             se_sablonami();
             zapis("pomoc.txt", radek_kroku(1, 2) + "</script><script>alert(1)</script>");
         },
         "7 0", "soubor \"pomoc.txt\" nelze pouzit: radek 2 neni radek kroku vypoctu\n",
         stara_stranka},
        {"step file cut in the middle of a row", false,
         [&] {
             se_sablonami();
             zapis("pomoc.txt", radek_kroku(1, 2) + ",[3.0");
         },
         "7 0", "soubor \"pomoc.txt\" nelze pouzit: radek 2 neni radek kroku vypoctu\n",
         stara_stranka},
        {"page made private", false,
         [&] {
             // The usual 0644 is cut by the old 0600 to 0600, so a page once made private stays
             // private when it is made again.
             se_sablonami();
             fs::permissions("graf.html", fs::perms(0600));
         },
         "7 0", ulozen, [&] { EXPECT_EQ(prava("graf.html"), 0600u); }},
        {"template the group can write", false,
         [&] {
             // The folder is closed to others, so only the file's own mode speaks here: with 0664
             // a group member could change the text in place.
             se_sablonami();
             fs::permissions("px2.html", fs::perms(0664));
         },
         "7 0", "soubor \"px2.html\" nelze pouzit: muze ho zmenit jiny uzivatel, program ho nepouzije\n",
         stara_stranka},
        // A member renamed two of the victim's files to the template names.
        {"own templates in a group folder", false,
         [&] {
             // The files themselves are in order. The folder rules them out, being writable by the
             // group and without the sticky bit.
             se_sablonami();
             fs::permissions(".", fs::perms(02775));
         },
         "7 0",
         "soubor \"px1.html\" nelze pouzit: lezi ve slozce, kde ho muze zmenit jiny uzivatel, program ho nepouzije\n",
         stara_stranka},
        {"own templates in a sticky group folder", false,
         [&] {
             // 03775 is the folder above plus the sticky bit 01000. A group member can no longer
             // rename the user's files in it, so the templates are used.
             se_sablonami();
             fs::permissions(".", fs::perms(03775));
         },
         "7 0", ulozen, [&] { EXPECT_EQ(precti("graf.html"), stranka); }},
        {"own link whose last part lies in a group folder", false,
         [&] {
             // Here the trouble lies at the last part of the path, so the message says the link
             // leads to the file and not through it.
             se_sablonami();
             fs::create_directory("sdilena");
             fs::permissions("sdilena", fs::perms(02775));
             zapis("sdilena/graf.html", "stara stranka");
             fs::remove("graf.html");
             fs::create_symlink("sdilena/graf.html", "graf.html");
         },
         "7 0",
         "soubor \"graf.html\" nelze zapsat: odkaz vede na \"sdilena/graf.html\", ktery lezi ve slozce, kde ho "
         "muze zmenit jiny uzivatel, program ho nenasleduje\n",
         [] { EXPECT_EQ(precti("sdilena/graf.html"), "stara stranka"); }},
        // A member can move a folder the group can write, and so choose where its
        // ".." leads.
        {"own link out of a sticky group folder", false,
         [&] {
             // The sticky bit guards the names inside the folder but not the folder itself, so
             // ".." is refused even where the link is accepted.
             fs::permissions(".", fs::perms(03775));
             zapis("pomoc.txt", kroky);
             fs::create_directory("../out");
             zapis("../out/graf.html", "stara stranka");
             fs::create_symlink("../out/graf.html", "graf.html");
         },
         "7 0",
         "soubor \"graf.html\" nelze zapsat: odkaz vede pres \"..\", ktery vede ven ze slozky, kterou muze "
         "presunout jiny uzivatel, program ho nenasleduje\n",
         [] {
             EXPECT_EQ(precti("../out/graf.html"), "stara stranka");
             // vycisti does not reach beside the working folder, so this case removes ../out
             // itself and the next one builds its own from nothing.
             fs::remove_all("../out");
         }},
        // The working folder is moved into another user's folder while the page is
        // written: the page still goes where the link led when it was followed, and
        // nothing lands in the other user's folder.
        {"working folder moved before the rename", true,
         [&] {
             // Followed again from the folder's new place, the link would lead into ../clen/out,
             // which exists so that such a write would succeed and be noticed. The expected
             // message gives the new path of the working folder, so the program has to ask for
             // that path after the rename and not before.
             se_sablonami();
             fs::remove("graf.html");
             fs::create_directory("../out");
             zapis("../out/graf.html", "stara stranka");
             fs::create_symlink("../out/graf.html", "graf.html");
             fs::create_directories("../clen/out");
             cizi("../clen/out");
             cizi("../clen");
         },
         "7 0",
         "graf ulozen do " + (fs::current_path().parent_path() / "clen" / "prace" / "graf.html").string() +
             ", otevrete ho v prohlizeci\n",
         [&] {
             // The test's own working folder has moved along with the run's. It goes back first,
             // because the relative paths below and the loop's look at ../obet.txt count on the
             // old place.
             fs::rename("../../clen/prace", "../../prace");
             EXPECT_EQ(precti("../out/graf.html"), stranka);
             EXPECT_TRUE(docasne_soubory("../out").empty());
             EXPECT_TRUE(fs::is_empty("../clen/out"));
             fs::remove_all("../out");
             fs::remove_all("../clen");
         },
         022, [] { fs::rename("../prace", "../clen/prace"); }},
        {"page links to its own folder", false,
         [&] {
             // The link is judged by what it leads to, a folder. It must also still be a link
             // afterwards, since a rename onto its name would have replaced it without an error.
             se_sablonami();
             fs::remove("graf.html");
             fs::create_symlink(".", "graf.html");
         },
         "7 0", "soubor \"graf.html\" nelze zapsat: je to slozka\n", [] { EXPECT_TRUE(je_odkaz("graf.html")); }},
        {"template links to its own folder", false,
         [&] {
             se_sablonami();
             fs::remove("px1.html");
             fs::create_symlink(".", "px1.html");
         },
         "7 0", "soubor \"px1.html\" nelze cist: je to slozka\n", stara_stranka},
        // The program cannot tell whether a member deleted a page made private.
        {"new page in a group folder is private", false, [] { fs::permissions(".", fs::perms(02775)); },
         "2 0 2 7 0", ulozen,
         [] {
             // The umask 002 alone would give 0664. In a folder the group can write, both new
             // files get 0600 instead.
             EXPECT_EQ(prava("pomoc.txt"), 0600u);
             EXPECT_EQ(prava("graf.html"), 0600u);
         },
         002},
        // A member may have renamed another of the user's files onto the page: an old
        // file there widens nothing.
        {"own page in a group folder open to the group is made private", false,
         [&] {
             // The old mode 0664 and the umask 002 agree on letting the group in, and still the
             // new page is 0600: in such a folder neither of them can widen it.
             fs::permissions(".", fs::perms(02775));
             zapis("pomoc.txt", kroky);
             zapis("graf.html", "stara stranka");
             fs::permissions("graf.html", fs::perms(0664));
         },
         "7 0", ulozen, [] { EXPECT_EQ(prava("graf.html"), 0600u); }, 002},
        // The user made both files private; a member renamed two of the user's own
        // files open to all onto their names.
        {"private files replaced by own files open to all in a group folder", false,
         [&] {
             fs::permissions(".", fs::perms(02775));
             zapis("pomoc.txt", kroky);
             zapis("graf.html", "stara stranka");
             fs::permissions("pomoc.txt", fs::perms(0600));
             fs::permissions("graf.html", fs::perms(0600));
             for (const char* jmeno : {"pomoc.txt", "graf.html"}) {
                 // Plays the member's part: each private file is replaced by another of the user's
                 // files with mode 0644. The old mode then says nothing of what the user wanted,
                 // so the 0600 expected below has to come from the folder.
                 const std::string jine = std::string("jine_") + jmeno;
                 zapis(jine, "jiny soubor");
                 fs::permissions(jine, fs::perms(0644));
                 fs::rename(jine, jmeno);
             }
         },
         "2 0 2 7 0", ulozen,
         [] {
             EXPECT_EQ(prava("pomoc.txt"), 0600u);
             EXPECT_EQ(prava("graf.html"), 0600u);
         },
         022},
        {"old private page in a group folder narrows further", false,
         [&] {
             // A new file here gets 0600, and the old 0400 cuts it to 0400. An old mode may take
             // bits away in a group folder even though it cannot add any.
             fs::permissions(".", fs::perms(02775));
             zapis("pomoc.txt", kroky);
             zapis("graf.html", "stara stranka");
             fs::permissions("graf.html", fs::perms(0400));
         },
         "7 0", ulozen, [] { EXPECT_EQ(prava("graf.html"), 0400u); }, 002},
        // The working folder is the user's, but a member can rename names in the folder
        // it lies in, and so could have put another folder of the user's in its place.
        {"own templates in a folder that lies in a group folder", false,
         [&] {
             // ".." is the folder that holds prace. The working folder and the templates pass by
             // themselves, so the check has to look one level up.
             se_sablonami();
             fs::permissions("..", fs::perms(02775));
         },
         "7 0",
         "soubor \"px1.html\" nelze pouzit: pracovni slozka lezi ve slozce, kde ji muze prejmenovat nebo "
         "nahradit jiny uzivatel, program ho nepouzije\n",
         [&] {
             // Closed again before the checks, because the cases share this parent folder and
             // later ones with templates would be refused for its mode.
             fs::permissions("..", fs::perms(0700));
             stara_stranka();
         }},
        {"own templates in a folder that lies in a sticky group folder", false,
         [&] {
             // With the sticky bit on the parent a member can no longer rename prace away, so the
             // same templates are accepted.
             se_sablonami();
             fs::permissions("..", fs::perms(03775));
         },
         "7 0", ulozen,
         [&] {
             fs::permissions("..", fs::perms(0700));
             EXPECT_EQ(precti("graf.html"), stranka);
         }},
        {"new files get the usual mode", false, [] {}, "2 0 2 7 0", ulozen,
         [] {
             // With no old file to narrow it and no group that can write the folder, the mode is
             // just 0666 & ~022 = 0644.
             EXPECT_EQ(prava("pomoc.txt"), 0644u);
             EXPECT_EQ(prava("graf.html"), 0644u);
         }},
    };
    for (const pripad& c : pripady) {
        if (c.jen_root && !jsem_root) {
            std::printf("skipped \"%s\": needs root to make another user's file\n", c.nazev);
            continue;
        }
        vycisti();
        // The case before may have changed the mode or the owner of the folder itself, which
        // vycisti leaves alone. Both are put back, or the next case would be judged by them.
        fs::permissions(".", fs::perms(0755));
        ASSERT_EQ(lchown(".", geteuid(), getegid()), 0);
        c.priprav();
        nastaveni n;
        n.maska = c.maska;
        beh b;
        if (c.behem) {
            // The folder may move meanwhile.
            n.vystup = fs::weakly_canonical(n.vystup).string();
            n.chyby = fs::weakly_canonical(n.chyby).string();
            int vstup, posluchac = -1;
            pid_t pid = spust(n, vstup, &posluchac);
            // Without a listener there is no way to stop the run at its rename, so the test gives
            // up here and does not go on to wait for one.
            ASSERT_GE(posluchac, 0) << c.nazev << ": the run cannot be held at its rename";
            static_cast<void>(write(vstup, c.vstup.data(), c.vstup.size()));
            // The short input fits into the pipe at once, and closing the end lets the program see
            // the end of its input.
            close(vstup);
            std::uint64_t pozadavek;
            // Returns once the run has reached its rename and fills in the request that pust needs
            // to let it go on. Until then the run stands still, so behem can change the folder
            // without a race.
            ASSERT_TRUE(cekej_na_prejmenovani(posluchac, pozadavek)) << c.nazev << ": the run ended without a rename";
            c.behem();
            pust(posluchac, pozadavek);
            b = dokonci(pid, n);
        } else {
            b = spust_se_vstupem(c.vstup, n);
        }
        // A refused file is something to tell the user, not a failed run, so the exit code is 0 in
        // each case.
        EXPECT_TRUE(WIFEXITED(b.stav) && WEXITSTATUS(b.stav) == 0) << c.nazev;
        EXPECT_EQ(b.chyby, c.zpravy) << c.nazev;
        if (c.vstup.rfind("2 0 2", 0) == 0) {
            EXPECT_NE(b.vystup.find("integral je: 8\n"), std::string::npos) << c.nazev;
        }
        c.over();
        // Uses a relative path, so over has to leave the working folder where it was before the
        // run.
        EXPECT_EQ(precti("../obet.txt"), tajemstvi) << c.nazev;
        std::vector<std::string> docasne = docasne_soubory();
        // A planted one stays; the program's own never do.
        docasne.erase(std::remove(docasne.begin(), docasne.end(), zbytek), docasne.end());
        // gtest evaluates the message only when the check fails, so front is not called on an
        // empty list.
        EXPECT_TRUE(docasne.empty()) << c.nazev << ": " << docasne.front();
    }
}

TEST_F(soubory, nova_prava_podle_masky) {
    nastaveni n;
    // In the new folder there are no old files to narrow the mode, so 0600 comes from 0666 & ~077
    // alone.
    n.maska = 077;
    beh b = spust_se_vstupem("2 0 2 7 0", n);
    EXPECT_EQ(b.chyby, ulozen_v_prace());
    EXPECT_EQ(prava("pomoc.txt"), 0600u);
    EXPECT_EQ(prava("graf.html"), 0600u);
}

// Past the file size limit a write fails like on a full disk: the old files stay.
TEST_F(soubory, soubor_nad_limit_velikosti) {
    zapis("pomoc.txt", kroky);
    zapis("graf.html", "stara stranka");
    nastaveni n;
    // The 100 rows take at least 22 bytes each, so 2200 or more, well past 1000. Going over the
    // limit also raises SIGXFSZ, which ends a program by default; the exit code 0 below shows that
    // the run gets past it and reports the error.
    n.nejvetsi_soubor = 1000;
    n.vystup = "/dev/null";  // a file would hit the limit too
    beh b = spust_se_vstupem("2 0 2 7 0", n);
    EXPECT_TRUE(WIFEXITED(b.stav) && WEXITSTATUS(b.stav) == 0);
    EXPECT_EQ(b.chyby,
              "soubor \"pomoc.txt\" nelze zapsat: soubor by byl vetsi, nez system dovoluje\n"
              "soubor \"graf.html\" nelze zapsat: soubor by byl vetsi, nez system dovoluje\n");
    // The step file still holds its two old rows, so choice 7 had good input and failed only in
    // writing the page.
    EXPECT_EQ(precti("pomoc.txt"), kroky);
    EXPECT_EQ(precti("graf.html"), "stara stranka");
    EXPECT_TRUE(docasne_soubory().empty());
}

TEST_F(soubory, plny_standardni_vystup) {
    nastaveni n;
    // Each write to /dev/full fails as if the disk were full. The step file does not depend on the
    // console, so it must hold all its 100 rows even though the run ends with exit code 1.
    n.vystup = "/dev/full";
    beh b = spust_se_vstupem("2 0 2 0", n);
    EXPECT_TRUE(WIFEXITED(b.stav) && WEXITSTATUS(b.stav) == 1);
    EXPECT_EQ(b.chyby, "standardni vystup nelze zapsat: vystup programu neni cely\n");
    EXPECT_EQ(pocet(precti("pomoc.txt"), "\n]"), 100u);
}

TEST_F(soubory, smazana_pracovni_slozka) {
    int vstup;
    nastaveni n;
    // Absolute paths, because the test leaves prace and deletes it before it reads the two files.
    n.vystup = (slozka / "vystup.txt").string();
    n.chyby = (slozka / "chyby.txt").string();
    // The program starts in prace and then waits for its input, which is sent only after the
    // folder is gone. Nothing can therefore be written to the folder before it is deleted.
    pid_t pid = spust(n, vstup);
    fs::current_path(slozka);
    fs::remove_all("prace");
    const std::string text = "2 0 2 7 0";
    static_cast<void>(write(vstup, text.data(), text.size()));
    close(vstup);
    beh b = dokonci(pid, n);
    EXPECT_EQ(b.chyby,
              "soubor \"pomoc.txt\" nelze zapsat: nelze vytvorit docasny soubor "
              "(pracovni slozka byla smazana)\n"
              "soubor \"pomoc.txt\" nelze otevrit: pracovni slozka byla smazana\n");
    // The calculation needs no file, so its result is printed even here.
    EXPECT_NE(b.vystup.find("integral je: 8\n"), std::string::npos);
    // Puts back the folder that SetUp made, so the test ends in the place where it began.
    fs::create_directory("prace");
    fs::current_path("prace");
}

// Reads the pipe until text has come, or it ends.
bool cekej_na_text(int roura, const std::string& text) {
    // The text gathered so far is searched as a whole, so a match split between two reads is
    // found. An end or an error of the pipe stops the loop, and the last search then decides.
    std::string precteno;
    char buffer[512];
    ssize_t n;
    while (precteno.find(text) == std::string::npos && (n = read(roura, buffer, sizeof buffer)) > 0)
        precteno.append(buffer, static_cast<std::size_t>(n));
    return precteno.find(text) != std::string::npos;
}

// A run ended by a signal in the middle of writing leaves the old files whole and
// no temporary file, and ends as the signal ends a program.
TEST_F(soubory, signal_uprostred_zapisu) {
    // A long root search whose console nobody reads after its first step: its step
    // file is open from before the first step line until after the last, and the
    // program waits on the full pipe for the signal.
    for (int signal : vsechny_uklizeci()) {
        vycisti();
        zapis("pomoc.txt", kroky);
        int vystup[2];
        // Both ends close on exec, and only the write end is opened to the program below. If the
        // program inherited the read end, the pipe would keep a reader and closing it here would
        // not bring SIGPIPE.
        ASSERT_EQ(pipe2(vystup, O_CLOEXEC), 0);
        // A pipe of 4096 bytes fills after a small part of the output, so the program soon stops
        // in a write with its step file still open.
        fcntl(vystup[1], F_SETPIPE_SZ, 4096);
        nastaveni n;
        n.vystup = "/dev/fd/" + std::to_string(vystup[1]);
        fcntl(vystup[1], F_SETFD, 0);
        int vstup;
        pid_t pid = spust(n, vstup);
        // With the test's copy closed, the program holds the only write end, and the reading below
        // ends if it dies before the awaited text.
        close(vystup[1]);
        const std::string text = "4 -1e300 1e300 0";
        static_cast<void>(write(vstup, text.data(), text.size()));
        close(vstup);
        ASSERT_TRUE(cekej_na_text(vystup[0], "jednotlive kroky--> x = ")) << strsignal(signal);
        // Shows that the signal really comes in the middle of writing: the new step file exists
        // but has not been renamed yet.
        EXPECT_EQ(docasne_soubory().size(), 1u) << strsignal(signal);
        if (signal == SIGPIPE) {
            close(vystup[0]);  // nobody reads any more: the next write gets SIGPIPE
        } else {
            kill(pid, signal);
        }
        int stav;
        waitpid(pid, &stav, 0);
        // The SIGPIPE branch has closed this descriptor already, and its number may not be closed
        // twice.
        if (signal != SIGPIPE) close(vystup[0]);
        // The status has to be a death by the same signal. A program that removed its file and
        // then just exited would hide from its caller why it ended.
        EXPECT_TRUE(WIFSIGNALED(stav) && WTERMSIG(stav) == signal) << strsignal(signal);
        EXPECT_EQ(precti("pomoc.txt"), kroky) << strsignal(signal);
        EXPECT_TRUE(docasne_soubory().empty()) << strsignal(signal);
    }

    // A chart page being written through a link into a folder, which is renamed
    // before the signal: a child with the program's signal handling makes one, says
    // so through a pipe, and waits for the signal. The temporary file goes from the
    // folder it was made in, wherever that is now.
    for (int signal : vsechny_uklizeci()) {
        vycisti();
        fs::create_directory("web");
        zapis("web/graf.html", "stara stranka");
        fs::create_symlink("web/graf.html", "graf.html");
        int hlaseni[2], cekani[2];
        ASSERT_EQ(pipe(hlaseni), 0);
        ASSERT_EQ(pipe(cekani), 0);
        pid_t pid = fork();
        if (pid == 0) {
            // The child inherits the test's signal settings through fork, and an ignored signal
            // would stay ignored. The defaults come back before the program sets up its own
            // handling.
            for (int s : vsechny_uklizeci()) ::signal(s, SIG_DFL);
            platforma::hlidej_signaly();
            std::ostringstream chyby;
            novy_soubor graf("graf.html", false, chyby, true);
            std::fputs("polovina stranky", graf.soubor());
            // Without the flush the text would stay in the stdio buffer and the signal would meet
            // an empty temporary file.
            std::fflush(graf.soubor());
            static_cast<void>(write(hlaseni[1], "x", 1));
            char c;
            static_cast<void>(read(cekani[0], &c, 1));  // nobody writes: waits for the signal
            // Reached only when the signal did not end the child. The normal exit then fails the
            // parent's check, and _exit skips the cleanup of the copied test process.
            _exit(0);
        }
        // With this end closed, the read below gives 0 when the child dies early, where it would
        // otherwise wait forever.
        close(hlaseni[1]);
        char c;
        ASSERT_EQ(read(hlaseni[0], &c, 1), 1) << strsignal(signal);
        EXPECT_EQ(docasne_soubory("web").size(), 1u) << strsignal(signal);
        // After this the path web/ leads nowhere, so removing the temporary file by the path it
        // was made under would fail and leave it in web2.
        fs::rename("web", "web2");
        kill(pid, signal);
        int stav;
        waitpid(pid, &stav, 0);
        close(hlaseni[0]);
        close(cekani[0]);
        close(cekani[1]);
        EXPECT_TRUE(WIFSIGNALED(stav) && WTERMSIG(stav) == signal) << strsignal(signal);
        EXPECT_EQ(precti("web2/graf.html"), "stara stranka") << strsignal(signal);
        EXPECT_TRUE(docasne_soubory("web2").empty()) << strsignal(signal) << ": the temporary file stayed";
        EXPECT_TRUE(docasne_soubory().empty()) << strsignal(signal);
    }
}

// The next temporary file created in the folder other than jiny, as inotify tells;
// empty when the run ends first.
std::string cekej_na_docasny(int inotify, pid_t beh, const std::string& jiny) {
    // A pidfd becomes readable when its process ends, so a single poll can wait for the folder and
    // the run together, with no time limit to guess.
    int konec = static_cast<int>(syscall(SYS_pidfd_open, beh, 0));
    std::string nalezeny;
    // The buffer is read as inotify_event structures below, which need their own alignment; a
    // plain char array does not promise it.
    alignas(inotify_event) char buffer[4096];
    while (nalezeny.empty()) {
        pollfd co[2] = {{inotify, POLLIN, 0}, {konec, POLLIN, 0}};
        // Events go first: if the run has ended but inotify still has data, that is read before
        // giving up, so a file made just before the end is not missed.
        if (poll(co, 2, -1) < 0 || (co[1].revents && !co[0].revents)) break;
        ssize_t n = read(inotify, buffer, sizeof buffer);
        for (ssize_t i = 0; i < n;) {
            const auto* u = reinterpret_cast<const inotify_event*>(buffer + i);
            // The name is filled up with NULs to len bytes, and reading it as a C string drops
            // them. With len 0 there is no name to read.
            std::string jmeno = u->len ? u->name : "";
            if (jmeno != jiny && fs::path(jmeno).extension() == ".tmp") nalezeny = jmeno;
            // Events differ in length, as the name follows the fixed part, so the step is the
            // structure plus this event's len.
            i += static_cast<ssize_t>(sizeof(inotify_event) + u->len);
        }
    }
    close(konec);
    return nalezeny;
}

// Two runs at once in one folder: each writes its own temporary file, and the last
// rename wins whole. The first is held at its rename, its file whole, while the
// second runs from start to end; then the first is let go. Nothing here depends on
// how fast either run is.
TEST_F(soubory, dva_behy_najednou) {
    auto dva_najednou = [](const char* pripad, const std::string& prvni, const std::string& druhy) {
        int inotify = inotify_init1(IN_CLOEXEC);
        ASSERT_GE(inotify, 0);
        // Watched before either run starts, so no new file is missed. The first run's file is
        // therefore in the queue too, and cekej_na_docasny passes over it by name.
        ASSERT_GE(inotify_add_watch(inotify, ".", IN_CREATE), 0);
        nastaveni n1, n2;
        // Each run writes to its own pair of files, so a message can be traced to the run that
        // gave it, and they lie outside the watched folder.
        n1.vystup = "../vystup1.txt";
        n2.vystup = "../vystup2.txt";
        n1.chyby = "../chyby1.txt";
        n2.chyby = "../chyby2.txt";
        int v1, v2, posluchac = -1;
        pid_t p1 = spust(n1, v1, &posluchac);
        ASSERT_GE(posluchac, 0) << pripad << ": the first run cannot be held at its rename";
        static_cast<void>(write(v1, prvni.data(), prvni.size()));
        close(v1);
        std::uint64_t pozadavek;
        // From here the first run stands still with its file written but not renamed, until pust
        // is called below.
        ASSERT_TRUE(cekej_na_prejmenovani(posluchac, pozadavek))
            << pripad << ": the first run ended without a rename: " << precti(n1.chyby);
        const std::vector<std::string> docasne1 = docasne_soubory();
        ASSERT_EQ(docasne1.size(), 1u) << pripad << ": the first run, at its rename, has no one temporary file";

        pid_t p2 = spust(n2, v2);
        static_cast<void>(write(v2, druhy.data(), druhy.size()));
        close(v2);
        // The second file has to be caught by its creation event: by the time the run is over it
        // is renamed and no longer there to be listed.
        const std::string docasny2 = cekej_na_docasny(inotify, p2, docasne1[0]);
        int s1, s2;
        // The second run must be over before the first is let go; that makes the first run's
        // rename the last one.
        waitpid(p2, &s2, 0);
        EXPECT_FALSE(docasny2.empty()) << pripad << ": the second run made no temporary file of its own";
        // The list has to be the same as before: the second run's file is gone, and the first
        // run's, still waiting for its rename, was not taken or removed.
        EXPECT_EQ(docasne_soubory(), docasne1) << pripad << ": the second run took or left a temporary file";
        pust(posluchac, pozadavek);
        waitpid(p1, &s1, 0);
        close(inotify);
        EXPECT_TRUE(WIFEXITED(s1) && WEXITSTATUS(s1) == 0) << pripad << ": the first run " << popis_stavu(s1);
        EXPECT_TRUE(WIFEXITED(s2) && WEXITSTATUS(s2) == 0) << pripad << ": the second run " << popis_stavu(s2);
        // Messages about a refused file start with this word and a quote, while the line about a
        // finished page does not contain them, so the search tells errors from success.
        EXPECT_EQ(precti(n1.chyby).find("soubor \""), std::string::npos) << pripad << ": " << precti(n1.chyby);
        EXPECT_EQ(precti(n2.chyby).find("soubor \""), std::string::npos) << pripad << ": " << precti(n2.chyby);
        EXPECT_TRUE(docasne_soubory().empty()) << pripad << ": a temporary file stayed";
    };

    // A step file longer than the copy's buffer, so that each page is written in
    // several pieces.
    {
        // 20000 rows of 22 bytes make 440000 bytes. The inner braces close the stream, so the rows
        // are all on disk before precti reads them below.
        std::ofstream soubor("pomoc.txt", std::ios::binary);
        for (int i = 0; i < 20000; ++i) soubor << radek_kroku(1, 2);
    }
    zapis("px1.html", "<p>");
    zapis("px2.html", "</p>");
    const std::string stranka = "<p>" + radek_hlavicky_grafu + precti("pomoc.txt") + "</p>";
    dva_najednou("two pages", "7 0", "7 0");
    // Both runs make the same page, so this shows that it is whole but not whose it is.
    // EXPECT_TRUE keeps the two long texts out of a failure message.
    EXPECT_TRUE(precti("graf.html") == stranka) << "the page is not the whole page of either run";

    // The step files of two searches: afterwards the first run's, which renamed last.
    vycisti();
    // Each search first runs alone, to get the step file it makes when nothing else is going on.
    spust_se_vstupem("4 -1e300 1e300 0");
    const std::string kroky1 = precti("pomoc.txt");
    spust_se_vstupem("6 -1e300 1e300 0");
    const std::string kroky2 = precti("pomoc.txt");
    // If the two files were alike, the last check could not tell which run had renamed last.
    ASSERT_NE(kroky1, kroky2);
    dva_najednou("two step files", "4 -1e300 1e300 0", "6 -1e300 1e300 0");
    EXPECT_TRUE(precti("pomoc.txt") == kroky1) << "the step file is not the whole step file of the run renamed last";
}

}  // namespace
