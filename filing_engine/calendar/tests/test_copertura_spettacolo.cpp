// The coverage of an entertainment worker's daily calendar: the week's state carried into its
// Saturday (and into the month's last day when that is a Sunday), the part-time days off of a
// vertical part-time worker, and the periodic events of the timetable resumption carried from
// the day before.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/copertura_spettacolo.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

constexpr int DIPENDENTE = 5;
namespace cg = pds::tele_cg;
namespace tr = pds::tele_r;

constexpr const char* TELE_CG = "/usr/lav/0001/tele_cg";

// March 2024 (the 1st is a Friday, the 31st a Sunday) of a worker on the five-day-week
// calendar, an entertainment worker of category SC with 8 daily hours, and the key of his
// pay-data record of the month.
class CoperturaSpettacolo : public FixturePaghe {
  protected:
    testing::PromptScriptato prompt;
    std::string par = parametri(2024, 3);
    std::string azienda = CostruttoreRecord("ditte")
                              .testo("DT_TIPO", "A")
                              .intero("DT_DITTA", AZIENDA)
                              .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", "N")
                              .dati();
    std::string dip = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_ANNO", 2024)
                          .intero("DIP_CODICE_ORARIO", 10)
                          .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
                          .testo("DIP_CATEGORIA", "SC")
                          .dati();
    std::string busta = CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2024)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", 3)
                            .testo("BU_GENERE", "B")
                            .testo("BU_PART_TIME", "F")
                            .decimale("BU_ORE_GIORNALIERE", "8")
                            .dati();
    std::string mtele = std::string(2048, ' ');
    std::string chiave = std::string(2048, '\0');
    std::vector<RigaEvento> righe = std::vector<RigaEvento>(RIGHE_FINESTRA);

    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"calenda", "orari"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "ripres", "pres"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        creaArchivio("tele_cg", TELE_CG);
        aggiungiRecord("/usr/pag/0001/dip", dip);
        for (int anno : {2023, 2024}) {
            std::vector<char> c(LUNGHEZZA_CALENDARIO, 0);
            sbCreaCalendarioPredefinito(anno, 1, 0, 0, c.data());
            pds::setIntero(c.data(), pds::calenda::CA_CODICE, 1);
            aggiungiRecord("/usr/pag/base/calenda", std::string(c.begin(), c.end()));
        }
        CostruttoreRecord orario("orari");
        orario.testo("OR_TIPO", "A").intero("OR_CODICE", 10).intero("OR_CALENDARIO", 1);
        for (int k = 0; k < 5; ++k)
            orario.decimale("OR_ORE_GIORNO", "8", k);
        aggiungiRecord("/usr/pag/base/orari", orario.dati());
        pds::setTesto(mtele.data(), pds::mtele::MT_SPORTIVO_SPETTACOLO, "D");
        pds::setTesto(chiave.data(), tr::TR_TIPO, "RC");
        pds::setIntero(chiave.data(), tr::TR_MESE, 3);
        pds::setIntero(chiave.data(), tr::TR_ANNO, 2024);
        pds::setTesto(chiave.data(), tr::TR_POSIZIONE, "1234567890");
        pds::setTesto(chiave.data(), tr::TR_LAVORATORE, "RSSMRA80A01H501U");
        pds::setIntero(chiave.data(), tr::TR_PROGRESSIVO, 1);
        pds::setIntero(chiave.data(), tr::TR_PROGRESSIVO_2, 1);
    }

    // A stored 'A' 'C' day of March: worked flag, coverage and a first event with its hours
    // (in hundredths, as the calendar stores them) and identifier.
    void giorno(int g, char lavorato, char copertura, const char* codice = "   ",
                const char* ore = "0", const std::string& id = "") {
        std::string r = chiaveGiorno(g);
        pds::setIntero(r.data(), cg::TCGANNORIF, 2024);
        pds::setIntero(r.data(), cg::TCGMESERIF, 3);
        *pds::posto(r.data(), cg::TCGLAV) = lavorato;
        for (int n = 0; n < cg::NUMERO_EVENTI; ++n) {
            pds::setDec(r.data(), cg::TCGEVEORE, core::Dec{}, n);
            pds::setDec(r.data(), cg::TCGEVEIMP, core::Dec{}, n);
        }
        pds::setTesto(r.data(), cg::TCGEVE1COD, codice);
        pds::setDec(r.data(), cg::TCGEVE1ORE, kal::testing::dec(ore));
        if (!id.empty()) {
            pds::setTesto(r.data(), cg::TCGEVE1TIP, "I");
            pds::setTesto(r.data(), cg::TCGEVE1ID, id);
        }
        *pds::posto(r.data(), cg::TCGTIPCOP) = copertura;
        ASSERT_EQ(aggiungiRecord(TELE_CG, r), 0) << g;
    }
    // A blank 'A' 'C' day record of the worker's key.
    std::string chiaveGiorno(int g) const {
        std::string r(cg::LUNGHEZZA_RECORD, ' ');
        r.replace(0, cg::TCGGIORNO.offset, chiave.substr(0, cg::TCGGIORNO.offset));
        pds::setTesto(r.data(), cg::TCGTR_PER, "AC");
        pds::setIntero(r.data(), cg::TCGGIORNO, g);
        return r;
    }
    std::string letto(int g) {
        isam::ArchivioAperto arc(TELE_CG, 'r', 'm');
        std::string r = chiaveGiorno(g);
        EXPECT_EQ(arc.leggiEsatto(r), 0) << g;
        return r;
    }
    char copertura(int g) { return *pds::posto(letto(g).data(), cg::TCGTIPCOP); }
    int esegui(const std::string& parametri) {
        return fnRivediCoperturaSpettacolo(righe.data(), parametri.data(), azienda.data(),
                                           dip.data(), busta.data(), nullptr, nullptr, mtele.data(),
                                           chiave.data(), 'A', 'C');
    }
    int esegui() { return esegui(par); }
    void studio() {
        radice.cartellaDati("/usr/base");
        isam::DescrizioneChiave k{};
        k.numeroParti = 1;
        k.parti[0] = {isam::PARTE_CARATTERI, 0, 4};
        ASSERT_EQ(isam::ais_build("/usr/base/studio", 2048, 0, &k, 1, 'C'), 0);
        std::string s(2048, ' ');
        pds::setTesto(s.data(), pds::studio::ST_PROCEDURA, "lav ");
        pds::setIntero(s.data(), pds::studio::ST_MESE_DECORRENZA, 1);
        pds::setIntero(s.data(), pds::studio::ST_ANNO_DECORRENZA, 2024);
        ASSERT_EQ(aggiungiRecord("/usr/base/studio", s), 0);
    }
};

// Two weeks of a fully covered event: each Saturday takes '0' from its week; the month's last
// day, a Sunday, keeps the state of the Saturday before, an ordinary Sunday does not.
TEST_F(CoperturaSpettacolo, DomenicaUltimoGiornoDelMese) {
    for (int g : {18, 19, 20, 21, 22, 25, 26, 27, 28, 29})
        giorno(g, 'N', '0', "MA0", "800");
    for (int g : {23, 30})
        giorno(g, 'N', ' ');
    for (int g : {24, 31})
        giorno(g, 'S', ' ', "MA0", "800");
    ASSERT_EQ(esegui(), 0);
    EXPECT_EQ(copertura(23), '0');
    EXPECT_EQ(copertura(24), ' ');
    EXPECT_EQ(copertura(30), '0');
    EXPECT_EQ(copertura(31), '0');
    EXPECT_EQ(copertura(29), '0');
}

// A week whose Monday is covered ('0') and whose other days carry the same event: for a
// vertical part-time worker the Monday becomes a day off ('D') and so does the week's Saturday;
// the Sunday keeps its coverage. A full-time worker keeps them as they are.
TEST_F(CoperturaSpettacolo, PartTimeVerticale) {
    studio();
    const struct {
        char partTime;
        char lunedi, sabato;
    } casi[] = {{'V', 'D', 'D'}, {'F', '0', ' '}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(1, c.partTime));
        creaArchivio("tele_cg", TELE_CG);
        *pds::posto(busta.data(), pds::buste::BU_PART_TIME) = c.partTime == 'F' ? 'F' : 'P';
        *pds::posto(dip.data(), pds::dip::DIP_PART_TIME_TIPO) = c.partTime;
        giorno(11, 'N', '0', "MA0", "800");
        for (int g : {12, 13, 14, 15})
            giorno(g, 'N', ' ', "MA0", "800");
        giorno(16, 'N', ' ');
        giorno(17, 'N', '0');
        ASSERT_EQ(esegui(), 0);
        EXPECT_EQ(copertura(11), c.lunedi);
        EXPECT_EQ(copertura(12), ' ');
        EXPECT_EQ(copertura(16), c.sabato);
        EXPECT_EQ(copertura(17), '0');
    }
}

// A periodic event from Monday 11 to Sunday 17 of a company that keeps timetables: an empty day
// inside it takes the event of the day before with its coverage (and its identifier for the
// leave codes that carry one); the Sunday takes the event of the nearest earlier day, passing
// over reduced-hours days and stopping at a CIG day, without its coverage. A day of the work
// area marked as an extension takes nothing.
TEST_F(CoperturaSpettacolo, EventoPeriodicoDelGiornoPrima) {
    pds::setTesto(azienda.data(), pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, "S");
    aggiungiRecord("/usr/pag/0001/ripres", CostruttoreRecord("ripres")
                                               .testo("RP_TIPO", "R")
                                               .intero("RP_ANNO", 2024)
                                               .intero("RP_MESE", 3)
                                               .intero("RP_DIPENDENTE", DIPENDENTE)
                                               .intero("RP_CODICE_ORARIO", 10)
                                               .intero("RP_EVP_INIZIO", 11)
                                               .data("RP_EVP_FINE", 2024, 3, 17)
                                               .intero("RP_EVP_CODICE", 3)
                                               .dati());
    const int riga12 = fnIndiceGiornoFinestra(par.data(), core::numeroGiorno(2024, 3, 12));
    const struct {
        const char* codice11;
        const char* codice15;
        bool estensione;
        const char* codice12;
        const char* id12;
        const char* domenica;
    } casi[] = {
        {"MA1", "CSR", false, "MA1", "ID11", "MA1"},
        {"MA1", "CDR", false, "MA1", "ID11", "   "},
        {"MV3", "CSR", false, "MV3", "    ", "MV3"},
        {"MA1", "CSR", true, "   ", "    ", "MA1"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.codice11) + c.codice15 + (c.estensione ? " P" : ""));
        creaArchivio("tele_cg", TELE_CG);
        righe[static_cast<std::size_t>(riga12)].stato = c.estensione ? GIORNO_ESTENSIONE : ' ';
        giorno(11, 'N', '1', c.codice11, "0", "ID11");
        giorno(12, 'N', ' ');
        giorno(15, 'N', '2', c.codice15);
        giorno(16, 'N', ' ');
        giorno(17, 'N', ' ');
        ASSERT_EQ(esegui(), 0);
        const std::string g12 = letto(12);
        EXPECT_EQ(pds::testo(g12.data(), cg::TCGEVE1COD), c.codice12);
        EXPECT_EQ(pds::testo(g12.data(), cg::TCGEVE1ID).substr(0, 4), c.id12);
        EXPECT_EQ(*pds::posto(g12.data(), cg::TCGTIPCOP), c.estensione ? ' ' : '1');
        const std::string g17 = letto(17);
        EXPECT_EQ(pds::testo(g17.data(), cg::TCGEVE1COD), c.domenica);
        EXPECT_EQ(*pds::posto(g17.data(), cg::TCGTIPCOP), ' ');
    }
}

// Before 2015, or for a worker who is not an entertainment or sports worker, the pass does not
// even open the calendar; otherwise a calendar or an attendance that cannot be opened is shown
// and answers -1.
TEST_F(CoperturaSpettacolo, NonApplicabileOArchivioMancante) {
    std::string altra = parametri(2024, 3);
    pds::setIntero(altra.data(), pds::parametri::PAR_AZIENDA, 2);
    std::string prima = altra;
    pds::setIntero(prima.data(), pds::parametri::PAR_ANNO, 2014);
    EXPECT_EQ(esegui(prima), 0);
    pds::setTesto(mtele.data(), pds::mtele::MT_SPORTIVO_SPETTACOLO, "N");
    EXPECT_EQ(esegui(altra), 0);
    pds::setTesto(mtele.data(), pds::mtele::MT_SPORTIVO_SPETTACOLO, "C");
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore <2> in apertura archivio: /usr/lav/0002/tele_cg");
    EXPECT_EQ(esegui(altra), -1);
    radice.cartellaDati("/usr/lav/0002");
    creaArchivio("tele_cg", "/usr/lav/0002/tele_cg");
    prompt.atteso(base::GenereMessaggio::Errore,
                  "Errore <2> in apertura archivio: /usr/pag/0002/pres");
    EXPECT_EQ(esegui(altra), -1);
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::filing
