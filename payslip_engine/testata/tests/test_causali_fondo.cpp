// The pay items of the employee's fund that a payslip being prepared takes from the fund's item
// map: by row type, month and year, with the monthly test of numbered payslips, never past the
// last row.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/foncau.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace fc = pds::foncau;
using testing::dec;

constexpr int FONDO = 15;
constexpr int SECONDO_FONDO = 2;

class CausaliFondo : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        pds::Record mensile = prova::definizione(705, "FONMEN", '-', 'M');
        pds::Record premio = prova::definizione(706, "FONPRE", '-', 'M');
        pds::setLettera(premio.dati(), pds::causa::CA_TIPO_CALCOLO, 'P');
        prova::scriviDefinizioni({prova::definizione(700, "FONDIP", '-', 'M'),
                                  prova::definizione(701, "FONAPR", '-', 'M'),
                                  prova::definizione(702, "FON23 ", '-', 'M'),
                                  prova::definizione(703, "FONTES", '+', 'H'), mensile, premio,
                                  prova::definizione(707, "ALTRO ", '-', 'M')});
        testing::creaArchivio("foncau", "/usr/pag/base/foncau");
        // The employee's 1.20 % of the pension fund every month, a one-off in April, an item of
        // 2023, a contract row, a plain and a 'P' monthly item, and an item of another fund.
        voce(FONDO, 700, 'C', "1.20", "0", 0, 0);
        voce(FONDO, 701, 'C', "0", "25.00", 4, 0);
        voce(FONDO, 702, 'C', "0", "10.00", 0, 2023);
        voce(FONDO, 703, 'T', "0", "0", 0, 0);
        voce(FONDO, 705, 'C', "0", "8.00", 0, 0);
        voce(FONDO, 706, 'C', "0", "3.00", 0, 0);
        voce(FONDO + 1, 707, 'C', "0", "5.00", 0, 0);
        pds::setIntero(ctx_.busta(), bu::BU_CODICE_FONDO, FONDO);
        pds::setIntero(ctx_.busta(), bu::BU_SOTTOCODICE_FONDO, SECONDO_FONDO);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    void voce(int fondo, int codice, char tipo, const char* percentuale, const char* unitario,
              int mese, int anno) {
        pds::Record v(fc::tracciato);
        v.setTesto(fc::FC_TIPO, "A");
        v.setIntero(fc::FC_FONDO, fondo);
        v.setIntero(fc::FC_SOTTOCODICE, SECONDO_FONDO);
        v.setIntero(fc::FC_CAUSALE, codice);
        pds::setLettera(v.dati(), fc::FC_TIPO_RIGA, tipo);
        pds::setDec(v.dati(), fc::FC_PERCENTUALE, dec(percentuale));
        pds::setDec(v.dati(), fc::FC_IMPORTO_UNITARIO, dec(unitario));
        pds::setIntero(v.dati(), fc::FC_MESE, mese);
        pds::setIntero(v.dati(), fc::FC_ANNO, anno);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/foncau", v.immagine()), 0);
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

TEST_F(CausaliFondo, LeVociDelFondoPerTipoMeseEAnno) {
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    int conteggio = 1;
    sbCausaliFondo(ctx_.get(), 'C', &conteggio);
    EXPECT_EQ(conteggio, 5);
    EXPECT_EQ(codici(1, 6), (std::vector<int>{700, 701, 705, 706, 0}));
    const char* r = riga(ctx_.get(), 1);
    EXPECT_EQ(pds::lettera(r, f::RCB_TIPO), 'C');
    EXPECT_EQ(testing::importo(r, f::RCB_PERCENTUALE), "1.20");
    EXPECT_EQ(pds::lettera(r, f::RCB_BLOCCATA), 0);  // no amount of its own
    EXPECT_EQ(testing::importo(riga(ctx_.get(), 2), f::RCB_IMPORTO_UNITARIO), "25.00");
    EXPECT_EQ(pds::lettera(riga(ctx_.get(), 2), f::RCB_BLOCCATA), 1);

    sbCausaliFondo(ctx_.get(), 'T', &conteggio);
    EXPECT_EQ(codiceRiga(ctx_.get(), 5), 703);

    // A numbered payslip leaves out the monthly items, except the 'P' one.
    prova::Contesto seconda;
    pds::setIntero(seconda.busta(), bu::BU_CODICE_FONDO, FONDO);
    pds::setIntero(seconda.busta(), bu::BU_SOTTOCODICE_FONDO, SECONDO_FONDO);
    pds::setIntero(seconda.busta(), bu::BU_MESE, 5);
    pds::setIntero(seconda.busta(), bu::BU_NUMERO, 1);
    conteggio = 0;
    sbCausaliFondo(seconda.get(), 'C', &conteggio);
    EXPECT_EQ(conteggio, 1);
    EXPECT_EQ(codiceRiga(seconda.get(), 0), 706);

    // Without both fund codes nothing is taken.
    prova::Contesto senza;
    pds::setIntero(senza.busta(), bu::BU_CODICE_FONDO, FONDO);
    conteggio = 0;
    sbCausaliFondo(senza.get(), 'C', &conteggio);
    EXPECT_EQ(conteggio, 0);
}

TEST_F(CausaliFondo, MaiOltreLUltimaRiga) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE - 1; ++n)
        prova::riga(ctx_.get(), n, 'C', 100 + n);
    int conteggio = riga_causale::NUMERO_RIGHE - 1;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "3 causali del fondo");
    sbCausaliFondo(ctx_.get(), 'C', &conteggio);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(conteggio, riga_causale::NUMERO_RIGHE);
    EXPECT_EQ(codiceRiga(ctx_.get(), riga_causale::NUMERO_RIGHE - 1), 700);
    EXPECT_EQ(codiceRiga(ctx_.get(), riga_causale::NUMERO_RIGHE), 0);  // the work row
}

TEST_F(CausaliFondo, ArchivioDelFondoMancante) {
    isam::rilasciaArchivio("/usr/pag/base/foncau");
    const std::string reale = env::percorsoReale("/usr/pag/base/foncau");
    for (const char* ext : {".dat", ".idx", ".dat-wal", ".dat-shm"})
        std::filesystem::remove(reale + ext);
    const std::string prima = prova::griglia(ctx_.get());
    int conteggio = 0;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/foncau");
    sbCausaliFondo(ctx_.get(), 'C', &conteggio);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(conteggio, 0);
    EXPECT_EQ(prova::griglia(ctx_.get()), prima);
    sbCausaliFondo(ctx_.get(), 'C', nullptr);
}

}  // namespace
}  // namespace kal::payslip
