// The workforce count of a month and position with its leavers counted as substituted, the
// payslip scan of the workforce count (which payslips belong to a leaver's current
// employment) and the yearly contribution of the employees of the year before.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/company_items/dipendenti_sostituiti.hpp"
#include "filing_engine/company_items/forza_aziendale.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;

// Calls the visitor straight on single payslips, without archives. In the cases shown a result of
// 2 comes with trovata at 1 and a result of 1 with trovata still at 0, so both outputs are checked
// together.
TEST(VisitaBustaRapportoCorrente, FermaSullaBustaDelRapportoCorrente) {
    struct Caso {
        // Dates are bare day numbers and 0 is an empty date. A termination counts here when the
        // two hiring dates agree (1000 and 1000) or the master has none; 900 against 1000 is an
        // earlier employment. A '5' in byte 218 decides the matter even without a termination.
        int32_t assunzioneAnagrafica, assunzioneBusta, cessazione;
        char byte218;
        int esito, trovata;
    };
    const Caso casi[] = {
        {1000, 1000, 2000, ' ', 2, 1},  // termination of the current hiring
        {1000, 900, 2000, ' ', 1, 0},   // termination of an earlier hiring
        {0, 900, 2000, ' ', 2, 1},      // a master without hiring date: any termination
        {1000, 1000, 0, ' ', 1, 0},     // no termination
        {1000, 900, 0, '5', 2, 1},      // marked as of the current employment
    };
    for (const Caso& c : casi) {
        std::string anagrafica(2048, '\0'), busta(2400, '\0');
        pds::setData(anagrafica.data(), dp::DIP_DATA_ASSUNZIONE, c.assunzioneAnagrafica);
        pds::setData(busta.data(), bu::BU_DATA_ASSUNZIONE, c.assunzioneBusta);
        pds::setData(busta.data(), bu::BU_DATA_CESSAZIONE, c.cessazione);
        pds::setLettera(busta, bu::BU_STATO_RAPPORTO, c.byte218);
        ContestoRapportoCorrente contesto{anagrafica.data()};
        EXPECT_EQ(fnVisitaBustaRapportoCorrente(busta.data(), &contesto), c.esito)
            << c.assunzioneBusta << " " << c.cessazione << " " << c.byte218;
        EXPECT_EQ(contesto.trovata, c.trovata);
    }
}

// The year of the run. The employee records are written under ANNO - 1, so with 2024 they are
// those of 2023, and a termination of 30 June 2023 falls inside their year.
constexpr int ANNO = 2024;

// Builds a company whose yearly contribution comes from the tabe row with code AN01. The
// constructor prepares the tables; the test adds employees of the year before with dipendente and
// then runs March on its parameters and on azienda.
class CessatiAnnoPrecedente : public ::testing::Test {
  protected:
    CessatiAnnoPrecedente() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_ril", "tele_da", "mtele"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        fnCambiaCartellaAzienda(prova::AZIENDA, "pag");
        for (const char* a : {"buste", "dip"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"codm10", "tabe", "inps"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        namespace cd = pds::codm10;
        std::string codice(static_cast<std::size_t>(cd::tracciato.lunghezza), ' ');
        pds::setTesto(codice.data(), cd::CDM_CODICE, "AN01");
        // The four flags from the workers' one on.
        std::memcpy(pds::posto(codice.data(), cd::CDM_FLAG_LAVORATORI), "XXXX", 4);
        pds::setIntero(codice.data(), cd::CDM_SEZIONE, 9);
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        std::string tabe =
            testing::CostruttoreRecord("tabe").testo("TE_TIPO", "1").intero("TE_NUMERO", 1).dati();
        namespace te = pds::tabe;
        // Month 3 is the month the test runs for. A base of 500 at a rate of 2 gives 500 x 2 / 100
        // = 10.00, the whole amount expected for one worker.
        pds::setIntero(tabe.data(), te::TE_MESE_ANNUALE, 3);
        pds::setTesto(tabe.data(), te::TE_CODICE_ANNUALE, "AN01");
        pds::setDec(tabe.data(), te::TE_IMPONIBILE_ANNUALE, kal::testing::dec("500"));
        pds::setDec(tabe.data(), te::TE_ALIQUOTA_ANNUALE, kal::testing::dec("2"));
        kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe);
        kal::testing::aggiungiRecord("/usr/pag/base/inps", testing::CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", prova::AZIENDA)
                                                               .intero("IN_NUMERO", 1)
                                                               .testo("IN_CODICE", POSIZIONE)
                                                               .dati());
        azienda.assign(2048, ' ');
        pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, prova::AZIENDA);
        pds::setTesto(azienda.data(), pds::ditte::DT_CONTRIBUTO_ANNUALE, "N");
        pds::setDec(azienda.data(), pds::ditte::DT_IMPONIBILE_ANNUALE, kal::testing::dec("0"));
    }

    // An employee record of the year before, hired in 2020, flagged for the yearly contribution.
    static void dipendente(int numero, const char* lavoratore, int32_t cessazione = 0,
                           char contributo = 'S') {
        std::string r(2048, ' ');
        pds::setLettera(r, dp::DIP_TIPO, 'A');
        pds::setIntero(r.data(), dp::DIP_NUMERO, numero);
        pds::setIntero(r.data(), dp::DIP_ANNO, ANNO - 1);
        pds::setTesto(r, dp::DIP_CODICE_LAVORATORE, lavoratore);
        pds::setData(r.data(), dp::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2020, 5, 1));
        // Zero is written out too, so that an employee without a termination does not depend on
        // the blanks that fill the record.
        pds::setData(r.data(), dp::DIP_DATA_CESSAZIONE, cessazione);
        pds::setIntero(r.data(), dp::DIP_POSIZIONE_INPS, 1);
        pds::setIntero(r.data(), dp::DIP_CENTRO_COSTO, 4);
        pds::setIntero(r.data(), dp::DIP_SEDE_LAVORO, 5);
        pds::setLettera(r, dp::DIP_CONTRIBUTO_ANNUALE, contributo);
        // ASSERT_EQ needs a function returning void and on failure leaves only this helper: the
        // test itself goes on, without the record.
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", r), 0);
    }

    static constexpr const char* POSIZIONE = "1234567890";
    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    std::string azienda;
};

// Five records must leave a single contribution. Employees 7 and 8 share a worker code and count
// once, which keeps the amount at 10.00 and not 20.00; 9 has left, 10 lacks the flag and 11
// already has a declaration record.
TEST_F(CessatiAnnoPrecedente, OgniLavoratoreUnaVoltaSoloSeDaTrattare) {
    dipendente(7, "AAAAAA80A01H501R");  // two records of the same worker
    dipendente(8, "AAAAAA80A01H501R");
    dipendente(9, "BBBBBB80A01H501R", core::numeroGiorno(2023, 6, 30));  // left in the year before
    dipendente(10, "CCCCCC80A01H501J", 0, ' ');                          // not flagged
    dipendente(11, "DDDDDD80A01H501S");  // already declared this month
    // Year 2024, month 3 and the position are those of the run, and the worker code is that of
    // employee 11, whose own record is flagged just like that of 7.
    kal::testing::aggiungiRecord(
        "/usr/lav/0001/mtele",
        prova::recordTele("mtele", "DC", ANNO, 3, POSIZIONE, "DDDDDD80A01H501S"));
    std::string p = prova::parametri(ANNO, 3);
    sbElaboraCessatiAnnoPrecedente(p.data(), azienda.data());
    EXPECT_EQ(prova::vociTeleDA(false), "AN01 10.00;");
    // The parameters are passed as a writable block. These four fields must read 0 afterwards, so
    // that no worker's number or working value stays behind for the next user of the block.
    for (const pds::Campo* campo : {&pds::parametri::PAR_DIPENDENTE, &pds::parametri::PAR_LAVORO_1,
                                    &pds::parametri::PAR_LAVORO_2, &pds::parametri::PAR_LAVORO_3})
        EXPECT_EQ(pds::intero(p.data(), *campo), 0) << campo->nome;
}

// The employees of the workforce count, each with what the count makes of it.
class ContaForzaAziendale : public prova_anagrafica::FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a : {"dip", "buste", "abuste", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"inps", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        // Number 1 is the position being counted. Number 2 exists so that employee 4 belongs to a
        // real but different position, and is not left out merely for a missing row.
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(1, POSIZIONE));
        kal::testing::aggiungiRecord("/usr/pag/base/inps", posizione(2, "9999999999"));
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", testing::CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", 1)
                                                                .dati());
        ASSERT_EQ(sbCreaArchivioDipSost(), 0);
    }
    // Drops the list after each test, so that a worker listed by one is not found by the next.
    void TearDown() override { sbCancellaArchivioDipSost(); }

    // The defaults describe an employee in position 1 without termination, substitution or code,
    // so a case names only what sets it apart: {1, '7'} alone is already counted, and "ABCD" as
    // codice1550 is enough to leave employee 2 out.
    struct Dipendente {
        int numero;
        char stato;
        int sostituzione = 0;
        int32_t cessazione = 0;
        const char* codice1550 = "    ";
        int posizione = 1;
        int qualifica = 0;
        char tipoLavoratore = ' ';  // of the supplementary data
    };

    // Ten letters and six digits make a 16-character code: 5 gives LAVORATORE000005. The lookups
    // in the list go through this same function, so both sides agree on the key.
    static std::string lavoratore(int numero) { return fmt::format("LAVORATORE{:06d}", numero); }

    // Writes the employee and the supplementary record under the same type, number and year. The
    // worker type lies in the second, while class, termination and position lie in the first.
    static void aggiungiDipendente(const Dipendente& d, int anno) {
        std::string r(2048, ' ');
        pds::setLettera(r, dp::DIP_TIPO, 'A');
        pds::setIntero(r.data(), dp::DIP_NUMERO, d.numero);
        pds::setIntero(r.data(), dp::DIP_ANNO, anno);
        pds::setTesto(r, dp::DIP_CODICE_LAVORATORE, lavoratore(d.numero));
        pds::setData(r.data(), dp::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2005, 1, 1));
        pds::setLettera(r, dp::DIP_CLASSE_LAVORATORE, d.stato);
        pds::setIntero(r.data(), dp::DIP_SOSTITUZIONE, d.sostituzione);
        pds::setData(r.data(), dp::DIP_DATA_CESSAZIONE, d.cessazione);
        pds::setTesto(r, dp::DIP_VOCE_FONDO, d.codice1550);
        pds::setIntero(r.data(), dp::DIP_POSIZIONE_INPS, d.posizione);
        pds::setIntero(r.data(), dp::DIP_QUALIFICA_301, d.qualifica);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", r), 0);
        namespace da = pds::dipa;
        std::string a(2048, ' ');
        pds::setLettera(a, da::DA_TIPO, 'A');
        pds::setIntero(a.data(), da::DA_NUMERO, d.numero);
        pds::setIntero(a.data(), da::DA_ANNO, anno);
        pds::setLettera(a, da::DA_TIPO_LAVORATORE, d.tipoLavoratore);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dipa", a), 0);
    }

    // A payslip of the employee with its byte 218 and, when given, the contribution type of its
    // new-adjustment data.
    static void aggiungiBusta(int anno, int numero, int mese, char byte218,
                              const char* contribuzione = nullptr) {
        const std::string b = busta(anno, numero, mese, 'B')
                                  .testo("BU_STATO_RAPPORTO", std::string(1, byte218))
                                  .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        // A null type leaves out the adjustment record altogether. Two blanks are a different
        // case: employees 5 and 7 have the record, with a blank type in it.
        if (contribuzione == nullptr) return;
        namespace ab = pds::abuste;
        std::string nc(2048, ' ');
        // The new-adjustment data ('E') under the payslip's key.
        const auto chiave = static_cast<std::size_t>(bu::BU_NUMERO.fine());
        // The key runs from the start of the record to the end of BU_NUMERO. As many bytes are
        // replaced as are copied, so nc keeps its 2048 bytes and the fields after the key stay in
        // place.
        nc.replace(0, chiave, b, 0, chiave);
        pds::setLettera(nc, ab::AB_TIPO, 'E');
        pds::setTesto(nc.data(), ab::AB_TIPO_CONTRIBUZIONE, contribuzione);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/abuste", nc), 0);
    }

    static constexpr const char* POSIZIONE = "1234567890";
};

// Twelve employees go through one call. Each ends in one of three ways: added to the counter,
// listed as substituted, or neither; no case expects both.
TEST_F(ContaForzaAziendale, ContaISospesiEdElencaICessatiSostituiti) {
    constexpr int anno = 2024, mese = 3;
    const int32_t nelMese = core::numeroGiorno(anno, mese, 10);
    // The month before is plain mese - 1, here and for the earlier payslip below, so mese has to
    // stay above 1.
    const int32_t prima = core::numeroGiorno(anno, mese - 1, 28);
    struct Caso {
        Dipendente d;
        // Kept as a character code: '0' is 48 and does write a payslip, with '0' in byte 218,
        // while the number 0 means no payslip.
        int busta218 = 0;                     // payslip of the month, when not 0
        const char* contribuzione = nullptr;  // its contribution type
        bool bustaMesePrima = false;          // payslip of the month before of the current hiring
        bool contato = false, sostituito = false;
    };
    // Some cases isolate one cause. Employees 5 and 7 differ only in the worker type, 'T' or 'Q';
    // 8 and 10 only in the substitution; 11 and 12 only in the payslip of February, which keeps 12
    // off the list.
    const Caso casi[] = {
        {{1, '7'}, 0, nullptr, false, true, false},
        {{2, '7', 0, 0, "ABCD"}, 0, nullptr, false, false, false},            // code at 1550
        {{3, '7'}, '1', nullptr, false, false, false},                        // flagged payslip
        {{4, '7', 0, 0, "    ", 2}, 0, nullptr, false, false, false},         // another position
        {{5, '7', 0, 0, "    ", 1, 1, 'T'}, '0', "  ", false, false, false},  // type 'T'
        {{6, '7', 0, 0, "    ", 1, 1, 'T'}, 0, nullptr, false, true, false},  // no type read
        {{7, '7', 0, 0, "    ", 1, 1, 'Q'}, '0', "  ", false, true, false},
        {{8, '3', 1, nelMese}, 0, nullptr, false, false, true},    // leaves in the month
        {{9, '5', 1, prima}, 0, nullptr, false, false, false},     // left before
        {{10, '3', 0, nelMese}, 0, nullptr, false, false, false},  // no substitution
        {{11, '6', 1}, 0, nullptr, false, false, true},            // no payslip before
        {{12, '6', 1}, 0, nullptr, true, false, false},
    };
    int attesi = 0;
    for (const Caso& c : casi) {
        aggiungiDipendente(c.d, anno);
        if (c.busta218 != 0)
            aggiungiBusta(anno, c.d.numero, mese, static_cast<char>(c.busta218), c.contribuzione);
        if (c.bustaMesePrima) aggiungiBusta(anno, c.d.numero, mese - 1, '5');
        attesi += c.contato ? 1 : 0;
    }
    // Starting from 10 shows that the function adds to the caller's counter instead of setting it:
    // employees 1, 6 and 7 bring it to 13.
    int contatore = 10;
    EXPECT_EQ(fnContaDipendentiForzaAziendale(prova::AZIENDA, anno, mese, POSIZIONE, &contatore),
              0);
    EXPECT_EQ(contatore, 10 + attesi);
    for (const Caso& c : casi)
        EXPECT_EQ(fnEsisteDipSost(lavoratore(c.d.numero).c_str()), c.sostituito ? 1 : 0)
            << c.d.numero;
}

TEST_F(ContaForzaAziendale, Contribuzione94DaGiugno2011Conta) {
    aggiungiDipendente({5, '7', 0, 0, "    ", 1, 1, 'T'}, 2011);
    for (int mese : {5, 6})
        aggiungiBusta(2011, 5, mese, '0', "94");
    for (int mese : {5, 6}) {
        int contatore = 0;
        fnContaDipendentiForzaAziendale(prova::AZIENDA, 2011, mese, POSIZIONE, &contatore);
        // May 2011 keeps the worker type 'T' of the employee; from June "94" makes it '4'.
        EXPECT_EQ(contatore, mese == 6 ? 1 : 0) << mese;
    }
}

TEST_F(ContaForzaAziendale, ArchivioDipendentiMancante) {
    testing::PromptScriptato prompt;
    // The message is announced before the call that raises it; its path shows that company 2 reads
    // its own folder, 0002, where no archive has been made.
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0002/dip");
    int contatore = 0;
    // A failed opening gives -1 and leaves the counter as the caller set it, so the result has to
    // be read before the count is used.
    EXPECT_EQ(fnContaDipendentiForzaAziendale(2, 2024, 3, POSIZIONE, &contatore), -1);
    EXPECT_EQ(contatore, 0);
}

}  // namespace
}  // namespace kal::filing
