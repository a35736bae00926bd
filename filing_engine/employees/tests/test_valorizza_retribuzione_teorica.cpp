// The theoretical pay of the month: the entertainment contract's amount, the payroll's own amount,
// the month-bound items with their reductions, the building workers' fund part, the additional
// payslip brought to the full month, the solidarity absences taken off and never below zero.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/report.hpp"
#include "filing_engine/calendar/giorni_teorici_mese.hpp"
#include "filing_engine/employees/retribuzione_teorica.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/tfr_funds/retribuzione_cassa_edile_teorica.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/scala_retribuzione.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using prova_anagrafica::AZIENDA;
using prova_anagrafica::giorno;

constexpr int DIPENDENTE = 7;

namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dp = pds::dip;
namespace sr = pds::scala_retribuzione;
namespace tr = pds::tele_r;
using kal::testing::dec;
using kal::testing::importo;

// A 7-byte amount the routines give back in a buffer of its own.
std::string valore(const std::string& buffer) {
    return Dec::carica(buffer.data(), 7).testo(2);
}

class RetribuzioneTeorica : public prova_anagrafica::FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        for (auto [archivio, percorso] : {std::pair{"causa", "/usr/pag/base/causa"},
                                          {"tabco", "/usr/pag/base/tabco"},
                                          {"tabcae", "/usr/pag/base/tabcae"},
                                          {"evcig", "/usr/pag/0001/evcig"},
                                          {"rbuste", "/usr/pag/0001/rbuste"},
                                          {"dipcau", "/usr/pag/0001/dipcau"}})
            kal::testing::creaArchivio(archivio, percorso);
        parametri_ = prova_anagrafica::parametri(2024, 3);
        busta_ = prova_anagrafica::FixturePaghe::busta(2024, DIPENDENTE, 3, 'A').dati();
        pds::setData(busta_.data(), bu::BU_PERIODO_INIZIO, giorno(2024, 3, 1));
        pds::setData(busta_.data(), bu::BU_PERIODO_FINE, giorno(2024, 3, 31));
        pds::setDec(busta_.data(), bu::BU_RETRIBUZIONE_MENSILE, dec("2000"));
        pds::setDec(busta_.data(), bu::BU_IMPONIBILE_CONTRIBUTI, dec("1750"));
        azienda_.assign(2048, ' ');
        pds::setIntero(azienda_.data(), pds::ditte::DT_DITTA, AZIENDA);
        dipendente_.assign(2048, ' ');
        pds::setTesto(dipendente_.data(), dp::DIP_TIPO, "A");
        pds::setIntero(dipendente_.data(), dp::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(dipendente_.data(), dp::DIP_ANNO, 2024);
        voci_.assign(2048, '\0');
        risultato_.assign(2048, '\0');
        pds::setDec(risultato_.data(), tr::TR_RETRIBUZIONE_TEORICA, dec("5"));
        scala_.assign(2200, '\x01');
    }

    void causa(int codice, char mensile, char riduzione = ' ', const char* aliquota = "0",
               const char* classe = "PAGA  ", char classeFondo = ' ',
               const char* aliquotaFondo = "0") {
        std::string c(2048, ' ');
        pds::setIntero(c.data(), ca::CA_CODICE, codice);
        pds::setTesto(c.data(), ca::CA_CLASSE, classe);
        *pds::posto(c.data(), ca::CA_575) = mensile;
        *pds::posto(c.data(), ca::CA_ASSOGGETTATA) = riduzione;
        pds::setDec(c.data(), ca::CA_ALIQUOTA_QUANTITA, dec(aliquota));
        *pds::posto(c.data(), ca::CA_CLASSE_CASSA_EDILE) = classeFondo;
        pds::setDec(c.data(), ca::CA_ALIQUOTA_CASSA_EDILE, dec(aliquotaFondo));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa", c), 0);
    }
    void voce(int codice, char riga, const char* importo, const char* quantita = "0") {
        int i = 0;
        while (pds::intero(voci_.data(), cb::CB_CODICE, i) != 0)
            ++i;
        pds::setIntero(voci_.data(), cb::CB_CODICE, codice, i);
        *pds::posto(voci_.data(), cb::CB_SEGNO, i) = riga;
        pds::setDec(voci_.data(), cb::CB_IMPORTO, dec(importo), i);
        pds::setDec(voci_.data(), cb::CB_QUANTITA, dec(quantita), i);
    }
    // A solidarity item 900 with its marked event, and the employee's fixed item 901 (heading,
    // `testata`) standing on the payslip.
    void assenzeSolidarieta(const char* testata) {
        causa(900, ' ', ' ', "0", "SOLID1");
        causa(901, ' ');
        voce(900, 'C', "0");
        voce(901, 'T', testata);
        std::string r(2048, '\0');
        pds::setTesto(r.data(), pds::rbuste::RB_TIPO, "R");
        pds::setIntero(r.data(), pds::rbuste::RB_ANNO, pds::intero(busta_.data(), bu::BU_ANNO));
        pds::setIntero(r.data(), pds::rbuste::RB_DIPENDENTE,
                       pds::intero(busta_.data(), bu::BU_DIPENDENTE));
        pds::setIntero(r.data(), pds::rbuste::RB_MESE, pds::intero(busta_.data(), bu::BU_MESE));
        pds::setTesto(r.data(), pds::rbuste::RB_GENERE, pds::testo(busta_.data(), bu::BU_GENERE));
        pds::setIntero(r.data(), pds::rbuste::RB_NUMERO, pds::intero(busta_.data(), bu::BU_NUMERO));
        pds::setIntero(r.data(), pds::rbuste::RB_CAUSALE_FONDO, 900);
        pds::setIntero(r.data(), pds::rbuste::RB_EVENTO_FONDO, 2);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/rbuste", r), 0);
        std::string e(2048, '\0');
        pds::setIntero(e.data(), pds::evcig::EC_ANNO, 2024);
        pds::setIntero(e.data(), pds::evcig::EC_MESE, 3);
        pds::setIntero(e.data(), pds::evcig::EC_POSIZIONE, 1);
        pds::setIntero(e.data(), pds::evcig::EC_EVENTO, 2);
        pds::setTesto(e.data(), pds::evcig::EC_SISTEMA_MARZO_2017, "X");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", e), 0);
        std::string f(128, '\0');
        pds::setTesto(f.data(), pds::dipcau::DC_TIPO, "A");
        pds::setIntero(f.data(), pds::dipcau::DC_ANNO, 2024);
        pds::setIntero(f.data(), pds::dipcau::DC_DIPENDENTE, DIPENDENTE);
        pds::setIntero(f.data(), pds::dipcau::DC_PROGRESSIVO, 1);
        pds::setIntero(f.data(), pds::dipcau::DC_CAUSALE, 901);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipcau", f), 0);
    }
    void calcola() {
        sbValorizzaRetribuzioneTeorica(parametri_.data(), azienda_.data(), dipendente_.data(),
                                       busta_.data(), risultato_.data(), voci_.data(),
                                       scala_.data());
    }
    bool scalaAzzerata() const {
        for (int k = 0; k < sr::SR_VALORI.ripetizioni; ++k)
            if (pds::testo(scala_.data(), sr::SR_VALORI, k) != std::string(7, '\0')) return false;
        return true;
    }

    std::string parametri_, busta_, azienda_, dipendente_, voci_, risultato_, scala_;
};

// The entertainment worker's contract comes first; one the contract table lacks leaves the
// payslip's amount, and the report names the worker, the payslip and the contract.
TEST_F(RetribuzioneTeorica, LavoratoreSpettacoloPrendeLImportoDelContratto) {
    pds::setTesto(dipendente_.data(), dp::DIP_TIPO_DIPENDENTE, "D");
    pds::setTesto(dipendente_.data(), dp::DIP_CODICE_CONTRATTO_SPETTACOLO, "SP");
    pds::setTesto(dipendente_.data(), dp::DIP_ORE_DICHIARATE, "S");
    const struct {
        const char* nome;
        bool inTabella;
        const char* teorica;
    } casi[] = {{"contratto in tabella", true, "1234.50"},
                {"contratto assente dalla tabella", false, "1750.00"}};
    kal::testing::RegistroReport registro;
    sbAvviaReport(&kal::testing::RegistroReport::callback, 0);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        registro.svuota();
        kal::testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        if (c.inTabella) {
            std::string contratto(2048, ' ');
            pds::setTesto(contratto.data(), pds::tabco::TC_TIPO, "4");
            pds::setTesto(contratto.data(), pds::tabco::TC_CONTRATTO, "SP");
            pds::setTesto(contratto.data(), pds::tabco::TC_LIVELLO, "M");
            pds::setDec(contratto.data(), pds::tabco::TC_IMPORTO, dec("1234.50"));
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco", contratto), 0);
        }
        calcola();
        EXPECT_EQ(importo(risultato_.data(), tr::TR_RETRIBUZIONE_TEORICA), c.teorica);
        EXPECT_TRUE(scalaAzzerata());
        std::string report;
        for (const std::string& riga : registro.righe())
            if (riga.size() > 11 && riga.compare(8, 3, ":  ") == 0) report += riga.substr(11) + " ";
        EXPECT_EQ(report.find("la busta A0 del mese 03/2024 e' di un lavoratore dello spettacolo "
                              "il cui contratto SP manca nella tabella dei contratti: la "
                              "retribuzione teorica e' presa dalla busta.") != std::string::npos,
                  !c.inTabella)
            << report;
    }
    fnChiudiReport();
}

TEST_F(RetribuzioneTeorica, ImportoDellaBustaConIlFlagDelDipendente) {
    for (const pds::Campo* flag : {&dp::DIP_ORE_DICHIARATE, &dp::DIP_1831}) {
        SCOPED_TRACE(flag->nome);
        SetUp();
        causa(101, 'S');
        voce(101, 'C', "300");
        pds::setTesto(dipendente_.data(), *flag, "S");
        calcola();
        EXPECT_EQ(importo(risultato_.data(), tr::TR_RETRIBUZIONE_TEORICA), "1750.00");
        EXPECT_EQ(importo(risultato_.data(), tr::TR_ASSENZE_FONDO_SOLIDARIETA), "0.00");
    }
}

TEST_F(RetribuzioneTeorica, BustaBaseSoloVociMensiliConLeRiduzioni) {
    causa(101, 'S');
    causa(102, 'S', '2');
    causa(103, 'S', '3', "1.5");
    causa(104, 'S', '3', "3");
    causa(105, ' ');
    voce(101, 'C', "100");
    voce(102, 'C', "33.33");     // halved: 16.67 (16.665 to the cent)
    voce(103, 'C', "50", "20");  // 50 - 1.5 x 20 = 20
    voce(104, 'C', "50", "20");  // 50 - 3 x 20 below zero: nothing
    voce(101, 'T', "70");        // a heading item is not month-bound pay
    voce(105, 'C', "40");        // not month-bound
    calcola();
    // 5 already there + 100 + 16.67 + 20; the additional base 510 is not taken.
    EXPECT_EQ(importo(risultato_.data(), tr::TR_RETRIBUZIONE_TEORICA), "141.67");
    EXPECT_EQ(importo(scala_.data(), sr::SR_IMPORTO_MESE), "0.00");
}

TEST_F(RetribuzioneTeorica, AssenzeSolidarietaTolteMaiSottoZero) {
    struct Caso {
        const char* nome;
        const char* mensile;
        const char* assenze;
        const char* retribuzione;
    } const casi[] = {
        {"absences below the pay", "300", "120", "185.00"},
        {"absences above the pay", "100", "250", "5.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        causa(101, 'S');
        voce(101, 'C', c.mensile);
        assenzeSolidarieta(c.assenze);
        pds::setDec(risultato_.data(), tr::TR_ASSENZE_FONDO_SOLIDARIETA, dec("1"));
        calcola();
        EXPECT_EQ(importo(risultato_.data(), tr::TR_RETRIBUZIONE_TEORICA), c.retribuzione);
        EXPECT_EQ(importo(risultato_.data(), tr::TR_ASSENZE_FONDO_SOLIDARIETA),
                  Dec::daTesto(c.assenze)->operator+(Dec::daIntero(1)).testo(2));
    }
}

TEST_F(RetribuzioneTeorica, BustaAggiuntivaPortataAlMeseIntero) {
    // A class-'3' worker paid on every calendar day: the base of 2,000 over 35 days of the month
    // brought to the 31 days of March.
    pds::setTesto(busta_.data(), bu::BU_GENERE, "B");
    pds::setTesto(dipendente_.data(), dp::DIP_CLASSE_ORARIO, "3");
    pds::setTesto(dipendente_.data(), dp::DIP_MODO_RIPROPORZIONE, "S");
    pds::setDec(dipendente_.data(), dp::DIP_ORE_MENSILI, dec("35"));
    pds::setDec(dipendente_.data(), dp::DIP_ORE_TEMPO_PIENO, dec("280"));
    calcola();
    EXPECT_EQ(importo(scala_.data(), sr::SR_IMPORTO_MESE), "1771.43");
    EXPECT_EQ(importo(scala_.data(), sr::SR_DIVISORE), "35.00");
    EXPECT_EQ(importo(scala_.data(), sr::SR_MOLTIPLICATORE), "31.00");
    EXPECT_EQ(importo(risultato_.data(), tr::TR_RETRIBUZIONE_TEORICA), "1776.43");
}

TEST_F(RetribuzioneTeorica, ParteCassaEdile) {
    // Fund table 12: 10 % on the gratuity plus 2 % extra (the second record leaves it to the
    // first); the fund payments are not counted (54 blank).
    std::string principale(4096, ' '), secondo(4096, ' ');
    pds::setTesto(principale.data(), pds::tabcae::TCE_TIPO, "2");
    pds::setTesto(secondo.data(), pds::tabcae::TCE_TIPO, "3");
    pds::setIntero(principale.data(), pds::tabcae::TCE_CODICE, 12);
    pds::setIntero(secondo.data(), pds::tabcae::TCE_CODICE, 12);
    pds::setDec(principale.data(), pds::tabcae::TCE_PERC_GRATIFICA, dec("10"));
    pds::setDec(principale.data(), pds::tabcae::TCE_PERC_AGGIUNTIVA, dec("2"));
    pds::setDec(secondo.data(), pds::tabcae::TCE3_PERC_AGGIUNTIVA, dec("0"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabcae", principale.substr(0, 2048)), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabcae", secondo.substr(0, 2048)), 0);
    pds::setIntero(busta_.data(), bu::BU_CODICE_CASSA_EDILE, 12);
    causa(201, 'S', ' ', "0", "PAGA  ", '2');       // fund class 'G', month-bound
    causa(202, ' ', ' ', "0", "PAGA  ", '4', "5");  // raised by the fund at 5 %
    voce(201, 'C', "100");
    voce(202, 'T', "200");
    std::string fondo(7, '\0');
    sbRetribuzioneCassaEdile(parametri_.data(), azienda_.data(), dipendente_.data(), busta_.data(),
                             voci_.data(), fondo.data(), nullptr, scala_.data());
    // 100 x 12 % + 200 x 5 %.
    EXPECT_EQ(valore(fondo), "22.00");
    pds::setIntero(busta_.data(), bu::BU_CODICE_CASSA_EDILE, 13);  // no such table
    sbRetribuzioneCassaEdile(parametri_.data(), azienda_.data(), dipendente_.data(), busta_.data(),
                             voci_.data(), fondo.data(), nullptr, scala_.data());
    EXPECT_EQ(valore(fondo), "0.00");
}

TEST_F(RetribuzioneTeorica, GiorniDelMeseDelLavoratoreAGiornoFisso) {
    pds::setTesto(dipendente_.data(), dp::DIP_CLASSE_ORARIO, "3");
    pds::setTesto(dipendente_.data(), dp::DIP_MODO_RIPROPORZIONE, "S");
    pds::setDec(dipendente_.data(), dp::DIP_ORE_GIORNALIERE, dec("8"));
    pds::setData(busta_.data(), bu::BU_PERIODO_INIZIO, giorno(2024, 3, 10));
    pds::setData(busta_.data(), bu::BU_PERIODO_FINE, giorno(2024, 3, 20));
    int lavorati = -1, periodo = -1;
    std::string oreLavorate(7, '\x01'), orePeriodo(7, '\x01');
    sbGiorniTeoriciMese(parametri_.data(), azienda_.data(), dipendente_.data(), busta_.data(),
                        &lavorati, &periodo, oreLavorate.data(), orePeriodo.data());
    EXPECT_EQ(lavorati, 31);
    EXPECT_EQ(periodo, 11);
    EXPECT_EQ(valore(oreLavorate), "248.00");
    EXPECT_EQ(valore(orePeriodo), "88.00");
}

}  // namespace
}  // namespace kal::filing
