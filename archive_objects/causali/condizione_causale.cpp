/*
 * Parses a condition written as text into a tree once and then evaluates that tree against any
 * number of causals. The reader descends from "|" through "&" to "!", parentheses and single
 * terms, and while doing so notes in the condition which properties and which costly-to-repeat
 * tests it names. Evaluation runs the named tests first and then walks the tree, asking the causal
 * for values as it goes. A text that does not follow the grammar raises std::invalid_argument with
 * the position.
 */
#include "archive_objects/causali/condizione_causale.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace kal::archivi {

namespace {

// The first three kinds join or negate other nodes; the rest are leaves that ask something of the
// causal.
enum class Genere { Tutti, UnoDi, Non, Proprieta, Attivita, Blindata, BeniUsati, AgenzieDiViaggio };

// The six flags that make an invoice other than an ordinary one: suspended VAT, its collection or
// payment, cash VAT, its collection or payment, cash VAT due after twelve months, split payment.
constexpr std::string_view kFlagSospesoCassa[] = {"FldFatturaInSospeso",
                                                  "FldIncassoPagamentoFatturaInSospeso",
                                                  "FldFatturaIVAPerCassa",
                                                  "FldIncassoPagamentoIVAPerCassa",
                                                  "FldIVAPerCassaEsibilePerDecorrenza12Mesi",
                                                  "FldSplitPayment"};

}  // namespace

// One node for all kinds; which fields count depends on genere. Defined here, so users of the
// class see no more than the name.
struct CondizioneCausale::Nodo {
    Genere genere = Genere::Tutti;
    // Filled for Tutti, UnoDi and Non only; Non has exactly one child, on which valuta relies.
    std::vector<std::unique_ptr<Nodo>> figli;
    // The property to ask for; only Proprieta nodes carry it.
    std::string nome;
    std::vector<long long> valori;  // empty: true when not zero
    bool diverso = false;           // "#": none of the values
};

namespace {
using Nodo = CondizioneCausale::Nodo;

// Also the starting point of the inner nodes, whose children are added afterwards.
std::unique_ptr<Nodo> foglia(Genere genere, std::string nome = {}) {
    auto n = std::make_unique<Nodo>();
    n->genere = genere;
    n->nome = std::move(nome);
    return n;
}

std::unique_ptr<Nodo> negazione(std::unique_ptr<Nodo> figlio) {
    auto n = foglia(Genere::Non);
    n->figli.push_back(std::move(figlio));
    return n;
}

// The flags of `kFlagSospesoCassa` from `primo` on, each false.
std::unique_ptr<Nodo> flagFalsi(std::size_t primo) {
    // From 0 all six flags must be false; from 1 the first, FldFatturaInSospeso, is left free.
    auto n = foglia(Genere::Tutti);
    for (std::size_t i = primo; i < std::size(kFlagSospesoCassa); ++i)
        n->figli.push_back(negazione(foglia(Genere::Proprieta, std::string(kFlagSospesoCassa[i]))));
    return n;
}

bool confronta(const Nodo& n, long long valore) {
    // With no values the property counts as a flag. With "=1,2" the values 1 and 2 pass; with "#3"
    // everything but 3 passes, 0 included.
    if (n.valori.empty()) return valore != 0;
    const bool tra = std::find(n.valori.begin(), n.valori.end(), valore) != n.valori.end();
    return n.diverso ? !tra : tra;
}

// The answers of the two whole-causal tests, worked out before the walk, so a condition naming one
// twice runs it once.
struct ProveCalcolate {
    bool beniUsati = false;
    bool agenzieDiViaggio = false;
};

// Joined nodes stop at the first child that settles them, so later properties may never be asked
// for. The order in the text thus decides which values are read.
bool valuta(const Nodo& n, CausaleInVerifica& c, const ProveCalcolate& prove) {
    switch (n.genere) {
        case Genere::Tutti:
            return std::all_of(n.figli.begin(), n.figli.end(),
                               [&](const auto& f) { return valuta(*f, c, prove); });
        case Genere::UnoDi:
            return std::any_of(n.figli.begin(), n.figli.end(),
                               [&](const auto& f) { return valuta(*f, c, prove); });
        case Genere::Non:
            return !valuta(*n.figli.front(), c, prove);
        case Genere::Proprieta:
            return confronta(n, c.proprieta(n.nome));
        case Genere::Attivita:
            return confronta(n, c.tipoAttivita());
        case Genere::Blindata:
            // Compared exactly: a blank or a lower-case "b" is not a locked causal.
            return c.campoSelettore("CABLINDATA") == "B";
        case Genere::BeniUsati:
            return prove.beniUsati;
        case Genere::AgenzieDiViaggio:
            return prove.agenzieDiViaggio;
    }
    // Reached only by a value outside the enumeration, since each kind returns above.
    return false;
}

}  // namespace

// A recursive-descent reader of the condition text.
class LettoreCondizione {
  public:
    // Keeps a view of the text and a reference to the condition, so it is meant to live no longer
    // than the constructor call that uses it.
    LettoreCondizione(std::string_view testo, CondizioneCausale& condizione)
        : testo_(testo), condizione_(condizione) {}

    std::unique_ptr<Nodo> leggi() {
        // Reading starts at the loosest operator. Whatever is left after it is an error, so a
        // stray ")" at the end raises instead of being dropped. An empty text raises too, as a
        // name is expected.
        auto radice = unoDi();
        salta();
        if (pos_ != testo_.size()) errore("unexpected character");
        return radice;
    }

  private:
    std::string_view testo_;
    CondizioneCausale& condizione_;
    std::size_t pos_ = 0;

    [[noreturn]] void errore(const char* cosa) const {
        // The position counts from 0 and is where reading stopped.
        throw std::invalid_argument(std::string(cosa) + " at " + std::to_string(pos_) + " in \"" +
                                    std::string(testo_) + "\"");
    }
    void salta() {
        // Only blanks are skipped; a tab or a line break counts as an unexpected character.
        while (pos_ < testo_.size() && testo_[pos_] == ' ')
            ++pos_;
    }
    bool prendi(char c) {
        // Skips blanks even when the character does not match, but consumes the character only
        // when it does, so callers can try one operator after another.
        salta();
        if (pos_ < testo_.size() && testo_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // "|" binds loosest: A|B&C reads as A|(B&C). A single operand is returned itself, without a
    // joining node around it, so joining nodes always have at least two children here.
    std::unique_ptr<Nodo> unoDi() {
        auto n = foglia(Genere::UnoDi);
        do
            n->figli.push_back(tutti());
        while (prendi('|'));
        return n->figli.size() == 1 ? std::move(n->figli.front()) : std::move(n);
    }
    std::unique_ptr<Nodo> tutti() {
        auto n = foglia(Genere::Tutti);
        do
            n->figli.push_back(fattore());
        while (prendi('&'));
        return n->figli.size() == 1 ? std::move(n->figli.front()) : std::move(n);
    }
    std::unique_ptr<Nodo> fattore() {
        // "!" takes only the next factor: !A&B is (!A)&B. Calling itself lets "!!A" through as
        // well.
        if (prendi('!')) return negazione(fattore());
        if (prendi('(')) {
            auto n = unoDi();
            if (!prendi(')')) errore("missing )");
            return n;
        }
        return termine();
    }
    std::string nome() {
        salta();
        const std::size_t inizio = pos_;
        while (pos_ < testo_.size() && std::isalnum(static_cast<unsigned char>(testo_[pos_])))
            ++pos_;
        if (pos_ == inizio) errore("name expected");
        return std::string(testo_.substr(inizio, pos_ - inizio));
    }
    void valori(Nodo& n) {
        // Without "#" or "=" the list stays empty, which confronta takes as "not zero".
        if (prendi('#'))
            n.diverso = true;
        else if (!prendi('='))
            return;
        do {
            salta();
            long long v = 0;
            // std::from_chars skips no blanks, hence the call above. It takes a minus sign but no
            // plus, and a number too large for long long is refused as well.
            const auto [fine, esito] =
                std::from_chars(testo_.data() + pos_, testo_.data() + testo_.size(), v);
            if (esito != std::errc{}) errore("number expected");
            pos_ = static_cast<std::size_t>(fine - testo_.data());
            n.valori.push_back(v);
        } while (prendi(','));
        // "#1,2" is refused, so an excluded value is always a single one.
        if (n.diverso && n.valori.size() != 1) errore("one value after #");
    }
    std::unique_ptr<Nodo> termine() {
        const std::string letto = nome();
        // Both names are shorthands for several flags. Each flag is noted as if it had been
        // written out, so proprieta() lists them too.
        if (letto == "SeiFlagFalsi" || letto == "CinqueFlagFalsi") {
            const std::size_t primo = letto == "SeiFlagFalsi" ? 0 : 1;
            for (std::size_t i = primo; i < std::size(kFlagSospesoCassa); ++i)
                annota(std::string(kFlagSospesoCassa[i]));
            return flagFalsi(primo);
        }
        // This term and the two tests return before valori is reached: they take no comparison,
        // and an "=1" after them raises.
        if (letto == "Blindata") return foglia(Genere::Blindata);
        if (letto == "ProvaBeniUsati") {
            // Noted so that verificata runs this test only for conditions that name it.
            condizione_.usaBeniUsati_ = true;
            return foglia(Genere::BeniUsati);
        }
        if (letto == "ProvaAgenzieDiViaggio") {
            condizione_.usaAgenzieDiViaggio_ = true;
            return foglia(Genere::AgenzieDiViaggio);
        }
        std::unique_ptr<Nodo> n;
        if (letto == "TipoAttivita") {
            n = foglia(Genere::Attivita);
        } else if (letto.starts_with("Fld")) {
            annota(letto);
            n = foglia(Genere::Proprieta, letto);
        } else {
            // errore never returns, so n is set whenever valori is reached.
            errore("unknown name");
        }
        valori(*n);
        return n;
    }
    // Each property is listed once, in the order of first mention, however often the text names
    // it.
    void annota(const std::string& proprieta) {
        auto& elenco = condizione_.proprieta_;
        if (std::find(elenco.begin(), elenco.end(), proprieta) == elenco.end())
            elenco.push_back(proprieta);
    }
};

CondizioneCausale::CondizioneCausale(std::string_view testo) {
    // The reader fills the condition's lists and flags while it builds the tree. If it raises, no
    // condition comes into being.
    radice_ = LettoreCondizione(testo, *this).leggi();
}
// Defined here because destroying or moving the tree needs the complete Nodo.
CondizioneCausale::~CondizioneCausale() = default;
CondizioneCausale::CondizioneCausale(CondizioneCausale&&) noexcept = default;
CondizioneCausale& CondizioneCausale::operator=(CondizioneCausale&&) noexcept = default;

bool CondizioneCausale::verificata(CausaleInVerifica& causale) const {
    ProveCalcolate prove;
    // The tests run before the walk and only if the text names them, even where a short cut in the
    // tree would never ask for the answer.
    if (usaAgenzieDiViaggio_) prove.agenzieDiViaggio = causale.provaAgenzieDiViaggio();
    if (usaBeniUsati_) prove.beniUsati = causale.provaBeniUsati();
    return valuta(*radice_, causale, prove);
}

const std::vector<std::string>& CondizioneCausale::proprieta() const {
    // Holds only "Fld" names, those behind the shorthands included; the activity, the lock and the
    // two tests are not among them.
    return proprieta_;
}

}  // namespace kal::archivi
