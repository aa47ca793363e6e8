// The expression parser: tokens, then operator precedence by an explicit stack (no
// recursion, so neither brackets nor a chain of powers can run the stack out), into a
// postfix program.
#include "vyraz.hpp"

#include <algorithm>

#include "cteni.hpp"
#include "matematika.hpp"

namespace {

using operace = vyraz::operace;

// The functions and constants of the grammar.
struct funkce_vyrazu {
    std::string_view nazev;
    double (*hodnota)(double);
};

const funkce_vyrazu funkce_gramatiky[] = {
    {"sin", [](double x) { return sinus(x); }},
    {"cos", [](double x) { return kosinus(x); }},
    {"tan", [](double x) { return tangens(x); }},
    {"asin", [](double x) { return arkussinus(x); }},
    {"acos", [](double x) { return arkuskosinus(x); }},
    {"atan", [](double x) { return arkustangens(x); }},
    {"sinh", [](double x) { return hyperbolicky_sinus(x); }},
    {"cosh", [](double x) { return hyperbolicky_kosinus(x); }},
    {"tanh", [](double x) { return hyperbolicky_tangens(x); }},
    {"exp", [](double x) { return exponenciala(x); }},
    {"ln", [](double x) { return prirozeny_logaritmus(x); }},
    {"log", [](double x) { return dekadicky_logaritmus(x); }},
    {"sqrt", [](double x) { return odmocnina(x); }},
    {"abs", [](double x) { return absolutni_hodnota(x); }},
};

// The doubles nearest to pi and e.
constexpr double pi = 3.141592653589793;
constexpr double e = 2.718281828459045;

constexpr std::string_view zprava_prazdny = "prazdny vyraz";
constexpr std::string_view zprava_dlouhy = "vyraz je delsi nez 1000 znaku";
constexpr std::string_view zprava_hluboky = "vyraz je zanoren hloubeji nez 100 zavorek";
constexpr std::string_view zprava_chybi_zavorka = "chybi zaviraci zavorka";
constexpr std::string_view zprava_prebyva_zavorka = "prebyva zaviraci zavorka";
constexpr std::string_view zprava_prazdne_zavorky = "prazdne zavorky";
constexpr std::string_view zprava_dva_operatory = "dva operatory za sebou";
constexpr std::string_view zprava_chybi_operator = "chybi operator";
static_assert(nejdelsi_vyraz == 1000 && nejhlubsi_zavorky == 100, "the messages name the limits");

// How much of a name or a number a message shows.
constexpr std::size_t nejdelsi_v_hlaseni = 20;

enum class druh_tokenu { cislo, nazev, plus, minus, krat, deleno, na, leva, prava, konec, neplatny };

struct token {
    druh_tokenu druh;
    std::size_t pozice;
    std::string_view text;
};

bool je_mezera(char c) { return c == ' ' || c == '\t'; }
bool je_cislice(char c) { return c >= '0' && c <= '9'; }
bool je_pismeno(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

class lexer {
public:
    explicit lexer(std::string_view text) : text_(text) {}

    token dalsi() {
        while (i_ < text_.size() && je_mezera(text_[i_])) ++i_;
        std::size_t zacatek = i_;
        if (i_ == text_.size()) return {druh_tokenu::konec, zacatek, {}};
        char c = text_[i_];
        if (je_cislice(c) || ((c == '.' || c == ',') && i_ + 1 < text_.size() && je_cislice(text_[i_ + 1])))
            return {druh_tokenu::cislo, zacatek, cislo()};
        if (je_pismeno(c)) {
            while (i_ < text_.size() && (je_pismeno(text_[i_]) || je_cislice(text_[i_]) || text_[i_] == '_')) ++i_;
            return {druh_tokenu::nazev, zacatek, text_.substr(zacatek, i_ - zacatek)};
        }
        ++i_;
        druh_tokenu druh = druh_tokenu::neplatny;
        switch (c) {
            case '+': druh = druh_tokenu::plus; break;
            case '-': druh = druh_tokenu::minus; break;
            case '*': druh = druh_tokenu::krat; break;
            case '/': druh = druh_tokenu::deleno; break;
            case '^': druh = druh_tokenu::na; break;
            case '(': druh = druh_tokenu::leva; break;
            case ')': druh = druh_tokenu::prava; break;
            default: break;
        }
        return {druh, zacatek, text_.substr(zacatek, 1)};
    }

private:
    // Digits, a fraction after a point or comma, an exponent only where digits follow
    // the e (2e is 2 times e, 2exp(x) is 2 times exp(x)).
    std::string_view cislo() {
        std::size_t zacatek = i_;
        while (i_ < text_.size() && je_cislice(text_[i_])) ++i_;
        if (i_ < text_.size() && (text_[i_] == '.' || text_[i_] == ',')) {
            ++i_;
            while (i_ < text_.size() && je_cislice(text_[i_])) ++i_;
        }
        if (i_ < text_.size() && (text_[i_] == 'e' || text_[i_] == 'E')) {
            std::size_t j = i_ + 1;
            if (j < text_.size() && (text_[j] == '+' || text_[j] == '-')) ++j;
            if (j < text_.size() && je_cislice(text_[j])) {
                i_ = j;
                while (i_ < text_.size() && je_cislice(text_[i_])) ++i_;
            }
        }
        return text_.substr(zacatek, i_ - zacatek);
    }

    std::string_view text_;
    std::size_t i_ = 0;
};

std::string v_uvozovkach(std::string_view text) { return "\"" + ukazka(text, nejdelsi_v_hlaseni) + "\""; }

// An operator waiting on the stack for its right operand, or an open bracket.
struct cekajici {
    enum druh_t { binarni, znamenko, zavorka } druh;
    operace kod;                        // binarni, znamenko (zaporne, or plus for "+x")
    double (*funkce)(double) = nullptr;  // zavorka: the function it belongs to
};

int priorita(const cekajici& c) {
    if (c.druh == cekajici::znamenko) return 3;
    switch (c.kod) {
        case operace::plus:
        case operace::minus: return 1;
        case operace::mocnina: return 4;
        default: return 2;
    }
}

}  // namespace

struct prekladac_vyrazu {
    explicit prekladac_vyrazu(std::string_view text) : text(text), tokeny(text) {}

    std::string_view text;
    lexer tokeny;
    vyraz vysledek;
    std::vector<cekajici> zasobnik;
    int zavorek = 0;
    std::size_t hodnot = 0;  // values the program holds at this point of it

    void pridej(vyraz::instrukce i) {
        auto& kod = vysledek.kod_;
        switch (i.kod) {
            case operace::cislo:
            case operace::promenna: ++hodnot; break;
            case operace::plus:
            case operace::minus:
            case operace::krat:
            case operace::deleno:
            case operace::mocnina: --hodnot; break;
            default: break;
        }
        vysledek.hloubka_ = std::max(vysledek.hloubka_, hodnot);
        // A right operand that is x or a constant goes into its operator's instruction:
        // the same operation on the same doubles in the same order.
        if (!kod.empty() && (kod.back().kod == operace::promenna || kod.back().kod == operace::cislo)) {
            bool je_x = kod.back().kod == operace::promenna;
            std::optional<operace> spojena;
            switch (i.kod) {
                case operace::plus: spojena = je_x ? operace::plus_x : operace::plus_c; break;
                case operace::minus: spojena = je_x ? operace::minus_x : operace::minus_c; break;
                case operace::krat: spojena = je_x ? operace::krat_x : operace::krat_c; break;
                case operace::deleno: spojena = je_x ? operace::deleno_x : operace::deleno_c; break;
                default: break;
            }
            if (spojena) {
                kod.back().kod = *spojena;
                return;
            }
        }
        // A constant operand of a sign or a power folded into it: the same operation on
        // the same double, done once here.
        if (!kod.empty() && kod.back().kod == operace::cislo) {
            if (i.kod == operace::zaporne) {
                kod.back().cislo = -kod.back().cislo;
                return;
            }
            if (i.kod == operace::mocnina) {
                double n = kod.back().cislo;
                kod.pop_back();
                kod.push_back({n == 2.0 ? operace::na_druhou
                                         : n == 3.0 ? operace::na_treti : operace::na_konstantu,
                               n, nullptr});
                return;
            }
        }
        kod.push_back(i);
    }

    void vyprazdni_nad(int priorita_nova, bool zprava) {
        while (!zasobnik.empty() && zasobnik.back().druh != cekajici::zavorka) {
            int p = priorita(zasobnik.back());
            if (p < priorita_nova || (p == priorita_nova && zprava)) break;
            if (zasobnik.back().kod != operace::plus || zasobnik.back().druh != cekajici::znamenko)
                pridej({zasobnik.back().kod, 0, nullptr});
            zasobnik.pop_back();
        }
    }

    static chyba_vyrazu chyba(std::string_view zprava, std::size_t pozice) {
        return {std::string(zprava), pozice};
    }

    std::optional<chyba_vyrazu> preloz() {
        if (text.size() > nejdelsi_vyraz) return chyba(zprava_dlouhy, nejdelsi_vyraz);
        // What came before: nothing, an operand, a binary operator, a sign, a bracket.
        enum { zacatek, hodnota, operator_, znamenko, leva } pred = zacatek;
        token predchozi{druh_tokenu::konec, 0, {}};
        bool po_cisle = false;  // the operand just read is a number written out
        for (;;) {
            token t = tokeny.dalsi();
            if (t.druh == druh_tokenu::neplatny) {
                unsigned char c = static_cast<unsigned char>(t.text[0]);
                if (c >= 0x21 && c < 0x7f) return chyba("nepovoleny znak " + v_uvozovkach(t.text), t.pozice);
                return chyba("nepovoleny znak", t.pozice);
            }
            bool operand_zacina =
                t.druh == druh_tokenu::cislo || t.druh == druh_tokenu::nazev || t.druh == druh_tokenu::leva;
            if (pred == hodnota) {
                if (operand_zacina) {
                    // 2x, 3(x+1), 2sin(x), 2pi: a number directly before is a product.
                    if (!po_cisle || t.druh == druh_tokenu::cislo) return chyba(zprava_chybi_operator, t.pozice);
                    vyprazdni_nad(2, false);
                    zasobnik.push_back({cekajici::binarni, operace::krat});
                    pred = operator_;
                } else {
                    switch (t.druh) {
                        case druh_tokenu::plus:
                        case druh_tokenu::minus:
                        case druh_tokenu::krat:
                        case druh_tokenu::deleno:
                        case druh_tokenu::na: {
                            cekajici c{cekajici::binarni, binarni_kod(t.druh)};
                            vyprazdni_nad(priorita(c), c.kod == operace::mocnina);
                            zasobnik.push_back(c);
                            pred = operator_;
                            predchozi = t;
                            continue;
                        }
                        case druh_tokenu::prava: {
                            vyprazdni_nad(0, false);
                            if (zasobnik.empty()) return chyba(zprava_prebyva_zavorka, t.pozice);
                            if (zasobnik.back().funkce) pridej({operace::funkce, 0, zasobnik.back().funkce});
                            zasobnik.pop_back();
                            --zavorek;
                            po_cisle = false;
                            continue;
                        }
                        default: {  // the end
                            vyprazdni_nad(0, false);
                            if (!zasobnik.empty()) return chyba(zprava_chybi_zavorka, t.pozice);
                            vysledek.kod_.shrink_to_fit();
                            return std::nullopt;
                        }
                    }
                }
            }
            // An operand is expected here.
            po_cisle = false;
            switch (t.druh) {
                case druh_tokenu::cislo: {
                    // A number below the smallest double is 0 here, as in any arithmetic.
                    prectene_cislo v = precti_cislo(t.text);
                    if (v.stav != cteni_cisla::cislo && v.stav != cteni_cisla::blizko_nuly)
                        return chyba("cislo " + v_uvozovkach(t.text) + " je prilis velke", t.pozice);
                    pridej({operace::cislo, v.hodnota, nullptr});
                    pred = hodnota;
                    po_cisle = true;
                    break;
                }
                case druh_tokenu::nazev: {
                    if (t.text == "x") {
                        pridej({operace::promenna, 0, nullptr});
                    } else if (t.text == "pi" || t.text == "e") {
                        pridej({operace::cislo, t.text == "pi" ? pi : e, nullptr});
                    } else {
                        const funkce_vyrazu* f = najdi_funkci(t.text);
                        if (!f) return chyba("neznamy nazev " + v_uvozovkach(t.text), t.pozice);
                        token z = tokeny.dalsi();
                        if (z.druh != druh_tokenu::leva)
                            return chyba("za funkci " + v_uvozovkach(t.text) + " chybi zavorka", z.pozice);
                        if (auto ch = otevri(z.pozice, f->hodnota)) return ch;
                        pred = leva;
                        predchozi = z;
                        continue;
                    }
                    pred = hodnota;
                    break;
                }
                case druh_tokenu::leva:
                    if (auto ch = otevri(t.pozice, nullptr)) return ch;
                    pred = leva;
                    break;
                case druh_tokenu::plus:
                case druh_tokenu::minus:
                    if (pred == znamenko || (pred == operator_ && (predchozi.druh == druh_tokenu::plus ||
                                                                   predchozi.druh == druh_tokenu::minus)))
                        return chyba(zprava_dva_operatory, t.pozice);
                    zasobnik.push_back({cekajici::znamenko,
                                        t.druh == druh_tokenu::minus ? operace::zaporne : operace::plus});
                    pred = znamenko;
                    break;
                case druh_tokenu::krat:
                case druh_tokenu::deleno:
                case druh_tokenu::na:
                    if (pred == operator_ || pred == znamenko) return chyba(zprava_dva_operatory, t.pozice);
                    return chyba("chybi hodnota pred operatorem " + v_uvozovkach(t.text), t.pozice);
                case druh_tokenu::prava:
                    if (pred == leva) return chyba(zprava_prazdne_zavorky, t.pozice);
                    if (pred == zacatek) return chyba(zprava_prebyva_zavorka, t.pozice);
                    return chyba("chybi hodnota za operatorem " + v_uvozovkach(predchozi.text), t.pozice);
                default:  // the end
                    if (pred == zacatek) return chyba(zprava_prazdny, 0);
                    if (pred == leva) return chyba(zprava_chybi_zavorka, t.pozice);
                    return chyba("chybi hodnota za operatorem " + v_uvozovkach(predchozi.text), t.pozice);
            }
            predchozi = t;
        }
    }

    std::optional<chyba_vyrazu> otevri(std::size_t pozice, double (*funkce)(double)) {
        if (++zavorek > nejhlubsi_zavorky) return chyba(zprava_hluboky, pozice);
        zasobnik.push_back({cekajici::zavorka, operace::cislo, funkce});
        return std::nullopt;
    }

    static operace binarni_kod(druh_tokenu druh) {
        switch (druh) {
            case druh_tokenu::plus: return operace::plus;
            case druh_tokenu::minus: return operace::minus;
            case druh_tokenu::krat: return operace::krat;
            case druh_tokenu::deleno: return operace::deleno;
            default: return operace::mocnina;
        }
    }

    static const funkce_vyrazu* najdi_funkci(std::string_view nazev) {
        for (const funkce_vyrazu& f : funkce_gramatiky)
            if (f.nazev == nazev) return &f;
        return nullptr;
    }
};

preklad_vyrazu preloz_vyraz(std::string_view text) {
    prekladac_vyrazu p(text);
    if (std::optional<chyba_vyrazu> ch = p.preloz()) return {std::nullopt, std::move(*ch)};
    return {std::move(p.vysledek), {}};
}

namespace {

// The top of the stack is kept in t, the rest in an array of N: enough for every
// value the program holds at once, and one slot the first push fills with nothing.
template <std::size_t N>
double vyhodnot(const vyraz::instrukce* i, const vyraz::instrukce* konec, double x) noexcept {
    double zasobnik[N];
    double* pod = zasobnik;  // one past the values below the top
    double t = 0;
    for (; i != konec; ++i) {
        switch (i->kod) {
            case operace::cislo: *pod++ = t, t = i->cislo; break;
            case operace::promenna: *pod++ = t, t = x; break;
            case operace::plus: t = *--pod + t; break;
            case operace::minus: t = *--pod - t; break;
            case operace::krat: t = *--pod * t; break;
            case operace::deleno: t = *--pod / t; break;
            case operace::mocnina: t = mocnina(*--pod, t); break;
            case operace::plus_x: t = t + x; break;
            case operace::minus_x: t = t - x; break;
            case operace::krat_x: t = t * x; break;
            case operace::deleno_x: t = t / x; break;
            case operace::plus_c: t = t + i->cislo; break;
            case operace::minus_c: t = t - i->cislo; break;
            case operace::krat_c: t = t * i->cislo; break;
            case operace::deleno_c: t = t / i->cislo; break;
            case operace::zaporne: t = -t; break;
            case operace::na_druhou: t = mocnina(t, 2.0); break;
            case operace::na_treti: t = mocnina(t, 3.0); break;
            case operace::na_konstantu: t = mocnina(t, i->cislo); break;
            case operace::funkce: t = i->funkce(t); break;
        }
    }
    return t;
}

// Most expressions hold a few values at once; a chain of powers may hold hundreds.
constexpr std::size_t male_hloubky = 15;

}  // namespace

double vyraz::operator()(double x) const noexcept {
    const instrukce* zacatek = kod_.data();
    const instrukce* konec = zacatek + kod_.size();
    // Every value the program holds was written as at least one byte of the text.
    if (hloubka_ <= male_hloubky) return vyhodnot<male_hloubky + 1>(zacatek, konec, x);
    return vyhodnot<nejdelsi_vyraz + 1>(zacatek, konec, x);
}

std::string_view nazev_funkce_vyrazu(double (*funkce)(double)) {
    for (const funkce_vyrazu& f : funkce_gramatiky)
        if (f.hodnota == funkce) return f.nazev;
    return {};
}

std::string nazvy_funkci_vyrazu() {
    std::string nazvy;
    for (const funkce_vyrazu& f : funkce_gramatiky) nazvy.append(nazvy.empty() ? "" : " ").append(f.nazev);
    return nazvy;
}

std::string popis_chyby(std::string_view text, const chyba_vyrazu& chyba) {
    // At most this many bytes of the expression either side of the place.
    constexpr std::size_t okoli = 35;
    std::size_t pozice = std::min(chyba.pozice, text.size());
    std::size_t od = pozice > okoli ? pozice - okoli : 0;
    std::size_t po = std::min(text.size(), pozice + okoli);
    std::string radek = od > 0 ? "..." : "";
    std::size_t sipka = radek.size() + (pozice - od);
    for (std::size_t i = od; i < po; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        radek += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : c == '\t' ? ' ' : '?';
    }
    if (po < text.size()) radek += "...";
    return chyba.zprava + "\n" + radek + "\n" + std::string(sipka, ' ') + "^\n";
}
