// The rebuild of a stored payslip when the payslip archive cannot be opened, and the steps of a
// rebuild on their own records: the work calendar of the period, the payslips linked to the
// year-end adjustment and the payslip's period. The rebuild carried through on the sample
// installation is tested with the payslip front (apps/busta_mese/tests).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/orario_calendario_periodo.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/busta_da_archivio.hpp"
#include "payslip_engine/testata/buste_collegate_conguaglio.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
using base::GenereMessaggio;

class BustaDaArchivio : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(pds::generaModelli(env::radiceDati()), 0);
        valoriModulo().annoBusta = 2024;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        // The rebuild of kind "DIP".
        std::memset(ctx->tipoOperazione, 0, sizeof ctx->tipoOperazione);
        std::memcpy(ctx->tipoOperazione, "DIP", 3);
        // The clerk of the master, as the archive holds him.
        char* anagrafica = ctx->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, anagrafica);
        pds::setLettera(anagrafica, dip::DIP_TIPO, 'A');
        pds::setIntero(anagrafica, dip::DIP_NUMERO, 12);
        pds::setIntero(anagrafica, dip::DIP_ANNO, 2024);
        pds::setTesto(anagrafica, dip::DIP_POSIZIONE, "1");
        pds::setData(anagrafica, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2018, 9, 3));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip",
                                          std::string(anagrafica, DIMENSIONE_RECORD)),
                  0);
        // The stored March payslip.
        std::vector<char> memorizzata(DIMENSIONE_RECORD, '\0');
        char* m = memorizzata.data();
        pds::recordVuoto(bu::tracciato, m);
        pds::setLettera(m, bu::BU_TIPO, 'B');
        pds::setIntero(m, bu::BU_ANNO, 2024);
        pds::setIntero(m, bu::BU_DIPENDENTE, 12);
        pds::setIntero(m, bu::BU_MESE, 3);
        pds::setLettera(m, bu::BU_GENERE, 'B');
        pds::setIntero(m, bu::BU_NUMERO, 0);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(m, DIMENSIONE_RECORD)),
                  0);
        // The host's request: the key, with what an earlier computation left in the slot.
        pds::setDec(ctx->recordBusta, bu::BU_TOTALE_LORDO, testing::dec("777.77"));
        pds::setIntero(ctx->recordBusta, bu::BU_NUMERO, 0);
        ctx->datiBusta.anno = 2024;
        ctx->datiBusta.mese = 3;
        ctx->datiBusta.tipoBusta = 'B';
        ctx->datiBusta.letteraOpzione = ' ';
        std::memset(ctx->datiBusta.testo13, ' ', bu::BU_DESCRIZIONE.lunghezza);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }
    int ricostruisci() {
        return fnImmissioneBustaDaArchivio(ctx.get(), ctx->altriDatiBusta, nullptr, nullptr);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx;
};

// The payslip archive that cannot be opened: the rebuild stops at once, with the message, and the
// host's payslip is neither emptied nor computed again.
TEST_F(BustaDaArchivio, ArchivioBusteNonApribile) {
    std::remove((radice_.cartellaDati("/usr/pag/0001") + "/buste.dat").c_str());
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: buste");
    ctx->segnoConguaglioFiscale = '?';
    EXPECT_EQ(ricostruisci(), 1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(pds::dec(ctx->recordBusta, bu::BU_TOTALE_LORDO), testing::dec("777.77"));
    EXPECT_EQ(ctx->segnoConguaglioFiscale, '?');
}

// The calendar of the period: present, or named by the host when missing (an answer below 1
// stops).
int32_t rispostaCalendario = 0;
int32_t azioneVista = -1;
int32_t hostCalendario(char*, int32_t azione) {
    azioneVista = azione;
    return rispostaCalendario;
}

TEST_F(BustaDaArchivio, CalendarioDelPeriodo) {
    testing::creaArchivio("calenda", "/usr/pag/base/calenda");
    BustaHostCallback callback = &hostCalendario;
    ctx->callbackHost = core::registraHandle(&callback);
    pds::setIntero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO, 5);
    struct Caso {
        const char* nome;
        bool presente;
        int32_t risposta;
        int atteso;
        int azione;
        int codice;
    };
    const Caso casi[] = {
        {"presente", true, 0, 0, -1, -1},
        {"mancante, codice dal host", false, 7, 0, 2, 7},
        {"mancante, nessun codice", false, 0, 1, 2, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.presente) {
            char r[768];
            ASSERT_EQ(fnCreaCalendarioStandard(2024, 1, 0, 0, r), 0);
            pds::setIntero(r, pds::calenda::CA_CODICE, 5);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/calenda", std::string(r, 768)), 0);
        } else {
            testing::creaArchivio("calenda", "/usr/pag/base/calenda");
        }
        ctx->codiceCalendario = -1;
        rispostaCalendario = c.risposta;
        azioneVista = -1;
        EXPECT_EQ(fnCaricaOrarioCalendarioPeriodo(ctx.get()), c.atteso);
        EXPECT_EQ(azioneVista, c.azione);
        EXPECT_EQ(ctx->codiceCalendario, c.codice);
    }
    core::rilasciaHandle(ctx->callbackHost);
}

// The month's additional payslip carrying the tax adjustment marks the base payslip; without it
// nothing is marked.
TEST_F(BustaDaArchivio, BusteCollegateAlConguaglio) {
    EXPECT_EQ(fnLeggiBusteCollegateConguaglio(ctx.get()), 0);
    EXPECT_EQ(ctx->conguaglioCollegato.aggiuntivaTredicesima, ' ');
    std::vector<char> a(DIMENSIONE_RECORD, '\0');
    pds::recordVuoto(bu::tracciato, a.data());
    pds::setLettera(a.data(), bu::BU_TIPO, 'B');
    pds::setIntero(a.data(), bu::BU_ANNO, 2024);
    pds::setIntero(a.data(), bu::BU_DIPENDENTE, 12);
    pds::setIntero(a.data(), bu::BU_MESE, 3);
    pds::setLettera(a.data(), bu::BU_GENERE, 'A');
    pds::setIntero(a.data(), bu::BU_NUMERO, 1);
    pds::setLettera(a.data(), bu::BU_SOTTOGENERE, 'T');
    pds::setLettera(a.data(), bu::BU_CONGUAGLIO_FISCALE, 'C');
    pds::setDec(a.data(), bu::BU_CONGUAGLIO_PORTATO, testing::dec("-120.50"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(a.data(), a.size())), 0);
    EXPECT_EQ(fnLeggiBusteCollegateConguaglio(ctx.get()), 1);
    EXPECT_EQ(ctx->conguaglioCollegato.aggiuntivaTredicesima, 'T');
    EXPECT_EQ(ctx->terzoSegnoConguaglio, 'S');
    EXPECT_EQ(core::Dec::carica(ctx->importiRiportati[0], 7), testing::dec("-120.50"));
}

// The period of a base payslip: the month, from the hiring day when it falls inside it.
TEST_F(BustaDaArchivio, PeriodoDellaBusta) {
    char* b = ctx->recordBusta;
    EXPECT_EQ(sbImpostaPeriodoBusta(ctx.get()), 0);
    EXPECT_EQ(pds::data(b, bu::BU_PERIODO_INIZIO), core::numeroGiorno(2024, 3, 1));
    EXPECT_EQ(pds::data(b, bu::BU_PERIODO_FINE), core::numeroGiorno(2024, 3, 31));
    pds::setData(b, bu::BU_PERIODO_INIZIO, 0);
    pds::setData(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                 core::numeroGiorno(2024, 3, 10));
    EXPECT_EQ(sbImpostaPeriodoBusta(ctx.get()), 0);
    EXPECT_EQ(pds::data(b, bu::BU_PERIODO_INIZIO), core::numeroGiorno(2024, 3, 10));
    // A further payslip of the month starts the day after the stored one's period ends (here
    // the 15th) and ends with the termination on the 20th.
    std::vector<char> prima(DIMENSIONE_RECORD, '\0');
    isam::ArchivioAperto buste("/usr/pag/0001/buste", 'u', 'm');
    pds::setLettera(prima.data(), bu::BU_TIPO, 'B');
    pds::setIntero(prima.data(), bu::BU_ANNO, 2024);
    pds::setIntero(prima.data(), bu::BU_DIPENDENTE, 12);
    pds::setIntero(prima.data(), bu::BU_MESE, 3);
    pds::setLettera(prima.data(), bu::BU_GENERE, 'B');
    pds::setIntero(prima.data(), bu::BU_NUMERO, 0);
    ASSERT_EQ(buste.leggiEsatto(std::span<char>(prima.data(), DIMENSIONE_RECORD)), 0);
    pds::setData(prima.data(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 15));
    ASSERT_EQ(buste.riscrivi(std::span<const char>(prima.data(), DIMENSIONE_RECORD)), 0);
    pds::setIntero(b, bu::BU_NUMERO, 1);
    pds::setData(b, bu::BU_PERIODO_FINE, 0);
    pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, 20));
    EXPECT_EQ(sbImpostaPeriodoBusta(ctx.get()), 0);
    EXPECT_EQ(pds::data(b, bu::BU_PERIODO_INIZIO), core::numeroGiorno(2024, 3, 16));
    EXPECT_EQ(pds::data(b, bu::BU_PERIODO_FINE), core::numeroGiorno(2024, 3, 20));
}

}  // namespace
}  // namespace kal::payslip
