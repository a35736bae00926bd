// The TFR fund data of a payslip in the worker's tele_p record: copied once per period, the
// payslip's fund amounts every time.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/tfr_funds/scansioni_fondo_tfr.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;
using kal::testing::importo;
namespace tp = pds::tele_p;
namespace dp = pds::dip;

// The employee's fund data (kind "AB", amount 100) go into the fund block of tele_p when the
// period of their last write is blank or the run's, and that period is then stored; another
// period keeps them out, while the payslip's amount at 663 is added to tele_p 444 and section
// flag 60 is raised in every case.
TEST(DatiFondoTFRTeleP, DatiDelFondoUnaVoltaPerPeriodo) {
    // Each row gives the period of the last write and whether the fund data must be copied in a
    // run for March 2024.
    struct Caso {
        const char* descrizione;
        int mese, anno;  // last write
        bool copiati;
    } casi[] = {
        {"never written", 0, 0, true},
        {"written this month", 3, 2024, true},
        {"written another month", 2, 2024, false},
    };
    kal::testing::RadiceTemporanea radice{true};
    radice.cartellaDati("/usr/pag/0001");
    radice.cartellaDati("/usr/pag/base");
    ASSERT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
    kal::testing::PromptScriptato prompt;
    // The run's period, with which the employee's last write is compared: 3/2024 matches, 2/2024
    // does not, and 0/0 counts as blank.
    const std::string parametri = prova::parametri(2024, 3);
    const std::string azienda(2048, ' ');
    std::string supplementari(2048, ' ');
    // This letter from the supplementary data is expected in TP_1300 under the same condition as
    // the employee's fund data.
    pds::setLettera(supplementari, pds::dipa::DA_DATO_FONDO, 'X');
    // The 50 set here is the payslip amount expected in tele_p in every row, whatever the period
    // of the last write.
    std::string busta = CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2024)
                            .intero("BU_DIPENDENTE", 7)
                            .intero("BU_MESE", 3)
                            .testo("BU_GENERE", "A")
                            .intero("BU_NUMERO", 1)
                            .decimale("BU_IMPONIBILE_TFR_MESE", "50")
                            .dati();
    kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    std::string altri = CostruttoreRecord("abuste").dati();
    // The other data ('D') under the payslip's key.
    const auto chiave = static_cast<std::size_t>(pds::buste::BU_NUMERO.fine());
    // The key is taken up to the end of BU_NUMERO, its last field, so its length follows the
    // descriptors and not a fixed number.
    altri.replace(0, chiave, busta, 0, chiave);
    // Set after the copy, which would otherwise leave the payslip's own letter in place.
    pds::setLettera(altri, pds::abuste::AB_TIPO, 'D');
    kal::testing::aggiungiRecord("/usr/pag/0001/abuste", altri);
    const std::string zeri(2048, '\0');
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // The call stores the period in this archive, so it is created again for each row;
        // otherwise the first record read back below would be the one of an earlier row.
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        std::string dipendente = CostruttoreRecord("dip")
                                     .testo("DIP_TIPO", "A")
                                     .intero("DIP_NUMERO", 7)
                                     .intero("DIP_ANNO", 2024)
                                     .testo("DIP_FONDO_536", "AB")
                                     .intero("DIP_MESE_FONDO", c.mese)
                                     .intero("DIP_ANNO_FONDO", c.anno)
                                     .dati();
        pds::setDec(dipendente.data(), dp::DIP_ALIQUOTA_FONDO, kal::testing::dec("100"));
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", dipendente);
        const std::string mtele = prova::recordTele("mtele", "DC", 2024, 3, "1234567890", "7");
        // A new zeroed record for each row: the payslip amount is added to what is already there,
        // so a reused one would hold 100.00 after the second row. Zero bytes also let a field that
        // was not written be told from a blank one.
        std::string teleP(2048, '\0');
        // The flags are a global array that outlives the call. Blanking them in each row proves
        // that the 'S' checked below was raised by this call.
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
        // Keeping the fund data out is a normal outcome, so 0 is expected in the third row as
        // well.
        EXPECT_EQ(sbDatiFondoTFRTeleP(mtele.data(), teleP.data(), parametri.data(), azienda.data(),
                                      dipendente.data(), supplementari.data(), busta.data(),
                                      zeri.data(), zeri.data()),
                  0);
        const char* p = teleP.data();
        EXPECT_EQ(importo(p, tp::TP_BASE_CALCOLO_TFR), "50.00");
        EXPECT_EQ(IndicatoriSezioniLavoratore[20], 'S');
        // The two zero bytes need an explicit length, because a string built from a literal would
        // stop at the first zero.
        EXPECT_EQ(pds::testo(p, tp::TP_FONDO_486), c.copiati ? "AB" : std::string(2, '\0'));
        EXPECT_EQ(importo(p, tp::TP_FONDO_IMPORTO), c.copiati ? "100.00" : "0.00");
        EXPECT_EQ(pds::lettera(p, tp::TP_1300), c.copiati ? 'X' : '\0');
        // Read back from the archive and not from the local buffer, since the stored period is
        // what a later run finds.
        const std::string scritto = prova::tutti("/usr/pag/0001/dip").at(0);
        // A blank period becomes 3, March stays 3, and February stays 2 because nothing was
        // copied.
        EXPECT_EQ(pds::intero(scritto.data(), dp::DIP_MESE_FONDO), c.copiati ? 3 : c.mese);
    }
    // Leaves the global flags blank for the tests that run later in the same process.
    std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
}

}  // namespace
}  // namespace kal::filing
