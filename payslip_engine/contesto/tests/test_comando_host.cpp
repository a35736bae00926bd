// The engine's fixed host commands: the attendance commands hand over to the host whatever it
// answers; a statement the host accepts is marked on the payslip, which is then processed again
// from the archive, and one it declines takes the payslip written for it away.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/interfaccia/rielabora_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace di = pds::dip;

int rispostaHost = 0;
int azioneHost = -1;
int32_t host(char*, int32_t azione) {
    azioneHost = azione;
    return rispostaHost;
}

// Employee 12 of the March 2024 base payslip; his master in the company's archive holds worker
// category 'Q', which the reload that opens a processing again carries into the payslip.
class ComandoHost : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(di::tracciato, a);
        pds::setTesto(a, di::DIP_TIPO, "A");
        pds::setIntero(a, di::DIP_NUMERO, 12);
        pds::setIntero(a, di::DIP_ANNO, 2024);
        pds::setLettera(a, di::DIP_CATEGORIA_LAVORATORE, 'Q');
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", std::string(a, DIMENSIONE_RECORD)),
                  0);
        pds::setLettera(a, di::DIP_CATEGORIA_LAVORATORE, ' ');
        callback_ = &host;
        handle_ = core::registraHandle(&callback_);
        ctx_->callbackHost = handle_;
    }
    void TearDown() override {
        core::rilasciaHandle(handle_);
        env::impostaCartellaCorrente("");
    }
    // The payslip's record by its key: year, employee, month, kind and number.
    std::string recordBusta() {
        std::string r(static_cast<std::size_t>(bu::tracciato.lunghezza), '\0');
        for (const pds::Campo* c :
             {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE, &bu::BU_NUMERO})
            pds::copia(r.data(), ctx_.busta(), *c);
        pds::setLettera(r.data(), bu::BU_TIPO, 'B');
        return r;
    }
    // The month's payslip archive, holding the payslip written for the host or empty.
    void archivioBuste(bool conBusta) {
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        if (conBusta) {
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", recordBusta()), 0);
        }
    }
    bool bustaInArchivio() {
        isam::ArchivioAperto buste("buste", 'r', 'm');
        std::string r = recordBusta();
        return buste && buste.leggiEsatto(std::span<char>(r.data(), r.size())) == 0;
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
    BustaHostCallback callback_ = nullptr;
    uint32_t handle_ = 0;
};

TEST_F(ComandoHost, OgniComandoConLaSuaAzione) {
    struct Caso {
        const char* comando;
        int risposta;  // the host's
        int esito;
        int azione;        // the host action asked, -1 none
        char malattia;     // payslip 119 after the command
        char infortunio;   // payslip 199 after the command
        bool rielaborata;  // the payslip processed again from the archive
        bool cancellata;   // the payslip written for the host deleted
    } casi[] = {
        {"paggespr pagvispr NEWGES", 1, -99, 17, ' ', ' ', false, false},
        // The attendance hands over even when the host refuses.
        {"paggespr pagvispr CALGES", 0, -99, 18, ' ', ' ', false, false},
        {"paggespr pagvispr CIMGES", 1, -99, 19, ' ', ' ', false, false},
        {"paggespr pagvispr CCAGES", 1, -99, 20, ' ', ' ', false, false},
        {"paginf02 paginf02 IMP1", 1, 0, 23, ' ', 'S', true, false},
        {"pagmal02 pagmal02 IMPR", 1, 0, 22, 'S', ' ', true, false},
        {"pagmal02 pagmal02 IMP2", 0, 0, 22, ' ', ' ', false, true},
        {"paginf02 paginf02 IMP3", 0, 0, 23, ' ', ' ', false, true},
        // Outside the table: nothing is done.
        {"pagimmbu pagbus02 IMM", 1, -1, -1, ' ', ' ', false, false},
        {"pagmal02 pagmal02 IMP4", 1, -1, -1, ' ', ' ', false, false},
        {"paggespr pagvispr NEWGES ", 1, -1, -1, ' ', ' ', false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.comando);
        pds::setLettera(ctx_.busta(), bu::BU_MALATTIA, ' ');
        pds::setLettera(ctx_.busta(), bu::BU_INFORTUNIO, ' ');
        pds::setLettera(ctx_.busta(), bu::BU_CATEGORIA_LAVORATORE, ' ');
        // The processing again looks for the stored payslip, not there in an empty archive: it
        // ends there, told. The deletion takes the payslip away, then stops at the companions'
        // archive, which this company does not have.
        archivioBuste(!c.rielaborata);
        testing::PromptScriptato prompt;
        if (c.rielaborata)
            prompt.atteso(base::GenereMessaggio::Errore, "Busta da rielaborare non presente");
        if (c.cancellata) prompt.atteso(base::GenereMessaggio::Errore, "cbuste");
        rispostaHost = c.risposta;
        azioneHost = -1;
        EXPECT_EQ(
            fnEseguiComandoHost(ctx_.get(), ctx_->altriDatiBusta, nullptr, nullptr, c.comando),
            c.esito);
        EXPECT_EQ(azioneHost, c.azione);
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_MALATTIA), c.malattia);
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_INFORTUNIO), c.infortunio);
        EXPECT_EQ(pds::lettera(ctx_.busta(), bu::BU_CATEGORIA_LAVORATORE),
                  c.rielaborata ? 'Q' : ' ');
        if (!c.rielaborata) {
            EXPECT_EQ(bustaInArchivio(), !c.cancellata);
        }
        EXPECT_TRUE(prompt.esaurito());
    }
}

}  // namespace
}  // namespace kal::payslip
