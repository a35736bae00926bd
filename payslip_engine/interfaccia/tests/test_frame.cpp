// The frame of a payslip operation: what reaches the caller's grid and record on each exit, which
// steps run, and the refusals that come before anything is written.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "payslip_engine/interfaccia/passi_busta.hpp"
#include "payslip_engine/interfaccia/release_busta.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buscausa.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc5.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace fs = std::filesystem;
namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;
namespace bha = pds::busta_host_archivi;
namespace bhc = pds::busta_host_bustece;
using base::GenereMessaggio;

constexpr int AZIENDA = 7;

// What the test routines of the frame saw.
struct Registro {
    int modoRisposta = 0;       // answer of the mode routine
    int letturaDipendente = 0;  // answer of the employee reading
    int procedi = 1;            // proceed flag left by the apprenticeship check
    int modiChiamati = 0;
    int ricalcoliFinali = 0;
    int trasferimentiLog = 0;
    int finaleLog = -1;
};
Registro registro;

int controlloApprendistato(CalcoloBustaContext*, char*, int, char*, int, int* procedi, int) {
    *procedi = registro.procedi;
    return 0;
}
int leggiDipendente(char* buffer, int, int, int, int) {
    buffer[0] = 'A';
    return registro.letturaDipendente;
}
// A mode routine that leaves a mark in the context's grid and in the mode-0 outputs.
int modo(CalcoloBustaContext* ctx) {
    ++registro.modiChiamati;
    ctx->righeCausali[0][0] = 'M';
    std::memcpy(ctx->righeNote[0], "nota", 4);
    return registro.modoRisposta;
}
int modoNuova(CalcoloBustaContext* ctx, char*) {
    return modo(ctx);
}
void ricalcoloFinale(CalcoloBustaContext*, char*, int) {
    ++registro.ricalcoliFinali;
}
int riportaLog(CalcoloBustaContext*, char*, int, int finale, int) {
    ++registro.trasferimentiLog;
    registro.finaleLog = finale;
    return 0;
}

class Frame : public ::testing::Test {
  protected:
    void SetUp() override {
        temp_ = radice_.cartella() + "/temp";
        const char* vecchio = std::getenv("TMPDIR");
        tmpdirPrecedente_ = vecchio != nullptr ? vecchio : "";
        setenv("TMPDIR", temp_.c_str(), 1);
        unsetenv("KAL_KALWEBMODE");
        passiPrecedenti_ = passiBusta();
        prepara();
    }
    void TearDown() override {
        passiBusta() = passiPrecedenti_;
        core::rilasciaHandle(handleTabella_);
        if (tmpdirPrecedente_.empty()) {
            unsetenv("TMPDIR");
        } else {
            setenv("TMPDIR", tmpdirPrecedente_.c_str(), 1);
        }
    }

    // A fresh case: the test routines, a sentinel grid and record, no company archive, an empty
    // TEMP folder and the empty template of buscausa.
    void prepara() {
        registro = {};
        std::error_code e;
        fs::remove_all(temp_, e);
        fs::create_directories(temp_);
        fs::remove_all(radice_.dati() + "/pag/base", e);
        radice_.cartellaDati("/usr/pag/idx");
        isam::DescrizioneChiave chiaveCausa{};
        chiaveCausa.numeroParti = 1;
        chiaveCausa.parti[0] = {isam::PARTE_CARATTERI, pds::buscausa::BC_TIPO.offset,
                                pds::chiave_lavoro_busta::tracciato.lunghezza};
        ASSERT_EQ(isam::ais_build("/usr/pag/idx/buscausa", 2048, 0, &chiaveCausa, 1, 0), 0);

        PassiBusta& p = passiBusta();
        p = PassiBusta{};
        p.fnControlloFineApprendistato = controlloApprendistato;
        p.fnLAVAccessoAnagraficaDipendentiW32 = leggiDipendente;
        p.fnGestioneNuovaBusta = modoNuova;
        p.fnApriBusta = modo;
        p.sbRicalcoloFinaleBusta = ricalcoloFinale;
        p.riporta_db_log = riportaLog;

        righe_.assign(sizeof(TabellaRigheCausali), '\x5a');
        if (handleTabella_ != 0) core::rilasciaHandle(handleTabella_);
        handleTabella_ =
            core::registraHandle(reinterpret_cast<TabellaRigheCausali*>(righe_.data()));
        ambiente_.assign(ambiente_host::DIMENSIONE_MINIMA, '\0');
        scriviParola(ambiente_.data(), pds::ambiente_host::AH_TABELLA_RIGHE,
                     static_cast<int32_t>(handleTabella_));
        puntatoreAmbiente_ = ambiente_.data();

        record_.assign(host::DIMENSIONE, '\x33');
        impostaModo(0, "IMM");
        scriviParola(record_.data(), bh::BH_AZIENDA, AZIENDA);
        scriviParola(record_.data(), bh::BH_FLAG_VARIAZIONE, 0);
        scriviParola(record_.data(), bh::BH_CALLBACK, 0);
        pds::setTesto(record_.data(), bh::BH_AVVISO_FORZA_AZIENDALE, " ");
    }

    void impostaModo(int m, const char* tipo) {
        scriviParola(record_.data(), bh::BH_MODO, m);
        char* operazione = pds::posto(host::operazione(record_.data()), bho::BHO_TIPO_OPERAZIONE);
        std::memset(operazione, 0, bho::BHO_TIPO_OPERAZIONE.lunghezza);
        std::memcpy(operazione, tipo, std::strlen(tipo));
    }

    // The company archive with the test company (or without it).
    // The company archive, with records of the catalogue's length or of another (a truncated
    // archive of an older layout).
    void creaDitte(bool conAzienda, int lunghezza = pds::ditte::tracciato.lunghezza) {
        radice_.cartellaDati("/usr/pag/base");
        isam::DescrizioneChiave chiave{};
        chiave.numeroParti = 2;
        chiave.parti[0] = pds::parteChiave(pds::ditte::DT_TIPO);
        chiave.parti[1] = pds::parteChiave(pds::ditte::DT_DITTA);
        ASSERT_EQ(isam::ais_build("/usr/pag/base/ditte", lunghezza, 0, &chiave, 1, 0), 0);
        if (!conAzienda) return;
        int fd = isam::isamoo("/usr/pag/base/ditte", 'u', 'a');
        ASSERT_GE(fd, 0);
        std::string ditta(static_cast<std::size_t>(lunghezza), ' ');
        pds::setTesto(ditta.data(), pds::ditte::DT_TIPO, "A");
        pds::setIntero(ditta.data(), pds::ditte::DT_DITTA, AZIENDA);
        ASSERT_EQ(isam::isamwa(fd, ditta.data()), 0);
        isam::isamcl(fd);
    }

    int chiama() { return fnGestioneBusta(&puntatoreAmbiente_, record_.data()); }

    bool archiviTemporaneiCreati() const { return !fs::is_empty(temp_); }

    testing::RadiceTemporanea radice_;
    std::string temp_, tmpdirPrecedente_;
    PassiBusta passiPrecedenti_;
    std::vector<char> righe_, ambiente_, record_;
    uint32_t handleTabella_ = 0;
    void* puntatoreAmbiente_ = nullptr;
};

// A set-up that fails leaves the caller's grid and record as they were and is never reported as
// a completed operation.
TEST_F(Frame, UnaPreparazioneFallitaNonToccaGrigliaNeRecord) {
    struct Caso {
        const char* nome;
        bool archivioDitte;
        bool conAzienda;
        int letturaDipendente;
        const char* messaggio;  // expected error, or null
        int lunghezzaDitte = pds::ditte::tracciato.lunghezza;
    };
    const Caso casi[] = {
        {"archivio ditte mancante", false, false, 0, "in apertura archivio /usr/pag/base/ditte"},
        {"azienda mancante", true, false, 0,
         " Attenzione !! Azienda <7> non e' piu' presente in archivio "},
        {"archivio ditte troncato", true, true, 0,
         " Errore 154 in lettura archivio : /usr/pag/base/ditte", 1024},
        {"dipendente mancante", true, true, 130,
         " Attenzione !! Dipendente <12> dell'anno 2024 non e' piu' presente in archivio "},
        {"anagrafica illeggibile", true, true, 2, " Errore 2 in lettura archivio : dip"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prepara();
        if (c.archivioDitte) creaDitte(c.conAzienda, c.lunghezzaDitte);
        registro.letturaDipendente = c.letturaDipendente;
        char* busta = pds::posto(record_.data(), bh::BH_SLOT_BUSTA);
        pds::setIntero(busta, pds::buste::BU_ANNO, 2024);
        pds::setIntero(busta, pds::buste::BU_DIPENDENTE, 12);
        const std::vector<char> righePrima = righe_, recordPrima = record_;
        testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(GenereMessaggio::Errore, c.messaggio);

        EXPECT_EQ(chiama(), 1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(righe_, righePrima);
        EXPECT_EQ(record_, recordPrima);
        EXPECT_EQ(registro.modiChiamati, 0);
        EXPECT_FALSE(archiviTemporaneiCreati());
    }
}

// Tables of the period that cannot be loaded, and a grid the caller did not give, refuse the
// operation before anything is written.
TEST_F(Frame, TabelleIlleggibiliOGrigliaMancanteRifiutanoSenzaScrivere) {
    creaDitte(true);
    // The work calendar is read before the tables: an empty calendar archive (no calendar of
    // the employee's code, nothing to tell), and no table archive in the data root.
    testing::creaArchivio("calenda", "/usr/pag/base/calenda");
    passiBusta().fnCaricaTabelleBase = fnCaricaTabelleBase;
    {
        const std::vector<char> righePrima = righe_, recordPrima = record_;
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/costo");
        EXPECT_EQ(chiama(), 1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(righe_, righePrima);
        EXPECT_EQ(record_, recordPrima);
        EXPECT_EQ(registro.modiChiamati, 0);
        EXPECT_FALSE(archiviTemporaneiCreati());
    }
    struct Caso {
        const char* nome;
        void** ambiente;
        void* puntatore;
        uint32_t handle;
    };
    const Caso casi[] = {
        {"ambiente nullo", nullptr, nullptr, 0},
        {"puntatore nullo", &puntatoreAmbiente_, nullptr, 0},
        {"handle non registrato", &puntatoreAmbiente_, ambiente_.data(), 0xfffff},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        puntatoreAmbiente_ = c.puntatore;
        if (c.handle != 0)
            scriviParola(ambiente_.data(), pds::ambiente_host::AH_TABELLA_RIGHE,
                         static_cast<int32_t>(c.handle));
        const std::vector<char> recordPrima = record_;
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Diagnostica, "tabella delle causali mancante");
        EXPECT_EQ(fnGestioneBusta(c.ambiente, record_.data()), 1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(record_, recordPrima);
        EXPECT_EQ(registro.modiChiamati, 0);
    }
}

TEST_F(Frame, IlRifiutoDelControlloApprendistatoNonCopiaLaGriglia) {
    creaDitte(true);
    registro.procedi = 0;
    const std::vector<char> righePrima = righe_;
    EXPECT_EQ(chiama(), 1);
    EXPECT_EQ(righe_, righePrima);
    EXPECT_EQ(registro.modiChiamati, 0);
}

// The exits after the mode routine, by mode and answer.
TEST_F(Frame, UsciteDopoLaRoutineDelModo) {
    struct Caso {
        int modo;
        const char* tipo;
        int variazione;
        int risposta;
        int atteso;
        int ricalcoli;      // final recalculations
        int trasferimenti;  // log transfers
        int finale;         // final flag of the transfer
        bool note;          // note lines copied into the host record
    };
    const Caso casi[] = {
        {0, "IMM", 0, 1, 1, 0, 0, -1, false},  // refused: grid back, no completion
        {0, "IMM", 0, 0, 0, 1, 1, 1, true},    // new payslip completed
        {1, "   ", 0, 0, 0, 1, 1, 0, true},    // opened and re-processed
        {1, "   ", 1, 0, 0, 0, 0, -1, true},   // opened for a variation
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("modo " + std::to_string(c.modo) + " risposta " + std::to_string(c.risposta) +
                     " variazione " + std::to_string(c.variazione));
        prepara();
        creaDitte(true);
        impostaModo(c.modo, c.tipo);
        scriviParola(record_.data(), bh::BH_FLAG_VARIAZIONE, c.variazione);
        registro.modoRisposta = c.risposta;
        // A payslip of release 14.26.0; the installed program is 14.31.0.
        char* busta = pds::posto(record_.data(), bh::BH_SLOT_BUSTA);
        for (int i = 0; i < 3; ++i)
            pds::setIntero(busta, pds::buste::BU_RILASCIO, i == 0 ? 14 : i == 1 ? 26 : 0, i);
        std::ofstream(radice_.programmi() + "/" + FILE_RELEASE_PAGHE) << "14.31.0\n";

        EXPECT_EQ(chiama(), c.atteso);
        EXPECT_EQ(registro.modiChiamati, 1);
        EXPECT_EQ(righe_[0], 'M') << "grid copied back";
        EXPECT_EQ(righe_[1], '\x5a');
        EXPECT_EQ(registro.ricalcoliFinali, c.ricalcoli);
        EXPECT_EQ(registro.trasferimentiLog, c.trasferimenti);
        EXPECT_EQ(registro.finaleLog, c.finale);
        // Only a completed new payslip is stamped with the installed release.
        EXPECT_EQ(labor::svc5::PAG_fnReleaseBusta_ToLongW32(busta),
                  c.modo == 0 && c.risposta == 0 ? 14310 : 14260);
        EXPECT_EQ(pds::inizia(pds::posto(host::operazione(record_.data()), bho::BHO_BUFFER_1),
                              pds::cbuste::CB_RIGHE_NOTE, "nota"),
                  c.note);
        EXPECT_EQ(pds::testo(pds::posto(record_.data(), bh::BH_SLOT_BUSTA),
                             pds::buste::BU_RISPOSTA_ADDIZIONALE_COMUNALE),
                  " ");
        EXPECT_TRUE(fs::exists(temp_ + "/buscausa.dat")) << "missing work archive created";
    }
}

// A mode or operation kind that no routine handles, or a mode routine that is not available (the
// run over the employees is not built yet), is refused before anything is written.
TEST_F(Frame, ModiETipiSconosciutiSonoRifiutatiPrimaDiScrivere) {
    struct Caso {
        int modo;
        const char* tipo;
        bool senzaRoutine;
        const char* motivo = nullptr;  // the diagnostic expected, or any
        bool senzaGriglia = false;
    };
    const Caso casi[] = {
        {4, "IMM", false},
        {-1, "IMM", false},
        {0, "XYZ", false},
        {0, "DIPX", false},
        {0, "IMM", true},
        {1, "   ", true},
        {2, "   ", false, "fnGestioneBusta: modo 2 non disponibile, operazione rifiutata"},
        {3, "   ", false, "fnGestioneBusta: modo 3 non disponibile, operazione rifiutata"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.modo) + " [" + c.tipo + "]");
        prepara();
        creaDitte(true);
        impostaModo(c.modo, c.tipo);
        if (c.senzaRoutine) {
            passiBusta().fnGestioneNuovaBusta = nullptr;
            passiBusta().fnApriBusta = nullptr;
        }
        if (c.senzaGriglia) scriviParola(ambiente_.data(), pds::ambiente_host::AH_TABELLA_RIGHE, 0);
        const std::vector<char> righePrima = righe_, recordPrima = record_;
        testing::PromptScriptato prompt;
        if (c.motivo != nullptr) {
            prompt.atteso(GenereMessaggio::Diagnostica, c.motivo);
        } else {
            prompt.tolleraDiagnostiche();
        }

        EXPECT_EQ(chiama(), 1);
        if (c.motivo != nullptr) {
            EXPECT_TRUE(prompt.esaurito());
        }
        EXPECT_EQ(righe_, righePrima);
        EXPECT_EQ(record_, recordPrima);
        EXPECT_EQ(registro.modiChiamati + registro.ricalcoliFinali + registro.trasferimentiLog, 0);
        EXPECT_FALSE(archiviTemporaneiCreati());
    }
}

TEST_F(Frame, TipiDiNuovaBustaAmmessi) {
    for (const char* tipo : {"IMM", "DIP1", "DIP", "DIP2", "DIP3", "BIM", "CANC"}) {
        SCOPED_TRACE(tipo);
        prepara();
        creaDitte(true);
        impostaModo(0, tipo);
        EXPECT_EQ(chiama(), 0);
        EXPECT_EQ(registro.modiChiamati, 1);
    }
}

TEST_F(Frame, IMesiDellaDittaSpostanoIlPeriodoDiRiferimento) {
    creaDitte(true);
    int fd = isam::isamoo("/usr/pag/base/ditte", 'u', 'a');
    std::string ditta(2048, ' ');
    pds::setTesto(ditta.data(), pds::ditte::DT_TIPO, "A");
    pds::setIntero(ditta.data(), pds::ditte::DT_DITTA, AZIENDA);
    pds::setTesto(ditta.data(), pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S");
    pds::setTesto(ditta.data(), pds::ditte::DT_ORARIO_CALCOLATO, "S");
    ASSERT_EQ(isam::isamrw(fd, ditta.data()), 0);
    isam::isamcl(fd);
    char* busta = pds::posto(record_.data(), bh::BH_SLOT_BUSTA);
    pds::setIntero(busta, pds::buste::BU_MESE, 1);
    pds::setIntero(busta, pds::buste::BU_ANNO, 2024);
    static int mese = 0, anno = 0;
    passiBusta().fnGestioneNuovaBusta = [](CalcoloBustaContext* ctx, char*) {
        mese = ctx->meseRiferimento;
        anno = ctx->annoRiferimento;
        return 0;
    };
    EXPECT_EQ(chiama(), 0);
    EXPECT_EQ(mese, 12);
    EXPECT_EQ(anno, 2023);
}

// In web mode the pointer that the first argument designates is the grid itself.
TEST_F(Frame, InModalitaWebIlPrimoArgomentoDesignaLaGriglia) {
    creaDitte(true);
    env::impostaImpostazione("KALWEBMODE", "KALWEBMODE");
    puntatoreAmbiente_ = righe_.data();
    ::testing::internal::CaptureStdout();
    const int esito = chiama();
    ::testing::internal::GetCapturedStdout();
    env::ricaricaImpostazioni();
    EXPECT_EQ(esito, 0);
    EXPECT_EQ(righe_[0], 'M');
}

// The No-Tax amount of the header: the IRPEF base less the used NOTAX and FNOTAX rows of tax code
// '1', up to the first free row.
TEST(DatiBustaContesto, ImportoNoTaxDalleRighe) {
    auto contesto = std::make_unique<CalcoloBustaContext>();
    std::vector<char> busta(host::DIMENSIONE_SLOT, ' ');
    contesto->recordBusta = busta.data();
    pds::setDec(busta.data(), pds::buste::BU_IMPONIBILE_IRPEF, core::Dec::daIntero(1000));
    struct Riga {
        int codice;
        char codiceFiscale;
        const char* personalizzazione;
        int importo;
    };
    const Riga righe[] = {
        {10, '1', "NOTAX ", 100},  // counted
        {11, '1', "FNOTAX", 30},   // counted
        {12, '2', "NOTAX ", 500},  // another tax code
        {13, '1', "FNOTAY", 500},  // another item
        {14, '1', "NOTAXY", -20},  // five letters compared: counted, sign inverted
        {0, '1', "NOTAX ", 700},   // free row: the scan ends
        {15, '1', "NOTAX ", 700},
    };
    for (int n = 0; n < 7; ++n) {
        char* r = contesto->righeCausali[n];
        namespace rcb = pds::riga_causale_busta;
        scriviParola(r, rcb::RCB_CODICE, righe[n].codice);
        pds::setTesto(r, rcb::RCB_CODICE_FISCALE, std::string(1, righe[n].codiceFiscale));
        pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, righe[n].personalizzazione);
        pds::setDec(r, rcb::RCB_IMPORTO, core::Dec::daIntero(righe[n].importo));
    }
    sbImpostaDatiBustaContesto(contesto.get());
    EXPECT_EQ(core::Dec::carica(contesto->datiBusta.importoNoTax, 7), core::Dec::daIntero(890));
    EXPECT_EQ(contesto->datiBusta.paroleIntestazione[4], -1);
}

TEST(EsportazioniBusta, OgniNomeDecoratoPortaAllaStessaRoutine) {
    EXPECT_NE(trovaEsportazione("fnGestioneBusta"), nullptr);
    EXPECT_EQ(trovaEsportazione("fnGestioneBusta"), trovaEsportazione("_fnGestioneBustaW32@8"));
    const char* pulizia[] = {
        "ANFPerPrec_sbCancellaFileTempW32",     "BusCausa_sbCancellaFileTempW32",
        "BusMalTmp_sbCancellaFileTempW32",      "BusRes30_sbCancellaFileTempW32",
        "EventiCigBusta_sbCancellaFileTempW32", "sbNuovaCig_CancellaFileTempW32"};
    for (const char* nome : pulizia)
        EXPECT_NE(trovaEsportazione(nome), nullptr) << nome;
    for (const char* nome : esportazioniInSospeso()) {
        EXPECT_EQ(trovaEsportazione(nome), nullptr) << nome << " is pending and bound to nothing";
    }
    EXPECT_EQ(trovaEsportazione("fnNonEsiste"), nullptr);
}

}  // namespace
}  // namespace kal::payslip
