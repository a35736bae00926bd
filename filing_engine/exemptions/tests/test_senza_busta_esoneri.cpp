// The exemption arrears of an employee without a payslip of the month, through the builder of his
// records: the event groups they post survive into the worker's final records, with his pay code
// of the month; and the test of another employee record of the worker hired later in 2019.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/chiave_busta_prova.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/exemptions/esoneri_archivi.hpp"
#include "filing_engine/pay_records/senza_busta_mese.hpp"
#include "filing_engine/posting/assunzione_stesso_codice_2019.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/campi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing {
namespace {

using core::Dec;
using kal::testing::CostruttoreRecord;

// This code ties the fixtures together: the inps record numbered 1 carries it, the payslips refer
// to that record through BU_POSIZIONE_INPS 1, and the mtele records take it as their position.
// Changing one of the three alone breaks the link between a payslip and the worker's declared
// records.
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
// Employee number of the worker in both groups of tests. The table of AltraMatricolaAssuntaDopo
// writes 7 and 8 as plain numbers, so its rows have to follow if this value changes.
constexpr int NUMERO = 7;

using testing::dec;

// Reads a seven-byte decimal at a raw offset. The event groups need this form because their place
// is computed by the fnOffsetImportoEvento functions from the group number, not given by a
// descriptor field. There is no bounds check, so the record must reach at least seven bytes past
// the offset.
Dec letto(const std::string& record, int offset) {
    return Dec::carica(record.data() + offset, 7);
}
// The counterpart of letto for amounts located by offset; the overload below serves amounts that
// have a descriptor field.
void scrivi(std::string& record, int offset, const char* testo) {
    dec(testo).salva(record.data() + offset, 7);
}
void scrivi(std::string& record, const pds::Campo& campo, const char* testo) {
    pds::setDec(record.data(), campo, dec(testo));
}
using testing::impostaData;

// A worker of exemption kind 10 (type 7, hired on 8 January 2018) who left at the end of April
// 2018: his records of January, February and April are declared (April's carries January in its
// first event group), and May 2018, a claim month of the kind, has no payslip of his.
class SenzaBustaEsoneri : public ::testing::Test {
  protected:
    // The steps build on one another: folders first, then the archives in them, then the records.
    // The checks here are EXPECT because a fatal ASSERT returns from its function and does not
    // compile in a constructor, so a failed step is reported and the set-up goes on.
    SenzaBustaEsoneri() {
        for (const char* c :
             {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base", "/usr/pag/0001", "/usr/base"})
            radice_.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_cig", "tele_r", "tele_p", "tele_rv", "tele_s",
                              "tele_ril", "tsub_ril", "mtele", "tele_r2"})
            prova::creaDaModello(a);
        for (const char* a : {"codm10", "tabe", "inps", "tabqu", "tabco", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        prova_anagrafica::registroAzienda(1);
        std::string codice(512, ' ');
        namespace cd = pds::codm10;
        // The same code is put into DA_CODICE_ESONERO of the worker's supplementary record below,
        // so the two must change together.
        pds::setTesto(codice, cd::CDM_CODICE, "NEET");
        pds::setLettera(codice, cd::CDM_FLAG_LAVORATORI, 'X');
        pds::setLettera(codice, cd::CDM_FLAG_IMPONIBILE, 'X');
        pds::setLettera(codice, cd::CDM_FLAG_IMPORTO, 'X');
        pds::setIntero(codice.data(), cd::CDM_SEZIONE, 5);
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        std::string tabe(2048, '\0');
        pds::setLettera(tabe, pds::tabe::TE_TIPO, '1');
        pds::setIntero(tabe.data(), pds::tabe::TE_NUMERO, 1);
        scrivi(tabe, pds::tabe::TE_IMPORTO_ESONERO_TIPO_1, "8060");
        kal::testing::aggiungiRecord("/usr/pag/base/tabe", tabe);
        // Company 1, number 1: the pair that the payslips reach through their BU_POSIZIONE_INPS.
        kal::testing::aggiungiRecord("/usr/pag/base/inps", CostruttoreRecord("inps")
                                                               .testo("IN_TIPO", "A")
                                                               .intero("IN_DITTA", 1)
                                                               .intero("IN_NUMERO", 1)
                                                               .testo("IN_CODICE", POSIZIONE)
                                                               .dati());
        // Contract 01 and level A are the ones written on the payslips by mese, and the tabqu
        // record after this has code 1, the BU_QUALIFICA of the same payslips.
        kal::testing::aggiungiRecord("/usr/pag/base/tabco", CostruttoreRecord("tabco")
                                                                .testo("TC_TIPO", "1")
                                                                .testo("TC_CONTRATTO", "01")
                                                                .testo("TC_LIVELLO", "A")
                                                                .dati());
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", CostruttoreRecord("tabqu")
                                                                .testo("TQ_TIPO", "2")
                                                                .intero("TQ_CODICE", 1)
                                                                .testo("TQ_70", "  ")
                                                                .dati());
        prova::registraAziendaLavoro(prova::AZIENDA);
        // Starts the report with the recording callback; the destructor closes it, so each test
        // has its own start and end.
        sbAvviaReport(kal::testing::RegistroReport::callback, 0);
        EXPECT_EQ(fnCambiaCartellaAzienda(1, "pag"), 0);
        for (const char* a : {"dip", "dipa", "dipc", "abuste", "buste", "cbuste", "sbuste",
                              "acctfr", "rectfrso", "evcig", "evcigbs"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        EXPECT_EQ(fnCreaArchivioTempMtele("mtele700"), 0);

        // The employee record gets no DIP_DATA_ASSUNZIONE here. The hiring date of 8 January 2018
        // is set in the supplementary record, which is a separate buffer handed over beside this
        // one.
        dipendente_ = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", NUMERO)
                          .intero("DIP_ANNO", 2018)
                          .testo("DIP_COGNOME", "ROSSI")
                          .testo("DIP_NOME", "MARIO")
                          .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                          .dati();
        kal::testing::aggiungiRecord("/usr/pag/0001/dip", dipendente_);
        // These fields describe the exemption: type 7, its code, an end date well after May 2018
        // and a yearly amount of 3,000.00. One twelfth of that amount is 250.00, the figure the
        // arrears test expects for February.
        pds::setLettera(supplementari_, pds::dipa::DA_ESONERO_PRESENTE, 'S');
        impostaData(supplementari_, pds::dipa::DA_DATA_ASSUNZIONE, 2018, 1, 8);
        impostaData(supplementari_, pds::dipa::DA_FINE_ESONERO, 2020, 12, 31);
        pds::setIntero(supplementari_.data(), pds::dipa::DA_TIPO_ESONERO, 7);
        scrivi(supplementari_, pds::dipa::DA_IMPORTO_ANNUO, "3000");
        pds::setTesto(supplementari_.data(), pds::dipa::DA_CODICE_ESONERO, "NEET");
        using namespace labor::files;
        // One buffer serves the three records that have no content of their own. It is zeroed
        // again before each further write, so that bytes left by one access cannot end up in the
        // next record. The supplementary record is written from the member itself, because
        // elaboraMaggio later passes that same buffer.
        std::string dati(2048, '\0');
        EXPECT_EQ(fnLAVAccessoAnagraficaDipendentiW32(dati.data(), 2018, NUMERO, MODO_SCRIVI, 1),
                  0);
        dati.assign(2048, '\0');
        EXPECT_EQ(fnLAVAccessoNumericaDipendentiW32(dati.data(), 2018, NUMERO, MODO_SCRIVI, 1), 0);
        EXPECT_EQ(fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementari_.data(), 2018,
                                                                   NUMERO, MODO_SCRIVI, 1),
                  0);
        dati.assign(2048, '\0');
        EXPECT_EQ(fnLAVAccessoDatiSupplementariDipcDipendentiW32(dati.data(), 2018, NUMERO,
                                                                 MODO_SCRIVI, 0),
                  0);
        // The months left out matter as much as these. March has no payslip and no records at all.
        // January counts as declared because April carries 50.00 in event group 1, while nothing
        // carries February in group 2, so February is what May has to recover.
        mese(1, nullptr);
        mese(2, nullptr);
        mese(4, "50");
    }
    // The destructor body runs before the members are destroyed, so the report is closed while the
    // temporary root, the prompt and the recorder still exist.
    ~SenzaBustaEsoneri() override { fnChiudiReport(); }

    // The month's base payslip with its companion records, the worker's mtele record, his tele_r
    // record (available contributions 1,000.00 on 3,000.00, `gruppo1` in the first event group)
    // and his tele_p record. April's payslip ends the relationship.
    void mese(int m, const char* gruppo1) {
        // BU_ANNO, BU_DIPENDENTE, BU_MESE and the fields beside them identify the payslip, and the
        // companion records take their key from this buffer. An ASSERT that fails below leaves
        // only this function: the constructor still goes on to the next month.
        std::string busta = CostruttoreRecord("buste")
                                .testo("BU_TIPO", "B")
                                .intero("BU_ANNO", 2018)
                                .intero("BU_DIPENDENTE", NUMERO)
                                .intero("BU_MESE", m)
                                .testo("BU_GENERE", "B")
                                .intero("BU_NUMERO", 0)
                                .intero("BU_POSIZIONE_INPS", 1)
                                .testo("BU_CONTRATTO", "01")
                                .testo("BU_LIVELLO", "A")
                                .testo("BU_PART_TIME", "F")
                                .intero("BU_QUALIFICA", 1)
                                .data("BU_DATA", 2018, m, 1)
                                .decimale("BU_ALIQUOTA", "9.19")
                                .dati();
        impostaData(busta, pds::buste::BU_PERIODO_INIZIO, 2018, m, 1);
        // The period ends on the real last day of the month, for example 28 for February 2018.
        impostaData(busta, pds::buste::BU_PERIODO_FINE, 2018, m, fnGiorniMese(m, 2018));
        // Only April gets a leaving date, the 30th. May therefore lies wholly after the end of the
        // employment, which is what leads to the code NFOR in the first case.
        if (m == 4) impostaData(busta, pds::buste::BU_DATA_CESSAZIONE, 2018, 4, 30);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", busta), 0);
        // The companion archives hold the same key at different places, so each row names the
        // descriptor fields of its type letter and of its year. The fields are references to the
        // descriptors, not copies.
        struct Collegato {
            const char* archivio;
            const char* lettera;
            const pds::Campo &tipo, &anno;
        };
        const Collegato collegati[] = {{"cbuste", "C", pds::cbuste::CB_TIPO, pds::cbuste::CB_ANNO},
                                       {"abuste", "D", pds::abuste::AB_TIPO, pds::abuste::AB_ANNO},
                                       {"abuste", "E", pds::abuste::AB_TIPO, pds::abuste::AB_ANNO},
                                       {"sbuste", "S", pds::sbuste::SB_TIPO, pds::sbuste::SB_ANNO}};
        // One payslip gives four companion records, two of them in abuste under the letters D and
        // E. The letter is set separately because it is the part that differs; the remaining key
        // is copied from the payslip, so a change to the payslip's key carries over by itself.
        for (const auto& [archivio, lettera, tipo, anno] : collegati) {
            std::string c = CostruttoreRecord(archivio).dati();
            pds::setTesto(c.data(), tipo, lettera);
            prova::copiaChiaveBusta(c, anno, busta);
            if (*lettera == 'E') pds::setTesto(c.data(), pds::abuste::AB_TIPO_CONTRIBUZIONE, "");
            ASSERT_EQ(kal::testing::aggiungiRecord(std::string("/usr/pag/0001/") + archivio, c), 0);
        }
        std::string lavoratore = prova::recordTele("mtele", "DC", 2018, m, POSIZIONE, LAVORATORE);
        pds::setLettera(lavoratore, pds::mtele::MT_TEMPO_DETERMINATO, 'I');
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", lavoratore), 0);
        std::string teleR(4096, '\0');
        // The buffer is prepared in two steps: the first access fills in the key from the mtele
        // record, then the amounts are set, and the access with ACCESSO_SCRIVI stores the whole.
        // The tele_p record below goes the same way, with no amounts.
        fnAccessoRecordTeleR(1, lavoratore.data(), teleR.data(), 'C', ACCESSO_SOLO_CHIAVE);
        scrivi(teleR, pds::tele_r::TR_CONTRIBUTO, "1000");
        scrivi(teleR, pds::tele_r::TR_IMPONIBILE, "3000");
        // With a null argument, as for January and February, group 1 keeps its zero, so those
        // months carry no arrears.
        if (gruppo1 != nullptr) scrivi(teleR, fnOffsetImportoEvento1(1), gruppo1);
        ASSERT_EQ(fnAccessoRecordTeleR(1, lavoratore.data(), teleR.data(), 'C', ACCESSO_SCRIVI), 0);
        std::string teleP(2048, '\0');
        fnAccessoRecordTeleP(1, lavoratore.data(), teleP.data(), 'C', ACCESSO_SOLO_CHIAVE);
        ASSERT_EQ(fnAccessoRecordTeleP(1, lavoratore.data(), teleP.data(), 'C', ACCESSO_SCRIVI), 0);
    }

    // Runs the builder for May 2018 with the buffers prepared by the constructor. The mtele
    // archive is opened for this call alone and closed on return, after the result has been taken.
    // The counter is passed by address, so a test can read afterwards how far it moved.
    int elaboraMaggio() {
        parametri_ = prova::parametri(2018, 5);
        isam::ArchivioAperto mtele("/usr/lav/0001/mtele", 'u', 'm');
        EXPECT_TRUE(mtele);
        return fnElaboraDipendenteSenzaBustaMese(parametri_.data(), azienda_.data(), mtele.handle(),
                                                 dipendente_.data(), supplementari_.data(),
                                                 &contatore_, 0);
    }

    // The worker's tele_r record of May.
    std::string teleRMaggio() {
        // This mtele record is built in memory just to give the key of the read; it is not stored.
        // If the read fails, the EXPECT reports it and the caller still receives a full-length
        // buffer, so its reads by offset stay within bounds.
        const std::string chiave = prova::recordTele("mtele", "DC", 2018, 5, POSIZIONE, LAVORATORE);
        std::string r(4096, '\0');
        EXPECT_EQ(fnAccessoRecordTeleR(1, chiave.data(), r.data(), 'C', ACCESSO_LEGGI), 0);
        return r;
    }

    // Declared first on purpose of order: members are built from top to bottom and destroyed in
    // reverse, so the temporary root outlives the others.
    kal::testing::RadiceTemporanea radice_{true};
    kal::testing::PromptScriptato prompt_;
    kal::testing::RegistroReport report_;
    std::string azienda_ = [] {
        std::string a(2048, '\0');
        pds::setIntero(a.data(), pds::ditte::DT_DITTA, 1);
        return a;
    }();
    std::string dipendente_;
    std::string supplementari_ = std::string(2048, '\0');
    std::string parametri_;
    // Starts at 1, so one record written brings it to 2.
    int contatore_ = 1;
};

// The expected code is read as exactly four bytes, not up to a terminator. A new case must give at
// least four, and four zero bytes are a valid expectation for a field nobody has filled.
struct CasoArretrati {
    const char* descrizione;
    bool altraMatricola;
    const char* codice;
};

class SenzaBustaEsoneriCodice : public SenzaBustaEsoneri,
                                public ::testing::WithParamInterface<CasoArretrati> {};

// February's arrears go into May's record of the worker, which is then declared: the event group
// is still there after the records of the month are written, and the worker's pay code says his
// employment ended before May, unless another employee record of his, hired later before
// September 2019, carries the month.
TEST_P(SenzaBustaEsoneriCodice, GruppiDegliArretratiNelRecordDelMese) {
    const CasoArretrati& c = GetParam();
    // The second record is a copy, so it has the same worker code, with number 8 and a hiring date
    // of 1 June 2018. That date is after May 2018 and before September 2019, which is the
    // condition for leaving the pay code untouched.
    if (c.altraMatricola) {
        std::string altra = dipendente_;
        pds::setIntero(altra.data(), pds::dip::DIP_NUMERO, NUMERO + 1);
        impostaData(altra, pds::dip::DIP_DATA_ASSUNZIONE, 2018, 6, 1);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", altra), 0);
    }
    EXPECT_EQ(elaboraMaggio(), SENZA_BUSTA_FATTO);
    EXPECT_EQ(contatore_, 2) << "May's mtele record written";
    const std::string r = teleRMaggio();
    // The group number is the month the arrears belong to: 2 is February, 1 is January. The
    // expected 250.00 is 3,000.00 divided by 12; it is below the 1,000.00 of available
    // contributions, and quota and applied amount are equal.
    EXPECT_EQ(letto(r, fnOffsetImportoEvento1(2)), dec("250")) << "quota of group 2";
    EXPECT_EQ(letto(r, fnOffsetImportoEvento3(2)), dec("250")) << "applied of group 2";
    EXPECT_EQ(letto(r, fnOffsetImportoEvento1(1)), Dec{}) << "January already declared";
    // The comparison covers the four bytes with their zeros, so an untouched field differs from
    // one filled with blanks.
    EXPECT_EQ(pds::testo(r.data(), pds::tele_r::TR_CODICE_RETRIBUZIONE), std::string(c.codice, 4));
}

INSTANTIATE_TEST_SUITE_P(
    Matricole, SenzaBustaEsoneriCodice,
    ::testing::Values(CasoArretrati{"his only employee record", false, "NFOR"},
                      CasoArretrati{"a later employee record of his (code left as it was)", true,
                                    "\0\0\0\0"}));

TEST(AssunzioneStessoCodice2019, AltraMatricolaAssuntaDopo) {
    // The worker himself is hired on 1 March 2019. The rows test both ends of the interval: 31
    // August still counts and 1 September does not, while 1 January is before his own hiring.
    struct Caso {
        const char* descrizione;
        int numeroAltra;  // 0: none
        int anno, mese, giorno;
        int esito;
    } casi[] = {
        {"no other record", 0, 0, 0, 0, 0},
        {"hired later in August 2019", 8, 2019, 8, 31, 1},
        {"hired on 1 September 2019", 8, 2019, 9, 1, 0},
        {"hired before him", 8, 2019, 1, 1, 0},
        {"same employee number", 7, 2019, 6, 1, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // A new root for each row keeps the dip record of one case from being found by the next.
        kal::testing::RadiceTemporanea radice{true};
        radice.cartellaDati("/usr/pag/0001");
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        std::string dipendente = CostruttoreRecord("dip")
                                     .testo("DIP_TIPO", "A")
                                     .intero("DIP_NUMERO", NUMERO)
                                     .intero("DIP_ANNO", 2019)
                                     .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
                                     .dati();
        impostaData(dipendente, pds::dip::DIP_DATA_ASSUNZIONE, 2019, 3, 1);
        // In the row with the same number his own record is not stored, since the altered copy
        // below would then be a second record with the same type, number and year. The copy is
        // hired later, in June, yet the result is 0 because its number is his own.
        if (c.numeroAltra != NUMERO) {
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", dipendente), 0);
        }
        if (c.numeroAltra != 0) {
            std::string altra = dipendente;
            pds::setIntero(altra.data(), pds::dip::DIP_NUMERO, c.numeroAltra);
            impostaData(altra, pds::dip::DIP_DATA_ASSUNZIONE, c.anno, c.mese, c.giorno);
            ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", altra), 0);
        }
        EXPECT_EQ(fnIsNuovaAssunzioneStessoCFEntroAgosto2019(1, dipendente.data()), c.esito);
    }
}

// Neither the folder nor the archive is created, so opening dip fails. The expected message is
// registered before the call, and the result is -1, distinct from the 0 and 1 of a completed
// search.
TEST(AssunzioneStessoCodice2019, ArchivioMancante) {
    kal::testing::RadiceTemporanea radice{true};
    kal::testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0001/dip");
    const std::string dipendente(2048, '\0');
    EXPECT_EQ(fnIsNuovaAssunzioneStessoCFEntroAgosto2019(1, dipendente.data()), -1);
}

}  // namespace
}  // namespace kal::filing
