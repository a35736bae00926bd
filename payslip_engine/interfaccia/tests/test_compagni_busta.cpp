// The load of a stored payslip's companions and pay items: the stored pay-item record turned back
// into rows, header items first, each completed from its current definition.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/compagni_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace klb = pds::chiave_lavoro_busta;

const std::string CARTELLA = "/usr/pag/0005/";

// One stored item: its position's code, kind, amount, flag and period.
struct Voce {
    int codice;
    char tipo;
    const char* importo;
    char flag;
    int32_t inizio = 0;
    int32_t fine = 0;
};

class CompagniBusta : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0005"));
        for (const char* a : {"cbuste", "abuste", "rbuste", "sbuste", "bustece"})
            testing::creaArchivio(a, CARTELLA + a);
        const struct {
            const char* archivio;
            const pds::Tracciato* tracciato;
            char lettera;
        } compagni[] = {{"abuste", &pds::abuste::tracciato, 'D'},
                        {"abuste", &pds::abuste::tracciato, 'E'},
                        {"rbuste", &pds::rbuste::tracciato, 'R'},
                        {"sbuste", &pds::sbuste::tracciato, 'S'},
                        {"bustece", &pds::bustece::tracciato, 'F'}};
        for (const auto& c : compagni)
            ASSERT_EQ(
                testing::aggiungiRecord(CARTELLA + c.archivio, chiave(*c.tracciato, c.lettera)), 0);
        prova::scriviDefinizioni(
            {prova::definizione(101, "PAGBAS", '+', 'G'),
             prova::definizione(102, "CONTIN", '+', 'G'), prova::definizione(201, "STRAOR"),
             prova::definizione(202, "FERIE "), prova::definizione(203, "CARRIM", '+', 'G')});
        ctx_->recordRBuste = rbuste_.data();
        ctx_->datiSBuste = sbuste_.data();
        ctx_->datiBusteCE = bustece_.data();
        // Opened for a variation: the tax assistance is not computed again.
        ctx_->flagVariazione = 1;
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    // An empty record of the archive with the letter and the key of the context's payslip.
    std::string chiave(const pds::Tracciato& t, char lettera) {
        pds::Record r(t);
        for (const pds::Campo* c :
             {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE, &bu::BU_NUMERO})
            pds::copia(r.dati(), ctx_.busta(), *c);
        pds::setLettera(r.dati(), klb::KLB_LETTERA, lettera);
        return r.immagine();
    }
    void memorizza(const std::vector<Voce>& voci) {
        std::string r = chiave(cb::tracciato, 'C');
        for (std::size_t j = 0; j < voci.size(); ++j) {
            const Voce& v = voci[j];
            const int i = static_cast<int>(j);
            pds::setIntero(r.data(), cb::CB_CODICE, v.codice, i);
            pds::setLettera(r.data(), cb::CB_SEGNO, v.tipo, i);
            pds::setDec(r.data(), cb::CB_IMPORTO, testing::dec(v.importo), i);
            pds::setLettera(r.data(), cb::CB_PERIODO_CONGEDO, v.flag, i);
            pds::setData(r.data(), cb::CB_DATA_INIZIO, v.inizio, i);
            pds::setData(r.data(), cb::CB_DATA_FINE, v.fine, i);
        }
        pds::setTesto(r.data(), cb::CB_RIGHE_NOTE, "Ferie residue al 31/03/2024: 12 giorni");
        testing::creaArchivio("cbuste", CARTELLA + "cbuste");
        ASSERT_EQ(testing::aggiungiRecord(CARTELLA + "cbuste", r), 0);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    std::vector<char> rbuste_ = std::vector<char>(host::DIMENSIONE_RBUSTE, 0);
    std::vector<char> sbuste_ = std::vector<char>(host::DIMENSIONE_SBUSTE, 0);
    std::vector<char> bustece_ = std::vector<char>(host::DIMENSIONE_BUSTECE, 0);
};

// Header items come first whatever their place in the record, an item whose definition is gone
// is dropped, a flag that is neither 'S' nor 'N' comes back 'N', and each row carries its stored
// amount and its definition's description.
TEST_F(CompagniBusta, LeRigheTornanoConLeVociDiTestataPrima) {
    memorizza({{201, 'C', "120.40", 'S'},
               {101, 'T', "1993.04", 'N'},
               {999, 'C', "50.00", 'N'},
               {202, 'C', "91.98", '?'},
               {102, 'T', "28.00", 'N'}});
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    ASSERT_EQ(fnCaricaDatiCompagniBusta(ctx_.get(), ctx_->altriDatiBusta, 1), 0);
    struct Atteso {
        int codice;
        char tipo;
        const char* importo;
        char flag;
    };
    const Atteso attesi[] = {{101, 'T', "1993.04", 'N'},
                             {102, 'T', "28.00", 'N'},
                             {201, 'C', "120.40", 'S'},
                             {202, 'C', "91.98", 'N'}};
    for (int n = 0; n < static_cast<int>(std::size(attesi)); ++n) {
        SCOPED_TRACE(n);
        const char* r = riga(ctx_.get(), n);
        EXPECT_EQ(codiceRiga(ctx_.get(), n), attesi[n].codice);
        EXPECT_EQ(pds::lettera(r, prova::rcb::RCB_TIPO), attesi[n].tipo);
        EXPECT_EQ(testing::importo(r, prova::rcb::RCB_IMPORTO), attesi[n].importo);
        EXPECT_EQ(pds::lettera(r, prova::rcb::RCB_FLAG_PERIODO), attesi[n].flag);
    }
    EXPECT_EQ(
        std::string(pds::testo(riga(ctx_.get(), 2), prova::rcb::RCB_DESCRIZIONE)).substr(0, 11),
        "Voce STRAOR");
    EXPECT_EQ(codiceRiga(ctx_.get(), 4), 0);
    EXPECT_EQ(std::string(ctx_->righeNote[0], 38), "Ferie residue al 31/03/2024: 12 giorni");
}

// The sickness-refund days of a CARRIM item: the days of its period when it lies in one month,
// else the day of its end.
TEST_F(CompagniBusta, IGiorniDelRimborsoMalattia) {
    struct Caso {
        int32_t inizio;
        int32_t fine;
        const char* giorni;
    };
    for (const Caso& c :
         {Caso{core::numeroGiorno(2024, 3, 10), core::numeroGiorno(2024, 3, 14), "5.00"},
          Caso{core::numeroGiorno(2024, 2, 26), core::numeroGiorno(2024, 3, 14), "14.00"}}) {
        memorizza({{203, 'C', "84.30", 'N', c.inizio, c.fine}});
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        ASSERT_EQ(fnCaricaDatiCompagniBusta(ctx_.get(), ctx_->altriDatiBusta, 1), 0);
        EXPECT_EQ(core::Dec::carica(ctx_->apertura.giorniRimborsoMalattia, 7).testo(2), c.giorni);
    }
}

// A companion that cannot be read ends the load with the reader's answer and the rows untouched.
TEST_F(CompagniBusta, UnCompagnoMancanteLasciaLeRighe) {
    memorizza({{201, 'C', "120.40", 'N'}});
    testing::creaArchivio("sbuste", CARTELLA + "sbuste");
    prova::riga(ctx_.get(), 0, 'C', 777, "ALTRA ");
    const std::string prima = prova::griglia(ctx_.get());
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    EXPECT_NE(fnCaricaDatiCompagniBusta(ctx_.get(), ctx_->altriDatiBusta, 1), 0);
    EXPECT_EQ(prova::griglia(ctx_.get()), prima);
}

}  // namespace
}  // namespace kal::payslip
