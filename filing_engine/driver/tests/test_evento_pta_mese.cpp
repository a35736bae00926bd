// The assisted part-time event in the whole month: a part-time clerk whose March 2024 payslip
// carries a pay item of class "BONUSP" is declared with "PTA" in the weeks his period closes and
// with the pay lost through the reduced hours in the month's event list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/calcolo_mensilizzazione.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"
#include "tools/generatore/azienda.hpp"

namespace kal::filing {
namespace {

namespace tr = pds::tele_r;
using core::Dec;

// The pay item of the company's bonus for the assisted part-time.
constexpr int VOCE_BONUS = 700;

class EventoPTAMese : public ::testing::Test {
  protected:
    // One clerk at 50 % part-time (1,945.00 a month full time, 972.50 on his payslip), his
    // arrangement running to the end of 2024.
    void SetUp() override {
        generatore::Azienda a = generatore::aziendaGenerata(1, 1);
        ASSERT_EQ(generatore::creaAzienda(a), 0);
        if (!std::filesystem::exists(radice_.cartellaDati("/usr/pag/base") + "/causa.dat"))
            kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                               kal::testing::CostruttoreRecord("causa")
                                                   .intero("CA_CODICE", VOCE_BONUS)
                                                   .testo("CA_CLASSE", "BONUSP")
                                                   .dati()),
                  0);
        isam::ArchivioAperto dipa("/usr/pag/0001/dipa", 'u', 'm');
        ASSERT_TRUE(dipa);
        std::string d(static_cast<std::size_t>(dipa.lunghezzaRecord()), '\0');
        ASSERT_EQ(dipa.leggiPrimo(d), 0);
        pds::setData(d.data(), pds::dipa::DA_FINE_RAPPORTO, core::numeroGiorno(2024, 12, 31));
        ASSERT_EQ(dipa.riscrivi(d), 0);
    }

    void voceBusta(int codice) {
        isam::ArchivioAperto cbuste("/usr/pag/0001/cbuste", 'u', 'm');
        ASSERT_TRUE(cbuste);
        std::string c(static_cast<std::size_t>(cbuste.lunghezzaRecord()), '\0');
        ASSERT_EQ(cbuste.leggiPrimo(c), 0);
        int libera = 0;
        while (pds::intero(c.data(), pds::cbuste::CB_CODICE, libera) != 0)
            ++libera;
        pds::setIntero(c.data(), pds::cbuste::CB_CODICE, codice, libera);
        pds::setDec(c.data(), pds::cbuste::CB_IMPORTO, *Dec::daTesto("150.00"), libera);
        ASSERT_EQ(cbuste.riscrivi(c), 0);
    }

    // The March run, then the worker's "C" pay record.
    std::string recordDelMese() {
        const std::string selezione = radice_.home() + "/ditte.sel";
        std::ofstream(selezione) << "1\n";
        ParametriMensilizzazione par{};
        pds::setTesto(par.dati, pds::parametri::PAR_SEZIONE, "D");
        pds::setIntero(par.dati, pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(par.dati, pds::parametri::PAR_MESE, 3);
        pds::setIntero(par.dati, pds::parametri::PAR_AZIENDA, 1);
        int32_t contatore = 0;
        EXPECT_EQ(esitoRisultato(
                      fnCalcoloMensilizzazione(par.dati, 1, selezione.c_str(), 0, "", 0, &contatore,
                                               &kal::testing::RegistroReport::callback, 0)),
                  0);
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_r"))
            if (pds::testo(r.data(), tr::TR_TIPO) == "RC") return r;
        ADD_FAILURE() << "no RC record";
        return {};
    }

    // The week groups as "status codes;" and the month's events as "code amount;".
    static std::string settimane(const std::string& r) {
        std::string esito;
        for (int n = 0; n < tr::TR_SETTIMANA_NUMERO.ripetizioni; ++n) {
            if (pds::intero(r.data(), tr::TR_SETTIMANA_NUMERO, n) == 0) break;
            esito += std::string(pds::testo(r.data(), tr::TR_SETTIMANA_TIPO, n)) + " " +
                     std::string(pds::posto(r.data(), tr::TR_SETTIMANA_EVENTI, n), 3) + ";";
        }
        return esito;
    }
    static std::string eventiMese(const std::string& r) {
        std::string esito;
        for (int i = 0; i < tr::TR_EVENTO_CODICE.ripetizioni; ++i) {
            const std::string codice(pds::testo(r.data(), tr::TR_EVENTO_CODICE, i));
            if (codice.find_first_not_of(' ') == std::string::npos) continue;
            esito += codice + " " + pds::dec(r.data(), tr::TR_EVENTO_IMPORTO, i).testo(2) + ";";
        }
        return esito;
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::RegistroReport registro_;
};

// March 2024 runs from Friday 1 to Sunday 31: the period closes its weeks (Sunday to Saturday)
// on Saturdays 2, 9, 16, 23 and 30 and on the 31st, the first day of a sixth week; each gets
// "PTA" and status 2. The lost pay: 972.50 and the 13th month's twelfth 81.04167 (the company
// and the employee both pay it) = 1,053.54167 a month, / 31 days = 33.98522 a day, x 31 =
// 1,053.54182, of which the 50 % not worked: 526.77.
TEST_F(EventoPTAMese, SettimaneEPagaPersaDelPartTimeAgevolato) {
    voceBusta(VOCE_BONUS);
    const std::string r = recordDelMese();
    EXPECT_EQ(settimane(r), "2 PTA;2 PTA;2 PTA;2 PTA;2 PTA;2 PTA;");
    EXPECT_EQ(eventiMese(r), "PTA 526.77;");
}

// An additional payslip of the month over the same period (100.00 more, declared with the base
// payslip: 972.50 + 100.00 = 1,072.50) does not declare the lost pay of the period a second time:
// still 526.77, not 1,053.54.
TEST_F(EventoPTAMese, LaBustaAggiuntivaNonRaddoppiaLaPagaPersa) {
    voceBusta(VOCE_BONUS);
    namespace bu = pds::buste;
    namespace cb = pds::cbuste;
    {
        isam::ArchivioAperto buste("/usr/pag/0001/buste", 'u', 'm');
        ASSERT_TRUE(buste);
        std::string b(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
        ASSERT_EQ(buste.leggiPrimo(b), 0);
        pds::setTesto(b.data(), bu::BU_GENERE, "A");
        pds::setIntero(b.data(), bu::BU_NUMERO, 1);
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, *Dec::daTesto("100.00"));
        ASSERT_EQ(buste.aggiungi(b), 0);
        isam::ArchivioAperto cbuste("/usr/pag/0001/cbuste", 'u', 'm');
        ASSERT_TRUE(cbuste);
        std::string c(static_cast<std::size_t>(cbuste.lunghezzaRecord()), '\0');
        ASSERT_EQ(cbuste.leggiPrimo(c), 0);
        pds::setTesto(c.data(), cb::CB_GENERE, "A");
        pds::setIntero(c.data(), cb::CB_NUMERO, 1);
        for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i)
            pds::setIntero(c.data(), cb::CB_CODICE, 0, i);
        pds::setIntero(c.data(), cb::CB_CODICE, 1, 0);
        pds::setDec(c.data(), cb::CB_IMPORTO, *Dec::daTesto("100.00"), 0);
        ASSERT_EQ(cbuste.aggiungi(c), 0);
        // Its other data, adjustment and S data as the base payslip's.
        for (const char* nome : {"abuste", "sbuste"}) {
            const std::string percorso = std::string("/usr/pag/0001/") + nome;
            for (std::string d : prova::tutti(percorso)) {
                pds::setTesto(d.data(), pds::abuste::AB_GENERE, "A");
                pds::setIntero(d.data(), pds::abuste::AB_NUMERO, 1);
                ASSERT_EQ(kal::testing::aggiungiRecord(percorso, d), 0) << nome;
            }
        }
    }
    const std::string r = recordDelMese();
    EXPECT_EQ(eventiMese(r), "PTA 526.77;");
    EXPECT_EQ(pds::dec(r.data(), tr::TR_IMPONIBILE).testo(2), "1072.50")
        << "both payslips declared";
}

// Without the bonus item the month is declared as before.
TEST_F(EventoPTAMese, SenzaVoceBonusNessunPTA) {
    const std::string r = recordDelMese();
    EXPECT_EQ(eventiMese(r), "");
    EXPECT_EQ(settimane(r).find("PTA"), std::string::npos);
}

}  // namespace
}  // namespace kal::filing
