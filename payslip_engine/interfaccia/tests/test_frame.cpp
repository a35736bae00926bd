// The frame of a payslip operation on a small installation: the refusals that come before anything
// is written (a set-up that fails, tables that cannot be read, a missing grid, the end of an
// apprenticeship the user does not go on with, a mode or kind no routine handles), the No-Tax
// amount of the header and the engine's export table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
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
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/qualifiche_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace fs = std::filesystem;
namespace bh = pds::busta_host;
namespace bho = pds::busta_host_operazione;
namespace bu = pds::buste;
namespace dip = pds::dip;
using base::GenereMessaggio;

constexpr int AZIENDA = 7;
constexpr int DIPENDENTE = 12;

// The employee's master of 2024: a plain one, or an apprentice (qualification 110) hired on 1 March
// 2021 whose three years under contract 37 ended on 29 February 2024, still holding the
// apprentice's qualification and the clerk's (120) kept for after it.
std::string anagrafica(bool apprendista) {
    pds::Record a(dip::tracciato);
    a.setTesto(dip::DIP_TIPO, "A");
    a.setIntero(dip::DIP_NUMERO, DIPENDENTE);
    a.setIntero(dip::DIP_ANNO, 2024);
    a.setTesto(dip::DIP_POSIZIONE, "1 ");
    a.setTesto(dip::DIP_COGNOME, "ROSSI");
    a.setTesto(dip::DIP_NOME, "LUCA");
    if (!apprendista) return a.immagine();
    pds::setData(a.dati(), dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2021, 3, 1));
    std::string contratto(2048, '\0');
    pds::setIntero(contratto.data(), pds::tabco::TC_CONTRATTO_NUMERO, 37);
    a.setTesto(dip::DIP_CONTRATTO,
               std::string(pds::testo(contratto.data(), pds::tabco::TC_CONTRATTO)));
    a.setTesto(dip::DIP_LIVELLO, "C");
    a.setIntero(dip::DIP_QUALIFICA, 110);
    a.setIntero(dip::DIP_PROGRESSIVO_LIVELLO, 5);
    a.setIntero(dip::DIP_QUALIFICA_POST_APPRENDISTATO, 120);
    return a.immagine();
}

// The apprenticeship intervals of contract 37, level C, progressive 5: one year each.
std::string intervalloApprendistato(int numero) {
    namespace td = pds::tabco_dettaglio;
    namespace tv = pds::tabco_voci;
    std::string r(2048, '\0');
    pds::setLettera(r.data(), td::TD_TIPO, '1');
    pds::setIntero(r.data(), td::TD_CONTRATTO, 37);
    pds::setLettera(r.data(), td::TD_VARIANTE, 'C');
    pds::setLettera(r.data(), td::TD_GENERE, 'A');
    pds::setIntero(r.data(), td::TD_PROGRESSIVO, 5);
    pds::setIntero(r.data(), td::TD_NUMERO, numero);
    pds::setIntero(r.data(), tv::TV_INT_NUMERO, numero);
    pds::setIntero(r.data(), tv::TV_INT_MESI, 12);
    pds::setDec(r.data(), tv::TV_INT_PERCENTUALE, core::Dec::daIntero(70 + 10 * numero));
    return r;
}

class Frame : public ::testing::Test {
  protected:
    void SetUp() override {
        temp_ = radice_.cartella() + "/temp";
        const char* vecchio = std::getenv("TMPDIR");
        tmpdirPrecedente_ = vecchio != nullptr ? vecchio : "";
        setenv("TMPDIR", temp_.c_str(), 1);
        unsetenv("KAL_KALWEBMODE");
        prepara();
    }
    void TearDown() override {
        core::rilasciaHandle(handleTabella_);
        env::impostaCartellaCorrente("");
        if (tmpdirPrecedente_.empty()) {
            unsetenv("TMPDIR");
        } else {
            setenv("TMPDIR", tmpdirPrecedente_.c_str(), 1);
        }
    }

    // A fresh case: a sentinel grid and record asking for employee 12's new payslip of March 2024
    // in company 7, no company archive, the company's folder without the employees' archive, an
    // empty TEMP folder and the empty template of buscausa.
    void prepara() {
        std::error_code e;
        fs::remove_all(temp_, e);
        fs::create_directories(temp_);
        fs::remove_all(radice_.dati() + "/pag/base", e);
        fs::remove_all(radice_.dati() + "/pag/0007", e);
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0007"));
        radice_.cartellaDati("/usr/pag/idx");
        isam::DescrizioneChiave chiaveCausa{};
        chiaveCausa.numeroParti = 1;
        chiaveCausa.parti[0] = {isam::PARTE_CARATTERI, pds::buscausa::BC_TIPO.offset,
                                pds::chiave_lavoro_busta::tracciato.lunghezza};
        ASSERT_EQ(isam::ais_build("/usr/pag/idx/buscausa", 2048, 0, &chiaveCausa, 1, 0), 0);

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
        pds::setIntero(busta(), bu::BU_ANNO, 2024);
        pds::setIntero(busta(), bu::BU_DIPENDENTE, DIPENDENTE);
        pds::setIntero(busta(), bu::BU_MESE, 3);
        pds::setData(busta(), bu::BU_DATA, core::numeroGiorno(2024, 3, 31));
    }

    void impostaModo(int m, const char* tipo) {
        scriviParola(record_.data(), bh::BH_MODO, m);
        char* operazione = pds::posto(host::operazione(record_.data()), bho::BHO_TIPO_OPERAZIONE);
        std::memset(operazione, 0, bho::BHO_TIPO_OPERAZIONE.lunghezza);
        std::memcpy(operazione, tipo, std::strlen(tipo));
    }

    char* busta() { return pds::posto(record_.data(), bh::BH_SLOT_BUSTA); }

    // The company archive, with records of the catalogue's length or of another (a truncated
    // archive of an older layout), with the test company or without it.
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

    // The company's employees' archive, holding employee 12's master or nobody.
    void creaDipendenti(bool conDipendente, bool apprendista = false) {
        testing::creaArchivio("dip", "/usr/pag/0007/dip");
        if (conDipendente) {
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0007/dip", anagrafica(apprendista)), 0);
        }
    }

    std::string anagraficaLetta() {
        std::string a(2048, '\0');
        EXPECT_EQ(
            labor::files::fnLAVAccessoAnagraficaDipendentiW32(a.data(), 2024, DIPENDENTE, 1, 1), 0);
        return a;
    }

    int chiama() { return fnGestioneBusta(&puntatoreAmbiente_, record_.data()); }

    bool archiviTemporaneiCreati() const { return !fs::is_empty(temp_); }

    testing::RadiceTemporanea radice_;
    std::string temp_, tmpdirPrecedente_;
    std::vector<char> righe_, ambiente_, record_;
    uint32_t handleTabella_ = 0;
    void* puntatoreAmbiente_ = nullptr;
};

// A set-up that fails leaves the caller's grid and record as they were, creates no work archive
// (the mode routine is never reached) and is never reported as a completed operation.
TEST_F(Frame, UnaPreparazioneFallitaNonToccaGrigliaNeRecord) {
    enum class Dipendenti { Presente, Assente, SenzaArchivio };
    struct Caso {
        const char* nome;
        bool archivioDitte;
        bool conAzienda;
        Dipendenti dipendenti;
        const char* messaggio;
        int lunghezzaDitte = pds::ditte::tracciato.lunghezza;
    };
    const Caso casi[] = {
        {"archivio ditte mancante", false, false, Dipendenti::Presente,
         "in apertura archivio /usr/pag/base/ditte"},
        {"azienda mancante", true, false, Dipendenti::Presente,
         " Attenzione !! Azienda <7> non e' piu' presente in archivio "},
        {"archivio ditte troncato", true, true, Dipendenti::Presente,
         " Errore 154 in lettura archivio : /usr/pag/base/ditte", 1024},
        {"dipendente mancante", true, true, Dipendenti::Assente,
         " Attenzione !! Dipendente <12> dell'anno 2024 non e' piu' presente in archivio "},
        {"anagrafica illeggibile", true, true, Dipendenti::SenzaArchivio,
         " Errore 2 in lettura archivio : dip"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prepara();
        if (c.archivioDitte) creaDitte(c.conAzienda, c.lunghezzaDitte);
        if (c.dipendenti != Dipendenti::SenzaArchivio)
            creaDipendenti(c.dipendenti == Dipendenti::Presente);
        const std::vector<char> righePrima = righe_, recordPrima = record_;
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, c.messaggio);

        EXPECT_EQ(chiama(), 1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(righe_, righePrima);
        EXPECT_EQ(record_, recordPrima);
        EXPECT_FALSE(archiviTemporaneiCreati());
    }
}

// Tables of the period that cannot be loaded, and a grid the caller did not give, refuse the
// operation before anything is written.
TEST_F(Frame, TabelleIlleggibiliOGrigliaMancanteRifiutanoSenzaScrivere) {
    creaDitte(true);
    creaDipendenti(true);
    // The work calendar is read before the tables: an empty calendar archive (no calendar of
    // the employee's code, nothing to tell), and no table archive in the data root.
    testing::creaArchivio("calenda", "/usr/pag/base/calenda");
    {
        const std::vector<char> righePrima = righe_, recordPrima = record_;
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/pag/base/costo");
        EXPECT_EQ(chiama(), 1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(righe_, righePrima);
        EXPECT_EQ(record_, recordPrima);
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
        EXPECT_FALSE(archiviTemporaneiCreati());
    }
}

// An apprentice's new payslip of May 2024, three months after his apprenticeship ended: the user
// who does not go on ends the operation before the company is read, with the grid and the master
// as they were.
TEST_F(Frame, IlRifiutoDelControlloApprendistatoNonCopiaLaGriglia) {
    creaDipendenti(true, true);
    testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    testing::aggiungiRecord("/usr/pag/base/tabqu", testing::qualifica(110, "A3", "IM"));
    testing::aggiungiRecord("/usr/pag/base/tabqu", testing::qualifica(120, "I1", "IM"));
    testing::creaArchivio("tabcoint", "/usr/pag/base/tabcoint");
    for (int n = 1; n <= 3; ++n)
        testing::aggiungiRecord("/usr/pag/base/tabcoint", intervalloApprendistato(n));
    pds::setIntero(busta(), bu::BU_MESE, 5);
    pds::setData(busta(), bu::BU_DATA, core::numeroGiorno(2024, 5, 31));
    const std::vector<char> righePrima = righe_;
    const std::string anagraficaPrima = anagraficaLetta();
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Domanda,
                  "Sebbene sia stato ultimato il periodo di apprendistato", 1);
    EXPECT_EQ(chiama(), 1);
    EXPECT_TRUE(prompt.esaurito());
    EXPECT_EQ(righe_, righePrima);
    EXPECT_EQ(anagraficaLetta(), anagraficaPrima);
    EXPECT_FALSE(archiviTemporaneiCreati());
}

// A mode or operation kind that no routine handles is refused before anything is read or written.
TEST_F(Frame, ModiETipiSconosciutiSonoRifiutatiPrimaDiScrivere) {
    struct Caso {
        int modo;
        const char* tipo;
        const char* motivo;
    };
    const Caso casi[] = {
        {4, "IMM", "fnGestioneBusta: modo 4 non previsto, operazione rifiutata"},
        {-1, "IMM", "fnGestioneBusta: modo -1 non previsto, operazione rifiutata"},
        {0, "XYZ", "fnGestioneBusta: tipo operazione [XYZ] non previsto, operazione rifiutata"},
        {0, "DIPX", "fnGestioneBusta: tipo operazione [DIPX] non previsto, operazione rifiutata"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.modo) + " [" + c.tipo + "]");
        prepara();
        creaDitte(true);
        creaDipendenti(true);
        impostaModo(c.modo, c.tipo);
        const std::vector<char> righePrima = righe_, recordPrima = record_;
        testing::PromptScriptato prompt;
        prompt.atteso(GenereMessaggio::Diagnostica, c.motivo);

        EXPECT_EQ(chiama(), 1);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(righe_, righePrima);
        EXPECT_EQ(record_, recordPrima);
        EXPECT_FALSE(archiviTemporaneiCreati());
    }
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
