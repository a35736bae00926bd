// The agricultural builders' shared routines: the payslip's agricultural data, the reference
// payslip of a termination or linked payslip, the part-time code, the worker's "MC" record, the
// short-week conversion of days and the joint-company rule.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/declarants/supporto_dmag.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/azcongiu.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busta_dmag.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;
namespace lf = labor::files;
namespace ba = pds::busta_dmag;
namespace ac = pds::azcongiu;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace mt = pds::mtele;
namespace pa = pds::posagr;

// The employee every payslip in these tests belongs to, except the one deliberately stored for
// DIPENDENTE + 1.
constexpr int DIPENDENTE = 5;
// The position number carried by posizione_. The reference search compares it with the number in
// the pay-item record, so candidates that must lose are stored under another number, such as 9.
constexpr int POSIZIONE = 3;
// Logical path of the joint-company archive, kept in the shared base folder and not in a company
// folder. One test turns it into a real path to delete the files behind it.
constexpr const char* CONGIUNTE = "/usr/lav/base/azcongiu";

// Gives each test a temporary data root with empty archives and three records held in memory:
// employee, position and run parameters. The routines under test take those three as raw buffers
// and read the rest from the archives, so a test prepares a case by storing records, by changing a
// buffer, or both.
class SupportoDmag : public ::testing::Test {
  protected:
    // Folders come first, then the change of company, then the archives. A failed ASSERT here
    // makes gtest skip the test body, so no test runs on a half-built root.
    void SetUp() override {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base", "/usr/lav/base"})
            radice_.cartellaDati(c);
        ASSERT_EQ(fnCambiaCartellaAzienda(prova::AZIENDA, "pag"), 0);
        for (const char* a : {"buste", "abuste", "cbuste", "dip", "dipa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"calenda", "ditte"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        prova::creaDaModello("mtele");
        const auto chiavi = pds::descrizioniChiavi(ac::tracciato);
        // Record length and keys both come from the descriptor, so the file agrees with the field
        // positions that the pds setters use when records are added later.
        ASSERT_EQ(isam::ais_build(CONGIUNTE, ac::tracciato.lunghezza, 0, chiavi.data(),
                                  static_cast<int>(chiavi.size()), 'C'),
                  0);
        // The buffer is filled with spaces, not zero bytes, so the numeric and date fields a test
        // depends on are written explicitly, even when the value is 0 as for the hire date below.
        dipendente_.assign(2048, ' ');
        pds::setIntero(dipendente_.data(), pds::dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(dipendente_.data(), pds::dip::DIP_ANNO, 2024);
        pds::setTesto(dipendente_.data(), pds::dip::DIP_CODICE_LAVORATORE, "RSSMRA80A01H501U");
        pds::setData(dipendente_.data(), pds::dip::DIP_DATA_ASSUNZIONE, 0);
        posizione_.assign(2048, ' ');
        pds::setTesto(posizione_.data(), pa::PA_TIPO, "A");
        pds::setIntero(posizione_.data(), pa::PA_DITTA, prova::AZIENDA);
        pds::setIntero(posizione_.data(), pa::PA_POSIZIONE, POSIZIONE);
        pds::setTesto(posizione_.data(), pa::PA_POSIZIONE_INPS, "AGR0000001");
        // The run is for May 2024. Payslips of month 5 therefore fall in the run's month, and the
        // "MC" record prepared from these parameters gets month 5 and year 2024.
        parametri_ = prova::parametri(2024, 5);
    }

    // The pay-item record ('C') of a payslip: its key is the payslip's.
    static std::string recordVoci(const std::string& busta) {
        // Starts from zero bytes, so the option code and option number stay empty until the caller
        // sets them. The record is only built here; storing it is up to the caller.
        std::string voci(cb::tracciato.lunghezza, '\0');
        pds::setTesto(voci.data(), cb::CB_TIPO, "C");
        pds::setIntero(voci.data(), cb::CB_ANNO, pds::intero(busta.data(), bu::BU_ANNO));
        pds::setIntero(voci.data(), cb::CB_DIPENDENTE,
                       pds::intero(busta.data(), bu::BU_DIPENDENTE));
        pds::setIntero(voci.data(), cb::CB_MESE, pds::intero(busta.data(), bu::BU_MESE));
        pds::setTesto(voci.data(), cb::CB_GENERE, pds::testo(busta.data(), bu::BU_GENERE));
        pds::setIntero(voci.data(), cb::CB_NUMERO, pds::intero(busta.data(), bu::BU_NUMERO));
        return voci;
    }

    // A payslip of the company with its pay-item record (tariff zone, position number,
    // qualification) and, when `congiunta` is set, its joint-company code in the other data.
    static std::string aggiungiBusta(int anno, int mese, char genere, int numero, const char* zona,
                                     int posizione, int congiunta = 0) {
        // EXPECT is used in this helper because it returns a string: gtest's ASSERT macros return
        // without a value and compile only in void functions.
        std::string b = kal::testing::busta(anno, DIPENDENTE, mese, genere, numero);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b), 0);
        std::string voci = recordVoci(b);
        pds::setTesto(voci.data(), cb::CB_OPZIONE_CODICE, zona);
        pds::setIntero(voci.data(), cb::CB_OPZIONE_NUMERO, posizione);
        EXPECT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
        // Code 0 means that no other-data record is written at all, which is the state the
        // joint-company test needs for its plain payslip.
        if (congiunta != 0) {
            std::string altri(2048, '\0');
            pds::setIntero(altri.data(), pds::abuste::AB_AZIENDA_CONGIUNTA, congiunta);
            EXPECT_EQ(lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), lf::MODO_SCRIVI, 0),
                      0);
        }
        // Only the returned copy is lengthened, after the payslip has been stored at its normal
        // size. The extra room is needed because sbDatiAgricoliBusta writes the tariff zone,
        // position number and qualification key into the same buffer.
        b.resize(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
        return b;
    }

    // The second code is fixed at 0, so a record is told apart by its first code alone. ASSERT is
    // allowed here because the function is void, but a failure leaves only this helper and the
    // calling test goes on.
    static void aggiungiCongiunta(int codice, int referente, int posizione) {
        std::string r(ac::tracciato.lunghezza, ' ');
        pds::setTesto(r.data(), ac::AC_TIPO, "A");
        pds::setIntero(r.data(), ac::AC_CODICE, codice);
        pds::setIntero(r.data(), ac::AC_SECONDO, 0);
        pds::setIntero(r.data(), ac::AC_REFERENTE, referente);
        pds::setIntero(r.data(), ac::AC_POSIZIONE, posizione);
        ASSERT_EQ(kal::testing::aggiungiRecord(CONGIUNTE, r), 0);
    }

    // Declared before the other members, so the temporary root is built first and destroyed last.
    testing::RadiceTemporanea radice_{true};
    testing::PromptScriptato prompt_;
    std::string dipendente_, posizione_, parametri_;
};

TEST_F(SupportoDmag, DatiAgricoliDellaBusta) {
    // Position 7 differs from POSIZIONE, so reading 7 back shows that the number comes from the
    // payslip's pay-item record and not from the fixture's position.
    std::string b = aggiungiBusta(2024, 5, 'B', 1, "Z1", 7);
    sbDatiAgricoliBusta(b.data());
    EXPECT_EQ(std::string(pds::testo(b.data(), ba::BA_ZONA_TARIFFARIA)), "Z1");
    EXPECT_EQ(pds::intero(b.data(), ba::BA_NUMERO_POSIZIONE), 7);
    // A zero qualification key counts as the first one.
    EXPECT_EQ(pds::intero(b.data(), ba::BA_CHIAVE_QUALIFICA), 1);
    // Without pay-item record there is no tariff zone.
    std::string senza = kal::testing::busta(2024, DIPENDENTE, 6, 'B', 1);
    // The added bytes are 'x', so the two spaces expected below must have been written by the
    // routine. A payslip without a pay-item record gets a blank zone, not whatever the buffer held
    // before.
    senza.resize(LUNGHEZZA_BUSTA_AGRICOLA, 'x');
    sbDatiAgricoliBusta(senza.data());
    EXPECT_EQ(std::string(pds::testo(senza.data(), ba::BA_ZONA_TARIFFARIA)), "  ");
}

// For a payslip of kind 'I' the reference must be in the same month, have a tariff zone and carry
// the number in posizione_. Each of the first, second and fourth payslips fails exactly one of
// these conditions, so only 'B' number 2 can be returned.
TEST_F(SupportoDmag, BustaDiRiferimentoDiUnaBustaCollegata) {
    aggiungiBusta(2024, 5, 'A', 1, "  ", POSIZIONE);  // no tariff zone
    aggiungiBusta(2024, 5, 'B', 1, "Z1", 9);          // another position
    aggiungiBusta(2024, 5, 'B', 2, "Z2", POSIZIONE);  // the reference
    aggiungiBusta(2024, 6, 'B', 1, "Z3", POSIZIONE);  // another month
    // The linked payslip is stored with a blank zone and position 0, so it cannot qualify as its
    // own reference.
    const std::string collegata = aggiungiBusta(2024, 5, 'I', 1, "  ", 0);
    std::string risultato(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
    // The result is 1 when a reference is found, 0 when there is none and -1 when the payslip
    // archive cannot be opened. On success the buffer holds the payslip together with its
    // agricultural data, which is why the zone can be checked as well.
    ASSERT_EQ(fnBustaRiferimentoCessazione(collegata.data(), risultato.data(), parametri_.data(),
                                           dipendente_.data(), nullptr, posizione_.data()),
              1);
    EXPECT_EQ(pds::testo(risultato.data(), bu::BU_GENERE), "B");
    EXPECT_EQ(pds::intero(risultato.data(), bu::BU_NUMERO), 2);
    EXPECT_EQ(std::string(pds::testo(risultato.data(), ba::BA_ZONA_TARIFFARIA)), "Z2");

    // Only in its own month.
    const std::string altra = aggiungiBusta(2024, 4, 'I', 1, "  ", 0);
    // May holds a payslip that would fit, yet the April one gets 0: for a linked payslip the
    // search does not move to a neighbouring month.
    EXPECT_EQ(fnBustaRiferimentoCessazione(altra.data(), risultato.data(), parametri_.data(),
                                           dipendente_.data(), nullptr, posizione_.data()),
              0);
}

// For a termination payslip the search is not tied to its month. The employment relation decides,
// so a May termination can take its data from a March payslip.
TEST_F(SupportoDmag, BustaDiRiferimentoDiUnaCessazione) {
    // Base payslips of the year before: the first ends another relation, the second this one.
    std::string vecchia = kal::testing::busta(2023, DIPENDENTE, 11, 'B', 1);
    // Hired on 1 January 2020 here, against 1 February 2023 in the employee record: this payslip
    // belongs to an earlier relation and must not be chosen.
    pds::setData(vecchia.data(), bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 1));
    pds::setData(vecchia.data(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2020, 6, 30));
    pds::setTesto(vecchia.data(), bu::BU_TIPO_CESSAZIONE, "C");
    std::string corrente = kal::testing::busta(2024, DIPENDENTE, 3, 'B', 1);
    pds::setData(corrente.data(), bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2023, 2, 1));
    pds::setData(corrente.data(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 3, 31));
    pds::setTesto(corrente.data(), bu::BU_STATO_RAPPORTO, "5");
    // Replaces the zero hire date from SetUp with the one on the March payslip, which ties the
    // employee record to that relation.
    pds::setData(dipendente_.data(), pds::dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2023, 2, 1));
    // Both payslips get the same zone and position number, so neither value can tell them apart
    // and the choice must rest on the payslips themselves.
    for (std::string* b : {&vecchia, &corrente}) {
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", *b), 0);
        std::string voci = recordVoci(*b);
        pds::setTesto(voci.data(), cb::CB_OPZIONE_CODICE, "Z1");
        pds::setIntero(voci.data(), cb::CB_OPZIONE_NUMERO, POSIZIONE);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/cbuste", voci), 0);
    }
    // A payslip of another employee in between is passed over.
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste",
                                           kal::testing::busta(2024, DIPENDENTE + 1, 1, 'B', 1)),
              0);
    // The termination is passed in memory only and never stored, so the search cannot come across
    // it in the archive.
    std::string cessazione = kal::testing::busta(2024, DIPENDENTE, 5, 'C', 1);
    cessazione.resize(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
    std::string risultato(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
    ASSERT_EQ(fnBustaRiferimentoCessazione(cessazione.data(), risultato.data(), parametri_.data(),
                                           dipendente_.data(), nullptr, posizione_.data()),
              1);
    EXPECT_EQ(pds::intero(risultato.data(), bu::BU_ANNO), 2024);
    EXPECT_EQ(pds::intero(risultato.data(), bu::BU_MESE), 3);
}

TEST_F(SupportoDmag, BusteNonApribiliDannoErrore) {
    // The message has to be scripted before the call that raises it. SetUp creates archives for
    // company 1 alone, so pointing the parameters at company 2 makes the opening fail.
    prompt_.atteso(base::GenereMessaggio::Errore, "in apertura archivio: /usr/pag/0002/buste");
    pds::setIntero(parametri_.data(), pds::parametri::PAR_AZIENDA, 2);
    std::string cessazione = kal::testing::busta(2024, DIPENDENTE, 5, 'L', 1);
    cessazione.resize(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
    std::string risultato(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
    EXPECT_EQ(fnBustaRiferimentoCessazione(cessazione.data(), risultato.data(), parametri_.data(),
                                           dipendente_.data(), nullptr, posizione_.data()),
              -1);
    // Checks that the scripted message was really shown; the return value alone would not reveal a
    // failure that stayed silent.
    EXPECT_TRUE(prompt_.esaurito());
}

// The part-time change is not an argument of fnCodicePartTimeDmag. The routine reads it from the
// employee's supplementary record, which must therefore be written again before each case.
TEST_F(SupportoDmag, CodicePartTime) {
    std::string supplementare(2048, ' ');
    pds::setTesto(supplementare.data(), da::DA_TIPO, "A");
    pds::setIntero(supplementare.data(), da::DA_NUMERO, DIPENDENTE);
    pds::setIntero(supplementare.data(), da::DA_ANNO, 2024);
    // With the payslip in May 2024, type 'O' gives '3' and 'V' gives '5' when no change applies. A
    // change marked 'S' in May or April gives '1' for 'V' and '2' for 'O', while one in June is
    // still to come and leaves '3'. The adjustment type wins over the master's, a blank one falls
    // back to it, and an unknown type such as 'X' gives a blank, as does a payslip that is not
    // part-time.
    struct Caso {
        char partTime, tipoConguaglio, tipoMaster, variazione;
        int annoVariazione, meseVariazione;
        char atteso;
    } casi[] = {
        {' ', 'O', 'O', ' ', 0, 0, ' '},    {'P', 'O', 'V', ' ', 0, 0, '3'},
        {'P', ' ', 'V', ' ', 0, 0, '5'},    {'P', 'V', 'O', 'S', 2024, 5, '1'},
        {'P', 'O', 'O', 'S', 2024, 4, '2'}, {'P', 'O', 'O', 'S', 2024, 6, '3'},
        {'P', 'X', 'O', ' ', 0, 0, ' '},
    };
    for (const Caso& c : casi) {
        pds::setTesto(supplementare.data(), da::DA_VARIAZIONE_PART_TIME,
                      std::string(1, c.variazione));
        pds::setIntero(supplementare.data(), da::DA_MESE_VARIAZIONE, c.meseVariazione);
        pds::setIntero(supplementare.data(), da::DA_ANNO_VARIAZIONE, c.annoVariazione);
        ASSERT_EQ(lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                      supplementare.data(), 2024, DIPENDENTE, lf::MODO_SCRIVI, 0),
                  0);
        std::string b = kal::testing::busta(2024, DIPENDENTE, 5, 'B', 1);
        pds::setTesto(b.data(), bu::BU_PART_TIME, std::string(1, c.partTime));
        std::string nc(2048, ' ');
        pds::setTesto(nc.data(), pds::abuste::AB_TIPO_PART_TIME, std::string(1, c.tipoConguaglio));
        pds::setTesto(dipendente_.data(), pds::dip::DIP_TIPO_ORARIO, std::string(1, c.tipoMaster));
        // The case's values are added to the failure message, since all the rows share this one
        // assertion.
        EXPECT_EQ(fnCodicePartTimeDmag(dipendente_.data(), b.data(), nc.data()), c.atteso)
            << c.partTime << c.tipoConguaglio << c.tipoMaster << c.variazione << c.meseVariazione;
    }
    // Without new-adjustment data the master's type counts.
    std::string b = kal::testing::busta(2024, DIPENDENTE, 7, 'B', 1);
    pds::setTesto(b.data(), bu::BU_PART_TIME, "P");
    pds::setTesto(dipendente_.data(), pds::dip::DIP_TIPO_ORARIO, "V");
    pds::setTesto(supplementare.data(), da::DA_VARIAZIONE_PART_TIME, " ");
    ASSERT_EQ(lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementare.data(), 2024,
                                                                   DIPENDENTE, lf::MODO_SCRIVI, 0),
              0);
    // A null adjustment buffer is accepted and acts like a blank type: the master's 'V' gives '5',
    // as in the second row of the table.
    EXPECT_EQ(fnCodicePartTimeDmag(dipendente_.data(), b.data(), nullptr), '5');
}

TEST_F(SupportoDmag, RecordMCPreparatoECercatoPerTipoManodopera) {
    // Filled with 'x' so that any byte the preparation fails to overwrite is found by the search
    // for 'x' further down, which covers the whole buffer.
    std::string record(2048, 'x');
    ASSERT_EQ(fnPreparaRecordMteleDmag(parametri_.data(), record.data(), dipendente_.data(),
                                       posizione_.data(), 3),
              0);
    EXPECT_EQ(pds::testo(record.data(), mt::MT_TIPO), "MC");
    EXPECT_EQ(pds::intero(record.data(), mt::MT_MESE), 5);
    EXPECT_EQ(pds::intero(record.data(), mt::MT_ANNO), 2024);
    EXPECT_EQ(pds::testo(record.data(), mt::MT_POSIZIONE), "AGR0000001");
    EXPECT_EQ(pds::testo(record.data(), mt::MT_LAVORATORE), "RSSMRA80A01H501U");
    EXPECT_EQ(pds::intero(record.data(), mt::MT_PROGRESSIVO), 3);
    EXPECT_EQ(record.find('x'), std::string::npos);  // cleared beyond the key

    // Stored: an OTI record of the worker, then an OTD one; an OTD of another position.
    const auto memorizza = [&](const char* posizione, int progressivo, char tipo) {
        // Type '1' marks an OTD record and '2' an OTI one. The progressive number is also written
        // as the surname, a field outside the prepared key, so a match on it shows that the stored
        // record was really loaded.
        std::string r =
            prova::recordTele("mtele", "MC", 2024, 5, posizione, "RSSMRA80A01H501U", progressivo);
        pds::setTesto(r.data(), mt::DMAGD_TIPMAN, std::string(1, tipo));
        // the surname marks which record was found
        pds::setTesto(r.data(), mt::MT_COGNOME, std::to_string(progressivo));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/lav/0001/mtele", r), 0);
    };
    // Right labour type but wrong position: it would be returned if the search looked at the type
    // without the position.
    memorizza("AGR0000000", 1, '1');
    memorizza("AGR0000001", 1, '2');
    memorizza("AGR0000001", 2, '1');
    pds::setTesto(dipendente_.data(), pds::dip::DIP_OTD_FORZATO, "S");  // always OTD
    // Confirms the type that the search will look for, so that a failure below points to the
    // search and not to how the type was worked out.
    EXPECT_EQ(fnTipoManodoperaDmag(parametri_.data(), dipendente_.data(), nullptr, nullptr), '1');
    isam::ArchivioAperto mtele("/usr/lav/0001/mtele", 'r', 'm');
    ASSERT_TRUE(mtele);
    // The buffer still holds progressive number 3 from the preparation, yet record 2 is found. The
    // search goes through the worker's records for the position, passes over number 1 because it
    // is OTI, and does not depend on the number given.
    ASSERT_EQ(fnCercaRecordMteleDmag(parametri_.data(), mtele.handle(), record.data(),
                                     posizione_.data(), dipendente_.data(), nullptr, nullptr),
              1);
    EXPECT_EQ(pds::testo(record.data(), mt::MT_COGNOME).substr(0, 1), "2");
    EXPECT_EQ(pds::intero(record.data(), mt::MT_PROGRESSIVO), 2);

    // No record of the labour type: the buffer stays as it was.
    std::string vuoto(2048, '\0');
    // Nothing is stored under this position. The buffer is prepared with a valid key first, so the
    // later comparison covers the key as well as the cleared part.
    pds::setTesto(posizione_.data(), pa::PA_POSIZIONE_INPS, "AGR0000009");
    ASSERT_EQ(fnPreparaRecordMteleDmag(parametri_.data(), vuoto.data(), dipendente_.data(),
                                       posizione_.data(), 1),
              0);
    const std::string prima = vuoto;
    EXPECT_EQ(fnCercaRecordMteleDmag(parametri_.data(), mtele.handle(), vuoto.data(),
                                     posizione_.data(), dipendente_.data(), nullptr, nullptr),
              0);
    EXPECT_EQ(vuoto, prima);
}

TEST_F(SupportoDmag, GiorniSuCalendarioASettimanaCorta) {
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/ditte",
                                           testing::CostruttoreRecord("ditte")
                                               .testo("DT_TIPO", "A")
                                               .intero("DT_DITTA", prova::AZIENDA)
                                               .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", "N")
                                               .dati()),
              0);
    // The same company record is needed twice: once in the archive above and once as the buffer
    // handed to the conversion.
    const std::string ditta = testing::CostruttoreRecord("ditte")
                                  .testo("DT_TIPO", "A")
                                  .intero("DT_DITTA", prova::AZIENDA)
                                  .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", "N")
                                  .dati();
    // Builds a 2024 calendar whose twelve monthly grids hold 42 cells of 'L', then overwrites the
    // sixth cell of one month. The month argument counts from 1 and the grid index from 0, hence
    // the subtraction.
    const auto calendario = [](int codice, int mese, char giorno) {
        std::string r(pds::calenda::tracciato.lunghezza, '\0');
        pds::setIntero(r.data(), pds::calenda::CA_CODICE, codice);
        pds::setIntero(r.data(), pds::calenda::CA_ANNO, 2024);
        for (int m = 0; m < 12; ++m)
            pds::setTesto(r.data(), pds::calenda::CA_GRIGLIA, std::string(42, 'L'), m);
        pds::posto(r.data(), pds::calenda::CA_GRIGLIA, mese - 1)[5] = giorno;
        return r;
    };
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/calenda", calendario(1, 1, 'S')), 0);
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/calenda", calendario(2, 5, 'S')), 0);
    // Direction 0 multiplies by 6/5 and direction 1 by 5/6: 5 becomes 6, 6 becomes 5, and 7 × 5 /
    // 6 = 5.8333 is kept as 5.833. When January has no 'S' cell, or the calendar is missing, the
    // quantity comes back unchanged.
    struct Caso {
        int codice, mese, verso;
        const char* quantita;
        const char* atteso;
    } casi[] = {
        {1, 5, 0, "5", "6.000"},  // January's grid decides for every month
        {1, 8, 1, "6", "5.000"},  // the other direction divides
        {1, 3, 1, "7", "5.833"},  // rounded to three decimals
        {2, 5, 0, "5", "5.000"},  // a short day outside January is not looked at
        {3, 5, 0, "5", "5.000"},  // no calendar record
    };
    for (const Caso& c : casi) {
        // The quantity is a 7-byte decimal converted in place, so it is rebuilt for each case;
        // otherwise one result would feed the next.
        std::string q = prova::dec7(c.quantita);
        sbConvertiGiorniSettimanaCorta(2024, c.codice, DIPENDENTE, c.mese, ditta.data(), q.data(),
                                       c.verso);
        EXPECT_EQ(Dec::carica(q.data(), 7).testo(3), c.atteso) << c.codice << " " << c.mese;
    }
}

TEST_F(SupportoDmag, EventoCigCausale52) {
    // SetUp does not create these three archives because no other test here uses them.
    kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
    for (const char* a : {"evcigbs", "evcig"})
        kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    // Defines a pay item with its class. CIGOR and CIGOS items count as CIG items, whereas ASSCI
    // does not, whatever event is linked to it.
    const auto causa = [](int codice, const char* personalizzazione) {
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                               testing::CostruttoreRecord("causa")
                                                   .testo("CA_TIPO", " ")
                                                   .intero("CA_CODICE", codice)
                                                   .testo("CA_CLASSE", personalizzazione)
                                                   .dati()),
                  0);
    };
    causa(201, "CIGOR ");
    causa(202, "CIGOS ");
    causa(203, "ASSCI ");
    std::string b = kal::testing::busta(2024, DIPENDENTE, 5, 'B', 1);
    // Must equal the EC_POSIZIONE written below, since authorised events are looked up by the
    // payslip's position.
    pds::setIntero(b.data(), bu::BU_POSIZIONE_INPS, 2);
    // The payslip's base events: item 201 to event 7 (code 52), 202 to event 8 (another code).
    const auto base = [&](int causale, int evento, const char* codice) {
        std::string r = testing::CostruttoreRecord("evcigbs")
                            .testo("EB_TIPO", "A")
                            .intero("EB_ANNO", 2024)
                            .intero("EB_DIPENDENTE", DIPENDENTE)
                            .intero("EB_MESE", 5)
                            .testo("EB_GENERE", "B")
                            .intero("EB_NUMERO", 1)
                            .intero("EB_PROGRESSIVO", causale)
                            .intero("EB_EVENTO", evento)
                            .intero("EB_CAUSALE", causale)
                            .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcigbs", r), 0);
        std::string e = testing::CostruttoreRecord("evcig")
                            .intero("EC_ANNO", 2024)
                            .intero("EC_MESE", 5)
                            .intero("EC_POSIZIONE", 2)
                            .intero("EC_EVENTO", evento)
                            .testo("EC_TIPO_CONTRIBUZIONE", codice)
                            .dati();
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/evcig", e), 0);
    };
    base(201, 7, "52");
    base(202, 8, "51");
    // Linked to code 52 like item 201, so its class is the only thing that can turn the answer
    // into 0.
    base(203, 9, "52");
    EXPECT_EQ(fnIsEventoCigCausale52(prova::AZIENDA, b.data(), 201), 1);
    EXPECT_EQ(fnIsEventoCigCausale52(prova::AZIENDA, b.data(), 202), 0);  // another code
    EXPECT_EQ(fnIsEventoCigCausale52(prova::AZIENDA, b.data(), 203), 0);  // not a CIG item
    EXPECT_EQ(fnIsEventoCigCausale52(prova::AZIENDA, b.data(), 204), 0);  // no definition
    // Only the payslip in memory changes. The base event for item 201 is still there, but no event
    // 7 exists for position 3, so the chain breaks at its last link.
    pds::setIntero(b.data(), bu::BU_POSIZIONE_INPS, 3);  // no authorised event of that position
    EXPECT_EQ(fnIsEventoCigCausale52(prova::AZIENDA, b.data(), 201), 0);
}

TEST_F(SupportoDmag, AziendaCongiunta) {
    // Code 10 has the run's own company as referent, with position 8; code 11 has company 4, with
    // position 9. The two payslips below differ in which of these codes they carry.
    aggiungiCongiunta(10, prova::AZIENDA, 8);
    aggiungiCongiunta(11, 4, 9);
    std::string letto(ac::tracciato.lunghezza, '\0');
    EXPECT_EQ(fnLeggiAziendaCongiunta(10, 0, letto.data()), 1);
    EXPECT_EQ(pds::intero(letto.data(), ac::AC_POSIZIONE), 8);
    EXPECT_EQ(fnLeggiAziendaCongiunta(12, 0, letto.data()), 0);
    // Code 0 stands for no joint company and returns 0, just like a code that is not in the
    // archive.
    EXPECT_EQ(fnLeggiAziendaCongiunta(0, 0, letto.data()), 0);

    // The run's company is the referent: the payslip is taken under the referent's position.
    std::string propria = aggiungiBusta(2024, 5, 'B', 1, "Z1", 3, 10);
    // Must run before the joint-company check: it loads position 3 from the pay-item record, the
    // value that the check then replaces in the payslip and keeps in the parameters.
    sbDatiAgricoliBusta(propria.data());
    EXPECT_EQ(fnIsAziendaCongiuntaAltroReferente(parametri_.data(), propria.data()), 0);
    // The payslip now carries the referent's position 8 in place of its own 3, and the original 3
    // is kept in PAR_POSIZIONE_CONGIUNTA.
    EXPECT_EQ(pds::intero(propria.data(), ba::BA_NUMERO_POSIZIONE), 8);
    EXPECT_EQ(pds::intero(parametri_.data(), pds::parametri::PAR_POSIZIONE_CONGIUNTA), 3);

    // Another referent: left to it, and the kept position is cleared.
    std::string altrui = aggiungiBusta(2024, 5, 'B', 2, "Z1", 3, 11);
    sbDatiAgricoliBusta(altrui.data());
    EXPECT_EQ(fnIsAziendaCongiuntaAltroReferente(parametri_.data(), altrui.data()), 1);
    // The call before left 3 in this field, so reading 0 proves that it was cleared. Without that,
    // the position of one payslip would carry over to the next.
    EXPECT_EQ(pds::intero(parametri_.data(), pds::parametri::PAR_POSIZIONE_CONGIUNTA), 0);
    // A payslip left to another referent keeps its own position number; 9, the position of code
    // 11, is not copied into it.
    EXPECT_EQ(pds::intero(altrui.data(), ba::BA_NUMERO_POSIZIONE), 3);

    // No other data, or no joint-company archive: the payslip is not left to anyone.
    std::string semplice = aggiungiBusta(2024, 5, 'B', 3, "Z1", 3);
    EXPECT_EQ(fnIsAziendaCongiuntaAltroReferente(parametri_.data(), semplice.data()), 0);
    // The archive is released before its data and index files are deleted, so that no handle kept
    // open goes on serving the removed files.
    isam::rilasciaArchivio(CONGIUNTE);
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(env::percorsoReale(CONGIUNTE) + estensione);
    // A missing joint-company archive gives 0 and is not treated as an error, unlike a missing
    // payslip archive in the reference search, which gives -1.
    EXPECT_EQ(fnIsAziendaCongiuntaAltroReferente(parametri_.data(), propria.data()), 0);
}

}  // namespace
}  // namespace kal::filing
