// The contract code of the worker's declaration record mapped through the declaration tables or
// the bilateral body's table, and the worker's detail entry of kind 'R' of the payslip's month.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/mappatura_contratto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/codconbs.hpp"
#include "platform/descriptors/lav/codcontr.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/diptpdet.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using base::GenereMessaggio;
using namespace prova;

// Each test builds the tables it needs itself, because a table that does not exist is one of the
// cases under test. The constructor makes only the two data folders in the temporary root.
class MappaturaContratto : public ::testing::Test {
  protected:
    MappaturaContratto() {
        radice.cartellaDati("/usr/lav/base");
        radice.cartellaDati("/usr/pag/0001");
    }
    // Builds an empty archive keyed on the first `lunghezzaTesto` bytes, with a two-byte integer
    // as second key part when `conSequenza` is set. A failed ASSERT here leaves only this helper,
    // so the calling test goes on.
    static void crea(const char* percorso, int lunghezzaTesto, bool conSequenza) {
        isam::DescrizioneChiave chiave{};
        chiave.numeroParti = conSequenza ? 2 : 1;
        chiave.parti[0] = {isam::PARTE_CARATTERI, 0, static_cast<int16_t>(lunghezzaTesto)};
        // This part is filled in either way, but `numeroParti` decides whether it counts. Its
        // offset is fixed at 5, so it follows the text part without gap or overlap only when that
        // part is 5 bytes long, as in every call here.
        chiave.parti[1] = {isam::PARTE_INTERO, 5, 2};
        ASSERT_EQ(isam::ais_build(percorso, 2048, 0, &chiave, 1, 'C'), 0);
    }
    // A codcontr record of `codice` valid from `mese`/`anno` with its replacement.
    static void contratto(const char* codice, int mese, int anno, const char* sostituto) {
        namespace cc = pds::codcontr;
        // The record starts as spaces, so text fields read as blank. The integer fields must then
        // be set one by one, since space bytes are not a zero.
        std::string r(cc::tracciato.lunghezza, ' ');
        pds::setTesto(r.data(), cc::CC_TIPO, "A");
        pds::setTesto(r.data(), cc::CC_CODICE, codice);
        pds::setIntero(r.data(), cc::CC_MESE, mese);
        pds::setIntero(r.data(), cc::CC_ANNO, anno);
        pds::setTesto(r.data(), cc::CC_SOSTITUTO, sostituto);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/codcontr", r), 0);
    }
    // Adds a row of the bilateral body's table. Rows with the same two characters are told apart
    // by `sequenza`; `intero` and `carattere` are the pair compared with the reference, and
    // `codice` is the code that replaces the worker's.
    static void bilaterale(const char* dueCaratteri, int sequenza, const char* codice, int intero,
                           char carattere) {
        namespace cb = pds::codconbs;
        std::string r(cb::tracciato.lunghezza, ' ');
        pds::setTesto(r.data(), cb::CB_TIPO, "A");
        pds::setTesto(r.data(), cb::CB_CODICE, dueCaratteri);
        pds::setIntero(r.data(), cb::CB_SEQUENZA, sequenza);
        pds::setTesto(r.data(), cb::CB_SOSTITUTO, codice);
        pds::setIntero(r.data(), cb::CB_INTERO, intero);
        pds::setTesto(r.data(), cb::CB_CARATTERE, std::string(1, carattere));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/base/codconbs", r), 0);
    }
    static std::string riferimento(int intero, char carattere) {
        // The contract key of the contract table: the number and the level.
        std::string r(16, ' ');
        // The table's own field descriptors are applied to a 16-byte buffer, so both fields must
        // lie within those first 16 bytes.
        pds::setIntero(r.data(), pds::tabco::TC_CONTRATTO_NUMERO, intero);
        pds::setTesto(r.data(), pds::tabco::TC_LIVELLO, std::string(1, carattere));
        return r;
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
};

TEST_F(MappaturaContratto, SostitutoDalMeseDiDecorrenza) {
    crea("/usr/lav/base/codcontr", 5, false);
    contratto("K01", 3, 2022, "Z99 ");
    contratto("K02", 3, 2022, "    ");
    contratto("K03", 0, 2022, "Z98 ");
    struct Caso {
        const char* codice;
        int anno, mese;
        int esito;
        const char* risultato;
    };
    // K01 is replaced from March 2022 on: February gives 0, March itself counts, and January 2023
    // counts although 1 is less than 3, so the year is compared before the month. A blank
    // replacement (K02), a start month of 0 (K03) and a code without a record (K04) all give 0 and
    // leave the code as it was.
    const Caso casi[] = {{"K01", 2022, 2, 0, "K01"}, {"K01", 2022, 3, 1, "Z99"},
                         {"K01", 2023, 1, 1, "Z99"}, {"K02", 2022, 5, 0, "K02"},
                         {"K03", 2022, 5, 0, "K03"}, {"K04", 2022, 5, 0, "K04"}};
    for (const Caso& c : casi) {
        // The function writes the new code over the old one in this buffer, so each case needs its
        // own copy. The reference is null here, and codconbs is not needed even for K02 with its
        // blank replacement.
        std::string codice = c.codice;
        EXPECT_EQ(fnMappaCodiceContratto(parametri(c.anno, c.mese).data(), nullptr, codice.data()),
                  c.esito)
            << c.codice << " " << c.mese << "/" << c.anno;
        EXPECT_EQ(codice, c.risultato) << c.codice << " " << c.mese << "/" << c.anno;
    }
}

TEST_F(MappaturaContratto, CodiceDellEnteBilateraleDelRiferimento) {
    crea("/usr/lav/base/codcontr", 5, false);
    crea("/usr/lav/base/codconbs", 5, true);
    // The blank replacement is what sends the search on to codconbs, where the rows are found by
    // the first two characters of the code, K0 for K02.
    contratto("K02", 1, 2022, "    ");
    bilaterale("K0", 1, "B11", 7, 'X');
    bilaterale("K0", 2, "B22", 8, 'Y');
    // Same pair as the B22 row but under K1, so it must not be picked for K02.
    bilaterale("K1", 0, "B33", 8, 'Y');
    const std::string p = parametri(2022, 5);
    std::string codice = "K02";
    EXPECT_EQ(fnMappaCodiceContratto(p.data(), riferimento(8, 'Y').data(), codice.data()), 1);
    EXPECT_EQ(codice, "B22") << "the row matching the reference wins, whatever its sequence";
    // The previous call left B22 in the buffer, so the code is set again.
    codice = "K02";
    // 7 fits only the first K0 row and Y only the second. No single row has both, so the result is
    // 0 and the code stays K02.
    EXPECT_EQ(fnMappaCodiceContratto(p.data(), riferimento(7, 'Y').data(), codice.data()), 0);
    EXPECT_EQ(codice, "K02");
}

TEST_F(MappaturaContratto, TabelleMancanti) {
    // The expected message has to be queued before the call that raises it. A table that cannot be
    // opened gives -1, distinct from the 0 of a code that simply has no mapping.
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/base/codcontr");
    std::string codice = "K01";
    EXPECT_EQ(fnMappaCodiceContratto(parametri(2022, 5).data(), nullptr, codice.data()), -1);
    crea("/usr/lav/base/codcontr", 5, false);
    // With codcontr in place, a blank replacement and a non-null reference are both needed to
    // reach the opening of codconbs, the second failure.
    contratto("K02", 1, 2022, "    ");
    prompt.atteso(GenereMessaggio::Errore, "in apertura archivio: /usr/lav/base/codconbs");
    codice = "K02";
    EXPECT_EQ(fnMappaCodiceContratto(parametri(2022, 5).data(), riferimento(1, 'A').data(),
                                     codice.data()),
              -1);
    EXPECT_EQ(codice, "K02");
}

TEST_F(MappaturaContratto, DettaglioTipoRNelMeseDellaBusta) {
    kal::testing::creaArchivio("diptpdet", "/usr/pag/0001/diptpdet");
    std::string d(256, '\0');
    namespace td = pds::diptpdet;
    pds::setIntero(d.data(), td::TD_DIPENDENTE, 12);
    pds::setIntero(d.data(), td::TD_ANNO, 2022);
    pds::setTesto(d.data(), td::TD_LETTERA, "R");
    pds::setIntero(d.data(), td::TD_NUMERO, 3);
    // The date is stored as a day number. A day in mid-month shows that the match is on month and
    // year, not on the first of the month.
    pds::setData(d.data(), td::TD_DATA_INIZIO, core::numeroGiornoDaTesto("20220315"));
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/diptpdet", d), 0);
    std::string dipendente(2048, ' ');
    pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, 12);
    pds::setIntero(dipendente.data(), pds::dip::DIP_ANNO, 2022);
    auto busta = [](int anno, int mese) {
        std::string b(2048, '\0');
        pds::setIntero(b.data(), pds::buste::BU_ANNO, anno);
        pds::setIntero(b.data(), pds::buste::BU_MESE, mese);
        return b;
    };
    // The payslip's additional data carry the number of the detail entry, which has to equal
    // TD_NUMERO for the entry to be found.
    auto dati = [](int numero) {
        std::string n(2048, '\0');
        pds::setIntero(n.data(), pds::abuste::AB_NUMERO_DETTAGLIO, numero);
        return n;
    };
    // The run stays at March 2022 for all cases, so the April payslip giving 0 shows that the
    // payslip's own month decides.
    const std::string p = parametri(2022, 3);
    struct Caso {
        int anno, mese, numero, esito;
    };
    // Only the first case meets the entry 3 of 15 March 2022. The others differ from it in one
    // value each: the month, the year, a number of 0, and a number 4 that has no entry.
    const Caso casi[] = {
        {2022, 3, 3, 1}, {2022, 4, 3, 0}, {2021, 3, 3, 0}, {2022, 3, 0, 0}, {2022, 3, 4, 0}};
    for (const Caso& c : casi)
        EXPECT_EQ(fnIsDettaglioTipoRNelMese(p.data(), dipendente.data(),
                                            busta(c.anno, c.mese).data(), dati(c.numero).data()),
                  c.esito)
            << c.mese << "/" << c.anno << " number " << c.numero;
}

}  // namespace
}  // namespace kal::filing
