// The TFR shares and the termination mark of the worker's payslips of the month, as the fund data
// of the declaration reads them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/tfr_funds/quote_tfr_mese.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace dt = pds::ditte;

constexpr int ANNO = 2023, MESE = 3;

// The TFR and termination marks of employee 7's payslips of March 2023 over the positions 1 and
// 2 of a company keeping the TFR shares on the payslip.
class RilevaImportiBuste : public ::testing::Test {
  protected:
    void SetUp() override {
        prova::registraAziendaLavoro(prova::AZIENDA);
        for (const char* a : {"buste", "abuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        for (const auto& [numero, codice] :
             {std::pair{1, "1111111111"}, std::pair{2, "2222222222"}})
            kal::testing::aggiungiRecord("/usr/pag/base/inps",
                                         testing::CostruttoreRecord("inps")
                                             .testo("IN_TIPO", "A")
                                             .intero("IN_DITTA", prova::AZIENDA)
                                             .intero("IN_NUMERO", numero)
                                             .testo("IN_CODICE", codice)
                                             .dati());
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        azienda_.assign(static_cast<std::size_t>(dt::tracciato.lunghezza), ' ');
        pds::setIntero(azienda_.data(), dt::DT_DITTA, prova::AZIENDA);
        pds::setTesto(azienda_.data(), dt::DT_QUOTE_TFR, "S");
        dipendente_.assign(static_cast<std::size_t>(pds::dip::tracciato.lunghezza), ' ');
        pds::setIntero(dipendente_.data(), pds::dip::DIP_ANNO, ANNO);
        pds::setIntero(dipendente_.data(), pds::dip::DIP_NUMERO, 7);
    }

    // A payslip of employee 7 with the TFR shares of its new-adjustment data (none: no data).
    static void busta(char genere, int numero, int mese, int posizione, const char* quota1,
                      const char* quota2, char cessazione) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", ANNO)
                            .intero("BU_DIPENDENTE", 7)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_NUMERO", numero)
                            .intero("BU_POSIZIONE_INPS", posizione)
                            .testo("BU_CONGUAGLIO_CESSAZIONE", std::string(1, cessazione))
                            .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        if (quota1 == nullptr) return;
        std::string nc(static_cast<std::size_t>(pds::abuste::tracciato.lunghezza), '\0');
        pds::setDec(nc.data(), pds::abuste::AB_QUOTA_TFR_1, kal::testing::dec(quota1));
        pds::setDec(nc.data(), pds::abuste::AB_QUOTA_TFR_2, kal::testing::dec(quota2));
        ASSERT_EQ(labor::files::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(b.data(), nc.data(),
                                                                               3, 1, 0),
                  0);
    }

    // The three flags, starting at 0, after the walk with the position filter.
    std::vector<int> flag(const std::string& filtro = "") {
        const std::string p = prova::parametri(ANNO, MESE, 'D', 0, filtro);
        const std::string lavoratore =
            prova::recordTele("mtele", "DC", ANNO, MESE, "1111111111", "RSSMRA80A01H501U");
        int f1 = 0, f2 = 0, f3 = 0;
        sbRilevaImportiBusteMese(p.data(), azienda_.data(), dipendente_.data(), lavoratore.data(),
                                 &f1, &f2, &f3);
        return {f1, f2, f3};
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string azienda_, dipendente_;
};

// Each mark comes from a payslip that counts: the share at 1490 from the additional payslip, the
// one at 1497 from the base payslip of position 2 (out of a filter on position 1), the mark at
// 1920 from a payslip of the same position; a payslip without new-adjustment data, one without a
// position and one of April add nothing.
TEST_F(RilevaImportiBuste, FlagDalleBusteCheContano) {
    busta('A', 0, MESE, 1, "12.50", "0", ' ');
    busta('B', 0, MESE, 2, "0", "8", ' ');
    busta('B', 1, MESE, 1, "0", "0", 'S');
    busta('B', 2, MESE, 1, nullptr, nullptr, 'S');
    busta('B', 3, MESE, 0, "5", "5", ' ');
    busta('B', 0, MESE + 1, 1, "5", "5", 'S');
    EXPECT_EQ(flag(), (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(flag("1111111111"), (std::vector<int>{-1, 0, -1}));
    EXPECT_EQ(flag("2222222222"), (std::vector<int>{0, -1, 0}));
}

// A company that does not keep the TFR shares on the payslip, or a payslip archive that cannot be
// opened (said): the flags keep their values.
TEST_F(RilevaImportiBuste, SenzaQuoteTfrOSenzaArchivio) {
    busta('B', 0, MESE, 1, "12.50", "8", 'S');
    pds::setTesto(azienda_.data(), dt::DT_QUOTE_TFR, "N");
    EXPECT_EQ(flag(), (std::vector<int>{0, 0, 0}));
    pds::setTesto(azienda_.data(), dt::DT_QUOTE_TFR, "S");
    for (const auto& f : std::filesystem::directory_iterator(radice.cartellaDati("/usr/pag/0001")))
        if (f.path().stem() == "buste") std::filesystem::remove(f.path());
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/buste");
    EXPECT_EQ(flag(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
