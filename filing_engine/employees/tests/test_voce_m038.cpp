// The relief item of 2023 on the contribution bases of 2022: which payslips of 2022 count, the
// rate of the qualification in force, and the item posted once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/driver/tests/test_driver_archivi.hpp"
#include "filing_engine/employees/voce_m038.hpp"
#include "filing_engine/pay_records/senza_busta_mese.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using prova::dec7;
namespace lf = labor::files;
namespace rv = pds::tele_rv;

// Every archive record and function call that needs an employee number uses this one, so the
// payslips, the personal data and the C data all belong to the same employee.
constexpr int DIPENDENTE = 7;
// Goes into the mtele record that posta builds and, in the last test, into the inps record
// numbered 1, which has the number December's payslip carries in BU_POSIZIONE_INPS.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

// Types 'C' and 'D' qualify whatever the category, even a blank one for 'D'. Type '5' depends on
// the category: "PA" and "PC" give 1, "PB" gives 0. Category "PA" alone is not enough, as types
// 'A' and ' ' show.
TEST(QualificaSgravioCD5, TipoECategoria) {
    struct Caso {
        char tipo;
        const char* categoria;
        int esito;
    } casi[] = {{'C', "M1", 1}, {'D', "  ", 1}, {'5', "PA", 1}, {'5', "PC", 1},
                {'5', "PB", 0}, {'A', "PA", 0}, {' ', "PA", 0}};
    // The type and category are printed on failure because all the cases share one assertion line.
    for (const Caso& c : casi)
        EXPECT_EQ(fnIsQualificaSgravioCD5(c.tipo, c.categoria), c.esito)
            << c.tipo << " " << c.categoria;
}

// Employee 7 (category "PA") with the relief in his C data of 2022 and three payslips of 2022:
// May (base 1,000.00, qualification of sector 95 band 3: rate 10 %), June (base 2,000.00, sector
// 98 band 4: no rate, and an amount that excludes it) and his December termination payslip (base
// 500.00).
class VoceM038 : public ::testing::Test {
  protected:
    // The order matters: folders first, then the switch to the company's folder, then empty
    // archives, then the records. The payslips come last because the employee, the qualification
    // and the sector rates they refer to are already stored by then.
    void SetUp() override {
        for (const char* c :
             {"/usr/base", "/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice_.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"tele_rv", "tele_ril", "tsub_ril", "mtele"})
            prova::creaDaModello(a);
        // These four hold the company's own data, under its folder 0001. The three created next
        // are tables kept in the base folder, so the paths differ.
        for (const char* a : {"buste", "abuste", "dip", "dipc"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "tabqu", "idsett"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // The buffer is filled with spaces, so any field of the code not set below reads as blank.
        std::string codice(512, ' ');
        namespace cdm = pds::codm10;
        pds::setTesto(codice.data(), cdm::CDM_CODICE, "M038");
        pds::setTesto(codice.data(), cdm::CDM_TIPO, "D");
        for (const pds::Campo& flag :
             {cdm::CDM_FLAG_LAVORATORI, cdm::CDM_FLAG_IMPONIBILE, cdm::CDM_FLAG_IMPORTO})
            pds::setTesto(codice.data(), flag, "X");
        pds::setIntero(codice.data(), cdm::CDM_SEZIONE, 123);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice), 0);
        // Qualification 1 is the one busta() puts in BU_QUALIFICA. Its type "C" set below makes
        // fnIsQualificaSgravioCD5 give 1 for any category, so the cases that fail here do so for
        // another reason.
        std::string qualifica = testing::CostruttoreRecord("tabqu")
                                    .testo("TQ_TIPO", "2")
                                    .intero("TQ_CODICE", 1)
                                    .testo("TQ_70", "  ")
                                    .dati();
        pds::setTesto(qualifica.data(), pds::tabqu::TQ_TIPO_QUALIFICA, "C");
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabqu", qualifica), 0);
        // The first element names std::tuple so that the type of the list can be deduced; the
        // second is converted to it. Sector 95 band 3 gets rate 10 and amount 0, sector 98 band 4
        // gets rate 0 and amount 50. Both start in 2015, so they are in force for the payslips of
        // 2022 and of 2023.
        for (auto [settore, fascia, aliquota, esclusione] :
             {std::tuple{95, 3, "10", "0"}, {98, 4, "0", "50"}}) {
            std::string r = testing::CostruttoreRecord("idsett")
                                .testo("IS_TIPO", "D")
                                .intero("IS_SETTORE", settore)
                                .intero("IS_FASCIA", fascia)
                                .intero("IS_ELEMENTO", 1)
                                .data("IS_DECORRENZA", 2015, 1, 1)
                                .dati();
            pds::setDec(r.data(), pds::idsett::IS_ALIQUOTA_M038, kal::testing::dec(aliquota));
            pds::setDec(r.data(), pds::idsett::IS_ALIQUOTA_126, kal::testing::dec(esclusione));
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/idsett", r), 0);
        }
        pds::setTesto(dipendente_.data(), pds::dip::DIP_CATEGORIA, "PA");
        // The personal data are stored under 2022, the year of the contribution bases, while the
        // item is posted in 2023. The same buffer is later passed to fnPostaM038 by posta().
        ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(dipendente_.data(), 2022, DIPENDENTE,
                                                          lf::MODO_SCRIVI, 1),
                  0);
        // This is the relief in the C data that the last case of NonPostata takes away. Apart from
        // the two fields set here the record is all zero bytes.
        std::string dipc(2048, '\0');
        pds::setIntero(dipc.data(), pds::dipc::DC_CLASSE, 3);
        pds::setIntero(dipc.data(), pds::dipc::DC_TIPO_AGEVOLAZIONE, 1);
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc.data(), 2022, DIPENDENTE,
                                                                     lf::MODO_SCRIVI, 0),
                  0);
        aggiungiBusta(busta(2022, 5, 'B', "1000"), 95, 3);
        aggiungiBusta(busta(2022, 6, 'B', "2000"), 98, 4);
        // The termination payslip has an ordinary contribution base of 0. Its 500 is in
        // BU_IMPORTO_CESSAZIONE, and its qualification and date are in the CIL fields, so a reader
        // of the ordinary fields alone would miss it.
        std::string cessazione = busta(2022, 12, 'L', "0");
        pds::setIntero(cessazione.data(), pds::buste::BU_QUALIFICA_CIL, 1);
        pds::setData(cessazione.data(), pds::buste::BU_DATA_CIL, core::numeroGiorno(2022, 12, 31));
        pds::setDec(cessazione.data(), pds::buste::BU_IMPORTO_CESSAZIONE, kal::testing::dec("500"));
        // Stored directly and not through aggiungiBusta, so this payslip has no adjustment data
        // naming a sector. Its 500 is still part of the 1500.00 the tests expect.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", cessazione), 0);
    }

    // Builds a payslip in memory without storing it, so callers can still change fields. Day 28
    // exists in every month, which keeps BU_DATA valid for February too.
    static std::string busta(int anno, int mese, char genere, const char* imponibile) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", anno)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_NUMERO", 0)
                            .intero("BU_QUALIFICA", 1)
                            .data("BU_DATA", anno, mese, 28)
                            .dati();
        pds::setDec(b.data(), pds::buste::BU_IMPONIBILE_CONTRIBUTI, kal::testing::dec(imponibile));
        return b;
    }
    // Only sector and band are filled in, the rest being zero bytes. Sector 0 therefore stands for
    // adjustment data that name no qualification.
    static std::string conguaglio(int settore, int fascia) {
        std::string c(2048, '\0');
        pds::setIntero(c.data(), pds::abuste::AB_SETTORE, settore);
        pds::setIntero(c.data(), pds::abuste::AB_FASCIA, fascia);
        return c;
    }
    // A payslip of the archive with its other data and new adjustment data.
    static void aggiungiBusta(const std::string& b, int settore, int fascia) {
        // The payslip goes in first; the two calls that follow receive the same record to identify
        // which payslip their data belong to.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string altri(2048, ' ');
        ASSERT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), lf::MODO_SCRIVI, 0), 0);
        std::string c = conguaglio(settore, fascia);
        ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), c.data(), lf::MODO_SCRIVI, 1),
                  0);
    }

    // Gives back 1 when the item is posted and 0 when it is not. The declaration month is in 2023
    // while the bases are those of 2022. The payslip passed in is not added to the archive here,
    // so a test that needs it there must store it first.
    int posta(int mese, const std::string& b, const std::string& nuovoConguaglio) {
        const std::string p = prova::parametri(2023, mese);
        const std::string mtele =
            prova::recordTele("mtele", "DC", 2023, mese, POSIZIONE, LAVORATORE);
        std::string qualifica(2048, '\0');
        return fnPostaM038(p.data(), mtele.data(), 2022, dipendente_.data(), b.data(),
                           nuovoConguaglio.data(), qualifica.data(), "M038");
    }

    // The items posted, as "code month base amount".
    static std::vector<std::string> postati() {
        // Reads tele_rv from the first record until a read returns non-zero and keeps just the
        // records of type "N". The archive is opened anew on each call, so a second call sees what
        // was posted in between.
        std::vector<std::string> voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_rv", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            if (pds::inizia(r.data(), rv::RV_TIPO, "N"))
                voci.push_back(std::string(pds::testo(r.data(), rv::RV_CODICE_N)) + " " +
                               std::to_string(pds::intero(r.data(), rv::RV_MESE)) + " " +
                               kal::testing::importo(r.data(), rv::RV_IMPONIBILE_N) + " " +
                               kal::testing::importo(r.data(), rv::RV_IMPORTO_N));
        return voci;
    }

    // GoogleTest builds a new fixture object for each test, so items posted by one test are not
    // seen by the next.
    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::string dipendente_ = std::string(2048, '\0');
};

// January's base payslip claims May's base and the termination payslip's (June's qualification
// excludes it) at 10 %; February does not claim it again.
TEST_F(VoceM038, PostataUnaVoltaSulleBasiDel2022) {
    // Worked through: 1000 of May plus 500 of the termination payslip is 1500, and 10 % of that is
    // 150.00. June's 2000 would make it 3500, and January's own base of 100 would make it 1600, so
    // neither is counted.
    EXPECT_EQ(posta(1, busta(2023, 1, 'B', "100"), conguaglio(95, 3)), 1);
    EXPECT_EQ(postati(), (std::vector<std::string>{"M038 1 1500.00 150.00"}));
    // The arguments match January's except for the month, and the item is already in tele_rv. The
    // count is checked as well as the result, so a second record would be noticed even if 0 were
    // returned.
    EXPECT_EQ(posta(2, busta(2023, 2, 'B', "100"), conguaglio(95, 3)), 0);
    EXPECT_EQ(postati().size(), 1u);
}

// What keeps the item out.
TEST_F(VoceM038, NonPostata) {
    // Each case changes one thing from a payslip of kind 'B', number 0, sector 95 with the C data
    // present, so a result of 0 can be traced to that one change.
    struct Caso {
        const char* descrizione;
        char genere;
        int numero;
        int settore;
        bool senzaDatiC;
    } casi[] = {
        {"additional payslip beside the month's base payslip", 'A', 0, 95, false},
        {"payslip of number 1", 'B', 1, 95, false},
        {"no qualification named by the adjustment data", 'B', 0, 0, false},
        {"qualification in force without the relief", 'B', 0, 98, false},
        {"no relief in the C data", 'B', 0, 95, true},
    };
    // The base payslip of January 2023 is in the archive.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta(2023, 1, 'B', "100")), 0);
    // The archives are not reset between cases, so an item posted by one case would also make the
    // checks of the later ones fail.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // Recreating dipc removes the relief written by SetUp and nothing puts it back. This case
        // must stay last, because any case after it would give 0 for this reason and not for its
        // own.
        if (c.senzaDatiC) kal::testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        std::string b = busta(2023, 1, c.genere, "100");
        pds::setIntero(b.data(), pds::buste::BU_NUMERO, c.numero);
        // Band 4 goes with sector 98 so that the stored record with rate 0 is found. With band 3
        // the case would test a missing record instead.
        EXPECT_EQ(posta(1, b, conguaglio(c.settore, c.settore == 98 ? 4 : 3)), 0);
        EXPECT_TRUE(postati().empty());
    }
}

// An employee who left at the end of 2022 and has no payslip in January 2023: the item goes
// into his declaration of the month, whose records are then written.
TEST_F(VoceM038, DipendenteSenzaBustaDiGennaio) {
    prova::aggiungiAzienda(1, "ALFA", "SRL");
    // Processing a whole employee touches more archives than fnPostaM038 alone, so these are added
    // to the ones SetUp created.
    for (const char* a : {"tele_p", "tele_r", "tele_r2", "tele_da", "tele_s", "tele_cig"})
        prova::creaDaModello(a);
    for (const char* a : {"cbuste", "sbuste", "dipa", "acctfr", "rectfrso", "evcig", "evcigbs"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    for (const char* a : {"inps", "tabco", "causa"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
    kal::testing::aggiungiRecord("/usr/pag/base/inps", testing::CostruttoreRecord("inps")
                                                           .testo("IN_TIPO", "A")
                                                           .intero("IN_DITTA", 1)
                                                           .intero("IN_NUMERO", 1)
                                                           .testo("IN_CODICE", POSIZIONE)
                                                           .dati());
    // Contract "01" and level "A" are the same values December's payslip carries below; the two
    // must be changed together.
    kal::testing::aggiungiRecord("/usr/pag/base/tabco", testing::CostruttoreRecord("tabco")
                                                            .testo("TC_TIPO", "1")
                                                            .testo("TC_CONTRATTO", "01")
                                                            .testo("TC_LIVELLO", "A")
                                                            .dati());
    // December's base payslip ends the relationship: it is the reference payslip.
    const std::string dicembre = testing::CostruttoreRecord("buste")
                                     .testo("BU_TIPO", "B")
                                     .intero("BU_ANNO", 2022)
                                     .intero("BU_DIPENDENTE", DIPENDENTE)
                                     .intero("BU_MESE", 12)
                                     .testo("BU_GENERE", "B")
                                     .intero("BU_NUMERO", 0)
                                     .intero("BU_POSIZIONE_INPS", 1)
                                     .testo("BU_CONTRATTO", "01")
                                     .testo("BU_LIVELLO", "A")
                                     .testo("BU_PART_TIME", "F")
                                     .intero("BU_QUALIFICA", 1)
                                     .data("BU_DATA", 2022, 12, 1)
                                     .data("BU_DATA_CESSAZIONE", 2022, 12, 31)
                                     .dati();
    // December's payslip sets no contribution base, so it adds nothing to the expected 1500.00. It
    // sits beside the December payslip of kind 'L' from SetUp and differs from it by its kind 'B'.
    aggiungiBusta(dicembre, 95, 3);
    for (auto [archivio, lettera] : {std::pair{"cbuste", 'C'}, std::pair{"sbuste", 'S'}}) {
        std::string c = testing::CostruttoreRecord(archivio).dati();
        // Ten bytes replace ten bytes, so the record keeps its length. It takes the leading bytes
        // of December's payslip, and then its first byte becomes the letter of its own archive.
        c.replace(0, 10, dicembre, 0, 10);
        c[0] = lettera;
        ASSERT_EQ(kal::testing::aggiungiRecord(std::string("/usr/pag/0001/") + archivio, c), 0);
    }
    // Personal data of 2023, handed straight to the function and not stored. The fixture's
    // dipendente_, stored under 2022, is a separate record.
    std::string dipendente = testing::CostruttoreRecord("dip")
                                 .testo("DIP_TIPO", "A")
                                 .intero("DIP_NUMERO", DIPENDENTE)
                                 .intero("DIP_ANNO", 2023)
                                 .testo("DIP_COGNOME", "ROSSI")
                                 .testo("DIP_NOME", "MARIO")
                                 .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                                 .testo("DIP_CATEGORIA", "PA")
                                 .dati();
    const std::string parametri = prova::parametri(2023, 1);
    const std::string azienda =
        testing::CostruttoreRecord("ditte").testo("DT_TIPO", "A").intero("DT_DITTA", 1).dati();
    const std::string supplementari(2048, ' ');
    int contatore = 1;
    {
        // The handle passed to the call belongs to this object, so the object must outlive the
        // call. The inner block ends its life before the results are checked.
        isam::ArchivioAperto mtele("/usr/lav/0001/mtele", 'u', 'm');
        ASSERT_TRUE(mtele);
        EXPECT_EQ(fnElaboraDipendenteSenzaBustaMese(
                      const_cast<char*>(parametri.data()), azienda.data(), mtele.handle(),
                      dipendente.data(), supplementari.data(), &contatore, 0),
                  SENZA_BUSTA_FATTO);
    }
    EXPECT_EQ(contatore, 2) << "January's mtele record written";
    // The same figures as with a January payslip, 1000 + 500 at 10 %, and the item is dated month
    // 1 although the employee has no payslip in that month.
    EXPECT_EQ(postati(), (std::vector<std::string>{"M038 1 1500.00 150.00"}));
}

}  // namespace
}  // namespace kal::filing
