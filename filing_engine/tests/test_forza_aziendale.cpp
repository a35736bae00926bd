// The payslip scan of the workforce count (which payslips belong to a leaver's current
// employment) and the yearly contribution of the employees of the year before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/monthly/forza_aziendale.hpp"
#include "filing_engine/monthly/parametri_mensilizzazione.hpp"
#include "filing_engine/tests/test_archivi_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;

// The visitor answers 2 and sets trovata when the payslip carries a termination of the current
// hiring; otherwise it answers 1 and trovata is 0. The hiring dates of master and payslip have to
// agree unless the master has none. A '5' in BU_218 is enough by itself, even with different
// hiring dates and no termination.
TEST(VisitaBustaRapportoCorrente, FermaSullaBustaDelRapportoCorrente) {
    struct Caso {
        int32_t assunzioneAnagrafica, assunzioneBusta, cessazione;
        char byte218;
        int esito, trovata;
    };
    const Caso casi[] = {
        {1000, 1000, 2000, ' ', 2, 1},  // termination of the current hiring
        {1000, 900, 2000, ' ', 1, 0},   // termination of an earlier hiring
        {0, 900, 2000, ' ', 2, 1},      // a master without hiring date: any termination
        {1000, 1000, 0, ' ', 1, 0},     // no termination
        {1000, 900, 0, '5', 2, 1},      // marked as of the current employment
    };
    for (const Caso& c : casi) {
        // In zero-filled records a date left at 0 reads as missing, so the cases differ only in
        // the three dates and the flag byte.
        std::string anagrafica(2048, '\0'), busta(2400, '\0');
        core::salvaInt32(anagrafica.data() + dp::DIP_DATA_ASSUNZIONE.offset,
                         c.assunzioneAnagrafica);
        core::salvaInt32(busta.data() + bu::BU_DATA_ASSUNZIONE.offset, c.assunzioneBusta);
        core::salvaInt32(busta.data() + bu::BU_DATA_CESSAZIONE.offset, c.cessazione);
        busta[bu::BU_218.offset] = c.byte218;
        // The context is built anew for each case, so a trovata set by one payslip cannot carry
        // over to the next.
        ContestoRapportoCorrente contesto{anagrafica.data()};
        EXPECT_EQ(fnVisitaBustaRapportoCorrente(busta.data(), &contesto), c.esito)
            << c.assunzioneBusta << " " << c.cessazione << " " << c.byte218;
        EXPECT_EQ(contesto.trovata, c.trovata);
    }
}

constexpr int ANNO = 2024;

void salvaDec(std::string& r, int offset, const char* valore) {
    core::Dec::daTesto(valore).value().salva(r.data() + offset, 7);
}

// Builds what one yearly contribution needs: the code AN01 in codm10, the tabe entry that names
// it, an inps position and the company record. The links between them must hold: AN01 stands in
// both codm10 and tabe, and the IN_NUMERO 1 of the position is the DIP_POSIZIONE_INPS of the
// employees. A test adds its employees with dipendente before it runs the calculation.
class CessatiAnnoPrecedente : public ::testing::Test {
  protected:
    CessatiAnnoPrecedente() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_ril", "tele_da", "mtele"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        fnCambiaCartellaAzienda(prova::AZIENDA, "pag");
        for (const char* a : {"buste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "tabe", "inps"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        std::string codice(512, ' ');
        codice.replace(0, 4, "AN01");
        codice.replace(131, 4, "XXXX");
        core::salvaInt16(codice.data() + 191, 9);
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        std::string tabe =
            testing::CostruttoreRecord("tabe").testo("TE_TIPO", "1").intero("TE_NUMERO", 1).dati();
        core::salvaInt16(tabe.data() + 269, 3);
        tabe.replace(401, 4, "AN01");
        // The expected contribution of 10.00 agrees with these two amounts as 500 x 2 / 100.
        salvaDec(tabe, 449, "500");
        salvaDec(tabe, 484, "2");
        kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe);
        kal::testing::aggiungiRecord("/usr/pag/base/inps", testing::CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", prova::AZIENDA)
                                                               .intero("IN_NUMERO", 1)
                                                               .testo("IN_CODICE", POSIZIONE)
                                                               .dati());
        azienda.assign(2048, ' ');
        core::salvaInt16(azienda.data() + 1, prova::AZIENDA);
        azienda[461] = 'N';
        // Zero has to be stored explicitly, because the blanks that fill the record are not the
        // bytes of a zero amount.
        salvaDec(azienda, 898, "0");
    }

    // An employee record of the year before, hired in 2020, flagged for the yearly contribution.
    static void dipendente(int numero, const char* lavoratore, int32_t cessazione = 0,
                           char contributo = 'S') {
        std::string r(2048, ' ');
        r[dp::DIP_TIPO.offset] = 'A';
        core::salvaInt16(r.data() + dp::DIP_NUMERO.offset, static_cast<int16_t>(numero));
        core::salvaInt16(r.data() + dp::DIP_ANNO.offset, ANNO - 1);
        r.replace(dp::DIP_CODICE_LAVORATORE.offset, 16, lavoratore);
        core::salvaInt32(r.data() + dp::DIP_DATA_ASSUNZIONE.offset, core::numeroGiorno(2020, 5, 1));
        // Written even when it is 0: four of the blanks that fill the record would read as a
        // nonzero date.
        core::salvaInt32(r.data() + 843, cessazione);
        core::salvaInt16(r.data() + dp::DIP_POSIZIONE_INPS.offset, 1);
        core::salvaInt16(r.data() + 233, 4);
        core::salvaInt16(r.data() + 235, 5);
        r[1885] = contributo;
        // A fatal assertion needs a function returning void and leaves only this helper, so the
        // calling test would go on after a failed insertion.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", r), 0);
    }

    static constexpr const char* POSIZIONE = "1234567890";
    // Declared before the other data members, so the temporary root exists when the constructor
    // body creates the archives and is destroyed after them.
    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    std::string azienda;
};

// Five records yield a single contribution. Records 7 and 8 share a worker code and count once, 9
// left in the year before, 10 lacks the 'S' flag, and 11 already has an mtele record for the same
// position, year and month.
TEST_F(CessatiAnnoPrecedente, OgniLavoratoreUnaVoltaSoloSeDaTrattare) {
    dipendente(7, "AAAAAA80A01H501A");  // two records of the same worker
    dipendente(8, "AAAAAA80A01H501A");
    dipendente(9, "BBBBBB80A01H501B", core::numeroGiorno(2023, 6, 30));  // left in the year before
    dipendente(10, "CCCCCC80A01H501C", 0, ' ');                          // not flagged
    dipendente(11, "DDDDDD80A01H501D");  // already declared this month
    kal::testing::aggiungiRecord(
        "/usr/lav/0001/mtele",
        prova::recordTele("mtele", "DC", ANNO, 3, POSIZIONE, "DDDDDD80A01H501D"));
    std::string p = prova::parametri(ANNO, 3);
    sbElaboraCessatiAnnoPrecedente(p.data(), azienda.data());
    EXPECT_EQ(prova::vociTeleDA(false), "AN01 10.00;");
    // The calculation receives the caller's own parameter buffer, so the employee and work fields
    // must read 0 when it returns.
    for (int campo : {PAR_DIPENDENTE, PAR_LAVORO_1, PAR_LAVORO_2, PAR_LAVORO_3})
        EXPECT_EQ(core::caricaInt16(p.data() + campo), 0) << campo;
}

}  // namespace
}  // namespace kal::filing
