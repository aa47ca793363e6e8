// Test helpers: a fresh working directory for every test, and whole-file access.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

inline std::string precti(const std::filesystem::path& cesta) {
    std::ifstream soubor(cesta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(soubor), {});
}

inline void zapis(const std::filesystem::path& cesta, std::string_view obsah) {
    std::ofstream soubor(cesta, std::ios::binary);
    soubor.write(obsah.data(), static_cast<std::streamsize>(obsah.size()));
}

// The program reads and writes its files in the working directory, so every test
// gets an empty one of its own.
class v_ciste_slozce : public ::testing::Test {
protected:
    void SetUp() override {
        puvodni_ = std::filesystem::current_path();
        std::string vzor = (std::filesystem::temp_directory_path() / "numerika-XXXXXX").string();
        ASSERT_NE(mkdtemp(vzor.data()), nullptr);
        slozka = vzor;
        std::filesystem::current_path(slozka);
    }
    void TearDown() override {
        std::filesystem::current_path(puvodni_);
        std::error_code chyba;
        std::filesystem::permissions(slozka, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, chyba);
        std::filesystem::remove_all(slozka, chyba);
    }

    std::filesystem::path slozka;

private:
    std::filesystem::path puvodni_;
};

// The temporary files that a write left in the folder: none, after any run.
inline std::vector<std::string> docasne_soubory(const std::filesystem::path& slozka = ".") {
    std::vector<std::string> nalezene;
    for (const auto& e : std::filesystem::directory_iterator(slozka))
        if (e.path().extension() == ".tmp") nalezene.push_back(e.path().filename().string());
    return nalezene;
}

// How often hledany stands in text.
inline std::size_t pocet(std::string_view text, std::string_view hledany) {
    std::size_t n = 0;
    for (std::size_t i = text.find(hledany); i != std::string_view::npos; i = text.find(hledany, i + 1)) ++n;
    return n;
}

// The step rows of the step data file, each as ",[x ,y\n]".
inline std::string radky(std::initializer_list<std::pair<std::string_view, std::string_view>> kroky) {
    std::string vysledek;
    for (auto [x, y] : kroky) vysledek.append(",[").append(x).append(" ,").append(y).append("\n]");
    return vysledek;
}

// Standard error without the estimate of a long computation, which depends on how
// fast the machine is (a million panels take seconds under the sanitizers).
inline std::string bez_odhadu(const std::string& chyby) {
    std::istringstream radky(chyby);
    std::string vysledek, radek;
    while (std::getline(radky, radek))
        if (radek.rfind("vypocet potrva asi ", 0) != 0 && radek.rfind("vypocet muze trvat az ", 0) != 0)
            vysledek += radek + '\n';
    return vysledek;
}
