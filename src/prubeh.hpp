// A long computation's word on the console: before it starts, when it would take more
// than a few seconds, how long it will take; while it runs, how far it is, on one line
// of standard error rewritten in place, as long-running command-line tools show it,
// while standard error is a terminal. The computation calls tik() once per unit of its
// work (a panel, a step); the rest is this class's.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

class prubeh {
public:
    // What the units of work are, for the sentence of the estimate.
    enum class prace { dilky, kroky };
    // Seconds on a clock that only goes forward; the steady clock unless a test gives one.
    using hodiny = std::function<double()>;

    // An estimate above this many seconds is told before the work starts.
    static constexpr double prah_odhadu = 3.0;
    // The progress line shows once the work has run this long, and changes at most this often.
    static constexpr double progres_od = 1.0;
    static constexpr double progres_kazdych = 0.25;

    // celkem: the units the work has at most; cena: the estimated seconds per unit.
    prubeh(std::ostream& chyby, bool terminal, std::uint64_t celkem, double cena, prace co = prace::dilky,
           hodiny cas = {});
    // Clears the progress line: the work is done, or ended by an exception.
    ~prubeh();
    prubeh(const prubeh&) = delete;
    prubeh& operator=(const prubeh&) = delete;

    // One unit of work done: a compare of two counters; the clock is read only every
    // so many units, about twenty times a second.
    void tik() {
        if (++hotovo_ >= dalsi_pohled_) podivej_se();
    }
    // Clears the progress line now, before the result is written.
    void skonci();

    // The estimate in seconds, as told.
    double odhad() const { return odhad_; }
    // Seconds one unit of work takes, timed on the unit itself by the thread's own
    // processor time: the least of five rounds of a fifth of a millisecond or 200
    // units each (at least one); three past 10 ms, one for a unit of 0.1 s or more.
    static double zmer_cenu(const std::function<void()>& jednotka, hodiny cas = {});
    // The sentence of the estimate, or empty for work of a few seconds at most.
    static std::string veta_odhadu(std::uint64_t celkem, double sekund, prace co);
    // The progress line's text for a share done, from 0 to 1.
    static std::string veta_progresu(double podil);

private:
    void podivej_se();

    std::ostream& chyby_;
    bool terminal_;
    std::uint64_t celkem_;
    double odhad_;
    hodiny cas_;
    std::uint64_t hotovo_ = 0;
    std::uint64_t dalsi_pohled_;
    std::uint64_t krok_pohledu_;
    double zacatek_;
    double posledni_pohled_;
    double posledni_vypis_ = -1;
    std::size_t delka_radku_ = 0;  // what is shown now, to be cleared
};
