// The CIG event records of the worker's daily calendar, his IBAN and the yearly day grid.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/calendar/eventi_cig_tele_cg.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/banche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sindac.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"

namespace kal::filing {
namespace {

namespace cg = pds::tele_cg;

using namespace prova_anagrafica;
using core::Dec;
using testing::aggiungiRecord;
using testing::creaArchivio;

// Input and output share this archive: the day records begin with the letter A and the event
// records built from them with B.
constexpr const char* TELE_CG = "/usr/lav/0001/tele_cg";
constexpr const char* CF = "RSSMRA80A01H501U";

// An employee master with the IBAN elements and a supplementary record.
struct Lavoratore {
    std::string dip = std::string(2048, ' ');
    std::string supplementare = std::string(2048, ' ');
    // Fills only the bank elements of the master. The supplementary record stays blank, so the
    // IBAN has to be composed unless a test writes one there.
    Lavoratore(const char* paese, int controllo, const char* cin, int banca, const char* conto) {
        namespace dp = pds::dip;
        pds::setTesto(dip.data(), dp::DIP_IBAN_PAESE, paese);
        pds::setIntero(dip.data(), dp::DIP_IBAN_CONTROLLO, controllo);
        pds::setTesto(dip.data(), dp::DIP_IBAN_CIN, cin);
        pds::setIntero(dip.data(), dp::DIP_BANCA, banca);
        pds::setTesto(dip.data(), dp::DIP_CONTO, conto);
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
        // Bank 7 supplies the ten digits 0306909606 that follow the national check letter in the
        // expected IBANs.
        std::string banca(256, ' ');
        pds::setIntero(banca.data(), pds::banche::BA_CODICE, 7);
        pds::setTesto(banca.data(), pds::banche::BA_ABI, "03069");
        pds::setTesto(banca.data(), pds::banche::BA_CAB, "09606");
        aggiungiRecord("/usr/base/banche", banca);
        // Union 3 is the record that the direct payment test refers to.
        std::string sindacato(256, ' ');
        *pds::posto(sindacato.data(), pds::sindac::SI_TIPO) = 'S';
        pds::setIntero(sindacato.data(), pds::sindac::SI_CODICE, 3);
        pds::setTesto(sindacato.data(), pds::sindac::SI_CODICE_INPS, "CGIL");
        aggiungiRecord("/usr/pag/base/sindac", sindacato);
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, AZIENDA);
        // The pay-data record: its key has the layout of the calendar's.
        pds::setTesto(dati.data(), cg::TCGTR_PER, "RC");
        // These fields identify the worker's calendar. giorno() copies them into each day it
        // writes, and the builder receives the same record to find those days again.
        pds::setIntero(dati.data(), cg::TCGMESE, 3);
        pds::setIntero(dati.data(), cg::TCGANNO, 2024);
        pds::setTesto(dati.data(), cg::TCGMATRINPS, "1234567890");
        pds::setTesto(dati.data(), cg::TCGCFDIP, CF);
        pds::setIntero(dati.data(), cg::TCGNUMELE, 1);
        pds::setIntero(dati.data(), cg::TCGDATRET, 1);
    }

    // A day of the calendar with one CIG event per slot: {code, identifier, amount, direct}.
    struct Evento {
        const char* codice;
        const char* identificativo;
        const char* importo;
        char diretto = 'N';
    };
    // Adds one day record under the key fields that dati holds at the moment of the call, so a
    // change to dati affects only the days added afterwards. The type, C or P, becomes the second
    // letter of the record. Each event takes the repetition given by its place in the list, so the
    // list must not exceed the slots of the record.
    void giorno(int g, std::vector<Evento> eventi, char tipo = 'C') {
        std::string r(256, '\0');
        // The array has no terminating zero, which is why its size is passed explicitly below.
        const char famiglia[] = {'A', tipo};
        pds::setTesto(r.data(), cg::TCGTR_PER, std::string_view(famiglia, sizeof famiglia));
        for (const pds::Campo* c : {&cg::TCGMESE, &cg::TCGANNO, &cg::TCGMATRINPS, &cg::TCGCFDIP,
                                    &cg::TCGNUMELE, &cg::TCGDATRET})
            pds::copia(r.data(), dati.data(), *c);
        pds::setIntero(r.data(), cg::TCGGIORNO, g);
        for (std::size_t i = 0; i < eventi.size(); ++i) {
            const int n = static_cast<int>(i);
            // The copy reads the whole field length from the literal, so a code must hold at least
            // that many bytes.
            std::memcpy(pds::posto(r.data(), cg::TCGEVECOD, n), eventi[i].codice,
                        cg::TCGEVECOD.lunghezza);
            *pds::posto(r.data(), cg::TCGEVETIP, n) = 'A';
            pds::setTesto(r.data(), cg::TCGEVEID, eventi[i].identificativo, n);
            *pds::posto(r.data(), cg::TCGEVEPAGDIR, n) = eventi[i].diretto;
            // The parsed amount is dereferenced without a check, so the text must be a valid
            // decimal.
            pds::setDec(r.data(), cg::TCGEVEIMP, *Dec::daTesto(eventi[i].importo), n);
        }
        aggiungiRecord(TELE_CG, r);
    }
    // Keeps the built records, in the order in which the archive's index returns them.
    std::vector<std::string> eventi() {
        std::vector<std::string> esito;
        for (const std::string& r : tuttiIRecord())
            if (r[0] == 'B') esito.push_back(r);
        return esito;
    }
    // Reads the first record and then each next one until the call returns something other than 0.
    // An archive that cannot be opened gives an empty list, which a test sees as no events.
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
    static Dec totale(const std::string& e) { return pds::dec(e.data(), cg::TECIMPASSFAM); }
    int costruisci(const Lavoratore& l, char tipo = 'C') {
        return fnCostruisciRecordEventiCig(par.data(), dati.data(), azienda.data(), l.dip.data(),
                                           l.supplementare.data(), busta.data(), tipo);
    }
};

// The IBAN is filled from left to right and stops at the first element that is absent or unusable,
// leaving the rest of the buffer as it was. Check digits 6 become 06. The account is trimmed and
// brought to twelve digits: 123 becomes 000000000123, and the fifteen characters 000012345678901
// lose three leading zeros. Thirteen significant digits do not fit, so the account is not written.
TEST_F(EventiCigTeleCg, IbanDelLavoratore) {
    // Twenty-seven dots, the length of an Italian IBAN, make every position that was not written
    // visible.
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
        // Starting from -1 proves that the function writes the error flag on success too, not only
        // on failure.
        int errore = -1;
        EXPECT_EQ(fnCostruisciIBAN(l.dip.data(), l.supplementare.data(), iban.data(), &errore),
                  c.errore);
        EXPECT_EQ(errore, c.errore) << c.atteso;
        EXPECT_EQ(iban, c.atteso) << c.conto;
    }
    // An IBAN in the supplementary record wins over the elements of the master, which here would
    // compose a valid but different one. The error pointer may be null.
    Lavoratore proprio("IT", 60, "X", 7, "123");
    pds::setTesto(proprio.supplementare.data(), pds::dipa::DA_IBAN, "IT99Z0000000000000000000001");
    std::string iban = base;
    EXPECT_EQ(
        fnCostruisciIBAN(proprio.dip.data(), proprio.supplementare.data(), iban.data(), nullptr),
        0);
    EXPECT_EQ(iban, "IT99Z0000000000000000000001");
}

// Days 4 and 5 bring EV1 to 22, and EV2 on day 6 ends that run. Day 7 opens EV1 again from zero,
// so its record ends at 7, not 22 or 29. The 99 under code MA0 enters no total and creates no
// record.
TEST_F(EventiCigTeleCg, TotaleDelleGiornateDiUnEvento) {
    giorno(4, {{"CGO", "EV1", "10"}});
    giorno(5, {{"CGO", "EV1", "12"}, {"MA0", "XXX", "99"}});  // not a CIG code
    giorno(6, {{"CGS", "EV2", "5"}});
    giorno(7, {{"CGO", "EV1", "7"}});  // the second run of EV1 restarts the total
    const Lavoratore l("IT", 60, "X", 7, "123");
    ASSERT_EQ(costruisci(l), 0);
    const std::vector<std::string> e = eventi();
    // One record for each identifier: the second run of EV1 updates the first record, which keeps
    // progressive number 1.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(pds::testo(e[0].data(), cg::TECIDENT).substr(0, 3), "EV1");
    EXPECT_EQ(totale(e[0]), *Dec::daTesto("7"));
    EXPECT_EQ(pds::intero(e[0].data(), cg::TECPROREC), 1);
    EXPECT_EQ(pds::testo(e[1].data(), cg::TECIDENT).substr(0, 3), "EV2");
    EXPECT_EQ(totale(e[1]), *Dec::daTesto("5"));
    EXPECT_EQ(pds::intero(e[1].data(), cg::TECPROREC), 2);
    EXPECT_EQ(*pds::posto(e[0].data(), cg::TECPAGDIR), 'N');
    // No IBAN without direct payment.
    EXPECT_EQ(pds::testo(e[0].data(), cg::TECIBAN), std::string(27, ' '));
}

// Consecutive days of the same event add up in one record: 10 + 12 = 22.
TEST_F(EventiCigTeleCg, DueGiorniConsecutivi) {
    giorno(4, {{"CGO", "EV1", "10"}});
    giorno(5, {{"CGO", "EV1", "12"}});
    ASSERT_EQ(costruisci(Lavoratore("IT", 60, "X", 7, "123")), 0);
    const std::vector<std::string> e = eventi();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(totale(e[0]), *Dec::daTesto("22"));
}

// Direct payment is what brings the IBAN into the event record. The eleven-digit account gains one
// leading zero to reach twelve digits.
TEST_F(EventiCigTeleCg, PagamentoDirettoConIbanESindacato) {
    giorno(4, {{"CGO", "EV1", "10", 'S'}});
    Lavoratore l("IT", 60, "X", 7, "12345678901");
    // Matches the union record written in SetUp, from which the code CGIL is taken.
    pds::setIntero(l.supplementare.data(), pds::dipa::DA_SINDACATO, 3);
    *pds::posto(l.supplementare.data(), pds::dipa::DA_QUALIFICA) = 'Q';
    *pds::posto(l.dip.data(), pds::dip::DIP_DETRAZIONI) = 'N';
    *pds::posto(l.dip.data(), pds::dip::DIP_DETRAZIONI_LAVORATORE) = 'S';
    *pds::posto(l.dip.data(), pds::dip::DIP_DETRAZIONI_FAMILIARI) = 'N';
    // The three deduction flags differ on purpose: the worker's is S while the general and family
    // ones are N, so the S expected in TECDETLAV can only follow the worker's flag.
    ASSERT_EQ(costruisci(l), 0);
    const std::vector<std::string> e = eventi();
    ASSERT_EQ(e.size(), 1u);
    const char* r = e[0].data();
    EXPECT_EQ(*pds::posto(r, cg::TECQUAPRO), 'Q');
    EXPECT_EQ(*pds::posto(r, cg::TECPAGDIR), 'S');
    EXPECT_EQ(pds::testo(r, cg::TECIBAN), "IT60X0306909606012345678901");
    EXPECT_EQ(pds::testo(r, cg::TECCODSIN), "CGIL");
    EXPECT_EQ(*pds::posto(r, cg::TECDETLAV), 'S');
    EXPECT_EQ(*pds::posto(r, cg::TECDETFAM), 'N');
}

// For type P the days are gathered whatever their pay-data number: dati holds number 2 when the
// builder runs, yet the day stored under number 1 gives a record too. The day of type C is left
// out, so EV9 does not appear.
TEST_F(EventiCigTeleCg, DelMesePrecedenteOgniNumero) {
    giorno(4, {{"CGO", "EV1", "10"}}, 'P');
    // From here on giorno() writes under number 2; the day added above stays under number 1.
    pds::setIntero(dati.data(), cg::TCGDATRET, 2);
    giorno(5, {{"CGO", "EV1", "12"}}, 'P');
    giorno(6, {{"CGO", "EV9", "12"}}, 'C');
    ASSERT_EQ(costruisci(Lavoratore("IT", 60, "X", 7, "123"), 'P'), 0);
    const std::vector<std::string> e = eventi();
    ASSERT_EQ(e.size(), 2u);  // one per pay-data number: the key holds it
    for (const std::string& r : e)
        EXPECT_EQ(r[1], 'P');
}

// Only the company in the parameter record changes. The company record still names the usual one,
// so the failure shows that the archive is located through the parameters.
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
