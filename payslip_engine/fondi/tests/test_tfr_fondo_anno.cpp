// The year-end TFR of a December base payslip: 2,150.00 a month, eleven months on the numeric
// card (TFR base and INPS base 23,650.00 each, TFR accrued 11 x 148.51 = 1,633.61). The year's
// TFR is 25,800.00 / 13.5 = 1,911.11, the fund's 0.50 % of the year's INPS base is 129.00, so
// December's TFR is 1,911.11 - 129.00 - 1,633.61 = 148.50.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/fondi/tfr_fondo_anno.hpp"
#include "payslip_engine/mensilita_tfr/aiuti_tfr_anno.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/numerica_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace nu = pds::numerica;
namespace sb = pds::sbuste;
namespace lf = labor::files;
using testing::dec;
using testing::importo;
using testing::progressivo;

// Computes the December TFR of one employee from three sources: the payslip in the context, the
// numeric card of the year and the fund rates in the tables. The constructor prepares what the
// cases share, then each case rewrites the card, changes one or more inputs, runs the calculation
// and restores what it changed. A positive result is read from the payslip; a negative one gives
// 0.00 there and leaves a remainder in the additional payslip data. The last two tests call the
// helper functions directly on plain buffers, without archives.
constexpr int DIPENDENTE = 12;
// Links the employee to the qualification record written in the constructor; the two must carry
// the same code.
constexpr int QUALIFICA = 5;

class TFRFondoAnno : public ::testing::Test {
  public:
    TFRFondoAnno() : sBuste_(4096, '\0') {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // This flag is shared by the whole module, hence the reset to 0 in the destructor.
        valoriModulo().flagValuta = 1;
        for (const char* a : {"buste", "abuste", "sbuste", "dip", "dipa", "dipc", "dipprec"})
            ::kal::testing::creaArchivio(a, "/usr/pag/0001/" + std::string(a));
        for (const char* a : {"tabe", "tabqu", "tabco", "ditte"})
            ::kal::testing::creaArchivio(a, "/usr/pag/base/" + std::string(a));
        pds::Record t(pds::tabe::tracciato);
        t.setTesto(pds::tabe::TE_TIPO, "1");
        t.setIntero(pds::tabe::TE_NUMERO, 1);
        // The rate is a percentage: 0.5 on the year's 25,800.00 gives the 129.00 that is taken off
        // the TFR.
        pds::setDec(t.dati(), pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE, dec("0.5"));
        EXPECT_EQ(::kal::testing::aggiungiRecord("/usr/pag/base/tabe", t.immagine()), 0);
        pds::Record q(pds::tabqu::tracciato);
        q.setTesto(pds::tabqu::TQ_TIPO, "2");
        q.setIntero(pds::tabqu::TQ_CODICE, QUALIFICA);
        // The code decides which fund rate applies: I1 takes the ordinary one, while D2 would take
        // the executives' rate, as the last test shows.
        q.setTesto(pds::tabqu::TQ_70, "I1");
        EXPECT_EQ(::kal::testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
        char* an = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, an);
        pds::setIntero(an, dip::DIP_ANNO, 2024);
        pds::setIntero(an, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(an, dip::DIP_QUALIFICA, QUALIFICA);
        pds::setData(an, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2018, 1, 1));
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_MESE, 12);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 12, 31));
        pds::setData(b, bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2018, 1, 1));
        // December is not on the card, so its 2,150.00 comes from the payslip and completes the
        // year: 23,650.00 + 2,150.00 = 25,800.00.
        pds::setDec(b, bu::BU_IMPONIBILE_TFR_MESE, dec("2150"));
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("2150"));
        pds::setDec(b, bu::BU_IMPONIBILE_CONTRIBUTI, dec("2150"));
        pds::recordVuoto(ab::tracciato, ctx_->altriDatiBusta);
        pds::recordVuoto(ab::tracciato, ctx_->datiNuovoConguaglio);
        // The context holds a bare pointer into the vector, so sBuste_ must not be resized or
        // reassigned while the context is in use.
        ctx_->datiSBuste = sBuste_.data();
        std::memcpy(ctx_->codiceDittaTesto, "   1", 4);
    }
    ~TFRFondoAnno() override { valoriModulo().flagValuta = 0; }

    // The numeric card of the year: eleven months of 2,150.00; `imposta` changes it.
    void scheda(const std::function<void(char*)>& imposta) {
        std::vector<char> s(2048, '\0');
        // The TFR base and the INPS base are separate figures: the first is divided by 13.5, the
        // second bears the fund's percentage. An element exempt from the fund therefore lowers
        // only the 129.00 and not the 1,911.11.
        pds::setDec(s.data(), progressivo("NU_PROGRESSIVO_0090"), dec("23650"));
        pds::setDec(s.data(), nu::NU_IMPONIBILE_INPS, dec("23650"));
        pds::setDec(s.data(), progressivo("NU_PROGRESSIVO_1162"), dec("1633.61"));
        // The change is applied after the defaults, so a case states only the figures that differ
        // from the ordinary year.
        imposta(s.data());
        // Writing again for the same year and employee replaces the card, which lets a case call
        // scheda a second time. A failed assertion here leaves only this helper; the test itself
        // goes on.
        ASSERT_EQ(
            lf::fnLAVAccessoNumericaDipendentiW32(s.data(), 2024, DIPENDENTE, lf::MODO_SCRIVI, 1),
            0);
    }
    // Adds a record instead of replacing one, which is why the loop creates the dipa archive anew
    // after each case.
    void supplementari(const std::function<void(char*)>& imposta) {
        pds::Record a(da::tracciato);
        a.setTesto(da::DA_TIPO, "A");
        a.setIntero(da::DA_NUMERO, DIPENDENTE);
        a.setIntero(da::DA_ANNO, 2024);
        imposta(a.dati());
        ASSERT_EQ(::kal::testing::aggiungiRecord("/usr/pag/0001/dipa", a.immagine()), 0);
    }
    // December's 13th-month payslip, computed before the base payslip and not yet on the card.
    void tredicesima() {
        pds::Record a(bu::tracciato);
        // The copy brings along the month's bases, so another 2,150.00 enters the year: 23,650.00
        // + 2,150.00 + 2,150.00 = 27,950.00.
        std::memcpy(a.dati(), ctx_.busta(), static_cast<std::size_t>(a.lunghezza()));
        pds::setLettera(a.dati(), bu::BU_TIPO, 'B');
        pds::setLettera(a.dati(), bu::BU_GENERE, 'A');
        // This is the field where the calculation leaves a payslip's TFR. The 13th month's own is
        // 2,150.00 / 13.5 = 159.26, which joins the accrued total: 1,633.61 + 159.26 = 1,792.87.
        pds::setDec(a.dati(), bu::BU_DIVISORE_QUOTE, dec("159.26"));
        ASSERT_EQ(::kal::testing::aggiungiRecord("/usr/pag/0001/buste", a.immagine()), 0);
    }

    ::kal::testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> sBuste_;
};

TEST_F(TFRFondoAnno, TFRNettoDelFondoDellAnno) {
    struct Caso {
        const char* nome;
        // Takes the fixture as an argument, so that a case can reach the context, the card and the
        // archives.
        std::function<void(TFRFondoAnno&)> imposta;
        const char* esonerato;
        const char* tfr;
        const char* residuo;
    } casi[] = {
        {"dicembre", [](TFRFondoAnno&) {}, "0", "148.50", "0.00"},
        // 100.00 already paid to the INPS treasury fund.
        {"TFR al fondo di tesoreria",
         [](TFRFondoAnno& f) {
             // The amount comes off the finished result: 148.50 - 100.00 = 48.50.
             pds::setDec(f.ctx_->altriDatiBusta, ab::AB_IMPORTO_CIG_STRAORDINARIA, dec("100"));
         },
         "0", "48.50", "0.00"},
        // 29.00 of the fund exempted: 1,911.11 - 100.00 - 1,633.61.
        {"fondo esonerato", [](TFRFondoAnno&) {}, "29", "177.50", "0.00"},
        // 9.00 of productivity bonus already on the year's figures, 20.00 in this payslip.
        {"quote dei premi di risultato",
         [](TFRFondoAnno& f) {
             // Both bonus shares lighten the fund's charge: 129.00 - 9.00 - 20.00 = 100.00, so the
             // TFR rises by 29.00 to 177.50.
             f.supplementari([](char* s) { pds::setDec(s, da::DA_QUOTA_FONDO_PREMI, dec("9")); });
             pds::setDec(f.sBuste_.data(), sb::SB_FONDO_PENSIONE_SGRAVATO, dec("20"));
         },
         "0", "177.50", "0.00"},
        // 5,800.00 of the year's base in an element exempt from the fund: 0.50 % of 20,000.00.
        {"elemento esente dal fondo",
         [](TFRFondoAnno& f) {
             f.scheda([](char* s) {
                 pds::setDec(s, nu::NU_IMPORTO_ELEMENTO, dec("5800"));
                 // The exempt share is a percentage of the element's amount; at 100 the whole
                 // 5,800.00 leaves the fund's base.
                 pds::setDec(s, nu::NU_QUOTA_ESENTE_ELEMENTO, dec("100"));
             });
         },
         "0", "177.50", "0.00"},
        // The 13th pay of December: 27,950.00 / 13.5 = 2,070.37, fund 139.75, accrued 1,792.87.
        {"tredicesima del mese", [](TFRFondoAnno& f) { f.tredicesima(); }, "0", "137.75", "0.00"},
        // 1,911.11 - 129.00 - 1,882.11 = -100.00: 10 % for the company, 5 % for the employee.
        {"TFR negativo in percentuale",
         [](TFRFondoAnno& f) {
             f.scheda([](char* s) {
                 pds::setDec(s, progressivo("NU_PROGRESSIVO_1162"), dec("1882.11"));
             });
             // The contributions are taken out of the 100.00 that is missing: 100.00 - 10.00 -
             // 5.00 = 85.00, stored as a positive remainder while the TFR becomes 0.00.
             dec("10").salva(f.ctx_->fondiPensione.aziendaFondo[2], 7);
             dec("5").salva(f.ctx_->fondiPensione.dipendenteFondo[2], 7);
         },
         "0", "0.00", "85.00"},
        {"percentuale del dipendente in anagrafica",
         [](TFRFondoAnno& f) {
             f.scheda([](char* s) {
                 pds::setDec(s, progressivo("NU_PROGRESSIVO_1162"), dec("1882.11"));
             });
             dec("10").salva(f.ctx_->fondiPensione.aziendaFondo[2], 7);
             dec("5").salva(f.ctx_->fondiPensione.dipendenteFondo[2], 7);
             // The employee's own 2 % takes the place of the 5 % in the table, and the company's
             // 10 % stays: 100.00 - 10.00 - 2.00 = 88.00.
             pds::setDec(f.ctx_->anagraficaDipendente, dip::DIP_ALIQUOTA_FONDO, dec("2"));
         },
         "0", "0.00", "88.00"},
        {"tabella ad importi",
         [](TFRFondoAnno& f) {
             f.scheda([](char* s) {
                 pds::setDec(s, progressivo("NU_PROGRESSIVO_1162"), dec("1882.11"));
             });
             // The letter F makes the two values amounts instead of percentages, so the remainder
             // is 100.00 - 20.00 - 30.00 = 50.00. It governs the elements at index 2, which count
             // from zero.
             f.ctx_->fondiPensione.modoFondo3 = 'F';
             dec("20").salva(f.ctx_->fondiPensione.aziendaFondo[2], 7);
             dec("30").salva(f.ctx_->fondiPensione.dipendenteFondo[2], 7);
         },
         "0", "0.00", "50.00"},
        {"contributi oltre il TFR negativo",
         [](TFRFondoAnno& f) {
             f.scheda([](char* s) {
                 pds::setDec(s, progressivo("NU_PROGRESSIVO_1162"), dec("1882.11"));
             });
             f.ctx_->fondiPensione.modoFondo3 = 'F';
             // 120.00 is more than the 100.00 missing, and the remainder stops at 0.00 instead of
             // turning negative.
             dec("120").salva(f.ctx_->fondiPensione.aziendaFondo[2], 7);
         },
         "0", "0.00", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TFRFondoAnno& f = *this;
        // The card is not among the data restored at the end of the loop, so the ordinary one is
        // written here, before the case makes its own changes.
        scheda([](char*) {});
        c.imposta(f);
        char esonerato[7];
        dec(c.esonerato).salva(esonerato, 7);
        EXPECT_EQ(
            sbCalcolaNettoTFRFondoPensione(ctx_.get(), ctx_->altriDatiBusta, esonerato, nullptr),
            0);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_DIVISORE_QUOTE), c.tfr);
        EXPECT_EQ(importo(ctx_->altriDatiBusta, ab::AB_TFR_NETTO_FONDO), c.residuo);
        // The next case starts from the same data.
        for (const char* a : {"buste", "dipa"})
            ::kal::testing::creaArchivio(a, "/usr/pag/0001/" + std::string(a));
        pds::setDec(ctx_->altriDatiBusta, ab::AB_IMPORTO_CIG_STRAORDINARIA, core::Dec{});
        pds::setDec(ctx_->anagraficaDipendente, dip::DIP_ALIQUOTA_FONDO, core::Dec{});
        // Filling in place keeps the buffer at the same address, which the pointer in the context
        // relies on.
        std::fill(sBuste_.begin(), sBuste_.end(), '\0');
        // Clears the rates and the mode letter together; otherwise an F or a percentage would
        // carry over into the next case.
        ctx_->fondiPensione = FondiPensioneContesto{};
    }
}

// The helper takes from the given total the bases of both payslips and the rows already on the
// card, then stores what is left in the first row without an amount.
TEST(AiutiTFRAnno, ImponibileScopertoNellaPrimaRigaLibera) {
    std::vector<char> busta(2048, '\0'), altra(2048, '\0'), s(2048, '\0');
    pds::setIntero(busta.data(), bu::BU_MESE, 12);
    pds::setDec(busta.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("300"));
    pds::setIntero(altra.data(), bu::BU_MESE, 11);
    pds::setDec(altra.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("200"));
    // This percentage of the other payslip becomes the exempt share of the new row, hence the
    // 40.00 expected below.
    pds::setDec(altra.data(), bu::BU_PERCENTUALE_QUALIFICA_PRECEDENTE, dec("40"));
    pds::setDec(s.data(), nu::NU_IMPORTO_ELEMENTO, dec("100"), 0);
    pds::setDec(s.data(), nu::NU_IMPORTO_ELEMENTO, dec("50"), 1);
    char a[7];
    dec("1000").salva(a, 7);
    sbAggiungiRigaImponibileEsente(busta.data(), altra.data(), s.data(), a);
    // 1,000.00 - 300.00 - 200.00 - 100.00 - 50.00.
    EXPECT_EQ(importo(s.data(), nu::NU_IMPORTO_ELEMENTO, 2), "350.00");
    EXPECT_EQ(importo(s.data(), nu::NU_QUOTA_ESENTE_ELEMENTO, 2), "40.00");
    // The same payslip counts its base once; with three rows set nothing is stored.
    std::vector<char> vuota(2048, '\0');
    // Passing one payslip in both places takes its 200.00 off once: 1,000.00 - 200.00 = 800.00.
    // The card is empty, so the amount goes to row 0.
    sbAggiungiRigaImponibileEsente(altra.data(), altra.data(), vuota.data(), a);
    EXPECT_EQ(importo(vuota.data(), nu::NU_IMPORTO_ELEMENTO, 0), "800.00");
    // The first call filled row 2, so the card now has its three rows. Comparing the whole buffer
    // shows a change in any byte, not just in the amounts.
    const std::vector<char> prima = s;
    sbAggiungiRigaImponibileEsente(busta.data(), altra.data(), s.data(), a);
    EXPECT_EQ(s, prima);
}

// The exempt share reduces the rate in proportion: 0.50 x (100 - 40) / 100 = 0.30. At 100 the
// function answers 1 and gives back the full 0.50, so the answer, and not the rate, tells that the
// whole base is exempt.
TEST(AiutiTFRAnno, AliquotaDelFondoLasciataDallaQuotaEsente) {
    valoriModulo().flagValuta = 1;
    std::vector<char> qualifica(2048, ' '), tabe(2048, '\0');
    pds::setDec(tabe.data(), pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE, dec("0.5"));
    pds::setDec(tabe.data(), pds::tabe::TE_ALIQUOTA_FONDO_PENSIONE_DIRIGENTI, dec("0.75"));
    struct Caso {
        const char* codice;
        const char* quota;
        int risposta;
        const char* aliquota;
    } casi[] = {{"I1", "0", 0, "0.50"},
                {"I1", "40", 0, "0.30"},
                {"I1", "100", 1, "0.50"},
                {"D2", "0", 0, "0.75"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.codice) + " " + c.quota);
        pds::setTesto(qualifica.data(), pds::tabqu::TQ_70, c.codice);
        char quota[7], risultato[7];
        dec(c.quota).salva(quota, 7);
        EXPECT_EQ(fnQuotaNonCopertaPercentuale(qualifica.data(), quota, tabe.data(), risultato),
                  c.risposta);
        EXPECT_EQ(core::Dec::carica(risultato, 7).testo(2), c.aliquota);
    }
    // No fixture restores the flag in this test, so it is put back by hand.
    valoriModulo().flagValuta = 0;
}

}  // namespace
}  // namespace kal::payslip
