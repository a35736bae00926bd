/*
 * Checks the pay code that fnImpostaCodiceNR00 and fnImpostaCodiceDR00 put into a worker's tele_r
 * record. Each case builds the payslip, the employee and the tele_r record in memory, stores in
 * the archives what has to be looked up there, calls the function and reads the result from the
 * same tele_r buffer, which is changed in place. The first test also follows the counts and the
 * week number that some codes set to zero. The second needs the studio record to be in place
 * before its first call, and ends with a worker whose daily calendar decides in place of the week
 * type.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/employees/codice_retribuzione.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing {
namespace {

using namespace prova_anagrafica;

namespace tr = pds::tele_r;

// One case of the pay code: the payslip (kind, relationship state 218, Covid letter 1553, a
// suspension pay item), the tele_r record in work (taxable pay, pay code, type of week 1), the
// worker's tele_p record (absent, or with the pay amount at 735), the end of the employment and
// whether the company also holds a base payslip of the month.
struct Caso {
    const char* nome;
    // 'B' is a base payslip and 'A' an additional one, which can get NR00 only if no base payslip
    // is stored for the month.
    char genere;
    // The letter in the next field leads to a Covid code only with state '2'; with '1' it is
    // ignored.
    char stato218;
    char lettera1553;
    // Adds item 77, of class RETSOS, beside the ordinary item 12 that each case has.
    bool voceSospensione;
    const char* imponibile;
    // Four blanks mean that no code has been set yet.
    const char* codice;
    char tipoSettimana;
    bool teleP;
    // Used only when teleP is true.
    const char* importoTeleP;
    int meseCessazione;  // of 2024; 0 none
    bool bustaBaseAzienda;
    // Expected.
    const char* codiceAtteso;
    // True when the days, weeks, paid days and amount given to the record must all come back as
    // zero.
    bool conteggiAzzerati;
    // True when the week number must go from 10 to 0. In this table that goes with the Covid
    // codes, and the counts then stay as they were.
    bool settimanaAzzerata;
};

// Adds the payslip, pay-item and tele_p archives to the shared payroll fixture, together with a
// master record for March 2024.
class CodiceRetribuzione : public FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        kal::testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        kal::testing::creaArchivio("tele_p", "/usr/lav/0001/tele_p");
        // Two pay items are defined so that a payslip without a suspension still has an item to
        // look up: 77 is of the suspension class, 12 is not.
        kal::testing::aggiungiRecord("/usr/pag/base/causa", testing::CostruttoreRecord("causa")
                                                                .intero("CA_CODICE", 77)
                                                                .testo("CA_CLASSE", "RETSOS")
                                                                .dati());
        kal::testing::aggiungiRecord("/usr/pag/base/causa", testing::CostruttoreRecord("causa")
                                                                .intero("CA_CODICE", 12)
                                                                .testo("CA_CLASSE", "ORDIN")
                                                                .dati());
        // The month and year are those of the parameters used by both tests. The worker's code is
        // a starting value that the first test partly overwrites in each case.
        mtele = testing::CostruttoreRecord("mtele")
                    .testo("MT_TIPO", "DC")
                    .intero("MT_MESE", 3)
                    .intero("MT_ANNO", 2024)
                    .testo("MT_POSIZIONE", "1234567890")
                    .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                    .intero("MT_PROGRESSIVO", 1)
                    .dati();
    }

    std::string mtele;
};

TEST_F(CodiceRetribuzione, CodiciDelMese) {
    // The first row has all that NR00 needs: no taxable pay, no code, and a tele_p record with a
    // zero amount. The following rows change one condition at a time. Week type '2' or 'X' still
    // gives NR00 but keeps the counts; taxable pay, an existing CS01, an amount in tele_p or no
    // tele_p at all prevent it. Then come the additional payslips, the Covid codes, where a RETSOS
    // item gives E001 and its absence on an unpaid base payslip E000 or S000, and last NFOR for an
    // employment that ended earlier.
    const Caso casi[] = {
        {"senza paga: NR00 e conteggi azzerati", 'B', '1', ' ', false, "0", "    ", ' ', true, "0",
         0, false, "NR00", true, false},
        {"settimana di tipo 2: conteggi invariati", 'B', '1', ' ', false, "0", "    ", '2', true,
         "0", 0, false, "NR00", false, false},
        {"settimana di tipo X: conteggi invariati", 'B', '1', ' ', false, "0", "    ", 'X', true,
         "0", 0, false, "NR00", false, false},
        {"con imponibile", 'B', '1', ' ', false, "100", "    ", ' ', true, "0", 0, false, "    ",
         false, false},
        {"codice CS01 resta", 'B', '1', ' ', false, "0", "CS01", ' ', true, "0", 0, false, "CS01",
         false, false},
        {"tele_p con importi", 'B', '1', ' ', false, "0", "    ", ' ', true, "5", 0, false, "    ",
         false, false},
        {"tele_p mancante", 'B', '1', ' ', false, "0", "    ", ' ', false, "0", 0, false, "    ",
         false, false},
        {"aggiuntiva con busta base dell'azienda", 'A', '1', ' ', false, "0", "    ", ' ', true,
         "0", 0, true, "    ", false, false},
        {"aggiuntiva senza busta base: NR00", 'A', '1', ' ', false, "0", "    ", ' ', true, "0", 0,
         false, "NR00", true, false},
        {"Covid E con voce RETSOS: E001", 'A', '2', 'E', true, "100", "    ", ' ', false, "0", 0,
         false, "E001", false, true},
        {"Covid E senza voce su base senza paga: E000", 'B', '2', 'E', false, "0", "    ", ' ',
         false, "0", 0, false, "E000", false, true},
        {"Covid S senza voce su base senza paga: S000", 'B', '2', 'S', false, "0", "    ", ' ',
         false, "0", 0, false, "S000", false, true},
        {"Covid E001 gia' impostato resta", 'B', '2', 'E', false, "0", "E001", ' ', false, "0", 0,
         false, "E001", false, true},
        {"Covid E con imponibile: invariato", 'B', '2', 'E', false, "100", "    ", ' ', false, "0",
         0, false, "    ", false, false},
        {"stato 1 non e' Covid", 'A', '1', 'E', true, "100", "    ", ' ', false, "0", 0, false,
         "    ", false, false},
        {"cessato prima del mese: NFOR", 'B', '1', ' ', false, "100", "    ", ' ', false, "0", 2,
         false, "NFOR", false, false},
        {"NFOR tolto se il rapporto non e' cessato", 'B', '1', ' ', false, "100", "NFOR", ' ',
         false, "0", 3, false, "    ", false, false},
    };
    int numero = 10;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case is another employee and worker, so that the cases share the archives.
        ++numero;
        const std::string lavoratore = "LAVORATORE" + std::to_string(numero);
        // Overwrites only the first 12 of the 16 characters, so case 11 becomes
        // "LAVORATORE11501D". The numbers run from 11 to 27, always two digits, so each case has a
        // key of its own.
        std::memcpy(pds::posto(mtele.data(), pds::mtele::MT_LAVORATORE), lavoratore.data(),
                    lavoratore.size());
        auto b = busta(2024, numero, 3, c.genere)
                     .testo("BU_STATO_RAPPORTO", std::string(1, c.stato218))
                     .testo("BU_LETTERA_EVENTO", std::string(1, c.lettera1553));
        // The payslip under test is passed as a buffer and never stored; the archive receives only
        // the base payslip of the cases that ask for one.
        const std::string record = b.dati();
        if (c.bustaBaseAzienda)
            kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta(2024, numero, 3, 'B').dati());
        auto voci = testing::CostruttoreRecord("cbuste")
                        .testo("CB_TIPO", "C")
                        .intero("CB_ANNO", 2024)
                        .intero("CB_DIPENDENTE", numero)
                        .intero("CB_MESE", 3)
                        .testo("CB_GENERE", std::string(1, c.genere))
                        .intero("CB_CODICE", 12, 0)
                        .decimale("CB_IMPORTO", "10", 0);
        // Index 1 is the second item of the same record, after the ordinary item at index 0.
        if (c.voceSospensione) voci.intero("CB_CODICE", 77, 1).decimale("CB_IMPORTO", "5", 1);
        kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci.dati());
        if (c.teleP) {
            // The key-only call fills in the worker's key from the master record before the amount
            // is set and the record written. A case without tele_p skips all this, and that is not
            // the same as a zero amount: with the zero record the code becomes NR00, without a
            // record it stays blank.
            std::string tp(2048, '\0');
            ASSERT_EQ(
                fnAccessoRecordTeleP(AZIENDA, mtele.data(), tp.data(), 'C', ACCESSO_SOLO_CHIAVE),
                0);
            pds::setDec(tp.data(), pds::tele_p::TP_IMPONIBILE, kal::testing::dec(c.importoTeleP));
            ASSERT_EQ(fnAccessoRecordTeleP(AZIENDA, mtele.data(), tp.data(), 'C', ACCESSO_SCRIVI),
                      0);
        }
        // The counts start from values other than zero, so that a reset can be seen. This local tr
        // does not disturb the tr:: names below, because a name before :: is looked up only among
        // namespaces and types.
        auto tr = testing::CostruttoreRecord("tele_r")
                      .decimale("TR_IMPONIBILE", c.imponibile)
                      .testo("TR_CODICE_RETRIBUZIONE", c.codice)
                      .intero("TR_GIORNI_RETRIBUITI", 26)
                      .intero("TR_SETTIMANE", 400)
                      .intero("TR_GIORNI_PAGATI", 3)
                      .decimale("TR_IMPORTO_SPETTACOLO", "12.5")
                      .intero("TR_SETTIMANA_NUMERO", 10)
                      .testo("TR_SETTIMANA_TIPO", std::string(1, c.tipoSettimana))
                      .testo("TR_SETTIMANA_EVENTI", "ABC");
        std::string teleR = tr.dati();
        std::string datiDipendente(2048, '\0');
        // An end after the month for the running relationships, so that no payslip is searched.
        const int mese = c.meseCessazione == 0 ? 6 : c.meseCessazione;
        std::string dipendente = testing::CostruttoreRecord("dip").dati();
        // The end falls on the 10th. With month 2 it comes before March and gives NFOR; with month
        // 3 it lies inside the declared month, the employment does not count as ended before it,
        // and an NFOR already there is removed.
        pds::setData(dipendente.data(), pds::dip::DIP_DATA_CESSAZIONE, giorno(2024, mese, 10));
        const std::string p = parametri(2024, 3);

        // The return value is 0 whether or not a code was set, so the outcome has to be read from
        // teleR.
        EXPECT_EQ(fnImpostaCodiceNR00(p.data(), mtele.data(), teleR.data(), datiDipendente.data(),
                                      record.data(), dipendente.data()),
                  0);
        EXPECT_EQ(pds::testo(teleR.data(), tr::TR_CODICE_RETRIBUZIONE), c.codiceAtteso);
        const pds::Record letto(pds::tele_r::tracciato, teleR);
        EXPECT_EQ(letto.intero(pds::tele_r::TR_GIORNI_RETRIBUITI), c.conteggiAzzerati ? 0 : 26);
        EXPECT_EQ(letto.intero(pds::tele_r::TR_SETTIMANE), c.conteggiAzzerati ? 0 : 400);
        EXPECT_EQ(letto.intero(pds::tele_r::TR_GIORNI_PAGATI), c.conteggiAzzerati ? 0 : 3);
        EXPECT_EQ(letto.dec(pds::tele_r::TR_IMPORTO_SPETTACOLO),
                  c.conteggiAzzerati ? core::Dec{} : core::Dec::daTesto("12.5").value());
        EXPECT_EQ(pds::intero(teleR.data(), tr::TR_SETTIMANA_NUMERO), c.settimanaAzzerata ? 0 : 10);
    }
}

TEST_F(CodiceRetribuzione, CodiceDR00) {
    // The studio's personalisation from January 2024 makes the code apply to March.
    radice.cartellaDati("/usr/base");
    // The studio archive gets a single key of one part, the first four characters of the record.
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 1;
    chiave.parti[0] = {isam::PARTE_CARATTERI, 0, 4};
    ASSERT_EQ(isam::ais_build("/usr/base/studio", 2048, 0, &chiave, 1, 'C'), 0);
    std::string studio(2048, ' ');
    // Padded with a blank to the four characters of the key.
    pds::setTesto(studio.data(), pds::studio::ST_PROCEDURA, "lav ");
    pds::setIntero(studio.data(), pds::studio::ST_MESE_DECORRENZA, 1);
    pds::setIntero(studio.data(), pds::studio::ST_ANNO_DECORRENZA, 2024);
    kal::testing::aggiungiRecord("/usr/base/studio", studio);
    struct CasoDR00 {
        const char* nome;
        char partTime;       // payslip 187
        char tipoPartTime;   // employee 120
        const char* ore;     // employee 85
        char tipoSettimana;  // week 1
        int atteso;
    } casi[] = {
        {"part-time verticale senza ore", 'P', 'V', "0", ' ', 1},
        {"part-time misto", 'P', 'M', "0", ' ', 1},
        {"part-time orizzontale", 'P', 'O', "0", ' ', 0},
        {"tempo pieno", 'F', 'V', "0", ' ', 0},
        {"con ore settimanali", 'P', 'V', "20", ' ', 0},
        {"settimana di tipo 1", 'P', 'V', "0", '1', 0},
        {"settimana di tipo X", 'P', 'V', "0", 'X', 0},
    };
    const std::string p = parametri(2024, 3);
    int numero = 40;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string b =
            busta(2024, ++numero, 3, 'B').testo("BU_PART_TIME", std::string(1, c.partTime)).dati();
        const std::string dipendente =
            testing::CostruttoreRecord("dip")
                .testo("DIP_PART_TIME_TIPO", std::string(1, c.tipoPartTime))
                .decimale("DIP_ORE_SETTIMANALI", c.ore)
                .dati();
        std::string teleR = testing::CostruttoreRecord("tele_r")
                                .testo("TR_CODICE_RETRIBUZIONE", "    ")
                                .testo("TR_SETTIMANA_TIPO", std::string(1, c.tipoSettimana))
                                .dati();
        // Unlike the NR00 function, this one returns 1 when it sets the code and 0 when it does
        // not, so the result and the record are checked against the same expected value.
        EXPECT_EQ(
            fnImpostaCodiceDR00(p.data(), mtele.data(), teleR.data(), b.data(), dipendente.data()),
            c.atteso);
        EXPECT_EQ(pds::testo(teleR.data(), tr::TR_CODICE_RETRIBUZIONE), c.atteso ? "DR00" : "    ");
    }

    // From 2015 a sports or entertainment worker is tested on the days of his daily calendar.
    kal::testing::creaArchivio("tele_cg", "/usr/lav/0001/tele_cg");
    // A copy, so that the shared master record keeps its ordinary worker.
    std::string spettacolo = mtele;
    *pds::posto(spettacolo.data(), pds::mtele::MT_SPORTIVO_SPETTACOLO) = 'D';
    const std::string b = busta(2024, ++numero, 3, 'B').testo("BU_PART_TIME", "P").dati();
    const std::string dipendente =
        testing::CostruttoreRecord("dip").testo("DIP_PART_TIME_TIPO", "V").dati();
    // Works on a copy of the record, so the DR00 set by the first call is not there at the second,
    // and both start from a blank code.
    auto codice = [&](const std::string& teleR) {
        std::string r = teleR;
        return fnImpostaCodiceDR00(p.data(), spettacolo.data(), r.data(), b.data(),
                                   dipendente.data());
    };
    // Week type '1' made the function return 0 in the table above. It is used here on purpose: a
    // result of 1 can then come only from the calendar.
    std::string teleR = testing::CostruttoreRecord("tele_r")
                            .testo("TR_CODICE_RETRIBUZIONE", "    ")
                            .testo("TR_SETTIMANA_TIPO", "1")
                            .testo("TR_LAVORATORE", "TSTRSS80A01H501D")
                            .dati();
    // The empty month has to exist before the first call, and it also supplies the day that is
    // read and changed below.
    fnCreaCalendarioMeseVuoto(p.data(), teleR.data());
    EXPECT_EQ(codice(teleR), 1) << "no covered day: the week type of the record does not count";
    const int fd = isam::isamoo("/usr/lav/0001/tele_cg", 'u', 'm');
    ASSERT_GE(fd, 0);
    std::string giorno(256, '\0');
    namespace cg = pds::tele_cg;
    pds::setTesto(giorno.data(), cg::TCGTR_PER, "AC");
    // The worker key of the tele_r record, month to the progressive at 34.
    std::memcpy(pds::posto(giorno.data(), cg::TCGMESE), pds::posto(teleR.data(), tr::TR_MESE),
                cg::TCGDATRET.fine() - cg::TCGMESE.offset);
    // The day is read first so that the rewrite puts back the whole record with only the coverage
    // type changed.
    ASSERT_EQ(isam::isamrg(fd, giorno.data(), 0), 0);
    *pds::posto(giorno.data(), cg::TCGTIPCOP) = '1';
    ASSERT_EQ(isam::isamrw(fd, giorno.data()), 0);
    isam::isamcl(fd);
    // One covered day is enough to turn the result from 1 to 0; the tele_r record is the same in
    // both calls.
    EXPECT_EQ(codice(teleR), 0) << "a day covered by pay";
}

}  // namespace
}  // namespace kal::filing
