// The worker's "CF03" item of January: the fund's part of last year's "L431" recovery.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/tfr_funds/voce_cf03.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace lf = labor::files;

namespace bu = pds::buste;
namespace rv = pds::tele_rv;

// The employee of the fixtures, and the year before the declaration's.
constexpr struct {
    int numero;
    int annoPrima;
} DIPENDENTE{7, 2023};
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// January 2024: last year the employee's counted base payslips bore 50 of fund contributions on
// 2,000 of INPS base (2.5 %), and his "OC" items of 2023 hold 600 of L431.
class VoceCF03 : public ::testing::Test {
  protected:
    // Builds the case in which the item is posted: company, last year's employee record and last
    // year's supplementary data all carry 'S'. A test then switches off one condition at a time.
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_da", "tele_r", "tele_ril", "tsub_ril", "mtele", "tele_rv"})
            prova::creaDaModello(a);
        kal::testing::creaArchivio("tele_p", "/usr/lav/0001/tele_p");
        for (const char* a : {"buste", "dip", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        const std::string codice = testing::CostruttoreRecord("codm10")
                                       .testo("CDM_CODICE", "CF03")
                                       .testo("CDM_FLAG_LAVORATORI", "X")
                                       .testo("CDM_FLAG_IMPONIBILE", "X")
                                       .testo("CDM_FLAG_IMPORTO", "X")
                                       .intero("CDM_SEZIONE", 5)
                                       .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice), 0);

        // The company record is filled with blanks, so its flag is the only field set. The
        // employee buffer is zeroed and gets its number later, in elabora.
        azienda.assign(pds::ditte::tracciato.lunghezza, ' ');
        pds::setTesto(azienda.data(), pds::ditte::DT_FONDO_TESORERIA, "S");
        dipendente.assign(pds::dip::tracciato.lunghezza, '\0');
        scriviDipendente(2023, 'S');
        scriviSupplementari(2023, 'S');
        // The 2024 record is where the share is kept. It is created in advance so that
        // quotaSalvata finds a record to read even when the function keeps nothing.
        scriviSupplementari(2024, ' ');
        // Months 3 and 4 carry 'N' and count: 30 + 20 = 50 on a base of 2 x 1,000, which is 2.5 %.
        // Month 5 has a blank flag and must be left out; with it the rate would be 150 / 3,000 = 5
        // % and the share 30.00 instead of 15.00.
        struct {
            int mese;
            const char* contributo;
            char contata;
        } buste[] = {{3, "30", 'N'}, {4, "20", 'N'}, {5, "100", ' '}};
        for (const auto& b : buste) {
            std::string r = testing::CostruttoreRecord("buste")
                                .testo("BU_TIPO", "B")
                                .intero("BU_ANNO", DIPENDENTE.annoPrima)
                                .intero("BU_DIPENDENTE", DIPENDENTE.numero)
                                .intero("BU_MESE", b.mese)
                                .testo("BU_GENERE", "B")
                                .dati();
            pds::setDec(r.data(), bu::BU_CONTRIBUTO_FONDO, *Dec::daTesto(b.contributo));
            pds::setDec(r.data(), bu::BU_IMPONIBILE_CONTRIBUTI, Dec::daIntero(1000));
            pds::setTesto(r.data(), bu::BU_MEZZO_SGRAVIO, std::string(1, b.contata));
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", r), 0);
        }
        // The two L431 items add up to 600 over different months. The other two must be ignored,
        // one for its code and one for its worker: adding the 5,000 would give 5,600 x 2.5 % =
        // 140.00.
        voce(6, LAVORATORE, "L431", "400");
        voce(9, LAVORATORE, "L431", "200");
        voce(9, LAVORATORE, "L700", "999");
        voce(9, "ALTRO0000000000X", "L431", "5000");
        // January's worker record is only passed to the function; it is not added to the mtele
        // archive.
        record = prova::recordTele("mtele", "DC", 2024, 1, POSIZIONE, LAVORATORE);
        teleP.assign(2048, '\0');
    }

    // Writes a whole zeroed record with just the flag set, so calling it again for the same year
    // replaces the earlier flag.
    void scriviDipendente(int anno, char recupero) {
        std::vector<char> d(pds::dip::tracciato.lunghezza, '\0');
        pds::setTesto(d.data(), pds::dip::DIP_TESORERIA, std::string(1, recupero));
        ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(d.data(), anno, DIPENDENTE.numero,
                                                          lf::MODO_SCRIVI, 0),
                  0);
    }
    // The record is rebuilt from zeros, so besides setting the flag this wipes any share stored
    // for that year. SenzaRecupero relies on it between cases.
    void scriviSupplementari(int anno, char recupero) {
        std::vector<char> d(pds::dipa::tracciato.lunghezza, '\0');
        pds::setTesto(d.data(), pds::dipa::DA_RECUPERO_FONDO, std::string(1, recupero));
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(d.data(), anno, DIPENDENTE.numero,
                                                                 lf::MODO_SCRIVI, 0),
                  0);
    }
    // Each item takes the next progressive number, which keeps apart items of the same worker and
    // month, such as the L431 and L700 of month 9. The amount must be text that Dec::daTesto can
    // parse, because its result is dereferenced directly.
    void voce(int mese, const char* lavoratore, const char* codice, const char* importo) {
        std::string r =
            prova::recordTele("tele_rv", "OC", 2023, mese, POSIZIONE, lavoratore, ++progressivo);
        pds::setTesto(r.data(), rv::RV_CODICE_O, codice);
        pds::setDec(r.data(), rv::RV_IMPORTO_O, *Dec::daTesto(importo));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tele_rv", r), 0);
    }

    // Puts the employee's number into the zeroed buffer before the call, then hands back the
    // function's own result: 1 when the item is posted and 0 when it is not.
    int elabora() {
        pds::setIntero(dipendente.data(), pds::dip::DIP_NUMERO, DIPENDENTE.numero);
        return fnVoceCF03(parametri.data(), azienda.data(), dipendente.data(), record.data(),
                          teleP.data(), nullptr);
    }

    // The share kept in the supplementary data of 2024.
    static std::string quotaSalvata() {
        std::vector<char> d(pds::dipa::tracciato.lunghezza, '\0');
        EXPECT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(d.data(), 2024, DIPENDENTE.numero,
                                                                 lf::MODO_LEGGI, 0),
                  0);
        // Two decimals are forced, so a share that was not kept compares as "0.00".
        return pds::dec(d.data(), pds::dipa::DA_QUOTA_CF03).testo(2);
    }

    // Collects the stored tele_da items by code. Two items with the same code would show as one,
    // with the amount of the later one, and an archive that can't be opened gives the same empty
    // map as one without items.
    static std::map<std::string, std::string> postati() {
        std::map<std::string, std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        if (!a) return voci;
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            voci[std::string(pds::testo(r.data(), pds::tele_da::DA_CODICE_RT))] =
                pds::dec(r.data(), pds::tele_da::DA_IMPORTO_RT).testo(2);
        return voci;
    }

    // Members are built in the order of declaration and destroyed in reverse, so the temporary
    // root is there before the others and goes last.
    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    std::string parametri = prova::parametri(2024, 1);
    std::string azienda, dipendente, record, teleP;
    int progressivo = 0;
};

// 600 x 2.5 % = 15.00, posted under CF03 and kept, with the tele_p record written.
TEST_F(VoceCF03, QuotaDelFondoSullL431DellAnnoPrima) {
    EXPECT_EQ(elabora(), 1);
    // Comparing the whole map also proves that no item was posted under another code.
    EXPECT_EQ(postati(), (std::map<std::string, std::string>{{"CF03", "15.00"}}));
    EXPECT_EQ(quotaSalvata(), "15.00");
    EXPECT_EQ(prova::tutti("/usr/lav/0001/tele_p").size(), 1u);
}

// The share is kept but not posted when the company or last year's employee record does not take
// the recovery; nothing at all without the supplementary flag of last year.
TEST_F(VoceCF03, SenzaRecupero) {
    // Each row blanks one flag and leaves the other two at 'S', so the result can be traced to
    // that flag alone. The first two still compute 15.00, which shows that keeping the share and
    // posting it depend on different conditions.
    const struct {
        const char* caso;
        char azienda, dipendente, supplementari;
        const char* salvata;
    } casi[] = {
        {"company without the recovery", ' ', 'S', 'S', "15.00"},
        {"employee without the recovery", 'S', ' ', 'S', "15.00"},
        {"supplementary data without the flag", 'S', 'S', ' ', "0.00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // Clears the share left by the previous case. Without this the third case, which expects
        // "0.00", could read the 15.00 kept by the second.
        scriviSupplementari(2024, ' ');
        *pds::posto(azienda.data(), pds::ditte::DT_FONDO_TESORERIA) = c.azienda;
        // Both 2023 records are rewritten in every case, so the blank flag of one case does not
        // carry over into the next.
        scriviDipendente(2023, c.dipendente);
        scriviSupplementari(2023, c.supplementari);
        EXPECT_EQ(elabora(), 0);
        // The tele_da archive is shared by the three cases, so an item wrongly posted in one would
        // make this check fail in the following ones too.
        EXPECT_TRUE(postati().empty());
        EXPECT_EQ(quotaSalvata(), c.salvata);
    }
}

}  // namespace
}  // namespace kal::filing
