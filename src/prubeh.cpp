// A long computation's estimate and progress on standard error.
#include "prubeh.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string_view>

#include "platforma.hpp"
#include "texty_jazyka.hpp"

namespace {

// How often the clock is read while the work runs, in seconds.
constexpr double pohled_kazdych = 0.05;

// Whole seconds up to two minutes, whole minutes up to two hours, hours with one
// decimal beyond.
std::string doba(double sekund) {
    char cislo[32];
    if (sekund < 120) {
        std::snprintf(cislo, sizeof cislo, "%.0f", std::ceil(sekund));
        return vypln(texty::prubeh_doba_sekund, {{"pocet", cislo}});
    }
    if (sekund < 7200) {
        std::snprintf(cislo, sizeof cislo, "%.0f", std::round(sekund / 60));
        return vypln(texty::prubeh_doba_minut, {{"pocet", cislo}});
    }
    std::snprintf(cislo, sizeof cislo, "%.1f", sekund / 3600);
    return vypln(texty::prubeh_doba_hodin, {{"pocet", cislo}});
}

double ustalene_hodiny() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string prubeh::veta_odhadu(std::uint64_t celkem, double sekund, prace co) {
    if (!(sekund > prah_odhadu)) return {};
    const text& veta = co == prace::dilky ? texty::prubeh_odhad_dilku : texty::prubeh_odhad_kroku;
    return vypln(veta, static_cast<long long>(celkem), {{"doba", doba(sekund)}});
}

std::string prubeh::veta_progresu(double podil) {
    // Never 100 % before the end: the floor of the share done.
    int procent = static_cast<int>(std::clamp(podil, 0.0, 1.0) * 100);
    return vypln(texty::prubeh_progres, {{"procent", std::to_string(procent)}});
}

double prubeh::zmer_cenu(const std::function<void()>& jednotka, hodiny cas) {
    if (!cas) cas = platforma::cas_vlakna;
    // The cheapest of a few short rounds: a round in which the system ran another
    // process for a while only looks slower, never faster, so one such pause cannot
    // make a computation of milliseconds announce seconds.
    constexpr int kol = 5;
    constexpr double doba_kola = 2e-4;
    constexpr int nejvic_v_kole = 200;
    // Three rounds at least, fewer than five past 10 ms; a unit of a tenth of a second
    // or more is timed once: timing it again would cost more than the estimate is worth.
    constexpr double doba_mereni = 1e-2;
    constexpr double draha_jednotka = 0.1;
    const double zacatek_mereni = cas();
    double nejlevneji = 0;
    for (int kolo = 0; kolo < kol; ++kolo) {
        // The clock is read after batches of doubling size: a thread's processor clock
        // is a system call, dearer than a cheap unit, and must not count as its cost.
        const double zacatek = cas();
        double uplynulo = 0;
        int jednotek = 0;
        for (int davka = 1; uplynulo < doba_kola && jednotek < nejvic_v_kole; davka *= 2) {
            const int ted = std::min(davka, nejvic_v_kole - jednotek);
            for (int j = 0; j < ted; ++j) jednotka();
            jednotek += ted;
            uplynulo = cas() - zacatek;
        }
        const double cena = std::max(uplynulo, 0.0) / jednotek;
        if (kolo == 0 || cena < nejlevneji) nejlevneji = cena;
        if (kolo >= 2 && cas() - zacatek_mereni >= doba_mereni) break;
        if (nejlevneji >= draha_jednotka) break;
    }
    return nejlevneji;
}

prubeh::prubeh(std::ostream& chyby, bool terminal, std::uint64_t celkem, double cena, prace co, hodiny cas)
    : chyby_(chyby),
      terminal_(terminal),
      celkem_(celkem),
      odhad_(static_cast<double>(celkem) * std::max(cena, 0.0)),
      cas_(cas ? std::move(cas) : hodiny(ustalene_hodiny)) {
    std::string veta = veta_odhadu(celkem_, odhad_, co);
    if (!veta.empty()) chyby_ << veta << std::endl;
    // Nothing to show where nobody sees a line rewritten: the clock is never read.
    if (!terminal_) {
        dalsi_pohled_ = UINT64_MAX;
        return;
    }
    zacatek_ = posledni_pohled_ = cas_();
    // The first look after the units the estimate gives for a twentieth of a second,
    // then as the work's own pace gives.
    double za_pohled = cena > 0 ? pohled_kazdych / cena : 1024;
    krok_pohledu_ = static_cast<std::uint64_t>(std::clamp(za_pohled, 1.0, 1e9));
    dalsi_pohled_ = krok_pohledu_;
}

prubeh::~prubeh() { skonci(); }

void prubeh::podivej_se() {
    double ted = cas_();
    double uplynulo = ted - posledni_pohled_;
    // The next look a twentieth of a second on, at the pace of the units since the last.
    if (uplynulo > 0) {
        double za_pohled = static_cast<double>(krok_pohledu_) * pohled_kazdych / uplynulo;
        krok_pohledu_ = static_cast<std::uint64_t>(std::clamp(za_pohled, 1.0, 1e9));
    }
    posledni_pohled_ = ted;
    dalsi_pohled_ = hotovo_ + krok_pohledu_;
    if (ted - zacatek_ < progres_od) return;
    if (posledni_vypis_ >= 0 && ted - posledni_vypis_ < progres_kazdych) return;
    posledni_vypis_ = ted;
    std::string radek = veta_progresu(celkem_ ? static_cast<double>(hotovo_) / static_cast<double>(celkem_) : 0);
    // Spaces over what a longer line before left; the cursor back at its start, so
    // that whatever comes next writes over it.
    std::size_t delka = radek.size();
    if (delka_radku_ > delka) radek.append(delka_radku_ - delka, ' ');
    delka_radku_ = delka;
    chyby_ << radek << '\r' << std::flush;
    platforma::radek_progresu(delka_radku_);
}

void prubeh::skonci() {
    dalsi_pohled_ = UINT64_MAX;
    if (delka_radku_ == 0) return;
    chyby_ << std::string(delka_radku_, ' ') << '\r' << std::flush;
    delka_radku_ = 0;
    platforma::radek_progresu(0);
}
