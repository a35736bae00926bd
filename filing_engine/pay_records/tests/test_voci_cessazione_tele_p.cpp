// The items of the month's termination payslips in the worker's tele_p record, slot by slot.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/pay_records/voci_cessazione_tele_p.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;

namespace tp = pds::tele_p;

using testing::importo;

// A 'C' payslip of March 2024 with notice pay (500), a pension-related amount (200) and an
// availability allowance (100.40, declared as 100), beside the base payslip of the month.
class VociCessazioneTeleP : public ::testing::Test {
  protected:
    // Builds a company with a base payslip only; the termination payslip is added by each case
    // because its flags vary.
    void SetUp() override {
        radice_.cartellaDati("/usr/pag/0001");
        radice_.cartellaDati("/usr/pag/base");
        for (const char* a : {"buste", "abuste", "sbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        // The company folder must exist and be selected before the code under test opens its
        // archives.
        ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        // The termination payslip carries bare codes, and these records give each code the class
        // by which it is handled.
        for (auto [codice, classe] :
             {std::pair{7, "PREAV"}, std::pair{8, "POSPEN"}, std::pair{9, "INDISP"}})
            kal::testing::aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                                    .testo("CA_TIPO", " ")
                                                                    .intero("CA_CODICE", codice)
                                                                    .testo("CA_CLASSE", classe)
                                                                    .dati());
        // Kept as a member as well as stored, because the test has to put it back whenever it
        // recreates the archive.
        base_ = busta('B');
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", base_);
        std::string altri = CostruttoreRecord("abuste").dati();
        pds::setTesto(altri.data(), pds::abuste::AB_TIPO, "D");
        // The companion record takes its key from the base payslip, so the two have to agree for
        // it to be found.
        prova::copiaChiaveBusta(altri, pds::abuste::AB_ANNO, base_);
        kal::testing::aggiungiRecord("/usr/pag/0001/abuste", altri);
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }
    void TearDown() override {
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }
    // Fills little more than the key. Payslips 'B' and 'C' of the month differ only in kind, which
    // lets both stand in the same archive.
    std::string busta(char genere) {
        return CostruttoreRecord("buste")
            .testo("BU_TIPO", "B")
            .intero("BU_ANNO", 2024)
            .intero("BU_DIPENDENTE", 1)
            .intero("BU_MESE", 3)
            .testo("BU_GENERE", std::string(1, genere))
            .intero("BU_NUMERO", 0)
            .dati();
    }
    // The two characters act on notice pay alone: the first belongs to slot 0, where the notice
    // item sits, and the second is a setting of the payslip.
    void cessazione(char caratterePreavviso, char esclusione) {
        std::string c = busta('C');
        const std::pair<int, const char*> voci[] = {{7, "500"}, {8, "200"}, {9, "100.40"}};
        for (int i = 0; i < 3; ++i) {
            // Code and amount of an item are linked only by sharing the index, so both are written
            // with the same `i`.
            pds::setIntero(c.data(), pds::buste::BU_VOCE_CODICE_CIL, voci[i].first, i);
            pds::setDec(c.data(), pds::buste::BU_VOCE_IMPORTO, kal::testing::dec(voci[i].second),
                        i);
        }
        *pds::posto(c.data(), pds::buste::BU_CARATTERE_VOCE_CIL) = caratterePreavviso;
        *pds::posto(c.data(), pds::buste::BU_PREAVVISO_ESCLUSO_CIL) = esclusione;
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", c);
    }

    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    // The parameters name March 2024, the month of both payslips.
    std::string parametri_ = prova::parametri(2024, 3);
    std::string azienda_ = std::string(2048, ' ');
    std::string dipendente_ = std::string(2048, ' ');
    std::string base_;
};

// Each case changes the notice amount only. Either a 'B' on the slot or a '4' on the payslip
// brings it to 0.00, while the other two items still arrive. The availability allowance is cut
// from 100.40 to 100.00, a whole amount.
TEST_F(VociCessazioneTeleP, PreavvisoPospenEIndisp) {
    struct Caso {
        const char* descrizione;
        char carattere, esclusione;
        const char* preavviso;
    } casi[] = {
        {"all slots", ' ', ' ', "500.00"},
        {"notice slot kept out", 'B', ' ', "0.00"},
        {"notice pay switched off", ' ', '4', "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // The termination payslip has the same key in every case, so the archive is made anew to
        // drop the one with the previous flags; the base payslip is lost with it and is added
        // again.
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", base_);
        cessazione(c.carattere, c.esclusione);
        // Declared inside the loop because the amounts add to what the record already holds.
        std::string teleP(2048, '\0');
        ASSERT_EQ(fnVociCessazioneTeleP(teleP.data(), parametri_.data(), dipendente_.data(),
                                        base_.data(), azienda_.data()),
                  0);
        EXPECT_EQ(importo(teleP, tp::TP_EVENTO_IMPORTO), c.preavviso);
        EXPECT_EQ(importo(teleP, tp::TP_POSPEN), "200.00");
        EXPECT_EQ(importo(teleP, tp::TP_INDISP), "100.00");
        // The flags begin at section 40, so section 88 is found at index 48.
        EXPECT_EQ(IndicatoriSezioniLavoratore[88 - 40], 'S');
    }
}

}  // namespace
}  // namespace kal::filing
