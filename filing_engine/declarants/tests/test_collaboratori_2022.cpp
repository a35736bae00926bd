// The 2022 items of the collaborators of the collaborators' payroll: "M219" and "M220" of July
// 2022 on the base payslips of January to April, and the October to December 2022 recovery
// "E775"/"E776" of the contributions declared in excess on the pay above the daily ceiling of the
// payslips paid in July to September.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/collaboratori_sub_contributi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contrmin.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/connessione.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using kal::testing::dec;
namespace cm = pds::sub_contrmin;
namespace sb = pds::sub_buste;

constexpr int COLLABORATORE = 5;
constexpr const char* POSIZIONE = "7012345678";
constexpr const char* CODICE_FISCALE = "VRDLGU65M12F205R";
using Voci = std::map<std::string, std::string>;

class Collaboratori2022 : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base", "/usr/sub/0001"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_ril", "tsub_ril", "mtele"})
            prova::creaDaModello(a);
        kal::testing::creaArchivio("sub_buste", "/usr/sub/0001/buste");
        kal::testing::creaArchivio("codm10", "/usr/pag/base/codm10");
        for (const char* codice : {"M219", "M220", "R808", "R809", "E775", "E776"}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), pds::codm10::CDM_CODICE, codice);
            for (const pds::Campo* c :
                 {&pds::codm10::CDM_FLAG_LAVORATORI, &pds::codm10::CDM_FLAG_IMPONIBILE,
                  &pds::codm10::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), *c, "X");
            pds::setIntero(r.data(), pds::codm10::CDM_SEZIONE, 5);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/codm10", r), 0);
        }
        collaboratore_.assign(2048, '\0');
        pds::setIntero(collaboratore_.data(), pds::sub_dip::SD_CODICE, COLLABORATORE);
        dittaSub_.assign(2048, '\0');
        pds::setTesto(dittaSub_.data(), pds::sub_ditte::DS_TIPO, "A");
        pds::setIntero(dittaSub_.data(), pds::sub_ditte::DS_DITTA, prova::AZIENDA);
    }

    // The contribution minimums: "P300" at `p300` %, "P400" at 1 %, "M219" at `m219` % on the
    // base of selector `selettore`, a daily ceiling of 100.00.
    static std::string minimali(const char* p300, const char* m219, char selettore) {
        std::string m(512, '\0');
        pds::setTesto(m.data(), cm::CM_TIPO, "A");
        const struct {
            const char* codice;
            const char* aliquota;
            char base;
        } codici[] = {{"P300", p300, '1'}, {"P400", "1", '1'}, {"M219", m219, selettore}};
        for (int i = 0; i < 3; ++i) {
            pds::setTesto(m.data(), cm::CM_CODICE_CONTRIBUTO, codici[i].codice, i);
            pds::setDec(m.data(), cm::CM_ALIQUOTA, dec(codici[i].aliquota), i);
            pds::setLettera(m.data(), cm::CM_BASE, codici[i].base, i);
        }
        pds::setDec(m.data(), cm::CM_MASSIMO, dec("100"));
        return m;
    }

    // A payslip of 2022 of the collaborator: month, kind, days, pay (698), the amount at 517 and
    // the payment date's month (day 27).
    static std::string busta(int mese, char genere, int giorni, const char* paga,
                             const char* importo517, int mesePagamento, int numero = 1) {
        std::string b(2048, '\0');
        char* r = b.data();
        pds::setTesto(r, sb::SB_TIPO, "B");
        pds::setIntero(r, sb::SB_ANNO, 2022);
        pds::setIntero(r, sb::SB_COLLABORATORE, COLLABORATORE);
        pds::setIntero(r, sb::SB_MESE, mese);
        pds::setLettera(r, sb::SB_GENERE, genere);
        pds::setIntero(r, sb::SB_NUMERO, numero);
        pds::setIntero(r, sb::SB_GIORNI, giorni);
        pds::setDec(r, sb::SB_IMPONIBILE_INPS, dec(paga));
        pds::setDec(r, sb::SB_IMPORTO_517, dec(importo517));
        pds::setData(r, sb::SB_DATA_PAGAMENTO, core::numeroGiorno(2022, mesePagamento, 27));
        return b;
    }
    static void paga(const std::string& b) {
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/sub/0001/buste", b), 0);
    }

    std::string parametri(int mese) const {
        std::string p = prova::parametri(2022, mese);
        pds::setIntero(p.data(), pds::parametri::PAR_DIPENDENTE, COLLABORATORE);
        return p;
    }
    static std::string mtele(int mese) {
        return prova::recordTele("mtele", "DC", 2022, mese, POSIZIONE, CODICE_FISCALE);
    }

    // The R808 and R809 contributions reconciled for the collaborator in a month of 2022.
    static void riconciliato(int mese, const char* r808, const char* r809) {
        namespace ril = pds::tele_ril;
        std::string r(2048, '\0');
        pds::setTesto(r.data(), ril::RIL_TIPO, "A");
        pds::setIntero(r.data(), ril::RIL_ANNO, 2022);
        pds::setIntero(r.data(), ril::RIL_MESE, mese);
        pds::setIntero(r.data(), ril::RIL_NUMERO_POSIZIONE, 1);
        pds::setIntero(r.data(), ril::RIL_DIPENDENTE, COLLABORATORE);
        pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, "R808", 0);
        pds::setDec(r.data(), ril::RIL_IMPORTO_DEBITO, dec(r808), 0);
        pds::setTesto(r.data(), ril::RIL_CODICE_DEBITO, "R809", 1);
        pds::setDec(r.data(), ril::RIL_IMPORTO_DEBITO, dec(r809), 1);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/tsub_ril", r), 0);
    }

    // The items posted, code to amount.
    static Voci postati() {
        Voci voci;
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'r', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
            voci[std::string(pds::testo(r.data(), pds::tele_da::DA_CODICE_RT))] =
                kal::testing::importo(r.data(), pds::tele_da::DA_IMPORTO_RT);
        return voci;
    }
    static void svuota() {
        isam::ArchivioAperto a("/usr/lav/0001/tele_da", 'u', 'm');
        std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
        while (a.leggiPrimo(r) == 0)
            ASSERT_EQ(a.cancella(r), 0);
    }

    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    std::string collaboratore_, dittaSub_;
};

// July 2022: "M219" on the January to April base payslips' pay (selector 1) or amounts at 517
// (selector 2); "M220" at 0.94 % on the pay within the daily ceiling only with the rates 1.060
// and 2.220. An additional payslip and the May payslip do not count.
TEST_F(Collaboratori2022, VociM219M220DiLuglio2022) {
    paga(busta(1, 'B', 20, "1500", "1000", 1));   // ceiling 2,000.00: 1,500.00
    paga(busta(3, 'B', 10, "1800", "1200", 3));   // ceiling 1,000.00: 1,000.00
    paga(busta(3, 'A', 10, "700", "700", 3, 2));  // additional
    paga(busta(5, 'B', 10, "900", "900", 5));     // after April
    const struct {
        const char* nome;
        const char* p300;
        const char* m219;
        char selettore;
        Voci attese;
    } casi[] = {
        {"selettore 1 con M220", "2.220", "1.060", '1', {{"M219", "34.98"}, {"M220", "23.50"}}},
        {"selettore 2 senza M220", "2.000", "1.060", '2', {{"M219", "23.32"}}},
        {"selettore 3: nessuna base", "2.220", "1.060", '3', {}},
        {"senza aliquota M219", "2.220", "0", '1', {}},
    };
    const std::string p = parametri(7), m = mtele(7);
    const std::string corrente = busta(7, 'B', 20, "1000", "0", 7);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        svuota();
        const std::string minimi = minimali(c.p300, c.m219, c.selettore);
        sbPostaVociM219M220(prova::AZIENDA, p.data(), m.data(), corrente.data(), minimi.data());
        EXPECT_EQ(postati(), c.attese);
    }
}

// The excess recomputed for the payslips paid in July (one of 20 days with 2,600.00: 600.00 above
// the ceiling, 198.00 at 33 % and 6.00 at 1 %) and in August (none above): what was declared in
// excess in July is recovered, once, in the company's recovery month.
TEST_F(Collaboratori2022, RecuperoE775E776DelleEccedenzeDichiarate) {
    paga(busta(7, 'B', 20, "2600", "0", 7));
    paga(busta(8, 'B', 20, "1500", "0", 8));
    paga(busta(9, 'B', 20, "3000", "0", 10));  // paid in October: not looked at
    for (int mese : {7, 8})
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", mtele(mese)), 0);
    riconciliato(7, "250", "6");   // 52.00 of R808 in excess, R809 as due
    riconciliato(8, "30", "3.5");  // nothing was due in August
    const std::string minimi = minimali("33", "0", ' ');
    const std::string corrente = busta(11, 'B', 20, "1000", "0", 11);
    auto recupera = [&](int mese) {
        const std::string p = parametri(mese), m = mtele(mese);
        sbPostaRecuperoE775E776(p.data(), dittaSub_.data(), corrente.data(), collaboratore_.data(),
                                m.data(), nullptr, minimi.data());
    };

    pds::setIntero(dittaSub_.data(), pds::sub_ditte::DS_MESE_RECUPERO_2022, 12);
    recupera(11);
    EXPECT_EQ(postati(), Voci{}) << "not the company's recovery month";

    pds::setIntero(dittaSub_.data(), pds::sub_ditte::DS_MESE_RECUPERO_2022, 0);
    recupera(11);
    EXPECT_EQ(postati(), (Voci{{"E775", "82.00"}, {"E776", "3.50"}}));

    // Once declared in November, a December run recovers nothing more.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", mtele(11)), 0);
    recupera(12);
    EXPECT_EQ(postati(), (Voci{{"E775", "82.00"}, {"E776", "3.50"}}));
}

long righeLette = 0;
void contaRighe(sqlite3_stmt*, bool) {
    ++righeLette;
}

// What was declared counts only in a month with a record of the collaborator's own: his records
// lie under a later position among the other workers' records, are reached by the key under each
// position, and the other workers' records are not all read.
TEST_F(Collaboratori2022, DichiaratoDelMeseConUnRecordDelCollaboratore) {
    const auto sotto = [](const char* tipo, int mese, const char* posizione,
                          const std::string& lavoratore) {
        return prova::recordTele("mtele", tipo, 2022, mese, posizione, lavoratore);
    };
    std::vector<std::string> registrati = {sotto("DC", 7, "0000000001", "AAAAAA60A01H501N"),
                                           sotto("DC", 7, "0000000001", "ZZZZZZ60A01H501Y"),
                                           sotto("DC", 7, POSIZIONE, CODICE_FISCALE),
                                           sotto("DC", 8, "0000000001", "AAAAAA60A01H501N"),
                                           sotto("DI", 8, POSIZIONE, CODICE_FISCALE),
                                           sotto("DC", 9, POSIZIONE, CODICE_FISCALE)};
    for (int i = 0; i < 30; ++i)
        for (int mese : {7, 8})
            registrati.push_back(
                sotto("DC", mese, "5000000000", "BNCMRA" + std::to_string(60 + i) + "A01H501B"));
    for (const std::string& r : registrati)
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", r), 0);
    riconciliato(7, "250", "6");
    riconciliato(8, "30", "3.5");
    isam::ArchivioAperto archivio("/usr/lav/0001/mtele", 'r', 'm');
    ASSERT_TRUE(archivio);
    const struct {
        int mese;
        const char* recuperoP;
        const char* recuperoQ;
    } casi[] = {{7, "250.00", "6.00"}, {8, "0.00", "0.00"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.mese);
        const std::string p = parametri(c.mese), m = mtele(c.mese);
        std::string totaleP(7, '\0'), recuperoP(7, '\0'), totaleQ(7, '\0'), recuperoQ(7, '\0');
        for (std::string* d : {&totaleP, &recuperoP, &totaleQ, &recuperoQ})
            core::Dec().salva(d->data(), 7);
        righeLette = 0;
        isam::impostaOsservatoreIstruzioni(contaRighe);
        sbConfrontaEccedenzeDichiarate(archivio, m.data(), c.mese, p.data(), collaboratore_.data(),
                                       totaleP.data(), recuperoP.data(), totaleQ.data(),
                                       recuperoQ.data());
        isam::impostaOsservatoreIstruzioni(nullptr);
        EXPECT_EQ(core::Dec::carica(recuperoP.data(), 7).testo(2), c.recuperoP);
        EXPECT_EQ(core::Dec::carica(recuperoQ.data(), 7).testo(2), c.recuperoQ);
        EXPECT_LT(righeLette, 20) << "rows read";
    }
}

}  // namespace
}  // namespace kal::filing
