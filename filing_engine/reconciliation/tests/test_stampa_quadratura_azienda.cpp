// The company reconciliation print by item code: which positions are printed and the order of
// the report's callbacks, recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/driver/stampe.hpp"
#include "filing_engine/reconciliation/stampa_quadratura_azienda.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/opzioni_stampa.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/home/stampa_quadratura.hpp"
#include "platform/descriptors/home/testata_quadratura.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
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

constexpr const char* POSIZIONE_1 = "1111111111";
constexpr const char* POSIZIONE_2 = "2222222222";
constexpr const char* TELE_RIL = "/usr/lav/0001/tele_ril";

Eventi eventi;
std::vector<std::string> consegnati;  // the text area at each hand-over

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
    if (dati == nullptr) {
        eventi.push_back("svuota" + std::to_string(tipo));
        return 0;
    }
    eventi.push_back("record" + std::to_string(tipo));
    consegnati.emplace_back(dati, static_cast<std::size_t>(lunghezza));
    return 0;
}
CallbackStampa c0 = &slot0, c1 = &slot1, c2 = &slot2, c3 = &slot3;
CallbackRecordStampa c4 = &slot4;

std::string dec7(const char* testo) {
    std::string d(7, '\0');
    campi::salvaDecimale(d.data(), 0, *Dec::daTesto(testo));
    return d;
}

namespace os = pds::opzioni_stampa;
namespace ril = pds::tele_ril;
namespace t3 = pds::testata_quadratura;
namespace t14 = pds::stampa_quadratura;
using kal::testing::importo;

using testing::testo;

struct Voce {
    const char* codice;
    const char* importo;
};

struct Etichetta : EtichettaProgresso {
    Eventi testi;
    void impostaTesto(std::string_view t) override { testi.emplace_back(t); }
};

class StampaQuadraturaAzienda : public ::testing::Test {
  protected:
    StampaQuadraturaAzienda() : stampa(LUNGHEZZA_STAMPA_PARAMETRI, '\0') {
        eventi.clear();
        consegnati.clear();
        for (const char* c :
             {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base", "/usr/sub/base"})
            radice.cartellaDati(c);
        kal::testing::creaArchivio("atele", "/usr/lav/base/atele");
        kal::testing::creaArchivio("tele_ril", TELE_RIL);
        kal::testing::creaArchivio("tsub_ril", "/usr/lav/0001/tsub_ril");
        kal::testing::creaArchivio("inps", "/usr/pag/base/inps");
        kal::testing::creaArchivio("inps", "/usr/sub/base/inps");
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (auto [numero, codice] : {std::pair{1, POSIZIONE_1}, {2, POSIZIONE_2}})
            kal::testing::aggiungiRecord("/usr/pag/base/inps",
                                         kal::testing::CostruttoreRecord("inps")
                                             .testo("IN_TIPO", "A")
                                             .intero("IN_DITTA", 1)
                                             .intero("IN_NUMERO", numero)
                                             .testo("IN_CODICE", codice)
                                             .dati());
        for (const char* c : {"M202", "L551"}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), pds::codm10::CDM_CODICE, c);
            pds::setTesto(r.data(), pds::codm10::CDM_DESCRIZIONE, "DESCRIZ-" + std::string(c, 2));
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", kal::testing::CostruttoreRecord("dip")
                                                              .testo("DIP_TIPO", "A")
                                                              .intero("DIP_NUMERO", 3)
                                                              .intero("DIP_ANNO", 2024)
                                                              .testo("DIP_COGNOME", "ROSSI")
                                                              .testo("DIP_NOME", "MARIO")
                                                              .dati());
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
        char* o = pds::posto(stampa.data(), sp::SP_OPZIONI);
        pds::setIntero(o, pds::parametri::PAR_ANNO, 2024);
        pds::setIntero(o, pds::parametri::PAR_MESE, 9);
        pds::setIntero(o, pds::parametri::PAR_AZIENDA, 1);
        pds::setTesto(o, pds::parametri::PAR_FILTRO_POSIZIONE, "");
        for (int i = 0; i < os::OS_CODICI_SCELTI.ripetizioni; ++i)
            pds::setTesto(o, os::OS_CODICI_SCELTI, "", i);
        std::memcpy(pds::posto(stampa.data(), sp::SP_CODICE_LAVORO), "QAZI", 4);
        azienda = std::string(2048, ' ');
        pds::setTesto(azienda.data(), pds::ditte::DT_RAGIONE_SOCIALE, "ALFA SRL");
    }
    ~StampaQuadraturaAzienda() override {
        for (uint32_t h : handle)
            core::rilasciaHandle(h);
    }

    static void posizione(const char* codice, char genere = 'P', char emens = 'S') {
        std::string r = kal::testing::CostruttoreRecord("atele")
                            .testo("AT_TIPO", "A")
                            .intero("AT_ANNO", 2024)
                            .intero("AT_MESE", 9)
                            .intero("AT_DITTA", 1)
                            .testo("AT_POSIZIONE", codice)
                            .testo("AT_CATEGORIA", std::string(1, genere))
                            .testo("AT_EMENS", std::string(1, emens))
                            .dati();
        pds::setDec(r.data(), pds::atele::ATDADATQUADEB, kal::testing::dec("120.40"));
        pds::setDec(r.data(), pds::atele::ATDADATQUACRE, kal::testing::dec("20.60"));
        kal::testing::aggiungiRecord("/usr/lav/base/atele", r);
    }
    static void riepilogo(int numeroPosizione, int lavoratore, std::vector<Voce> dare) {
        std::string r = kal::testing::CostruttoreRecord("tele_ril")
                            .testo("RIL_TIPO", "A")
                            .intero("RIL_ANNO", 2024)
                            .intero("RIL_MESE", 9)
                            .intero("RIL_NUMERO_POSIZIONE", numeroPosizione)
                            .intero("RIL_DIPENDENTE", lavoratore)
                            .dati();
        for (std::size_t i = 0; i < dare.size(); ++i) {
            const int k = static_cast<int>(i);
            pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, std::string_view(dare[i].codice, 4), k);
            pds::setDec(r.data(), ril::RIL_IMPORTO_DEBITO, kal::testing::dec(dare[i].importo), k);
        }
        kal::testing::aggiungiRecord(TELE_RIL, r);
    }
    void opzioni(char totali, char dettaglio) {
        pds::posto(pds::posto(stampa.data(), sp::SP_OPZIONI), os::OS_TOTALI_CODICI)[0] = totali;
        pds::posto(pds::posto(stampa.data(), sp::SP_OPZIONI), os::OS_TIPO_STAMPA)[0] = dettaglio;
    }
    int stampaDitta() { return fnStampaQuadraturaAziAzienda(stampa.data(), azienda.data(), 1); }
    long conta(const std::string& e) const { return std::count(eventi.begin(), eventi.end(), e); }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
    std::string stampa, azienda;
    Etichetta etichetta;
    std::vector<uint32_t> handle;
};

TEST_F(StampaQuadraturaAzienda, SoloLePosizioniDichiarateDelleDipendenti) {
    posizione(POSIZIONE_1, 'P', 'N');
    posizione(POSIZIONE_2, 'C', 'S');
    opzioni('S', '3');
    EXPECT_EQ(stampaDitta(), 0);
    EXPECT_EQ(eventi, Eventi{"svuota3"}) << "nothing asked of the report but the clearing";
}

TEST_F(StampaQuadraturaAzienda, TestataEParteDiPaginaPerOgniPosizione) {
    posizione(POSIZIONE_1);
    posizione(POSIZIONE_2);
    opzioni('N', '3');
    EXPECT_EQ(stampaDitta(), 1);
    EXPECT_EQ(eventi,
              (Eventi{"svuota3", "record3", "aree", "sezione1", "parte2", "record3", "parte2"}));
    const std::string& testata = consegnati[0];
    EXPECT_EQ(testo(testata, pds::atele::AT_POSIZIONE), POSIZIONE_1);
    EXPECT_EQ(testo(testata, t3::T3_CODICE_STAMPA), "QAZI");
    EXPECT_EQ(testo(testata, t3::T3_RAGIONE_SOCIALE).substr(0, 8), "ALFA SRL");
    EXPECT_EQ(importo(testata.data(), t3::T3_DIFFERENZA), "99.00")
        << "the totals rounded first: 120 - 21";
    EXPECT_EQ(testo(testata, t3::T3_MESE).substr(0, 10), "Settembre ");
}

TEST_F(StampaQuadraturaAzienda, TotaliDeiCodiciDiOgniPosizione) {
    posizione(POSIZIONE_1);
    posizione(POSIZIONE_2);
    riepilogo(1, 3, {{"M202", "10"}, {"10\x01 ", "50"}});
    riepilogo(1, 4, {{"M202", "15"}});
    opzioni('S', '3');
    EXPECT_EQ(stampaDitta(), 1);
    EXPECT_EQ(eventi, (Eventi{"svuota3", "record3", "aree", "sezione1", "parte2", "parte2",
                              "record14", "sezione3", "record14", "sezione3", "parte3", "avanza",
                              // The second position has no lines: no page part 3.
                              "record3", "aree", "sezione1", "parte2", "parte2", "avanza"}));
    // The pseudo-code's line shows a blank code and the pseudo-code's description.
    const std::string& contributo = consegnati[1];
    EXPECT_EQ(testo(contributo, t14::T14_CODICE), "    ");
    EXPECT_EQ(testo(contributo, t14::T14_DESCRIZIONE).substr(0, 17), "Contributo totale");
    EXPECT_EQ(importo(contributo.data(), t14::T14_DARE), "50.00");
    EXPECT_EQ(testo(consegnati[2], t14::T14_CODICE), "M202");
    EXPECT_EQ(importo(consegnati[2].data(), t14::T14_DARE), "25.00");
}

TEST_F(StampaQuadraturaAzienda, PerCausaleLaSezioneELaParteDelleCausali) {
    posizione(POSIZIONE_1);
    riepilogo(1, 3, {{"M202", "10"}});
    kal::testing::creaArchivio("mtele", "/usr/lav/0001/mtele");
    opzioni('S', '3');
    EXPECT_EQ(fnStampaQuadraturaAziAzienda(stampa.data(), azienda.data(), 2), 1);
    // No worker element of the month carries the cause: the position has no cause lines.
    EXPECT_EQ(eventi, (Eventi{"svuota3", "record3", "aree", "sezione1", "parte2", "parte2",
                              "sezione5", "parte3", "avanza"}));
    EXPECT_FALSE(std::filesystem::exists(radice.home() + "/unieme_sta.dat"));
}

TEST_F(StampaQuadraturaAzienda, DettaglioDeiCodiciSceltiETotali) {
    posizione(POSIZIONE_1);
    riepilogo(1, 3, {{"M202", "10"}, {"L551", "0"}});
    riepilogo(1, 9, {{"M202", "5"}});
    opzioni('N', '2');
    // M202, then a code no worker has, then a blank slot: the list stops there.
    for (const auto& [i, codice] : {std::pair{0, "M202"}, {1, "L999"}, {2, "    "}, {3, "L551"}})
        pds::setTesto(pds::posto(stampa.data(), sp::SP_OPZIONI), os::OS_CODICI_SCELTI, codice, i);
    EXPECT_EQ(stampaDitta(), 1);
    EXPECT_EQ(eventi, (Eventi{"svuota3", "record3", "aree", "sezione1", "parte2", "parte2",
                              "sezione5", "parte4", "record14", "sezione4", "parte4", "record14",
                              "sezione4", "parte4", "record14", "sezione4", "parte4", "avanza"}));
    // Worker 3 is found and named; worker 9 has no master record: a blank name, no progress
    // text of his own.
    EXPECT_EQ(testo(consegnati[1], t14::T14_NOME).substr(0, 11), "ROSSI MARIO");
    EXPECT_EQ(testo(consegnati[2], t14::T14_NOME).substr(0, 11), std::string(11, ' '));
    EXPECT_EQ(
        std::count_if(etichetta.testi.begin(), etichetta.testi.end(),
                      [](const std::string& t) { return t.find("Codice") != std::string::npos; }),
        1);
    // The totals line of the list: "Totali" above it, the code's totals.
    const std::string& totale = consegnati[3];
    EXPECT_EQ(testo(totale, t14::T14_NOME).substr(0, 6), "Totali");
    EXPECT_EQ(testo(totale, t14::T14_CODICE), "M202");
    EXPECT_EQ(importo(totale.data(), t14::T14_DARE), "15.00");
}

TEST_F(StampaQuadraturaAzienda, IlDettaglioDiTuttiICodiciDelMese) {
    posizione(POSIZIONE_1);
    riepilogo(1, 3, {{"M202", "10"}, {"L551", "4"}});
    opzioni('N', '1');
    EXPECT_EQ(stampaDitta(), 1);
    EXPECT_EQ(conta("sezione4"), 4) << "two detail lines and two totals";
    EXPECT_EQ(conta("parte4"), 4);
}

TEST_F(StampaQuadraturaAzienda, TotaliDellElenco) {
    std::vector<VoceElencoCodici> elenco(4);
    for (VoceElencoCodici& v : elenco)
        sbAzzeraVoceElencoCodici(v);
    std::memcpy(elenco[0].codice, "M202", 4);
    std::memcpy(elenco[1].codice, "L551", 4);
    std::memcpy(elenco[1].avere, dec7("3").data(), 7);
    std::memcpy(elenco[1].terzo, dec7("1").data(), 7);
    std::memcpy(elenco[2].codice, "*E06", 4);
    std::memcpy(elenco[2].dare, dec7("2").data(), 7);
    std::memcpy(elenco[3].codice, "L552", 4);
    std::memcpy(elenco[3].dare, dec7("9").data(), 7);
    // A blank code ends the list: L552 after it is not printed.
    std::memset(elenco[2].codice, ' ', 4);
    int righe = 0;
    sbStampaTotaliElencoCodici(stampa.data(), nullptr, elenco.data(), 4, righe, nullptr);
    EXPECT_EQ(righe, 1);
    EXPECT_EQ(eventi, (Eventi{"parte4", "record14", "sezione4"}));
    EXPECT_EQ(testo(consegnati[0], t14::T14_NOME).substr(0, 6), "Totali");
    EXPECT_EQ(importo(consegnati[0].data(), t14::T14_AVERE), "3.00");
    EXPECT_EQ(importo(consegnati[0].data(), t14::T14_IMPORTO_1), "1.00");
    // A further list with the counter going on prints no label again.
    righe = 1;
    eventi.clear();
    sbStampaTotaliElencoCodici(stampa.data(), nullptr, elenco.data(), 2, righe, "Altro");
    EXPECT_EQ(eventi, (Eventi{"record14", "sezione4"}));
    EXPECT_EQ(testo(consegnati.back(), t14::T14_NOME).substr(0, 6), "      ");
}

TEST_F(StampaQuadraturaAzienda, LaStampaDelleDitteSelezionateConLaChiusura) {
    kal::testing::creaArchivio("lavditte", "/usr/lav/base/lavditte");
    kal::testing::aggiungiRecord("/usr/lav/base/lavditte",
                                 kal::testing::CostruttoreRecord("lavditte")
                                     .testo("LD_TIPO", "A")
                                     .intero("LD_DITTA", 1)
                                     .dati());
    posizione(POSIZIONE_1);
    const std::string lista = radice.home() + "/ditte.sel";
    std::ofstream(lista) << "1\n";
    lista.copy(pds::posto(stampa.data(), sp::SP_LISTA_DITTE), lista.size());
    pds::setIntero(stampa.data(), sp::SP_NUMERO_DITTE, 1);
    opzioni('N', '3');
    sbStampaQuadraturaAziW32(stampa.data());
    EXPECT_EQ(eventi,
              (Eventi{"svuota3", "record3", "aree", "sezione1", "parte2", "parte1", "avanza"}));
}

TEST_F(StampaQuadraturaAzienda, SenzaAteleNessunaStampa) {
    std::filesystem::remove(radice.cartellaDati("/usr/lav/base") + "/atele.dat");
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/base/atele");
    EXPECT_EQ(stampaDitta(), 0);
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/lav/base/atele");
    EXPECT_EQ(fnStampaQuadraturaAziAzienda(stampa.data(), azienda.data(), 2), 0);
    EXPECT_EQ(fnStampaQuadraturaAziAzienda(stampa.data(), azienda.data(), 3), 0)
        << "another kind reads nothing";
}

}  // namespace
}  // namespace kal::filing
