// The days of the month the INPS minimum covers (payslip decimal 71): the monthly days of the
// contract's minimum table that the master names, never the master's hours of the month; and the
// 2024 daily minimum taken that many times against a clerk's monthly pay.

#include <gtest/gtest.h>

#include <string>

#include "payslip_engine/assegni/giorni_busta.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tabco;
using testing::dec;
using testing::importo;

constexpr int TABELLA_MINIMI = 3;

// A monthly-paid clerk of the metalworking contract (173 hours a month, 26 days) on the standard
// 2024 calendar, hired in 2019, computed for March 2024.
class GiorniMinimale : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("infor", "/usr/pag/0001/infor");
        char r[768];
        ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
        pds::setIntero(r, pds::calenda::CA_CODICE, 5);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_CODICE_ORARIO, 5);
        pds::setDec(a, dip::DIP_ORE_GIORNALIERE, dec("8"));
        pds::setDec(a, dip::DIP_ORE_MENSILI, dec("26"));
        pds::setDec(a, dip::DIP_ORE_TEMPO_PIENO, dec("173"));
        pds::setLettera(a, dip::DIP_TIPO_PAGA, '1');
        pds::setLettera(a, dip::DIP_CLASSE_ORARIO, '3');
        pds::setLettera(a, dip::DIP_CLASSE_LAVORATORE, '1');
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
        pds::setLettera(ctx_.busta(), bu::BU_TIPO, 'B');
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 3);
        ctx_->meseRiferimento = 3;
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    // The contract's minimum table: the 2024 INPS minimum (1,478.62 a month, 56.87 a day), the
    // monthly days of the minimum and those of the conventional minimum.
    void minimi(const char* giorniMinimale, const char* giorniConvenzionale) {
        pds::Record t(tc::tracciato);
        t.setTesto(tc::TC_TIPO, "4");
        t.setIntero(tc::TC_CONTRATTO_NUMERO, TABELLA_MINIMI);
        t.setTesto(tc::TC_LIVELLO, "M");
        t.setDec(tc::TC_MINIMO_MENSILE, dec("1478.62"));
        t.setDec(tc::TC_MINIMO_GIORNALIERO, dec("56.87"));
        pds::setDec(t.dati(), tc::TC_SEZIONE_M_73, dec(giorniMinimale), 0);
        t.setDec(tc::TC_MINIMO_QUANTITA_MESE, dec(giorniConvenzionale));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", t.immagine()), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(GiorniMinimale, GiorniDellaTabellaMinimiDelContratto) {
    struct Caso {
        const char* nome;
        const char* giorniMinimale;  // the table's "Giorni mensili minimale" (nullptr: no record)
        const char* giorniConvenzionale;
        int tabella;  // the table the master names
        const char* attesi;
    };
    const Caso casi[] = {
        {"giorni del minimale", "26", "0", TABELLA_MINIMI, "26.00"},
        {"giorni del convenzionale", "0", "22", TABELLA_MINIMI, "22.00"},
        {"il primo dei due", "26", "22", TABELLA_MINIMI, "26.00"},
        {"nessuna tabella", "26", "0", 0, "0.00"},
        {"tabella assente", nullptr, nullptr, TABELLA_MINIMI, "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        if (c.giorniMinimale != nullptr) minimi(c.giorniMinimale, c.giorniConvenzionale);
        pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_TABELLA_MINIMI, c.tabella);
        pds::setDec(ctx_.busta(), bu::BU_GG_ORE_MINIMALE, dec("99"));
        ASSERT_EQ(fnCalcolaGiorniLavoratiBusta(ctx_.get(), ctx_->altriDatiBusta), 0);
        EXPECT_EQ(importo(ctx_.busta(), bu::BU_GG_ORE_MINIMALE), c.attesi);
    }
}

// 2,150.00 a month is above the 26 days of the 2024 minimum (1,478.62): the base stays the pay.
// Taken over a count of hours instead of days, the minimum would have raised it above the pay.
TEST_F(GiorniMinimale, IlMinimaleDelMeseNonAlzaLaRetribuzione) {
    minimi("26", "0");
    pds::setIntero(ctx_->anagraficaDipendente, dip::DIP_TABELLA_MINIMI, TABELLA_MINIMI);
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_TIPO_DIPENDENTE, 'N');
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_REGIME_COOPERATIVA, 'N');
    ASSERT_EQ(fnCalcolaGiorniLavoratiBusta(ctx_.get(), ctx_->altriDatiBusta), 0);
    char* b = ctx_.busta();
    pds::setDec(b, bu::BU_ALIQUOTA, dec("9.19"));
    pds::setDec(b, bu::BU_ALIQUOTA_2, dec("37.43"));
    pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE, dec("2150"));
    pds::setDec(b, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, dec("2150"));
    sbApplicaMinimaleINPS(ctx_.get(), ctx_->altriDatiBusta);
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_CONTRIBUTI), "2150.00");
    EXPECT_EQ(importo(b, bu::BU_IMPONIBILE_PREVIDENZIALE), "2150.00");
    EXPECT_EQ(pds::lettera(b, bu::BU_BASE_MINIMALE), 'F');
}

}  // namespace
}  // namespace kal::payslip
