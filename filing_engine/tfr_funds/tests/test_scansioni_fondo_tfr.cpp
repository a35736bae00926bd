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
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using kal::testing::CostruttoreRecord;

std::string importo(const std::string& r, int offset) {
    return core::Dec::carica(r.data() + offset, 7).testo(2);
}

// The employee's fund data (kind "AB" at 536, amount 100 at 1379) go into tele_p 486-515 when
// the period of their last write (313, 315) is blank or the run's, and that period is then
// stored; another period keeps them out, while the payslip's amount at 663 is added to 444 and
// section flag 60 is raised in every case.
TEST(DatiFondoTFRTeleP, DatiDelFondoUnaVoltaPerPeriodo) {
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
    const std::string parametri = prova::parametri(2024, 3);
    const std::string azienda(2048, ' ');
    std::string supplementari(2048, ' ');
    supplementari[489] = 'X';
    std::string busta = CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2024)
                            .intero("BU_DIPENDENTE", 7)
                            .intero("BU_MESE", 3)
                            .testo("BU_GENERE", "A")
                            .intero("BU_NUMERO", 1)
                            .dati();
    core::Dec::daTesto("50")->salva(busta.data() + 663, 7);
    kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
    std::string altri = CostruttoreRecord("abuste").dati();
    altri.replace(0, 10, busta, 0, 10);
    altri[0] = 'D';
    kal::testing::aggiungiRecord("/usr/pag/0001/abuste", altri);
    const std::string zeri(2048, '\0');
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        std::string dipendente = CostruttoreRecord("dip")
                                     .testo("DIP_TIPO", "A")
                                     .intero("DIP_NUMERO", 7)
                                     .intero("DIP_ANNO", 2024)
                                     .dati();
        dipendente.replace(536, 2, "AB");
        core::Dec::daTesto("100")->salva(dipendente.data() + 1379, 7);
        core::salvaInt16(dipendente.data() + 313, static_cast<int16_t>(c.mese));
        core::salvaInt16(dipendente.data() + 315, static_cast<int16_t>(c.anno));
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", dipendente);
        const std::string mtele = prova::recordTele("mtele", "DC", 2024, 3, "1234567890", "7");
        std::string teleP(2048, '\0');
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
        EXPECT_EQ(sbDatiFondoTFRTeleP(mtele.data(), teleP.data(), parametri.data(), azienda.data(),
                                      dipendente.data(), supplementari.data(), busta.data(),
                                      zeri.data(), zeri.data()),
                  0);
        EXPECT_EQ(importo(teleP, 444), "50.00");
        EXPECT_EQ(IndicatoriSezioniLavoratore[20], 'S');
        EXPECT_EQ(teleP.substr(486, 2), c.copiati ? "AB" : std::string(2, '\0'));
        EXPECT_EQ(importo(teleP, 508), c.copiati ? "100.00" : "0.00");
        EXPECT_EQ(teleP[1300], c.copiati ? 'X' : '\0');
        const std::string scritto = prova::tutti("/usr/pag/0001/dip").at(0);
        EXPECT_EQ(core::caricaInt16(scritto.data() + 313), c.copiati ? 3 : c.mese);
    }
    std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
}

}  // namespace
}  // namespace kal::filing
