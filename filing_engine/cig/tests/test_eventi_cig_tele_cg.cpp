// The CIG event records of the worker's daily calendar, his IBAN and the yearly day grid.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/cig/eventi_cig_tele_cg.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;
using core::Dec;
using testing::aggiungiRecord;
using testing::creaArchivio;

constexpr const char* TELE_CG = "/usr/lav/0001/tele_cg";
constexpr const char* CF = "RSSMRA80A01H501U";

std::string campo(const std::string& testo, std::size_t lunghezza) {
    return (testo + std::string(lunghezza, ' ')).substr(0, lunghezza);
}

// An employee master with the IBAN elements and a supplementary record.
struct Lavoratore {
    std::string dip = std::string(2048, ' ');
    std::string supplementare = std::string(2048, ' ');
    Lavoratore(const char* paese, int controllo, const char* cin, int banca, const char* conto) {
        dip.replace(1939, 2, campo(paese, 2));
        core::salvaInt16(dip.data() + 1941, static_cast<int16_t>(controllo));
        dip.replace(1950, 1, campo(cin, 1));
        core::salvaInt16(dip.data() + 615, static_cast<int16_t>(banca));
        dip.replace(959, 15, campo(conto, 15));
    }
};

class EventiCigTeleCg : public FixturePaghe {
  protected:
    testing::PromptScriptato prompt;
    const std::string par = parametri(2024, 3);
    std::string azienda = std::string(2048, ' ');
    std::string busta = std::string(2048, '\0');
    std::string dati = std::string(2048, '\0');

    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        radice.cartellaDati("/usr/base");
        creaArchivio("tele_cg", TELE_CG);
        creaArchivio("banche", "/usr/base/banche");
        creaArchivio("sindac", "/usr/pag/base/sindac");
        creaArchivio("fonsol", "/usr/pag/base/fonsol");
        std::string banca(256, ' ');
        core::salvaInt16(banca.data() + 1, 7);
        banca.replace(139, 5, "03069");
        banca.replace(147, 5, "09606");
        aggiungiRecord("/usr/base/banche", banca);
        std::string sindacato(256, ' ');
        sindacato[0] = 'S';
        core::salvaInt16(sindacato.data() + 1, 3);
        sindacato.replace(149, 4, "CGIL");
        aggiungiRecord("/usr/pag/base/sindac", sindacato);
        core::salvaInt16(azienda.data() + 1, AZIENDA);
        dati.replace(0, 2, "RC");
        core::salvaInt16(dati.data() + 2, 3);
        core::salvaInt16(dati.data() + 4, 2024);
        dati.replace(6, 10, "1234567890");
        dati.replace(16, 16, CF);
        core::salvaInt16(dati.data() + 32, 1);
        core::salvaInt16(dati.data() + 34, 1);
    }

    // A day of the calendar with one CIG event per slot: {code, identifier, amount, direct}.
    struct Evento {
        const char* codice;
        const char* identificativo;
        const char* importo;
        char diretto = 'N';
    };
    void giorno(int g, std::vector<Evento> eventi, char tipo = 'C') {
        std::string r(256, '\0');
        r[0] = 'A';
        r[1] = tipo;
        r.replace(2, 34, dati.substr(2, 34));
        core::salvaInt16(r.data() + 36, static_cast<int16_t>(g));
        for (std::size_t n = 0; n < eventi.size(); ++n) {
            char* slot = r.data() + 53 + 28 * n;
            std::memcpy(slot, eventi[n].codice, 3);
            slot[10] = 'A';
            std::memcpy(slot + 11, campo(eventi[n].identificativo, 16).data(), 16);
            slot[27] = eventi[n].diretto;
            Dec::daTesto(eventi[n].importo)->salva(r.data() + 137 + 7 * n, 7);
        }
        aggiungiRecord(TELE_CG, r);
    }
    std::vector<std::string> eventi() {
        std::vector<std::string> esito;
        for (const std::string& r : tuttiIRecord())
            if (r[0] == 'B') esito.push_back(r);
        return esito;
    }
    static std::vector<std::string> tuttiIRecord() {
        std::vector<std::string> esito;
        const int fd = isam::isamoo(TELE_CG, 'r', 'm');
        if (fd < 0) return esito;
        std::string r(256, '\0');
        for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
            esito.push_back(r);
        isam::isamcl(fd);
        return esito;
    }
    static Dec totale(const std::string& e) { return Dec::carica(e.data() + 118, 7); }
    int costruisci(const Lavoratore& l, char tipo = 'C') {
        return fnCostruisciRecordEventiCig(par.data(), dati.data(), azienda.data(), l.dip.data(),
                                           l.supplementare.data(), busta.data(), tipo);
    }
};

TEST_F(EventiCigTeleCg, IbanDelLavoratore) {
    const std::string base(27, '.');
    const struct {
        const char *paese, *cin;
        int controllo, banca;
        const char* conto;
        const char* atteso;
        int errore;
    } casi[] = {
        {"IT", "X", 60, 7, "000012345678901", "IT60X0306909606012345678901", 0},
        {"IT", "X", 6, 7, "  123  ", "IT06X0306909606000000000123", 0},
        {"IT", "X", 60, 0, "123", "IT60X......................", 1},  // no bank
        {"IT", "X", 60, 9, "123", "IT60X......................", 1},  // bank missing
        {"IT", "X", 0, 7, "123", "IT.........................", 1},   // no check digits
        {"IT", " ", 60, 7, "123", "IT60.......................", 1},  // no national check
        {"  ", "X", 60, 7, "123", "...........................", 1},
        {"IT", "X", 60, 7, "", "IT60X0306909606............", 1},               // no account
        {"IT", "X", 60, 7, "1234567890123", "IT60X0306909606............", 1},  // too long
    };
    for (const auto& c : casi) {
        const Lavoratore l(c.paese, c.controllo, c.cin, c.banca, c.conto);
        std::string iban = base;
        int errore = -1;
        EXPECT_EQ(fnCostruisciIBAN(l.dip.data(), l.supplementare.data(), iban.data(), &errore),
                  c.errore);
        EXPECT_EQ(errore, c.errore) << c.atteso;
        EXPECT_EQ(iban, c.atteso) << c.conto;
    }
    Lavoratore proprio("IT", 60, "X", 7, "123");
    proprio.supplementare.replace(207, 27, "IT99Z0000000000000000000001");
    std::string iban = base;
    EXPECT_EQ(
        fnCostruisciIBAN(proprio.dip.data(), proprio.supplementare.data(), iban.data(), nullptr),
        0);
    EXPECT_EQ(iban, "IT99Z0000000000000000000001");
}

TEST_F(EventiCigTeleCg, TotaleDelleGiornateDiUnEvento) {
    giorno(4, {{"CGO", "EV1", "10"}});
    giorno(5, {{"CGO", "EV1", "12"}, {"MA0", "XXX", "99"}});  // not a CIG code
    giorno(6, {{"CGS", "EV2", "5"}});
    giorno(7, {{"CGO", "EV1", "7"}});  // the second run of EV1 restarts the total
    const Lavoratore l("IT", 60, "X", 7, "123");
    ASSERT_EQ(costruisci(l), 0);
    const std::vector<std::string> e = eventi();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].substr(39, 3), "EV1");
    EXPECT_EQ(totale(e[0]), *Dec::daTesto("7"));
    EXPECT_EQ(core::caricaInt16(e[0].data() + 36), 1);
    EXPECT_EQ(e[1].substr(39, 3), "EV2");
    EXPECT_EQ(totale(e[1]), *Dec::daTesto("5"));
    EXPECT_EQ(core::caricaInt16(e[1].data() + 36), 2);
    EXPECT_EQ(e[0][86], 'N');
    EXPECT_EQ(e[0].substr(87, 27), std::string(27, ' '));  // no IBAN without direct payment
}

TEST_F(EventiCigTeleCg, DueGiorniConsecutivi) {
    giorno(4, {{"CGO", "EV1", "10"}});
    giorno(5, {{"CGO", "EV1", "12"}});
    ASSERT_EQ(costruisci(Lavoratore("IT", 60, "X", 7, "123")), 0);
    const std::vector<std::string> e = eventi();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(totale(e[0]), *Dec::daTesto("22"));
}

TEST_F(EventiCigTeleCg, PagamentoDirettoConIbanESindacato) {
    giorno(4, {{"CGO", "EV1", "10", 'S'}});
    Lavoratore l("IT", 60, "X", 7, "12345678901");
    core::salvaInt16(l.supplementare.data() + 37, 3);
    l.supplementare[6] = 'Q';
    l.dip[1794] = 'N';
    l.dip[543] = 'S';
    l.dip[1601] = 'N';
    ASSERT_EQ(costruisci(l), 0);
    const std::vector<std::string> e = eventi();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0][55], 'Q');
    EXPECT_EQ(e[0][86], 'S');
    EXPECT_EQ(e[0].substr(87, 27), "IT60X0306909606012345678901");
    EXPECT_EQ(e[0].substr(114, 4), "CGIL");
    EXPECT_EQ(e[0][132], 'S');
    EXPECT_EQ(e[0][133], 'N');
}

TEST_F(EventiCigTeleCg, DelMesePrecedenteOgniNumero) {
    giorno(4, {{"CGO", "EV1", "10"}}, 'P');
    core::salvaInt16(dati.data() + 34, 2);
    giorno(5, {{"CGO", "EV1", "12"}}, 'P');
    giorno(6, {{"CGO", "EV9", "12"}}, 'C');
    ASSERT_EQ(costruisci(Lavoratore("IT", 60, "X", 7, "123"), 'P'), 0);
    const std::vector<std::string> e = eventi();
    ASSERT_EQ(e.size(), 2u);  // one per pay-data number: the key holds it
    for (const std::string& r : e)
        EXPECT_EQ(r[1], 'P');
}

TEST_F(EventiCigTeleCg, ArchivioMancante) {
    std::string altra = par;
    pds::setIntero(altra.data(), pds::parametri::PAR_AZIENDA, 2);
    const Lavoratore l("IT", 60, "X", 7, "123");
    EXPECT_EQ(fnCostruisciRecordEventiCig(altra.data(), dati.data(), azienda.data(), l.dip.data(),
                                          l.supplementare.data(), busta.data(), 'C'),
              1);
}

}  // namespace
}  // namespace kal::filing
