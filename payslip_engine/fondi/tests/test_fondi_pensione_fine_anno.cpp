// The year-end figures of a pension fund with a yearly ceiling: the months of the year in the
// fund, the ceiling test of the adjustment year's fund, the year's contributions worked again on
// the months in the fund, and the APAST amount of a stored payslip.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/fondi_pensione.hpp"
#include "payslip_engine/fondi/fondi_pensione_fine_anno.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fondo.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace fo = pds::fondo;
namespace nu = pds::numerica;
using testing::dec;
using testing::giorno;

constexpr int FONDO = 9;
constexpr int SEZIONE = 1;
constexpr int DIPENDENTE = 21;

TEST(MesiFondoAnno, DallIngressoAllaFineDellAnno) {
    pds::Record busta(bu::tracciato);
    busta.setIntero(bu::BU_ANNO, 2024);
    struct Caso {
        int32_t assunzione, inizio, fine;
        int mesi;
    } casi[] = {
        {giorno(2019, 3, 1), giorno(2024, 4, 1), 0, 9},
        {giorno(2019, 3, 1), giorno(2024, 4, 16), 0, 9},  // 15 days of April
        {giorno(2019, 3, 1), giorno(2024, 4, 17), 0, 8},  // 14 days
        {giorno(2024, 2, 10), 0, 0, 11},                  // hired in February, no start date
        {giorno(2019, 3, 1), 0, 0, 12},                   // hired before the year
        {giorno(2019, 3, 1), giorno(2023, 5, 1), 0, 12},  // in the fund before the year
        {giorno(2019, 3, 1), 0, giorno(2024, 9, 14), 8},  // gone on 14 September
        {giorno(2019, 3, 1), 0, giorno(2024, 9, 15), 9},
        {giorno(2019, 3, 1), giorno(2024, 6, 1), giorno(2025, 1, 31), 12},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnMesiFondoAnno(c.assunzione, c.inizio, c.fine, busta.dati()), c.mesi)
            << core::dataDaNumero(c.inizio).mese << "/" << core::dataDaNumero(c.inizio).giorno
            << " fine " << core::dataDaNumero(c.fine).mese;
}

// A contractual fund with a yearly ceiling of 30,000.00 (company 2 %, worker 1 %) and a limit of
// 45,000.00 above it (company 1 %, worker 0.50 %); the employee joined it on 1 April 2024.
class FondoFineAnno : public ::testing::Test {
  public:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"buste", "dip", "cbuste"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        fondo(' ', "30000", "45000");
        anagrafica(2024, "0");
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_MESE, 12);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setDec(b, bu::BU_IMPONIBILE_FONDO_MESE, dec("4000"));
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, 12);
    }
    void TearDown() override { valoriModulo().flagValuta = 0; }

    void fondo(char modo, const char* massimale, const char* limite) {
        pds::Record f(fo::tracciato);
        f.setTesto(fo::FO_TIPO, "S");
        f.setIntero(fo::FO_CODICE, FONDO);
        f.setIntero(fo::FO_SOTTOCODICE, SEZIONE);
        f.setTesto(fo::FO_CON_MASSIMALE_1, "S");
        f.setDec(fo::FO_MASSIMALE_1, dec(massimale));
        f.setDec(fo::FO_LIMITE_1, dec(limite));
        f.setDec(fo::FO_AZIENDA_FONDO_1, dec("2"));
        f.setDec(fo::FO_DIPENDENTE_FONDO_1, dec("1"));
        f.setDec(fo::FO_AZIENDA_ULTERIORE_1, dec("1"));
        f.setDec(fo::FO_DIPENDENTE_ULTERIORE_1, dec("0.5"));
        f.setTesto(fo::FO_MODO_FONDO_1, std::string(1, modo));
        testing::creaArchivio("fondo", ARCHIVIO_FONDO_PENSIONE);
        ASSERT_EQ(testing::aggiungiRecord(ARCHIVIO_FONDO_PENSIONE, f.immagine()), 0);
    }
    void anagrafica(int anno, const char* percentualeDipendente) {
        std::vector<char> a(2048, '\0');
        pds::recordVuoto(dip::tracciato, a.data());
        pds::setLettera(a.data(), dip::DIP_TIPO, 'A');
        pds::setIntero(a.data(), dip::DIP_ANNO, anno);
        pds::setIntero(a.data(), dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a.data(), dip::DIP_CODICE_FONDO, FONDO);
        pds::setIntero(a.data(), dip::DIP_SOTTOCODICE_FONDO, SEZIONE);
        pds::setDec(a.data(), dip::DIP_DIPENDENTE_FONDO_1, dec(percentualeDipendente));
        ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(a.data(), anno, DIPENDENTE,
                                                                    labor::files::MODO_SCRIVI, 0),
                  0);
        std::memcpy(ctx_->anagraficaDipendente, a.data(), a.size());
    }
    void scheda(const char* base, const char* azienda, const char* dipendente) {
        std::vector<char> s(2048, '\0');
        pds::setDec(s.data(), nu::NU_IMPONIBILE_FONDO_1, dec(base));
        pds::setDec(s.data(), nu::NU_AZIENDA_FONDO_1, dec(azienda));
        pds::setDec(s.data(), nu::NU_DIPENDENTE_FONDO_1, dec(dipendente));
        ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(s.data(), 2024, DIPENDENTE,
                                                                  labor::files::MODO_SCRIVI, 1),
                  0);
    }
    // November's additional payslip, not yet on the numeric card.
    void novembre() {
        pds::Record n(bu::tracciato);
        n.setTesto(bu::BU_TIPO, "B");
        n.setIntero(bu::BU_ANNO, 2024);
        n.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        n.setIntero(bu::BU_MESE, 11);
        n.setTesto(bu::BU_GENERE, "A");
        n.setDec(bu::BU_IMPONIBILE_FONDO_MESE, dec("2000"));
        n.setDec(bu::BU_FONDO, dec("40"));
        n.setDec(bu::BU_FP_RETRIBUZIONE_CONVENZIONALE, dec("20"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", n.immagine()), 0);
    }
    std::string quote() {
        return pds::dec(ctx_.busta(), bu::BU_FONDO).testo(2) + " " +
               pds::dec(ctx_.busta(), bu::BU_FP_RETRIBUZIONE_CONVENZIONALE).testo(2);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(FondoFineAnno, FondoConMassimaleDellAnnoDiConguaglio) {
    EXPECT_EQ(fnFondoConMassimaleAnnuo(ctx_.get(), ctx_->anagraficaDipendente, 1), 1);
    EXPECT_EQ(fnFondoConMassimaleAnnuo(ctx_.get(), ctx_->anagraficaDipendente, 2), 0);
    fondo(' ', "0", "0");
    EXPECT_EQ(fnFondoConMassimaleAnnuo(ctx_.get(), ctx_->anagraficaDipendente, 1), 0);
    // February 2025, the company's adjustment month: the master of 2024 is read; none of 2025.
    fondo(' ', "30000", "45000");
    pds::setIntero(ctx_.busta(), bu::BU_ANNO, 2025);
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 2);
    EXPECT_EQ(fnFondoConMassimaleAnnuo(ctx_.get(), ctx_->anagraficaDipendente, 1), 0);
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO, 2);
    EXPECT_EQ(fnFondoConMassimaleAnnuo(ctx_.get(), ctx_->anagraficaDipendente, 1), 1);
}

// Nine months in the fund: ceiling 22,500.00, limit 33,750.00. This payslip's shares become what
// the year owes less the card's and the earlier payslips'.
TEST_F(FondoFineAnno, ContributiDellAnnoRifattiSuiMesiNelFondo) {
    struct Caso {
        const char* nome;
        const char *base, *azienda, *dipendente;
        bool conNovembre;
        const char* percentualeDipendente;
        const char* attese;
    } casi[] = {
        // 22,000.00 within the ceiling: 440.00 and 220.00 less 360.00 and 180.00.
        {"entro il massimale", "18000", "360", "180", false, "0", "80.00 40.00"},
        // The master's own worker rate, 1.50 %: 330.00 - 180.00.
        {"aliquota del dipendente", "18000", "360", "180", false, "1.5", "80.00 150.00"},
        // With November's 2,000.00: 24,000.00; 450.00 + 1 % of 1,500.00 less 400.00, 225.00 +
        // 0.50 % of 1,500.00 less 200.00.
        {"con la busta di novembre", "18000", "360", "180", true, "0", "65.00 32.50"},
        // 36,000.00 past the limit: 450.00 + 112.50 and 225.00 + 56.25, less more than that
        // already paid: the December payslip gives it back.
        {"oltre il limite", "32000", "640", "320", false, "0", "-77.50 -38.75"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        scheda(c.base, c.azienda, c.dipendente);
        anagrafica(2024, c.percentualeDipendente);
        if (c.conNovembre) novembre();
        sbRicalcoloFondoFineAnno(ctx_.get(), 9, 1, ctx_->anagraficaDipendente);
        EXPECT_EQ(quote(), c.attese);
    }
}

// A fund paid in fixed amounts takes the year's totals: the card's and November's.
TEST_F(FondoFineAnno, FondoAImportiFissi) {
    fondo('F', "30000", "45000");
    scheda("18000", "360", "180");
    novembre();
    sbRicalcoloFondoFineAnno(ctx_.get(), 9, 1, ctx_->anagraficaDipendente);
    EXPECT_EQ(quote(), "400.00 200.00");
}

// Without the numeric card or the fund nothing changes.
TEST_F(FondoFineAnno, SenzaSchedaOFondoNienteCambia) {
    pds::setDec(ctx_.busta(), bu::BU_FONDO, dec("12"));
    sbRicalcoloFondoFineAnno(ctx_.get(), 9, 1, ctx_->anagraficaDipendente);
    EXPECT_EQ(quote(), "12.00 0.00");
    scheda("18000", "360", "180");
    testing::creaArchivio("fondo", ARCHIVIO_FONDO_PENSIONE);
    sbRicalcoloFondoFineAnno(ctx_.get(), 9, 1, ctx_->anagraficaDipendente);
    EXPECT_EQ(quote(), "12.00 0.00");
}

TEST_F(FondoFineAnno, ImportoDellaCausaleApast) {
    prova::scriviDefinizioni({prova::definizione(410, "APAST"), prova::definizione(411, "ALTRO")});
    pds::Record busta(bu::tracciato);
    std::memcpy(busta.dati(), ctx_.busta(), static_cast<std::size_t>(busta.lunghezza()));
    pds::Record causali(cb::tracciato);
    prova::copiaChiave(causali.dati(), busta.dati(), 'C');
    causali.setIntero(cb::CB_CODICE, 411, 0);
    causali.setDec(cb::CB_IMPORTO, dec("100"), 0);
    causali.setIntero(cb::CB_CODICE, 410, 1);
    causali.setDec(cb::CB_IMPORTO, dec("25.82"), 1);
    char importo[7];
    EXPECT_NE(fnImportoCausaleAPAST(busta.dati(), importo), 0);
    EXPECT_EQ(core::Dec::carica(importo, 7).testo(2), "0.00");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", causali.immagine()), 0);
    EXPECT_EQ(fnImportoCausaleAPAST(busta.dati(), importo), 0);
    EXPECT_EQ(core::Dec::carica(importo, 7).testo(2), "25.82");
}

}  // namespace
}  // namespace kal::payslip
