// The final recalculation of a payslip: the master data of the month by mode and payslip state,
// the part-time percentage, the balances, the accruals of an open payslip and the routine they
// need, the blanks that become 'N', the status after a leave that ended in the period and the
// month's workforce-threshold detail.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/busta_non_salvata.hpp"
#include "payslip_engine/interfaccia/ricalcolo_finale.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busdimd.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/costo.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;

class RicalcoloFinale : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"tabqu", "tabco", "calenda"})
            testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // The additional pays' accrual marks the accrual progressives as loaded when it runs.
        ctx_->mensilitaAggiuntive.progressiviCaricati = 0;
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setIntero(a, di::DIP_NUMERO, 12);
        pds::setDec(a, di::DIP_ORE_TEMPO_PIENO, testing::dec("40"));
        // A home worker: the holiday accrual of an open payslip has nothing to do.
        pds::setLettera(a, di::DIP_LAVORO_DOMICILIO, 'S');
        pds::recordVuoto(ab::tracciato, altri_.data());
        pds::recordVuoto(ab::tracciato, ctx_->datiNuovoConguaglio);
        pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, 'S');
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    // 1 when the additional pays' accrual ran over the payslip.
    int ratei() { return ctx_->mensilitaAggiuntive.progressiviCaricati; }
    int ricalcola(int modo) { return sbRicalcoloFinaleBusta(ctx_.get(), altri_.data(), modo); }
    void partTime(const char* ore, const char* percentuale) {
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, di::DIP_FLAG_PART_TIME, 'S');
        pds::setDec(a, di::DIP_ORE_MENSILI_PROPRIE, testing::dec(ore));
        pds::setDec(a, di::DIP_PERCENTUALE_PART_TIME, testing::dec(percentuale));
        pds::setLettera(a, di::DIP_TIPO_ORARIO, 'O');
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
    std::vector<char> altri_ = std::vector<char>(2048, '\0');
};

TEST_F(RicalcoloFinale, TempoParzialeEPieno) {
    struct Caso {
        const char* nome;
        const char* ore;
        const char* percentuale;
        char atteso;
        const char* percentualeAttesa;
        char codice;
    };
    const Caso casi[] = {
        {"percentuale del master", "20", "62.5", 'P', "62.50", '3'},
        {"percentuale dalle ore", "20", "0", 'P', "50.00", '3'},
        {"percentuale arrotondata", "13.33", "0", 'P', "33.33", '3'},
        {"tempo pieno: la percentuale resta", "0", "0", 'F', "0.00", ' '},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        partTime(c.ore, c.percentuale);
        pds::setLettera(ctx_.busta(), bu::BU_CODICE_PART_TIME_CONTRIBUTI, ' ');
        pds::setDec(ctx_.busta(), bu::BU_PERCENTUALE_PART_TIME, {});
        ASSERT_EQ(ricalcola(0), 0);
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_PART_TIME), c.atteso);
        EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_PERCENTUALE_PART_TIME),
                  c.percentualeAttesa);
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_CODICE_PART_TIME_CONTRIBUTI), c.codice);
        EXPECT_EQ(pds::lettera(ctx_->datiNuovoConguaglio, ab::AB_TIPO_PART_TIME),
                  c.atteso == 'P' ? 'O' : ' ');
    }
}

// The balances are the differences of their amounts with the sign changed; calculation types 1
// and 4 only change the sign of an open payslip.
TEST_F(RicalcoloFinale, Saldi) {
    struct Caso {
        int tipo;
        const char* atteso1798;
        const char* atteso412;
        const char* atteso1230;
    };
    for (const Caso& c : {Caso{0, "70.00", "-5.00", "12.00"}, Caso{1, "-3.00", "-4.00", "-2.00"}}) {
        SCOPED_TRACE(c.tipo);
        SetUp();
        ctx_->tipoConguaglio = c.tipo;
        pds::setDec(ctx_.busta(), bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA, testing::dec("100"));
        pds::setDec(ctx_.busta(), bu::BU_ADDIZIONALE_REGIONALE, testing::dec("30"));
        pds::setDec(ctx_.busta(), bu::BU_ADDIZIONALE_COMUNALE, testing::dec("10"));
        pds::setDec(ctx_.busta(), bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA, testing::dec("5"));
        pds::setDec(ctx_.busta(), bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE, testing::dec("3"));
        pds::setDec(ctx_.busta(), bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE, testing::dec("4"));
        pds::setDec(altri_.data(), ab::AB_ADDIZIONALE_COMUNALE_PREC, testing::dec("8"));
        pds::setDec(altri_.data(), ab::AB_ADDIZIONALE_COMUNALE_TRATTENUTA_PREC, testing::dec("20"));
        pds::setDec(altri_.data(), ab::AB_ADDIZIONALE_COMUNALE_DA_TRATTENERE_PREC,
                    testing::dec("2"));
        ASSERT_EQ(ricalcola(0), 0);
        EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE),
                  c.atteso1798);
        EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE),
                  c.atteso412);
        EXPECT_EQ(testing::importo(altri_.data(), ab::AB_ADDIZIONALE_COMUNALE_DA_TRATTENERE_PREC),
                  c.atteso1230);
    }
    // An empty payslip owes and has withheld no surcharge: nothing is left to withhold.
    SetUp();
    pds::recordVuoto(bu::tracciato, ctx_.busta());
    pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, 'S');
    ASSERT_EQ(ricalcola(0), 0);
    EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_ADDIZIONALE_REGIONALE), "0.00");
    EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE), "0.00");
    EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE), "0.00");
}

// Mode 2 leaves the month's master data and the accruals alone; mode 1 on a payslip no longer
// computed with its formulas only applies the 677/684 rule; both still turn blanks into 'N'.
TEST_F(RicalcoloFinale, ModiEStatoDellaBusta) {
    struct Caso {
        const char* nome;
        int modo;
        char byte106;
        char partTime;  // expected at 187
        int ratei;
        bool azzera684;
    };
    const Caso casi[] = {
        {"nuova busta", 0, 'S', 'P', 1, true},
        {"solo i passi comuni", 2, 'S', ' ', 0, false},
        {"busta aperta", 1, 'S', 'P', 1, true},
        {"busta non piu' calcolata", 1, 'N', ' ', 0, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetUp();
        partTime("20", "0");
        pds::setLettera(ctx_.busta(), bu::BU_PART_TIME, ' ');
        pds::setLettera(ctx_.busta(), bu::BU_FLAG_CALCOLO, c.byte106);
        pds::setLettera(ctx_.busta(), bu::BU_200, ' ');
        pds::setLettera(altri_.data(), ab::AB_219, ' ');
        pds::setDec(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO,
                    testing::dec("99"));
        ASSERT_EQ(ricalcola(c.modo), 0);
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_PART_TIME), c.partTime);
        EXPECT_EQ(ratei(), c.ratei);
        EXPECT_EQ(testing::importo(ctx_.busta(), bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO),
                  c.azzera684 ? "0.00" : "99.00");
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_200), 'N');
        EXPECT_EQ(pds::lettera(altri_.data(), ab::AB_219), 'N');
    }
}

// A payslip carried onto the numeric sheet gets no accrual; an open base payslip gets it.
TEST_F(RicalcoloFinale, MaturazioniDellaBustaAperta) {
    pds::setLettera(ctx_.busta(), bu::BU_AGGIORNA_SCHEDA, 'S');
    ASSERT_EQ(ricalcola(0), 0);
    EXPECT_EQ(ratei(), 0);
    pds::setLettera(ctx_.busta(), bu::BU_AGGIORNA_SCHEDA, 'N');
    ASSERT_EQ(ricalcola(0), 0);
    EXPECT_EQ(ratei(), 1);
}

// The month's workforce-threshold detail counts the employee by the part-time figures the
// recalculation has just set (20 of 40 hours: 50 %), once the payslip is registered; a payslip
// computed without being registered leaves the detail for its save.
TEST_F(RicalcoloFinale, DettaglioDellaSogliaDimensionale) {
    namespace bd = pds::busdimd;
    namespace tq = pds::tabqu;
    const std::string busdimd = "/usr/pag/0001/busdimd";
    testing::creaArchivio("busdimd", busdimd);
    testing::creaArchivio("inps", "/usr/pag/base/inps");
    pds::Record qualifica(tq::tracciato);
    qualifica.setTesto(tq::TQ_TIPO, "2");
    qualifica.setIntero(tq::TQ_CODICE, 3);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica.immagine()), 0);
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
    char* b = ctx_.busta();
    pds::setLettera(b, bu::BU_GENERE, 'B');
    pds::setIntero(b, bu::BU_ANNO, 2024);
    pds::setIntero(b, bu::BU_MESE, 3);
    pds::setIntero(b, bu::BU_DIPENDENTE, 12);
    pds::setIntero(b, bu::BU_POSIZIONE_INPS, 1);
    pds::setIntero(b, bu::BU_QUALIFICA, 3);
    partTime("20", "0");
    // The employee's record of March 2024 in position 1, as "kind percentage"; empty when none.
    const auto registrato = [&] {
        isam::ArchivioAperto a(busdimd, 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(bd::tracciato.lunghezza), '\0');
        *pds::posto(r.data(), bd::BD_TIPO) = 'A';
        pds::setIntero(r.data(), bd::BD_POSIZIONE, 1);
        pds::setIntero(r.data(), bd::BD_ANNO, 2024);
        pds::setIntero(r.data(), bd::BD_MESE, 3);
        pds::setIntero(r.data(), bd::BD_DIPENDENTE, 12);
        if (!a || a.leggiEsatto(r) != 0) return std::string();
        return std::string(1, pds::lettera(r.data(), bd::BD_GENERE)) + " " +
               testing::importo(r.data(), bd::BD_VALORE);
    };

    sbApriBustaNonSalvata(ctx_.get());
    ASSERT_EQ(ricalcola(0), 0);
    sbChiudiBustaNonSalvata(ctx_.get(), false);
    EXPECT_EQ(registrato(), "");

    ASSERT_EQ(ricalcola(0), 0);
    EXPECT_EQ(registrato(), "P 50.00");
}

// The site flag of the new-adjustment data: set where the site management of the payslip's year
// chooses the site by the company's cost centres and the payslip has no centre of its own;
// blank otherwise, also for a payslip of a year before the management.
TEST_F(RicalcoloFinale, CantiereScelto) {
    namespace co = pds::costo;
    testing::creaArchivio("costo", "/usr/pag/base/costo");
    std::string centro(static_cast<std::size_t>(co::tracciato.lunghezza), ' ');
    pds::setIntero(centro, co::CO_DITTA, 1);
    pds::setIntero(centro, co::CO_CENTRO, 4);
    pds::setIntero(centro, co::CO_SOTTOCENTRO, 0);
    pds::setLettera(centro, co::CO_GESTIONE_CANTIERE, 'S');
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/costo", centro), 0);
    env::impostaImpostazione("GestioneCantieri", "2024");
    const struct {
        const char* nome;
        int anno;
        int centro;
        char atteso;
    } casi[] = {
        {"senza centro", 2024, 0, 'X'},
        {"con il suo centro", 2024, 4, ' '},
        {"anno senza gestione", 2023, 0, ' '},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::strcpy(ctx_->codiceDittaTesto, "   1");
        pds::setIntero(ctx_.busta(), bu::BU_ANNO, c.anno);
        pds::setIntero(ctx_.busta(), bu::BU_CENTRO_COSTO, c.centro);
        pds::setLettera(ctx_->datiNuovoConguaglio, ab::AB_NC_CANTIERE, '?');
        ASSERT_EQ(ricalcola(2), 0);
        EXPECT_EQ(pds::lettera(ctx_->datiNuovoConguaglio, ab::AB_NC_CANTIERE), c.atteso);
    }
    env::impostaImpostazione("GestioneCantieri", "");
}

}  // namespace
}  // namespace kal::payslip
