// The payslip's pay-item record of cbuste: the 40 rows stored column by column and read back, the
// slots of the linked numbers, the markers that never overwrite them, and the buscausa commit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace cb = pds::cbuste;
namespace f = prova::rcb;
namespace fs = std::filesystem;

constexpr int AZIENDA = 3;

// Every row used, each with its own values in every stored column.
void grigliaPiena(CalcoloBustaContext* ctx) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        prova::riga(ctx, n, n < 5 ? 'T' : 'C', 2000 + n, n == 7 ? "RECAS4" : "VOCE  ");
        char* r = riga(ctx, n);
        pds::setDec(r, f::RCB_ORE, core::Dec::daIntero(n + 1));
        pds::setDec(r, f::RCB_PERCENTUALE, testing::dec("100.5"));
        pds::setDec(r, f::RCB_IMPORTO_UNITARIO, testing::dec("12.34567"));
        pds::setDec(r, f::RCB_IMPORTO, core::Dec::daIntero(-(n * 10)));
        pds::setLettera(r, f::RCB_BLOCCATA, n % 2 == 0 ? 1 : 0);
        pds::setData(r, f::RCB_DATA_INIZIO, core::numeroGiorno(2024, 3, 1 + n % 28));
        pds::setData(r, f::RCB_DATA_FINE, core::numeroGiorno(2024, 3, 2 + n % 28));
        pds::setLettera(r, f::RCB_FLAG_PERIODO, n == 3 ? 'X' : n % 3 == 0 ? 'S' : 'N');
    }
    // Row 7 is a recovery item with its two numbers; row 9 home work with a triple; row 15 and
    // row 6 are marked (row 6's byte would fall on the recovery item's slot 3).
    char* r7 = riga(ctx, 7);
    scriviParola(r7, f::RCB_TERNA, 0, 0);
    scriviParola(r7, f::RCB_TERNA, 41, 1);
    scriviParola(r7, f::RCB_TERNA, 42, 2);
    char* r9 = riga(ctx, 9);
    scriviParola(r9, f::RCB_TERNA, 5, 0);
    scriviParola(r9, f::RCB_TERNA, 6, 1);
    scriviParola(r9, f::RCB_TERNA, 7, 2);
    pds::setLettera(riga(ctx, 15), f::RCB_FORZATURA, 'Y');
    pds::setLettera(riga(ctx, 6), f::RCB_FORZATURA, 'X');
}

class RecordCausali : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* t = std::getenv("TMPDIR");
        tmp_ = t != nullptr ? t : "";
        temp_ = radice_.cartella() + "/temp";
        fs::create_directories(temp_);
        setenv("TMPDIR", temp_.c_str(), 1);
        // The engine keeps its TEMP work archives in a folder of the process inside TMPDIR.
        temp_ = labor::fnCartellaTemporaneaLavoro();
        temp_.pop_back();
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0003"));
        testing::creaArchivio("cbuste", "/usr/pag/0003/cbuste");
        testing::creaArchivio("buscausa", temp_ + "/buscausa");
        testing::creaArchivio("buscausa", "/usr/pag/0003/buscausa");
        pds::setIntero(ctx_->recordDitta, pds::ditte::DT_DITTA, AZIENDA);
        std::memset(ctx_->uscita1356, ' ', sizeof ctx_->uscita1356);
    }
    void TearDown() override {
        if (tmp_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", tmp_.c_str(), 1);
        env::impostaCartellaCorrente("");
    }
    std::vector<char> recordScritto() {
        isam::ArchivioAperto cbuste("/usr/pag/0003/cbuste", 'r', 'm');
        std::vector<char> r(static_cast<std::size_t>(cbuste.lunghezzaRecord()), 0);
        pds::setLettera(r.data(), cb::CB_TIPO, 'C');
        pds::setIntero(r.data(), cb::CB_ANNO, 2024);
        pds::setIntero(r.data(), cb::CB_DIPENDENTE, 12);
        pds::setIntero(r.data(), cb::CB_MESE, 3);
        pds::setLettera(r.data(), cb::CB_GENERE, 'B');
        pds::setIntero(r.data(), cb::CB_NUMERO, 0);
        EXPECT_EQ(cbuste.leggiEsatto(r), 0);
        return r;
    }
    testing::RadiceTemporanea radice_;
    std::string tmp_, temp_;
    prova::Contesto ctx_;
};

TEST_F(RecordCausali, UnaGrigliaDiQuarantaRigheVaENelRecordColonnaPerColonna) {
    grigliaPiena(ctx_.get());
    std::vector<char> atteso(cb::tracciato.lunghezza, 0);
    pds::recordVuoto(cb::tracciato, atteso.data());
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();  // row 6's marker has no free byte
    EXPECT_EQ(sbCompilaRecordCausaliBusta(ctx_.get(), atteso.data()), 40);
    ASSERT_GE(fnScriviRecordCausaliBusta(ctx_.get(), 0), 0);
    const std::vector<char> letto = recordScritto();
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        SCOPED_TRACE(n);
        const char* r = riga(ctx_.get(), n);
        EXPECT_EQ(pds::intero(letto.data(), cb::CB_CODICE, n), 2000 + n);
        EXPECT_EQ(pds::lettera(letto.data(), cb::CB_SEGNO, n), pds::lettera(r, f::RCB_TIPO));
        EXPECT_EQ(pds::dec(letto.data(), cb::CB_QUANTITA, n), pds::dec(r, f::RCB_ORE));
        EXPECT_EQ(pds::dec(letto.data(), cb::CB_PERCENTUALE, n), pds::dec(r, f::RCB_PERCENTUALE));
        EXPECT_EQ(pds::dec(letto.data(), cb::CB_TARIFFA, n), pds::dec(r, f::RCB_IMPORTO_UNITARIO));
        EXPECT_EQ(pds::dec(letto.data(), cb::CB_IMPORTO, n), pds::dec(r, f::RCB_IMPORTO));
        EXPECT_EQ(pds::lettera(letto.data(), cb::CB_MARCA, n), pds::lettera(r, f::RCB_BLOCCATA));
        EXPECT_EQ(pds::data(letto.data(), cb::CB_DATA_INIZIO, n), pds::data(r, f::RCB_DATA_INIZIO));
        EXPECT_EQ(pds::data(letto.data(), cb::CB_DATA_FINE, n), pds::data(r, f::RCB_DATA_FINE));
        const char flag = pds::lettera(r, f::RCB_FLAG_PERIODO);
        EXPECT_EQ(pds::lettera(letto.data(), cb::CB_PERIODO_CONGEDO, n), flag == 'X' ? 'N' : flag);
    }
    // The stored record is byte for byte the one the builder makes from the grid.
    atteso[static_cast<std::size_t>(cb::CB_TIPO.offset)] = 'C';
    pds::setIntero(atteso.data(), cb::CB_ANNO, 2024);
    pds::setIntero(atteso.data(), cb::CB_DIPENDENTE, 12);
    pds::setIntero(atteso.data(), cb::CB_MESE, 3);
    pds::setLettera(atteso.data(), cb::CB_GENERE, 'B');
    EXPECT_EQ(std::string(letto.begin(), letto.end()), std::string(atteso.begin(), atteso.end()));

    // The home-work triple takes slot 0; RECAS4 its fixed slot 3 (bytes 1316 and 1336); the marker
    // of row 15 stands at its byte, that of row 6 would overwrite RECAS4's number and is left out.
    EXPECT_EQ(pds::intero(letto.data(), cb::CB_PRIMO_NUMERO, 0), 5);
    EXPECT_EQ(pds::intero(letto.data(), cb::CB_CODICE_CASSA_EDILE, 0), 6);
    EXPECT_EQ(pds::intero(letto.data(), cb::CB_CODICE_CASSA_EDILE_2, 0), 7);
    EXPECT_EQ(pds::intero(letto.data(), cb::CB_CODICE_CASSA_EDILE, 3), 41);
    EXPECT_EQ(pds::intero(letto.data(), cb::CB_CODICE_CASSA_EDILE_2, 3), 42);
    EXPECT_EQ(pds::lettera(letto.data(), cb::CB_MARCATORE, 15), 'Y');
    EXPECT_EQ(prompt.mostrati().size(), 2u);  // once for each build of the record
}

TEST_F(RecordCausali, ScriverlaDueVolteRiscriveERileggerlaSommaPerPersonalizzazione) {
    prova::scriviDefinizioni(
        {prova::definizione(2001, "COMUNA"), prova::definizione(2002, "COMUNB")});
    prova::riga(ctx_.get(), 0, 'C', 2001, "COMUNA");
    prova::riga(ctx_.get(), 1, 'C', 2002, "COMUNB");
    pds::setDec(riga(ctx_.get(), 0), f::RCB_IMPORTO, testing::dec("-30"));
    pds::setDec(riga(ctx_.get(), 1), f::RCB_IMPORTO, testing::dec("-50"));
    ASSERT_GE(fnScriviRecordCausaliBusta(ctx_.get(), 0), 0);
    pds::setDec(riga(ctx_.get(), 0), f::RCB_IMPORTO, testing::dec("-35"));
    ASSERT_GE(fnScriviRecordCausaliBusta(ctx_.get(), 0), 0);  // the key exists: rewritten

    std::memcpy(ctx_->recordLavoro, recordScritto().data(), 10);
    char totale[7] = {};
    EXPECT_EQ(fnLeggiRecordCausaliBusta(ctx_.get(), totale, "COMUN"), 1);
    EXPECT_EQ(core::Dec::carica(totale, 7), testing::dec("35"));  // the first item only
}

TEST_F(RecordCausali, SenzaArchivioCausaliNienteVieneScrittoEIlChiamanteLoSa) {
    fs::remove(radice_.dati() + "/pag/0003/cbuste.dat");
    fs::remove(radice_.dati() + "/pag/0003/cbuste.idx");
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: cbuste");
    EXPECT_LT(fnScriviRecordCausaliBusta(ctx_.get(), 0), 0);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
