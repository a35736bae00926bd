// The frame of the declaration prints: the company loop with the printer's callbacks recorded.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/exemptions/stampa_esonero_190.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/opzioni_stampa.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace sp = pds::stampa_parametri;
namespace os = pds::opzioni_stampa;
namespace par = pds::parametri;

using Eventi = std::vector<std::string>;

Eventi eventi;
const char* recordAtteso = nullptr;

template <int Slot>
int32_t registraSlot(char** stampa, int32_t argomento) {
    eventi.push_back("slot" + std::to_string(Slot) + ":" + std::to_string(argomento));
    EXPECT_EQ(*stampa, recordAtteso) << "the callback receives the record's address";
    return 0;
}

CallbackStampa slot2 = &registraSlot<2>, slot3 = &registraSlot<3>, slot6 = &registraSlot<6>;

struct Etichetta : EtichettaProgresso {
    Eventi testi;
    void impostaTesto(std::string_view t) override { testi.emplace_back(t); }
};

class CicloStampa : public ::testing::Test {
  protected:
    CicloStampa() : stampa(LUNGHEZZA_STAMPA_PARAMETRI, '\0') {
        eventi.clear();
        recordAtteso = stampa.data();
        kal::testing::creaArchivio("lavditte", "/usr/lav/base/lavditte");
        kal::testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        handle = {core::registraHandle<CallbackStampa>(&slot2),
                  core::registraHandle<CallbackStampa>(&slot3),
                  core::registraHandle<CallbackStampa>(&slot6),
                  core::registraHandle<EtichettaProgresso>(&etichetta)};
        pds::setIntero(stampa.data(), sp::SP_CALLBACK, static_cast<int32_t>(handle[0]), 2);
        pds::setIntero(stampa.data(), sp::SP_CALLBACK, static_cast<int32_t>(handle[1]), 3);
        pds::setIntero(stampa.data(), sp::SP_CALLBACK, static_cast<int32_t>(handle[2]), 6);
        pds::setIntero(stampa.data(), sp::SP_FINESTRA, static_cast<int32_t>(handle[3]));
        pds::setIntero(opzioni(), par::PAR_ANNO, 2024);
        const std::string lista = radice.home() + "/ditte.sel";
        lista.copy(pds::posto(stampa.data(), sp::SP_LISTA_DITTE), lista.size());
    }
    char* opzioni() { return pds::posto(stampa.data(), sp::SP_OPZIONI); }
    ~CicloStampa() override {
        for (uint32_t h : handle)
            core::rilasciaHandle(h);
    }

    // A company with its folder in the area and its record in the area's company archive.
    void azienda(int codice, bool cartella = true, const char* area = "lav") {
        char logica[32];
        std::snprintf(logica, sizeof logica, "/usr/%s/%04d", area, codice);
        if (cartella) radice.cartellaDati(logica);
        const bool lav = std::string(area) == "lav";
        kal::testing::aggiungiRecord(lav ? "/usr/lav/base/lavditte" : "/usr/pag/base/ditte",
                                     kal::testing::CostruttoreRecord(lav ? "lavditte" : "ditte")
                                         .testo(lav ? "LD_TIPO" : "DT_TIPO", "A")
                                         .intero(lav ? "LD_DITTA" : "DT_DITTA", codice)
                                         .dati());
    }
    void seleziona(const std::vector<int>& codici) {
        std::ofstream lista(radice.home() + "/ditte.sel");
        for (int c : codici)
            lista << c << "\n";
        pds::setIntero(stampa.data(), sp::SP_NUMERO_DITTE, static_cast<int32_t>(codici.size()));
    }
    // Runs the frame with a company routine that records its company and gives the results in
    // turn.
    int esegui(const RequisitiStampa& r, std::vector<int> risultati = {},
               UsoRisultati uso = UsoRisultati::Somma) {
        std::size_t n = 0;
        return fnCicloStampaAziende(
            stampa.data(), r,
            [&](char* s, const AziendaInStampa& a) {
                EXPECT_EQ(s, stampa.data());
                EXPECT_EQ(pds::intero(pds::posto(s, sp::SP_OPZIONI), par::PAR_AZIENDA), a.azienda);
                eventi.push_back("ditta" + std::to_string(a.azienda) + ":" +
                                 std::to_string(a.gestioneEuro));
                return n < risultati.size() ? risultati[n++] : 0;
            },
            uso);
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string stampa;
    Etichetta etichetta;
    std::vector<uint32_t> handle;
    const RequisitiStampa lav{"lav", "lav", "lavditte"};
};

TEST_F(CicloStampa, NessunaDittaMostraSoloLEtichetta) {
    azienda(1);
    seleziona({});
    EXPECT_EQ(esegui(lav), 0);
    EXPECT_EQ(etichetta.testi, Eventi{" "});
    EXPECT_TRUE(eventi.empty()) << "no callback and no company routine";
}

TEST_F(CicloStampa, LaStampanteSiInizializzaSoloConLaPrimaDittaDellaLista) {
    azienda(1);
    azienda(2, false);
    azienda(3);
    struct Caso {
        std::vector<int> lista;
        Eventi attesi;
    } casi[] = {
        {{1, 3}, {"slot6:0", "ditta1:1", "ditta3:1"}},
        // The first company has no folder: slot 6 is never called, the others still print.
        {{2, 1, 3}, {"ditta1:1", "ditta3:1"}},
        // A company without its company record is passed over too.
        {{4, 1}, {"ditta1:1"}},
    };
    radice.cartellaDati("/usr/lav/0004");
    for (const Caso& c : casi) {
        eventi.clear();
        if (c.lista.front() == 4)
            prompt.atteso(base::GenereMessaggio::Errore,
                          "Attenzione !! Azienda <4> non presente in archivio");
        seleziona(c.lista);
        esegui(lav);
        EXPECT_EQ(eventi, c.attesi) << c.lista.front();
    }
}

TEST_F(CicloStampa, UsoDeiRisultatiDelleDitte) {
    for (int c : {1, 2, 3})
        azienda(c);
    seleziona({1, 2, 3});
    struct Caso {
        UsoRisultati uso;
        std::vector<int> risultati;
        int atteso;
        std::size_t ditte;
    } casi[] = {{UsoRisultati::Somma, {2, -1, 3}, 4, 3},
                {UsoRisultati::FermaSeNegativo, {2, -1, 3}, -1, 2},
                {UsoRisultati::FermaSeNegativo, {2, 0, 5}, 5, 3}};
    for (const Caso& c : casi) {
        eventi.clear();
        EXPECT_EQ(esegui(lav, c.risultati, c.uso), c.atteso);
        EXPECT_EQ(eventi.size(), c.ditte + 1) << "slot 6 and the companies";
    }
}

TEST_F(CicloStampa, LaValutaSegueLAnnoDellaStampa) {
    // A company of 1999 keeps lire, yet the R668 arrears print follows the currency of 2017.
    azienda(1, true, "pag");
    seleziona({1});
    pds::setIntero(opzioni(), par::PAR_ANNO, 1999);
    esegui({"pag", "pag", "ditte"});
    esegui({"pag", "pag", "ditte", 2017});
    EXPECT_EQ(eventi, (Eventi{"slot6:0", "ditta1:0", "slot6:0", "ditta1:1"}));
}

TEST_F(CicloStampa, ChiusuraDellaQuadratura) {
    struct Caso {
        int somma;
        char tipo, senzaChiusura;
        Eventi attesi;
    } casi[] = {{0, '3', ' ', {}},
                {5, '3', ' ', {"slot2:1", "slot3:0"}},
                {-2, '3', 'N', {"slot2:1", "slot3:0"}},
                {5, '1', ' ', {}},
                {5, '3', 'S', {}}};
    for (const Caso& c : casi) {
        eventi.clear();
        pds::setTesto(opzioni(), os::OS_TIPO_STAMPA, std::string(1, c.tipo));
        pds::setTesto(opzioni(), os::OS_SENZA_CHIUSURA, std::string(1, c.senzaChiusura));
        sbChiusuraStampaQuadratura(stampa.data(), c.somma);
        EXPECT_EQ(eventi, c.attesi) << c.somma << c.tipo << c.senzaChiusura;
    }
}

TEST_F(CicloStampa, UnoSlotSenzaCallbackNonSiChiama) {
    pds::setIntero(stampa.data(), sp::SP_CALLBACK, 0, 6);
    EXPECT_EQ(fnChiamaCallbackStampa(stampa.data(), SLOT_INIZIALIZZA_STAMPANTE, 0), 0);
    // A handle of another kind (the label) is no callback either.
    pds::setIntero(stampa.data(), sp::SP_CALLBACK, static_cast<int32_t>(handle[3]), 6);
    EXPECT_EQ(fnChiamaCallbackStampa(stampa.data(), SLOT_INIZIALIZZA_STAMPANTE, 0), 0);
    EXPECT_TRUE(eventi.empty());
}

TEST_F(CicloStampa, EsportazioniSenzaDitteOSenzaCartella) {
    struct Caso {
        const char* nome;
        void (*esportazione)(char*);
    } casi[] = {
        {"sbStampaQuadraturaAziW32", &sbStampaQuadraturaAziW32},
        {"sbStampaQuadraturaAziCauW32", &sbStampaQuadraturaAziCauW32},
        {"sbStampaQuadraturaDipW32", &sbStampaQuadraturaDipW32},
        {"sbStampaDm10Virtuale", &sbStampaDm10Virtuale},
        {"sbStampaDettaglioVersamentoCF03W32", &sbStampaDettaglioVersamentoCF03W32},
        {"sbStampaArretratiR668W32", &sbStampaArretratiR668W32},
        {"sbStampaEsoneroLegge190_2014W32",
         +[](char* s) { sbStampaEsoneroLegge190_2014W32(s, PROSPETTO_LAVORATORI); }},
    };
    azienda(2, false);
    for (const Caso& c : casi) {
        // A count of 0 shows only the blank label.
        eventi.clear();
        etichetta.testi.clear();
        seleziona({});
        c.esportazione(stampa.data());
        EXPECT_EQ(etichetta.testi, Eventi{" "}) << c.nome;
        EXPECT_TRUE(eventi.empty()) << c.nome;
        // A company without its folder never reaches the printer's initialisation.
        seleziona({2});
        c.esportazione(stampa.data());
        EXPECT_TRUE(eventi.empty()) << c.nome;
    }
}

}  // namespace
}  // namespace kal::filing
