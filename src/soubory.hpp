// The program's files: every file it writes is written aside under a unique name and
// renamed into place whole; every file it reads is read only if it is a plain file.
#pragma once

#include <cstdio>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// One line on chyby: soubor "NAME" WHAT: WHY
void nahlas(std::ostream& chyby, std::string_view soubor, std::string_view co,
            const std::string& duvod);
// The reason for a system error number, in words.
std::string popis_chyby(int cislo_chyby);

struct zavreni_souboru {
    void operator()(std::FILE* soubor) const { std::fclose(soubor); }
};
using otevreny_soubor = std::unique_ptr<std::FILE, zavreni_souboru>;

// A new content for the file jmeno. Written to a temporary file created next to the
// target (never an existing file or link), which takes the target's place only in
// dokonci(); until then a reader sees the old file, and a run that ends early, by a
// signal too, leaves no trace. A link of the user's own is followed, so that the
// file it points to gets the content, when no other user can change where it leads.
// The new file has the permissions a new file gets under the umask, narrowed to the
// old file's when that is the user's own and has no other name.
class novy_soubor {
public:
    // Every problem is told once on chyby; the file then stays closed. na_disk: the
    // content reaches the disk before it replaces the old file, and the rename after.
    novy_soubor(const char* jmeno, bool textovy, std::ostream& chyby, bool na_disk);
    novy_soubor(const novy_soubor&) = delete;
    novy_soubor& operator=(const novy_soubor&) = delete;
    ~novy_soubor();

    std::FILE* soubor() const { return soubor_; }
    explicit operator bool() const { return soubor_ != nullptr; }

    // A write failed: tells why, and the old file stays.
    void selhal_zapis();
    // Puts the new content in place; false (told on chyby) when it could not.
    bool dokonci();

private:
    void zahod();

    const char* jmeno_;
    std::ostream& chyby_;
    bool na_disk_;
    std::string cil_;       // the file that gets the content: jmeno or where its link points
    std::string slozka_;    // the folder of cil_; empty for the working folder
    std::string docasny_;
    std::FILE* soubor_ = nullptr;
};

// Opens the file for reading if it is a plain file; a FIFO or a device is refused
// without waiting on it, and so is a link that another user can change. jen_vlastni
// (a template, which the page runs): only a file of the user's own or root's, with
// no other name. Empty, with the problem told on chyby, when it cannot.
otevreny_soubor otevri_pro_cteni(const char* jmeno, std::ostream& chyby, bool jen_vlastni);
