// The RDCLAV relief of a payslip and its row: the smallest of the prorated monthly caps, the
// annual amount's instalment and the month's net contributions, less what the month's earlier
// payslips took; and the row a signed amount is put on by personalisation.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/importo_rdclav.hpp"
#include "payslip_engine/imposta/imponibile_irpef.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace da = pds::dipa;
namespace sb = pds::sbuste;
namespace rcb = pds::riga_causale_busta;
using core::Dec;
using testing::dec;
using testing::giorno;
using testing::importo;

class ImportoRdclav : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("sbuste", "/usr/pag/0001/sbuste");
        pds::recordVuoto(di::tracciato, ctx_->anagraficaDipendente);
        pds::recordVuoto(da::tracciato, ctx_->datiSupplementariDipendente);
        pds::recordVuoto(ab::tracciato, ctx_->altriDatiBusta);
        pds::recordVuoto(sb::tracciato, sBuste_);
        // Hired on 1 June 2023 with the income-support hiring relief (type 11, "RDCM"): a monthly
        // cap of 780.00 and the benefit of 550.00 a month (6,600.00 over 12 months), until
        // 30 November 2024.
        char* s = ctx_->datiSupplementariDipendente;
        pds::setIntero(s, da::DA_TIPO_ESONERO, 11);
        pds::setTesto(s, da::DA_CODICE_ESONERO, "RDCM");
        pds::setData(s, da::DA_DATA_ASSUNZIONE, giorno(2023, 6, 1));
        pds::setData(s, da::DA_FINE_ESONERO, giorno(2024, 11, 30));
        pds::setDec(s, da::DA_LIMITE_MENSILE, dec("780"), 0);
        pds::setDec(s, da::DA_IMPORTO_INCENTIVO, dec("6600"));
        pds::setIntero(s, da::DA_MESI_INCENTIVO, 12);
        pds::setData(ctx_->anagraficaDipendente, di::DIP_DATA_ASSUNZIONE, giorno(2023, 6, 1));
        char* b = ctx_.busta();
        pds::setData(b, bu::BU_PERIODO_INIZIO, giorno(2024, 3, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, giorno(2024, 3, 31));
        // INPS withholdings of 2,332.67 at 9.19 %.
        pds::setDec(b, bu::BU_RITENUTE_INPS, dec("214.37"));
    }
    std::string rdclav() {
        sbCalcolaImportoRDCLAV(ctx_.get(), ctx_->anagraficaDipendente,
                               ctx_->datiSupplementariDipendente, ctx_.busta(),
                               ctx_->altriDatiBusta, ctx_->datiNuovoConguaglio, sBuste_);
        return importo(sBuste_, sb::SB_IMPORTO_RDCLAV);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    char sBuste_[4096] = {};
};

TEST_F(ImportoRdclav, IlMinoreDeiLimiti) {
    // The whole of March: the net contributions (214.37) are the smallest.
    EXPECT_EQ(rdclav(), "214.37");
    // With larger contributions the benefit's instalment (550.00) is the smallest; the additional
    // IVS contribution and the new-adjustment amount are not contributions of the relief.
    pds::setDec(ctx_.busta(), bu::BU_RITENUTE_INPS, dec("900"));
    pds::setDec(ctx_.busta(), bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE, dec("20"));
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_IMPORTO_FONDO_BUSTA_LAVORATORE, dec("30"));
    EXPECT_EQ(rdclav(), "550.00");
    pds::setDec(ctx_.busta(), bu::BU_RITENUTE_INPS, dec("560"));
    EXPECT_EQ(rdclav(), "510.00");
    // Hired on 11 March: 21 days of 31, the instalment 550.00 x 21 / 31.
    pds::setDec(ctx_.busta(), bu::BU_RITENUTE_INPS, dec("900"));
    pds::setData(ctx_->anagraficaDipendente, di::DIP_DATA_ASSUNZIONE, giorno(2024, 3, 11));
    EXPECT_EQ(rdclav(), "372.58");
    // The relief's own end on 20 March: days 11 to 20.
    pds::setData(ctx_->datiSupplementariDipendente, da::DA_FINE_ESONERO, giorno(2024, 3, 20));
    EXPECT_EQ(rdclav(), "177.42");
}

TEST_F(ImportoRdclav, NienteFuoriDalRegime) {
    const struct {
        int tipo;
        const char* codice;
        int32_t riferimento;
        int32_t fine;
    } casi[] = {// another exemption
                {12, "    ", giorno(2024, 3, 1), giorno(2024, 11, 30)},
                // the 2022 regime before October 2022
                {11, "RDCM", giorno(2022, 9, 1), giorno(2024, 11, 30)},
                // the relief ended in February
                {11, "RDCM", giorno(2024, 3, 1), giorno(2024, 2, 29)}};
    for (const auto& c : casi) {
        char* s = ctx_->datiSupplementariDipendente;
        pds::setIntero(s, da::DA_TIPO_ESONERO, c.tipo);
        pds::setTesto(s, da::DA_CODICE_ESONERO, c.codice);
        pds::setData(s, da::DA_FINE_ESONERO, c.fine);
        pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, c.riferimento);
        pds::setDec(sBuste_, sb::SB_IMPORTO_RDCLAV, dec("99"));
        EXPECT_EQ(rdclav(), "0.00") << c.tipo << " " << c.riferimento;
    }
    // The former regime (type 11 without "RDCM") applies whatever the month.
    pds::setIntero(ctx_->datiSupplementariDipendente, da::DA_TIPO_ESONERO, 11);
    pds::setTesto(ctx_->datiSupplementariDipendente, da::DA_CODICE_ESONERO, "    ");
    pds::setData(ctx_->datiSupplementariDipendente, da::DA_FINE_ESONERO, giorno(2024, 11, 30));
    pds::setData(ctx_.busta(), bu::BU_PERIODO_INIZIO, giorno(2024, 3, 1));
    EXPECT_EQ(rdclav(), "214.37");
}

TEST_F(ImportoRdclav, BustePrecedentiDelMese) {
    // The month's base payslip took 100.00; this second payslip of March gets the rest.
    pds::Record prima(bu::tracciato);
    prima.setTesto(bu::BU_TIPO, "B");
    prima.setIntero(bu::BU_ANNO, 2024);
    prima.setIntero(bu::BU_DIPENDENTE, 12);
    prima.setIntero(bu::BU_MESE, 3);
    prima.setTesto(bu::BU_GENERE, "B");
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", prima.immagine()), 0);
    char sPrima[4096] = {};
    pds::recordVuoto(sb::tracciato, sPrima);
    pds::setDec(sPrima, sb::SB_IMPORTO_RDCLAV, dec("100"));
    ASSERT_EQ(labor::files::fnLAVAccessoDatiArchivioSBusteW32(prima.dati(), sPrima,
                                                              labor::files::MODO_SCRIVI_ESTESO, 0),
              0);
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    EXPECT_EQ(rdclav(), "114.37");
}

TEST_F(ImportoRdclav, RigaDellaPersonalizzazione) {
    prova::scriviDefinizioni(
        {prova::definizione(9401, "RDCLAV", '+'), prova::definizione(9402, "RDCLAV", '-')});
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    auto valorizza = [&](const char* importo) {
        char v[7];
        dec(importo).salva(v, 7);
        sbValorizzaRigaPersonalizzazione(ctx_.get(), "RDCLAV", v);
    };
    // A positive amount: the '+' item, rounded; a negative one the '-' item on the same row.
    valorizza("214.374");
    const char* r = ctx_->righeCausali[1];
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 9401);
    EXPECT_EQ(pds::lettera(r, rcb::RCB_TIPO), 'C');
    EXPECT_EQ(importo(r, rcb::RCB_IMPORTO_UNITARIO), "214.37");
    EXPECT_EQ(importo(r, rcb::RCB_IMPORTO), "214.37");
    valorizza("-50");
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 9402);
    EXPECT_EQ(pds::lettera(r, rcb::RCB_SEGNO), '-');
    EXPECT_EQ(importo(r, rcb::RCB_IMPORTO_UNITARIO), "50.00");
    EXPECT_EQ(importo(r, rcb::RCB_IMPORTO), "-50.00");
    // A zero amount takes the row away; the rows stay compact.
    prova::riga(ctx_.get(), 2, 'C', 7, "ALTRAV");
    valorizza("0");
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 7);
    EXPECT_EQ(codiceRiga(ctx_.get(), 2), 0);
}

}  // namespace
}  // namespace kal::payslip
