// The bilateral bodies of the payslip: the periods of a body, the bodies that entered the
// declaration during 2010 with their arrears, the assistance contribution of the contract and the
// items of a body row.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/enti_bilaterali.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_s.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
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
namespace cdm = pds::codm10;
namespace en = pds::enbilbus;
namespace par = pds::parametri;
namespace ts = pds::tele_s;

// The four marks of a code's line (131 to 134: workers, unit, base and amount), all 'X'.
void segniCodice(std::string& r) {
    // The marks are written into the caller's buffer in place, so it must already have the length
    // of a codm10 record. The code and its section are left to the caller.
    for (const pds::Campo* c : {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_UNITA,
                                &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
        pds::setTesto(r.data(), *c, "X");
}

// The archive paths in this test spell the company folder as "0001", so this number and those
// paths have to change together.
constexpr int AZIENDA = 1;
// The payslips and the parameters both take the employee from here; a posting would look for
// another employee's payslips if the two differed.
constexpr int DIPENDENTE = 7;

// A period can be posted only in its last month. The function then returns 1 with the first month
// of the period, otherwise 0, and the first month is checked only after a 1.
TEST(EntiBilaterali, PrimoMeseDelPeriodo) {
    struct Caso {
        int periodicita, mese, esito, primo;
    };
    // The first month is the closing month minus the length plus one: length 4 in month 8 gives 8
    // - 4 + 1 = 5. Month 5 closes no period of 2 or 3 months. Length 5 is refused even in month
    // 10, which it divides, because it does not divide the year, and length 0 is refused as well.
    const Caso casi[] = {
        {1, 5, 1, 5},  {2, 4, 1, 3},   {2, 5, 0, 0},  {3, 5, 0, 0}, {3, 6, 1, 4},  {4, 8, 1, 5},
        {6, 12, 1, 7}, {12, 12, 1, 1}, {12, 6, 0, 0}, {5, 5, 0, 0}, {5, 10, 0, 0}, {0, 6, 0, 0},
    };
    for (const Caso& c : casi) {
        // Both results start at -1, a value no month has, so a call that returns 1 without filling
        // them is noticed.
        int primo = -1, mese = -1;
        EXPECT_EQ(fnPrimoMesePeriodoEnte(c.periodicita, c.mese, &primo, &mese), c.esito)
            << c.periodicita << " " << c.mese;
        if (c.esito) {
            EXPECT_EQ(primo, c.primo) << c.periodicita << " " << c.mese;
            EXPECT_EQ(mese, c.mese);
        }
    }
}

// A result of 1 means that the code may not be declared yet in that month. The starting month
// depends on the code, and a code without one, such as "EBMQ", is never held back in these cases.
TEST(EntiBilaterali, EntiEntratiNel2010) {
    struct Caso {
        int anno, mese;
        const char* codice;
        int escluso;
    };
    // EBNA, CIFE and EST1 are tried on both sides of their start: August and September 2010,
    // October and November 2010, September 2010 and January 2011. "VITA" in 12/2009 shows that the
    // year counts too, as month 12 alone would look later than the start.
    const Caso casi[] = {
        {2010, 8, "EBNA", 1},  {2010, 9, "EBNA", 0},  {2010, 8, "VITA", 1},  {2009, 12, "VITA", 1},
        {2010, 10, "CIFE", 1}, {2010, 11, "CIFE", 0}, {2010, 10, "ASSP", 1}, {2010, 9, "EST1", 1},
        {2011, 1, "EST1", 0},  {2010, 8, "EBMQ", 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnCodiceEnteEscluso2010(c.anno, c.mese, c.codice), c.escluso)
            << c.codice << " " << c.mese << "/" << c.anno;
}

// A "9003" item of tele_s: body code at 116, reference amount at 120, month 127, year 129,
// base 290, amount 297, additional amount 304.
struct Item9003 {
    std::string codice;
    int mese, anno;
    std::string riferimento, importo, aggiuntivo;
};

// The items come back in the order of index 0, which the expected strings of the tests rely on. An
// archive that does not open gives an empty list, the same result as an archive without items.
std::vector<Item9003> items9003() {
    std::vector<Item9003> esito;
    const int fd = isam::isamoo("/usr/lav/0001/tele_s", 'r', 'm');
    if (fd < 0) return esito;
    // The buffer takes its length from the open archive, since the reads below fill a whole
    // record.
    std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
    for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0)) {
        // tele_s holds other record types too; their bytes do not have the meaning of the H fields
        // read below, so they are passed over.
        if (pds::lettera(r, ts::TS_TIPO) != 'H') continue;
        esito.push_back({std::string(pds::testo(r.data(), ts::TS_CODICE_H)),
                         pds::intero(r.data(), ts::TSCBMESE), pds::intero(r.data(), ts::TSCBANNO),
                         testing::importo(r.data(), ts::TSCBIMP),
                         testing::importo(r.data(), ts::TS_IMPORTO_H),
                         testing::importo(r.data(), ts::TS_AGGIUNTIVO_H)});
    }
    isam::isamcl(fd);
    return esito;
}

// Only the code, the month and the reference amount go into the text. A test that needs the amount
// or the additional amount has to read the Item9003 itself.
std::string riassunto(const std::vector<Item9003>& items) {
    std::string s;
    for (const Item9003& i : items)
        s += i.codice + " " + std::to_string(i.mese) + "/" + std::to_string(i.anno) + " " +
             i.riferimento + ";";
    return s;
}

// tele_da (section 9): base and amount of a code.
std::string dichiaratoDA(const char* codice) {
    // Matching records are joined without a separator, so an expected text such as "600.00/6.00/1"
    // also proves that the code has just one record. An empty text means that nothing was posted.
    std::string esito;
    const int fd = isam::isamoo("/usr/lav/0001/tele_da", 'r', 'm');
    if (fd < 0) return esito;
    std::string r(static_cast<std::size_t>(isam::GetRecSize(fd)), '\0');
    for (int rc = isam::isamrf(fd, r.data(), 0); rc == 0; rc = isam::isamrn(fd, r.data(), 0))
        if (pds::inizia(r.data(), pds::tele_da::DA_CODICE_AD, codice))
            esito += testing::importo(r.data(), pds::tele_da::DA_BASE_AD) + "/" +
                     testing::importo(r.data(), pds::tele_da::DA_IMPORTO_AD) + "/" +
                     std::to_string(pds::intero(r.data(), pds::tele_da::DA_NUMERO_AD));
    isam::isamcl(fd);
    return esito;
}

// The fixture builds the tables once for each test, and the tests add payslips and body rows.
// There are two routes: posta takes the assistance contribution from the adjustment data of a
// payslip, and postaRighe takes the body rows stored for it. Both end in tele_s for the 9003 items
// and in tele_da for the codes, which the two readers above turn into text.
class EntiBilateraliArchivi : public ::testing::Test {
  protected:
    EntiBilateraliArchivi() {
        // The folders come first, because the archives below are created inside them.
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_s", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        fnCambiaCartellaAzienda(AZIENDA, "pag");
        for (const char* a : {"buste", "abuste", "cbuste", "enbilbus"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "causa", "tabqu", "tcosol", "tcoass", "tabebi"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // Both codes are put in section 9, so what is posted under them can be read back from
        // tele_da.
        for (const char* codice : {"EB01", "X000"}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            segniCodice(r);
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, 9);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        // Pay item 301 gets the class "ARREST", by which QuotaFissaEBMQConGliArretratiDellaBusta
        // has its amount counted as arrears.
        kal::testing::aggiungiRecord("/usr/pag/base/causa", testing::CostruttoreRecord("causa")
                                                                .intero("CA_CODICE", 301)
                                                                .testo("CA_CLASSE", "ARREST")
                                                                .dati());
        // Rate record 2: quarterly, paid in 3, 6, 9, 12.
        testing::CostruttoreRecord aliquota("tcosol");
        aliquota.testo("TS_TIPO", "A").intero("TS_CODICE", 2).testo("TS_CODICE_DM10", "EB01");
        aliquota.decimale("TS_ALIQUOTA", "1").testo("TS_PERIODICITA", "2");
        for (int k = 0; k < 4; ++k)
            aliquota.intero("TS_MESE_VERSAMENTO", 3 * (k + 1), k);
        kal::testing::aggiungiRecord("/usr/pag/base/tcosol", aliquota.dati());
        // Record 1 declares an "EBNA" item. Record 2 has no item code and points to rate record 2,
        // so its contribution goes to "EB01". Record 3 declares "EBXX" and splits off a fixed
        // quota of 30 under "EBMQ".
        assistenza(1, "EBNA", "    ", "0", 0);
        assistenza(2, "    ", "    ", "0", 2);
        assistenza(3, "EBXX", "EBMQ", "30", 0);
        // Year and month are left out here; mteleDi sets them on a copy for the month being
        // posted.
        mtele = testing::CostruttoreRecord("mtele")
                    .testo("MT_TIPO", "DC")
                    .testo("MT_POSIZIONE", "1234567890")
                    .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                    .intero("MT_PROGRESSIVO", 1)
                    .dati();
        // This array is global and outlives the fixture, so it is blanked to keep marks set by one
        // test from reaching the next.
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    // The item is marked for declaration with "S" only when a body code is given; a blank code, as
    // in record 2, leaves the mark blank.
    static void assistenza(int chiave, const char* codice, const char* codiceQuota,
                           const char* quota, int aliquota) {
        kal::testing::aggiungiRecord("/usr/pag/base/tcoass",
                                     testing::CostruttoreRecord("tcoass")
                                         .testo("TA_TIPO", "A")
                                         .intero("TA_CODICE", chiave)
                                         .intero("TA_ALIQUOTA", aliquota)
                                         .testo("TA_CODICE_ENTE", codice)
                                         .testo("TA_DICHIARA_ITEM", codice[0] == ' ' ? " " : "S")
                                         .testo("TA_CODICE_QUOTA_FISSA", codiceQuota)
                                         .decimale("TA_QUOTA_FISSA", quota)
                                         .dati());
    }

    // A base payslip with its new-adjustment data: the assistance record, its base (656), its
    // contribution (663) and its further amount (677).
    struct Busta {
        std::string busta, conguaglio;
    };
    // The payslip and its adjustment data are both stored and returned. The returned copy serves
    // the posting of its own month; the stored one serves a later month, whose posting receives
    // only its own payslip and has to read the earlier ones from the archives.
    static Busta busta(int anno, int mese, int tcoass, const char* base, const char* contributo,
                       const char* ulteriore) {
        Busta b;
        b.busta = testing::CostruttoreRecord("buste")
                      .testo("BU_TIPO", "B")
                      .intero("BU_ANNO", anno)
                      .intero("BU_DIPENDENTE", DIPENDENTE)
                      .intero("BU_MESE", mese)
                      .testo("BU_GENERE", "B")
                      .intero("BU_QUALIFICA", 1)
                      .dati();
        kal::testing::aggiungiRecord("/usr/pag/0001/buste", b.busta);
        // The amounts not set below stay at zero bytes, and only the assistance fields carry
        // values.
        b.conguaglio.assign(2048, '\0');
        pds::setIntero(b.conguaglio.data(), ab::AB_CHIAVE_TCOASS, tcoass);
        pds::setDec(b.conguaglio.data(), ab::AB_IMPONIBILE_ASSISTENZA, testing::dec(base));
        pds::setDec(b.conguaglio.data(), ab::AB_CONTRIBUTO_ASSISTENZA, testing::dec(contributo));
        pds::setDec(b.conguaglio.data(), ab::AB_ULTERIORE_ASSISTENZA, testing::dec(ulteriore));
        // The adjustment data is written through the labor call, which gets the payslip buffer as
        // well, and not added directly like the payslip above.
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b.busta.data(), b.conguaglio.data(),
                                                         labor::files::MODO_SCRIVI, 0);
        return b;
    }

    // Year and month are those of the posting. They must agree with mteleDi and with the payslip,
    // unless a test wants them apart, as VociDellaRigaDiUnEnte does.
    std::string parametri(int anno, int mese) const {
        std::string p(512, ' ');
        pds::setIntero(p.data(), par::PAR_ANNO, anno);
        pds::setIntero(p.data(), par::PAR_MESE, mese);
        pds::setIntero(p.data(), par::PAR_AZIENDA, AZIENDA);
        pds::setIntero(p.data(), par::PAR_DIPENDENTE, DIPENDENTE);
        pds::setIntero(p.data(), par::PAR_LAVORO_3, 1);
        return p;
    }
    // The worker record is copied, so one test can post several months from the same base record.
    std::string mteleDi(int anno, int mese) const {
        std::string m = mtele;
        pds::setIntero(m.data(), pds::mtele::MT_MESE, mese);
        pds::setIntero(m.data(), pds::mtele::MT_ANNO, anno);
        return m;
    }

    // One month is posted by the assistance route. The pay items of the payslip are optional and
    // are needed only where arrears are to be counted.
    void posta(const Busta& b, int anno, int mese, const char* vociBusta = nullptr) {
        const std::string p = parametri(anno, mese);
        const std::string m = mteleDi(anno, mese);
        std::vector<char> qualifica(2048, 0);
        // The archive of posted codes is created ahead of the posting call, here and in postaRighe
        // alike, so each month starts with its own.
        fnCreaArchivioCodiciPostati();
        sbPostaEnteBilateraleTcoass(p.data(), m.data(), b.busta.data(), vociBusta,
                                    b.conguaglio.data(), qualifica.data());
    }

    // A body row of the payslip: base, first and second part of item 0, and the second base and
    // contribution of the rate-record path.
    static void rigaEnte(const Busta& b, int ente, const char* base, const char* prima,
                         const char* seconda, const char* baseAliquota = "0",
                         const char* contributo = "0") {
        // The row is tied to its payslip by the copied type and key alone, as postaRighe does not
        // pass rows along. A row with another key would not belong to the payslip being posted.
        std::string r(256, '\0');
        pds::setTesto(r.data(), en::EN_TIPO, pds::testo(b.busta.data(), pds::buste::BU_TIPO));
        prova::copiaChiaveBusta(r, en::EN_ANNO, b.busta);
        pds::setIntero(r.data(), en::EN_DITTA, AZIENDA);
        pds::setIntero(r.data(), en::EN_CODICE_ENTE, ente);
        pds::setDec(r.data(), en::EN_IMPONIBILE, testing::dec(base));
        pds::setDec(r.data(), en::EN_QUOTA_AZIENDA, testing::dec(prima));
        pds::setDec(r.data(), en::EN_QUOTA_DIPENDENTE, testing::dec(seconda));
        // These two fields are separate from the base and the parts above. They matter for a body
        // that is paid through a rate record, such as body 7 in RigheDiEntiTrimestrali.
        pds::setDec(r.data(), en::EN_IMPONIBILE_SOLIDARIETA, testing::dec(baseAliquota));
        pds::setDec(r.data(), en::EN_CONTRIBUTO_SOLIDARIETA, testing::dec(contributo));
        kal::testing::aggiungiRecord("/usr/pag/0001/enbilbus", r);
    }
    // The builder is returned unfinished, so the caller can add codes and items before it calls
    // dati().
    static testing::CostruttoreRecord ente(int chiave, int periodicita) {
        testing::CostruttoreRecord e("tabebi");
        e.testo("EB_TIPO", "E").intero("EB_CODICE", chiave).intero("EB_PERIODICITA", periodicita);
        return e;
    }

    // Only the payslip is handed over, with neither rows nor pay items. The rows have to be in
    // enbilbus and their bodies in tabebi before this is called.
    void postaRighe(const Busta& b, int anno, int mese) {
        const std::string p = parametri(anno, mese);
        const std::string m = mteleDi(anno, mese);
        std::vector<char> qualifica(2048, 0);
        fnCreaArchivioCodiciPostati();
        sbPostaEntiBilaterali(p.data(), m.data(), b.busta.data(), nullptr, qualifica.data());
    }

    // Members are built in the order of declaration, so the temporary root exists before the
    // constructor body creates folders and archives in it.
    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    std::string mtele;
};

TEST_F(EntiBilateraliArchivi, EBNADichiaratoDaSettembre2010ConGliArretrati) {
    // The three payslips use assistance record 1 with a base of 100 and a different further
    // amount, so the amount tells which month an item comes from.
    const Busta luglio = busta(2010, 7, 1, "100", "0", "10");
    const Busta agosto = busta(2010, 8, 1, "100", "0", "20");
    posta(luglio, 2010, 7);
    posta(agosto, 2010, 8);
    // The code is still excluded in July and August, so neither posting leaves an item.
    EXPECT_TRUE(items9003().empty()) << riassunto(items9003());
    const Busta settembre = busta(2010, 9, 1, "100", "0", "30");
    // Only the September payslip is passed, yet three items follow: 100 + 10 for July, 100 + 20
    // for August and 100 + 30 for September. The first two come from the stored payslips.
    posta(settembre, 2010, 9);
    // September's own item and the arrears of July and August, each with its month.
    EXPECT_EQ(riassunto(items9003()), "EBNA 7/2010 110.00;EBNA 8/2010 120.00;EBNA 9/2010 130.00;");
    EXPECT_TRUE(prompt.mostrati().empty());
}

// Assistance record 2 leads to the quarterly rate record, so the contribution waits until June,
// one of its four payment months.
TEST_F(EntiBilateraliArchivi, ContributoTrimestralePostatoAGiugno) {
    const Busta aprile = busta(2024, 4, 2, "200", "2", "0");
    const Busta maggio = busta(2024, 5, 2, "200", "2", "0");
    posta(aprile, 2024, 4);
    posta(maggio, 2024, 5);
    EXPECT_EQ(dichiaratoDA("EB01"), "");
    const Busta giugno = busta(2024, 6, 2, "200", "2.004", "0");
    posta(giugno, 2024, 6);
    // The bases give 3 x 200 = 600. The contributions give 2 + 2 + 2.004 = 6.004, which is
    // declared as 6.00. The last number stays 1 although three payslips of the employee are
    // summed.
    EXPECT_EQ(dichiaratoDA("EB01"), "600.00/6.00/1");
}

TEST_F(EntiBilateraliArchivi, QuotaFissaEBMQConGliArretratiDellaBusta) {
    struct Caso {
        const char* nome;
        int mese;
        const char* base;
        const char* atteso;
    };
    // Base 100 and further amount 10 make 110. The quota of 30 and the arrears of 5, stored as -5,
    // make 35 for "EBMQ", which leaves 110 - 35 = 75 for "EBXX". With base 20 the rest is 30 - 35
    // = -5, and "EBXX" gets no item.
    const Caso casi[] = {
        {"la quota esce dalla somma", 5, "100", "EBMQ 35.00;EBXX 75.00;"},
        {"resto negativo: solo la quota", 6, "20", "EBMQ 35.00;"},
    };
    for (const Caso& c : casi) {
        const Busta b = busta(2024, c.mese, 3, c.base, "0", "10");
        // The pay items are passed in memory and are not stored in cbuste. Code 301 is the one
        // that the fixture put in causa.
        const std::string voci = testing::CostruttoreRecord("cbuste")
                                     .testo("CB_TIPO", "C")
                                     .intero("CB_CODICE", 301, 0)
                                     .decimale("CB_IMPORTO", "-5", 0)
                                     .dati();
        posta(b, 2024, c.mese, voci.data());
        std::string trovato;
        // Both cases write to the same tele_s, so the items of the May case are still there in
        // June and are filtered out by month.
        for (const Item9003& i : items9003())
            if (i.mese == c.mese) trovato += i.codice + " " + i.riferimento + ";";
        EXPECT_EQ(trovato, c.atteso) << c.nome;
    }
}

// The row and its body record are passed straight to the two posting functions, without going
// through the archives: one posts the codes to tele_da, the other the 9003 items to tele_s.
TEST_F(EntiBilateraliArchivi, VociDellaRigaDiUnEnte) {
    std::string tabebi = testing::CostruttoreRecord("tabebi")
                             .testo("EB_TIPO", "E")
                             .intero("EB_CODICE", 4)
                             .testo("EB_PARTE_ITEM", "I")
                             .testo("EB_CODICE_DM10", "EB01", 0)
                             .testo("EB_CODICE_DM10", "X000", 1)
                             .testo("EB_DICHIARA_ITEM", "S", 0)
                             .testo("EB_CODICE_ITEM", "EBNA", 0)
                             .testo("EB_DICHIARA_ITEM", "S", 1)
                             .testo("EB_CODICE_ITEM", "ENT2", 1)
                             .dati();
    // Position 0 has 10 and 5 as its two parts, position 1 has only a second part of 1. The
    // arrears of 2 enter the "EBNA" item but not the "EB01" code.
    std::string riga(256, '\0');
    pds::setIntero(riga.data(), en::EN_CODICE_ENTE, 4);
    pds::setDec(riga.data(), en::EN_IMPONIBILE, testing::dec("500"));
    pds::setDec(riga.data(), en::EN_QUOTA_AZIENDA, testing::dec("10"));
    pds::setDec(riga.data(), en::EN_QUOTA_DIPENDENTE, testing::dec("5"));
    pds::setDec(riga.data(), en::EN_QUOTA_DIPENDENTE, testing::dec("1"), 1);
    pds::setDec(riga.data(), en::EN_ARRETRATI, testing::dec("2"));
    const Busta b = busta(2010, 9, 0, "0", "0", "0");
    // The contribution base is set on a copy, so the value 1500 exists only in the payslip passed
    // below and not in the stored one.
    std::string conBase = b.busta;
    pds::setDec(conBase.data(), pds::buste::BU_IMPONIBILE_CONTRIBUTI, testing::dec("1500"));
    const std::string p = parametri(2010, 9);
    const std::string m = mteleDi(2010, 9);
    std::vector<char> qualifica(2048, 0);
    fnCreaArchivioCodiciPostati();
    // "EB01" gets 10 + 5 = 15 at position 0, and "X000" gets the 1 of position 1.
    sbPostaCodiciEnteBilaterale(riga.data(), p.data(), m.data(), conBase.data(), tabebi.data(),
                                qualifica.data());
    // EB01: the row's base and both parts; X000: the payslip's contribution base.
    EXPECT_EQ(dichiaratoDA("EB01"), "500.00/15.00/1");
    EXPECT_EQ(dichiaratoDA("X000"), "1500.00/1.00/1");

    // In August 2010 the EBNA item is not declared yet; in September it takes the row's amount.
    const std::string agosto = parametri(2010, 8);
    // Only the parameters say August, while the worker record and the payslip stay on September.
    // The exclusion of "EBNA" therefore follows the parameters, and the "ENT2" item still carries
    // 9/2010.
    sbPostaVociEnteRiga9003(riga.data(), agosto.data(), m.data(), conBase.data(), tabebi.data());
    EXPECT_EQ(riassunto(items9003()), "ENT2 9/2010 1.00;");
    sbPostaVociEnteRiga9003(riga.data(), p.data(), m.data(), conBase.data(), tabebi.data());
    // The second call processes both items of the body again, so only the "EBNA" items are picked
    // out for the checks.
    std::vector<Item9003> ebna;
    for (const Item9003& i : items9003())
        if (i.codice == "EBNA") ebna.push_back(i);
    // The reference amount is 10 + 5 + 2 = 17: both parts of position 0 plus the arrears of the
    // row.
    ASSERT_EQ(riassunto(ebna), "EBNA 9/2010 17.00;");
    EXPECT_EQ(ebna[0].aggiuntivo, "17.00") << "indicator 'I': the first part";
    EXPECT_EQ(ebna[0].importo, "0.00");
}

// The same rule through the payslip's body rows: August 2010 leaves "EBNA" out, September
// declares it with the July and August arrears, once even when the payslip has two rows.
TEST_F(EntiBilateraliArchivi, RigheEBNADaSettembre2010ConGliArretrati) {
    kal::testing::aggiungiRecord("/usr/pag/base/tabebi", ente(4, 1)
                                                             .testo("EB_PARTE_ITEM", "I")
                                                             .testo("EB_DICHIARA_ITEM", "S", 0)
                                                             .testo("EB_CODICE_ITEM", "EBNA", 0)
                                                             .dati());
    kal::testing::aggiungiRecord(
        "/usr/pag/base/tabebi",
        ente(5, 1).testo("EB_DICHIARA_ITEM", "S", 0).testo("EB_CODICE_ITEM", "ENT2", 0).dati());
    // The assistance record number is 0 and its amounts are zero, as this test takes its amounts
    // from the body rows.
    const Busta luglio = busta(2010, 7, 0, "0", "0", "0");
    const Busta agosto = busta(2010, 8, 0, "0", "0", "0");
    const Busta settembre = busta(2010, 9, 0, "0", "0", "0");
    rigaEnte(luglio, 4, "100", "10", "1");
    rigaEnte(agosto, 4, "100", "20", "2");
    rigaEnte(settembre, 4, "100", "30", "3");
    // The second row makes the September posting pass through two bodies. Arrears added once for
    // each row would show July and August twice.
    rigaEnte(settembre, 5, "100", "0", "4");
    postaRighe(luglio, 2010, 7);
    postaRighe(agosto, 2010, 8);
    EXPECT_TRUE(items9003().empty()) << riassunto(items9003());
    // The items add the two parts of each row: 10 + 1, 20 + 2 and 30 + 3 for "EBNA", and 0 + 4 for
    // "ENT2".
    postaRighe(settembre, 2010, 9);
    EXPECT_EQ(riassunto(items9003()),
              "EBNA 7/2010 11.00;EBNA 8/2010 22.00;EBNA 9/2010 33.00;ENT2 9/2010 4.00;");
    EXPECT_TRUE(prompt.mostrati().empty());
}

// A quarterly body posts nothing in May and, in June, the codes of the April-June payslips; a
// body paid through the quarterly rate record posts the rows' contribution on June, its payment
// month.
TEST_F(EntiBilateraliArchivi, RigheDiEntiTrimestrali) {
    std::string codice(512, ' ');
    pds::setTesto(codice.data(), cdm::CDM_CODICE, "EB02");
    segniCodice(codice);
    pds::setIntero(codice.data(), cdm::CDM_SEZIONE, 9);
    kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice);
    // Body 6 is quarterly by its own periodicity of 3. Body 7 has periodicity 1, yet it waits for
    // June as well, because its rate record 2 names the payment months.
    kal::testing::aggiungiRecord("/usr/pag/base/tabebi",
                                 ente(6, 3).testo("EB_CODICE_DM10", "EB02", 0).dati());
    kal::testing::aggiungiRecord("/usr/pag/base/tabebi",
                                 ente(7, 1).intero("EB_ALIQUOTA", 2).dati());
    std::vector<Busta> buste;
    // All three payslips and their rows are stored before the first posting. The empty results for
    // April and May thus come from the month being posted and not from absent data.
    for (int mese = 4; mese <= 6; ++mese) {
        buste.push_back(busta(2024, mese, 0, "0", "0", "0"));
        rigaEnte(buste.back(), 6, "100", "10", "1");
        rigaEnte(buste.back(), 7, "0", "0", "0", "200", "2");
    }
    postaRighe(buste[0], 2024, 4);
    postaRighe(buste[1], 2024, 5);
    EXPECT_EQ(dichiaratoDA("EB02"), "");
    EXPECT_EQ(dichiaratoDA("EB01"), "");
    postaRighe(buste[2], 2024, 6);
    // "EB02" sums three rows: 3 x 100 = 300 and 3 x (10 + 1) = 33. "EB01" takes the other pair of
    // fields: 3 x 200 = 600 and 3 x 2 = 6.
    EXPECT_EQ(dichiaratoDA("EB02"), "300.00/33.00/1");
    EXPECT_EQ(dichiaratoDA("EB01"), "600.00/6.00/1");
}

}  // namespace
}  // namespace kal::filing
