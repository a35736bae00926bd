// The additional contribution of an authorised CIG event for the worker's payslip: the lost pay
// of its CIG item at the event's rate, posted under the event's code and detailed in cigcongd.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/cig/contributo_addizionale.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/cigcongd.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace bu = pds::buste;
namespace cd = pds::cigcongd;
namespace ec = pds::evcig;
namespace lf = labor::files;
using core::Dec;

constexpr int DIPENDENTE = 7;
constexpr int QUALIFICA = 5;
constexpr int VOCE_CIG = 601;

// Builds a complete chain for one payslip: event 4 is tied by evcigbs to pay item 601, which causa
// classes as CIGOR, and the hours come from cbuste. SetUp leaves out the cbuste record and the
// INPS position record, so each test adds just what it examines through voceCig and esenzione
// before calling calcola.
class CalcoloContributoAddizionale : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{true};
    std::string parametri = prova::parametri(2024, 3);
    std::string mtele = prova::recordTele("mtele", "DC", 2024, 3, "1234567890", "RSSMRA80A01H501U");
    std::string azienda = std::string(2048, ' ');
    std::string dipendente = std::string(2048, ' ');
    std::string busta = std::string(2048, '\0');
    // The event is passed to the calculation from memory; the evcig archive is created but gets no
    // record in this fixture.
    std::string evento = std::string(ec::tracciato.lunghezza, '\0');

    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        // The company's pay folder becomes the current one, so it has to exist already; the loop
        // above creates it.
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_da", "tele_ril", "tsub_ril", "mtele"})
            prova::creaDaModello(a);
        for (const char* a : {"codm10", "tabe", "tabqu", "causa", "tabco", "inps"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"buste", "abuste", "cbuste", "evcigbs", "cigsol", "evcig"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"cigcongd", "cigcongq"})
            testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
        pds::setTesto(dipendente.data(), pds::dip::DIP_CONTRATTO, "01");
        pds::setTesto(dipendente.data(), pds::dip::DIP_LIVELLO, "A");

        std::string codice(512, ' ');
        namespace cdm = pds::codm10;
        // The code posted by the calculation must exist in codm10 as well as in the tabe record
        // below, which names it for the authorised ordinary case.
        pds::setTesto(codice.data(), cdm::CDM_CODICE, "C343");
        for (const pds::Campo* f :
             {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
            *pds::posto(codice.data(), *f) = 'X';
        pds::setIntero(codice.data(), cdm::CDM_SEZIONE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/codm10", codice), 0);
        std::string tabe(2048, ' ');
        pds::setTesto(tabe.data(), pds::tabe::TE_TIPO, "6");
        pds::setIntero(tabe.data(), pds::tabe::TE_NUMERO, 1);
        pds::setTesto(tabe.data(), pds::tabe::TE_ORDINARIA_AUTORIZZATA, "C343");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", tabe), 0);
        std::string qualifica(2048, '\0');
        qualifica[0] = '2';
        // The number is stored right after the type byte and equals the payslip's qualification,
        // which is how the two records meet.
        core::salvaInt16(qualifica.data() + 1, QUALIFICA);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", testing::CostruttoreRecord("tabco")
                                                                     .testo("TC_TIPO", "1")
                                                                     .testo("TC_CONTRATTO", "01")
                                                                     .testo("TC_LIVELLO", "A")
                                                                     .dati()),
                  0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/causa", testing::CostruttoreRecord("causa")
                                                                     .testo("CA_TIPO", " ")
                                                                     .intero("CA_CODICE", VOCE_CIG)
                                                                     .testo("CA_CLASSE", "CIGOR ")
                                                                     .dati()),
                  0);

        // Year, employee, month and kind identify the payslip and are repeated in evcigbs and
        // cbuste. If one of them changes here, it must change in those records too, or the CIG
        // hours no longer belong to this payslip.
        busta[0] = 'B';
        pds::setIntero(busta.data(), bu::BU_ANNO, 2024);
        pds::setIntero(busta.data(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(busta.data(), bu::BU_MESE, 3);
        pds::setLettera(busta, bu::BU_GENERE, 'B');
        pds::setIntero(busta.data(), bu::BU_POSIZIONE_INPS, 1);
        pds::setIntero(busta.data(), bu::BU_QUALIFICA, QUALIFICA);
        pds::setData(busta.data(), bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        std::string nuovo(2048, '\0');
        namespace ab = pds::abuste;
        // These values give the hourly pay: 2,000 x 13 / 12 = 2,166.67 a month, divided by 173
        // hours = 12.52. They are stored through the labor library under the key of the payslip,
        // so busta must be filled in first.
        pds::setTesto(nuovo.data(), ab::AB_NC_CODICE_ORARIO, "H");
        pds::setDec(nuovo.data(), ab::AB_NC_MENSILITA, *core::Dec::daTesto("13"));
        pds::setDec(nuovo.data(), ab::AB_NC_ORE, *core::Dec::daTesto("173"));
        pds::setDec(nuovo.data(), ab::AB_NC_RETRIBUZIONE_TEORICA, *core::Dec::daTesto("2000"));
        ASSERT_EQ(
            lf::fnLAVAccessoDatiNuovoConguaglioW32(busta.data(), nuovo.data(), lf::MODO_SCRIVI, 1),
            0);

        pds::setIntero(evento.data(), ec::EC_ANNO, 2024);
        pds::setIntero(evento.data(), ec::EC_MESE, 3);
        pds::setIntero(evento.data(), ec::EC_POSIZIONE, 1);
        pds::setIntero(evento.data(), ec::EC_EVENTO, 4);
        pds::setIntero(evento.data(), ec::EC_TIPO, 1);
        pds::setIntero(evento.data(), ec::EC_DIPENDENTE, DIPENDENTE);
        pds::setTesto(evento, ec::EC_DESCRIZIONE, "AUT-4");
        pds::setLettera(evento, ec::EC_SISTEMA_MARZO_2017, 'X');
        // A rate in percent: 10 on a lost pay of 125.24 gives 12.52.
        pds::setDec(evento, ec::EC_ALIQUOTA, *Dec::daTesto("10"));

        // Ties pay item 601 of this payslip to event 4. The numbers must agree with EC_EVENTO
        // above and with the item voceCig writes.
        std::string riga = testing::CostruttoreRecord("evcigbs")
                               .testo("EB_TIPO", "A")
                               .intero("EB_ANNO", 2024)
                               .intero("EB_DIPENDENTE", DIPENDENTE)
                               .intero("EB_MESE", 3)
                               .testo("EB_GENERE", "B")
                               .intero("EB_EVENTO", 4)
                               .intero("EB_CAUSALE", VOCE_CIG)
                               .dati();
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcigbs", riga), 0);
    }

    // Adds the payslip's item record with the CIG item in its first slot; `ore` is a signed
    // quantity of hours. Tests that never call it have an event but no hours.
    void voceCig(const char* ore) {
        std::string c = testing::CostruttoreRecord("cbuste")
                            .testo("CB_TIPO", "C")
                            .intero("CB_ANNO", 2024)
                            .intero("CB_DIPENDENTE", DIPENDENTE)
                            .intero("CB_MESE", 3)
                            .testo("CB_GENERE", "B")
                            .intero("CB_CODICE", VOCE_CIG, 0)
                            .decimale("CB_QUANTITA", ore, 0)
                            .dati();
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c), 0);
    }

    // Adds INPS position 1, the one named by the payslip and the event, with a period given as
    // start year, start month, end year and end month in consecutive two-byte numbers from offset
    // 177. Without this call the position archive stays empty and the contribution is still due.
    void esenzione(int annoDal, int meseDal, int annoAl, int meseAl) {
        std::string p = testing::CostruttoreRecord("inps")
                            .testo("IN_TIPO", "A")
                            .intero("IN_DITTA", prova::AZIENDA)
                            .intero("IN_NUMERO", 1)
                            .dati();
        for (auto [offset, valore] : {std::pair{177, annoDal}, std::pair{179, meseDal},
                                      std::pair{181, annoAl}, std::pair{183, meseAl}})
            core::salvaInt16(p.data() + offset, static_cast<int16_t>(valore));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/inps", p), 0);
    }

    // The items posted into tele_da as "code amount;".
    static std::string postati() {
        std::string voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            voci += std::string(pds::testo(r.data(), pds::tele_da::DA_CODICE_RT)) + " " +
                    pds::dec(r.data(), pds::tele_da::DA_IMPORTO_RT).testo(2) + ";";
        return voci;
    }

    // Returns the result of the calculation: in these tests 1 when a contribution was posted and 0
    // when none was due.
    int calcola() {
        return fnElaboraEventoContributoAddizionale(parametri.data(), mtele.data(), azienda.data(),
                                                    dipendente.data(), busta.data(), evento.data());
    }
};

TEST_F(CalcoloContributoAddizionale, AliquotaDellEventoSullaRetribuzionePersa) {
    voceCig("10");
    EXPECT_EQ(calcola(), 1);
    // 10 hours at 12.52 an hour (2,000 x 13 / 12 / 173): 125.24 lost, 10 %.
    EXPECT_EQ(postati(), "C343 12.52;");
    const auto righe = prova::tutti("/usr/lav/0001/cigcongd");
    ASSERT_EQ(righe.size(), 1u);
    const char* d = righe[0].data();
    // The lost pay is computed from the unrounded hourly figure: 12.5241 x 10 = 125.24, whereas
    // the rounded 12.52 would give 125.20.
    EXPECT_EQ(pds::dec(d, cd::CCD_RETRIBUZIONE_PERSA).testo(2), "125.24");
    EXPECT_EQ(pds::dec(d, cd::CCD_ALIQUOTA).testo(2), "10.00");
    EXPECT_EQ(pds::dec(d, cd::CCD_CONTRIBUTO).testo(2), "12.52");
    // The figures of the computation, scaled as the desk shows them.
    EXPECT_EQ(pds::dec(d, cd::CCD_MENSILITA).testo(0), "13000");
    EXPECT_EQ(pds::dec(d, cd::CCD_ORE_CIG).testo(0), "1000");
    EXPECT_EQ(pds::dec(d, cd::CCD_DIVISORI_ORARI).testo(0), "17300");
    EXPECT_EQ(pds::intero(d, cd::CCD_METODO), 2);
}

// With -10 hours the lost pay is -125.24 and 10 % of it -12.52, but the amount posted is the
// positive 12.52: the sign of the hours does not reach the declaration.
TEST_F(CalcoloContributoAddizionale, RetribuzionePersaNegativaContributoPositivo) {
    voceCig("-10");
    EXPECT_EQ(calcola(), 1);
    EXPECT_EQ(postati(), "C343 12.52;");
}

struct CasoEsenzione {
    int annoDal, meseDal, annoAl, meseAl;
    // Serves both as the expected return value and as the expected number of cigcongd records,
    // since a due contribution writes exactly one here.
    int esito;
};

class EsenzionePosizione : public CalcoloContributoAddizionale,
                           public ::testing::WithParamInterface<CasoEsenzione> {};

TEST_P(EsenzionePosizione, PeriodoDellaPosizione) {
    const CasoEsenzione& c = GetParam();
    voceCig("10");
    esenzione(c.annoDal, c.meseDal, c.annoAl, c.meseAl);
    EXPECT_EQ(calcola(), c.esito);
    EXPECT_EQ(prova::tutti("/usr/lav/0001/cigcongd").size(), static_cast<std::size_t>(c.esito));
}

// The payslip is of March 2024. January to June covers it and exempts; March to March shows that
// both ends are included; April to June starts too late, so the contribution is due.
INSTANTIATE_TEST_SUITE_P(Periodi, EsenzionePosizione,
                         ::testing::Values(CasoEsenzione{2024, 1, 2024, 6, 0},
                                           CasoEsenzione{2024, 3, 2024, 3, 0},
                                           CasoEsenzione{2024, 4, 2024, 6, 1},
                                           // Incomplete or reversed periods exempt nothing.
                                           CasoEsenzione{2024, 1, 0, 0, 1},
                                           CasoEsenzione{2024, 6, 2024, 1, 1}));

// The evcigbs link alone is not enough: with no cbuste record there are no hours, the result is 0
// and no detail record is written.
TEST_F(CalcoloContributoAddizionale, SenzaVociCigNienteDovuto) {
    EXPECT_EQ(calcola(), 0);
    EXPECT_TRUE(prova::tutti("/usr/lav/0001/cigcongd").empty());
}

}  // namespace
}  // namespace kal::filing
