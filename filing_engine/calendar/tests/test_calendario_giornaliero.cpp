// The worker's daily calendar in tele_cg: the slot predicates, the empty month, the coverage
// test and the copy into the previous month.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

constexpr const char* TELE_CG = "/usr/lav/0001/tele_cg";
constexpr const char* CF = "RSSMRA80A01H501U";

// A day record with the codes of its three slots ("" for a free slot).
std::string giornoConCodici(std::vector<std::string> codici) {
    std::string g = prova::recordTele("tele_cg", "AC", 2024, 4, "1234567890", CF, 1, 1);
    for (std::size_t k = 0; k < codici.size(); ++k)
        if (!codici[k].empty()) g.replace(53 + 28 * k, 3, codici[k]);
    return g;
}

TEST(GiorniTeleCg, PredicatiDegliSlot) {
    struct Caso {
        std::vector<std::string> codici;
        const char* codice;
        int haCodice, haEventi, posizione;
    };
    const Caso casi[] = {
        {{}, "MAL", 0, 0, 0},
        {{"MAL"}, "MAL", 1, 1, 0},
        {{"CIG"}, "MAL", 0, 1, 1},
        {{"", "MAL"}, "MAL", 1, 1, 0},  // the free slot 0 comes first
        {{"CIG", "FER", "MAL"}, "MAL", 1, 1, 2},
        {{"CIG", "FER", "ASO"}, "MAL", 0, 1, 3},  // no room for a fourth event
    };
    for (const Caso& c : casi) {
        const std::string g = giornoConCodici(c.codici);
        SCOPED_TRACE(::testing::PrintToString(c.codici));
        EXPECT_EQ(fnGiornoTeleCgHaCodice(g.data(), c.codice), c.haCodice);
        EXPECT_EQ(fnGiornoTeleCgHaEventi(g.data()), c.haEventi);
        EXPECT_EQ(fnPosizioneEventoGiorno(g.data(), c.codice), c.posizione);
    }
}

class CalendarioGiornaliero : public ::testing::Test {
  protected:
    CalendarioGiornaliero() {
        radice.cartellaDati("/usr/lav/0001");
        kal::testing::creaArchivio("tele_cg", TELE_CG);
    }

    // The worker's pay-data key record (tele_r "RC", element 1, pay-data 1).
    static std::string chiave(const char* tipo = "RC", int mese = 4, int anno = 2024,
                              const char* posizione = "1234567890", int datiRetributivi = 1) {
        return prova::recordTele("tele_r", tipo, anno, mese, posizione, CF, 1, datiRetributivi);
    }
    static std::vector<std::string> giorni() { return prova::tutti(TELE_CG); }
    // The run parameters of April 2024 for company 2, which has no tele_cg.
    static std::string senzaArchivio() {
        std::string p = prova::parametri(2024, 4);
        pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA, 2);
        return p;
    }
    static int giorno(const std::string& r) { return core::caricaInt16(r.data() + 36); }

    kal::testing::RadiceTemporanea radice;
    kal::testing::PromptScriptato prompt;
};

TEST_F(CalendarioGiornaliero, MeseVuotoUnGiornoPerGiornoDelMese) {
    const std::string p = prova::parametri(2024, 2);
    fnCreaCalendarioMeseVuoto(p.data(), chiave("RC", 2).data());
    const auto tutti = giorni();
    ASSERT_EQ(tutti.size(), 29u);  // February of a leap year
    const std::string& primo = tutti.front();
    EXPECT_EQ(primo.size(), 256u);
    EXPECT_EQ(primo.substr(0, 2), "AC");
    EXPECT_EQ(std::memcmp(primo.data() + 2, chiave("RC", 2).data() + 2, 34), 0);
    EXPECT_EQ(giorno(primo), 1);
    EXPECT_EQ(core::caricaInt16(primo.data() + 38), 2024);
    EXPECT_EQ(core::caricaInt16(primo.data() + 40), 2);
    EXPECT_EQ(primo.substr(42, 10), "Giovedi'  ");  // 1 February 2024
    EXPECT_EQ(primo[52], 'N');
    EXPECT_EQ(primo[158], '0');
    EXPECT_EQ(primo.substr(53, 3), "   ");
    EXPECT_EQ(giorno(tutti.back()), 29);
}

TEST_F(CalendarioGiornaliero, MeseVuotoSenzaArchivioNonScriveNulla) {
    const std::string p = senzaArchivio();
    fnCreaCalendarioMeseVuoto(p.data(), chiave().data());
    EXPECT_TRUE(giorni().empty());
    EXPECT_TRUE(prompt.mostrati().empty());
}

TEST_F(CalendarioGiornaliero, LetturaDelGiornoPerFamigliaEChiave) {
    const std::string p = prova::parametri(2024, 4);
    fnCreaCalendarioMeseVuoto(p.data(), chiave().data());
    const int fd = isam::isamoo(TELE_CG, 'r', 'm');
    std::string g(256, '\0');
    EXPECT_EQ(fnLeggiRecordGiornoTeleCg(fd, g.data(), chiave().data(), 12, 'A'), 0);
    EXPECT_EQ(giorno(g), 12);
    EXPECT_NE(fnLeggiRecordGiornoTeleCg(fd, g.data(), chiave().data(), 12, 'U'), 0);
    EXPECT_NE(fnLeggiRecordGiornoTeleCg(fd, g.data(), chiave("RP").data(), 12, 'A'), 0);
    isam::isamcl(fd);
}

TEST_F(CalendarioGiornaliero, CoperturaDelCalendarioAC) {
    const std::string p = prova::parametri(2024, 4);
    fnCreaCalendarioMeseVuoto(p.data(), chiave().data());
    EXPECT_EQ(fnCalendarioAcConCopertura(p.data(), chiave().data()), 0);
    // A covered day of another pay-data element does not count.
    std::string altro = giorni()[3];
    core::salvaInt16(altro.data() + 34, 2);
    altro[158] = 'X';
    prova::aggiungi(TELE_CG, altro);
    EXPECT_EQ(fnCalendarioAcConCopertura(p.data(), chiave().data()), 0);
    for (char tipo : {'1', '2', 'X'}) {
        std::string g = giorni()[5];
        g[158] = tipo;
        const int fd = isam::isamoo(TELE_CG, 'u', 'm');
        isam::isamrw(fd, g.data());
        isam::isamcl(fd);
        EXPECT_EQ(fnCalendarioAcConCopertura(p.data(), chiave().data()), 1) << tipo;
    }
}

TEST_F(CalendarioGiornaliero, CoperturaSenzaArchivioLoDice) {
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
    const std::string p = senzaArchivio();
    EXPECT_EQ(fnCalendarioAcConCopertura(p.data(), chiave().data()), 0);
    EXPECT_TRUE(prompt.esaurito());
}

class CopiaMesePrecedente : public CalendarioGiornaliero {
  protected:
    CopiaMesePrecedente() {
        // March's days of the worker, as the declaration of March left them.
        const std::string p = prova::parametri(2024, 3);
        fnCreaCalendarioMeseVuoto(p.data(), chiave("RC", 3).data());
        busta.assign(2048, '\0');
    }
    // The "AP" days of April's element at position "9999999999", pay-data 2.
    std::vector<std::string> copiati() const {
        std::vector<std::string> esito;
        for (const std::string& r : giorni())
            if (r.substr(0, 2) == "AP") esito.push_back(r);
        return esito;
    }
    int copia(const char* conBusta) {
        return fnCopiaCalendarioMesePrecedente(1, 4, 2024, chiave("RC", 3).data(),
                                               chiave("RC", 4, 2024, "9999999999", 2).data(), 1,
                                               conBusta);
    }
    void data(int offset, int anno, int mese, int g) {
        core::salvaInt32(busta.data() + offset, core::numeroGiorno(anno, mese, g));
    }
    std::string busta;
};

TEST_F(CopiaMesePrecedente, OgniGiornoNellaChiaveDiDestinazione) {
    EXPECT_EQ(copia(nullptr), 0);
    const auto p = copiati();
    ASSERT_EQ(p.size(), 31u);
    EXPECT_EQ(core::caricaInt16(p[0].data() + 2), 4);
    EXPECT_EQ(core::caricaInt16(p[0].data() + 4), 2024);
    EXPECT_EQ(p[0].substr(6, 10), "9999999999");
    EXPECT_EQ(p[0].substr(16, 16), CF);
    EXPECT_EQ(core::caricaInt16(p[0].data() + 34), 2);
    // The calendar day stays March's.
    EXPECT_EQ(core::caricaInt16(p[0].data() + 40), 3);
}

TEST_F(CopiaMesePrecedente, FineRapportoFermaLaCopia) {
    data(1765, 2024, 3, 10);
    EXPECT_EQ(copia(busta.data()), 0);
    const auto p = copiati();
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(giorno(p.back()), 10);
}

TEST_F(CopiaMesePrecedente, GiornoGiaPresenteConservatoSalvoAssunzioneNelMese) {
    EXPECT_EQ(copia(nullptr), 0);
    // The user marked 5 March as worked in April's previous-month calendar.
    std::string quinto = copiati()[4];
    quinto[52] = 'S';
    const int fd = isam::isamoo(TELE_CG, 'u', 'm');
    isam::isamrw(fd, quinto.data());
    isam::isamcl(fd);
    EXPECT_EQ(copia(busta.data()), 0);
    EXPECT_EQ(copiati()[4][52], 'S');
    // Hired in March: the copy replaces it.
    data(1540, 2024, 3, 1);
    EXPECT_EQ(copia(busta.data()), 0);
    EXPECT_EQ(copiati()[4][52], 'N');
    EXPECT_EQ(copiati().size(), 31u);
}

TEST_F(CopiaMesePrecedente, ArchivioMancante) {
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_cg");
    EXPECT_EQ(fnCopiaCalendarioMesePrecedente(2, 4, 2024, chiave("RC", 3).data(), chiave().data(),
                                              1, nullptr),
              1);
    EXPECT_TRUE(prompt.esaurito());
}

// A CIG event record of the worker's key with its number, identifier kind and identifier.
std::string eventoCig(int numero, char tipo, const std::string& identificativo) {
    std::string e = prova::recordTele("tele_cg", "BC", 2024, 4, "1234567890", CF, 1, 1, numero);
    e[38] = tipo;
    e.replace(39, 16, (identificativo + std::string(16, ' ')).substr(0, 16));
    return e;
}

TEST_F(CalendarioGiornaliero, NumeroDelProssimoEventoCig) {
    EXPECT_EQ(fnProssimoProgressivoEventoCig(eventoCig(0, 'A', "X").data(), TELE_CG), 1);
    for (int n : {1, 2, 5})
        prova::aggiungi(TELE_CG, eventoCig(n, 'A', std::to_string(n)));
    // Another worker's event does not count.
    std::string altro = eventoCig(9, 'A', "9");
    altro.replace(16, 16, "BNCLGU80A01H501U");
    prova::aggiungi(TELE_CG, altro);
    EXPECT_EQ(fnProssimoProgressivoEventoCig(eventoCig(0, 'A', "X").data(), TELE_CG), 6);
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio");
    EXPECT_EQ(
        fnProssimoProgressivoEventoCig(eventoCig(0, 'A', "X").data(), "/usr/lav/0002/tele_cg"), -1);
}

TEST_F(CalendarioGiornaliero, EventoCigGiaRegistrato) {
    std::string registrato = eventoCig(3, 'T', "TICKET01");
    registrato[86] = 'S';
    prova::aggiungi(TELE_CG, registrato);
    std::string cercato = eventoCig(0, 'T', "TICKET01");
    EXPECT_EQ(fnCercaEventoCigTeleCg(cercato.data(), TELE_CG), 1);
    EXPECT_EQ(core::caricaInt16(cercato.data() + 36), 3);
    EXPECT_EQ(cercato[86], 'S');
    std::string altroTipo = eventoCig(0, 'A', "TICKET01");
    EXPECT_EQ(fnCercaEventoCigTeleCg(altroTipo.data(), TELE_CG), 0);
}

TEST_F(CalendarioGiornaliero, EventoUniemensCigToltoDaiGiorni) {
    // 'U' days 1 to 5 of the element; the event's identifier stands twice on day 3.
    const std::string id = "EVENTO0000000001";
    for (int g = 1; g <= 5; ++g) {
        std::string giorno = prova::recordTele("tele_cg", "UC", 2024, 4, "1234567890", CF, 1, 1, g);
        giorno.replace(53, 3, "CGO");
        giorno.replace(53 + 11, 16, id);
        giorno[52] = 'N';
        if (g == 3) {
            giorno.replace(81, 3, "CGS");
            giorno.replace(81 + 11, 16, id);
        }
        prova::aggiungi(TELE_CG, giorno);
    }
    std::string elemento(2048, '\0');
    std::memcpy(elemento.data(),
                prova::recordTele("tele_cg", "UC", 2024, 4, "1234567890", CF, 1, 1).data(), 36);
    elemento.replace(39, 16, id);
    core::salvaInt32(elemento.data() + 102, core::numeroGiorno(2024, 4, 2));
    core::salvaInt32(elemento.data() + 106, core::numeroGiorno(2024, 4, 3));
    EXPECT_EQ(UniemensCig_fnCancellaEventoDaCalendarioGiornaliero(1, elemento.data()), 0);
    const auto tutti = giorni();
    ASSERT_EQ(tutti.size(), 5u);
    std::string codici;
    for (const std::string& g : tutti)
        codici += g.substr(53, 3) + "/" + g.substr(81, 3) + ";";
    EXPECT_EQ(codici, "CGO/   ;   /   ;   /CGS;CGO/   ;CGO/   ;");
    EXPECT_EQ(tutti[1].substr(64, 16), std::string(16, ' '));
    EXPECT_EQ(tutti[1][52], 'N');
    // From the 25th to the 3rd of the next month no day of the month matches.
    core::salvaInt32(elemento.data() + 102, core::numeroGiorno(2024, 4, 25));
    core::salvaInt32(elemento.data() + 106, core::numeroGiorno(2024, 5, 3));
    EXPECT_EQ(UniemensCig_fnCancellaEventoDaCalendarioGiornaliero(1, elemento.data()), 0);
    EXPECT_EQ(giorni()[0].substr(53, 3), "CGO");
    EXPECT_EQ(UniemensCig_fnCancellaEventoDaCalendarioGiornaliero(2, elemento.data()), 0);
}

}  // namespace
}  // namespace kal::filing
