// The CIG integration item of a payslip under the company's codes, by the payslip's authorised
// CIG event of type 5.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/integrazione_cig.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;

// The payslip record and the run parameters both take the worker's number from here, so the two
// cannot drift apart.
constexpr int DIPENDENTE = 7;

// The archives start empty except for the three codm10 codes and one payslip; the other records
// exist only in memory and go to the call by pointer. Events are added by the cases that need
// them, through evento().
class IntegrazioneCig : public ::testing::Test {
  protected:
    IntegrazioneCig() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("tele_ril", "/usr/lav/0001/tele_ril");
        kal::testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da");
        for (const char* a : {"buste", "evcig", "evcigbs"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        // One code for each outcome of the case table that posts something. Codes are four
        // characters wide, which is why "35" carries two blanks here and in the expected text.
        for (const char* codice : {"35  ", "CI01", "CI02"}) {
            namespace cdm = pds::codm10;
            std::string r(512, ' ');
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            for (const pds::Campo* flag : {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_UNITA,
                                           &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), *flag, "X");
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, 9);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        fnCambiaCartellaAzienda(prova::AZIENDA, "pag");
        busta = testing::CostruttoreRecord("buste")
                    .testo("BU_TIPO", "B")
                    .intero("BU_ANNO", 2024)
                    .intero("BU_DIPENDENTE", DIPENDENTE)
                    .intero("BU_MESE", 3)
                    .testo("BU_GENERE", "B")
                    .intero("BU_POSIZIONE_INPS", 1)
                    .dati();
        // The two amounts are added: 30 + 12 gives the 42.00 that every posted item in the case
        // table shows.
        pds::setDec(busta.data(), pds::buste::BU_IMPORTO_CIG, kal::testing::dec("30"));
        pds::setDec(busta.data(), pds::buste::BU_IMPORTO_CIG_2, kal::testing::dec("12"));
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta);
        azienda.assign(2048, ' ');
        // Two different codes, so the posted item tells which of the company's fields it came
        // from: CI01 for an unmarked event, CI02 when the caller gives the number of a marked one.
        pds::setTesto(azienda.data(), pds::ditte::DT_CODICE_INTEGRAZIONE, "CI01");
        pds::setTesto(azienda.data(), pds::ditte::DT_CODICE_INTEGRAZIONE_EVENTO, "CI02");
        par = prova::parametri(2024, 3);
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, DIPENDENTE);
        pds::setIntero(par.data(), pds::parametri::PAR_LAVORO_3, 1);
        mtele = testing::CostruttoreRecord("mtele")
                    .testo("MT_TIPO", "DC")
                    .intero("MT_MESE", 3)
                    .intero("MT_ANNO", 2024)
                    .testo("MT_POSIZIONE", "1234567890")
                    .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                    .intero("MT_PROGRESSIVO", 1)
                    .dati();
        // These marks are global and outlive a test, so they are blanked to keep one test's state
        // out of the next.
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    // Event 5 of the payslip's month and position, authorised, linked to the payslip as type 5;
    // `segnato` marks it for the pay supplement.
    void evento(bool segnato) const {
        namespace ec = pds::evcig;
        std::string e(2048, '\0');
        // Only the first entry names std::pair: the element type of the list is deduced from it,
        // and the bare braces that follow could not supply it.
        for (auto [campo, valore] : {std::pair{&ec::EC_ANNO, 2024},
                                     {&ec::EC_MESE, 3},
                                     {&ec::EC_POSIZIONE, 1},
                                     {&ec::EC_EVENTO, 5}})
            pds::setIntero(e.data(), *campo, valore);
        pds::setTesto(e.data(), ec::EC_CHIUSO, "S");
        pds::setTesto(e.data(), ec::EC_DESCRIZIONE, "AUT-2024-000123");
        if (segnato) pds::setTesto(e.data(), ec::EC_SEGNATO, "S");
        kal::testing::aggiungiRecord("/usr/pag/0001/evcig", e);
        namespace eb = pds::evcigbs;
        namespace bu = pds::buste;
        std::string l(2048, '\0');
        pds::setTesto(l.data(), eb::EB_TIPO, "A");
        // The link's key is read back from the payslip record instead of repeated as constants, so
        // a payslip changed in the constructor still finds its event.
        pds::setIntero(l.data(), eb::EB_ANNO, pds::intero(busta.data(), bu::BU_ANNO));
        pds::setIntero(l.data(), eb::EB_DIPENDENTE, pds::intero(busta.data(), bu::BU_DIPENDENTE));
        pds::setIntero(l.data(), eb::EB_MESE, pds::intero(busta.data(), bu::BU_MESE));
        pds::copia(l.data(), busta.data(), eb::EB_GENERE);
        pds::setIntero(l.data(), eb::EB_NUMERO, pds::intero(busta.data(), bu::BU_NUMERO));
        pds::setIntero(l.data(), eb::EB_TIPO_CIG, 5);
        // Has to equal the EC_EVENTO written above, since the number ties the link to the event;
        // it is also the number that the cases pass to the call.
        pds::setIntero(l.data(), eb::EB_EVENTO, 5);
        kal::testing::aggiungiRecord("/usr/pag/0001/evcigbs", l);
    }

    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    std::string busta, azienda, par, mtele;
};

// With number 0 the event decides: none gives code 35, an unmarked one gives CI01, a marked one
// posts nothing. With number 5 only a marked event posts, under CI02; an unmarked or absent one
// leaves tele_da empty.
TEST_F(IntegrazioneCig, CodiceSecondoEventoESegno) {
    struct Caso {
        const char* nome;
        int evento;        // -1 no event, 0 not marked, 1 marked
        int numeroEvento;  // argument of the call
        const char* atteso;
    };
    const Caso casi[] = {
        {"nessun evento", -1, 0, "35   42.00;"},
        {"evento non segnato", 0, 0, "CI01 42.00;"},
        {"evento segnato: nulla", 1, 0, ""},
        {"numero dato, evento segnato", 1, 5, "CI02 42.00;"},
        {"numero dato, evento non segnato: nulla", 0, 5, ""},
        {"numero dato, nessun evento: nulla", -1, 5, ""},
    };
    for (const Caso& c : casi) {
        // The three archives are created anew for each case, so items and events of the previous
        // one are gone; the payslip and the codes stay as the constructor wrote them.
        kal::testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da");
        kal::testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
        kal::testing::creaArchivio("evcigbs", "/usr/pag/0001/evcigbs");
        if (c.evento >= 0) evento(c.evento == 1);
        sbPostaIntegrazioneCig(par.data(), mtele.data(), azienda.data(), busta.data(), nullptr,
                               c.numeroEvento);
        EXPECT_EQ(prova::vociTeleDA(false), c.atteso) << c.nome;
    }
}

TEST_F(IntegrazioneCig, SenzaImportiCigNulla) {
    // Only this copy loses its amounts; the stored payslip keeps 30 and 12. The same call with the
    // amounts in place posts 35 with 42.00 when there is no event, so the empty result comes from
    // the record passed in.
    std::string b = busta;
    pds::setDec(b.data(), pds::buste::BU_IMPORTO_CIG, Dec());
    pds::setDec(b.data(), pds::buste::BU_IMPORTO_CIG_2, Dec());
    sbPostaIntegrazioneCig(par.data(), mtele.data(), azienda.data(), b.data(), nullptr, 0);
    EXPECT_EQ(prova::vociTeleDA(false), "");
}

}  // namespace
}  // namespace kal::filing
