// The bilateral-body rows of a payslip: read back per payslip and company, filtered by body, and
// the visitor's stop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
#include "platform/labor/enti_bilaterali.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace bl = labor::bilaterali;

// The row starts as zero bytes and receives only the fields that place it. Type B, year 2024 and
// employee 7 are fixed, so two rows can differ only in company, month, kind, number and body, and
// the amounts stay zero until a test sets them.
std::string riga(int ditta, int mese, char genere, int numero, int ente) {
    std::string r(bl::LUNGHEZZA_RIGA_ENTE, '\0');
    namespace en = pds::enbilbus;
    pds::setTesto(r.data(), en::EN_TIPO, "B");
    pds::setIntero(r.data(), en::EN_ANNO, 2024);
    pds::setIntero(r.data(), en::EN_DIPENDENTE, 7);
    pds::setIntero(r.data(), en::EN_MESE, mese);
    pds::setTesto(r.data(), en::EN_GENERE, std::string(1, genere));
    pds::setIntero(r.data(), en::EN_NUMERO, numero);
    pds::setIntero(r.data(), en::EN_DITTA, ditta);
    pds::setIntero(r.data(), en::EN_CODICE_ENTE, ente);
    return r;
}

class RigheEntiBilaterali : public ::testing::Test {
  protected:
    RigheEntiBilaterali() {
        radice.cartellaDati("/usr/pag/0001");
        // The archive has to exist before the rows can be appended, and its folder before the
        // archive.
        kal::testing::creaArchivio("enbilbus", "/usr/pag/0001/enbilbus");
        // The payslip B 6/2024 number 0 with bodies 3 and 5, its neighbours with one body each.
        for (const std::string& r :
             {riga(1, 6, 'B', 0, 5), riga(1, 6, 'B', 0, 3), riga(1, 6, 'B', 1, 4),
              riga(1, 6, 'A', 0, 2), riga(1, 7, 'B', 0, 1), riga(2, 6, 'B', 0, 9)})
            kal::testing::aggiungiRecord("/usr/pag/0001/enbilbus", r);
        // The initialiser comes before the assignments so that it cannot overwrite them.
        // CodiceEnte is not set here, and the tests that want both bodies rely on the value it is
        // left with meaning no filter.
        bl::sbInizializzaStrutturaENBILBUS_W32(&richiesta);
        richiesta.TipoRecord = 'B';
        richiesta.Anno = 2024;
        richiesta.Dipendente = 7;
        richiesta.Mese = 6;
        richiesta.Genere = 'B';
        richiesta.Numero = 0;
        richiesta.Ditta = 1;
    }

    struct Raccolta {
        std::vector<int> enti;
        int risposta = bl::VISITA_PROSEGUI;
    };
    // The visitor gets back, as dati, the pointer given to the reading call, so the cast holds
    // only if the caller passed a Raccolta. The body is noted before the answer is returned, so a
    // visitor that stops has still recorded the row it stopped at.
    static int raccogli(char* r, void* dati) {
        auto* raccolta = static_cast<Raccolta*>(dati);
        raccolta->enti.push_back(pds::intero(r, pds::enbilbus::EN_CODICE_ENTE));
        return raccolta->risposta;
    }

    kal::testing::RadiceTemporanea radice{false};
    bl::StrutturaENBILBUS richiesta{};
};

// Body 5 was appended before body 3, yet 3 is expected first: the order comes from the reading,
// not from the insertion. The other four rows each differ from the request in one of number, kind,
// month or company, so a key part left out of the comparison would let one of them in.
TEST_F(RigheEntiBilaterali, LeRigheDellaBustaInOrdineDiEnte) {
    Raccolta raccolta;
    EXPECT_EQ(bl::fnLetturaArchivioENBILBUS_W32(&richiesta, raccogli, &raccolta), 2);
    EXPECT_EQ(raccolta.enti, (std::vector<int>{3, 5}));
}

TEST_F(RigheEntiBilaterali, FiltroFermataEArchivioMancante) {
    struct Caso {
        const char* nome;
        int ente, ditta, risposta, esito;
        std::vector<int> enti;
    };
    // The result is the number of rows visited, or -1 when there is no archive to read. Body 4
    // exists only on payslip number 1, so asking for it here gives 0 and not -1. With body 0 both
    // rows qualify, but the stop after body 3 leaves a count of 1, so the row that stops the visit
    // is counted.
    const Caso casi[] = {
        {"one body", 5, 1, bl::VISITA_PROSEGUI, 1, {5}},
        {"a body without row", 4, 1, bl::VISITA_PROSEGUI, 0, {}},
        {"the visitor stops", 0, 1, bl::VISITA_FERMA, 1, {3}},
        {"no archive for the company", 0, 3, bl::VISITA_PROSEGUI, -1, {}},
        {"no company", 0, 0, bl::VISITA_PROSEGUI, -1, {}},
    };
    // The request is shared by the cases, so both varying fields are set on each turn, while the
    // collection is new each time and starts empty.
    for (const Caso& c : casi) {
        richiesta.CodiceEnte = c.ente;
        richiesta.Ditta = c.ditta;
        Raccolta raccolta;
        raccolta.risposta = c.risposta;
        EXPECT_EQ(bl::fnLetturaArchivioENBILBUS_W32(&richiesta, raccogli, &raccolta), c.esito)
            << c.nome;
        EXPECT_EQ(raccolta.enti, c.enti) << c.nome;
    }
}

// The payslip's two bodies (building-trade body 3 on a base of 2,150.00, body 5 on the same)
// totalled field by field; the neighbouring payslips' rows stay out and the key is untouched.
TEST_F(RigheEntiBilaterali, TotaliNumericiDellaBusta) {
    namespace en = pds::enbilbus;
    struct Importi {
        int ente;
        const char *azienda, *dipendente;
    } importi[] = {{3, "21.50", "10.75"}, {5, "4.30", "2.15"}};
    // The fixture has already stored rows for bodies 3 and 5 under the same keys. The total
    // further down counts 2 rows, so writing has to replace a row and not add a second one.
    for (const Importi& i : importi) {
        std::string r = riga(1, 6, 'B', 0, i.ente);
        pds::setDec(r.data(), en::EN_IMPONIBILE, core::Dec::daTesto("2150").value());
        pds::setDec(r.data(), en::EN_QUOTA_AZIENDA, core::Dec::daTesto(i.azienda).value());
        // The employee share goes into element 1 of a repeated field. Element 0 stays zero, which
        // lets the checks tell whether the totals keep the elements apart.
        pds::setDec(r.data(), en::EN_QUOTA_DIPENDENTE, core::Dec::daTesto(i.dipendente).value(), 1);
        pds::setDec(r.data(), en::EN_TOTALE_AZIENDA, core::Dec::daTesto(i.azienda).value());
        pds::setDec(r.data(), en::EN_TOTALE_DIPENDENTE, core::Dec::daTesto(i.dipendente).value());
        ASSERT_EQ(bl::fnScriviRigaENBILBUS_W32(1, r.data()), 0);
    }
    // This row belongs to payslip number 1. If it were added in, the employee total would read
    // 111.90 instead of 12.90.
    std::string riga4 = riga(1, 6, 'B', 1, 4);
    pds::setDec(riga4.data(), en::EN_TOTALE_DIPENDENTE, core::Dec::daTesto("99").value());
    ASSERT_EQ(bl::fnScriviRigaENBILBUS_W32(1, riga4.data()), 0);

    std::string totali(bl::LUNGHEZZA_RIGA_ENTE, '\0');
    // The sums are 2150 + 2150 = 4300.00 for the base, 21.50 + 4.30 = 25.80 for the company and
    // 10.75 + 2.15 = 12.90 for the employee.
    EXPECT_EQ(bl::fnSommaCampiNumericiENBILBUS_W32(&richiesta, totali.data()), 2);
    EXPECT_EQ(pds::dec(totali.data(), en::EN_IMPONIBILE).testo(2), "4300.00");
    EXPECT_EQ(pds::dec(totali.data(), en::EN_QUOTA_AZIENDA).testo(2), "25.80");
    EXPECT_EQ(pds::dec(totali.data(), en::EN_QUOTA_DIPENDENTE, 1).testo(2), "12.90");
    EXPECT_TRUE(pds::dec(totali.data(), en::EN_QUOTA_DIPENDENTE, 0).zero());
    EXPECT_EQ(pds::dec(totali.data(), en::EN_TOTALE_AZIENDA).testo(2), "25.80");
    EXPECT_EQ(pds::dec(totali.data(), en::EN_TOTALE_DIPENDENTE).testo(2), "12.90");
    // The body code is numeric too, but it is part of the key: summing it would give 3 + 5 = 8.
    EXPECT_EQ(pds::intero(totali.data(), en::EN_CODICE_ENTE), 0);
    EXPECT_EQ(bl::fnSommaCampiNumericiENBILBUS_W32(&richiesta, nullptr), -1);
}

}  // namespace
