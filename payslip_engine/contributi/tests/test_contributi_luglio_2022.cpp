// A clerk's July 2022 payslip through the payslip's contribution steps: the 2022 exemption with
// the occupational requirement, then the INPS driver with the IVS reduction of the month and the
// 2022 recoveries, which leave a clerk of an ordinary sector with his own month's figures.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/contributi/esonero_2022.hpp"
#include "payslip_engine/fondi/driver_contributi.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tq = pds::tabqu;
namespace rcb = pds::riga_causale_busta;
using testing::dec;
using testing::importo;

// The tabqu record and the payslip share this code, so change it here and not in one of them. The
// payslip would otherwise point to a qualification that has no record.
constexpr int QUALIFICA = 1;
constexpr int DIPENDENTE = 12;

// The fixture prepares the same employee twice: as records in the archives of a temporary root,
// and as buffers inside the context that the contribution steps receive. The two halves have to
// agree on year, employee number, qualification and rates, because a step may take a figure from
// either.
class ContributiLuglio2022 : public ::testing::Test {
  protected:
    void SetUp() override {
        // This flag and the current folder set next are global to the process, so TearDown has to
        // put both back.
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // The archives under base are shared by the companies, while those of the next loop belong
        // to company 0001, the same number that goes into the context's company record below.
        for (const char* a : {"tabco", "tabqu", "dinps", "tabe", "idsett", "sgravi"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"buste", "abuste", "cbuste", "busconfs", "dip", "dipc", "dipd"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        // Item 10465 is the one whose row the test expects to find. Item 10499 gets no definition
        // here, and the test expects no row for it.
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(10465, "      ", '-', 'M'),
                                  prova::definizione(10466, "      ", '-', 'M'),
                                  prova::definizione(10467, "      ", '-', 'M')});
        // INPS figures of 2022: the L.335/95 ceiling 113,520 and the first band of the
        // additional 1 % at 48,279 a year, 4,023 a month.
        pds::Record inps(pds::dinps::tracciato);
        inps.setTesto(pds::dinps::DI_TIPO, "A");
        // The year has to be the payslip's year, 2022, for these figures to apply to it.
        inps.setIntero(pds::dinps::DI_ANNO, 2022);
        inps.setDec(pds::dinps::DI_MASSIMALE_L335, dec("113520"));
        inps.setDec(pds::dinps::DI_PRIMA_FASCIA_ANNUA, dec("48279"));
        inps.setDec(pds::dinps::DI_PRIMA_FASCIA_MENSILE, dec("4023"));
        // A failed ASSERT in SetUp makes googletest skip the test body, while TearDown still runs.
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/dinps", inps.immagine()), 0);
        pds::Record generale(pds::tabe::tracciato);
        generale.setTesto(pds::tabe::TE_TIPO, "1");
        generale.setIntero(pds::tabe::TE_NUMERO, 1);
        // The additional rate is present but has no effect on the result: the pay of 2,150.00 is
        // below the monthly band of 4,023, so the expected 197.59 is the 9.19 % alone.
        generale.setDec(pds::tabe::TE_1_ALIQUOTA_CONTRIBUTO_AGGIUNTIVO, dec("1"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabe", generale.immagine()), 0);
        pds::Record q(tq::tracciato);
        q.setTesto(tq::TQ_TIPO, "2");
        q.setIntero(tq::TQ_CODICE, QUALIFICA);
        q.setTesto(tq::TQ_DESCRIZIONE, "  IMPIEGATO   ");
        // The code "I1" and the 33 % below are repeated in the context's tables further down.
        // Change them in both places.
        q.setTesto(tq::TQ_70, "I1");
        q.setIntero(tq::TQ_CLASSE_INPS, 99);
        q.setDec(tq::TQ_RIFERIMENTO_PRIMO, dec("33"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", q.immagine()), 0);
        // He takes the IVS reduction.
        pds::Record c(pds::dipc::tracciato);
        c.setTesto(pds::dipc::DC_TIPO, "A");
        c.setIntero(pds::dipc::DC_NUMERO, DIPENDENTE);
        c.setIntero(pds::dipc::DC_ANNO, 2022);
        pds::setLettera(c.dati(), pds::dipc::DC_RIDUZIONE_IVS, 'S');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c.immagine()), 0);

        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        char* a = ctx_->anagraficaDipendente;
        // Blanking the record has to come before the setters, since it would wipe whatever they
        // had written. The pointer leads into the context, so each setter changes the context
        // directly.
        pds::recordVuoto(dip::tracciato, a);
        pds::setLettera(a, dip::DIP_TIPO, 'A');
        pds::setIntero(a, dip::DIP_ANNO, 2022);
        pds::setIntero(a, dip::DIP_NUMERO, DIPENDENTE);
        pds::setTesto(a, dip::DIP_CODICE_LAVORATORE, "RSSMRA80A01H501U");
        pds::setLettera(a, dip::DIP_TIPO_DIPENDENTE, 'N');
        pds::setLettera(a, dip::DIP_REGIME_COOPERATIVA, 'N');
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '3');
        pds::setLettera(a, dip::DIP_TIPO_TREDICESIMA, 'M');
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 1));
        // Exactly two characters are copied, without a terminating zero.
        std::memcpy(ctx_->tabelle.codiceRetribuzioneQualifica, "I1", 2);
        dec("33").salva(ctx_->tabelle.aliquotaQualifica, 7);
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2022);
        pds::setIntero(b, bu::BU_MESE, 7);
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setLettera(b, bu::BU_FLAG_CALCOLO, 'S');
        pds::setData(b, bu::BU_DATA, core::numeroGiorno(2022, 7, 1));
        pds::setData(b, bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 1));
        // The period is the whole calendar month, and the hire date of 2020 precedes it, so no
        // part of July falls outside the employment.
        pds::setData(b, bu::BU_PERIODO_INIZIO, core::numeroGiorno(2022, 7, 1));
        pds::setData(b, bu::BU_PERIODO_FINE, core::numeroGiorno(2022, 7, 31));
        pds::setIntero(b, bu::BU_QUALIFICA, QUALIFICA);
        // These are the starting rates. The test checks that the exemption step leaves both as
        // they are before the driver uses them.
        pds::setDec(b, bu::BU_ALIQUOTA, dec("9.19"));
        pds::setDec(b, bu::BU_ALIQUOTA_2, dec("33"));
        pds::setDec(b, bu::BU_GG_ORE_MINIMALE, dec("26"));
        pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("2150"));
        pds::setDec(b, bu::BU_TOTALE_LORDO, dec("2150"));
        ctx_->meseRiferimento = 7;
        ctx_->annoRiferimento = 2022;
        // Row 0 needs a code other than zero, because voce() stops at the first row whose code is
        // 0 and would never reach the rows the driver adds after it.
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // Gives the amount of the first row with this code, as text. The rows are taken to be
    // contiguous, so a zero code ends the search. An empty string means that no row exists, which
    // differs from a row holding "0.00".
    std::string voce(int codice) {
        for (int n = 0; n < RIGHE_CONTESTO && codiceRiga(ctx_.get(), n) != 0; ++n)
            if (codiceRiga(ctx_.get(), n) == codice)
                return importo(ctx_->righeCausali[n], rcb::RCB_IMPORTO);
        return "";
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

// The clerk of July 2022, paid 2,150.00 in a company without a solidarity fund, with no
// occupational-requirement class: his rates stay 9.19 % and 33 %.
//   INPS 9.19 % of 2,150.00 = 197.585 = 197.59.
//   IVS reduction of 2022 (within 2,692.00 a month): 0.80 % of 2,150.00 = 17.20, paid back as
//   item 10465 beside the withholding, so that he bears 197.59 - 17.20 = 180.39.
//   No July recovery (item 10499): his sector has no exemption rate from 1 July 2022.
TEST_F(ContributiLuglio2022, BustaDiLuglioCalcolata) {
    // No message is scripted, so these steps are expected to run without one.
    testing::PromptScriptato prompt;
    // The exemption step comes first because it works on the payslip's rates, and the driver then
    // computes the withholding from them.
    ASSERT_EQ(fnEsonero2022RequisitoOccupazionale(ctx_.get(), ctx_->recordDitta,
                                                  ctx_->anagraficaDipendente, ctx_.busta(),
                                                  ctx_->datiNuovoConguaglio, 1),
              0);
    // Checking the rates between the two steps separates the causes: if these hold and the
    // withholding below is wrong, the fault lies in the driver.
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_ALIQUOTA), "9.19");
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_ALIQUOTA_2), "33.00");
    ASSERT_EQ(sbCalcolaContributiINPS(ctx_.get(), ctx_->altriDatiBusta), 0);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_IMPONIBILE_CONTRIBUTI), "2150.00");
    // The amount is negative because it works against the withholding: 2,150.00 x 0.80 % = 17.20.
    EXPECT_EQ(voce(10465), "-17.20");
    // The withholding stays whole here. The 17.20 is carried only by its own row, so the net
    // 180.39 is not expected in this field.
    EXPECT_EQ(importo(ctx_.busta(), bu::BU_RITENUTE_INPS), "197.59");
    // The empty text asks for no row at all; a row with a zero amount would fail here.
    EXPECT_EQ(voce(10499), "");
}

}  // namespace
}  // namespace kal::payslip
