// The program's files: every file it writes is written aside under a unique name and
// renamed into place whole; every file it reads is read only if it is a plain file.
#pragma once

#include <cstdio>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "platforma.hpp"
#include "text.hpp"

// One line on chyby: the sentence of the catalogue with the file's name and the reason.
void nahlas(std::ostream& chyby, std::string_view soubor, const text& veta, const std::string& duvod);
// The same for a sentence that needs no reason.
void nahlas(std::ostream& chyby, std::string_view soubor, const text& veta);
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
// file it points to gets the content, when no other user can change where it leads;
// a file of another user's is never replaced. The new file has the permissions a new
// file gets under the umask, narrowed to the old file's when that is the user's own
// and has no other name; in a folder where others can rename or delete names, it is
// the user's alone at most.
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
    platforma::slozka slozka_;  // the folder of the file that gets the content, open
    std::string cil_;           // that file's name in it: jmeno, or where its link points
    std::string docasny_;
    std::FILE* soubor_ = nullptr;
};

// What a file read into the chart page must be: the step file the user's own (or
// root's); a template, which the page runs, also with one name, writable by nobody
// else, and in a folder where nobody else can rename or replace names, as is the
// folder the working folder lies in.
enum class pro_stranku { kroky, sablona };

// Opens the file for reading if it is a plain file; a FIFO or a device is refused
// without waiting on it, and so is a link that another user can change. Empty, with
// the problem told on chyby, when it cannot.
otevreny_soubor otevri_pro_cteni(const char* jmeno, std::ostream& chyby, pro_stranku co);
