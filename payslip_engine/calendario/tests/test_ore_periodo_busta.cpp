// The reduced-hours row of the month: the hours per working day of the agreement times the
// working days from the day it starts, valued at the hourly pay; the part-timer's item, a row
// fixed by entry, and the payslips the row does not concern.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/ore_periodo_busta.hpp"
#include "payslip_engine/eventi/ore_periodo_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace f = prova::rcb;
using testing::dec;

// A clerk of 2,100.00 a month (hourly pay 2,100 / 173 = 12.13873) on the standard calendar of
// 2024, who from Monday 11 March 2024 works 2 hours a day under a reduced-hours agreement.
class OrePeriodoBusta : public ::testing::Test {
  protected:
    OrePeriodoBusta() : rbuste_(2048, '\0') {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        testing::creaArchivio("orari", "/usr/pag/base/orari");
        char c[768];
        EXPECT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, c), 0);
        pds::setIntero(c, pds::calenda::CA_CODICE, 5);
        EXPECT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(c, 768)), 0);
        auto ore = [](int codice, const char* nome, char variante) {
            pds::Record d = prova::definizione(codice, nome, '+', 'H');
            pds::setLettera(d.dati(), ca::CA_CATEGORIA, variante);
            return d;
        };
        prova::scriviDefinizioni({ore(40, "OREPER", '0'), ore(41, "OREPPT", '7')});
        char* a = ctx_->anagraficaDipendente;
        pds::setIntero(a, di::DIP_CODICE_ORARIO, 5);
        pds::setLettera(a, di::DIP_CLASSE_ORARIO, '3');
        pds::setData(a, di::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2018, 5, 2));
        pds::setData(a, di::DIP_DECORRENZA_ORE_ULTERIORI, core::numeroGiorno(2024, 3, 11));
        pds::setDec(a, di::DIP_ORE_ULTERIORI, dec("2"));
        char* b = ctx_.busta();
        pds::setData(b, bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
        pds::setDec(b, bu::BU_PAGA_ORARIA, dec("12.13873"));
        pds::setIntero(rbuste_.data(), pds::rbuste::RB_TABELLA_FONDO, 1);
        ctx_->recordRBuste = rbuste_.data();
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    }
    ~OrePeriodoBusta() override { env::impostaCartellaCorrente(""); }

    const char* rigaOre() {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
            const std::string_view p = pds::testo(riga(ctx_.get(), n), f::RCB_PERSONALIZZAZIONE);
            if (codiceRiga(ctx_.get(), n) > 0 && (p == "OREPER" || p == "OREPPT"))
                return riga(ctx_.get(), n);
        }
        return nullptr;
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> rbuste_;
};

TEST_F(OrePeriodoBusta, OreDeiGiorniLavorativiDallaDecorrenza) {
    // From the 11th, 15 working days of March (11-15, 18-22, 25-29): 30 hours, 364.16.
    int lavorativi = 0, altri = 0;
    EXPECT_EQ(fnContaGiorniLavorativiPeriodo(ctx_.get(), &lavorativi, &altri, 1), 0);
    EXPECT_EQ(lavorativi, 15);
    EXPECT_EQ(altri, 6);
    EXPECT_EQ(fnContaGiorniLavorativiPeriodo(ctx_.get(), &lavorativi, &altri, 0), 0);
    EXPECT_EQ(lavorativi, 21) << "the whole month";
    EXPECT_EQ(fnInserisciCausaleOREPER(ctx_.get(), ctx_.busta()), 0);
    const char* r = rigaOre();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(pds::testo(r, f::RCB_PERSONALIZZAZIONE)), "OREPER");
    EXPECT_EQ(pds::dec(r, f::RCB_ORE).testo(2), "30.00");
    EXPECT_EQ(pds::dec(r, f::RCB_IMPORTO_UNITARIO).testo(5), "12.13873");
    EXPECT_EQ(pds::dec(r, f::RCB_IMPORTO).testo(2), "364.16");
    // A second run refreshes the same row: one row, the same figures.
    EXPECT_EQ(fnInserisciCausaleOREPER(ctx_.get(), ctx_.busta()), 0);
    int righe = 0;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        righe += codiceRiga(ctx_.get(), n) > 0;
    EXPECT_EQ(righe, 2);
    // Leaving on Wednesday 20: 8 working days from the 11th.
    pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, 20));
    EXPECT_EQ(fnInserisciCausaleOREPER(ctx_.get(), ctx_.busta()), 0);
    EXPECT_EQ(pds::dec(rigaOre(), f::RCB_ORE).testo(2), "16.00");
}

TEST_F(OrePeriodoBusta, PartTimeERigaFissata) {
    // A half-time part-timer on the hours worked takes the item OREPPT of variant 7.
    char* a = ctx_->anagraficaDipendente;
    pds::setLettera(a, di::DIP_FLAG_PART_TIME, 'S');
    pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, dec("86.5"));
    pds::setLettera(a, di::DIP_TIPO_PART_TIME, 'R');
    EXPECT_EQ(fnInserisciCausaleOREPER(ctx_.get(), ctx_.busta()), 0);
    ASSERT_NE(rigaOre(), nullptr);
    EXPECT_EQ(std::string(pds::testo(rigaOre(), f::RCB_PERSONALIZZAZIONE)), "OREPPT");
    // A row whose amount was fixed by entry stays as it is.
    char* r = const_cast<char*>(rigaOre());
    pds::setLettera(r, f::RCB_BLOCCATA, 1);
    pds::setDec(r, f::RCB_ORE, dec("12"));
    EXPECT_EQ(fnInserisciCausaleOREPER(ctx_.get(), ctx_.busta()), 0);
    EXPECT_EQ(pds::dec(rigaOre(), f::RCB_ORE).testo(2), "12.00");
}

TEST_F(OrePeriodoBusta, BusteCheLaRigaNonRiguarda) {
    struct Caso {
        const char* perche;
        int presenze, numero;
        int decorrenza;  // day of March the agreement starts
    };
    const Caso casi[] = {
        {"the company keeps attendance", 1, 1, 11},
        {"no agreement on the RBuste record", 0, 0, 11},
        {"the agreement starts after the payslip's date", 0, 1, 0},
    };
    for (const Caso& c : casi) {
        ctx_->gestionePresenze = c.presenze;
        pds::setIntero(rbuste_.data(), pds::rbuste::RB_TABELLA_FONDO, c.numero);
        pds::setData(ctx_->anagraficaDipendente, di::DIP_DECORRENZA_ORE_ULTERIORI,
                     c.decorrenza != 0 ? core::numeroGiorno(2024, 3, c.decorrenza)
                                       : core::numeroGiorno(2024, 4, 1));
        EXPECT_EQ(fnInserisciCausaleOREPER(ctx_.get(), ctx_.busta()), -1) << c.perche;
        EXPECT_EQ(rigaOre(), nullptr) << c.perche;
    }
}

}  // namespace
}  // namespace kal::payslip
