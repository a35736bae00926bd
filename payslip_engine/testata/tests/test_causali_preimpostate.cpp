// The pay items the building workers' fund table presets for a payslip being prepared: by row
// type, year and month, with the monthly test of numbered payslips, leaving out the items of the
// employee's fund, the annual rests of the fund's new calculation and the items the payslip kind
// does not admit, never past the last row; and the test that tells an annual-rest item.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/testata/causale_riposi_annui.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/foncau.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace fc = pds::foncau;
using testing::dec;

constexpr int FONDO = 15;
constexpr int SECONDO_FONDO = 2;

// A construction worker's March 2024 payslip; his fund table presets: the meal allowance of 21
// days at 5.16, a March travel allowance of 30.00 a month, a 2023 item, the monthly distinct pay
// element as a header item, the annual rests, an item of the employee's pension fund, an item
// without definition and one only for additional payslips.
class CausaliPreimpostate : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        std::snprintf(ctx_->codiceDittaTesto, sizeof ctx_->codiceDittaTesto, "%4d", 1);
        pds::Record riposi = prova::definizione(814, "      ", '+', 'H');
        pds::setTesto(riposi.dati(), ca::CA_DESCRIZIONE, "Riposi annui CE");
        pds::Record aggiuntive = prova::definizione(817, "PREMAG", '+', 'M');
        pds::setLettera(aggiuntive.dati(), ca::CA_TIPO_BUSTA, '7');
        prova::scriviDefinizioni({prova::definizione(810, "MENSA ", '+', 'G'),
                                  prova::definizione(811, "TRASPO", '+', 'M'),
                                  prova::definizione(812, "UNA23 ", '+', 'M'),
                                  prova::definizione(813, "EDR   ", '+', 'M'), riposi,
                                  prova::definizione(815, "FONDIP", '-', 'M'), aggiuntive});
        testing::creaArchivio("foncau", "/usr/pag/base/foncau");
        pds::Record v(fc::tracciato);
        v.setTesto(fc::FC_TIPO, "A");
        v.setIntero(fc::FC_FONDO, FONDO);
        v.setIntero(fc::FC_SOTTOCODICE, SECONDO_FONDO);
        v.setIntero(fc::FC_CAUSALE, 815);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/foncau", v.immagine()), 0);

        slot(0, 810, 'C', "21", "5.16", 0, 0);
        slot(1, 811, 'C', "0", "30.00", 2024, 3);
        slot(2, 812, 'C', "0", "10.00", 2023, 0);
        slot(3, 813, 'T', "0", "10.33", 0, 0);
        slot(4, 814, 'C', "0", "0", 0, 0);
        slot(5, 815, 'C', "0", "12.00", 0, 0);
        slot(7, 816, 'C', "0", "1.00", 0, 0);
        slot(8, 817, 'C', "0", "50.00", 0, 0);
        char* b = ctx_.busta();
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setIntero(b, bu::BU_CODICE_FONDO, FONDO);
        pds::setIntero(b, bu::BU_SOTTOCODICE_FONDO, SECONDO_FONDO);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    void slot(int k, int codice, char tipo, const char* quantita, const char* unitario, int anno,
              int mese) {
        auto& s = ctx_->tabelle.cassaEdile.causali[k];
        s.codice = codice;
        s.carattere = tipo;
        dec(quantita).salva(s.valori[0], 7);
        dec(unitario).salva(s.valori[2], 7);
        s.interi[0] = anno;
        s.interi[1] = mese;
    }
    std::vector<int> codici(int da, int a) {
        std::vector<int> c;
        for (int n = da; n < a; ++n)
            c.push_back(codiceRiga(ctx_.get(), n));
        return c;
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(CausaliPreimpostate, LeVociDellaTabellaPerTipoAnnoEMese) {
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    int conteggio = 1;
    sbCausaliPreimpostate(ctx_.get(), 'C', &conteggio);
    EXPECT_EQ(conteggio, 3);
    EXPECT_EQ(codici(1, 4), (std::vector<int>{810, 811, 0}));
    const char* mensa = riga(ctx_.get(), 1);
    EXPECT_EQ(pds::lettera(mensa, f::RCB_TIPO), 'C');
    EXPECT_EQ(testing::importo(mensa, f::RCB_ORE), "21.00");
    EXPECT_EQ(testing::importo(mensa, f::RCB_IMPORTO_UNITARIO), "5.16");
    EXPECT_EQ(pds::lettera(mensa, f::RCB_BLOCCATA), 1);  // a new payslip keeps the table's value

    sbCausaliPreimpostate(ctx_.get(), 'T', &conteggio);
    EXPECT_EQ(conteggio, 4);
    EXPECT_EQ(codiceRiga(ctx_.get(), 3), 813);

    // The second payslip of the month leaves out the monthly travel allowance; in April the
    // March item is not due.
    for (const auto& [numero, mese, attesi] :
         {std::tuple{1, 3, std::vector<int>{810, 0}}, std::tuple{0, 4, std::vector<int>{810, 0}}}) {
        prova::Contesto altra;
        altra->tabelle = ctx_->tabelle;
        std::snprintf(altra->codiceDittaTesto, sizeof altra->codiceDittaTesto, "%4d", 1);
        char* b = altra.busta();
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_MESE, mese);
        pds::setIntero(b, bu::BU_NUMERO, numero);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setIntero(b, bu::BU_CODICE_FONDO, FONDO);
        pds::setIntero(b, bu::BU_SOTTOCODICE_FONDO, SECONDO_FONDO);
        conteggio = 0;
        sbCausaliPreimpostate(altra.get(), 'C', &conteggio);
        EXPECT_EQ(std::vector<int>({codiceRiga(altra.get(), 0), codiceRiga(altra.get(), 1)}),
                  attesi)
            << "numero " << numero << " mese " << mese;
    }
}

TEST_F(CausaliPreimpostate, MaiOltreLUltimaRiga) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE - 1; ++n)
        prova::riga(ctx_.get(), n, 'C', 100 + n);
    int conteggio = riga_causale::NUMERO_RIGHE - 1;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "1 causali preimpostate");
    sbCausaliPreimpostate(ctx_.get(), 'C', &conteggio);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(conteggio, riga_causale::NUMERO_RIGHE);
    EXPECT_EQ(codiceRiga(ctx_.get(), riga_causale::NUMERO_RIGHE - 1), 810);
    EXPECT_EQ(codiceRiga(ctx_.get(), riga_causale::NUMERO_RIGHE), 0);  // the work row
}

TEST(CausaleRiposiAnnui, DescrizioneOFormula) {
    struct Caso {
        const char* perche;
        const char* personalizzazione;
        const char* descrizione;
        char tipo;
        const char* formula;
        int atteso;
    };
    const Caso casi[] = {
        {"the description says so", "      ", "Accantonamento riposi annui", 'N', "", 1},
        {"a personalised item never is", "RIPOSI", "Riposi annui", 'N', "", 0},
        {"4.95% of the item base", "      ", "Accantonamento C.E.", 'P', "4.95%I3", 1},
        {"another percentage", "      ", "Accantonamento C.E.", 'P', "4.50%I3", 0},
        {"the formula without a percentage item", "      ", "Accantonamento C.E.", 'N', "4.95%I3",
         0},
    };
    for (const Caso& c : casi) {
        pds::Record d = prova::definizione(900, c.personalizzazione);
        pds::setTesto(d.dati(), ca::CA_DESCRIZIONE, c.descrizione);
        pds::setLettera(d.dati(), ca::CA_TIPO_CALCOLO, c.tipo);
        pds::setTesto(d.dati(), ca::CA_FORMULA, c.formula);
        EXPECT_EQ(fnIsCausaleRiposiAnnui(d.dati()), c.atteso) << c.perche;
    }
}

}  // namespace
}  // namespace kal::payslip
