// The correction of the company-section COVID suspension items "AC" N966 to N980 after the
// company declaration's totals: negative items dropped, the uncovered difference taken up or
// given back by the suspension's mode, the reconciliation kept in step.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/voci_sospensione_covid.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace da = pds::tele_da;
using core::Dec;

constexpr const char* TELE_DA = "/usr/lav/0001/tele_da";
constexpr const char* TELE_RIL = "/usr/lav/0001/tele_ril";
constexpr const char* POSIZIONE = "1234567890";
constexpr int ANNO = 2021, MESE = 5;
constexpr int CREDITO_CODICI = 493, CREDITO_IMPORTI = 653;

Dec d(const char* testo) {
    return *Dec::daTesto(testo);
}

// May 2021 of position 1234567890; N966 to N981 are credit codes.
class RettificaVociCovidAC : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{false};
    std::string par = prova::parametri(ANNO, MESE);
    std::string azienda = std::string(2048, '\0');
    std::string denuncia = prova::recordTele("mtele", "DC", ANNO, MESE, POSIZIONE, "", 0);
    char dare[7] = {}, avere[7] = {};

    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        testing::creaArchivio("tele_da", TELE_DA);
        testing::creaArchivio("tele_ril", TELE_RIL);
        testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (const char* codice : {"N965", "N966", "N970", "N975", "N980", "N981"}) {
            std::string c(512, ' ');
            c.replace(0, 4, codice);
            c[129] = 'C';
            core::salvaInt16(c.data() + 191, 9);
            testing::aggiungiRecord("/usr/pag/base/codm10", c);
        }
        core::salvaInt16(azienda.data() + 1, prova::AZIENDA);
    }

    void totali(const char* debito, const char* credito) {
        d(debito).salva(dare, 7);
        d(credito).salva(avere, 7);
    }

    static void voce(const char* tipo, int progressivo, const char* codice, const char* importo,
                     char marca = ' ') {
        std::string r = prova::recordTele("tele_da", tipo, ANNO, MESE, POSIZIONE, "", progressivo);
        if (std::string(tipo) == "QV") {
            r.replace(static_cast<std::size_t>(da::DA_CODICE_QV.offset), 4, codice);
            r.replace(static_cast<std::size_t>(da::DA_IMPORTO_QV.offset), 7, prova::dec7(importo));
            r[da::DA_QV_246.offset] = marca;
        } else {
            r.replace(static_cast<std::size_t>(da::DA_CODICE_AC.offset), 4, codice);
            r.replace(static_cast<std::size_t>(da::DA_IMPORTO_AC.offset), 7, prova::dec7(importo));
        }
        testing::aggiungiRecord(TELE_DA, r);
    }

    // A worker's reconciliation record of the month with the credit items given.
    static void ril(int dipendente, const std::vector<std::pair<const char*, const char*>>& voci) {
        std::string r(2048, '\0');
        std::memset(r.data() + 13, ' ', 160);
        std::memset(r.data() + CREDITO_CODICI, ' ', 160);
        r[0] = 'A';
        core::salvaInt16(r.data() + 1, ANNO);
        core::salvaInt16(r.data() + 3, MESE);
        core::salvaInt16(r.data() + 11, static_cast<int16_t>(dipendente));
        int i = 0;
        for (auto [codice, importo] : voci) {
            r.replace(CREDITO_CODICI + 4 * i, 4, codice);
            prova::dec7(importo).copy(r.data() + CREDITO_IMPORTI + 7 * i, 7);
            ++i;
        }
        testing::aggiungiRecord(TELE_RIL, r);
    }

    // The "AC" items left, as "N970 600.00;".
    static std::string vociAC() {
        std::string esito;
        for (const std::string& r : prova::tutti(TELE_DA))
            if (r.compare(0, 2, "AC") == 0)
                esito += r.substr(static_cast<std::size_t>(da::DA_CODICE_AC.offset), 4) + " " +
                         Dec::carica(r.data() + da::DA_IMPORTO_AC.offset, 7).testo(2) + ";";
        return esito;
    }

    // The credit items of the reconciliation records, a record per "|".
    static std::string riconciliazione() {
        std::string esito;
        for (const std::string& r : prova::tutti(TELE_RIL)) {
            for (int i = 0; i < 40; ++i) {
                const std::string codice = r.substr(CREDITO_CODICI + 4 * i, 4);
                if (codice == "    " || codice == std::string(4, '\0')) continue;
                esito += codice + " " +
                         Dec::carica(r.data() + CREDITO_IMPORTI + 7 * i, 7).testo(2) + ";";
            }
            esito += "|";
        }
        return esito;
    }

    int rettifica(char modo) {
        return fnRettificaVociACSospensioneCovid(par.data(), azienda.data(), denuncia.data(), modo,
                                                 dare, avere);
    }
};

TEST_F(RettificaVociCovidAC, VoceNegativaTolta) {
    totali("1000", "300");
    voce("AC", 1, "N970", "-40");
    voce("AC", 2, "N981", "-5");  // not a suspension item
    ril(1, {{"N970", "-40"}});
    EXPECT_EQ(rettifica(' '), 0);
    EXPECT_EQ(vociAC(), "N981 -5.00;");
    EXPECT_EQ(Dec::carica(avere, 7), d("340"));
    EXPECT_EQ(Dec::carica(dare, 7), d("1000"));
    // The workers' share of the dropped item goes with it.
    EXPECT_EQ(riconciliazione(), "|");
}

// Difference: 1000 - 300 - 200 of unmarked QV items (the marked 50 left out) = 500 above the
// credit; a debit of 100 gives -400 below it.
struct CasoModo {
    char modo;
    const char* debito;
    const char* voci;
    const char* credito;
};

class RettificaVociCovidACModo : public RettificaVociCovidAC,
                                 public ::testing::WithParamInterface<CasoModo> {};

TEST_P(RettificaVociCovidACModo, DifferenzaSecondoIlModo) {
    const CasoModo& c = GetParam();
    SCOPED_TRACE(std::string("modo ") + c.modo + ", debito " + c.debito);
    totali(c.debito, "300");
    voce("QV", 1, "M050", "200");
    voce("QV", 2, "M050", "50", 'X');
    voce("AC", 1, "N965", "100");  // not a suspension item
    voce("AC", 2, "N970", "100");
    voce("AC", 3, "N980", "30");
    ril(1, {{"N970", "60"}});
    ril(2, {{"N970", "40"}});
    EXPECT_EQ(rettifica(c.modo), 0);
    EXPECT_EQ(vociAC(), c.voci);
    EXPECT_EQ(Dec::carica(avere, 7), d(c.credito));
}

// A raised item takes the whole difference and ends the walk; a reduced one that reaches zero is
// deleted and the rest of the difference goes to the next.
INSTANTIATE_TEST_SUITE_P(
    RettificaVociCovidAC, RettificaVociCovidACModo,
    ::testing::Values(CasoModo{'1', "1000", "N965 100.00;N970 600.00;N980 30.00;", "800"},
                      CasoModo{'3', "1000", "N965 100.00;N970 600.00;N980 30.00;", "800"},
                      CasoModo{'2', "1000", "N965 100.00;N970 100.00;N980 30.00;", "300"},
                      CasoModo{'0', "1000", "N965 100.00;N970 100.00;N980 30.00;", "300"},
                      CasoModo{'1', "100", "N965 100.00;", "170"},
                      CasoModo{'2', "100", "N965 100.00;", "170"},
                      CasoModo{'3', "100", "N965 100.00;N970 100.00;N980 30.00;", "300"}));

TEST_F(RettificaVociCovidAC, RiconciliazioneSegueLaVoce) {
    totali("1000", "300");
    voce("QV", 1, "M050", "200");
    voce("AC", 1, "N970", "100");
    ril(1, {{"N970", "60"}});
    ril(2, {{"N970", "40"}});
    EXPECT_EQ(rettifica('1'), 0);
    EXPECT_EQ(vociAC(), "N970 600.00;");
    // The new amount in proportion to what the workers held.
    EXPECT_EQ(riconciliazione(), "N970 360.00;|N970 240.00;|");
}

TEST_F(RettificaVociCovidAC, QuoteNegativeAssorbite) {
    // Without a suspension mode the item stays, but its negative shares leave the workers'
    // records and the net amount is spread over the positive ones.
    totali("1000", "300");
    voce("AC", 1, "N970", "100");
    ril(1, {{"N970", "25"}});
    ril(2, {{"N970", "-10"}});
    EXPECT_EQ(rettifica(' '), 0);
    EXPECT_EQ(vociAC(), "N970 100.00;");
    EXPECT_EQ(Dec::carica(avere, 7), d("300"));
    EXPECT_EQ(riconciliazione(), "N970 15.00;||");
}

TEST_F(RettificaVociCovidAC, ArchivioMancante) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_da");
    core::salvaInt16(azienda.data() + 1, 2);
    totali("1000", "300");
    EXPECT_EQ(rettifica(' '), -1);
    EXPECT_EQ(Dec::carica(avere, 7), d("300"));
}

}  // namespace
}  // namespace kal::filing
