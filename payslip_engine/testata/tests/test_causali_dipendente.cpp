// The employee's own pay items as a source of the payslip's rows: by row type, continuing the
// running count, never past the last row (the items left out are told), and a list that cannot
// be read.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "payslip_engine/causali/definizioni_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace dc = pds::dipcau;
namespace dip = pds::dip;
namespace fs = std::filesystem;

class CausaliDipendente : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        testing::creaArchivio("dipcau", "/usr/pag/0001/dipcau");
        prova::scriviDefinizioni({prova::definizione(1, "PAGBAS", '+', 'M'),
                                  prova::definizione(7, "SUPERM", '+', 'M'),
                                  prova::definizione(8, "INDENN", '+', 'M')});
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, 1);
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_TIPO, 'A');
        pds::setIntero(a, dip::DIP_NUMERO, 12);
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        causale(1, 1, 'T', "1500");
        causale(2, 7, 'C', "120");
        causale(3, 8, 'C', "0");
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    void causale(int progressivo, int codice, char tipoRiga, const char* unitario) {
        std::string r(static_cast<std::size_t>(dc::tracciato.lunghezza), '\0');
        pds::setLettera(r, dc::DC_TIPO, 'A');
        pds::setIntero(r, dc::DC_ANNO, 2024);
        pds::setIntero(r, dc::DC_DIPENDENTE, 12);
        pds::setIntero(r, dc::DC_PROGRESSIVO, progressivo);
        pds::setIntero(r, dc::DC_CAUSALE, codice);
        pds::setLettera(r, dc::DC_TIPO_RIGA, tipoRiga);
        pds::setDec(r, dc::DC_IMPORTO_UNITARIO, testing::dec(unitario));
        pds::setDec(r, dc::DC_QUANTITA, testing::dec("1"));
        pds::setLettera(r, dc::DC_TIPO_VALIDITA, ' ');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipcau", r), 0);
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(CausaliDipendente, PerTipoDiRigaContinuandoIlConteggio) {
    int conteggio = 0;
    sbCausaliDipendente(ctx_.get(), 'T', &conteggio);
    EXPECT_EQ(conteggio, 1);
    sbCausaliDipendente(ctx_.get(), 'C', &conteggio);
    EXPECT_EQ(conteggio, 3);
    const int attesi[] = {1, 7, 8, 0};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(codiceRiga(ctx_.get(), n), attesi[n]) << "riga " << n;
    EXPECT_EQ(testing::importo(riga(ctx_.get(), 1), prova::rcb::RCB_IMPORTO_UNITARIO), "120.00");
}

TEST_F(CausaliDipendente, GrigliaPienaERegistroIlleggibileLoDicono) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE - 1; ++n)
        prova::riga(ctx_.get(), n, 'C', 100 + n);
    int conteggio = riga_causale::NUMERO_RIGHE - 1;
    {
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, "1 causali fisse del dipendente non sono");
        sbCausaliDipendente(ctx_.get(), 'C', &conteggio);
        EXPECT_TRUE(prompt.esaurito());
    }
    EXPECT_EQ(conteggio, riga_causale::NUMERO_RIGHE);
    EXPECT_EQ(codiceRiga(ctx_.get(), riga_causale::NUMERO_RIGHE - 1), 7);
    EXPECT_EQ(codiceRiga(ctx_.get(), riga_causale::NUMERO_RIGHE), 0);  // the work row untouched

    isam::rilasciaArchivio("/usr/pag/0001/dipcau");
    const std::string reale = env::percorsoReale("/usr/pag/0001/dipcau");
    for (const char* ext : {".dat", ".idx", ".dat-wal", ".dat-shm"})
        fs::remove(reale + ext);
    prova::Contesto vuoto;
    std::memcpy(vuoto->recordDitta, ctx_->recordDitta, DIMENSIONE_RECORD);
    std::memcpy(vuoto->anagraficaDipendente, ctx_->anagraficaDipendente, DIMENSIONE_RECORD);
    conteggio = 0;
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/dipcau");
    sbCausaliDipendente(vuoto.get(), 'T', &conteggio);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(conteggio, 0);
    EXPECT_EQ(codiceRiga(vuoto.get(), 0), 0);
}

}  // namespace
}  // namespace kal::payslip
