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
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace da = pds::tele_da;
namespace tr = pds::tele_ril;
namespace cdm = pds::codm10;
using core::Dec;
using kal::testing::dec;

constexpr const char* TELE_DA = "/usr/lav/0001/tele_da";
constexpr const char* TELE_RIL = "/usr/lav/0001/tele_ril";
constexpr const char* POSIZIONE = "1234567890";
constexpr int ANNO = 2021, MESE = 5;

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
            std::string c(static_cast<std::size_t>(cdm::tracciato.lunghezza), ' ');
            pds::setTesto(c.data(), cdm::CDM_CODICE, codice);
            pds::setTesto(c.data(), cdm::CDM_TIPO, "C");
            pds::setIntero(c.data(), cdm::CDM_SEZIONE, 9);
            testing::aggiungiRecord("/usr/pag/base/codm10", c);
        }
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
    }

    void totali(const char* debito, const char* credito) {
        dec(debito).salva(dare, 7);
        dec(credito).salva(avere, 7);
    }

    static void voce(const char* tipo, int progressivo, const char* codice, const char* importo,
                     char marca = ' ') {
        std::string r = prova::recordTele("tele_da", tipo, ANNO, MESE, POSIZIONE, "", progressivo);
        if (std::string(tipo) == "QV") {
            pds::setTesto(r.data(), da::DA_CODICE_QV, codice);
            pds::setDec(r.data(), da::DA_IMPORTO_QV, dec(importo));
            pds::setTesto(r.data(), da::DA_QV_246, std::string(1, marca));
        } else {
            pds::setTesto(r.data(), da::DA_CODICE_AC, codice);
            pds::setDec(r.data(), da::DA_IMPORTO_AC, dec(importo));
        }
        testing::aggiungiRecord(TELE_DA, r);
    }

    // A worker's reconciliation record of the month with the credit items given.
    static void ril(int dipendente, const std::vector<std::pair<const char*, const char*>>& voci) {
        std::string r(static_cast<std::size_t>(tr::tracciato.lunghezza), '\0');
        for (int i = 0; i < tr::RIL_CODICE.ripetizioni; ++i) {
            pds::setTesto(r.data(), tr::RIL_CODICE_DEBITO, "", i);
            pds::setTesto(r.data(), tr::RIL_CODICE, "", i);
        }
        pds::setTesto(r.data(), tr::RIL_TIPO, "A");
        pds::setIntero(r.data(), tr::RIL_ANNO, ANNO);
        pds::setIntero(r.data(), tr::RIL_MESE, MESE);
        pds::setIntero(r.data(), tr::RIL_DIPENDENTE, dipendente);
        int i = 0;
        for (auto [codice, importo] : voci) {
            pds::setTesto(r.data(), tr::RIL_CODICE, codice, i);
            pds::setDec(r.data(), tr::RIL_IMPORTO, dec(importo), i);
            ++i;
        }
        testing::aggiungiRecord(TELE_RIL, r);
    }

    // The "AC" items left, as "N970 600.00;".
    static std::string vociAC() {
        std::string esito;
        for (const std::string& r : prova::tutti(TELE_DA))
            if (r.compare(0, 2, "AC") == 0)
                esito += std::string(pds::testo(r.data(), da::DA_CODICE_AC)) + " " +
                         kal::testing::importo(r.data(), da::DA_IMPORTO_AC) + ";";
        return esito;
    }

    // The credit items of the reconciliation records, a record per "|".
    static std::string riconciliazione() {
        std::string esito;
        for (const std::string& r : prova::tutti(TELE_RIL)) {
            for (int i = 0; i < tr::RIL_CODICE.ripetizioni; ++i) {
                const std::string codice(pds::testo(r.data(), tr::RIL_CODICE, i));
                if (codice == "    " || codice == std::string(4, '\0')) continue;
                esito += codice + " " + kal::testing::importo(r.data(), tr::RIL_IMPORTO, i) + ";";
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
    EXPECT_EQ(Dec::carica(avere, 7), dec("340"));
    EXPECT_EQ(Dec::carica(dare, 7), dec("1000"));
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
    EXPECT_EQ(Dec::carica(avere, 7), dec(c.credito));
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
    EXPECT_EQ(Dec::carica(avere, 7), dec("300"));
    EXPECT_EQ(riconciliazione(), "N970 15.00;||");
}

TEST_F(RettificaVociCovidAC, ArchivioMancante) {
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/0002/tele_da");
    pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 2);
    totali("1000", "300");
    EXPECT_EQ(rettifica(' '), -1);
    EXPECT_EQ(Dec::carica(avere, 7), dec("300"));
}

}  // namespace
}  // namespace kal::filing
