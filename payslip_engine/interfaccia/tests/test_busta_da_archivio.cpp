// The rebuild of a stored payslip: what it keeps of the stored payslip and what it computes
// again from empty records, that it writes nothing until the rebuilt payslip is registered, and
// that a stop or an archive that cannot be opened leaves the archives as they were. Also the
// work calendar of the period and the payslips linked to the year-end adjustment.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/orario_calendario_periodo.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/busta_da_archivio.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/testata/buste_collegate_conguaglio.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/descriptors/base/detraz.hpp"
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
using P = PassoNuovaBusta;
using base::GenereMessaggio;

constexpr std::size_t NUMERO_PASSI = static_cast<std::size_t>(P::NumeroPassi);

struct Registro {
    std::vector<P> eseguiti;
    std::array<int, NUMERO_PASSI> risposte{};
    int numeroRegistrazione = -1;
};
Registro registro;

template <std::size_t N>
int passoDiProva(CalcoloBustaContext*, ArgomentiPasso& a) {
    registro.eseguiti.push_back(static_cast<P>(N));
    if (static_cast<P>(N) == P::RegistraBustaPaga) registro.numeroRegistrazione = a.numero;
    return registro.risposte[N];
}
template <std::size_t... N>
TabellaPassiNuovaBusta tuttiIPassi(std::index_sequence<N...>) {
    return {&passoDiProva<N>...};
}
bool eseguito(P p) {
    return std::find(registro.eseguiti.begin(), registro.eseguiti.end(), p) !=
           registro.eseguiti.end();
}

std::string immagineBuste() {
    isam::ArchivioAperto buste("/usr/pag/0001/buste", 'r', 'm');
    if (!buste) return "";
    std::string immagine, r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    for (int rc = buste.leggiPrimo(r); rc == 0; rc = buste.leggiSuccessivo(r))
        immagine += r;
    return immagine;
}

class BustaDaArchivio : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(pds::generaModelli(env::radiceDati()), 0);
        passiPrecedenti_ = passiNuovaBusta();
        registro = {};
        passiNuovaBusta() = tuttiIPassi(std::make_index_sequence<NUMERO_PASSI>{});
        valoriModulo().annoBusta = 2024;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        // The tax tables of the year: the deductions and the tax bands of 2024, no INPS, general
        // or contract values.
        testing::creaArchivio("detraz", "/usr/base/detraz");
        for (char tipo : {'D', 'I'}) {
            pds::Record detrazioni(pds::detraz::tracciato);
            pds::setLettera(detrazioni.dati(), pds::detraz::DZ_TIPO, tipo);
            pds::setIntero(detrazioni.dati(), pds::detraz::DZ_ANNO, 2024);
            ASSERT_EQ(testing::aggiungiRecord("/usr/base/detraz", detrazioni.immagine()), 0);
        }
        for (const char* tabella : {"dinps", "tabe", "tabco"})
            testing::creaArchivio(tabella, std::string("/usr/pag/base/") + tabella);
        testing::creaArchivio("dip", "/usr/pag/0001/dip");
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        impostaTipo("DIP", 4);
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
        // The stored March payslip with its year-end adjustment marks and pay base.
        std::vector<char> memorizzata(DIMENSIONE_RECORD, '\0');
        char* m = memorizzata.data();
        pds::recordVuoto(bu::tracciato, m);
        pds::setLettera(m, bu::BU_TIPO, 'B');
        pds::setIntero(m, bu::BU_ANNO, 2024);
        pds::setIntero(m, bu::BU_DIPENDENTE, 12);
        pds::setIntero(m, bu::BU_MESE, 3);
        pds::setLettera(m, bu::BU_GENERE, 'B');
        pds::setIntero(m, bu::BU_NUMERO, 0);
        pds::setLettera(m, bu::BU_CONGUAGLIO_FISCALE, 'C');
        pds::setIntero(m, bu::BU_TIPO_CONGUAGLIO, 3);
        pds::setDec(m, bu::BU_PAGA_BASE, testing::dec("1993.04"));
        pds::setLettera(m, bu::BU_NON_PAGATA, 'S');
        pds::setDec(m, bu::BU_TOTALE_LORDO, testing::dec("2100.00"));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste",
                                          std::string(m, DIMENSIONE_RECORD)),
                  0);
        // The host's request: the key, with what an earlier computation left in the slot.
        pds::setDec(ctx->recordBusta, bu::BU_TOTALE_LORDO, testing::dec("777.77"));
        pds::setIntero(ctx->recordBusta, bu::BU_NUMERO, 0);
        ctx->datiBusta.anno = 2024;
        ctx->datiBusta.mese = 3;
        ctx->datiBusta.tipoBusta = 'B';
        ctx->datiBusta.letteraOpzione = ' ';
        std::memset(ctx->datiBusta.testo13, ' ', bu::BU_TESTO_13.lunghezza);
        prima_ = immagineBuste();
    }
    void TearDown() override {
        passiNuovaBusta() = passiPrecedenti_;
        env::impostaCartellaCorrente("");
    }
    void impostaTipo(const char* tipo, std::size_t n = 0) {
        std::memset(ctx->tipoOperazione, 0, sizeof ctx->tipoOperazione);
        std::memcpy(ctx->tipoOperazione, tipo, n != 0 ? n : std::strlen(tipo));
        ctx->bustaDIP1 = std::memcmp(tipo, "DIP1", 4) == 0 ? 1 : 0;
    }
    int ricostruisci() {
        return fnImmissioneBustaDaArchivio(ctx.get(), ctx->altriDatiBusta, nullptr, nullptr);
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx;
    TabellaPassiNuovaBusta passiPrecedenti_{};
    std::string prima_;
};

TEST_F(BustaDaArchivio, RicostruisceDaRecordVuotiConservandoIlMemorizzato) {
    EXPECT_EQ(ricostruisci(), 0);
    const char* b = ctx->recordBusta;
    // Kept from the stored payslip: its adjustment, its pay base, its unpaid mark, its number.
    EXPECT_EQ(pds::lettera(b, bu::BU_CONGUAGLIO_FISCALE), 'C');
    EXPECT_EQ(ctx->segnoConguaglioFiscale, 'C');
    EXPECT_EQ(pds::intero(b, bu::BU_TIPO_CONGUAGLIO), 3);
    EXPECT_EQ(ctx->tipoConguaglio, 3);
    EXPECT_EQ(pds::dec(b, bu::BU_PAGA_BASE), testing::dec("1993.04"));
    EXPECT_EQ(pds::lettera(b, bu::BU_NON_PAGATA), 'S');
    EXPECT_EQ(pds::intero(b, bu::BU_NUMERO), 0);
    EXPECT_EQ(pds::intero(b, bu::BU_DIPENDENTE), 12);
    EXPECT_EQ(pds::lettera(b, bu::BU_FLAG_CALCOLO), 'S');
    EXPECT_EQ(pds::lettera(b, bu::BU_STORICIZZATA), '0');
    // Computed again: neither the stored figures nor the host's old ones survive.
    EXPECT_TRUE(pds::dec(b, bu::BU_TOTALE_LORDO).zero());
    EXPECT_TRUE(eseguito(P::ControlliInserimentoBusta));
    EXPECT_TRUE(eseguito(P::CaricaTestataBusta));
    EXPECT_FALSE(eseguito(P::RegistraBustaPaga));
    // Nothing is written: the stored payslip is still there until a registration replaces it.
    EXPECT_EQ(immagineBuste(), prima_);
}

// The kinds that stop, and what each leaves: "DIP2" registers over the stored payslip (mode 3)
// only after a complete calculation; a refused check or a failed registration stops with the
// archive untouched.
TEST_F(BustaDaArchivio, TipiEArresti) {
    struct Caso {
        const char* nome;
        const char* tipo;
        P rifiuta;  // the step that answers 1 (NumeroPassi: none)
        int atteso;
        bool registra;
    };
    const Caso casi[] = {
        {"DIP2 registrata", "DIP2", P::NumeroPassi, 0, true},
        {"DIP2 registrazione fallita", "DIP2", P::RegistraBustaPaga, 1, true},
        {"DIP3 senza registrazione", "DIP3", P::NumeroPassi, 0, false},
        {"controlli rifiutati", "DIP", P::ControlliInserimentoBusta, 1, false},
        {"calendario mancante", "DIP", P::CaricaOrarioCalendarioPeriodo, 1, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        registro = {};
        if (c.rifiuta != P::NumeroPassi) registro.risposte[static_cast<std::size_t>(c.rifiuta)] = 1;
        impostaTipo(c.tipo);
        EXPECT_EQ(ricostruisci(), c.atteso);
        EXPECT_EQ(eseguito(P::RegistraBustaPaga), c.registra);
        if (c.registra) {
            EXPECT_EQ(registro.numeroRegistrazione, 3);
        }
        // "DIP2" and "DIP3" take the insertion checks as already passed.
        EXPECT_EQ(eseguito(P::ControlliInserimentoBusta), std::strcmp(c.tipo, "DIP") == 0);
        EXPECT_EQ(immagineBuste(), prima_);
    }
}

TEST_F(BustaDaArchivio, ArchivioBusteNonApribile) {
    std::remove((radice_.cartellaDati("/usr/pag/0001") + "/buste.dat").c_str());
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: buste");
    EXPECT_EQ(ricostruisci(), 1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_FALSE(eseguito(P::CaricaTestataBusta));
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
    pds::setData(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2024, 3, 10));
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
