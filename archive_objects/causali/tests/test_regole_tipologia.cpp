// The typology rules of the locked-causal selector: one table of causals per band of typologies,
// each with the answer the rule must give, plus the properties of the table as a whole.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "archive_objects/causali/regole_tipologia.hpp"

namespace kal::archivi {
namespace {

// A causal as the selector's causal object shows it; the two scheme tests answer as the test
// says and count how often they are run.
struct CausaleProva : CausaleInVerifica {
    // The transparent comparator std::less<> lets find() take a string_view directly, without
    // building a std::string for each lookup.
    std::map<std::string, long long, std::less<>> valori;
    // A blank stands for a causal that isn't locked, so a row that says nothing about locking
    // behaves like one.
    std::string blindata = " ";
    int attivita = 0;
    bool beniUsati = false;
    bool agenzie = false;
    // Both counters start at zero and nothing resets them, so a count is meaningful only on a
    // causal made for a single call of the rule.
    int provaBeniUsatiEseguita = 0;
    int provaAgenzieEseguita = 0;

    // A property that isn't in the map reads as 0, so a row lists only the values that matter to
    // it. A misspelled name also reads as 0 instead of failing.
    long long proprieta(std::string_view nome) override {
        const auto it = valori.find(nome);
        return it == valori.end() ? 0 : it->second;
    }
    // Only CABLINDATA has a value here; a rule that asked for another selector field would get an
    // empty string.
    std::string campoSelettore(std::string_view nome) override {
        return nome == "CABLINDATA" ? blindata : std::string();
    }
    int tipoAttivita() override { return attivita; }
    // The count goes up before the answer is given, so a run that answers false is counted too.
    bool provaBeniUsati() override {
        ++provaBeniUsatiEseguita;
        return beniUsati;
    }
    bool provaAgenzieDiViaggio() override {
        ++provaAgenzieEseguita;
        return agenzie;
    }
};

// The accented letters are written as single-byte hex escapes, so the expected bytes don't depend
// on how the source is saved. A hex escape swallows every hex digit after it: here a space ends
// it, but a letter from a to f straight after the accent would become part of the escape. The two
// openings differ in the last accent, \xe9 against \xe8, and since messages are compared whole, a
// row built on the wrong one fails.
constexpr const char* kAcuta = "La causale selezionata non \xe8 congruente, poich\xe9 ";
constexpr const char* kGrave = "La causale selezionata non \xe8 congruente, poich\xe8 ";

// The rows fill this aggregate by position, so the order of the fields is part of every table
// below. To set beniUsati a row must also write blindata and attivita, as in {115, operazione,
// nullptr, " ", 0, true}. A new field belongs at the end, with a default, or existing rows change
// meaning.
struct Caso {
    int tipologia;
    std::map<std::string, long long, std::less<>> valori;
    // The pointer is borrowed. The rows point into named strings or into temporaries made inside
    // the call to verifica, which live until that call has returned; a table stored in a variable
    // first would leave the temporaries' pointers dangling.
    const char* messaggio;  // null: the causal agrees; else the whole expected message
    std::string blindata = " ";
    int attivita = 0;
    bool beniUsati = false;
    bool agenzie = false;
};

// Runs every row and reports each mismatch: the EXPECT macros don't stop the loop, so one failing
// row doesn't hide the ones after it.
void verifica(const std::vector<Caso>& casi) {
    for (const auto& c : casi) {
        // A new causal for each row keeps values and scheme answers from leaking into the next
        // one.
        CausaleProva causale;
        causale.valori = c.valori;
        causale.blindata = c.blindata;
        causale.attivita = c.attivita;
        causale.beniUsati = c.beniUsati;
        causale.agenzie = c.agenzie;
        const auto esito = fnVerificaTipologia(c.tipologia, causale);
        // All rows fail at the same source line, so this text is what tells them apart. It carries
        // the typology and the properties, but not the locked flag, the activity or the scheme
        // answers.
        std::string descrizione = "typology " + std::to_string(c.tipologia) + " with";
        for (const auto& [nome, valore] : c.valori)
            descrizione += " " + nome + "=" + std::to_string(valore);
        // Null has to be handled before the comparison, because comparing a std::string with a
        // null char pointer is undefined. In the other branch "(agrees)" replaces a missing
        // message, so a rule that accepts a causal it should refuse shows up as a readable
        // mismatch.
        if (c.messaggio == nullptr)
            EXPECT_FALSE(esito.has_value()) << descrizione << " refused: " << esito.value_or("");
        else
            EXPECT_EQ(esito.value_or("(agrees)"), c.messaggio) << descrizione;
    }
}

// Builds a whole expected message from the opening that ends in \xe9; grave does the same with the
// one that ends in \xe8.
std::string acuta(const char* resto) {
    return std::string(kAcuta) + resto;
}
std::string grave(const char* resto) {
    return std::string(kGrave) + resto;
}

// These strings have static lifetime, so the tests can hand out their c_str() freely. They are
// built during start-up from kAcuta, which is a compile-time constant and therefore ready
// beforehand.
const std::string kNonOperazioneContabile = acuta("non \xe8 relativa ad una operazione contabile.");
const std::string kFatturaVendite =
    acuta("non \xe8 relativa ad una fattura da riportare nel registro delle vendite.");
const std::string kFatturaAcquisti =
    acuta("non \xe8 relativa ad una fattura da riportare nel registro degli acquisti.");
const std::string kFatturaAttiva = acuta("non \xe8 relativa ad una fattura attiva.");

// Typologies 2 to 46: locked flag, registers and the six flags.
TEST(RegoleTipologia, RegistriEFlag) {
    const std::string blintata = acuta("non risulta essere blintata.");
    const std::string corrispettivo = acuta(
        "non \xe8 relativa n\xe9 ad una operazione contabile n\xe9 ad un corrispettivo o ad una "
        "ricevuta fiscale.");
    const std::string sospesaVendite = grave(
        "non \xe8 relativa ad una fattura con IVA non esigibile da riportare nel registro delle "
        "vendite.");

    // Typologies 2 and 3 mirror each other and the flag is case-sensitive: "B" satisfies 2 and is
    // refused by 3, while "b" is refused by 2 and satisfies 3. For 6, register 1 alone agrees, but
    // adding split payment or suspended VAT to the same register brings the refusal. For 21,
    // register 64 agrees until a takings register of 32 is added.
    verifica({
        {2, {}, nullptr, "B"},
        {2, {}, blintata.c_str(), " "},
        {2, {}, blintata.c_str(), "b"},
        {3, {}, acuta("risulta essere blintata.").c_str(), "B"},
        {3, {}, nullptr, "b"},
        {6, {{"FldTipoRegistroIVA", 1}}, nullptr},
        {6, {{"FldTipoRegistroIVA", 1}, {"FldSplitPayment", 1}}, kFatturaVendite.c_str()},
        {6, {{"FldTipoRegistroIVA", 2}}, kFatturaVendite.c_str()},
        {12,
         {{"FldTipoRegistroCorrispettivi", 64},
          {"FldTipoRegistroIVA", 16},
          {"FldNotaDiVariazione", 1}},
         nullptr},
        {12,
         {{"FldTipoRegistroIVA", 1}, {"FldNotaDiVariazione", 1}},
         acuta("non \xe8 relativa ad una fattura da riportare nei registri delle vendite e dei "
               "corrispettivi.")
             .c_str()},
        // A purchases-deduction register is a purchase invoice and a purchase credit note.
        {15, {{"FldTipoRegistroIVA", 32}}, nullptr},
        {16, {{"FldTipoRegistroIVA", 32}}, nullptr},
        {21, {{"FldTipoRegistroIVA", 64}}, nullptr},
        {21,
         {{"FldTipoRegistroIVA", 64}, {"FldTipoRegistroCorrispettivi", 32}},
         corrispettivo.c_str()},
        {21,
         {{"FldTipoRegistroIVA", 1}, {"FldTipoRegistroCorrispettivi", 1}},
         corrispettivo.c_str()},
        // Suspended VAT looks at its own flag only: split payment does not stop it.
        {22,
         {{"FldTipoRegistroIVA", 1}, {"FldFatturaInSospeso", 1}, {"FldSplitPayment", 1}},
         nullptr},
        {22, {{"FldTipoRegistroIVA", 1}}, sospesaVendite.c_str()},
        {6, {{"FldTipoRegistroIVA", 1}, {"FldFatturaInSospeso", 1}}, kFatturaVendite.c_str()},
        {46, {{"FldTipoRegistroIVA", 8}, {"FldIncassoPagamentoFatturaInSospeso", 1}}, nullptr},
    });
}

// Typologies 47 to 105: operations, deadlines, road haulage, self-invoices, split payment, MOSS.
TEST(RegoleTipologia, OperazioniEScadenze) {
    const std::string incasso = acuta("non \xe8 relativa ad una operazione di incasso.");
    const std::string operazioneIva = grave(
        "non \xe8 relativa ad una operazione contabile o ad una operazione di vendita valida solo "
        "ai "
        "fini IVA.");
    // This message is spelled out in full because it doesn't begin with either of the shared
    // openings.
    const std::string autotrasporto =
        "La causale selezionata \xe8 relativa a fatture di vendita per autotrasporto conto terzi "
        "(Legge n.271 del 3/8/1998), per cui non pu\xf2 essere utilizzata per attivit\xe0 di tipo "
        "professionista.";
    const std::string appoggio =
        acuta("non \xe8 relativa all'appoggio in banca di una scadenza attiva.");
    // Three rows for typology 65 share this causal, so the activity alone decides between them: 0
    // and 1 agree, 2 is refused.
    const std::map<std::string, long long, std::less<>> autotrasportoVendita = {
        {"FldTipoRegistroIVA", 1}, {"FldFatturaAutotrasporto", 1}};
    // For 54 the takings register matters together with the others: with register 4 and movement
    // 32, a value of 1 is refused and 32 agrees, yet with register 64 and movement 2 the value 1
    // agrees. For 103, movement 32 needs the road-haulage flag while movement 1 passes without it.
    // The closing rows, 84 to 86 and the numbers outside 2 to 161, expect no message even from a
    // causal whose properties are all 0.
    verifica({
        {58, {{"FldTipoRegistroIVA", 64}, {"FldTipoMovimento", 128}}, nullptr},
        {58, {{"FldTipoRegistroIVA", 64}, {"FldTipoMovimento", 256}}, incasso.c_str()},
        {54,
         {{"FldTipoRegistroIVA", 4}, {"FldTipoMovimento", 32}, {"FldTipoRegistroCorrispettivi", 1}},
         operazioneIva.c_str()},
        {54,
         {{"FldTipoRegistroIVA", 4},
          {"FldTipoMovimento", 32},
          {"FldTipoRegistroCorrispettivi", 32}},
         nullptr},
        {54,
         {{"FldTipoRegistroIVA", 64}, {"FldTipoMovimento", 2}, {"FldTipoRegistroCorrispettivi", 1}},
         nullptr},
        {65, autotrasportoVendita, nullptr, " ", 1},
        {65, autotrasportoVendita, nullptr, " ", 0},
        {65, autotrasportoVendita, autotrasporto.c_str(), " ", 2},
        // The road-haulage message comes also for a causal that is no road-haulage causal.
        {65, {{"FldTipoRegistroIVA", 1}}, autotrasporto.c_str(), " ", 1},
        {99,
         {{"FldTipoRegistroIVA", 64},
          {"FldPagamentoGestioneScadenze", 4},
          {"FldTipoMovimento", 64}},
         nullptr},
        {99,
         {{"FldTipoRegistroIVA", 64},
          {"FldPagamentoGestioneScadenze", 4},
          {"FldTipoMovimento", 128}},
         appoggio.c_str()},
        {99,
         {{"FldTipoRegistroIVA", 64},
          {"FldPagamentoGestioneScadenze", 4},
          {"FldTipoMovimento", 256}},
         appoggio.c_str()},
        {103, {{"FldTipoRegistroIVA", 1}, {"FldTipoMovimento", 32}}, kFatturaAttiva.c_str()},
        {103,
         {{"FldTipoRegistroIVA", 1}, {"FldTipoMovimento", 32}, {"FldFatturaAutotrasporto", 1}},
         nullptr},
        {103, {{"FldTipoRegistroIVA", 1}, {"FldTipoMovimento", 1}}, nullptr},
        {104, {{"FldTipoRegistroIVA", 16}, {"FldTipoMovimento", 32}}, kFatturaAcquisti.c_str()},
        {84, {}, nullptr},
        {85, {}, nullptr},
        {86, {}, nullptr},
        {0, {}, nullptr},
        {1, {}, nullptr},
        {162, {}, nullptr},
        {200, {}, nullptr},
    });
}

// Typologies 106 to 128: takings to apportion, renewals, used goods, travel agencies.
TEST(RegoleTipologia, BeniUsatiEAgenzie) {
    const std::string ventilare = acuta("non \xe8 relativa ad un corrispettivo da ventilare.");
    const std::string rinnovata =
        acuta("non \xe8 relativa ad un giroconto di scadenza attiva rinnovata.");
    const std::string fatturaAgenzia = acuta(
        "non \xe8 relativa ad una fattura da riportare nei registri delle vendite e dei "
        "corrispettivi "
        "o una fattura di agenzia di viaggio.");
    const std::string debitoAgenzia = acuta(
        "non \xe8 relativa ad una nota di debito da riportare nei registri delle vendite e dei "
        "corrispettivi o una nota di debito di agenzia di viaggio.");
    // With this causal the scheme answer tips the result: 115 refuses it when the used-goods test
    // says false and accepts it when it says true, and 126 does the same with the travel-agency
    // test.
    const std::map<std::string, long long, std::less<>> operazione = {{"FldTipoRegistroIVA", 64},
                                                                      {"FldTipoMovimento", 16}};
    // One causal, two outcomes: 122 accepts this debit note with split payment and 128 refuses it,
    // which keeps the two rules from being merged by mistake.
    const std::map<std::string, long long, std::less<>> debitoSplit = {
        {"FldTipoRegistroIVA", 1}, {"FldNotaDiVariazione", 1}, {"FldSplitPayment", 1}};
    // In the third row for 106 the takings register is 6, which contains the bit of the accepted
    // value 4, so a bitwise test would wrongly let it through. A positive scheme answer isn't
    // enough by itself either: 126 with the agency test true still refuses register 64 when the
    // movement is 1 instead of 16. For 116, the road-haulage flag makes movement 32 acceptable
    // even with split payment set.
    verifica({
        {106,
         {{"FldTipoRegistroIVA", 8}, {"FldTipoRegistroCorrispettivi", 4}, {"FldTipoMovimento", 1}},
         nullptr},
        {106,
         {{"FldTipoRegistroIVA", 8}, {"FldTipoRegistroCorrispettivi", 4}, {"FldTipoMovimento", 32}},
         ventilare.c_str()},
        // Values are compared whole, never as bits.
        {106,
         {{"FldTipoRegistroIVA", 8}, {"FldTipoRegistroCorrispettivi", 6}, {"FldTipoMovimento", 1}},
         ventilare.c_str()},
        {107,
         {{"FldTipoRegistroIVA", 64},
          {"FldPagamentoGestioneScadenze", 64},
          {"FldTipoMovimento", 16}},
         nullptr},
        {107,
         {{"FldTipoRegistroIVA", 64},
          {"FldPagamentoGestioneScadenze", 64},
          {"FldTipoMovimento", 128}},
         rinnovata.c_str()},
        {115, operazione, acuta("non \xe8 relativa ad una fattura di beni usati.").c_str(), " ", 0,
         false},
        {115, operazione, nullptr, " ", 0, true},
        {116, {{"FldTipoRegistroIVA", 1}, {"FldTipoMovimento", 32}}, kFatturaAttiva.c_str()},
        {116,
         {{"FldTipoRegistroIVA", 1},
          {"FldTipoMovimento", 32},
          {"FldFatturaAutotrasporto", 1},
          {"FldSplitPayment", 1}},
         nullptr},
        {116, {{"FldTipoRegistroIVA", 4}, {"FldTipoMovimento", 32}}, nullptr, " ", 0, true},
        {122, debitoSplit, nullptr},
        {128, debitoSplit, debitoAgenzia.c_str()},
        {126, operazione, nullptr, " ", 0, false, true},
        {126,
         {{"FldTipoRegistroIVA", 64}, {"FldTipoMovimento", 1}},
         fatturaAgenzia.c_str(),
         " ",
         0,
         false,
         true},
        {126, operazione, fatturaAgenzia.c_str(), " ", 0, false, false},
    });
}

// Typologies 129 to 161: travel agencies with used goods, active invoices, takings, IOSS.
TEST(RegoleTipologia, AgenzieCorrispettiviEIoss) {
    const std::string creditoMisto = acuta(
        "non \xe8 relativa ad una nota di credito da riportare nei registri delle vendite e dei "
        "corrispettivi o una nota di credito di beni usati o agenzia di viaggio.");
    const std::string aliquotaCerta =
        acuta("non \xe8 relativa ad un corrispettivo ad aliquota certa.");
    const std::string insoluta =
        acuta("non \xe8 relativa ad un giroconto di scadenza attiva insoluta gi\xe0 incassate.");
    // The same causal, register 4, movement 1 and takings register 4, is refused by 148 and
    // accepted by 105, although the two rules share their message. For 144, movement 1 agrees when
    // the used-goods test is true, while movement 32 is refused even with both scheme tests true.
    // For 161, setting FldRisconti to 1 is enough to turn agreement into refusal. The last two
    // rows show that the MOSS flag doesn't stand in for the IOSS one.
    verifica({
        {161, {{"FldTipoRegistroIVA", 64}, {"FldTipoMovimento", 64}}, nullptr},
        {161,
         {{"FldTipoRegistroIVA", 64}, {"FldTipoMovimento", 64}, {"FldRisconti", 1}},
         kNonOperazioneContabile.c_str()},
        {140,
         {{"FldTipoRegistroIVA", 1}, {"FldNotaDiVariazione", 1}, {"FldSplitPayment", 1}},
         nullptr},
        {139, {{"FldTipoRegistroIVA", 2}, {"FldSplitPayment", 1}}, creditoMisto.c_str()},
        {139, {{"FldTipoRegistroIVA", 64}, {"FldTipoMovimento", 64}}, nullptr, " ", 0, true, false},
        {132,
         {{"FldTipoRegistroIVA", 64}, {"FldTipoMovimento", 16}},
         acuta("non \xe8 relativa ad una fattura di agenzia di viaggio.").c_str()},
        {146, {{"FldTipoRegistroIVA", 1}, {"FldTipoMovimento", 32}}, kFatturaAttiva.c_str()},
        {146,
         {{"FldTipoRegistroIVA", 1}, {"FldTipoMovimento", 32}, {"FldFatturaAutotrasporto", 1}},
         nullptr},
        {146, {{"FldTipoRegistroIVA", 64}, {"FldTipoMovimento", 16}}, nullptr, " ", 0, false, true},
        {144, {{"FldTipoRegistroIVA", 64}, {"FldTipoMovimento", 1}}, nullptr, " ", 0, true, false},
        {144,
         {{"FldTipoRegistroIVA", 64}, {"FldTipoMovimento", 32}},
         kFatturaAcquisti.c_str(),
         " ",
         0,
         true,
         true},
        {145, {{"FldTipoRegistroIVA", 32}, {"FldTipoMovimento", 1}}, nullptr},
        {150,
         {{"FldTipoRegistroIVA", 64},
          {"FldTipoMovimento", 128},
          {"FldPagamentoGestioneScadenze", 16}},
         nullptr},
        {150,
         {{"FldTipoRegistroIVA", 64},
          {"FldTipoMovimento", 128},
          {"FldPagamentoGestioneScadenze", 32}},
         insoluta.c_str()},
        {148,
         {{"FldTipoRegistroIVA", 4}, {"FldTipoMovimento", 1}, {"FldTipoRegistroCorrispettivi", 4}},
         aliquotaCerta.c_str()},
        {105,
         {{"FldTipoRegistroIVA", 4}, {"FldTipoMovimento", 1}, {"FldTipoRegistroCorrispettivi", 4}},
         nullptr},
        {158, {{"FldTipoRegistroCorrispettivi", 32}, {"FldIVAIOSS", 1}}, nullptr},
        {158,
         {{"FldTipoRegistroCorrispettivi", 32}, {"FldIVAMOSS", 1}},
         acuta("non \xe8 relativa ad una fattura con IVA IOSS da riportare nei registri delle "
               "vendite e "
               "dei corrispettivi.")
             .c_str()},
    });
}

// The scheme tests are run once at the start of the rows that name them, whatever the rest of
// the row yields, and never by the other rows.
TEST(RegoleTipologia, ProveDegliSchemiUnaVoltaInTesta) {
    // The expected number of runs of each scheme test for one call of the rule.
    struct Atteso {
        int tipologia;
        int beniUsati;
        int agenzie;
    };
    // The list covers each combination: used goods only (112, 125), agencies only (126, 137, 145,
    // 147), both (138, 144, 146) and neither (111, 148). A typology that changes group in the
    // rules must change here too.
    for (const Atteso& a :
         {Atteso{112, 1, 0}, Atteso{125, 1, 0}, Atteso{126, 0, 1}, Atteso{137, 0, 1},
          Atteso{138, 1, 1}, Atteso{144, 1, 1}, Atteso{145, 0, 1}, Atteso{146, 1, 1},
          Atteso{147, 0, 1}, Atteso{111, 0, 0}, Atteso{148, 0, 0}}) {
        CausaleProva causale;
        causale.valori = {{"FldTipoRegistroIVA", 1}};
        // The verdict is dropped on purpose, since only the counters matter here. Checking for
        // exactly 1 also catches a rule that runs its scheme test again while evaluating the
        // condition.
        fnVerificaTipologia(a.tipologia, causale);
        EXPECT_EQ(causale.provaBeniUsatiEseguita, a.beniUsati) << a.tipologia;
        EXPECT_EQ(causale.provaAgenzieEseguita, a.agenzie) << a.tipologia;
    }
}

// The table as a whole: one rule for each typology from 2 to 161 but 84, 85 and 86, every
// condition readable and naming only properties of the causal, and the messages the rules share.
TEST(RegoleTipologia, LaTabella) {
    // The call on the next line must come before any use of this count, which bounds the loop over
    // the rules. Were it left at 0, the loop would be skipped and the check on typologies 2 to 161
    // would fail on an empty set.
    std::size_t quante = 0;
    const RegolaTipologia* regole = fnRegoleTipologia(quante);
    std::set<int> tipologie;
    // A closed list: a rule that starts using another property fails until the name is added here.
    // This is what catches a misspelled name in a condition, which CausaleProva would quietly read
    // as 0.
    const std::set<std::string> proprietaCausale = {"FldTipoRegistroIVA",
                                                    "FldTipoRegistroCorrispettivi",
                                                    "FldTipoMovimento",
                                                    "FldPagamentoGestioneScadenze",
                                                    "FldNotaDiVariazione",
                                                    "FldFatturaInSospeso",
                                                    "FldIncassoPagamentoFatturaInSospeso",
                                                    "FldFatturaIVAPerCassa",
                                                    "FldIncassoPagamentoIVAPerCassa",
                                                    "FldIVAPerCassaEsibilePerDecorrenza12Mesi",
                                                    "FldSplitPayment",
                                                    "FldFatturaAutotrasporto",
                                                    "FldAutofattura",
                                                    "FldPagamentoFatturaSospesaSplitPayment",
                                                    "FldFatturaSospesaSplitPayment",
                                                    "FldIVAMOSS",
                                                    "FldIVAIOSS",
                                                    "FldRisconti"};
    for (std::size_t i = 0; i < quante; ++i) {
        tipologie.insert(regole[i].tipologia);
        // Building the condition parses its text, and an unreadable one throws
        // std::invalid_argument. Nothing catches it here, so it ends this test as a failure before
        // the remaining rules are looked at.
        const CondizioneCausale condizione(regole[i].condizione);
        for (const auto& p : condizione.proprieta())
            EXPECT_TRUE(proprietaCausale.count(p)) << regole[i].tipologia << ": " << p;
    }
    // The expected count is 0 for 84, 85 and 86 and 1 for the rest, so both a missing rule and an
    // unexpected one in that gap are reported with their number.
    for (int t = 2; t <= 161; ++t)
        EXPECT_EQ(tipologie.count(t), (t >= 84 && t <= 86) ? 0U : 1U) << t;
    // Use it only with typologies that have a rule, because the result of the lookup is
    // dereferenced at once; 84, 85 and 86 must not be passed.
    const auto messaggio = [](int t) { return fnMessaggioRegola(*fnRegolaTipologia(t)); };
    // The groups below tie messages to one reference typology each, so rewording one rule of a
    // group means rewording them all. The tables above pin some of the same texts: 161 is expected
    // to give kNonOperazioneContabile, 104 and 144 kFatturaAcquisti, and 103, 116 and 146
    // kFatturaAttiva.
    for (int t : {55, 161})
        EXPECT_EQ(messaggio(t), messaggio(4)) << t;
    for (int t : {104, 109, 117, 144, 145})
        EXPECT_EQ(messaggio(t), messaggio(15)) << t;
    for (int t : {116, 146, 147})
        EXPECT_EQ(messaggio(t), messaggio(103)) << t;
    EXPECT_EQ(messaggio(141), messaggio(113));
    EXPECT_EQ(messaggio(148), messaggio(105));
    EXPECT_EQ(messaggio(149), messaggio(106));
    // The two spaces are part of the expected text; tidying them up in the message makes this
    // check fail.
    EXPECT_NE(messaggio(114).find("registri  dei"), std::string::npos);
}

// Malformed conditions must be rejected when they are built, not when they are evaluated. The
// texts include a comparison with no value, a parenthesis left open, an operator with nothing
// after it and two terms with no operator between them.
TEST(RegoleTipologia, CondizioniIllegibili) {
    for (const char* testo : {"", "FldA=", "(FldA", "FldA & ", "Ignota", "FldA#1,2", "FldA=1 FldB"})
        EXPECT_THROW(CondizioneCausale{testo}, std::invalid_argument) << testo;
}

// Checks the sales and purchases kinds each scheme gives for a typology, which differ between
// typologies: 2 for sales under 118 and 4 for purchases under 143.
TEST(RegoleTipologia, GeneriDegliSchemi) {
    EXPECT_EQ(fnGeneriBeniUsati(118).vendite, 2);
    EXPECT_EQ(fnGeneriBeniUsati(143).acquisti, 4);
    // Typology 126 runs the travel-agency test alone, so it has no used-goods kinds; adding the
    // two fields checks both for zero in one line. The last check does the same the other way
    // round for 112, which runs only the used-goods test.
    EXPECT_EQ(fnGeneriBeniUsati(126).vendite + fnGeneriBeniUsati(126).acquisti, 0);
    EXPECT_EQ(fnGeneriAgenzieDiViaggio(147).vendite, 1);
    EXPECT_EQ(fnGeneriAgenzieDiViaggio(145).acquisti, 1);
    EXPECT_EQ(fnGeneriAgenzieDiViaggio(112).vendite + fnGeneriAgenzieDiViaggio(112).acquisti, 0);
}

}  // namespace
}  // namespace kal::archivi
