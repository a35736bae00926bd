// The per-worker reconciliation print: its selection of codes and workers, the contributions of
// the total-contribution lines and the order of the report's callbacks, recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/reconciliation/stampa_quadratura_dipendenti.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/opzioni_stampa.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/home/stampa_quadratura.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace sp = pds::stampa_parametri;

using Eventi = std::vector<std::string>;
using core::Dec;

constexpr const char* MATRICOLA = "1111111111";
constexpr const char* TELE_RIL = "/usr/lav/0001/tele_ril";

// The callbacks are plain functions that cannot capture the fixture, so they record into these two
// namespace-level vectors. Both outlive a test, and the fixture's constructor empties them.
Eventi eventi;
std::vector<std::string> consegnati;  // the text area at each hand-over of a line

int32_t slot0(char**, int32_t) {
    eventi.push_back("aree");
    return 0;
}
int32_t slot1(char**, int32_t n) {
    eventi.push_back("sezione" + std::to_string(n));
    return 0;
}
int32_t slot2(char**, int32_t n) {
    eventi.push_back("parte" + std::to_string(n));
    return 0;
}
int32_t slot3(char**, int32_t) {
    eventi.push_back("avanza");
    return 0;
}
int32_t slot4(char**, const char* dati, int32_t tipo, int32_t lunghezza) {
    // A null dati is a call without a record, noted as svuota plus the type. It has to be handled
    // first, because the code below builds a string from the pointer.
    if (dati == nullptr) {
        eventi.push_back("svuota" + std::to_string(tipo));
        return 0;
    }
    eventi.push_back("record" + std::to_string(tipo));
    // Only lines of type 14 are kept, copied by length into a string of their own so they can be
    // read after the call has returned. A record of type 3 leaves just its event.
    if (tipo == 14) consegnati.emplace_back(dati, static_cast<std::size_t>(lunghezza));
    return 0;
}
// registraHandle() is given the address of these variables, not the functions themselves, so they
// must be named objects that live as long as the handles.
CallbackStampa c0 = &slot0, c1 = &slot1, c2 = &slot2, c3 = &slot3;
CallbackRecordStampa c4 = &slot4;

namespace os = pds::opzioni_stampa;
namespace ril = pds::tele_ril;
namespace t14 = pds::stampa_quadratura;
namespace tr = pds::tele_r;
using kal::testing::dec;
using kal::testing::importo;

using testing::testo;

// One debit entry for riepilogo(). codice needs at least four characters, blanks included, because
// four are read from it whatever its length; importo is decimal text such as 2.5.
struct Voce {
    const char* codice;
    const char* importo;
};

struct Etichetta : EtichettaProgresso {
    Eventi testi;
    void impostaTesto(std::string_view t) override { testi.emplace_back(t); }
};

// Company 1 with one INPS position, workers 3 and 4, two codes and a parameter block for September
// 2024. It holds no period and no worker summary: the tests add what they need with periodo() and
// riepilogo() before they call stampaDitta().
class StampaQuadraturaDipendenti : public ::testing::Test {
  protected:
    StampaQuadraturaDipendenti() : stampa(LUNGHEZZA_STAMPA_PARAMETRI, '\0') {
        eventi.clear();
        consegnati.clear();
        for (const char* c :
             {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base", "/usr/sub/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        kal::testing::creaArchivio("tele_ril", TELE_RIL);
        kal::testing::creaArchivio("tsub_ril", "/usr/lav/0001/tsub_ril");
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::creaArchivio("inps", "/usr/sub/base/inps");
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        posizioneInps(1, MATRICOLA);
        for (const char* c : {"M202", "L551"}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), pds::codm10::CDM_CODICE, c);
            pds::setTesto(r.data(), pds::codm10::CDM_DESCRIZIONE, "DESCRIZ-" + std::string(c, 2));
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        dipendente(3, "ROSSI", "RSSMRA00A01H501C");
        dipendente(4, "BIANCHI", "BNCLGU00A01H501I");
        // The order matters: entries 0 to 4 are the callbacks in slot order, which the loop below
        // copies by index, and entry 5 is the progress label.
        handle = {core::registraHandle<CallbackStampa>(&c0),
                  core::registraHandle<CallbackStampa>(&c1),
                  core::registraHandle<CallbackStampa>(&c2),
                  core::registraHandle<CallbackStampa>(&c3),
                  core::registraHandle<CallbackRecordStampa>(&c4),
                  core::registraHandle<EtichettaProgresso>(&etichetta)};
        for (int s = 0; s < 5; ++s)
            pds::setIntero(stampa.data(), sp::SP_CALLBACK,
                           static_cast<int32_t>(handle[static_cast<std::size_t>(s)]), s);
        pds::setIntero(stampa.data(), sp::SP_FINESTRA, static_cast<int32_t>(handle[5]));
        // The options are a block nested in stampa. o points into that buffer, so the PAR_ and OS_
        // fields are written relative to it, and the tests that change an option take the same
        // route.
        char* o = pds::posto(stampa.data(), sp::SP_OPZIONI);
        pds::setIntero(o, pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(o, pds::parametri::PAR_MESE, 9);
        pds::setIntero(o, pds::parametri::PAR_ULTIMO_MESE, 9);
        pds::setIntero(o, pds::parametri::PAR_AZIENDA, 1);
        // With '1' the print takes both codes; CodiciScelti changes it to '2' to keep only the
        // code set in OS_CODICI_SCELTI.
        pds::posto(o, os::OS_TIPO_STAMPA)[0] = '1';
        pds::setTesto(o, pds::parametri::PAR_FILTRO_POSIZIONE, "");
        for (int i = 0; i < os::OS_CODICI_SCELTI.ripetizioni; ++i)
            pds::setTesto(o, os::OS_CODICI_SCELTI, "", i);
        std::memcpy(pds::posto(stampa.data(), sp::SP_CODICE_LAVORO), "QDIP", 4);
        pds::setIntero(stampa.data(), sp::SP_NUMERO_DITTE, 2);
        azienda = std::string(2048, ' ');
        pds::setTesto(azienda.data(), pds::ditte::DT_RAGIONE_SOCIALE, "ALFA SRL");
    }
    // The last handle refers to etichetta, a member. The destructor's body runs before the members
    // are destroyed, so the label still exists while its handle is released.
    ~StampaQuadraturaDipendenti() override {
        for (uint32_t h : handle)
            core::rilasciaHandle(h);
    }

    // numero is the value that riepilogo() repeats in RIL_NUMERO_POSIZIONE, and matricola the one
    // that periodo() repeats in AT_POSIZIONE. The company is fixed at 1.
    static void posizioneInps(int numero, const char* matricola) {
        kal::testing::aggiungiRecord("/usr/pag/base/inps", kal::testing::CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", 1)
                                                               .intero("IN_NUMERO", numero)
                                                               .testo("IN_CODICE", matricola)
                                                               .dati());
    }
    // The first name is fixed, so worker 3 prints as ROSSI MARIO. codiceFiscale is the link to the
    // worker's tele_r records, where teleRC() writes it in place of a worker number.
    static void dipendente(int codice, const char* cognome, const char* codiceFiscale) {
        kal::testing::aggiungiRecord("/usr/pag/0001/dip",
                                     kal::testing::CostruttoreRecord("dip")
                                         .testo("DIP_TIPO", "A")
                                         .intero("DIP_NUMERO", codice)
                                         .intero("DIP_ANNO", 2024)
                                         .testo("DIP_COGNOME", cognome)
                                         .testo("DIP_NOME", "MARIO")
                                         .testo("DIP_CODICE_LAVORATORE", codiceFiscale)
                                         .dati());
    }
    static void periodo(int mese, const char* matricola = MATRICOLA) {
        kal::testing::aggiungiRecord("/usr/lav/base/atele", kal::testing::CostruttoreRecord("atele")
                                                                .testo("AT_TIPO", "A")
                                                                .intero("AT_ANNO", 2024)
                                                                .intero("AT_MESE", mese)
                                                                .intero("AT_DITTA", 1)
                                                                .testo("AT_POSIZIONE", matricola)
                                                                .testo("AT_CATEGORIA", "P")
                                                                .testo("AT_EMENS", "S")
                                                                .dati());
    }
    // Writes one tele_ril record for a worker and month, with dare[0] in debit slot 0, dare[1] in
    // slot 1 and so on. No credit slot is filled, so the expected lines concern the debit side
    // alone.
    static void riepilogo(int lavoratore, std::vector<Voce> dare, int mese = 9) {
        std::string r = kal::testing::CostruttoreRecord("tele_ril")
                            .testo("RIL_TIPO", "A")
                            .intero("RIL_ANNO", 2024)
                            .intero("RIL_MESE", mese)
                            .intero("RIL_NUMERO_POSIZIONE", 1)
                            .intero("RIL_DIPENDENTE", lavoratore)
                            .dati();
        for (std::size_t i = 0; i < dare.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, std::string_view(dare[i].codice, 4), k);
            pds::setDec(r.data(), ril::RIL_IMPORTO_DEBITO, dec(dare[i].importo), k);
        }
        kal::testing::aggiungiRecord(TELE_RIL, r);
    }
    // A worker's tele_r "RC" record of September with its base and its three rates.
    static void teleRC(const char* codiceFiscale, int elemento, const char* imponibile,
                       const char* aliquota) {
        std::string r = kal::testing::CostruttoreRecord("tele_r")
                            .testo("TR_TIPO", "RC")
                            .intero("TR_MESE", 9)
                            .intero("TR_ANNO", 2024)
                            .testo("TR_POSIZIONE", MATRICOLA)
                            .testo("TR_LAVORATORE", codiceFiscale)
                            .intero("TR_PROGRESSIVO", elemento)
                            .dati();
        pds::setDec(r.data(), tr::TR_IMPONIBILE, dec(imponibile));
        pds::setDec(r.data(), tr::TR_ALIQUOTA, dec(aliquota));
        pds::setDec(r.data(), tr::TR_IMPORTO_ULTERIORE_BUSTA, dec("1"));
        pds::setDec(r.data(), tr::TR_ALIQUOTA_ENTE_SPETTACOLO, dec("0.5"));
        kal::testing::aggiungiRecord("/usr/lav/0001/tele_r", r);
    }
    // Writes the worker numbers one per line to a file and puts its path and their count in the
    // parameters. The stream closes at the end of the function, so the list is complete before
    // stampaDitta() runs, and a second call replaces the first list.
    void selezionaLavoratori(const std::vector<int>& codici) {
        const std::string lista = radice.home() + "/dipendenti.sel";
        std::ofstream file(lista);
        for (int c : codici)
            file << c << "\n";
        // copy() adds no terminator; the zero bytes that stampa started with follow the path. A
        // later call in the same test writes the same path, so nothing of an older one remains
        // behind it.
        lista.copy(pds::posto(stampa.data(), sp::SP_LISTA_DIPENDENTI), lista.size());
        pds::setIntero(stampa.data(), sp::SP_NUMERO_DIPENDENTI,
                       static_cast<int32_t>(codici.size()));
        pds::setIntero(stampa.data(), sp::SP_NUMERO_DITTE, 1);
    }
    int stampaDitta() { return fnStampaQuadraturaDipAzienda(stampa.data(), azienda.data()); }
    // The lines handed over: code, name field (trimmed) and debit amount.
    std::vector<std::string> righe() const {
        std::vector<std::string> r;
        for (const std::string& c : consegnati) {
            std::string nome = testo(c, t14::T14_NOME);
            // Cuts the blanks at the end. In a blank field find_last_not_of() gives npos, and npos
            // + 1 wraps to 0, so the whole text is erased and a line reads M202||10.00.
            nome.erase(nome.find_last_not_of(' ') + 1);
            r.push_back(testo(c, t14::T14_CODICE) + "|" + nome + "|" +
                        importo(c.data(), t14::T14_DARE));
        }
        return r;
    }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string stampa, azienda;
    Etichetta etichetta;
    std::vector<uint32_t> handle;
};

TEST_F(StampaQuadraturaDipendenti, LavoratoriConITotaliPropriEQuelliDellaPosizione) {
    periodo(9);
    // M202 is in slot 0 and L551 in slot 1, yet L551 is expected first: the lines come out by
    // code, not by slot.
    riepilogo(3, {{"M202", "10"}, {"L551", "2.5"}});
    riepilogo(4, {{"M202", "7"}});
    EXPECT_EQ(stampaDitta(), 1);
    // Each record14 is followed by sezione4. A worker's line has its own parte4, but a block of
    // totals has one only before its first line. The position's totals follow worker 4 without a
    // new aree and sezione5. The eight record14 events match the eight lines of righe().
    EXPECT_EQ(eventi,
              (Eventi{"svuota3", "record3",
                      // worker 3: his two lines and his totals
                      "aree", "sezione5", "parte4", "record14", "sezione4", "parte4", "record14",
                      "sezione4", "parte4", "record14", "sezione4", "record14", "sezione4",
                      "parte4", "avanza", "aree", "sezione5",
                      // worker 4, his totals, then the position's
                      "parte4", "record14", "sezione4", "parte4", "record14", "sezione4", "parte4",
                      "record14", "sezione4", "record14", "sezione4", "parte4", "avanza"}));
    // The label Totali or Totali complessivi stands only on the first line of its block, so the
    // next has an empty name. The position's M202 is 10 + 7 = 17.00, while L551 comes from worker
    // 3 alone.
    EXPECT_EQ(righe(), (std::vector<std::string>{
                           "L551|ROSSI MARIO|2.50",
                           "M202|ROSSI MARIO|10.00",
                           "L551|Totali|2.50",
                           "M202||10.00",
                           "M202|BIANCHI MARIO|7.00",
                           "M202|Totali|7.00",
                           "L551|Totali complessivi|2.50",
                           "M202||17.00",
                       }));
    EXPECT_FALSE(std::filesystem::exists(radice.home() + "/unieme_sta.dat"));
    EXPECT_FALSE(std::filesystem::exists(radice.home() + "/quad_tutti.dat"));
}

TEST_F(StampaQuadraturaDipendenti, CodiciScelti) {
    periodo(9);
    riepilogo(3, {{"M202", "10"}, {"L551", "2.5"}});
    pds::posto(pds::posto(stampa.data(), sp::SP_OPZIONI), os::OS_TIPO_STAMPA)[0] = '2';
    pds::setTesto(pds::posto(stampa.data(), sp::SP_OPZIONI), os::OS_CODICI_SCELTI, "L551");
    stampaDitta();
    // M202 has to vanish from the totals as well as from the lines, so the same 2.50 appears at
    // all three levels.
    EXPECT_EQ(righe(), (std::vector<std::string>{"L551|ROSSI MARIO|2.50", "L551|Totali|2.50",
                                                 "L551|Totali complessivi|2.50"}));
}

TEST_F(StampaQuadraturaDipendenti, ConUnaDittaSoloILavoratoriScelti) {
    periodo(9);
    riepilogo(3, {{"M202", "10"}});
    riepilogo(4, {{"M202", "7"}});
    struct Caso {
        std::vector<int> scelti;
        std::vector<std::string> attese;
    } casi[] = {
        {{4}, {"M202|BIANCHI MARIO|7.00", "M202|Totali|7.00", "M202|Totali complessivi|7.00"}},
        // No worker of the position is chosen: nothing at all, not even the position's totals.
        {{9}, {}},
    };
    // Both cases run on the same archives. The lines of the previous run are dropped first,
    // because the callback appends to them.
    for (const Caso& c : casi) {
        consegnati.clear();
        selezionaLavoratori(c.scelti);
        stampaDitta();
        // With worker 4 alone the position's total is 7.00, not 17.00: a worker left out counts
        // nowhere. The message reads front(), so a case needs at least one number.
        EXPECT_EQ(righe(), c.attese) << c.scelti.front();
    }
}

TEST_F(StampaQuadraturaDipendenti, ContributoTotaleConIRecordRCDelLavoratore) {
    periodo(9);
    // Both workers have code 10 with a third byte of 1, but only worker 3 gets RC records, so
    // worker 4 shows the line without them.
    riepilogo(3, {{"10\x01 ", "100"}});
    riepilogo(4, {{"10\x01 ", "80"}});
    teleRC("RSSMRA00A01H501C", 1, "40", "9.19");
    teleRC("RSSMRA00A01H501C", 2, "60", "10");
    stampaDitta();
    std::vector<std::string> lavoratore3, lavoratore4;
    for (const std::string& c : consegnati) {
        // The lines are told apart by the surname at offset 168, which leaves out the totals.
        // compare() throws if a line is shorter than that. Assigning {c} replaces the vector, so
        // it ends with one line or none.
        if (c.compare(168, 5, "ROSSI") == 0) lavoratore3 = {c};
        if (c.compare(168, 7, "BIANCHI") == 0) lavoratore4 = {c};
    }
    ASSERT_EQ(lavoratore3.size(), 1u);
    ASSERT_EQ(lavoratore4.size(), 1u);
    const std::string& r3 = lavoratore3.front();
    EXPECT_EQ(testo(r3, t14::T14_CODICE), "    ") << "the pseudo-code is not shown";
    EXPECT_EQ(testo(r3, t14::T14_DESCRIZIONE).substr(0, 17), "Contributo totale");
    EXPECT_EQ(importo(r3.data(), t14::T14_DARE), "100.00");
    EXPECT_EQ(importo(r3.data(), t14::T14_IMPORTO_1), "100.00") << "the bases of both elements";
    // Unlike the bases, 40 + 60, the rates are not added over the elements: the second gives 10 +
    // 1 + 0.5 = 11.50, where the first would give 9.19 + 1 + 0.5 = 10.69.
    EXPECT_EQ(importo(r3.data(), t14::T14_IMPORTO_2), "11.50") << "the rates of the last element";
    EXPECT_EQ(importo(lavoratore4.front().data(), t14::T14_IMPORTO_1), "0.00")
        << "no RC record: unchanged";
}

TEST_F(StampaQuadraturaDipendenti, IMesiFinoAllUltimoMese) {
    periodo(9);
    periodo(10);
    periodo(11);
    riepilogo(3, {{"M202", "10"}}, 9);
    riepilogo(3, {{"M202", "5"}}, 10);
    // November has both a period and a summary, so only the last month of 10 keeps its amount out:
    // the total is 10 + 5 = 15.00, not 16.00.
    riepilogo(3, {{"M202", "1"}}, 11);
    // Another company between the months of this one.
    kal::testing::aggiungiRecord("/usr/lav/base/atele", kal::testing::CostruttoreRecord("atele")
                                                            .testo("AT_TIPO", "A")
                                                            .intero("AT_ANNO", 2024)
                                                            .intero("AT_MESE", 9)
                                                            .intero("AT_DITTA", 2)
                                                            .testo("AT_POSIZIONE", MATRICOLA)
                                                            .dati());
    pds::setIntero(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_ULTIMO_MESE, 10);
    stampaDitta();
    EXPECT_EQ(righe(),
              (std::vector<std::string>{"M202|ROSSI MARIO|10.00", "M202|ROSSI MARIO|5.00",
                                        "M202|Totali|15.00", "M202|Totali complessivi|15.00"}));
}

TEST_F(StampaQuadraturaDipendenti, FiltroDellaPosizione) {
    // Position 2 exists in inps but has neither a period nor a summary, so filtering on it selects
    // a position with nothing to print.
    posizioneInps(2, "2222222222");
    periodo(9);
    riepilogo(3, {{"M202", "10"}});
    pds::setTesto(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_FILTRO_POSIZIONE,
                  "2222222222");
    EXPECT_EQ(stampaDitta(), 1) << "the filtered position is printed, with no lines";
    EXPECT_TRUE(consegnati.empty());
    pds::setTesto(pds::posto(stampa.data(), sp::SP_OPZIONI), pds::parametri::PAR_FILTRO_POSIZIONE,
                  "3333333333");
    // Emptied so that the check below speaks of the second call alone: a filter that matches no
    // position returns 0 and reaches no callback.
    eventi.clear();
    EXPECT_EQ(stampaDitta(), 0);
    EXPECT_TRUE(eventi.empty());
}

TEST_F(StampaQuadraturaDipendenti, ArchiviMancanti) {
    std::filesystem::remove(radice.cartellaDati("/usr/lav/base") + "/atele.dat");
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore <2> in apertura archivio: /usr/lav/base/atele");
    EXPECT_EQ(stampaDitta(), 0);
    EXPECT_FALSE(std::filesystem::exists(radice.home() + "/unieme_sta.dat"))
        << "no work archive left behind";
    // atele is still absent, yet no message is scripted for this run: without inps there is no
    // position whose periods would have to be looked up.
    std::filesystem::remove(radice.cartellaDati("/usr/pag/base") + "/inps.dat");
    EXPECT_EQ(stampaDitta(), 0) << "no positions: nothing shown";
}

}  // namespace
}  // namespace kal::filing
