// The comparison month of an apprentice: the months run from the level date (or the hiring
// date) to the payslip's reference date, the count the level's intervals make of them, the end
// of the apprenticeship, and the exported query over a payslip record.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "payslip_engine/testata/mese_confronto_apprendista.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/mese_confronto_apprendista.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tabco;
namespace td = pds::tabco_dettaglio;
namespace tv = pds::tabco_voci;
using core::numeroGiorno;

constexpr int CONTRATTO = 37;
constexpr int PROGRESSIVO = 5;

class MeseConfrontoApprendista : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        a_ = ctx_->anagraficaDipendente;
        pds::setLettera(a_, dip::DIP_TIPO, 'A');
        pds::setIntero(a_, dip::DIP_NUMERO, 12);
        pds::setIntero(a_, dip::DIP_ANNO, 2024);
        pds::setLettera(a_, dip::DIP_LIVELLO, 'C');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    // The contract with an apprentices' level of two 12-month intervals (80% then 90%).
    void contrattoConIntervalli() {
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string c(2048, '\0');
        pds::setLettera(c.data(), tc::TC_TIPO, '1');
        pds::setIntero(c.data(), tc::TC_CONTRATTO_NUMERO, CONTRATTO);
        pds::setLettera(c.data(), tc::TC_LIVELLO, 'C');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
        pds::setTesto(a_, dip::DIP_CONTRATTO, std::string(pds::testo(c.data(), tc::TC_CONTRATTO)));
        testing::creaArchivio("tabcoint", "/usr/pag/base/tabcoint");
        for (int n = 1; n <= 2; ++n) {
            std::string r(2048, '\0');
            pds::setLettera(r.data(), td::TD_TIPO, '1');
            pds::setIntero(r.data(), td::TD_CONTRATTO, CONTRATTO);
            pds::setLettera(r.data(), td::TD_VARIANTE, 'C');
            pds::setLettera(r.data(), td::TD_GENERE, 'A');
            pds::setIntero(r.data(), td::TD_PROGRESSIVO, PROGRESSIVO);
            pds::setIntero(r.data(), td::TD_NUMERO, n);
            pds::setIntero(r.data(), tv::TV_INT_NUMERO, n);
            pds::setIntero(r.data(), tv::TV_INT_MESI, 12);
            pds::setDec(r.data(), tv::TV_INT_PERCENTUALE, core::Dec::daIntero(70 + 10 * n));
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcoint", r), 0);
        }
        pds::setIntero(a_, dip::DIP_PROGRESSIVO_LIVELLO, PROGRESSIVO);
    }
    void date(int32_t assunzione, int32_t livello, int32_t riferimento) {
        pds::setData(a_, dip::DIP_DATA_ASSUNZIONE, assunzione);
        pds::setData(a_, dip::DIP_DATA_LIVELLO, livello);
        pds::setData(ctx_.busta(), bu::BU_DATA, riferimento);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    char* a_ = nullptr;
};

TEST_F(MeseConfrontoApprendista, MesiDallInizioAllaDataDiRiferimentoSenzaTabelle) {
    struct Caso {
        int32_t assunzione, livello, riferimento;
        int mesi;
    } casi[] = {
        {numeroGiorno(2023, 3, 15), 0, numeroGiorno(2023, 6, 10), 2},
        {numeroGiorno(2023, 3, 15), 0, numeroGiorno(2023, 6, 15), 3},
        {numeroGiorno(2023, 3, 1), 0, numeroGiorno(2023, 6, 10), 3},
        {numeroGiorno(2023, 3, 1), 0, numeroGiorno(2023, 6, 15), 3},
        // The level date, when set, starts the count.
        {numeroGiorno(2021, 9, 1), numeroGiorno(2023, 3, 15), numeroGiorno(2023, 6, 10), 2},
        // A start in a later year than the reference date.
        {numeroGiorno(2025, 1, 1), 0, numeroGiorno(2024, 3, 31), -10},
    };
    for (const Caso& c : casi) {
        date(c.assunzione, c.livello, c.riferimento);
        EXPECT_EQ(fnMeseConfrontoApprendista(ctx_.get()), c.mesi) << c.riferimento;
    }
}

TEST_F(MeseConfrontoApprendista, IlLivelloCambiaNelMeseDelPrimoAnno) {
    // Hired on 21 March 2023: the first interval (80%) ends on 20 March 2024, so the March 2024
    // payslip dated the 31st is in the 13th month, the first of the 90% interval; the 20th is still
    // the 12th.
    contrattoConIntervalli();
    struct Caso {
        int32_t riferimento;
        int mesi;
    } casi[] = {{numeroGiorno(2024, 3, 20), 11},
                {numeroGiorno(2024, 3, 31), 12},
                {numeroGiorno(2024, 2, 29), 11}};
    for (const Caso& c : casi) {
        date(numeroGiorno(2023, 3, 21), 0, c.riferimento);
        EXPECT_EQ(fnMeseConfrontoApprendista(ctx_.get()), c.mesi) << c.riferimento;
    }

    labor::accordi::StrutturaIntervalloApprendista s{};
    labor::accordi::sbImpostaStruttura_ArchTabcoW32(&s.Richiesta, "/usr/pag/base", '1', CONTRATTO,
                                                    'C', 'A');
    s.InizioApprendistato = numeroGiorno(2023, 3, 21);
    s.DataRiferimento = numeroGiorno(2024, 3, 31);
    s.TipoRiferimento = 2;
    int32_t mesi = 0;
    labor::accordi::sbCalcolaMeseConfrontoEDataFineApprendistatoW32(&s, &mesi, PROGRESSIVO);
    EXPECT_EQ(mesi, 12);
    // Two years of apprenticeship end on 20 March 2025.
    EXPECT_EQ(s.FineIntervallo, numeroGiorno(2025, 3, 20));
    // A level without intervals leaves the count and gives no end.
    mesi = 7;
    labor::accordi::sbCalcolaMeseConfrontoEDataFineApprendistatoW32(&s, &mesi, PROGRESSIVO + 1);
    EXPECT_EQ(mesi, 7);
    EXPECT_EQ(s.FineIntervallo, 0);
}

TEST_F(MeseConfrontoApprendista, LaRichiestaEsportataLeggeIlDipendenteDellaBusta) {
    contrattoConIntervalli();
    date(numeroGiorno(2023, 3, 21), 0, numeroGiorno(2024, 3, 31));
    using Routine = int32_t (*)(const char*, int32_t);
    const auto esportata =
        reinterpret_cast<Routine>(trovaEsportazione("_fnVerificaMeseLivelloApprendistaW32@8"));
    ASSERT_NE(esportata, nullptr);
    ASSERT_EQ(reinterpret_cast<void (*)()>(esportata),
              trovaEsportazione("fnVerificaMeseLivelloApprendista"));
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    pds::Record ditta(pds::ditte::tracciato);
    ditta.setTesto(pds::ditte::DT_TIPO, "A");
    ditta.setIntero(pds::ditte::DT_DITTA, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", ditta.immagine()), 0);
    // Without the employee's master (and supplementary data) the answer is 0.
    EXPECT_EQ(esportata(ctx_.busta(), 0), 0);
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    testing::creaArchivio("dipa", "/usr/pag/0001/dipa");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", std::string(a_, 2048)), 0);
    EXPECT_EQ(esportata(ctx_.busta(), 0), 0);
    std::string supplementari(2048, '\0');
    pds::setLettera(supplementari.data(), dip::DIP_TIPO, 'A');
    pds::setIntero(supplementari.data(), dip::DIP_NUMERO, 12);
    pds::setIntero(supplementari.data(), dip::DIP_ANNO, 2024);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", supplementari), 0);
    EXPECT_EQ(esportata(ctx_.busta(), 0), 12);
}

}  // namespace
}  // namespace kal::payslip
