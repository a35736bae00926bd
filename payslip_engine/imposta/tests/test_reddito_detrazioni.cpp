// The income of the year estimated for the deductions: by the estimate code, from the numeric
// sheet, the year's payslips not yet carried onto it, the payslip in work and the 13th month to
// come, worked by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "payslip_engine/imposta/reddito_detrazioni.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace nu = pds::numerica;
using core::Dec;
using testing::dec;

constexpr int DIPENDENTE = 12;

// A clerk hired in 2020 with the 13th month (due in December): his payslips of January (1,200.00
// taxable) and February (2,100.00) are not yet carried onto the sheet, his March payslip in work
// has 1,800.00 taxable out of a monthly pay of 2,000.00.
class RedditoDetrazioni : public ::testing::Test {
  protected:
    RedditoDetrazioni() : anagrafica_(2048, '\0'), numerica_(2048, '\0') {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        valoriModulo().flagValuta = 1;
        prova::scriviDefinizioni({prova::definizione(20, "ANTTRE", '+', 'M'),
                                  prova::definizione(21, "QUIRCO", '+', 'M')});
        for (const char* a : {"buste", "abuste", "cbuste", "dipa"})
            testing::creaArchivio(a, "/usr/pag/0001/" + std::string(a));
        std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
        pds::setIntero(ctx_->recordDitta, dt::DT_DITTA, 1);
        pds::setIntero(ctx_->recordDitta, dt::DT_FINE_MATURAZIONE_13, 12);
        char* an = anagrafica_.data();
        pds::setLettera(an, di::DIP_TIPO, 'A');
        pds::setIntero(an, di::DIP_ANNO, 2024);
        pds::setIntero(an, di::DIP_NUMERO, DIPENDENTE);
        pds::setData(an, di::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 1));
        pds::setLettera(an, di::DIP_TREDICESIMA, 'S');
        pds::setLettera(numerica_.data(), nu::NU_TIPO, 'A');
        pds::setIntero(numerica_.data(), nu::NU_ANNO, 2024);
        pds::setIntero(numerica_.data(), nu::NU_NUMERO, DIPENDENTE);
        std::string supplementari(2048, '\0');
        pds::setLettera(supplementari.data(), da::DA_TIPO, 'A');
        pds::setIntero(supplementari.data(), da::DA_NUMERO, DIPENDENTE);
        pds::setIntero(supplementari.data(), da::DA_ANNO, 2024);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", supplementari), 0);
        char* b = ctx_.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setDec(b, bu::BU_IMPONIBILE_IRPEF, dec("1800"));
        pds::setDec(b, bu::BU_RETRIBUZIONE_MENSILE, dec("2000"));
        precedente(1, "1200", ' ');
        precedente(2, "2100", ' ');
    }
    ~RedditoDetrazioni() override { valoriModulo().flagValuta = 0; }

    // An earlier base payslip of 2024 with its other data; `riportata` 'S' when the sheet
    // already holds it.
    // A stored item `codice` of `importo` goes with it when given.
    void precedente(int mese, const char* imponibile, char riportata, int numero = 0,
                    int codice = 0, const char* importo = "0") {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_NUMERO, numero);
        pds::setDec(b.dati(), bu::BU_IMPONIBILE_IRPEF, dec(imponibile));
        pds::setLettera(b.dati(), bu::BU_AGGIORNA_SCHEDA, riportata);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        std::string a(2048, '\0');
        prova::copiaChiave(a.data(), b.dati(), 'D');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/abuste", a), 0);
        if (codice == 0) return;
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, 2024);
        c.setIntero(cb::CB_DIPENDENTE, DIPENDENTE);
        c.setIntero(cb::CB_MESE, mese);
        c.setTesto(cb::CB_GENERE, "B");
        c.setIntero(cb::CB_NUMERO, numero);
        c.setIntero(cb::CB_CODICE, codice, 0);
        pds::setDec(c.dati(), cb::CB_IMPORTO, dec(importo), 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", c.immagine()), 0);
    }

    StrutturaCalcoloDetrazioni stima(char codice) {
        StrutturaCalcoloDetrazioni s;
        sbInizializzaStrutturaDetrazioni(&s);
        s.busta = ctx_.busta();
        s.anagrafica = anagrafica_.data();
        s.numerica = numerica_.data();
        s.ditta = ctx_->recordDitta;
        s.righe = reinterpret_cast<TabellaRigheCausali*>(&ctx_->righeCausali[0][0]);
        s.byteAnagrafica = codice;
        s.tipo = DETRAZIONI_BUSTA;
        sbRedditoPresuntoDetrazioni(ctx_.get(), &s);
        return s;
    }
    static std::string testo(const char* importo) { return Dec::carica(importo, 7).testo(2); }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::string anagrafica_, numerica_;
};

// 'R': the year so far (1,200 + 2,100 + 1,800 = 5,100) plus this payslip's 1,800 for the nine
// months left, plus the 13th month to come: 2,000 / 12 = 166.67 a month over the 12 months of
// employment (2,000.04). 'A': the average of the three months worked, 1,700, plus 166.67, over
// twelve months.
TEST_F(RedditoDetrazioni, RipetutaEMediaDeiMesiLavorati) {
    EXPECT_EQ(testo(stima('R').reddito), "23300.04");
    EXPECT_EQ(testo(stima('A').reddito), "22400.04");
}

// 'N' clears, 'F' takes the master's recorded income as it stands (no other income added), any
// other code only the master's other income.
TEST_F(RedditoDetrazioni, NessunRedditoFissoEAltriRedditi) {
    char* an = anagrafica_.data();
    pds::setDec(an, di::DIP_REDDITO_PRESUNTO, dec("30000"));
    pds::setDec(an, di::DIP_REDDITO_ABITAZIONE, dec("1000"));
    StrutturaCalcoloDetrazioni n = stima('N');
    EXPECT_EQ(testo(n.reddito), "0.00");
    EXPECT_EQ(testo(n.redditoBonus), "0.00");
    StrutturaCalcoloDetrazioni f = stima('F');
    EXPECT_EQ(testo(f.reddito), "30000.00");
    EXPECT_EQ(testo(f.redditoBonus), "30000.00");
    EXPECT_EQ(testo(stima('X').reddito), "1000.00");
    // With the other income, the repeated payslip's estimate grows by it.
    EXPECT_EQ(testo(stima('R').reddito), "24300.04");
}

// A payslip the sheet already holds is not counted again; an advance of the 13th month before
// December, stored on an earlier payslip or on the payslip in work, is taken out of the year so
// far (and of the payslip repeated); the severance quotas paid with the pay are the year's
// deductible charges.
TEST_F(RedditoDetrazioni, BusteRiportateAnticipiEQuoteTfr) {
    precedente(1, "900", 'S', 1);             // a second January payslip, already on the sheet
    precedente(2, "500", ' ', 1, 20, "200");  // a second February payslip with an advance
    prova::riga(ctx_.get(), 0, 'C', 20, "ANTTRE");
    pds::setDec(ctx_->righeCausali[0], pds::riga_causale_busta::RCB_IMPORTO, dec("300"));
    prova::riga(ctx_.get(), 1, 'C', 21, "QUIRCO");
    pds::setDec(ctx_->righeCausali[1], pds::riga_causale_busta::RCB_IMPORTO, dec("100"));
    const StrutturaCalcoloDetrazioni s = stima('R');
    // (5,100 + 500 - 200 - 300) + 9 x (1,800 - 300) + 12 x (2,000 + 100) / 12 (175.00 x 12).
    EXPECT_EQ(testo(s.reddito), "20700.00");
    // This payslip's quota, and the same again for the nine months left and the 13th: 11 x 100.
    EXPECT_EQ(testo(s.daSottrarre), "1100.00");
}

// The payslip's income for the deductions: with flag 0 the total income and the added income it
// records, less the deductible charges; never below zero.
TEST_F(RedditoDetrazioni, RedditoPerLeDetrazioniDellaBusta) {
    char* b = ctx_.busta();
    pds::setDec(b, bu::BU_REDDITO_NOTAX, dec("25000"));
    pds::setDec(b, bu::BU_REDDITO_AGGIUNTO, dec("500"));
    prova::riga(ctx_.get(), 0, 'C', 21, "QUIRCO");
    pds::setDec(ctx_->righeCausali[0], pds::riga_causale_busta::RCB_IMPORTO, dec("100"));
    StrutturaCalcoloDetrazioni s;
    sbInizializzaStrutturaDetrazioni(&s);
    s.busta = b;
    s.anagrafica = anagrafica_.data();
    s.numerica = numerica_.data();
    s.ditta = ctx_->recordDitta;
    s.righe = reinterpret_cast<TabellaRigheCausali*>(&ctx_->righeCausali[0][0]);
    s.byteAnagrafica = 'R';
    sbRedditoPerDetrazioni(ctx_.get(), &s, 0, s.righe, 0);
    EXPECT_EQ(testo(s.reddito), "25000.00");
    EXPECT_EQ(testo(s.daAggiungere), "500.00");
    EXPECT_EQ(testo(s.redditoBonus), "24400.00");  // 25,000 - 11 x 100 + 500
    pds::setDec(b, bu::BU_REDDITO_NOTAX, dec("0"));
    pds::setDec(b, bu::BU_REDDITO_AGGIUNTO, dec("0"));
    sbRedditoPerDetrazioni(ctx_.get(), &s, 0, s.righe, 0);
    EXPECT_EQ(testo(s.redditoBonus), "0.00");
}

TEST(DetrazioniManuali, VociDellaDetrazioneManuale) {
    EXPECT_EQ(fnIsCausaleDetrazioneManuale("DETMAN", 1), 1);
    EXPECT_EQ(fnIsCausaleDetrazioneManuale("DETMAN", 0), 1);
    for (int codice : {10608, 10612})
        EXPECT_EQ(fnIsCausaleDetrazioneManuale("      ", codice), 1);
    for (int codice : {10607, 10613})
        EXPECT_EQ(fnIsCausaleDetrazioneManuale("DETRAZ", codice), 0);
}

}  // namespace
}  // namespace kal::payslip
