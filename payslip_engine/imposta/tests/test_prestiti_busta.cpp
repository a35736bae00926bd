// Loan instalments deducted in the payslip: which loans apply, the instalment of fixed and
// net-limited loans, the movements written and deleted, and a payslip computed twice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/prestiti_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/prestiti.hpp"
#include "platform/descriptors/record.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace pr = pds::prestiti;
using core::Dec;

Dec euro(long long centesimi) {
    return Dec::daScalato(centesimi * 1000);
}

pds::Record prestito(int numero, char tipo, Dec rata, Dec residuo) {
    pds::Record r(pr::tracciato);
    r.setIntero(pr::PR_ANNO, 2024);
    r.setIntero(pr::PR_DIPENDENTE, 12);
    r.setIntero(pr::PR_NUMERO, numero);
    r.setTesto(pr::PR_TIPO, std::string(1, tipo));
    r.setDec(pr::PR_RATA, rata);
    r.setDec(pr::PR_RESIDUO_INIZIO_ANNO, residuo);
    r.setIntero(pr::PR_REGOLA_RIFERIMENTO, 1);
    return r;
}

class Prestiti : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::creaArchivio("prestiti", "/usr/pag/0001/prestiti");
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        pds::recordVuoto(pds::dipa::tracciato, supplementari_.data());
        valoriModulo().flagValuta = 1;
    }
    void aggiungi(const pds::Record& r) {
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/prestiti", r.immagine()), 0);
    }
    void trattieni(Dec netto) {
        pds::setDec(ctx_.busta(), bu::BU_NETTO_EURO, netto);
        sbTrattenutaPrestiti(ctx_.get(), ctx_->recordDitta, supplementari_.data(), ctx_.busta(),
                             bu::BU_NETTO_EURO, 0);
    }
    Dec trattenuto(int* trovato = nullptr) {
        char importo[7];
        sbLeggiImportoTrattenutoPrestiti(1, ctx_.busta(), importo, 0, trovato);
        return Dec::carica(importo, 7);
    }

    testing::RadiceTemporanea radice_{true};
    prova::Contesto ctx_;
    std::vector<char> supplementari_ = std::vector<char>(2048, '\0');
};

TEST_F(Prestiti, Applicabilita) {
    struct Caso {
        const char* nome;
        int meseInizio, annoInizio, meseFine, annoFine;
        char escluso, genere, opzione, aggiuntivaT;
        int atteso;
    };
    const Caso casi[] = {
        {"nessun limite", 0, 0, 0, 0, ' ', 'B', ' ', ' ', 1},
        {"non ancora iniziato", 4, 2024, 0, 0, ' ', 'B', ' ', ' ', 0},
        {"mese di inizio", 3, 2024, 0, 0, ' ', 'B', ' ', ' ', 1},
        {"concluso", 0, 0, 2, 2024, ' ', 'B', ' ', ' ', 0},
        {"limite senza anno", 4, 0, 0, 0, ' ', 'B', ' ', ' ', 1},
        {"escluso", 0, 0, 0, 0, 'S', 'B', ' ', ' ', 0},
        {"tredicesima esclusa", 0, 0, 0, 0, ' ', 'A', 'T', 'N', 0},
        {"tredicesima ammessa", 0, 0, 0, 0, ' ', 'A', 'T', ' ', 1},
        {"altra opzione", 0, 0, 0, 0, ' ', 'A', 'Q', 'N', 1},
    };
    for (const Caso& c : casi) {
        pds::Record p = prestito(1, '1', euro(10000), euro(100000));
        p.setIntero(pr::PR_MESE_INIZIO, c.meseInizio);
        p.setIntero(pr::PR_ANNO_INIZIO, c.annoInizio);
        p.setIntero(pr::PR_MESE_FINE, c.meseFine);
        p.setIntero(pr::PR_ANNO_FINE, c.annoFine);
        p.setTesto(pr::PR_ESCLUSO, std::string(1, c.escluso));
        p.setTesto(pr::PR_AGGIUNTIVA_T, std::string(1, c.aggiuntivaT));
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, c.genere);
        pds::setLettera(ctx_.busta(), bu::BU_SOTTOGENERE, c.opzione);
        EXPECT_EQ(fnIsPrestitoApplicabile(p.dati(), ctx_.busta(), 0), c.atteso) << c.nome;
    }
}

TEST_F(Prestiti, RataLimitataDalNetto) {
    struct Caso {
        const char* nome;
        char tipo;
        Dec rata, residuo, percentuale, protetto;
        char limitaAQuota;
        Dec attesa;
    };
    const Caso casi[] = {
        // 20 % of a 1,000 net is a share of 200 within the room of 500 the protected half leaves.
        {"quota del 20%", '2', euro(30000), euro(500000), Dec::daIntero(20), {}, 'S', euro(20000)},
        {"senza limite alla quota",
         '2',
         euro(30000),
         euro(500000),
         Dec::daIntero(20),
         {},
         ' ',
         euro(30000)},
        {"residuo minore", '3', euro(30000), euro(12000), Dec::daIntero(20), {}, 'S', euro(12000)},
        {"tipo 4 senza residuo", '4', euro(30000), {}, Dec::daIntero(20), {}, 'S', euro(20000)},
        {"netto tutto protetto",
         '2',
         euro(30000),
         euro(500000),
         Dec::daIntero(20),
         euro(100000),
         'S',
         {}},
        {"protetto oltre la meta'",
         '2',
         euro(30000),
         euro(500000),
         {},
         euro(90000),
         'S',
         euro(10000)},
        {"rata fissa", '1', euro(30000), euro(500000), Dec::daIntero(20), {}, 'S', euro(30000)},
        {"rata fissa oltre il residuo", '1', euro(30000), euro(25000), {}, {}, ' ', euro(25000)},
    };
    for (const Caso& c : casi) {
        pds::Record p = prestito(1, c.tipo, c.rata, c.residuo);
        p.setDec(pr::PR_PERCENTUALE, c.percentuale);
        p.setTesto(pr::PR_LIMITA_A_QUOTA, std::string(1, c.limitaAQuota));
        pds::setDec(supplementari_.data(), pds::dipa::DA_NETTO_PROTETTO, c.protetto);
        Dec rata;
        sbCalcolaRataPrestito(ctx_->recordDitta, p.dati(), supplementari_.data(), ctx_.busta(),
                              euro(100000), {}, {}, {}, &rata, 0);
        EXPECT_EQ(rata, c.attesa) << c.nome << ": " << rata.testo(2);
    }
}

TEST_F(Prestiti, TrattenutaMovimentiERicalcolo) {
    // Two fixed loans on a net of 250: the second is cut to what the first leaves.
    aggiungi(prestito(1, '1', euro(20000), euro(100000)));
    pds::Record secondo = prestito(2, '1', euro(10000), euro(8000));
    secondo.setTesto(pr::PR_CON_QUINTO, "S");
    aggiungi(secondo);
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        trattieni(euro(25000));
        EXPECT_EQ(pds::dec(ctx_.busta(), bu::BU_NETTO_EURO), Dec{});
        int trovato = 0;
        EXPECT_EQ(trattenuto(&trovato), euro(25000));
        EXPECT_EQ(trovato, 1);
    }
    EXPECT_EQ(fnCancellaPrestitiBusta(1, ctx_.busta(), 0), 0);
    int trovato = 1;
    EXPECT_EQ(trattenuto(&trovato), Dec{});
    EXPECT_EQ(trovato, 0);
    // The collaborators' archive is another one; a missing archive stops the deduction.
    EXPECT_EQ(fnCancellaPrestitiBusta(1, ctx_.busta(), 1), 1);
}

}  // namespace
}  // namespace kal::payslip
