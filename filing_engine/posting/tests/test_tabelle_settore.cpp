// The contributions of the sector's and the qualification's rate records through the posting
// engine: the further data's amounts per rate record, the contributions on the payslip's base,
// the fall-back to the sector's rate records and the quarterly period.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/tabelle_settore.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace ab = pds::abuste;

// Posts contributions with sbPostaContributiTcosol and sbPostaEntiTabae and compares the resulting
// tele_da records as one string of "code base/amount;" entries. The fixture sets up the
// declaration codes, the rate records and the sector's table; busta() stores a payslip with its
// further data, and posta() runs the rate posting on it. The payslip must be stored before
// posting, because amounts are read from the archives as well as from the buffer passed in.
// Payslips stay in the archives for the whole test, so looped cases each take their own month and
// recreate the output archives.
void salvaDec(std::vector<char>& r, const pds::Campo& campo, const char* valore,
              int ripetizione = 0) {
    pds::setDec(r.data(), campo, kal::testing::dec(valore), ripetizione);
}

constexpr int AZIENDA = 1;
constexpr int DIPENDENTE = 7;
constexpr int ANNO = 2024;
// Links the payslips (BU_SETTORE) with both kinds of tabae record (TB_SETTORE); if they differed,
// the sector's rates and entities would not belong to the payslip.
constexpr int SETTORE = 3;

class TabelleSettore : public ::testing::Test {
  protected:
    TabelleSettore() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        // Set before busta() runs, since the labor::files calls there take the payslip but no
        // company or path.
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"buste", "abuste", "cbuste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "causa", "tabqu", "tcosol", "tabae"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* codice : {"ST01", "ST02", "ST03", "ST04", "X000", "TA09", "TA42"}) {
            namespace cd = pds::codm10;
            std::string r(cd::tracciato.lunghezza, ' ');
            pds::setTesto(r.data(), cd::CDM_CODICE, codice);
            for (const pds::Campo* flag : {&cd::CDM_FLAG_LAVORATORI, &cd::CDM_UNITA,
                                           &cd::CDM_FLAG_IMPONIBILE, &cd::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), *flag, "X");
            // The section decides where a code ends up: TA42, in section 142, is checked in
            // tele_r, the others in tele_da. The conversion to std::string is needed because
            // comparing two char pointers would compare addresses.
            pds::setIntero(r.data(), cd::CDM_SEZIONE, std::string(codice) == "TA42" ? 142 : 9);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        // 4: monthly, on the contribution base, two codes; 5: quarterly on the base; 6: monthly.
        aliquota(4, "ST01", "2", '1', 1, "ST02", "0.5");
        // A blank second code with rate 0 leaves the record with a single contribution, unlike
        // record 4, which yields both ST01 and ST02.
        aliquota(5, "ST03", "1", '2', 1, "    ", "0");
        // The 0 means the rate is not applied to the payslip's base: ST04 takes its 300 and 6 from
        // the further data, not from the 1000 of the payslip.
        aliquota(6, "ST04", "1", '1', 0, "    ", "0");
        testing::CostruttoreRecord settore("tabae");
        settore.testo("TB_TIPO", "B").intero("TB_SETTORE", SETTORE);
        // Occurrence 1 is the link to the further data: busta() writes base 300 and contribution 6
        // at the same index, so both must move together. The value 6 is the tcosol key that leads
        // to ST04.
        settore.intero("TB_ALIQUOTA_TCOSOL", 6, 1);
        kal::testing::aggiungiRecord("/usr/pag/base/tabae", settore.dati());
        // Month and year are left out here because posta() sets them on a copy for each run.
        mtele = testing::CostruttoreRecord("mtele")
                    .testo("MT_TIPO", "DC")
                    .testo("MT_POSIZIONE", "1234567890")
                    .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                    .intero("MT_PROGRESSIVO", 1)
                    .dati();
        // Global state shared by every test in the program, blanked so that marks from an earlier
        // test do not carry over.
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    static void aliquota(int chiave, const char* codice, const char* valore, char periodicita,
                         int suImponibile, const char* codice2, const char* valore2) {
        testing::CostruttoreRecord r("tcosol");
        r.testo("TS_TIPO", "A").intero("TS_CODICE", chiave).testo("TS_CODICE_DM10", codice);
        r.decimale("TS_ALIQUOTA", valore).testo("TS_PERIODICITA", std::string(1, periodicita));
        r.intero("TS_SU_IMPONIBILE", suImponibile);
        r.testo("TS_CODICE_DM10_2", codice2).decimale("TS_ALIQUOTA_2", valore2);
        // Fills the four payment months with 3, 6, 9 and 12 (k = 0 gives 3, k = 3 gives 12). That
        // is why the quarterly test gets nothing in May and a posting in June.
        for (int k = 0; k < 4; ++k)
            r.intero("TS_MESE_VERSAMENTO", 3 * (k + 1), k);
        kal::testing::aggiungiRecord("/usr/pag/base/tcosol", r.dati());
    }

    // A base payslip of the sector with its further data: rate record 1 of the sector has
    // base 300 and contribution 6.
    static std::string busta(int mese, const char* segno1391) {
        // The base of 1000 is what record 4's rates apply to: 2% gives 20.00 for ST01 and 0.5%
        // gives 5.00 for ST02. With segno1391 at "0" these two are not posted at all.
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", ANNO)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", mese)
                            .testo("BU_GENERE", "B")
                            .intero("BU_SETTORE", SETTORE)
                            .decimale("BU_IMPONIBILE_CONTRIBUTI", "1000")
                            .decimale("BU_IMPONIBILE_ALIQUOTA", segno1391)
                            .dati();
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b);
        // The other occurrences stay zero, so the sector's rate record 1 is the only one with
        // amounts.
        std::vector<char> dati(2048, 0);
        salvaDec(dati, ab::AB_IMPONIBILE_ALIQUOTA, "300", 1);
        salvaDec(dati, ab::AB_CONTRIBUTO_ALIQUOTA, "6", 1);
        labor::files::fnLAVAccessoAltriDatiBustaW32(b.data(), dati.data(),
                                                    labor::files::MODO_SCRIVI, 0);
        std::vector<char> conguaglio(2048, 0);
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), conguaglio.data(),
                                                         labor::files::MODO_SCRIVI, 0);
        return b;
    }

    // Only the rate key of the qualification is filled in, directly in the buffer and without a
    // tabqu record. The archive therefore stays empty, which matters when the engine rebuilds the
    // qualifications of other months.
    void posta(const std::string& b, int mese, int chiaveQualifica) {
        std::string p(512, ' ');
        pds::setIntero(p.data(), pds::parametri::PAR_ANNO, ANNO);
        pds::setIntero(p.data(), pds::parametri::PAR_MESE, static_cast<int16_t>(mese));
        pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA, AZIENDA);
        pds::setIntero(p.data(), pds::parametri::PAR_DIPENDENTE, DIPENDENTE);
        pds::setIntero(p.data(), pds::parametri::PAR_LAVORO_3, 1);
        // The posting gets a copy, so the month set here and any change the engine makes do not
        // reach a later run in the same test.
        std::string m = mtele;
        pds::setIntero(m.data(), pds::mtele::MT_MESE, mese);
        pds::setIntero(m.data(), pds::mtele::MT_ANNO, ANNO);
        std::vector<char> qualifica(2048, 0);
        pds::setIntero(qualifica.data(), pds::tabqu::TQ_CHIAVE_TCOSOL, chiaveQualifica);
        // Has to come before the posting, and is repeated for each run because one test posts
        // twice.
        fnCreaArchivioCodiciPostati();
        sbPostaContributiTcosol(p.data(), m.data(), b.data(), qualifica.data());
    }

    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    std::string mtele;
};

TEST_F(TabelleSettore, MensileDallaBusta) {
    struct Caso {
        const char* nome;
        int chiaveQualifica;
        const char* segno1391;
        const char* atteso;
    };
    // Key 0 names no rate record and key 9 names one that tcosol does not hold; both end on the
    // sector's record 6. Since that one is not on the payslip's base, only ST04 remains, and it
    // appears once, not twice.
    const Caso casi[] = {
        {"aliquota della qualifica sull'imponibile", 4, "1",
         "ST04 300.00/6.00;ST01 1000.00/20.00;ST02 1000.00/5.00;"},
        {"senza 1391 nessun contributo sull'imponibile", 4, "0", "ST04 300.00/6.00;"},
        {"qualifica senza aliquota: quella del settore", 0, "1", "ST04 300.00/6.00;"},
        {"aliquota della qualifica mancante: quella del settore", 9, "1", "ST04 300.00/6.00;"},
    };
    // A month per case keeps the keys of the stored payslips distinct, as buste is not recreated
    // in the loop.
    int mese = 1;
    for (const Caso& c : casi) {
        // Emptied for each case, otherwise the string would also hold the records of the cases
        // before.
        kal::testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da");
        posta(busta(mese, c.segno1391), mese, c.chiaveQualifica);
        EXPECT_EQ(prova::vociTeleDA(), c.atteso) << c.nome;
        ++mese;
    }
}

// Key 5 is the quarterly record. In May, which is not among 3, 6, 9 and 12, not even the sector's
// ST04 is posted. In June the whole quarter comes out at once.
TEST_F(TabelleSettore, TrimestraleAlMeseDiVersamento) {
    // April is stored but never posted by itself; it counts only as the first month of June's sum,
    // 3 x 300 = 900 and 3 x 6 = 18.
    const std::string aprile = busta(4, "1");
    const std::string maggio = busta(5, "1");
    posta(maggio, 5, 5);
    EXPECT_EQ(prova::vociTeleDA(), "") << "May is not a payment month";
    const std::string giugno = busta(6, "1");
    posta(giugno, 6, 5);
    // The further data of April, May and June; the rebuilt qualifications name no rate record.
    EXPECT_EQ(prova::vociTeleDA(), "ST04 900.00/18.00;");
    // No message was shown in either run, so neither the empty May nor the quarter's sum is due to
    // a reported error.
    EXPECT_TRUE(prompt.mostrati().empty());
}

// Base and amount of the section-142 records of tele_r.
std::string dichiarato142() {
    std::string esito;
    // An archive that cannot be opened gives the same empty string as one without records, so an
    // expected "" does not prove that tele_r exists.
    const int fd = isam::isamoo("/usr/lav/0001/tele_r", 'r', 'm');
    if (fd < 0) return esito;
    std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
    for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
        esito += kal::testing::importo(r.data(), pds::tele_r::TR_IMPONIBILE_142) + "/" +
                 kal::testing::importo(r.data(), pds::tele_r::TR_IMPORTO_142) + ";";
    isam::isamcl(fd);
    return esito;
}

TEST_F(TabelleSettore, EntiDelSettore) {
    testing::CostruttoreRecord settore("tabae");
    // Type "A" lists the sector's entities, apart from the type "B" record with its rates written
    // by the constructor. The position of each code (TA42 at 0, X000 at 1, TA09 at 2) is also the
    // index of its amounts in the further data.
    settore.testo("TB_TIPO", "A").intero("TB_SETTORE", SETTORE);
    settore.testo("TB_CODICE_ENTE", "TA42", 0).testo("TB_CODICE_ENTE", "X000", 1);
    settore.testo("TB_CODICE_ENTE", "TA09", 2);
    kal::testing::aggiungiRecord("/usr/pag/base/tabae", settore.dati());
    struct Caso {
        const char* nome;
        const char* base142;
        const char* atteso;
        const char* atteso142;
    };
    // X000 takes the payslip's base; TA09 is posted even without amounts; the section-142 body
    // only with a base.
    const Caso casi[] = {
        {"ente 142 senza base", "0", "X000 1000.00/3.00;TA09 0.00/0.00;", ""},
        {"ente 142 con base", "500", "X000 1000.00/3.00;TA09 0.00/0.00;", "500.00/15.00;"},
    };
    int mese = 1;
    for (const Caso& c : casi) {
        kal::testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da");
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        const std::string b = busta(mese, "0");
        // The contribution is the sum of two parts: 5 + 10 = 15 for TA42 and 1 + 2 = 3 for X000.
        // The base 999 given to X000 must not appear in the result, which shows the payslip's
        // 1000. Nothing is written at index 2, hence TA09 with 0.00/0.00.
        std::vector<char> dati(2048, 0);
        salvaDec(dati, ab::AB_IMPONIBILI_ENTI, c.base142, 0);
        salvaDec(dati, ab::AB_CONTRIBUTI_ENTI_1, "5", 0);
        salvaDec(dati, ab::AB_CONTRIBUTI_ENTI_2, "10", 0);
        salvaDec(dati, ab::AB_IMPONIBILI_ENTI, "999", 1);
        salvaDec(dati, ab::AB_CONTRIBUTI_ENTI_1, "1", 1);
        salvaDec(dati, ab::AB_CONTRIBUTI_ENTI_2, "2", 1);
        // Has to follow busta(), which stores its own further data under the same payslip key; the
        // entity amounts must be the ones written last.
        labor::files::fnLAVAccessoAltriDatiBustaW32(b.data(), dati.data(),
                                                    labor::files::MODO_SCRIVI, 0);
        std::string p(512, ' ');
        pds::setIntero(p.data(), pds::parametri::PAR_ANNO, ANNO);
        pds::setIntero(p.data(), pds::parametri::PAR_MESE, static_cast<int16_t>(mese));
        pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA, AZIENDA);
        pds::setIntero(p.data(), pds::parametri::PAR_DIPENDENTE, DIPENDENTE);
        pds::setIntero(p.data(), pds::parametri::PAR_LAVORO_3, 1);
        std::string m = mtele;
        pds::setIntero(m.data(), pds::mtele::MT_MESE, mese);
        pds::setIntero(m.data(), pds::mtele::MT_ANNO, ANNO);
        // One blank buffer is passed for two arguments, so the expected amounts owe nothing to
        // company data.
        const std::string azienda(2048, ' ');
        std::vector<char> qualifica(2048, 0);
        fnCreaArchivioCodiciPostati();
        sbPostaEntiTabae(p.data(), m.data(), azienda.data(), azienda.data(), b.data(), nullptr,
                         qualifica.data());
        EXPECT_EQ(prova::vociTeleDA(), c.atteso) << c.nome;
        // In the first case TA42 still has contributions of 15 but a base of 0, and no section-142
        // record may appear.
        EXPECT_EQ(dichiarato142(), c.atteso142) << c.nome;
        ++mese;
    }
}

}  // namespace
}  // namespace kal::filing
